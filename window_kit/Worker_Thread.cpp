#include "window_kit/Worker_Thread.h"

#include <pthread.h>

Worker_Thread::Worker_Thread(const char *Name, Work Job)
    : thread_([Name, job = std::move(Job)](std::stop_token Stop) {
          // Named before the work begins, so that nothing it does is seen
          // under another name.
          pthread_setname_np(pthread_self(), Name);
          job(std::move(Stop));
      }) {
    // Named again before the constructor returns, so that whoever started
    // the work finds its thread by name from the start.
    pthread_setname_np(thread_.native_handle(), Name);
}

// std::jthread's own destructor asks for the stop and joins.
Worker_Thread::~Worker_Thread() = default;

void Worker_Thread::Cancel() {
    thread_.request_stop();
}
