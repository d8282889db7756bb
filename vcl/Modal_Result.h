// What a modal showing of a window ends with, and the window that a button
// with a modal result ends it for.
#pragma once

using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;

class TModal_Window {
public:
    // A non-zero result ends a modal showing.
    virtual void SetModalResult(TModalResult Value) = 0;

protected:
    ~TModal_Window() = default;
};
