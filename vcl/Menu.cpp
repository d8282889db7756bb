#include "vcl/Menu.h"

#include "vcl/Dispatch.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

// Virtual key codes of the classic desktop that have a Qt key of their own.
int QtKeyFor(int code) {
    if (code >= 0x70 && code <= 0x7B) { // F1 to F12
        return Qt::Key_F1 + (code - 0x70);
    }
    if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')) {
        return code; // Qt uses the same codes for digits and letters
    }
    switch (code) {
    case 0xBB: // the key with '=' and '+'
        return Qt::Key_Plus;
    case 0xBD: // the key with '-' and '_'
        return Qt::Key_Minus;
    case 0x08:
        return Qt::Key_Backspace;
    case 0x0D:
        return Qt::Key_Return;
    case 0x1B:
        return Qt::Key_Escape;
    case 0x2D:
        return Qt::Key_Insert;
    case 0x2E:
        return Qt::Key_Delete;
    default:
        return 0;
    }
}

QKeySequence ToKeySequence(TShortCut value) {
    const int key = QtKeyFor(value & 0xFF);
    if (key == 0) {
        return {};
    }
    int modifiers = 0;
    if (value & scShift) {
        modifiers |= Qt::SHIFT;
    }
    if (value & scCtrl) {
        modifiers |= Qt::CTRL;
    }
    if (value & scAlt) {
        modifiers |= Qt::ALT;
    }
    return QKeySequence(key | modifiers);
}

} // namespace

TMenuItem::TMenuItem(TComponent *AOwner)
    : TComponent(AOwner), action_(std::make_unique<QAction>()) {
    QObject::connect(action_.get(), &QAction::triggered, action_.get(),
                     [this] { Dispatch(OnClick, this); });
}

TMenuItem::~TMenuItem() {
    // The menu refers to the action; it goes first.
    menu_.reset();
}

std::string TMenuItem::Caption() const {
    return action_->text().toStdString();
}
void TMenuItem::SetCaption(const std::string &Value) {
    action_->setText(QString::fromStdString(Value));
    action_->setSeparator(Value == "-");
}

bool TMenuItem::Enabled() const {
    return action_->isEnabled();
}

void TMenuItem::SetEnabled(bool Value) {
    action_->setEnabled(Value);
}

void TMenuItem::SetShortCut(TShortCut Value) {
    shortCut_ = Value;
    action_->setShortcut(ToKeySequence(Value));
}

void TMenuItem::SetName(const std::string &Value) {
    TComponent::SetName(Value);
    action_->setObjectName(QString::fromStdString(Value));
}

void TMenuItem::Add(TMenuItem *Item) {
    if (!menu_) {
        menu_ = std::make_unique<QMenu>();
        menu_->setObjectName(action_->objectName() + QStringLiteral("Menu"));
        action_->setMenu(menu_.get());
    }
    items_.push_back(Item);
    menu_->addAction(Item->Action());
}

TMainMenu::TMainMenu(TComponent *AOwner) : TComponent(AOwner) {}

TMainMenu::~TMainMenu() = default;

void TMainMenu::Add(TMenuItem *Item) {
    items_.push_back(Item);
    if (bar_ != nullptr) {
        bar_->addAction(Item->Action());
    }
}

void TMainMenu::AttachTo(QMenuBar *Bar) {
    bar_ = Bar;
    for (TMenuItem *item : items_) {
        bar_->addAction(item->Action());
    }
}
