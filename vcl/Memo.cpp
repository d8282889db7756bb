#include "vcl/Memo.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMimeData>
#include <QPalette>
#include <QPlainTextEdit>
#include <QStringList>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

class MemoWidget : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void keyPressEvent(QKeyEvent *event) override {
        // A read-only Qt text box lets Enter go on to the window, which would
        // press the default button; a multi-line text box keeps it instead.
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && isReadOnly()) {
            event->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

    QMimeData *createMimeDataFromSelection() const override;
};

// No line breaks on either side of it; it takes no room.
constexpr QChar Word_Joiner(0x2060);

// Text as the memo gives it out: without the word joiners that keep a line
// whole, and (as Qt gives it out already) with spaces for no-break spaces.
QString Given_Out(QString Text) {
    return Text.remove(Word_Joiner).replace(QChar::Nbsp, QLatin1Char(' '));
}

QPlainTextEdit *Box(QWidget *widget) {
    return static_cast<QPlainTextEdit *>(widget);
}

Qt::ScrollBarPolicy Policy(bool shown) {
    return shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
}

QMimeData *MemoWidget::createMimeDataFromSelection() const {
    QMimeData *mime = QPlainTextEdit::createMimeDataFromSelection();
    if (mime != nullptr && mime->hasText()) {
        mime->setText(Given_Out(mime->text()));
    }
    return mime;
}

} // namespace

TMemo::TMemo(TComponent *AOwner) : TControl(AOwner) {
    auto *box = new MemoWidget(ParentWidgetFor(AOwner));
    // Tab leaves the memo, as it leaves every other control of a window.
    box->setTabChangesFocus(true);
    AttachWidget(box);
    SetScrollBars(TScrollStyle::ssNone);
    SetWordWrap(true);
    // A change that the program did not write (the user's typing) makes the
    // lines written last no guide to the text.
    QObject::connect(box->document(), &QTextDocument::contentsChanged, Events(), [this] {
        if (!writing_) {
            written_.reset();
        }
    });
}

std::vector<std::string> TMemo::Lines() const {
    const QString text = Given_Out(Box(Widget())->toPlainText());
    std::vector<std::string> lines;
    if (text.isEmpty()) {
        return lines;
    }
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        lines.push_back(line.toStdString());
    }
    return lines;
}

void TMemo::SetLines(const std::vector<std::string> &Value) {
    QPlainTextEdit *box = Box(Widget());
    QTextDocument *document = box->document();
    writing_ = true;
    if (Value.empty() || document->isEmpty()) {
        QStringList lines;
        for (const std::string &line : Value) {
            lines.push_back(Shown(line));
        }
        box->setPlainText(lines.join(QLatin1Char('\n')));
        Written(Value);
        MeasureWidths();
        return;
    }
    // Qt lays out every line of a text written whole, which a table of a
    // hundred lines feels at each keystroke; most of its lines stay the same.
    // They are compared with the lines written last, unless the text has
    // changed since.
    const std::vector<std::string> old = written_ ? *written_ : Lines();
    const int old_count = static_cast<int>(old.size());
    const int new_count = static_cast<int>(Value.size());
    int first = 0;
    while (first < old_count && first < new_count && old[first] == Value[first]) {
        ++first;
    }
    int old_end = old_count, new_end = new_count;
    while (old_end > first && new_end > first && old[old_end - 1] == Value[new_end - 1]) {
        --old_end;
        --new_end;
    }
    if (old_end == first && new_end == first) {
        Written(Value);
        return;
    }
    // A program's write is nothing the user could undo.
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    const auto block_end = [](const QTextBlock &Block) {
        return Block.position() + Block.length() - 1;
    };
    // The lines between the common start and end, paired one by one.
    const int paired = std::min(old_end, new_end) - first;
    QTextBlock block = document->findBlockByNumber(first);
    for (int i = first; i < first + paired; ++i) {
        if (old[i] != Value[i]) {
            cursor.setPosition(block.position());
            cursor.setPosition(block_end(block), QTextCursor::KeepAnchor);
            cursor.insertText(Shown(Value[i]));
            block = cursor.block();
        }
        block = block.next();
    }
    const int rest = first + paired;
    if (old_end > rest) {
        // The old lines left over go, with the line breaks before them (or
        // after them, at the start of the text).
        const QTextBlock from = document->findBlockByNumber(rest);
        const QTextBlock to = document->findBlockByNumber(old_end - 1);
        cursor.setPosition(rest > 0 ? from.position() - 1 : 0);
        cursor.setPosition(rest > 0 ? block_end(to) : to.next().position(),
                           QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    } else if (new_end > rest) {
        QStringList lines;
        for (int i = rest; i < new_end; ++i) {
            lines.push_back(Shown(Value[i]));
        }
        const QString added = lines.join(QLatin1Char('\n'));
        if (rest > 0) {
            cursor.setPosition(block_end(document->findBlockByNumber(rest - 1)));
            cursor.insertText(QLatin1Char('\n') + added);
        } else {
            cursor.setPosition(0);
            cursor.insertText(added + QLatin1Char('\n'));
        }
    }
    cursor.endEditBlock();
    document->setUndoRedoEnabled(undo);
    Written(Value);
    MeasureWidths();
}

void TMemo::Written(const std::vector<std::string> &Value) {
    written_ = Value;
    writing_ = false;
}

void TMemo::MeasureWidths() {
    if (wholeLines_ == nullptr) {
        return;
    }
    // Qt's plain-text layout remembers its widest line until that line is
    // laid out again, even once it is gone: while the text is wider than
    // the memo, it is measured anew, so that the scroll bar goes with the
    // last wide line.
    QPlainTextEdit *box = Box(Widget());
    if (box->document()->documentLayout()->documentSize().width() > box->viewport()->width()) {
        // Each change of the wrapping lays the text out afresh.
        box->setLineWrapMode(QPlainTextEdit::NoWrap);
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    }
}

QString TMemo::Shown(const std::string &Line) const {
    QString line = QString::fromStdString(Line);
    if (wholeLines_ == nullptr || !wholeLines_(Line)) {
        return line;
    }
    // A line breaks only where Unicode lets it: at spaces, and after some
    // signs ("|", "-", "/", a closing bracket, "!"). A no-break space stands
    // for each space and a word joiner on each side of each such sign, so a
    // line that the memo keeps whole has no place to break. The text read
    // back and copied knows neither.
    line.replace(QLatin1Char(' '), QChar::Nbsp);
    static constexpr std::string_view Breaking_Signs = "|-/)]}!?+$%\\";
    if (Line.find_first_of(Breaking_Signs) == std::string::npos) {
        return line;
    }
    QString whole;
    whole.reserve(line.size() * 3);
    for (const QChar c : line) {
        if (c.unicode() < 0x80 &&
            Breaking_Signs.find(static_cast<char>(c.unicode())) != std::string_view::npos) {
            whole += Word_Joiner;
            whole += c;
            whole += Word_Joiner;
        } else {
            whole += c;
        }
    }
    return whole;
}

void TMemo::SetWholeLines(TLine_Rule Rule) {
    const std::vector<std::string> lines = Lines();
    wholeLines_ = Rule;
    QPlainTextEdit *box = Box(Widget());
    if (Rule != nullptr) {
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        box->setWordWrapMode(QTextOption::WordWrap);
    } else {
        box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    }
    SetScrollBars(scrollBars_);
    // Every line is written again in its new form.
    box->clear();
    SetLines(lines);
}

bool TMemo::ReadOnly() const {
    return Box(Widget())->isReadOnly();
}

void TMemo::SetReadOnly(bool Value) {
    QPlainTextEdit *box = Box(Widget());
    box->setReadOnly(Value);
    if (Value) {
        // Qt's read-only text selects by mouse only; the keyboard must select
        // and copy too.
        box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
}

void TMemo::SetScrollBars(TScrollStyle Value) {
    scrollBars_ = Value;
    QPlainTextEdit *box = Box(Widget());
    box->setVerticalScrollBarPolicy(
        Policy(Value == TScrollStyle::ssVertical || Value == TScrollStyle::ssBoth));
    box->setHorizontalScrollBarPolicy(
        wholeLines_ != nullptr
            ? Qt::ScrollBarAsNeeded
            : Policy(Value == TScrollStyle::ssHorizontal || Value == TScrollStyle::ssBoth));
}

bool TMemo::WordWrap() const {
    return Box(Widget())->lineWrapMode() == QPlainTextEdit::WidgetWidth;
}

void TMemo::SetWordWrap(bool Value) {
    Box(Widget())->setLineWrapMode(Value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

int TMemo::WidthFor(const std::vector<std::string> &Lines) const {
    const QPlainTextEdit *box = Box(Widget());
    const QFontMetrics metrics(box->font());
    int widest = 0;
    for (const std::string &line : Lines) {
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(line)));
    }
    // The text sits inside the document's margins, the frame and, where
    // shown, the vertical scroll bar.
    const int margins = 2 * static_cast<int>(box->document()->documentMargin()) +
                        2 * box->frameWidth() + box->contentsMargins().left() +
                        box->contentsMargins().right();
    const bool scroll_bar =
        scrollBars_ == TScrollStyle::ssVertical || scrollBars_ == TScrollStyle::ssBoth;
    const int bar = scroll_bar ? box->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    // One spare pixel for the caret at the end of the longest line.
    return widest + margins + bar + 1;
}

void TMemo::SetColor(TColor Value) {
    color_ = Value;
    QWidget *box = Widget();
    QPalette palette = QApplication::palette(box);
    if (Value == TColor::clBtnFace) {
        // The face colour is what a window paints behind its controls.
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
        }
    }
    box->setPalette(palette);
}
