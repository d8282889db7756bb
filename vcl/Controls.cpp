#include "vcl/Controls.h"

#include "vcl/Dispatch.h"

#include <QObject>
#include <QWidget>

TControl::TControl(TComponent *AOwner) : TComponent(AOwner), events_(std::make_unique<QObject>()) {}

TControl::~TControl() {
    Drop_Queued_Calls(this);
    // Wrappers of child controls go first, while every widget still exists;
    // then the widget tree goes with the control that owns its top.
    DestroyComponents();
    events_.reset();
    // A widget that its parent holds goes with the control too, so a control
    // that is destroyed alone, or whose construction failed, leaves nothing
    // on its window. Its parent's widget is still there: an owner destroys
    // its controls before its own widget.
    if (ownedWidget_ == nullptr) {
        delete widget_;
    }
}

QWidget *TControl::ParentWidgetFor(TComponent *AOwner) {
    auto *control = dynamic_cast<TControl *>(AOwner);
    return control ? control->ClientWidget() : nullptr;
}

void TControl::AttachWidget(QWidget *Widget) {
    widget_ = Widget;
    font_.OnChange = [this] { widget_->setFont(font_.Font()); };
    if (!Widget->parentWidget()) {
        ownedWidget_.reset(Widget);
    }
}

void TControl::SetName(const std::string &Value) {
    TComponent::SetName(Value);
    widget_->setObjectName(QString::fromStdString(Value));
}

bool TControl::Visible() const {
    return !widget_->isHidden();
}

void TControl::SetVisible(bool Value) {
    if (Value != Visible()) {
        widget_->setVisible(Value);
    }
}

bool TControl::Enabled() const {
    return widget_->isEnabled();
}
void TControl::SetEnabled(bool Value) {
    widget_->setEnabled(Value);
}

bool TControl::Focused() const {
    return widget_->window()->focusWidget() == widget_;
}
void TControl::SetFocus() {
    widget_->setFocus(Qt::OtherFocusReason);
}

int TControl::Left() const {
    return widget_->x();
}
int TControl::Top() const {
    return widget_->y();
}
int TControl::Width() const {
    return widget_->width();
}
int TControl::Height() const {
    return widget_->height();
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    widget_->setGeometry(ALeft, ATop, AWidth, AHeight);
}

void TControl::SetZoom(double Value) {
    if (Value == zoom_) {
        return;
    }
    zoom_ = Value;
    font_.SetScale(Value);
    ZoomChanged();
}

void TControl::SetHint(const std::string &Value) {
    hint_ = Value;
    widget_->setAccessibleDescription(QString::fromStdString(Value));
    UpdateToolTip();
}

void TControl::SetShowHint(bool Value) {
    showHint_ = Value;
    UpdateToolTip();
}

void TControl::SetAccessibleName(const std::string &Value) {
    widget_->setAccessibleName(QString::fromStdString(Value));
}

void TControl::UpdateToolTip() {
    widget_->setToolTip(showHint_ ? QString::fromStdString(hint_) : QString());
}
