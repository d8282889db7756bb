#include "vcl/Edit.h"

#include "vcl/Dispatch.h"
#include "vcl/Gate.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcut>
#include <QSignalBlocker>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// A paste inserts text; an empty clipboard, or one holding only a picture,
// has nothing to insert, so such a paste must not delete a selection either.
bool ClipboardHasText() {
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasText() && !data->text().isEmpty();
}

// Whether one of Window's shortcuts takes Keys: an item of its menus, a key of
// its own, or a button's key.
bool Window_Takes(const QWidget *Window, const QKeySequence &Keys) {
    QList<QAction *> actions = Window->actions();
    if (const auto *bar = Window->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly)) {
        actions += bar->actions();
    }
    while (!actions.isEmpty()) {
        const QAction *action = actions.takeLast();
        if (action->isEnabled() && action->shortcuts().contains(Keys)) {
            return true;
        }
        if (const QMenu *menu = action->menu()) {
            actions += menu->actions();
        }
    }
    const QList<QShortcut *> keys = Window->findChildren<QShortcut *>();
    return std::any_of(keys.begin(), keys.end(), [&Keys](const QShortcut *Key) {
        return Key->isEnabled() && Key->key() == Keys;
    });
}

// The classic edit control keeps its selection while another control has the
// focus; Qt's drops it, so a click on a button would lose what the user had
// selected before the button's handler could see it.
class SelectionKeepingLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // On X11 Qt's line edit takes a few Ctrl keys for editing (Ctrl+E for the
    // end of the line, Ctrl+K to delete to it) before any shortcut sees them;
    // where the window has a shortcut of its own on such a key, the window's
    // shortcut wins.
    bool event(QEvent *event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
            if ((modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0 &&
                Window_Takes(window(), QKeySequence(QKeyCombination(
                                           modifiers, static_cast<Qt::Key>(key->key()))))) {
                event->ignore();
                return true;
            }
        }
        return QLineEdit::event(event);
    }

    // Qt's own paste keys (Ctrl+V, Shift+Insert) delete the selection even
    // when there is nothing to insert.
    void keyPressEvent(QKeyEvent *event) override {
        if (event->matches(QKeySequence::Paste) && !ClipboardHasText()) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

    void focusOutEvent(QFocusEvent *event) override {
        const int start = selectionStart();
        const int length = static_cast<int>(selectedText().size());
        const bool caret_at_start = cursorPosition() == start;
        QLineEdit::focusOutEvent(event);
        if (length > 0 && !hasSelectedText()) {
            // A negative length leaves the caret at the start, where it was.
            caret_at_start ? setSelection(start + length, -length) : setSelection(start, length);
        }
    }
};

} // namespace

TEdit::TEdit(TComponent *AOwner) : TControl(AOwner) {
    auto *edit = new SelectionKeepingLineEdit(ParentWidgetFor(AOwner));
    AttachWidget(edit);
    // Fields hold any length; their filters decide what stays.
    edit->setMaxLength(std::numeric_limits<int>::max());
    QObject::connect(edit, &QLineEdit::textChanged, Events(), [this] { ContentsChanged(); });
}

QLineEdit *TEdit::LineEdit() const {
    return static_cast<QLineEdit *>(Widget());
}

std::string TEdit::Text() const {
    return LineEdit()->text().toStdString();
}

void TEdit::SetText(const std::string &Value) {
    const QString text = QString::fromStdString(Value);
    if (text == LineEdit()->text()) {
        return;
    }
    {
        // Qt would announce the change before the caret is placed; the
        // handler must see the finished write.
        const QSignalBlocker blocker(LineEdit());
        LineEdit()->setText(text);
        LineEdit()->setCursorPosition(0);
    }
    Change();
}

void TEdit::SetFilter(Input_Filter Filter, bool &Gate) {
    filter_ = std::move(Filter);
    gate_ = &Gate;
}

int TEdit::SelStart() const {
    const QLineEdit *edit = LineEdit();
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

int TEdit::SelLength() const {
    const QLineEdit *edit = LineEdit();
    return edit->hasSelectedText() ? edit->selectionEnd() - edit->selectionStart() : 0;
}

void TEdit::SetSelStart(int Value) {
    // Qt ignores a position past the end instead of clamping it.
    const int length = static_cast<int>(LineEdit()->text().size());
    LineEdit()->setCursorPosition(std::clamp(Value, 0, length));
}

void TEdit::SetSelLength(int Value) {
    const int start = SelStart();
    const int length = static_cast<int>(LineEdit()->text().size());
    const int count = std::clamp(Value, 0, length - start);
    if (count == 0) {
        LineEdit()->setCursorPosition(start);
    } else {
        LineEdit()->setSelection(start, count);
    }
}

void TEdit::SelectAll() {
    LineEdit()->selectAll();
}

void TEdit::Clear() {
    if (!LineEdit()->text().isEmpty()) {
        const QSignalBlocker blocker(LineEdit());
        LineEdit()->clear();
    }
    Change();
}

void TEdit::CopyToClipboard() {
    LineEdit()->copy();
}

void TEdit::PasteFromClipboard() {
    // Qt's paste would delete the selection even with nothing to insert.
    if (!ClipboardHasText() || LineEdit()->isReadOnly()) {
        return;
    }
    ++programCalls_;
    LineEdit()->paste();
    --programCalls_;
    if (pendingError_) {
        std::rethrow_exception(std::exchange(pendingError_, nullptr));
    }
}

bool TEdit::ReadOnly() const {
    return LineEdit()->isReadOnly();
}
void TEdit::SetReadOnly(bool Value) {
    LineEdit()->setReadOnly(Value);
}

std::string TEdit::TextHint() const {
    return LineEdit()->placeholderText().toStdString();
}
void TEdit::SetTextHint(const std::string &Value) {
    LineEdit()->setPlaceholderText(QString::fromStdString(Value));
}

void TEdit::ContentsChanged() {
    if (programCalls_ == 0) {
        DispatchCall([this] { Change(); });
        return;
    }
    try {
        Change();
    } catch (...) {
        pendingError_ = std::current_exception();
    }
}

void TEdit::Change() {
    Apply_Filter();
    if (OnChange) {
        OnChange(this);
    }
}

void TEdit::Apply_Filter() {
    if (!filter_ || gate_ == nullptr || !*gate_) {
        return;
    }
    const Gate_Closed closed(*gate_);
    const Filtered_Input before{Text(), SelStart(), SelLength()};
    const Filtered_Input kept = filter_(before);
    if (kept == before) {
        return;
    }
    // Written as one change: the window's handler sees it in the OnChange
    // that follows, not in one of its own.
    const QSignalBlocker blocker(LineEdit());
    if (kept.Text != before.Text) {
        LineEdit()->setText(QString::fromStdString(kept.Text));
    }
    SetSelStart(kept.Sel_Start);
    SetSelLength(kept.Sel_Length);
}
