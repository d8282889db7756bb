#include "Dispatch.h"

#include "Application.h"

#include <exception>

void DispatchCall(const std::function<void()> &Call) {
    try {
        Call();
    } catch (...) {
        TApplication::HandleException(std::current_exception());
    }
}

void Dispatch(const TNotifyEvent &Event, TObject *Sender) {
    if (Event) {
        DispatchCall([&] { Event(Sender); });
    }
}
