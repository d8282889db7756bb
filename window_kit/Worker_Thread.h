// One piece of long work on a thread of its own, which bears a name that
// tools such as top show (at most 15 characters, as Linux keeps): a
// std::jthread whose stop token the work looks at between its steps. No
// toolkit here, so that the rules' tests run the work on it as the windows do.
#pragma once

#include <functional>
#include <stop_token>
#include <thread>

class Worker_Thread {
public:
    using Work = std::function<void(std::stop_token Stop)>;

    // Starts Job at once on a thread named Name.
    Worker_Thread(const char *Name, Work Job);
    // Asks the work to stop and waits for its thread, no longer than the
    // step in hand takes.
    ~Worker_Thread();
    Worker_Thread(const Worker_Thread &) = delete;
    Worker_Thread &operator=(const Worker_Thread &) = delete;

    // Asks the work to stop; it ends at its next look at the stop token.
    void Cancel();

private:
    std::jthread thread_;
};
