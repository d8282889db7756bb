#include "window_kit/Background_Run.h"

#include "vcl/Dispatch.h"
#include "vcl/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <exception>

// What the run and its reports share. Only the window's thread reads or
// writes it but for Window, which never changes: the work's thread only
// keeps it alive and hands it back with its reports.
struct Background_Run::Reports::State {
    TControl *const Window;
    // Null once the run is gone.
    Background_Run *Run = nullptr;
    // The run in hand, and whether it goes on.
    unsigned Number = 0;
    bool Running = false;
    TProgressBar *Bar = nullptr;

    bool Current(unsigned Of) const { return Run != nullptr && Running && Of == Number; }
};

Background_Run::Reports::Reports(std::shared_ptr<State> Run, unsigned Number)
    : state_(std::move(Run)), number_(Number) {}

void Background_Run::Reports::Show(std::function<void()> Shown) const {
    Queue_Call(state_->Window, [state = state_, number = number_, shown = std::move(Shown)] {
        if (state->Current(number)) {
            shown();
        }
    });
}

void Background_Run::Reports::Progress(double Fraction) const {
    Queue_Call(state_->Window, [state = state_, number = number_, Fraction] {
        if (state->Current(number) && state->Bar != nullptr) {
            const double part = std::clamp(Fraction, 0.0, 1.0);
            state->Bar->SetPosition(static_cast<int>(std::lround(part * state->Bar->Max())));
        }
    });
}

Background_Run::Background_Run(TControl *Window, const char *Thread_Name)
    : state_(std::make_shared<Reports::State>(Reports::State{Window})), thread_name_(Thread_Name) {
    state_->Run = this;
}

Background_Run::~Background_Run() {
    // The thread goes before the window it reports to; what it queued is
    // shown no more.
    Stop();
    state_->Run = nullptr;
    state_->Running = false;
}

void Background_Run::Start(TProgressBar *Bar, Work Job) {
    Forget();
    stop_asked_ = false;
    const unsigned number = ++state_->Number;
    state_->Running = true;
    state_->Bar = Bar;
    if (Bar != nullptr) {
        Bar->SetPosition(0);
    }
    thread_ = std::make_unique<Worker_Thread>(
        thread_name_, [state = state_, number, job = std::move(Job)](std::stop_token Stop) {
            std::function<void()> last;
            std::exception_ptr error;
            try {
                last = job(std::move(Stop), Reports(state, number));
            } catch (...) {
                // An exception must not end the program from this thread:
                // the run ends, and the window's thread reports it.
                error = std::current_exception();
            }
            Queue_Call(state->Window, [state, number, last = std::move(last), error] {
                if (state->Current(number)) {
                    state->Run->Finish(last);
                }
                if (error) {
                    // Shown in the error box, as a handler's error is.
                    std::rethrow_exception(error);
                }
            });
        });
}

void Background_Run::Finish(const std::function<void()> &Shown) {
    state_->Running = false;
    // The thread has nothing left to do but end.
    thread_.reset();
    if (state_->Bar != nullptr) {
        state_->Bar->SetPosition(0);
    }
    if (Shown) {
        Shown();
    }
}

void Background_Run::Stop() {
    if (thread_ != nullptr) {
        stop_asked_ = true;
        thread_->Cancel();
        // Waits only for the step in hand; the run's last report is queued
        // by then and still shows, unless the window goes first.
        thread_.reset();
    }
}

void Background_Run::Forget() {
    Stop();
    if (state_->Running) {
        state_->Running = false;
        ++state_->Number;
        if (state_->Bar != nullptr) {
            state_->Bar->SetPosition(0);
        }
    }
}

bool Background_Run::Running() const {
    return state_->Running;
}

bool Background_Run::Stop_Asked() const {
    return stop_asked_;
}
