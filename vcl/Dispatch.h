// The one door through which Qt calls the program's event handlers: an error
// that escapes a handler is reported by the application and the program goes
// on, so no exception ever unwinds through Qt's event loop.
#pragma once

#include "Classes.h"

#include <functional>

void Dispatch(const TNotifyEvent &Event, TObject *Sender);
void DispatchCall(const std::function<void()> &Call);
