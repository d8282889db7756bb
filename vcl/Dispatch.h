// The one door through which Qt calls the program's event handlers: an error
// that escapes a handler is reported by the application and the program goes
// on, so no exception ever unwinds through Qt's event loop.
#pragma once

#include "Classes.h"

#include <functional>

class TControl;

void Dispatch(const TNotifyEvent &Event, TObject *Sender);
void DispatchCall(const std::function<void()> &Call);

// Runs Call later on the thread that Receiver's window belongs to, through
// its message loop: the one way in which work on another thread hands its
// results back. Callable from any thread, while Receiver exists; a call whose
// receiver is gone by the time it would run is dropped. Calls to one
// receiver run in the order they were made, each as a handler runs.
void Queue_Call(TControl *Receiver, std::function<void()> Call);
