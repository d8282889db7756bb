// The threads that the program's own code starts, found from outside the
// code that starts them: the program names each of its work threads, while
// Qt and the sanitizers' runtimes start and name helper threads of their own
// at times of their choosing.
#pragma once

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

inline std::string Thread_Name(const std::filesystem::path &Task) {
    std::ifstream comm(Task / "comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

// The kernel ids of this process's threads that bear Name.
inline std::set<std::string> Named_Threads(const std::string &Name) {
    std::set<std::string> threads;
    for (const auto &task : std::filesystem::directory_iterator("/proc/self/task")) {
        if (Thread_Name(task.path()) == Name) {
            threads.insert(task.path().filename().string());
        }
    }
    return threads;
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
