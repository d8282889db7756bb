// Seeded random sessions of a user on the main window: characters typed at a
// random caret or over a random selection, deletions, cuts, pastes, undos,
// clicks on the visible buttons and Clear All, in any order. After every
// action the window is compared with a small model written here from the
// window's rules alone: the filters, the transform, the caret rules, the
// views, the forms of the five texts and the invariants between events.
//
// MODEL_TEST_ACTIONS sets the number of actions (20000 by default) and
// MODEL_TEST_SEED the first seed (1 by default), for longer runs by hand.
#include "main_window/RSA_Encrypt_Decrypt_Unit.h"

#include "Main_Window_Views.h"
#include "Reference.h"
#include "working/Working_Unit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// The oracle: the rules of the window written again, as plainly as possible.

namespace Oracle {

bool Is_Digit(char c) {
    return c >= '0' && c <= '9';
}

// What a filter kept of a raw text: the kept characters, and where each
// stood in the raw text, in positions of the edit field (UTF-16 units).
struct Kept {
    std::string text;
    std::vector<int> positions;
};

// Only ASCII characters can be kept, and each of them is one position.
Kept Message_Filter(const std::string &raw) {
    const QString units = QString::fromStdString(raw);
    Kept kept;
    for (int i = 0; i < units.size(); ++i) {
        const char16_t u = units[i].unicode();
        if (u < 0x80 && Is_Digit(static_cast<char>(u)) && kept.text.size() < 12) {
            kept.text += static_cast<char>(u);
            kept.positions.push_back(i);
        }
    }
    return kept;
}

Kept Key_Pair_Filter(const std::string &raw) {
    const QString units = QString::fromStdString(raw);
    Kept kept;
    for (int i = 0; i < units.size(); ++i) {
        const char16_t u = units[i].unicode();
        const char c = u < 0x80 ? static_cast<char>(u) : '\0';
        const bool first_comma = c == ',' && kept.text.find(',') == std::string::npos;
        const bool space_after_comma = c == ' ' && !kept.text.empty() && kept.text.back() == ',';
        if (Is_Digit(c) || first_comma || space_after_comma) {
            kept.text += c;
            kept.positions.push_back(i);
        }
    }
    return kept;
}

// The caret rule: the selection starts after the kept characters that stood
// before it and holds the kept characters that stood inside it.
std::pair<int, int> Caret_After(const Kept &kept, int start, int length) {
    int before = 0, inside = 0;
    for (const int position : kept.positions) {
        before += position < start;
        inside += position >= start && position < start + length;
    }
    return {before, inside};
}

// The coded message: "" without a positive exponent and modulus, "-1" for an
// operand above 2147483647, else the modular power computed in 128 bits.
using Reference::Transform;

bool Is_Message_Form(const std::string &text) {
    return text.size() <= 12 && std::all_of(text.begin(), text.end(), Is_Digit);
}

// Digits with at most one comma and at most one space, directly after it.
bool Is_Key_Pair_Form(const std::string &text) {
    const std::size_t comma = text.find(',');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool ok = Is_Digit(c) || (c == ',' && i == comma) ||
                        (c == ' ' && comma != std::string::npos && i == comma + 1);
        if (!ok) {
            return false;
        }
    }
    return true;
}

// Empty, or the decimal text of a result of the modular power: "-1" for a
// refusal, else 0 to 2147483646 without leading zeros.
bool Is_Coded_Form(const std::string &text) {
    if (text.empty() || text == "-1") {
        return true;
    }
    if (text.size() > 10 || !std::all_of(text.begin(), text.end(), Is_Digit) ||
        (text[0] == '0' && text.size() > 1)) {
        return false;
    }
    return std::stoll(text) <= 2147483646;
}

// The heading of a coded message's working: the numbers as the transform
// reads them from the texts it was computed from, and the coded message, or
// that the request was refused (the only way to -1).
std::string Heading(const std::string &title, const std::string &message,
                    const std::string &key_pair, const std::string &coded) {
    const Reference::Key_Pair key = Reference::Split(key_pair);
    return title + " coded message: " + std::to_string(Reference::Number(message)) + "^" +
           std::to_string(key.Exponent) + " mod " + std::to_string(key.Modulus) +
           (coded == "-1" ? " is refused: " : " = ") + coded;
}

} // namespace Oracle

// ---------------------------------------------------------------------------
// The window as the model sees it.

enum Field { Message, Key_1, Coded_1, Key_2, Coded_2, Field_Count };

const char *const Field_Names[Field_Count] = {"message", "key pair 1", "coded 1", "key pair 2",
                                              "coded 2"};

using Texts = std::array<std::string, Field_Count>;

// Which controls the texts make visible, and which of the four views that is.
std::pair<Names, int> Expected_View(const Texts &t) {
    Names visible = Input_Controls;
    const bool row_one = !t[Message].empty() && !t[Key_1].empty();
    if (!row_one) {
        return {visible, 1};
    }
    visible.insert("KelZoomBitBtn_Encode_1");
    if (t[Coded_1].empty()) {
        return {visible, 2};
    }
    visible.insert(Row_Two.begin(), Row_Two.end());
    if (t[Coded_2].empty() || t[Key_2].empty()) {
        return {visible, 3};
    }
    visible.insert(Row_Three.begin(), Row_Three.end());
    return {visible, 4};
}

struct Caret {
    int start = 0;
    int length = 0;
    bool operator==(const Caret &) const = default;
};

// What Qt reported of a user's edit of a field before the program saw it.
struct Raw_Edit {
    Field field;
    std::string text;
    Caret caret;
};

// Characters typed one key press each: digits most, then the three that mean
// something, letters and signs, and characters beyond ASCII, among them
// digits, commas and spaces of other scripts and a surrogate pair.
const char16_t *const Typed_Characters[] = {
    u"0",      u"1",      u"2",      u"3",      u"4",      u"5",      u"6",
    u"7",      u"8",      u"9",      u"0",      u"1",      u"3",      u"7",
    u"9",      u",",      u",",      u",",      u",",      u",",      u" ",
    u" ",      u" ",      u"a",      u"Z",      u"x",      u"-",      u"+",
    u".",      u"/",      u"\u00e9", u"\u00df", u"\u00b9", u"\u00a0", u"\u0663",
    u"\uff15", u"\uff0c", u"\u3000", u"\u20ac", u"\u4e2d", u"\u0301", u"\U0001F600"};

// Pieces of clipboard texts beyond the typed characters: line breaks, tabs
// and a NUL, which only a paste can bring in.
const char16_t *const Pasted_Only[] = {u"\n", u"\r\n", u"\t", u"\0", u"\u2028"};

enum class Action {
    Type,
    Backspace,
    Delete,
    Cut,
    Paste_Keys,
    Undo,
    Paste_Button,
    Copy_Button,
    Encode_1,
    Encode_2,
    Clear_All,
    Count
};

const char *const Action_Names[] = {"type",     "backspace",    "delete",       "cut",
                                    "ctrl+v",   "undo or redo", "paste button", "copy button",
                                    "encode 1", "encode 2",     "clear all"};

class Session {
public:
    // With_Working: the Working window is open beside the main window all
    // along, and must change nothing there.
    explicit Session(std::uint32_t seed, bool with_working = false) : seed_(seed), random_(seed) {
        window_ = std::make_unique<TForm_Main_Encrypt_Decrypt>(nullptr);
        window_->Show();
        QApplication::setActiveWindow(window_->Widget());
        if (with_working) {
            working_ = std::make_unique<TForm_Working>(nullptr);
            Form_Working = working_.get();
            QTest::keyClick(window_->Widget(), Qt::Key_F2);
        }
        edits_ = {window_->Edit_Message, window_->Edit_Key_Pair_1, window_->Edit_Message_1,
                  window_->Edit_Key_Pair_2, window_->Edit_Message_2};
        for (int f = 0; f < Field_Count; ++f) {
            QObject::connect(Line(static_cast<Field>(f)), &QLineEdit::textEdited,
                             Line(static_cast<Field>(f)), [this, f](const QString &text) {
                                 raw_edits_.push_back({static_cast<Field>(f), Bytes(text),
                                                       Caret_Of(static_cast<Field>(f))});
                             });
        }
        // An error box would block the run: close it and count it as a failure.
        QObject::connect(&error_watch_, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                errors_.push_back(box->text().toStdString());
                box->done(0);
            }
        });
        error_watch_.start(0);
        QGuiApplication::clipboard()->clear();
    }

    ~Session() { QGuiApplication::clipboard()->clear(); }

    // Runs count actions; false once a check has failed.
    bool Run(long count) {
        if (!Check("start")) {
            return false;
        }
        for (long step = 0; step < count; ++step) {
            step_ = step;
            const std::string what = Act();
            if (!Check(what)) {
                return false;
            }
        }
        return true;
    }

    const std::map<int, long> &Views_Seen() const { return views_seen_; }
    const std::map<Action, long> &Done() const { return done_; }
    long Refusals_Seen() const { return refusals_seen_; }

private:
    QLineEdit *Line(Field f) const { return static_cast<QLineEdit *>(edits_[f]->Widget()); }
    TEdit *Edit(Field f) const { return edits_[f]; }

    static std::string Bytes(const QString &text) {
        // UTF-8, as the edit field reads it.
        return text.toStdString();
    }

    Caret Caret_Of(Field f) const {
        const QLineEdit *line = Line(f);
        if (line->hasSelectedText()) {
            return {line->selectionStart(), line->selectionEnd() - line->selectionStart()};
        }
        return {line->cursorPosition(), 0};
    }

    int Pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    bool Chance(int percent) { return Pick(100) < percent; }

    // ---- choosing and doing an action

    std::string Act() {
        const bool row_two = window_->KelZoomBitBtn_Encode_2->Visible();
        std::vector<double> weights(static_cast<std::size_t>(Action::Count), 0.0);
        auto weight = [&](Action a, double w) { weights[static_cast<std::size_t>(a)] = w; };
        weight(Action::Type, 40);
        weight(Action::Backspace, 7);
        weight(Action::Delete, 7);
        weight(Action::Cut, 3);
        weight(Action::Paste_Keys, 6);
        weight(Action::Undo, 6);
        weight(Action::Paste_Button, 10);
        weight(Action::Copy_Button, row_two ? 5 : 0);
        weight(Action::Encode_1, window_->KelZoomBitBtn_Encode_1->Visible() ? 15 : 0);
        weight(Action::Encode_2, row_two ? 12 : 0);
        weight(Action::Clear_All, 1.5);
        std::discrete_distribution<int> choose(weights.begin(), weights.end());
        // A word once begun is typed to its end.
        const auto action = word_.isEmpty() ? static_cast<Action>(choose(random_)) : Action::Type;
        ++done_[action];
        raw_edits_.clear();
        expected_caret_.reset();
        switch (action) {
        case Action::Type:
            return Type();
        case Action::Backspace:
        case Action::Delete:
        case Action::Cut:
            return Delete(action);
        case Action::Paste_Keys:
            return Paste_Keys();
        case Action::Undo:
            return Undo();
        case Action::Paste_Button:
            return Paste_Button();
        case Action::Copy_Button:
            return Copy_Button();
        case Action::Encode_1:
            return Encode(Coded_1);
        case Action::Encode_2:
            return Encode(Coded_2);
        case Action::Clear_All:
            return Clear_All();
        case Action::Count:
            break;
        }
        return "nothing";
    }

    // A visible edit field, the inputs far more often than the coded fields.
    Field Pick_Field() {
        std::vector<Field> candidates;
        for (int f = 0; f < Field_Count; ++f) {
            const auto field = static_cast<Field>(f);
            if (!Edit(field)->Visible()) {
                continue;
            }
            // Once the second row shows, its key pair is edited most, so the
            // run stays a while in the later views.
            const int copies = field == Key_2                           ? 10
                               : (field == Coded_1 || field == Coded_2) ? 2
                               : Edit(Key_2)->Visible()                 ? 1
                                                                        : 4;
            candidates.insert(candidates.end(), copies, field);
        }
        return candidates[static_cast<std::size_t>(Pick(static_cast<int>(candidates.size())))];
    }

    // Focuses the field and places a random caret or selection there.
    Caret Place_Caret(Field f) {
        Line(f)->setFocus();
        const int length = static_cast<int>(Line(f)->text().size());
        Caret caret{Pick(length + 1), 0};
        if (Chance(30)) {
            caret.length = Pick(length - caret.start + 1);
        }
        Edit(f)->SetSelStart(caret.start);
        Edit(f)->SetSelLength(caret.length);
        return caret;
    }

    static std::string Describe(Field f, Caret c) {
        std::ostringstream out;
        out << Field_Names[f] << " at " << c.start;
        if (c.length > 0) {
            out << "+" << c.length;
        }
        return out.str();
    }

    static std::string Quote(const QString &text) {
        std::ostringstream out;
        out << '"';
        for (const QChar ch : text) {
            if (ch.unicode() >= 0x20 && ch.unicode() < 0x7f) {
                out << static_cast<char>(ch.unicode());
            } else {
                char code[12];
                std::snprintf(code, sizeof code, "\\u%04x", ch.unicode());
                out << code;
            }
        }
        out << '"';
        return out.str();
    }

    // The text the field would hold after Insert replaced the selection.
    std::string Replaced(Field f, Caret c, const QString &insert) const {
        const std::string old = model_[f];
        return old.substr(0, static_cast<std::size_t>(c.start)) + Bytes(insert) +
               old.substr(static_cast<std::size_t>(c.start + c.length));
    }

    // A decimal number of one to five digits, now and then up to twenty.
    QString Number() {
        const int digits = Chance(10) ? 1 + Pick(20) : 1 + Pick(5);
        QString number;
        for (int i = 0; i < digits; ++i) {
            number += QChar('0' + Pick(10));
        }
        return number;
    }

    QString Key_Pair() { return Number() + (Chance(50) ? ", " : ",") + Number(); }

    // Starts a word, a number or a key pair typed into an input field one key
    // press per action, over the whole text or at a random caret.
    void Start_Word() {
        const Field f = Pick_Field();
        if (Edit(f)->ReadOnly()) {
            return;
        }
        word_field_ = f;
        word_ = f == Message ? Number() : Key_Pair();
        Place_Caret(f);
        if (Chance(50)) {
            Edit(f)->SelectAll();
        }
    }

    std::string Type() {
        if (word_.isEmpty() && Chance(25)) {
            Start_Word();
        }
        Field f = word_field_;
        Caret caret;
        QString typed;
        if (!word_.isEmpty()) {
            // The next character goes wherever the last one left the caret.
            caret = Caret_Of(f);
            typed = word_.left(1);
            word_.remove(0, 1);
        } else {
            f = Pick_Field();
            caret = Place_Caret(f);
            typed = QString::fromUtf16(Typed_Characters[Pick(std::size(Typed_Characters))]);
        }
        const Qt::Key key = typed.size() == 1 && typed[0].unicode() < 0x80
                                ? static_cast<Qt::Key>(typed[0].toUpper().unicode())
                                : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, Line(f), key, typed, Qt::NoModifier);
        if (!Edit(f)->ReadOnly()) {
            User_Edit(f, Replaced(f, caret, typed),
                      {caret.start + static_cast<int>(typed.size()), 0});
        }
        return "type " + Quote(typed) + " into " + Describe(f, caret);
    }

    std::string Delete(Action action) {
        const Field f = Pick_Field();
        const Caret caret = Place_Caret(f);
        const int length = static_cast<int>(model_[f].size());
        const bool writable = !Edit(f)->ReadOnly();
        if (action == Action::Backspace) {
            QTest::keyClick(Line(f), Qt::Key_Backspace);
        } else if (action == Action::Delete) {
            QTest::keyClick(Line(f), Qt::Key_Delete);
        } else {
            QTest::keyClick(Line(f), Qt::Key_X, Qt::ControlModifier);
        }
        Caret removed = caret;
        if (caret.length == 0 && action == Action::Backspace && caret.start > 0) {
            removed = {caret.start - 1, 1};
        } else if (caret.length == 0 && action == Action::Delete && caret.start < length) {
            removed = {caret.start, 1};
        }
        if (writable && removed.length > 0) {
            if (action == Action::Cut) {
                clipboard_ = QString::fromStdString(model_[f].substr(
                    static_cast<std::size_t>(caret.start), static_cast<std::size_t>(caret.length)));
            }
            User_Edit(f, Replaced(f, removed, QString()), {removed.start, 0});
        } else if (writable) {
            expected_caret_ = {f, caret};
        }
        return std::string(Action_Names[static_cast<int>(action)]) + " in " + Describe(f, caret);
    }

    // A new clipboard text (or none), or the one there, for the next paste.
    std::string Fill_Clipboard() {
        const int kind = Pick(100);
        QString text;
        if (kind < 15) {
            return "clipboard kept " + (clipboard_ ? Quote(*clipboard_) : std::string("empty"));
        }
        if (kind < 25) {
            QGuiApplication::clipboard()->clear();
            clipboard_.reset();
            return "clipboard emptied";
        }
        if (kind < 60) {
            text = Key_Pair();
        } else if (kind < 72) {
            text = Number();
        } else if (kind < 76) {
            text = "";
        } else {
            const int pieces = Pick(13);
            for (int i = 0; i < pieces; ++i) {
                if (Chance(15)) {
                    const char16_t *piece = Pasted_Only[Pick(std::size(Pasted_Only))];
                    text += piece[0] == 0 ? QString(QChar(0)) : QString::fromUtf16(piece);
                } else {
                    text += QString::fromUtf16(Typed_Characters[Pick(std::size(Typed_Characters))]);
                }
            }
        }
        QGuiApplication::clipboard()->setText(text);
        clipboard_ = text;
        return "clipboard " + Quote(text);
    }

    QString Clipboard_Text() const { return clipboard_.value_or(QString()); }

    std::string Paste_Keys() {
        const std::string fill = Fill_Clipboard();
        const Field f = Pick_Field();
        const Caret caret = Place_Caret(f);
        QTest::keyClick(Line(f), Qt::Key_V, Qt::ControlModifier);
        const QString clip = Clipboard_Text();
        if (!Edit(f)->ReadOnly()) {
            // Without text on the clipboard a paste changes nothing, not
            // even a selection.
            if (clip.isEmpty()) {
                expected_caret_ = {f, caret};
            } else {
                User_Edit(f, Replaced(f, caret, clip),
                          {caret.start + static_cast<int>(clip.size()), 0});
            }
        }
        return fill + ", ctrl+v into " + Describe(f, caret);
    }

    std::string Undo() {
        const Field f = Pick_Field();
        const Caret caret = Place_Caret(f);
        // Now and then the undone step is redone.
        const bool redo = Chance(25);
        const std::string what = (redo ? "redo in " : "undo in ") + Describe(f, caret);
        QTest::keyClick(Line(f), Qt::Key_Z,
                        redo ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        // What an undo restores is Qt's business; what the program makes of it
        // is checked.
        if (raw_edits_.empty() || Edit(f)->ReadOnly()) {
            return what + " did nothing";
        }
        const Raw_Edit undone = raw_edits_.front();
        expected_raw_.push_back(undone);
        Program_Filters(undone.field, undone.text, undone.caret);
        return what + " gave \"" + undone.text + "\"";
    }

    void Click(TKelZoomBitBtn *button) { QTest::mouseClick(button->Widget(), Qt::LeftButton); }

    std::string Paste_Button() {
        const std::string fill = Fill_Clipboard();
        std::vector<std::pair<Field, TKelZoomBitBtn *>> buttons = {
            {Message, window_->KelZoomBitBtn_Paste_Message},
            {Key_1, window_->KelZoomBitBtn_Paste_Key_1},
            {Key_1, window_->KelZoomBitBtn_Paste_Key_1}};
        if (window_->KelZoomBitBtn_Paste_Key_2->Visible()) {
            buttons.insert(buttons.end(), 6, {Key_2, window_->KelZoomBitBtn_Paste_Key_2});
        }
        const auto [f, button] =
            buttons[static_cast<std::size_t>(Pick(static_cast<int>(buttons.size())))];
        Click(button);
        // The field is emptied, which runs its filter; then the clipboard's text,
        // if any, is pasted into the empty field and filtered again.
        Program_Filters(f, "", {0, 0});
        const QString clip = Clipboard_Text();
        if (!clip.isEmpty()) {
            User_Edit(f, Bytes(clip), {static_cast<int>(clip.size()), 0});
        }
        return fill + ", paste button of " + Field_Names[f];
    }

    std::string Copy_Button() {
        const bool second = window_->KelZoomBitBtn_Copy_Message_2->Visible() && Chance(50);
        const Field f = second ? Coded_2 : Coded_1;
        TKelZoomBitBtn *button =
            second ? window_->KelZoomBitBtn_Copy_Message_2 : window_->KelZoomBitBtn_Copy_Message_1;
        // A selection in the field, made with or without the focus, must
        // survive the copy.
        if (Chance(50)) {
            const int length = static_cast<int>(model_[f].size());
            const int start = Pick(length + 1);
            Line(f)->setSelection(start, Pick(length - start + 1));
        }
        const Caret before = Caret_Of(f);
        Click(button);
        clipboard_ = QString::fromStdString(model_[f]);
        // Also when the field had the focus, which the click takes away.
        expected_caret_ = {f, before};
        copy_checked_ = true;
        return std::string("copy button of ") + Field_Names[f] + " with selection " +
               std::to_string(before.start) + "+" + std::to_string(before.length);
    }

    std::string Encode(Field result) {
        if (result == Coded_1) {
            Click(window_->KelZoomBitBtn_Encode_1);
            model_[Coded_1] = Oracle::Transform(model_[Message], model_[Key_1]);
        } else {
            Click(window_->KelZoomBitBtn_Encode_2);
            model_[Coded_2] = Oracle::Transform(model_[Coded_1], model_[Key_2]);
            key_2_at_click_ = model_[Key_2];
        }
        if (model_[result] == "-1") {
            ++refusals_seen_;
        }
        return std::string("encode into ") + Field_Names[result] + ": \"" + model_[result] + "\"";
    }

    std::string Clear_All() {
        window_->ClearAll1->Action()->trigger();
        model_ = Texts{};
        return "clear all";
    }

    // ---- what the program must make of an edit

    // A user's edit of a field, as the model of the edit control predicts it:
    // Qt must report the same raw text, and the program then filters it.
    void User_Edit(Field f, const std::string &raw, Caret caret) {
        expected_raw_.push_back({f, raw, caret});
        Program_Filters(f, raw, caret);
    }

    // The field's filter on Raw with the caret where the edit left it.
    void Program_Filters(Field f, const std::string &raw, Caret caret) {
        const Oracle::Kept kept =
            f == Message ? Oracle::Message_Filter(raw) : Oracle::Key_Pair_Filter(raw);
        model_[f] = kept.text;
        const auto [start, length] = Oracle::Caret_After(kept, caret.start, caret.length);
        expected_caret_ = {f, {start, length}};
        if (f != Key_2) {
            model_[Coded_1].clear();
            model_[Coded_2].clear();
        }
    }

    // ---- checks after every action

    std::string Context(const std::string &what) const {
        std::ostringstream out;
        out << "seed " << seed_ << ", action " << step_ << ": " << what << "\nlast actions:\n";
        for (const std::string &line : trace_) {
            out << "  " << line << "\n";
        }
        return out.str();
    }

    bool Check(const std::string &what) {
        trace_.push_back(std::to_string(step_) + ": " + what);
        if (trace_.size() > 25) {
            trace_.pop_front();
        }
        std::vector<std::string> problems;
        auto problem = [&](const std::string &text) { problems.push_back(text); };

        Texts actual;
        for (int f = 0; f < Field_Count; ++f) {
            actual[f] = Edit(static_cast<Field>(f))->Text();
            if (actual[f] != model_[f]) {
                problem(std::string(Field_Names[f]) + " is \"" + actual[f] +
                        "\", the model says \"" + model_[f] + "\"");
            }
        }
        for (const std::string &error : errors_) {
            problem("error box shown: " + error);
        }
        errors_.clear();
        if (!window_->HandlersEnabled()) {
            problem("the handler gate is closed between events");
        }

        // The forms of the five texts.
        if (!Oracle::Is_Message_Form(actual[Message])) {
            problem("message out of form");
        }
        for (const Field f : {Key_1, Key_2}) {
            if (!Oracle::Is_Key_Pair_Form(actual[f])) {
                problem(std::string(Field_Names[f]) + " out of form");
            }
        }
        for (const Field f : {Coded_1, Coded_2}) {
            if (!Oracle::Is_Coded_Form(actual[f])) {
                problem(std::string(Field_Names[f]) + " out of form");
            }
        }

        // The invariants between events, on the window's own texts.
        if ((actual[Message].empty() || actual[Key_1].empty()) &&
            !(actual[Coded_1].empty() && actual[Coded_2].empty())) {
            problem("a coded message without both inputs");
        }
        if (!actual[Coded_1].empty() &&
            actual[Coded_1] != Oracle::Transform(actual[Message], actual[Key_1])) {
            problem("coded 1 is not the transform of the message and key pair 1");
        }
        if (!actual[Coded_2].empty() &&
            (actual[Coded_1].empty() ||
             actual[Coded_2] != Oracle::Transform(actual[Coded_1], key_2_at_click_))) {
            problem("coded 2 is not the transform of coded 1 and the key pair of its click");
        }

        // The view follows the texts alone.
        const auto [expected_visible, view] = Expected_View(actual);
        if (working_) {
            Check_Working(actual, view, problem);
        }
        const Names visible = Visible();
        if (visible != expected_visible) {
            std::string difference;
            for (const std::string &name : visible) {
                difference += expected_visible.count(name) ? "" : " +" + name;
            }
            for (const std::string &name : expected_visible) {
                difference += visible.count(name) ? "" : " -" + name;
            }
            problem("the visible controls are not those of view " + std::to_string(view) + ":" +
                    difference);
        }
        ++views_seen_[view];

        // The raw edits as the edit control reported them.
        if (!expected_raw_.empty() || !raw_edits_.empty()) {
            auto describe = [](const std::vector<Raw_Edit> &edits) {
                std::string text;
                for (const Raw_Edit &e : edits) {
                    text += std::string(" ") + Field_Names[e.field] + " \"" + e.text + "\" at " +
                            std::to_string(e.caret.start);
                }
                return text.empty() ? std::string(" none") : text;
            };
            const bool same =
                std::equal(expected_raw_.begin(), expected_raw_.end(), raw_edits_.begin(),
                           raw_edits_.end(), [](const Raw_Edit &a, const Raw_Edit &b) {
                               return a.field == b.field && a.text == b.text && a.caret == b.caret;
                           });
            if (!same) {
                problem("the edit control reported" + describe(raw_edits_) + "; expected" +
                        describe(expected_raw_));
            }
        }
        expected_raw_.clear();

        if (expected_caret_) {
            const auto [f, caret] = *expected_caret_;
            const Caret now{Edit(f)->SelStart(), Edit(f)->SelLength()};
            if (!(now == caret)) {
                problem(std::string("caret of ") + Field_Names[f] + " at " +
                        std::to_string(now.start) + "+" + std::to_string(now.length) +
                        ", expected " + std::to_string(caret.start) + "+" +
                        std::to_string(caret.length));
            }
        }
        if (copy_checked_) {
            copy_checked_ = false;
            const QMimeData *data = QGuiApplication::clipboard()->mimeData();
            const QString text = data != nullptr ? data->text() : QString("<none>");
            if (text != Clipboard_Text()) {
                problem("the clipboard holds " + Quote(text) + " after a copy");
            }
        }

        if (problems.empty()) {
            return true;
        }
        std::string all;
        for (const std::string &p : problems) {
            all += "  - " + p + "\n";
        }
        ADD_FAILURE() << Context(what) << "problems:\n" << all;
        return false;
    }

    Names Visible() const { return Visible_Controls(*window_); }

    // The Working window shows the heading of each coded message that shows,
    // computed from the texts of its click, and never takes the keyboard.
    template <class Problem> void Check_Working(const Texts &t, int view, Problem &problem) {
        std::vector<std::string> headings, expected;
        const std::vector<std::string> lines = working_->Memo_Working->Lines();
        for (const std::string &line : lines) {
            if (line.rfind("First coded message: ", 0) == 0 ||
                line.rfind("Second coded message: ", 0) == 0) {
                headings.push_back(line);
            }
        }
        if (view >= 3) {
            expected.push_back(Oracle::Heading("First", t[Message], t[Key_1], t[Coded_1]));
        }
        if (view == 4) {
            expected.push_back(Oracle::Heading("Second", t[Coded_1], key_2_at_click_, t[Coded_2]));
        }
        if (headings != expected) {
            std::string shown;
            for (const std::string &line : headings) {
                shown += " \"" + line + "\"";
            }
            problem("the Working window shows the headings" + shown + " in view " +
                    std::to_string(view));
        }
        if (view < 3 &&
            lines != std::vector<std::string>{"Press Encode / Decode to see its working here."}) {
            problem("the Working window shows working without a coded message");
        }
        if (QApplication::activeWindow() != window_->Widget()) {
            problem("the main window lost the keyboard");
        }
    }

    const std::uint32_t seed_;
    std::mt19937 random_;
    std::unique_ptr<TForm_Main_Encrypt_Decrypt> window_;
    // Goes before the main window, whose hook it empties.
    std::unique_ptr<TForm_Working> working_;
    std::array<TEdit *, Field_Count> edits_{};
    QTimer error_watch_;
    std::vector<std::string> errors_;

    Texts model_;
    std::string key_2_at_click_;
    std::optional<QString> clipboard_;
    QString word_;
    Field word_field_ = Message;
    std::vector<Raw_Edit> raw_edits_;
    std::vector<Raw_Edit> expected_raw_;
    std::optional<std::pair<Field, Caret>> expected_caret_;
    bool copy_checked_ = false;

    long step_ = -1;
    std::deque<std::string> trace_;
    std::map<int, long> views_seen_;
    std::map<Action, long> done_;
    long refusals_seen_ = 0;
};

long From_Environment(const char *name, long fallback) {
    const char *text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtol(text, nullptr, 10) : fallback;
}

TEST(ModelTest, SeededSessionsAgreeWithTheModelAfterEveryAction) {
    const long total = From_Environment("MODEL_TEST_ACTIONS", 20000);
    const auto first_seed = static_cast<std::uint32_t>(From_Environment("MODEL_TEST_SEED", 1));
    // Sessions of a few thousand actions each, every one in a fresh window.
    constexpr long per_session = 5000;
    std::map<int, long> views;
    std::map<Action, long> done;
    long refusals = 0;
    long left = total;
    for (std::uint32_t seed = first_seed; left > 0; ++seed) {
        const long count = std::min(left, per_session);
        Session session(seed);
        ASSERT_TRUE(session.Run(count)) << "rerun with MODEL_TEST_SEED=" << seed;
        for (const auto &[view, n] : session.Views_Seen()) {
            views[view] += n;
        }
        for (const auto &[action, n] : session.Done()) {
            done[action] += n;
        }
        refusals += session.Refusals_Seen();
        left -= count;
        if (total > 100000 && (total - left) % 100000 == 0) {
            std::printf("%ld of %ld actions done, up to seed %u\n", total - left, total, seed);
            std::fflush(stdout);
        }
    }
    // The run must have gone everywhere: every view and every kind of action.
    for (int view = 1; view <= 4; ++view) {
        EXPECT_GT(views[view], total / 40) << "view " << view;
        std::printf("view %d after %ld actions\n", view, views[view]);
    }
    for (int a = 0; a < static_cast<int>(Action::Count); ++a) {
        EXPECT_GT(done[static_cast<Action>(a)], total / 500) << Action_Names[a];
        std::printf("%s: %ld\n", Action_Names[a], done[static_cast<Action>(a)]);
    }
    EXPECT_GT(refusals, 0) << "no refused operand was shown as -1";
}

// The same kind of run with the Working window open from the start: the
// main window must behave exactly as without it, and the view must follow.
TEST(ModelTest, TheWorkingWindowChangesNothingAndFollowsEveryAction) {
    const long total = From_Environment("MODEL_TEST_ACTIONS", 20000) / 4;
    const auto seed = static_cast<std::uint32_t>(From_Environment("MODEL_TEST_SEED", 1)) + 1000;
    Session session(seed, true);
    ASSERT_TRUE(session.Run(total)) << "rerun with MODEL_TEST_SEED=" << seed - 1000;
    EXPECT_GT(session.Views_Seen().count(4), 0U) << "no second coded message was shown";
}

} // namespace
