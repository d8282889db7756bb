// The one background run of a window: long work on a named thread of its
// own (Worker_Thread), whose reports the window shows on its own thread.
// The work hands each report over as a call that captures plain values; the
// run queues it to the window (Queue_Call) and runs it there only while the
// run that made it is still the window's run in hand, so that a report of an
// earlier run is never shown. Its progress, a fraction from 0 to 1, moves
// the window's progress bar. Whatever the work returns is its last report,
// shown once the run has ended, also after a stop. Stop asks the work to stop
// and waits only for the step in hand; a window stops its run as it hides
// (closed in any way, or as the program quits), and destroying the run stops
// it too. Everything here but the work is called on the window's thread.
#pragma once

#include "window_kit/Worker_Thread.h"

#include <functional>
#include <memory>
#include <stop_token>

class TControl;
class TProgressBar;

class Background_Run {
public:
    // What the work hands over, from its own thread.
    class Reports {
    public:
        // Runs Shown on the window's thread, after every report handed
        // over before it, while this run is the one in hand.
        void Show(std::function<void()> Shown) const;
        // Moves the progress bar to Fraction (0 to 1) of its length; the
        // work reports about ten to thirty times a second.
        void Progress(double Fraction) const;

    private:
        friend class Background_Run;
        struct State;
        Reports(std::shared_ptr<State> Run, unsigned Number);
        std::shared_ptr<State> state_;
        unsigned number_;
    };
    // The work, run on the thread: it looks at Stop between its steps and
    // returns its last report.
    using Work = std::function<std::function<void()>(std::stop_token Stop, const Reports &Report)>;

    // Reports go to Window's thread (the window, which outlives the run);
    // the threads bear Thread_Name, a constant.
    Background_Run(TControl *Window, const char *Thread_Name);
    ~Background_Run();
    Background_Run(const Background_Run &) = delete;
    Background_Run &operator=(const Background_Run &) = delete;

    // Starts Job as the run in hand, with Bar at 0 (Bar may be null). Any
    // earlier run is forgotten first.
    void Start(TProgressBar *Bar, Work Job);
    // Asks the run in hand to stop and waits for its thread, only as long as
    // the step in hand takes; its last report still shows.
    void Stop();
    // Stops the run in hand and shows nothing more of it.
    void Forget();

    // From Start until the last report of the run shows (also after Stop),
    // or until Forget.
    bool Running() const;
    // Whether Stop was called since the run in hand started: the window
    // decides by this, not by what the thread found after the stop.
    bool Stop_Asked() const;

private:
    // The run in hand has ended: its thread goes, then Shown shows.
    void Finish(const std::function<void()> &Shown);

    std::shared_ptr<Reports::State> state_;
    const char *thread_name_;
    std::unique_ptr<Worker_Thread> thread_;
    bool stop_asked_ = false;
};
