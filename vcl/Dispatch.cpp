#include "vcl/Dispatch.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QObject>
#include <QString>

#include <cstdio>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <utility>

namespace {

std::string &Caption_Of_Errors() {
    static std::string caption;
    return caption;
}

std::string Describe(const std::exception_ptr &error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return e.what();
    } catch (...) {
        return "An unknown error occurred";
    }
}

} // namespace

void Set_Caption_Of_Errors(const std::string &Caption) {
    Caption_Of_Errors() = Caption;
}

void Report_Error(const std::exception_ptr &Error) {
    const std::string message = Describe(Error);
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) == nullptr) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return;
    }
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(Caption_Of_Errors()),
                    QString::fromStdString(message), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

void DispatchCall(const std::function<void()> &Call) {
    try {
        Call();
    } catch (...) {
        Report_Error(std::current_exception());
    }
}

void Dispatch(const TNotifyEvent &Event, TObject *Sender) {
    if (Event) {
        DispatchCall([&] { Event(Sender); });
    }
}

namespace {

// Calls from other threads wait here, under a lock of the standard library,
// until the application's thread runs them. Only a bare wake-up travels
// through Qt's event queue: the values a call carries pass through this lock,
// whose order every thread checker (ThreadSanitizer among them) sees, while
// Qt's own locks are hidden from a checker when Qt is not built for it.
struct Waiting_Call {
    const TControl *Receiver;
    std::function<void()> Call;
};

class Call_Runner;

struct Call_Queue {
    std::mutex Lock;
    std::deque<Waiting_Call> Calls;
    std::unique_ptr<Call_Runner> Runner; // lives on the application's thread
};

Call_Queue &Queue() {
    static Call_Queue queue;
    return queue;
}

// Runs the calls that wait when it is woken. One call at a time leaves the
// queue, so a call that destroys a control also drops that control's calls
// still waiting; calls queued meanwhile wait for their own wake-up.
void Run_Waiting_Calls() {
    Call_Queue &queue = Queue();
    std::size_t count = 0;
    {
        const std::lock_guard<std::mutex> hold(queue.Lock);
        count = queue.Calls.size();
    }
    for (; count > 0; --count) {
        std::function<void()> call;
        {
            const std::lock_guard<std::mutex> hold(queue.Lock);
            if (queue.Calls.empty()) {
                return;
            }
            call = std::move(queue.Calls.front().Call);
            queue.Calls.pop_front();
        }
        DispatchCall(call);
    }
}

class Call_Runner : public QObject {
protected:
    // Every event it receives is a wake-up; it is not read.
    bool event(QEvent *Event) override {
        Run_Waiting_Calls();
        return QObject::event(Event);
    }
};

} // namespace

void Queue_Call(TControl *Receiver, std::function<void()> Call) {
    Call_Queue &queue = Queue();
    const std::lock_guard<std::mutex> hold(queue.Lock);
    if (queue.Runner == nullptr) {
        return;
    }
    queue.Calls.push_back({Receiver, std::move(Call)});
    QCoreApplication::postEvent(queue.Runner.get(), new QEvent(QEvent::User));
}

void Start_Queued_Calls() {
    Call_Queue &queue = Queue();
    auto runner = std::make_unique<Call_Runner>();
    const std::lock_guard<std::mutex> hold(queue.Lock);
    queue.Runner = std::move(runner);
}

void Stop_Queued_Calls() {
    Call_Queue &queue = Queue();
    std::unique_ptr<Call_Runner> runner;
    std::deque<Waiting_Call> dropped;
    {
        const std::lock_guard<std::mutex> hold(queue.Lock);
        runner = std::move(queue.Runner);
        dropped.swap(queue.Calls);
    }
}

void Drop_Queued_Calls(const TControl *Receiver) {
    Call_Queue &queue = Queue();
    // What a dropped call holds goes once the lock is free again.
    std::deque<Waiting_Call> kept, dropped;
    const std::lock_guard<std::mutex> hold(queue.Lock);
    if (queue.Calls.empty()) {
        return;
    }
    for (Waiting_Call &waiting : queue.Calls) {
        (waiting.Receiver == Receiver ? dropped : kept).push_back(std::move(waiting));
    }
    queue.Calls.swap(kept);
}
