// The threads that the program's own code starts, found from outside the
// code that starts them: on Linux a new thread bears the name of the thread
// that made it, while Qt names each of its threads after its class.
#pragma once

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include <unistd.h>

inline std::string Thread_Name(const std::filesystem::path &Task) {
    std::ifstream comm(Task / "comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

// The kernel ids of the threads other than the main one that bear its name.
inline std::set<std::string> Own_Threads() {
    const std::string main = std::to_string(getpid());
    const std::string name = Thread_Name("/proc/self/task/" + main);
    std::set<std::string> threads;
    for (const auto &task : std::filesystem::directory_iterator("/proc/self/task")) {
        const std::string id = task.path().filename().string();
        if (id != main && Thread_Name(task.path()) == name) {
            threads.insert(id);
        }
    }
    return threads;
}

// A sanitizer's runtime may start a helper thread of its own along with the
// first thread that the program makes: a thread made and joined first keeps
// it out of what a later thread leaves behind.
inline void Start_Helper_Threads() {
    std::thread([] {}).join();
}

// Those of After that are not in Before.
inline std::set<std::string> New_Threads(const std::set<std::string> &Before,
                                         const std::set<std::string> &After) {
    std::set<std::string> added;
    for (const std::string &id : After) {
        if (!Before.contains(id)) {
            added.insert(id);
        }
    }
    return added;
}

// Whether none of Threads exists any more; the kernel removes an ended
// thread's entry a moment after it was joined, so callers wait for this.
inline bool None_Left(const std::set<std::string> &Threads) {
    for (const std::string &id : Threads) {
        if (std::filesystem::exists("/proc/self/task/" + id)) {
            return false;
        }
    }
    return true;
}
