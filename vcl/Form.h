// Top-level window. Controls owned by a form live in its client area; a menu
// bar, when the form has one, sits above that area. Escape that the focused
// control leaves alone presses the form's cancel button while one is shown
// and enabled (TBitBtn::Cancel), else closes only a form that asks for it
// (CloseOnEscape); Enter that the focused control leaves alone presses its
// default button. A form shown again keeps its place and
// the control that had the focus; a modal showing hands the keyboard back to
// the window that had it. Closing the application's main form ends the
// message loop. A sizeable form can be resized by the user; a form shown
// without activating leaves the keyboard with the window that has it.
// Every form follows the program's zoom: its client size, its controls'
// places and sizes (as the layout placed them), fonts and pictures. Zoomed
// past 100 percent, a fixed form too large for its screen's available area
// (frame and title bar included) is drawn at the largest zoom that fits; a
// sizeable form that cannot get that small shows its client in a scroll
// area.
// The keys of a form's menu items (the program's commands) work in every
// other form too, from its first showing, except where that form takes the
// key itself and for Alt+F4, the desktop's key to close the window in hand;
// a form shown modal leaves them alone while it is shown, and a form blocked
// by a modal one gets no keys at all.
#pragma once

#include "vcl/Controls.h"
#include "vcl/Modal_Result.h"
#include "vcl/Rect.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QEventLoop;
class QScrollArea;
class QSize;
class QWidget;
class TLabel;
class TMainMenu;
class FormWidget;
struct Form_Rows;

enum class TBorderStyle { bsSingle, bsDialog, bsSizeable };
// poMainFormCenter centres the form over the application's main window (or,
// where there is none, the active window) at every showing.
enum class TPosition { poDesigned, poScreenCenter, poMainFormCenter };

// How a control stands in its row of a reflowing form, at 100 percent: the
// width it asks for (0: its own), the least width a stretching control
// takes (it takes what its line leaves over too), its height (0: its own)
// and, for one that grows, the least height it shrinks to when the window
// is short of room, whether it grows into the height that the window has to
// spare, and
// whether it (and the controls after it) stand at the right of its line.
struct TRow_Item {
    int Width = 0;
    int Least = 0;
    int Height = 0;
    int Least_Height = 0;
    bool Stretch = false;
    bool Grows = false;
    bool Right = false;
};

class TForm : public TControl, public TModal_Window {
public:
    explicit TForm(TComponent *AOwner);
    ~TForm() override;

    std::string Caption() const;
    void SetCaption(const std::string &Value);
    void SetBorderStyle(TBorderStyle Value);
    void SetPosition(TPosition Value) { position_ = Value; }
    // Fixed forms keep this size; a sizeable form starts with it (one of
    // rows keeps it as a size the user gave). In pixels as they are drawn,
    // whatever the zoom.
    void SetClientSize(int AWidth, int AHeight);
    // The client size as the form's layout gives it, at 100 percent: the
    // zoom multiplies it.
    void SetLayoutClientSize(int AWidth, int AHeight);
    // A sizeable form's client area never gets smaller than this, at 100
    // percent: the zoom multiplies it.
    void SetMinClientSize(int AWidth, int AHeight);
    // Keeps Control at Left, Top, Width, Height as the layout gives them at
    // 100 percent, and following the client's right and bottom edges as
    // Anchors say, at every zoom and client size. Each edge is rounded on
    // its own, so that neighbours neither overlap nor drift apart.
    void PlaceControl(TControl *Control, int Left, int Top, int Width, int Height,
                      TAnchors Anchors);
    // Lays the client area out in rows by Qt's layout managers, Margin apart
    // from its edges and from each other, Spacing apart lines, at 100
    // percent. The form then reflows at every zoom and size: a label beside
    // its controls where the window is wide enough, above them where it is
    // not, controls that follow the first one of a row on the next line when
    // the line has no room for them, lines of text wrapped at the window's
    // width. It never scrolls sideways; taller than its screen it scrolls
    // up and down, and a control that takes the keyboard scrolls into view
    // with its label.
    void SetReflowing(int Margin, int Spacing);
    bool Reflowing() const { return rows_ != nullptr; }
    // Starts a row of a reflowing form: Label is the label of the controls
    // added to it; a row without a label spans the window.
    void AddRow(TLabel *Label);
    void AddToRow(TControl *Control, const TRow_Item &Item);
    // A reflowing form may hold one row of pages across it, of which one
    // shows at a time (the pages under a row of tabs). AddPages starts it
    // and AddPage a page: the rows added after it go onto that page, until
    // the next AddPage, or EndPages after which they go to the form again.
    // The row is as large as its largest page, so the form keeps its size
    // whichever page shows. The first page shows until ShowPage shows
    // another (from 0, in the order they were added).
    void AddPages();
    void AddPage();
    void EndPages();
    void ShowPage(int Index);
    // The page that shows, -1 for a form without pages.
    int PageIndex() const;
    // Sizes a reflowing form to its rows at its zoom, within its screen.
    void RowsDone();
    // Draws the form at Value (1 is 100 percent): client size, controls'
    // places, sizes, fonts and pictures; a fixed form, at the largest zoom
    // up to Value that fits its screen (Zoom() says which). A shown form
    // keeps its top-left corner, moved in just enough to stay on its screen.
    void ApplyZoom(double Value);
    // Every form there is, and every one built from now on, at Value.
    static void ZoomAll(double Value);
    // The program's main window: closing it ends the message loop, and a
    // form shown poMainFormCenter centres over it.
    static TForm *MainForm();
    static void SetMainForm(TForm *Form);
    // The zoom's keys in every window (Ctrl++ or Ctrl+=, Ctrl+-, Ctrl+0) run
    // these.
    struct TZoom_Keys {
        void (*In)() = nullptr;
        void (*Out)() = nullptr;
        void (*Actual)() = nullptr;
    };
    static void SetZoomKeys(const TZoom_Keys &Keys);
    // Whether the client area shows in a scroll area, because the form at
    // its zoom is larger than its screen's available area.
    bool Scrolled() const;
    int ClientWidth() const;
    int ClientHeight() const;
    // The title-bar icon, from an icon resource of the executable.
    void SetIcon(const std::string &ResName);
    // Puts the menu's items on the form's menu bar.
    void SetMenu(TMainMenu *Menu);
    // Escape that the focused control leaves alone closes the form, as its
    // close box would, unless the form's cancel button takes it.
    bool CloseOnEscape() const { return closeOnEscape_; }
    void SetCloseOnEscape(bool Value) { closeOnEscape_ = Value; }

    // Shows the form, restored when it was minimised, brings it to the front
    // and gives it the keyboard.
    void Show();
    // Shows the form, restored when it was minimised, and brings it to the
    // front, but the window that has the keyboard keeps it.
    void ShowNoActivate();
    void Hide();
    // Asks the form to close, as its close box would.
    void Close();
    // Shows the form and returns its modal result once it is closed.
    TModalResult ShowModal();
    TModalResult ModalResult() const { return modalResult_; }
    // A non-zero result ends a modal showing.
    void SetModalResult(TModalResult Value) override;

    // The window's outer bounds on the desktop, its frame included.
    TRect BoundsRect() const;
    // Moves the window so that its frame's top-left corner is at Left, Top.
    void SetFramePosition(int Left, int Top);
    // Gives the window, its frame included, the place and size of Bounds;
    // where the window manager's frame turns out other than the one it was
    // sized with, it is sized to Bounds again once it has its frame.
    void SetFrameBounds(const TRect &Bounds);
    // The widths of the window's frame: its own once it has one, else those
    // of another shown window, which it will get the like of.
    TMargins FrameMargins() const;
    // The area of the form's screen that windows may take.
    TRect WorkAreaRect() const;

    QWidget *ClientWidget() const override;

    // Runs Call when the form goes, after the window's own destructor.
    void CallWhenDestroyed(std::function<void()> Call);

    TNotifyEvent OnCreate;
    // After the client area changed its size.
    TNotifyEvent OnResize;
    // After the form was hidden or closed by the program or the user.
    TNotifyEvent OnHide;

protected:
    // Runs OnCreate; a form's constructor calls it once its layout is built.
    void DoCreate();
    // Chains the keyboard focus through the owned controls by TabOrder.
    void ApplyTabOrder();

private:
    friend class FormWidget;
    friend class ClientArea;
    // Where the layout placed a control, at 100 percent.
    struct Placement {
        TControl *Control;
        int Left, Top, Width, Height;
        TAnchors Anchors;
    };
    int Scaled(double Value) const;
    // Places every control, or one, for the client's present size and the
    // zoom.
    void Arrange();
    void Place(const Placement &Where);
    void ClientResized();
    // Sizes the window for its zoom and, where it would not fit its screen,
    // shows the client area in a scroll area; where its least width would
    // not fit, it takes the largest zoom at which it does.
    void FitScreen();
    // A fixed form's zoom: the largest up to the one asked for at which the
    // client and the menu bar fit Room.
    void FitZoom(const QSize &Room);
    // Draws the controls, their fonts and pictures at Value.
    void ZoomControls(double Value);
    int MenuBarHeight() const;
    // Sizes a reflowing form for its rows at its zoom, within its screen;
    // a size that the user gave stays where it still holds the rows.
    void FitRows();
    void Fit();
    void KeepOnScreen();
    void FitShownFrame();
    // Fits the window again where its frame is not the one it was fitted
    // with.
    void FrameMayHaveChanged();
    void SetScrolled(bool Value);
    void AddZoomShortcuts();
    // Takes the keys of every other form's menu, or of Menu_Form's alone.
    void ShareMenuKeys();
    void ShareMenuKeysOf(TForm *Menu_Form);
    void EnableSharedKeys();
    void Closed();
    // The first showing starts at the first control in the tab order.
    void FocusFirstTabStop();
    // Sizes and places the window before its first showing.
    void PlaceFirst();
    // Shows the window in front, restored when it was minimised.
    void ShowRestored();
    FormWidget *Window() const;
    void CentreOverMainForm();

    QWidget *client_ = nullptr;
    TPosition position_ = TPosition::poDesigned;
    bool placed_ = false;
    bool sizeable_ = false;
    TModalResult modalResult_ = mrNone;
    QEventLoop *modalLoop_ = nullptr;
    bool closeOnEscape_ = false;
    std::vector<Placement> placements_;
    // The client size of the layout, the one the user left (both at 100
    // percent) and the smallest; the last client size the form set itself.
    int layoutWidth_ = 0, layoutHeight_ = 0;
    double sizeWidth_ = 0, sizeHeight_ = 0;
    int minWidth_ = 0, minHeight_ = 0;
    bool sized_ = false;
    int setWidth_ = -1, setHeight_ = -1;
    bool zooming_ = false;
    // The zoom the program asks for; a fixed form may draw at less.
    double wanted_ = 1.0;
    QScrollArea *scroll_ = nullptr;
    std::unique_ptr<Form_Rows> rows_;
    // Whether the user has sized a reflowing form by hand.
    bool userSized_ = false;
    // The bounds a window was given with its frame, until it has its frame.
    TRect frameBounds_ = {0, 0, 0, 0};
    bool boundsPending_ = false;
    TMargins boundsFrame_ = {0, 0, 0, 0};
    void ApplyFrameBounds();
    void SettleFrameBounds();
    // The frame's widths that the window was last fitted with.
    TRect fittedFrame_ = {0, 0, 0, 0};
    std::vector<QAction *> zoomActions_;
    // The keys this form takes from other forms' menus: each triggers its
    // menu item while the item is enabled, and goes with the item.
    struct Shared_Key {
        QAction *Key;
        QAction *Item;
    };
    std::vector<Shared_Key> sharedKeys_;
    std::vector<std::function<void()>> destroyCalls_;
};
