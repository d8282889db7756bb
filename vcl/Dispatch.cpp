#include "Dispatch.h"

#include "Application.h"
#include "Controls.h"

#include <QMetaObject>
#include <QWidget>

#include <exception>
#include <utility>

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

void Queue_Call(TControl *Receiver, std::function<void()> Call) {
    // Qt posts the call to the widget's thread and drops it with the widget.
    QMetaObject::invokeMethod(
        Receiver->Widget(), [Call = std::move(Call)] { DispatchCall(Call); }, Qt::QueuedConnection);
}
