/*
 * Each item keeps its caption, enabled state and shortcut in a QAction, so whatever shows the
 * action follows a change. A first sub-item gives its parent a QMenu, while a main menu puts its
 * items' actions on the bar it is attached to. Item lists hold plain pointers and free nothing.
 */
#include "vcl/Menu.h"

#include "vcl/Dispatch.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

TMenuItem::TMenuItem(TComponent *AOwner)
    : TComponent(AOwner), action_(std::make_unique<QAction>()) {
    // The action is also the connection's context, so the captured this is dropped together with
    // the item's action.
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
    action_->setShortcut(Key_Sequence_Of(Value));
}

void TMenuItem::SetName(const std::string &Value) {
    TComponent::SetName(Value);
    action_->setObjectName(QString::fromStdString(Value));
}

void TMenuItem::Add(TMenuItem *Item) {
    if (!menu_) {
        menu_ = std::make_unique<QMenu>();
        // Named once, at the first Add: an item named "File" by then gets "FileMenu", and a later
        // SetName leaves it.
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
    // Items added before the bar was known go on now; later ones go straight on in Add.
    for (TMenuItem *item : items_) {
        bar_->addAction(item->Action());
    }
}
