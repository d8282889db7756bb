#include "Form.h"

#include "Application.h"
#include "Icon.h"
#include "Menu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <vector>

class FormWidget : public QWidget {
public:
    explicit FormWidget(TForm *form) : form_(form) {}

    // A window shown again starts at the control that had the focus when it
    // was hidden.
    void RestoreFocus() {
        if (lastFocus_ != nullptr && lastFocus_->isVisible() && lastFocus_->isEnabled()) {
            lastFocus_->setFocus(Qt::OtherFocusReason);
        }
    }

protected:
    void closeEvent(QCloseEvent *event) override {
        QWidget::closeEvent(event);
        form_->Closed();
    }

    // Qt may pass the focus on once a window is hidden, so it is noted first.
    void hideEvent(QHideEvent *event) override {
        if (!event->spontaneous()) {
            lastFocus_ = focusWidget();
        }
        QWidget::hideEvent(event);
    }

    // Enter that the focused control leaves alone presses the default button.
    void keyPressEvent(QKeyEvent *event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
            form_->CloseOnEscape()) {
            event->accept();
            close();
            return;
        }
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        QPushButton *button = enter ? DefaultButton() : nullptr;
        if (button == nullptr) {
            QWidget::keyPressEvent(event);
            return;
        }
        event->accept();
        button->click();
    }

private:
    // Qt also marks a focused auto-default button as default for the time it
    // has the focus, but such a button takes Enter itself.
    QPushButton *DefaultButton() const {
        for (QPushButton *button : findChildren<QPushButton *>()) {
            if (button->isDefault() && !button->autoDefault() && button->isVisible() &&
                button->isEnabled()) {
                return button;
            }
        }
        return nullptr;
    }

    TForm *form_;
    QPointer<QWidget> lastFocus_;
};

TForm::TForm(TComponent *AOwner) : TControl(AOwner) {
    // A form is always a top-level window, whatever owns it.
    auto *window = new FormWidget(this);
    AttachWidget(window);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    client_ = new QWidget(window);
    client_->setObjectName(QStringLiteral("ClientArea"));
    layout->addWidget(client_);
    SetBorderStyle(TBorderStyle::bsSingle);
}

TForm::~TForm() {
    if (modalLoop_ != nullptr) {
        modalLoop_->quit();
    }
}

FormWidget *TForm::Window() const {
    return static_cast<FormWidget *>(Widget());
}
QWidget *TForm::ClientWidget() const {
    return client_;
}

std::string TForm::Caption() const {
    return Window()->windowTitle().toStdString();
}
void TForm::SetCaption(const std::string &Value) {
    Window()->setWindowTitle(QString::fromStdString(Value));
}

void TForm::SetBorderStyle(TBorderStyle Value) {
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (Value == TBorderStyle::bsSingle) {
        flags |= Qt::Window | Qt::WindowMinimizeButtonHint;
    } else {
        flags |= Qt::Dialog;
    }
    Window()->setWindowFlags(flags);
}

void TForm::SetClientSize(int AWidth, int AHeight) {
    client_->setFixedSize(AWidth, AHeight);
}
int TForm::ClientWidth() const {
    return client_->width();
}
int TForm::ClientHeight() const {
    return client_->height();
}

void TForm::SetIcon(const std::string &ResName) {
    Window()->setWindowIcon(Load_Icon(ResName));
}

void TForm::SetMenu(TMainMenu *Menu) {
    auto *bar = new QMenuBar(Window());
    bar->setObjectName(QString::fromStdString(Menu->Name()));
    Menu->AttachTo(bar);
    static_cast<QVBoxLayout *>(Window()->layout())->setMenuBar(bar);
}

void TForm::Show() {
    const bool first = !placed_;
    if (first) {
        placed_ = true;
        Window()->adjustSize();
        if (position_ == TPosition::poScreenCenter) {
            const QScreen *screen = QGuiApplication::primaryScreen();
            QRect frame = Window()->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            Window()->move(frame.topLeft());
        }
    }
    if (position_ == TPosition::poMainFormCenter) {
        CentreOverMainForm();
    }
    Window()->show();
    Window()->raise();
    Window()->activateWindow();
    // Later showings keep the control that had the focus when it was hidden.
    if (!first) {
        Window()->RestoreFocus();
    } else if (Window()->focusWidget() == nullptr) {
        FocusFirstTabStop();
    }
}

void TForm::CentreOverMainForm() {
    const QWidget *over = QApplication::activeWindow();
    if (Application != nullptr && Application->MainForm() != nullptr) {
        over = Application->MainForm()->Widget();
    }
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QRect frame = Window()->frameGeometry();
    QRect area = screen;
    if (over != nullptr && over != Window() && over->isVisible()) {
        area = over->frameGeometry();
        // Before its first showing a window has no frame yet; it will get
        // one like the other window's.
        if (frame == Window()->geometry()) {
            const QRect inner = over->geometry();
            frame.adjust(area.left() - inner.left(), area.top() - inner.top(),
                         area.right() - inner.right(), area.bottom() - inner.bottom());
        }
    }
    frame.moveCenter(area.center());
    // The whole window stays on the screen where it fits.
    frame.moveLeft(
        std::max(screen.left(), std::min(frame.left(), screen.right() - frame.width() + 1)));
    frame.moveTop(
        std::max(screen.top(), std::min(frame.top(), screen.bottom() - frame.height() + 1)));
    Window()->move(frame.topLeft());
}

void TForm::FocusFirstTabStop() {
    TControl *first = nullptr;
    for (int index = 0; index < ComponentCount(); ++index) {
        auto *control = dynamic_cast<TControl *>(Components(index));
        if (control != nullptr && control->TabOrder() >= 0 && control->Visible() &&
            control->Enabled() && (first == nullptr || control->TabOrder() < first->TabOrder())) {
            first = control;
        }
    }
    if (first != nullptr) {
        first->Widget()->setFocus(Qt::TabFocusReason);
    }
}

void TForm::Hide() {
    Window()->hide();
}

void TForm::Close() {
    Window()->close();
}

TModalResult TForm::ShowModal() {
    modalResult_ = mrNone;
    const QPointer<QWidget> previous = QApplication::activeWindow();
    Window()->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    modalLoop_ = &loop;
    Show();
    if (Window()->isVisible() && modalResult_ == mrNone) {
        loop.exec();
    }
    modalLoop_ = nullptr;
    Window()->hide();
    Window()->setWindowModality(Qt::NonModal);
    // The window that had the keyboard before takes it back at once, as after
    // any dialog; without a window manager nothing else would hand it on.
    if (previous != nullptr && previous != Window() && previous->isVisible()) {
        QApplication::setActiveWindow(previous);
        previous->activateWindow();
    }
    return modalResult_;
}

void TForm::SetModalResult(TModalResult Value) {
    modalResult_ = Value;
    if (Value != mrNone && modalLoop_ != nullptr) {
        Window()->hide();
        modalLoop_->quit();
    }
}

void TForm::Closed() {
    if (modalLoop_ != nullptr) {
        if (modalResult_ == mrNone) {
            modalResult_ = mrCancel;
        }
        modalLoop_->quit();
    } else if (Application != nullptr && Application->MainForm() == this) {
        Application->Terminate();
    }
}

void TForm::DoCreate() {
    if (OnCreate) {
        OnCreate(this);
    }
}

void TForm::ApplyTabOrder() {
    std::vector<TControl *> stops;
    for (int index = 0; index < ComponentCount(); ++index) {
        auto *control = dynamic_cast<TControl *>(Components(index));
        if (control != nullptr && control->TabOrder() >= 0) {
            stops.push_back(control);
        }
    }
    std::stable_sort(stops.begin(), stops.end(), [](const TControl *a, const TControl *b) {
        return a->TabOrder() < b->TabOrder();
    });
    for (std::size_t index = 1; index < stops.size(); ++index) {
        QWidget::setTabOrder(stops[index - 1]->Widget(), stops[index]->Widget());
    }
}
