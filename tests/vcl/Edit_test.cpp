// The edit field's contract, shown with real key presses on a shown window.
#include "vcl/BitBtn.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Shows a form with one focused edit field and records what its OnChange reports. Tests first call
// Prepare to set text and selection and reset the records, then act through Type, Key or the
// field's own methods, and finally compare the text, the selection, changes and seen. A test that
// needs the handler to do more puts a function into react, normally after Prepare, because
// Prepare's own write can run the handler too.
class EditTest : public testing::Test {
public:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetClientSize(300, 100);
        edit = TComponent::Create<TEdit>(form.get());
        edit->SetBounds(10, 10, 200, 30);
        // The change is counted and its text recorded before react runs, so when react writes to
        // the field, the outer change stands in seen ahead of the nested one.
        edit->OnChange = [this](TObject *) {
            ++changes;
            seen.push_back(edit->Text());
            if (react) {
                react();
            }
        };
        form->Show();
        // Without an active window the setFocus below would not give the field keyboard focus.
        QApplication::setActiveWindow(form->Widget());
        line()->setFocus();
    }

    QLineEdit *line() const { return static_cast<QLineEdit *>(edit->Widget()); }
    void Type(const char *text) { QTest::keyClicks(line(), text); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(line(), key, modifiers);
    }
    // The start is written before the length because writing the start drops any selection. The
    // records are reset last, since SetText raises OnChange when the text differs.
    void Prepare(const std::string &text, int start, int length) {
        edit->SetText(text);
        edit->SetSelStart(start);
        edit->SetSelLength(length);
        changes = 0;
        seen.clear();
    }

    std::unique_ptr<TForm> form;
    TEdit *edit = nullptr;
    int changes = 0;
    std::vector<std::string> seen;
    std::function<void()> react;
};

TEST_F(EditTest, WritingADifferentTextPutsTheCaretAtTheStartAndRunsOnChangeInside) {
    Prepare("12345", 2, 2);
    int caret_inside = -1;
    // Packs both values into one number: the prepared selection would read 22, and -1 would mean
    // the handler never ran.
    react = [&] { caret_inside = edit->SelStart() * 10 + edit->SelLength(); };
    edit->SetText("987");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(seen.back(), "987");
    EXPECT_EQ(caret_inside, 0); // caret 0, nothing selected, already inside the handler
    EXPECT_EQ(edit->SelStart(), 0);
    EXPECT_EQ(edit->SelLength(), 0);
}

TEST_F(EditTest, WritingAnEqualTextDoesNothingAtAll) {
    // A selection away from the start makes a needless write visible, as a real one would move the
    // caret to 0.
    Prepare("12345", 1, 3);
    edit->SetText("12345");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(edit->SelStart(), 1);
    EXPECT_EQ(edit->SelLength(), 3);
}

TEST_F(EditTest, ClearRunsOnChangeEvenWhenEmpty) {
    // Unlike SetText with an equal text, Clear on an empty field still counts as a change.
    Prepare("", 0, 0);
    edit->Clear();
    EXPECT_EQ(changes, 1);
    Prepare("42", 1, 0);
    edit->Clear();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(edit->Text(), "");
}

TEST_F(EditTest, EveryUserChangeRaisesOnChangeExactlyOnce) {
    struct Step {
        const char *name;
        std::string text;
        int start, length;
        // Gets the fixture as an argument, so the table's lambdas need no capture.
        std::function<void(EditTest &)> act;
        std::string expected;
    };
    // The steps that start with a selection matter most: typing 9 over "234" in "12345" both
    // deletes and inserts, yet must be reported once, with "195" and never with "15" in between.
    const Step steps[] = {
        {"type", "12", 2, 0, [](EditTest &t) { t.Type("3"); }, "123"},
        {"type inside", "13", 1, 0, [](EditTest &t) { t.Type("2"); }, "123"},
        {"backspace", "123", 2, 0, [](EditTest &t) { t.Key(Qt::Key_Backspace); }, "13"},
        {"delete", "123", 0, 0, [](EditTest &t) { t.Key(Qt::Key_Delete); }, "23"},
        {"replace selection", "12345", 1, 3, [](EditTest &t) { t.Type("9"); }, "195"},
        {"cut", "12345", 1, 2, [](EditTest &t) { t.Key(Qt::Key_X, Qt::ControlModifier); }, "145"},
        {"ctrl+v", "15", 1, 0,
         [](EditTest &t) {
             QGuiApplication::clipboard()->setText("234");
             t.Key(Qt::Key_V, Qt::ControlModifier);
         },
         "12345"},
        {"shift+insert", "15", 1, 0,
         [](EditTest &t) {
             QGuiApplication::clipboard()->setText("234");
             t.Key(Qt::Key_Insert, Qt::ShiftModifier);
         },
         "12345"},
    };
    for (const Step &step : steps) {
        Prepare(step.text, step.start, step.length);
        step.act(*this);
        EXPECT_EQ(edit->Text(), step.expected) << step.name;
        EXPECT_EQ(changes, 1) << step.name;
        // back() on an empty vector is undefined, and the count check above does not stop the test
        // when no change came.
        EXPECT_EQ(seen.empty() ? "" : seen.back(), step.expected) << step.name;
    }
}

TEST_F(EditTest, UndoOfATypedCharacterRaisesOnChange) {
    Prepare("12", 2, 0);
    Type("3");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), "12");
    // One change for typing the 3 and one for taking it back.
    EXPECT_EQ(changes, 2);
}

TEST_F(EditTest, SelectionReadAndWrittenAsStartAndLength) {
    Prepare("abcdef", 0, 0);
    // A selection made backwards still reads as its start and length.
    edit->SetSelStart(4);
    // The caret moves from 4 to 2 while the anchor stays at 4, so the start is the lower end, not
    // the place where the selection began.
    Key(Qt::Key_Left, Qt::ShiftModifier);
    Key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(edit->SelStart(), 2);
    EXPECT_EQ(edit->SelLength(), 2);

    edit->SetSelStart(99); // past the end means the end
    EXPECT_EQ(edit->SelStart(), 6);
    EXPECT_EQ(edit->SelLength(), 0);

    edit->SetSelStart(1);
    // From position 1 of six characters only five are left to select.
    edit->SetSelLength(99); // limited by the end of the text
    EXPECT_EQ(edit->SelStart(), 1);
    EXPECT_EQ(edit->SelLength(), 5);

    edit->SelectAll();
    EXPECT_EQ(edit->SelStart(), 0);
    EXPECT_EQ(edit->SelLength(), 6);
    // Moving the caret or the selection is not a change of text, so none of the above may raise
    // OnChange.
    EXPECT_EQ(changes, 0);
}

TEST_F(EditTest, SelectionSurvivesAClickOnAButton) {
    auto *button = TComponent::Create<TBitBtn>(form.get());
    button->SetBounds(220, 10, 60, 30);
    // The form is already visible, and Qt leaves a child added to a visible parent hidden until it
    // is shown.
    button->Widget()->show();
    for (const bool backwards : {false, true}) {
        // Both directions select "79" in "2790": forwards from 1 to 3, backwards from 3 to 1.
        Prepare("2790", backwards ? 3 : 1, 0);
        line()->setFocus();
        Key(backwards ? Qt::Key_Left : Qt::Key_Right, Qt::ShiftModifier);
        Key(backwards ? Qt::Key_Left : Qt::Key_Right, Qt::ShiftModifier);
        // Start and length are the same for both directions, so the raw caret, 3 or 1, is kept to
        // show that the direction survives as well.
        const int caret = line()->cursorPosition();
        QTest::mouseClick(button->Widget(), Qt::LeftButton);
        // If the click did not take the focus away, the checks below would prove nothing.
        ASSERT_FALSE(line()->hasFocus());
        EXPECT_EQ(edit->SelStart(), 1) << backwards;
        EXPECT_EQ(edit->SelLength(), 2) << backwards;
        EXPECT_EQ(line()->cursorPosition(), caret) << backwards;
    }
}

TEST_F(EditTest, CaretPlacedByAHandlerStaysAfterTheKeystroke) {
    Prepare("1234", 4, 0);
    react = [&] {
        const std::string text = edit->Text();
        // Ends the recursion: SetText below runs this handler again, and that nested run finds no
        // x and writes nothing.
        if (text.find('x') != std::string::npos) {
            std::string cleaned;
            for (char c : text) {
                if (c != 'x') {
                    cleaned += c;
                }
            }
            edit->SetText(cleaned);
            // SetText has just put the caret at 0, so the selection has to be placed after it.
            edit->SetSelStart(1);
            edit->SetSelLength(2);
        }
    };
    edit->SetSelStart(2);
    // The text becomes "12x34" and the handler turns it back into "1234". Its selection of 1 and 2
    // must outlast the rest of the key's processing, which would otherwise leave the caret where
    // typing put it.
    Type("x");
    EXPECT_EQ(edit->Text(), "1234");
    EXPECT_EQ(edit->SelStart(), 1);
    EXPECT_EQ(edit->SelLength(), 2);
    // The handler's own write ran OnChange a second time, nested.
    EXPECT_EQ(changes, 2);
}

TEST_F(EditTest, PasteFromClipboardReplacesTheSelectionOrDoesNothingWithoutText) {
    Prepare("12345", 1, 3);
    QGuiApplication::clipboard()->setText("ab");
    edit->PasteFromClipboard();
    EXPECT_EQ(edit->Text(), "1ab5");
    EXPECT_EQ(changes, 1);

    Prepare("12345", 1, 3);
    QGuiApplication::clipboard()->clear();
    edit->PasteFromClipboard();
    EXPECT_EQ(edit->Text(), "12345");
    EXPECT_EQ(changes, 0);
    // The selected "234" must not be deleted when there is nothing to put in its place.
    EXPECT_EQ(edit->SelLength(), 3);

    auto *image_only = new QMimeData;
    image_only->setData("image/png", QByteArray("not text"));
    // The clipboard takes ownership of the QMimeData, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(image_only);
    edit->PasteFromClipboard();
    EXPECT_EQ(edit->Text(), "12345");
    EXPECT_EQ(changes, 0);
}

// Every way a user pastes (Ctrl+V, Shift+Insert, the context menu) does
// nothing while the clipboard holds no text: the selection stays undeleted.
TEST_F(EditTest, KeyboardAndMenuPasteWithoutTextOnTheClipboardChangeNothing) {
    // Three ways to have no text: nothing at all, an empty string, and data of another kind only.
    const std::function<void()> no_text[] = {
        [] { QGuiApplication::clipboard()->clear(); },
        [] { QGuiApplication::clipboard()->setText(""); },
        [] {
            auto *image_only = new QMimeData;
            image_only->setData("image/png", QByteArray("not text"));
            QGuiApplication::clipboard()->setMimeData(image_only);
        },
    };
    const std::function<void()> pastes[] = {
        [this] { Key(Qt::Key_V, Qt::ControlModifier); },
        [this] { Key(Qt::Key_Insert, Qt::ShiftModifier); },
        [this] {
            // Qt leaves the deletion of this menu to the caller.
            std::unique_ptr<QMenu> menu(line()->createStandardContextMenu());
            for (QAction *action : menu->actions()) {
                // The label goes on after "&Paste" with the shortcut, hence startsWith. A disabled
                // entry is left alone, as a user could not choose it either, and that counts as
                // changing nothing.
                if (action->text().startsWith("&Paste") && action->isEnabled()) {
                    action->trigger();
                }
            }
        },
    };
    // Every clipboard state meets every way of pasting, nine pairs in all, each starting from the
    // same selection.
    for (std::size_t clip = 0; clip < std::size(no_text); ++clip) {
        for (std::size_t way = 0; way < std::size(pastes); ++way) {
            Prepare("12345", 1, 3);
            no_text[clip]();
            pastes[way]();
            EXPECT_EQ(edit->Text(), "12345") << "clipboard " << clip << ", paste " << way;
            EXPECT_EQ(edit->SelStart(), 1) << "clipboard " << clip << ", paste " << way;
            EXPECT_EQ(edit->SelLength(), 3) << "clipboard " << clip << ", paste " << way;
            EXPECT_EQ(changes, 0) << "clipboard " << clip << ", paste " << way;
        }
    }
    // With text the same keys do paste, in place of the selection.
    Prepare("12345", 1, 3);
    // Proves that the key press really reaches the field, without which the checks above would
    // pass for the wrong reason.
    QGuiApplication::clipboard()->setText("ab");
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(edit->Text(), "1ab5");
    EXPECT_EQ(changes, 1);
}

// A field has no length limit of its own: long typed or pasted texts arrive
// whole, for the program's handlers to judge.
TEST_F(EditTest, TextsBeyond32767CharactersArriveWhole) {
    Prepare("", 0, 0);
    // QLineEdit cuts at 32767 characters by default. The digits at the very end would be the first
    // to go missing.
    const std::string pasted = std::string(40000, 'x') + "12";
    QGuiApplication::clipboard()->setText(QString::fromStdString(pasted));
    Key(Qt::Key_V, Qt::ControlModifier);
    // A single change also shows that the paste does not arrive in pieces, and the assertion
    // guards seen[0] below.
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_EQ(seen[0], pasted);
    Type("3");
    EXPECT_EQ(edit->Text(), pasted + "3");
    const std::string written(100000, '7');
    edit->SetText(written);
    EXPECT_EQ(edit->Text(), written);
}

TEST_F(EditTest, ErrorInAChangeHandlerDuringAProgramPasteReachesTheCaller) {
    Prepare("1", 1, 0);
    QGuiApplication::clipboard()->setText("2");
    // Set after Prepare, whose own SetText would otherwise throw here.
    react = [] { throw Exception("boom"); };
    EXPECT_THROW(edit->PasteFromClipboard(), Exception);
    // The exception does not undo the paste: the 2 is already in the text when the handler runs.
    EXPECT_EQ(edit->Text(), "12");
}

TEST_F(EditTest, ReadOnlyFieldTakesFocusSelectsAndCopiesButNeverChanges) {
    Prepare("2790", 0, 0);
    edit->SetReadOnly(true);
    line()->setFocus();
    EXPECT_TRUE(line()->hasFocus());
    QGuiApplication::clipboard()->setText("55");
    // With everything selected, any key that got through would wipe or replace the text, so a leak
    // could not go unnoticed.
    edit->SelectAll();
    Type("7");
    Key(Qt::Key_Backspace);
    Key(Qt::Key_X, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    edit->PasteFromClipboard();
    EXPECT_EQ(edit->Text(), "2790");
    EXPECT_EQ(changes, 0);
    edit->SelectAll();
    // The clipboard still held "55", so finding "2790" there shows that the copy worked and that
    // it was not just left over.
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "2790");
}

TEST_F(EditTest, CharactersBeyondAsciiReadAsTypedAndNeverAsDigitsCommasOrSpaces) {
    Prepare("", 0, 0);
    // Full-width digit one, a CJK comma and an ideographic space.
    const char *const typed = "\xef\xbc\x91\xe3\x80\x81\xe3\x80\x80";
    // Each of these three characters is one UTF-16 unit, so stepping by QChar sends them whole.
    for (const QChar c : QString::fromUtf8(typed)) {
        // The text is passed along explicitly because these characters have no key code of their
        // own.
        QTest::sendKeyEvent(QTest::Click, line(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    const std::string text = edit->Text();
    EXPECT_EQ(text, typed);
    // In UTF-8 every byte of such a character is 0x80 or above, so a search for ASCII characters
    // cannot match part of one.
    EXPECT_EQ(text.find_first_of("0123456789, "), std::string::npos);
    EXPECT_EQ(changes, 3);
    // The text is nine bytes long in UTF-8, but the caret stands at 3.
    EXPECT_EQ(edit->SelStart(), 3) << "positions count characters";
    edit->SetText("\xc3\xa9t\xc3\xa9");
    EXPECT_EQ(line()->text(), QString::fromUtf8("\xc3\xa9t\xc3\xa9"));
}

// A filter that keeps digits only, as the windows' rules keep characters.
std::string Digits_Only(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        // The test goes byte by byte, which drops a multi-byte character completely. Since each
        // byte is judged alone, what is kept of a text's start is also the start of what is kept
        // of the whole, and the caret rule relies on that.
        if (c >= '0' && c <= '9') {
            kept += c;
        }
    }
    return kept;
}

TEST_F(EditTest, AFilterRunsBeforeOnChangeWhichSeesOneChangeOfTheFilteredText) {
    bool gate = true;
    // The field keeps looking at this variable after the call, so changing gate later switches the
    // filter on or off.
    edit->SetFilter(Text_Filter(Digits_Only), gate);
    // The window's handler sees the gate open, as its own writes need it.
    bool gate_seen_open = false;
    react = [&] { gate_seen_open = gate; };
    struct Step {
        const char *name;
        std::string text;
        int start, length;
        std::function<void(EditTest &)> act;
        std::string expected;
        int expected_start, expected_length;
    };
    // In the paste over a selection, "1234" becomes "1x5y6z4" with the caret at 6. The part before
    // it, "1x5y6z", keeps "156", so the caret ends at 3. A dropped letter still raises OnChange
    // once, although the text ends as it began.
    const Step steps[] = {
        {"a kept digit", "12", 1, 0, [](EditTest &t) { t.Type("3"); }, "132", 2, 0},
        {"a dropped letter", "12", 1, 0, [](EditTest &t) { t.Type("a"); }, "12", 1, 0},
        {"a paste over a selection", "1234", 1, 2,
         [](EditTest &t) {
             QGuiApplication::clipboard()->setText("x5y6z");
             t.Key(Qt::Key_V, Qt::ControlModifier);
         },
         "1564", 3, 0},
        {"a program write", "12", 2, 0, [](EditTest &t) { t.edit->SetText("a1b2c3"); }, "123", 0,
         0},
        {"a program paste", "12", 1, 0,
         [](EditTest &t) {
             QGuiApplication::clipboard()->setText("-7-");
             t.edit->PasteFromClipboard();
         },
         "172", 2, 0},
    };
    for (const Step &step : steps) {
        Prepare(step.text, step.start, step.length);
        // Prepare's write may have run the handler and set this already.
        gate_seen_open = false;
        step.act(*this);
        EXPECT_EQ(edit->Text(), step.expected) << step.name;
        EXPECT_EQ(edit->SelStart(), step.expected_start) << step.name;
        EXPECT_EQ(edit->SelLength(), step.expected_length) << step.name;
        EXPECT_EQ(changes, 1) << step.name;
        // Exactly one entry, so the handler never sees the text before filtering, such as "1a2".
        EXPECT_EQ(seen, std::vector<std::string>{step.expected}) << step.name;
        EXPECT_TRUE(gate_seen_open) << step.name;
        EXPECT_TRUE(gate) << step.name;
    }
}

TEST_F(EditTest, AFilterRestsWhileTheGateIsClosed) {
    bool gate = false;
    edit->SetFilter(Text_Filter(Digits_Only), gate);
    edit->SetText("1a2");
    EXPECT_EQ(edit->Text(), "1a2") << "the window writes its own fields as they are";
    gate = true;
    edit->SetSelStart(3);
    // The filter runs over the whole text and not just the new character: "1a2b" becomes "12",
    // losing the a written while the gate was closed, and the caret moves from 4 to 2.
    Type("b");
    EXPECT_EQ(edit->Text(), "12");
    EXPECT_EQ(edit->SelStart(), 2);
}

TEST(EditFilterTest, TheCaretStandsAfterTheKeptCharactersBeforeIt) {
    // Each input is a text, a selection start and a length, counted in UTF-16 units as Qt does.
    // For "1a2b3" with start 1 and length 3, the part before the selection keeps "1" and the
    // selected "a2b" keeps "2", which gives start 1 and length 1. A start of -4 counts as 0, and a
    // position between the two halves of a character falls back to the kept text before it.
    const struct {
        const char *what;
        Filtered_Input input;
        Filtered_Input expected;
    } cases[] = {
        {"nothing dropped", {"123", 2, 1}, {"123", 2, 1}},
        {"a dropped character before the caret", {"1a23", 3, 0}, {"123", 2, 0}},
        {"a dropped character after the caret", {"12a3", 1, 0}, {"123", 1, 0}},
        {"the selection holds the kept characters inside it", {"1a2b3", 1, 3}, {"123", 1, 1}},
        {"a selection of dropped characters only", {"1ab2", 1, 2}, {"12", 1, 0}},
        {"a caret past the end", {"1a2", 9, 0}, {"12", 2, 0}},
        {"a start before the text", {"1a2", -4, 2}, {"12", 0, 1}},
        {"a character of three bytes and one position", {"1\u20AC2", 2, 0}, {"12", 1, 0}},
        {"a character of two positions", {"1\U0001F6002", 3, 1}, {"12", 1, 1}},
        {"a caret inside a character of two positions", {"1\U0001F6002", 2, 0}, {"12", 1, 0}},
        {"an empty text", {"", 0, 0}, {"", 0, 0}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Keep_With_Caret(Digits_Only, c.input), c.expected) << c.what;
        // The wrapper that SetFilter takes must give the same result as the direct call.
        EXPECT_EQ(Text_Filter(Digits_Only)(c.input), c.expected) << c.what;
    }
}

// A rule that keeps more of a text's start than of the whole text breaks its
// promise; the selection still stays inside the kept text.
TEST(EditFilterTest, ARuleThatLooksAheadStillLeavesTheSelectionInsideTheText) {
    const auto short_only = [](std::string_view text) {
        return text.size() < 3 ? std::string(text) : std::string();
    };
    // The text before the caret, "ab", is short enough to be kept and would put the caret at 2,
    // but the whole "abc" is dropped, so the selection has to be cut back to 0 and 0.
    EXPECT_EQ(Keep_With_Caret(short_only, {"abc", 2, 1}), (Filtered_Input{"", 0, 0}));
}

} // namespace
