#include "vcl/Form.h"

#include "vcl/BitBtn.h"
#include "vcl/Dispatch.h"
#include "vcl/Flow_Layout.h"
#include "vcl/Icon.h"
#include "vcl/Label.h"
#include "vcl/Menu.h"
#include "vcl/Zoom_Style.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFont>
#include <QFormLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <vector>

class FormWidget : public QWidget {
public:
    explicit FormWidget(TForm *form) : form_(form) {}

    // Some platforms (Qt's offscreen one among them) activate every window
    // they show. Until this window is first painted, an activation is not the
    // user's doing: Previous takes the keyboard back as soon as it happens.
    void HandBackActivation(QWidget *Previous) {
        handBack_ = Previous;
        if (!handBackWatch_) {
            handBackWatch_ = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, this,
                                              [this](QWindow *focus) { HandBack(focus); });
        }
    }

    // A window shown again starts at the control that had the focus when it
    // was hidden.
    void RestoreFocus() {
        if (lastFocus_ != nullptr && lastFocus_->isVisible() && lastFocus_->isEnabled()) {
            lastFocus_->setFocus(Qt::OtherFocusReason);
        }
    }

    // The window is painted: from now on an activation is the user's.
    void StopHandBack() {
        handBack_ = nullptr;
        if (handBackWatch_) {
            QObject::disconnect(handBackWatch_);
            handBackWatch_ = {};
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
        if (!event->spontaneous()) {
            Dispatch(form_->OnHide, form_);
        }
    }

    void paintEvent(QPaintEvent *event) override {
        StopHandBack();
        QWidget::paintEvent(event);
    }

    // The window manager puts its frame around a shown window a moment
    // after the showing, and moves the window to make room for it.
    void moveEvent(QMoveEvent *event) override {
        QWidget::moveEvent(event);
        form_->FrameMayHaveChanged();
    }

    // The layout has given the client area its new size by now.
    void resizeEvent(QResizeEvent *event) override {
        QWidget::resizeEvent(event);
        Dispatch(form_->OnResize, form_);
    }

    // Escape that the focused control leaves alone presses the cancel button
    // or closes the window; Enter presses the default button.
    void keyPressEvent(QKeyEvent *event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            if (TBitBtn *cancel = CancelButton()) {
                event->accept();
                static_cast<QPushButton *>(cancel->Widget())->click();
                return;
            }
            if (form_->CloseOnEscape()) {
                event->accept();
                close();
                return;
            }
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
    void HandBack(QWindow *focus) {
        if (focus != windowHandle()) {
            return;
        }
        const QPointer<QWidget> previous = handBack_;
        StopHandBack();
        if (previous != nullptr && previous->isVisible()) {
            QApplication::setActiveWindow(previous);
            previous->activateWindow();
        }
    }
    TBitBtn *CancelButton() const {
        for (int index = 0; index < form_->ComponentCount(); ++index) {
            auto *button = dynamic_cast<TBitBtn *>(form_->Components(index));
            if (button != nullptr && button->Cancel() && button->Visible() && button->Enabled()) {
                return button;
            }
        }
        return nullptr;
    }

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
    QPointer<QWidget> handBack_;
    QMetaObject::Connection handBackWatch_;
};

// The form's client area: its controls follow its size.
class ClientArea : public QWidget {
public:
    ClientArea(TForm *form, QWidget *parent) : QWidget(parent), form_(form) {}

protected:
    void resizeEvent(QResizeEvent *event) override {
        QWidget::resizeEvent(event);
        form_->ClientResized();
    }

    // Where the client fills the window (in a scroll area), the window
    // itself is never painted, only its client.
    void paintEvent(QPaintEvent *event) override {
        form_->Window()->StopHandBack();
        QWidget::paintEvent(event);
    }

private:
    TForm *form_;
};

// The scroll area that a form too large for its screen shows its client in:
// a control that takes the keyboard, by Tab or otherwise, scrolls into view,
// as much of it as the area has room for.
class ClientScrollArea : public QScrollArea {
public:
    explicit ClientScrollArea(QWidget *parent) : QScrollArea(parent) {
        setObjectName(QStringLiteral("ClientScrollArea"));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        focusWatch_ = QObject::connect(qApp, &QApplication::focusChanged, this,
                                       [this](QWidget *, QWidget *now) { Reveal(now); });
    }
    // The focus moves while a widget goes: the watch ends first.
    ~ClientScrollArea() override { QObject::disconnect(focusWatch_); }
    ClientScrollArea(const ClientScrollArea &) = delete;
    ClientScrollArea &operator=(const ClientScrollArea &) = delete;

protected:
    // Qt's own would show only the caret of a text box.
    bool focusNextPrevChild(bool next) override {
        const bool moved =
            QAbstractScrollArea::focusNextPrevChild(next); // NOLINT(bugprone-parent-virtual-call)
        if (moved) {
            Reveal(focusWidget());
        }
        return moved;
    }

private:
    // A control's label, where it has one, comes into view with it.
    void Reveal(QWidget *control) {
        if (control == nullptr || widget() == nullptr || !widget()->isAncestorOf(control)) {
            return;
        }
        QRect place(control->mapTo(widget(), QPoint(0, 0)), control->size());
        for (const QLabel *label : widget()->findChildren<QLabel *>()) {
            if (label->buddy() == control && label->isVisible()) {
                const QRect both =
                    place.united(QRect(label->mapTo(widget(), QPoint(0, 0)), label->size()));
                if (both.height() <= viewport()->height()) {
                    place = both;
                }
            }
        }
        ensureVisible(place.center().x(), place.center().y(),
                      std::min(place.width() / 2 + 1, viewport()->width() / 2),
                      std::min(place.height() / 2 + 1, viewport()->height() / 2));
    }

    QMetaObject::Connection focusWatch_;
};

namespace {

// Every form that exists, for the program's zoom.
std::vector<TForm *> &All_Forms() {
    static std::vector<TForm *> forms;
    return forms;
}

TForm *main_form = nullptr;

// The zoom that every form draws, and the commands of its keys.
double program_zoom = 1.0;
TForm::TZoom_Keys &Zoom_Keys() {
    static TForm::TZoom_Keys keys;
    return keys;
}

QMargins Frame_Of(const QWidget *window) {
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// The frame around a window: its own once it has one, else that of another
// shown window, which it will get the like of (a moved window checks). Just
// after its first showing a window has no frame yet: the window manager
// adds it a moment later.
QMargins Frame_Margins(const QWidget *window, const std::vector<TForm *> &forms) {
    if (window->isVisible() && !Frame_Of(window).isNull()) {
        return Frame_Of(window);
    }
    for (const TForm *form : forms) {
        if (form->Widget() != window && form->Widget()->isVisible() &&
            !Frame_Of(form->Widget()).isNull()) {
            return Frame_Of(form->Widget());
        }
    }
    return window->isVisible() ? Frame_Of(window) : QMargins();
}

QRect Available_Area(const QWidget *window) {
    const QScreen *screen = window->screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen->availableGeometry();
}

// Where an edge at Value lands when its row follows the client's edge,
// which has moved by Moved.
void Follow(TEdge_Rule How, int Moved, int &Near, int &Far) {
    if (How == TEdge_Rule::Move) {
        Near += Moved;
    }
    if (How != TEdge_Rule::Stay) {
        Far += Moved;
    }
}

// What a screen reader is told of a window: a main window is a frame and a
// dialog a dialog (Qt would call either a plain "filler"), and a window shown
// modally says so while it is shown.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget *window) : QAccessibleWidget(window) {}

    QAccessible::Role role() const override {
        return widget()->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = widget()->isModal() && widget()->isVisible();
        return state;
    }
};

QAccessibleInterface *Form_Accessible_Factory(const QString &, QObject *object) {
    auto *window = dynamic_cast<FormWidget *>(object);
    return window != nullptr ? new FormAccessible(window) : nullptr;
}

void Announce_Modal_Change(QWidget *window) {
    QAccessible::State changed;
    changed.modal = true;
    QAccessibleStateChangeEvent event(window, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace

namespace {

// The pages of a reflowing form, one shown at a time, each a form layout of
// labels and their rows. The area asks for the room of its largest page, so
// the window keeps its size whichever page shows.
class Pages_Area : public QWidget {
public:
    explicit Pages_Area(QWidget *parent) : QWidget(parent) {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    QFormLayout *Add() {
        auto *page = new QWidget(this);
        page->setVisible(pages_.empty());
        auto *layout = new QFormLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        pages_.push_back(page);
        return layout;
    }
    void Show(int Index) {
        for (std::size_t i = 0; i < pages_.size(); ++i) {
            pages_[i]->setVisible(static_cast<int>(i) == Index);
        }
    }
    int Shown() const {
        for (std::size_t i = 0; i < pages_.size(); ++i) {
            if (!pages_[i]->isHidden()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // A form layout's own height does not hold for labels that wrap: the
    // height is the one for the width.
    QSize sizeHint() const override {
        const int width = Widest([](const QLayout *layout) { return layout->sizeHint(); });
        return {width, heightForWidth(width)};
    }
    // As narrow as its widest page gets; how high it is there, its height
    // for that width says.
    QSize minimumSizeHint() const override {
        return {Widest([](const QLayout *layout) { return layout->minimumSize(); }), 0};
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        int height = 0;
        for (const QWidget *page : pages_) {
            height = std::max(height, page->layout()->heightForWidth(width));
        }
        return height;
    }

    // The form's rows measure the pages again.
    void Changed() { updateGeometry(); }

protected:
    // A page that laid itself out again may ask for another height.
    bool event(QEvent *event) override {
        if (event->type() == QEvent::LayoutRequest) {
            updateGeometry();
        }
        return QWidget::event(event);
    }
    // Every page takes its places now, shown or not, as a page shown later
    // will have them.
    void resizeEvent(QResizeEvent *event) override {
        QWidget::resizeEvent(event);
        for (QWidget *page : pages_) {
            page->setGeometry(rect());
            page->layout()->setGeometry(rect());
        }
    }

private:
    template <class Size> int Widest(Size Of) const {
        int widest = 0;
        for (const QWidget *page : pages_) {
            widest = std::max(widest, Of(page->layout()).width());
        }
        return widest;
    }

    std::vector<QWidget *> pages_;
};

} // namespace

// The rows of a reflowing form: a form layout of labels and their rows, the
// pages' form layouts where it has pages, and the spacings they take at 100
// percent. Rows are added to the form, or to the page last started.
struct Form_Rows {
    QFormLayout *Layout = nullptr;
    std::vector<Flow_Layout *> Rows;
    QLabel *Label = nullptr;
    int Margin = 0;
    int Spacing = 0;
    QFormLayout *Adding = nullptr;
    Pages_Area *Pages = nullptr;
    std::vector<QFormLayout *> Page_Layouts;
    // For each row, its page, or -1 for the form's own.
    std::vector<int> Row_Page;

    void SetZoom(double Value, int Margin_Pixels, int Spacing_Pixels) {
        for (QFormLayout *page : Page_Layouts) {
            page->setHorizontalSpacing(Margin_Pixels);
            page->setVerticalSpacing(Spacing_Pixels);
            page->invalidate();
        }
        for (Flow_Layout *row : Rows) {
            row->SetZoom(Value);
        }
        if (Pages != nullptr) {
            Pages->Changed();
        }
    }
    // What the rows that grow ask for beyond their least: the form's rows
    // and those of its page that asks the most.
    int Wanted_Growth() const {
        int form = 0;
        std::vector<int> pages(Page_Layouts.size(), 0);
        for (std::size_t i = 0; i < Rows.size(); ++i) {
            (Row_Page[i] < 0 ? form : pages[static_cast<std::size_t>(Row_Page[i])]) +=
                Rows[i]->Wanted_Growth();
        }
        return form + (pages.empty() ? 0 : *std::max_element(pages.begin(), pages.end()));
    }
};

TForm::TForm(TComponent *AOwner) : TControl(AOwner) {
    // Qt forgets installed factories with its application object, and adds
    // one only once: installing it for every form keeps the roles of forms
    // made under a later application object too.
    QAccessible::installFactory(Form_Accessible_Factory);
    // A form is always a top-level window, whatever owns it.
    auto *window = new FormWidget(this);
    AttachWidget(window);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    client_ = new ClientArea(this, window);
    client_->setObjectName(QStringLiteral("ClientArea"));
    layout->addWidget(client_);
    SetBorderStyle(TBorderStyle::bsSingle);
    wanted_ = program_zoom;
    SetZoom(wanted_);
    AddZoomShortcuts();
    All_Forms().push_back(this);
}

TForm::~TForm() {
    std::erase(All_Forms(), this);
    if (main_form == this) {
        main_form = nullptr;
    }
    // The controls go after this; nothing may place them then.
    placements_.clear();
    for (const std::function<void()> &call : destroyCalls_) {
        call();
    }
    if (modalLoop_ != nullptr) {
        modalLoop_->quit();
    }
}

void TForm::CallWhenDestroyed(std::function<void()> Call) {
    destroyCalls_.push_back(std::move(Call));
}

void TForm::AddZoomShortcuts() {
    // The zoom's keys work in every window, modal ones included.
    const auto add = [this](const QList<QKeySequence> &Keys, void (*TZoom_Keys::*Command)()) {
        auto *action = new QAction(Window());
        action->setShortcuts(Keys);
        action->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(action, &QAction::triggered, action, [Command] {
            DispatchCall([Command] {
                if (void (*run)() = Zoom_Keys().*Command) {
                    run();
                }
            });
        });
        Window()->addAction(action);
        zoomActions_.push_back(action);
    };
    add({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        &TZoom_Keys::In);
    add({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &TZoom_Keys::Out);
    add({QKeySequence(Qt::CTRL | Qt::Key_0)}, &TZoom_Keys::Actual);
}

TForm *TForm::MainForm() {
    return main_form;
}

void TForm::SetMainForm(TForm *Form) {
    main_form = Form;
}

void TForm::SetZoomKeys(const TZoom_Keys &Keys) {
    Zoom_Keys() = Keys;
}

namespace {

// The items of a menu bar that run a command on a key, submenus opened.
QList<QAction *> Keyed_Items(const QMenuBar *Bar) {
    QList<QAction *> found;
    QList<QAction *> actions = Bar->actions();
    while (!actions.isEmpty()) {
        QAction *action = actions.takeFirst();
        if (action->menu() != nullptr) {
            actions.append(action->menu()->actions());
        } else if (!action->shortcuts().isEmpty()) {
            found.append(action);
        }
    }
    return found;
}

QMenuBar *Menu_Bar_Of(const QWidget *Window) {
    return Window->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
}

// Whether Window takes Key itself: an action of its own (a zoom key, a key
// taken from a menu before), an item of its own menu or a button's key.
bool Takes_Key(const QWidget *Window, const QKeySequence &Key) {
    for (const QAction *action : Window->actions()) {
        if (action->shortcuts().contains(Key)) {
            return true;
        }
    }
    if (const QMenuBar *bar = Menu_Bar_Of(Window)) {
        for (const QAction *action : Keyed_Items(bar)) {
            if (action->shortcuts().contains(Key)) {
                return true;
            }
        }
    }
    const QList<QShortcut *> keys = Window->findChildren<QShortcut *>();
    return std::any_of(keys.begin(), keys.end(),
                       [&Key](const QShortcut *Own) { return Own->key() == Key; });
}

} // namespace

void TForm::ShareMenuKeys() {
    for (TForm *form : All_Forms()) {
        if (form != this) {
            ShareMenuKeysOf(form);
        }
    }
}

void TForm::ShareMenuKeysOf(TForm *Menu_Form) {
    const QMenuBar *bar = Menu_Bar_Of(Menu_Form->Window());
    if (bar == nullptr) {
        return;
    }
    // Alt+F4 closes the window in hand, as the desktop has it.
    const QKeySequence close_window(Qt::ALT | Qt::Key_F4);
    for (QAction *item : Keyed_Items(bar)) {
        const bool shared = std::any_of(sharedKeys_.begin(), sharedKeys_.end(),
                                        [item](const Shared_Key &Key) { return Key.Item == item; });
        QList<QKeySequence> keys = item->shortcuts();
        keys.removeIf([this, &close_window](const QKeySequence &Key) {
            return Key == close_window || Takes_Key(Window(), Key);
        });
        if (shared || keys.isEmpty()) {
            continue;
        }
        auto *key = new QAction(Window());
        key->setObjectName(item->objectName());
        key->setShortcuts(keys);
        key->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(key, &QAction::triggered, item, [item] {
            if (item->isEnabled()) {
                item->trigger();
            }
        });
        QObject::connect(item, &QAction::changed, key, [this] { EnableSharedKeys(); });
        QObject::connect(item, &QObject::destroyed, key, [this, key] {
            std::erase_if(sharedKeys_, [key](const Shared_Key &Key) { return Key.Key == key; });
            delete key;
        });
        Window()->addAction(key);
        sharedKeys_.push_back({key, item});
    }
    EnableSharedKeys();
}

void TForm::EnableSharedKeys() {
    // Shown modal, the window leaves its keys to its own controls.
    for (const Shared_Key &key : sharedKeys_) {
        key.Key->setEnabled(key.Item->isEnabled() && modalLoop_ == nullptr);
    }
}

void TForm::ZoomAll(double Value) {
    // Qt's own windows and the style's metrics first: the forms measure
    // their menu bars with them.
    Zoom_Application(Value);
    program_zoom = Value;
    // A form built while others change is told too: the list is read anew.
    for (std::size_t index = 0; index < All_Forms().size(); ++index) {
        All_Forms()[index]->ApplyZoom(Value);
    }
}

int TForm::Scaled(double Value) const {
    return static_cast<int>(std::lround(Value * Zoom()));
}

void TForm::SetLayoutClientSize(int AWidth, int AHeight) {
    layoutWidth_ = AWidth;
    layoutHeight_ = AHeight;
    SetClientSize(Scaled(AWidth), Scaled(AHeight));
}

void TForm::PlaceControl(TControl *Control, int Left, int Top, int Width, int Height,
                         TAnchors Anchors) {
    placements_.push_back({Control, Left, Top, Width, Height, Anchors});
    Control->SetZoom(Zoom());
    Place(placements_.back());
}

void TForm::Arrange() {
    for (const Placement &place : placements_) {
        Place(place);
    }
}

void TForm::Place(const Placement &Where) {
    // How far the client's edges stand from where the layout has them.
    const int moved_x = ClientWidth() - Scaled(layoutWidth_);
    const int moved_y = ClientHeight() - Scaled(layoutHeight_);
    int left = Scaled(Where.Left);
    int right = Scaled(Where.Left + Where.Width);
    int top = Scaled(Where.Top);
    int bottom = Scaled(Where.Top + Where.Height);
    Follow(Where.Anchors.Right, moved_x, left, right);
    Follow(Where.Anchors.Bottom, moved_y, top, bottom);
    Where.Control->SetBounds(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

void TForm::ClientResized() {
    if (rows_ != nullptr) {
        const bool own = scroll_->width() == setWidth_ && scroll_->height() == setHeight_;
        if (sizeable_ && !zooming_ && !own && Window()->isVisible()) {
            userSized_ = true;
        }
        return;
    }
    // A size that the form did not set itself is the user's: it is kept at
    // 100 percent, for the next zoom.
    const bool own = client_->width() == setWidth_ && client_->height() == setHeight_;
    if (sizeable_ && !zooming_ && !own && scroll_ == nullptr && Window()->isVisible()) {
        sizeWidth_ = client_->width() / Zoom();
        sizeHeight_ = client_->height() / Zoom();
    }
    Arrange();
}

void TForm::ApplyZoom(double Value) {
    if (Value == wanted_) {
        return;
    }
    wanted_ = Value;
    zooming_ = true;
    // A form laid out in fixed pixels that has its size takes the zoom
    // that fits, once.
    if (sizeable_ || !sized_ || rows_ != nullptr) {
        ZoomControls(Value);
    }
    if (sized_) {
        Fit();
    }
    Arrange();
    KeepOnScreen();
    zooming_ = false;
}

bool TForm::Scrolled() const {
    if (rows_ != nullptr) {
        return scroll_->verticalScrollBar()->maximum() > 0;
    }
    return scroll_ != nullptr;
}

void TForm::Fit() {
    if (rows_ != nullptr) {
        FitRows();
    } else {
        FitScreen();
    }
}

void TForm::SetReflowing(int Margin, int Spacing) {
    rows_ = std::make_unique<Form_Rows>();
    rows_->Margin = Margin;
    rows_->Spacing = Spacing;
    rows_->Layout = new QFormLayout(client_);
    rows_->Layout->setRowWrapPolicy(QFormLayout::WrapLongRows);
    rows_->Layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    rows_->Layout->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rows_->Layout->setFormAlignment(Qt::AlignLeft | Qt::AlignTop);
    rows_->Adding = rows_->Layout;
    // The rows follow the window's width and scroll only up and down.
    scroll_ = new ClientScrollArea(Window());
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A click on its scroll bar leaves the keyboard where it was.
    scroll_->setFocusPolicy(Qt::NoFocus);
    auto *layout = static_cast<QVBoxLayout *>(Window()->layout());
    layout->removeWidget(client_);
    scroll_->setWidget(client_);
    layout->addWidget(scroll_);
    client_->setMinimumSize(0, 0);
    client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The rows are never wider than the scroll area shows, whatever the
    // least width of a row at the zoom: a row too wide for the window takes
    // the window's width, so that nothing is ever scrolled sideways to
    // bring a control into view and its label out of it. And the scroll
    // area gives the rows the height they take at its width; the form
    // layout's least height, that of its narrowest arrangement (every label
    // above its field), would hold a window of many rows taller.
    client_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    sized_ = true;
}

void TForm::AddRow(TLabel *Label) {
    auto *row = new Flow_Layout(rows_->Margin);
    rows_->Rows.push_back(row);
    rows_->Row_Page.push_back(
        rows_->Adding == rows_->Layout ? -1 : static_cast<int>(rows_->Page_Layouts.size()) - 1);
    rows_->Label = nullptr;
    if (Label == nullptr) {
        rows_->Adding->addRow(row);
        return;
    }
    Label->SetZoom(Zoom());
    auto *label = static_cast<QLabel *>(Label->Widget());
    label->setWordWrap(true);
    rows_->Label = label;
    rows_->Adding->addRow(label, row);
}

void TForm::AddPages() {
    AddRow(nullptr);
    rows_->Pages = new Pages_Area(client_);
    rows_->Pages->setObjectName(QStringLiteral("RowPages"));
    rows_->Rows.back()->Add({.Widget = rows_->Pages, .Stretch = true, .Grows = true});
}

void TForm::AddPage() {
    QFormLayout *page = rows_->Pages->Add();
    page->setRowWrapPolicy(rows_->Layout->rowWrapPolicy());
    page->setFieldGrowthPolicy(rows_->Layout->fieldGrowthPolicy());
    page->setLabelAlignment(rows_->Layout->labelAlignment());
    page->setFormAlignment(rows_->Layout->formAlignment());
    rows_->Page_Layouts.push_back(page);
    rows_->Adding = page;
}

void TForm::EndPages() {
    rows_->Adding = rows_->Layout;
}

void TForm::ShowPage(int Index) {
    rows_->Pages->Show(Index);
}

int TForm::PageIndex() const {
    return rows_ != nullptr && rows_->Pages != nullptr ? rows_->Pages->Shown() : -1;
}

void TForm::AddToRow(TControl *Control, const TRow_Item &Item) {
    if (auto *label = qobject_cast<QLabel *>(Control->Widget())) {
        // A line of text wraps at the window's width, whatever it says; a
        // line that the window hides keeps its room, so that the rows below
        // it stay where they are.
        label->setWordWrap(true);
        QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        policy.setRetainSizeWhenHidden(true);
        label->setSizePolicy(policy);
    } else {
        // The row gives every control the height it asks for, which Qt
        // would hold to its own for edits and buttons.
        QSizePolicy policy = Control->Widget()->sizePolicy();
        policy.setVerticalPolicy(QSizePolicy::Preferred);
        Control->Widget()->setSizePolicy(policy);
    }
    if (rows_->Label != nullptr && rows_->Label->buddy() == nullptr) {
        rows_->Label->setBuddy(Control->Widget());
    }
    Control->SetZoom(Zoom());
    rows_->Rows.back()->Add({.Widget = Control->Widget(),
                             .Width = Item.Width,
                             .Least = Item.Least,
                             .Height = Item.Height,
                             .Least_Height = Item.Least_Height,
                             .Stretch = Item.Stretch,
                             .Grows = Item.Grows,
                             .Right = Item.Right});
}

void TForm::RowsDone() {
    FitRows();
}

void TForm::FitRows() {
    const int margin = Scaled(rows_->Margin);
    rows_->Layout->setContentsMargins(margin, margin, margin, margin);
    rows_->Layout->setHorizontalSpacing(margin);
    rows_->Layout->setVerticalSpacing(Scaled(rows_->Spacing));
    rows_->SetZoom(Zoom(), margin, Scaled(rows_->Spacing));
    rows_->Layout->invalidate();
    const QRect area = Available_Area(Window());
    const QMargins frame = Frame_Margins(Window(), All_Forms());
    fittedFrame_ = {frame.left(), frame.top(), frame.right(), frame.bottom()};
    const QWidget *bar = Window()->layout()->menuBar();
    const int bar_height = bar != nullptr ? bar->sizeHint().height() : 0;
    const QSize room(area.width() - frame.left() - frame.right(),
                     area.height() - frame.top() - frame.bottom() - bar_height);
    const int scroll_bar = scroll_->verticalScrollBar()->sizeHint().width();
    const QSize hint = rows_->Layout->sizeHint();
    const int least_width =
        std::min(rows_->Layout->minimumSize().width() + scroll_bar, room.width());
    QSize size(std::min(hint.width(), room.width()), 0);
    if (userSized_) {
        // The user's size stays where it still holds the rows.
        size = QSize(std::max(scroll_->width(), least_width), scroll_->height());
        size = size.boundedTo(room);
        const int needed = rows_->Layout->heightForWidth(size.width());
        if (needed > size.height() && needed <= room.height()) {
            size.setHeight(needed);
        }
    } else {
        const int growth = rows_->Wanted_Growth();
        const int needed = rows_->Layout->heightForWidth(size.width());
        if (needed > room.height()) {
            size = QSize(std::min(hint.width() + scroll_bar, room.width()), room.height());
        } else {
            size.setHeight(std::min(needed + growth, room.height()));
        }
    }
    setWidth_ = size.width();
    setHeight_ = size.height();
    if (!sizeable_) {
        scroll_->setFixedSize(size);
        Window()->layout()->activate();
    } else {
        scroll_->setMinimumSize(least_width, std::min(room.height(), Scaled(120)));
        Window()->resize(size.width(), size.height() + bar_height);
        scroll_->resize(size);
    }
    // The rows take their places now, shown or not, as the scroll area will
    // give them.
    const int content_width = rows_->Layout->heightForWidth(size.width()) > size.height()
                                  ? size.width() - scroll_bar
                                  : size.width();
    client_->resize(content_width,
                    std::max(size.height(), rows_->Layout->heightForWidth(content_width)));
    rows_->Layout->setGeometry(client_->rect());
}

void TForm::ZoomControls(double Value) {
    SetZoom(Value);
    for (int index = 0; index < ComponentCount(); ++index) {
        if (auto *control = dynamic_cast<TControl *>(Components(index))) {
            control->SetZoom(Value);
        }
    }
}

int TForm::MenuBarHeight() const {
    const QWidget *bar = Window()->layout()->menuBar();
    return bar != nullptr ? bar->sizeHint().height() : 0;
}

void TForm::FitScreen() {
    const QRect area = Available_Area(Window());
    const QMargins frame = Frame_Margins(Window(), All_Forms());
    fittedFrame_ = {frame.left(), frame.top(), frame.right(), frame.bottom()};
    const QSize room(area.width() - frame.left() - frame.right(),
                     area.height() - frame.top() - frame.bottom());
    if (!sizeable_) {
        FitZoom(room);
        setWidth_ = Scaled(sizeWidth_);
        setHeight_ = Scaled(sizeHeight_);
        client_->setFixedSize(setWidth_, setHeight_);
        // The window takes its new fixed size now, not at the next event.
        Window()->layout()->activate();
        return;
    }
    // Zoomed, a window that cannot be narrower than its least width takes
    // the largest zoom at which that width fits: it may scroll up and down,
    // but never sideways, which would take the controls at its left edge
    // out of view with their labels.
    const int bar_height = MenuBarHeight();
    const int scroll_bar =
        Window()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Window());
    if (wanted_ > 1.0 && minWidth_ > 0) {
        // Thousandths, rounded down, so that the rounded edges fit too.
        const auto fitting = [this](int Width) {
            return std::clamp(std::floor(Width * 1000.0 / minWidth_) / 1000, 1.0, wanted_);
        };
        double zoom = fitting(room.width());
        if (std::lround(minHeight_ * zoom) > room.height() - bar_height) {
            // Scrolled up and down, it has its scroll bar's width less.
            zoom = fitting(room.width() - scroll_bar);
        }
        if (zoom != Zoom()) {
            ZoomControls(zoom);
        }
    }
    const QSize wanted(Scaled(sizeWidth_), Scaled(sizeHeight_));
    const QSize least(Scaled(minWidth_), Scaled(minHeight_));
    // At 100 percent a window keeps the size its layout gives it, whatever
    // the screen, as it always has; zoomed, it fits the screen.
    const QSize client_room = Zoom() == 1.0 ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)
                                            : QSize(room.width(), room.height() - bar_height);
    SetScrolled(least.width() > client_room.width() || least.height() > client_room.height());
    QSize shown = wanted.boundedTo(client_room);
    setWidth_ = wanted.width();
    setHeight_ = wanted.height();
    client_->setMinimumSize(least);
    if (scroll_ != nullptr && least.height() > shown.height()) {
        // The scroll bar up and down takes its width beside the client, not
        // out of it.
        shown.setWidth(std::min(shown.width() + scroll_bar, client_room.width()));
    }
    Window()->resize(shown.width(), shown.height() + bar_height);
    if (scroll_ == nullptr) {
        setWidth_ = shown.width();
        setHeight_ = shown.height();
        client_->resize(shown);
    }
}

void TForm::FitZoom(const QSize &Room) {
    // At 100 percent a window keeps the size its layout gives it, whatever
    // the screen, as it always has. The menu bar grows with the zoom but not
    // quite in proportion: each try measures it at the zoom of the last, so
    // the second is as good as exact.
    double zoom = wanted_;
    for (int attempt = 0; attempt < 3 && wanted_ > 1.0; ++attempt) {
        const double bar = MenuBarHeight() / Zoom();
        const double fits =
            std::min(Room.width() / sizeWidth_, Room.height() / (sizeHeight_ + bar));
        // Thousandths, rounded down, so that the rounded edges fit too.
        zoom = std::clamp(std::floor(fits * 1000) / 1000, 1.0, wanted_);
        if (zoom == Zoom()) {
            break;
        }
        ZoomControls(zoom);
    }
    if (zoom != Zoom()) {
        ZoomControls(zoom);
    }
}

void TForm::SetScrolled(bool Value) {
    if (Value == (scroll_ != nullptr)) {
        return;
    }
    QWidget *focus = Window()->focusWidget();
    auto *layout = static_cast<QVBoxLayout *>(Window()->layout());
    if (Value) {
        scroll_ = new ClientScrollArea(Window());
        layout->removeWidget(client_);
        scroll_->setWidget(client_);
        layout->addWidget(scroll_);
        scroll_->show();
    } else {
        scroll_->takeWidget();
        layout->addWidget(client_);
        delete scroll_;
        scroll_ = nullptr;
    }
    client_->show();
    if (focus != nullptr) {
        focus->setFocus(Qt::OtherFocusReason);
    }
}

void TForm::KeepOnScreen() {
    if (!Window()->isVisible()) {
        return;
    }
    const QRect area = Available_Area(Window());
    const QMargins frame = Frame_Of(Window());
    const int width = Window()->width() + frame.left() + frame.right();
    const int height = Window()->height() + frame.top() + frame.bottom();
    const QPoint corner = Window()->frameGeometry().topLeft();
    const int left = std::max(area.left(), std::min(corner.x(), area.right() + 1 - width));
    const int top = std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - height));
    if (left != corner.x() || top != corner.y()) {
        Window()->move(left, top);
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
    } else if (Value == TBorderStyle::bsSizeable) {
        flags |= Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    } else {
        flags |= Qt::Dialog;
    }
    Window()->setWindowFlags(flags);
    sizeable_ = Value == TBorderStyle::bsSizeable;
    Window()->layout()->setSizeConstraint(sizeable_ ? QLayout::SetDefaultConstraint
                                                    : QLayout::SetFixedSize);
    if (sizeable_) {
        client_->setMinimumSize(0, 0);
        client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void TForm::SetClientSize(int AWidth, int AHeight) {
    if (rows_ != nullptr) {
        // A size given to a sizeable window of rows stays as the user's
        // would, where it holds the rows.
        userSized_ = sizeable_;
        Window()->resize(AWidth, AHeight + MenuBarHeight());
        scroll_->resize(AWidth, AHeight);
        FitRows();
        return;
    }
    sized_ = true;
    sizeWidth_ = AWidth / Zoom();
    sizeHeight_ = AHeight / Zoom();
    setWidth_ = AWidth;
    setHeight_ = AHeight;
    if (!sizeable_) {
        client_->setFixedSize(AWidth, AHeight);
    } else {
        const QWidget *bar = Window()->layout()->menuBar();
        Window()->resize(AWidth, AHeight + (bar != nullptr ? bar->sizeHint().height() : 0));
        client_->resize(AWidth, AHeight);
    }
    Arrange();
}
void TForm::SetMinClientSize(int AWidth, int AHeight) {
    minWidth_ = AWidth;
    minHeight_ = AHeight;
    // The window's layout makes the window's own minimum follow.
    client_->setMinimumSize(Scaled(AWidth), Scaled(AHeight));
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
    // A key that the menu gives an item is the item's alone.
    QList<QKeySequence> taken;
    QList<QAction *> actions = bar->actions();
    while (!actions.isEmpty()) {
        QAction *action = actions.takeLast();
        taken.append(action->shortcuts());
        if (action->menu() != nullptr) {
            actions.append(action->menu()->actions());
        }
    }
    for (QAction *zoom : zoomActions_) {
        QList<QKeySequence> keys = zoom->shortcuts();
        keys.removeIf([&taken](const QKeySequence &key) { return taken.contains(key); });
        zoom->setShortcuts(keys);
    }
    // Forms shown before take the new menu's keys at once; others at their
    // first showing.
    for (TForm *form : All_Forms()) {
        if (form != this && form->placed_) {
            form->ShareMenuKeysOf(this);
        }
    }
}

void TForm::PlaceFirst() {
    placed_ = true;
    // Its controls are made by now, and with them the keys it takes itself.
    ShareMenuKeys();
    if (sized_) {
        Fit();
    }
    // A sizeable form keeps the size it was given; its controls set no size.
    if (!sizeable_ && rows_ == nullptr) {
        Window()->adjustSize();
    }
    if (position_ == TPosition::poScreenCenter) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        QRect frame = Window()->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        Window()->move(frame.topLeft());
    }
}

void TForm::Show() {
    const bool first = !placed_;
    if (first) {
        PlaceFirst();
    }
    if (position_ == TPosition::poMainFormCenter) {
        CentreOverMainForm();
    }
    ShowRestored();
    if (first) {
        FitShownFrame();
    } else if (wanted_ != 1.0) {
        // Zoomed while hidden, it comes back whole on its screen.
        KeepOnScreen();
    }
    Window()->activateWindow();
    // Later showings keep the control that had the focus when it was hidden.
    if (!first) {
        Window()->RestoreFocus();
    } else if (Window()->focusWidget() == nullptr) {
        FocusFirstTabStop();
    }
}

void TForm::ShowNoActivate() {
    const bool first = !placed_;
    if (first) {
        PlaceFirst();
    }
    QWidget *active = QApplication::activeWindow();
    const bool minimized = Window()->isMinimized();
    // A window manager may activate a window that it maps or restores.
    if ((!Window()->isVisible() || minimized) && active != nullptr && active != Window()) {
        Window()->HandBackActivation(active);
    }
    Window()->setAttribute(Qt::WA_ShowWithoutActivating);
    ShowRestored();
    if (first) {
        FitShownFrame();
    } else if (wanted_ != 1.0) {
        // Zoomed while hidden, it comes back whole on its screen.
        KeepOnScreen();
    }
}

void TForm::FitShownFrame() {
    SettleFrameBounds();
    // Fitted before the window had a frame of its own, it fits again with
    // it; placed before it had one, it is moved in where the frame is off
    // the screen.
    const QMargins frame = Frame_Of(Window());
    const QMargins fitted(fittedFrame_.Left, fittedFrame_.Top, fittedFrame_.Right,
                          fittedFrame_.Bottom);
    if (!sized_) {
        return;
    }
    zooming_ = true;
    if (frame != fitted) {
        Fit();
        Arrange();
    }
    KeepOnScreen();
    zooming_ = false;
}

void TForm::FrameMayHaveChanged() {
    SettleFrameBounds();
    if (!sized_ || zooming_ || wanted_ == 1.0 || !Window()->isVisible()) {
        return;
    }
    const QMargins frame = Frame_Of(Window());
    if (frame !=
        QMargins(fittedFrame_.Left, fittedFrame_.Top, fittedFrame_.Right, fittedFrame_.Bottom)) {
        FitShownFrame();
    }
}

void TForm::ShowRestored() {
    if (Window()->isMinimized()) {
        // show() and raise() leave a minimised window minimised.
        Window()->setWindowState(Window()->windowState() & ~Qt::WindowMinimized);
    }
    Window()->show();
    Window()->raise();
    if (rows_ != nullptr) {
        // The rows settle their sizes now, not at the next turn of the event
        // loop: the scroll area decides on its scroll bar with them.
        for (QObject *settles :
             {static_cast<QObject *>(client_), static_cast<QObject *>(scroll_->viewport()),
              static_cast<QObject *>(scroll_)}) {
            QCoreApplication::sendPostedEvents(settles, QEvent::LayoutRequest);
        }
    }
}

TRect TForm::BoundsRect() const {
    const QRect frame = Window()->frameGeometry();
    return {frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
}

void TForm::SetFramePosition(int Left, int Top) {
    Window()->move(Left, Top);
}

void TForm::SetFrameBounds(const TRect &Bounds) {
    frameBounds_ = Bounds;
    // Until it is shown, the window manager has put no frame round it.
    boundsPending_ = !Window()->isVisible() || Frame_Of(Window()).isNull();
    ApplyFrameBounds();
}

void TForm::SettleFrameBounds() {
    if (!boundsPending_ || !Window()->isVisible() || Frame_Of(Window()).isNull()) {
        return;
    }
    boundsPending_ = false;
    if (Frame_Of(Window()) !=
        QMargins(boundsFrame_.Left, boundsFrame_.Top, boundsFrame_.Right, boundsFrame_.Bottom)) {
        ApplyFrameBounds();
    }
}

void TForm::ApplyFrameBounds() {
    boundsFrame_ = FrameMargins();
    SetClientSize(frameBounds_.Right - frameBounds_.Left - boundsFrame_.Left - boundsFrame_.Right,
                  frameBounds_.Bottom - frameBounds_.Top - boundsFrame_.Top - boundsFrame_.Bottom -
                      MenuBarHeight());
    SetFramePosition(frameBounds_.Left, frameBounds_.Top);
}

TMargins TForm::FrameMargins() const {
    const QMargins frame = Frame_Margins(Window(), All_Forms());
    return {frame.left(), frame.top(), frame.right(), frame.bottom()};
}

TRect TForm::WorkAreaRect() const {
    const QScreen *screen = Window()->screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    const QRect area = screen->availableGeometry();
    return {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

void TForm::CentreOverMainForm() {
    const QWidget *over = QApplication::activeWindow();
    if (main_form != nullptr) {
        over = main_form->Widget();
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
    Announce_Modal_Change(Window());
    QEventLoop loop;
    modalLoop_ = &loop;
    EnableSharedKeys();
    Show();
    if (Window()->isVisible() && modalResult_ == mrNone) {
        loop.exec();
    }
    modalLoop_ = nullptr;
    EnableSharedKeys();
    Window()->hide();
    Window()->setWindowModality(Qt::NonModal);
    Announce_Modal_Change(Window());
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
    } else if (main_form == this) {
        QApplication::quit();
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
