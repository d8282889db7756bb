// The handler gate of a window that filters its fields: while it is closed,
// the change events of the window's own writes do nothing.
#pragma once

// Closes a window's handler gate for the life of a guarded handler's work and
// opens it again on every way out, so an error inside cannot leave the
// window's filters off.
class Gate_Closed {
public:
    explicit Gate_Closed(bool &Flag) : flag_(Flag) { flag_ = false; }
    Gate_Closed(const Gate_Closed &) = delete;
    Gate_Closed &operator=(const Gate_Closed &) = delete;
    ~Gate_Closed() { flag_ = true; }

private:
    bool &flag_;
};
