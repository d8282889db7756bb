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
#pragma once

#include "Bitmap.h"
#include "Controls.h"

#include <string>

class QEventLoop;
class QWidget;
class TMainMenu;
class FormWidget;

enum class TBorderStyle { bsSingle, bsDialog, bsSizeable };
// poMainFormCenter centres the form over the application's main window (or,
// where there is none, the active window) at every showing.
enum class TPosition { poDesigned, poScreenCenter, poMainFormCenter };

using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;

class TForm : public TControl {
public:
    explicit TForm(TComponent *AOwner);
    ~TForm() override;

    std::string Caption() const;
    void SetCaption(const std::string &Value);
    void SetBorderStyle(TBorderStyle Value);
    void SetPosition(TPosition Value) { position_ = Value; }
    // Fixed forms keep this size; a sizeable form starts with it.
    void SetClientSize(int AWidth, int AHeight);
    // A sizeable form's client area never gets smaller than this.
    void SetMinClientSize(int AWidth, int AHeight);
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
    void SetModalResult(TModalResult Value);

    // The window's outer bounds on the desktop, its frame included.
    TRect BoundsRect() const;
    // Moves the window so that its frame's top-left corner is at Left, Top.
    void SetFramePosition(int Left, int Top);
    // The area of the form's screen that windows may take.
    TRect WorkAreaRect() const;

    QWidget *ClientWidget() const override;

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
};
