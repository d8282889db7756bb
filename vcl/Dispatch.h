// The one door through which Qt calls the program's event handlers: an error
// that escapes a handler is reported in the error box and the program goes
// on, so no exception ever unwinds through Qt's event loop. Work on another
// thread hands its results back through the same door.
#pragma once

#include "vcl/Classes.h"

#include <exception>
#include <functional>
#include <string>

class TControl;

void Dispatch(const TNotifyEvent &Event, TObject *Sender);
// Shows Error in a message box captioned with Caption_Of_Errors (on the
// standard error stream where no application runs), then goes on.
void Report_Error(const std::exception_ptr &Error);
void Set_Caption_Of_Errors(const std::string &Caption);
void DispatchCall(const std::function<void()> &Call);

// Runs Call later on the application's thread, through its message loop, as
// a handler runs: the one way in which work on another thread hands its
// results back to a window. Callable from any thread while Receiver exists;
// a call whose receiver is destroyed before it runs is dropped, and so is
// one made while no application runs calls. Calls run in the order they
// were made.
void Queue_Call(TControl *Receiver, std::function<void()> Call);

// For the application object and controls only: the application runs queued
// calls from its start to its end; a control drops those still waiting for
// it when it goes.
void Start_Queued_Calls();
void Stop_Queued_Calls();
void Drop_Queued_Calls(const TControl *Receiver);
