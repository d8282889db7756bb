#include "Memo.h"

#include "Single_Byte.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QStringList>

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
};

QPlainTextEdit *Box(QWidget *widget) {
    return static_cast<QPlainTextEdit *>(widget);
}

Qt::ScrollBarPolicy Policy(bool shown) {
    return shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
}

} // namespace

TMemo::TMemo(TComponent *AOwner) : TControl(AOwner) {
    auto *box = new MemoWidget(ParentWidgetFor(AOwner));
    // Tab leaves the memo, as it leaves every other control of a window.
    box->setTabChangesFocus(true);
    AttachWidget(box);
    SetScrollBars(TScrollStyle::ssNone);
    SetWordWrap(true);
}

std::vector<std::string> TMemo::Lines() const {
    const QString text = Box(Widget())->toPlainText();
    std::vector<std::string> lines;
    if (text.isEmpty()) {
        return lines;
    }
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        lines.push_back(ToBytes(line));
    }
    return lines;
}

void TMemo::SetLines(const std::vector<std::string> &Value) {
    QStringList lines;
    for (const std::string &line : Value) {
        lines.push_back(FromBytes(line));
    }
    Box(Widget())->setPlainText(lines.join(QLatin1Char('\n')));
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
        Policy(Value == TScrollStyle::ssHorizontal || Value == TScrollStyle::ssBoth));
}

bool TMemo::WordWrap() const {
    return Box(Widget())->lineWrapMode() == QPlainTextEdit::WidgetWidth;
}

void TMemo::SetWordWrap(bool Value) {
    Box(Widget())->setLineWrapMode(Value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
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
