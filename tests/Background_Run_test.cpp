// The windows' one background run: its work on a thread of its own under the
// name it was given, its reports and progress shown on the window's thread in
// the order they were made, a report of an earlier or forgotten run never
// shown, Stop and destruction ending the thread at once, and an error of the
// work shown in the error box.
#include "Own_Threads.h"
#include "vcl/Form.h"
#include "vcl/ProgressBar.h"
#include "window_kit/Background_Run.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <pthread.h>

namespace {

constexpr const char *Name = "kit-test-run";
constexpr int Wait_Ms = 5000;

std::string This_Thread_Name() {
    std::array<char, 16> name{};
    pthread_getname_np(pthread_self(), name.data(), name.size());
    return name.data();
}

// Whether every one of Threads has ended, within five seconds.
bool All_Ended(const std::set<std::string> &Threads) {
    return QTest::qWaitFor([&] { return None_Left(Threads); }, Wait_Ms);
}

// Work that runs until it is stopped, looking at its stop token every
// millisecond, and says so to the test's thread.
struct Until_Stopped {
    std::atomic<bool> started{false};
    std::atomic<bool> stopped{false};

    Background_Run::Work Work(std::vector<std::string> &Shown) {
        return [this, &Shown](std::stop_token Stop, const Background_Run::Reports &) {
            started = true;
            while (!Stop.stop_requested()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            stopped = true;
            return [&Shown] { Shown.push_back("last"); };
        };
    }
};

class BackgroundRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        bar = TComponent::Create<TProgressBar>(&window);
        bar->SetMax(1000);
        run = std::make_unique<Background_Run>(&window, Name);
    }

    // Runs every report that waits for the window.
    static void Show_Waiting_Reports() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    TForm window{nullptr};
    TProgressBar *bar = nullptr;
    std::unique_ptr<Background_Run> run;
    std::vector<std::string> shown;
};

TEST_F(BackgroundRunTest, ReportsAndProgressShowOnTheWindowsThreadInTheirOrder) {
    const std::thread::id window_thread = std::this_thread::get_id();
    std::string work_name;
    std::thread::id work_thread;
    std::vector<std::thread::id> shown_on;
    std::vector<int> positions;
    run->Start(bar, [&](std::stop_token, const Background_Run::Reports &Reports) {
        work_name = This_Thread_Name();
        work_thread = std::this_thread::get_id();
        Reports.Progress(0.25);
        Reports.Show([&] {
            shown.push_back("first");
            shown_on.push_back(std::this_thread::get_id());
            positions.push_back(bar->Position());
        });
        Reports.Progress(0.5);
        Reports.Show([&] {
            shown.push_back("second");
            positions.push_back(bar->Position());
        });
        // Beyond the bar's ends, the bar stops at them.
        Reports.Progress(2.0);
        Reports.Show([&] { positions.push_back(bar->Position()); });
        return [&] {
            shown.push_back("last");
            shown_on.push_back(std::this_thread::get_id());
            positions.push_back(bar->Position());
            EXPECT_FALSE(run->Running());
        };
    });
    EXPECT_TRUE(run->Running());
    EXPECT_EQ(bar->Position(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !run->Running(); }, Wait_Ms));
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "second", "last"}));
    EXPECT_EQ(shown_on, (std::vector<std::thread::id>{window_thread, window_thread}));
    // The bar moved with the work and is back at its start once the run ended.
    EXPECT_EQ(positions, (std::vector<int>{250, 500, 1000, 0}));
    EXPECT_EQ(work_name, Name);
    EXPECT_NE(work_thread, window_thread);
    EXPECT_FALSE(run->Stop_Asked());
}

TEST_F(BackgroundRunTest, TheRunsThreadBearsItsNameWhileItWorks) {
    Until_Stopped work;
    run->Start(bar, work.Work(shown));
    const std::set<std::string> threads = Named_Threads(Name);
    EXPECT_EQ(threads.size(), 1U);
    run->Stop();
    EXPECT_TRUE(All_Ended(threads));
}

// Waits, without showing any report, until Done is set and a moment more,
// so that what the work queued after it is queued too.
void Wait_Without_Reports(const std::atomic<bool> &Done) {
    for (int i = 0; i < Wait_Ms && !Done; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

// A run that is over, or forgotten, may still have reports on their way to
// the window: none of them shows once another run is in hand, or after Forget.
TEST_F(BackgroundRunTest, AnEarlierRunsReportsNeverShow) {
    std::atomic<bool> done{false};
    const auto reports_of = [this, &done](std::string Which) {
        return [this, &done, Which](std::stop_token, const Background_Run::Reports &Reports) {
            Reports.Progress(Which == "old" ? 0.75 : 0.25);
            Reports.Show([this, Which] { shown.push_back(Which + " report"); });
            done = true;
            return [this, Which] { shown.push_back(Which + " last"); };
        };
    };
    run->Start(bar, reports_of("old"));
    Wait_Without_Reports(done);
    done = false;
    run->Start(bar, reports_of("new"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !run->Running(); }, Wait_Ms));
    EXPECT_EQ(shown, (std::vector<std::string>{"new report", "new last"}));

    shown.clear();
    done = false;
    run->Start(bar, reports_of("forgotten"));
    Wait_Without_Reports(done);
    run->Forget();
    EXPECT_FALSE(run->Running());
    EXPECT_EQ(bar->Position(), 0);
    Show_Waiting_Reports();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(bar->Position(), 0);
}

TEST_F(BackgroundRunTest, StopEndsTheThreadAtOnceAndTheLastReportStillShows) {
    Until_Stopped work;
    run->Start(bar, work.Work(shown));
    ASSERT_TRUE(QTest::qWaitFor([&] { return work.started.load(); }, Wait_Ms));
    const std::set<std::string> threads = Named_Threads(Name);
    run->Stop();
    // Stop has waited for the work to end.
    EXPECT_TRUE(work.stopped);
    EXPECT_TRUE(run->Stop_Asked());
    EXPECT_TRUE(All_Ended(threads));
    // The run goes on until its last report has shown.
    EXPECT_TRUE(run->Running());
    EXPECT_TRUE(shown.empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !run->Running(); }, Wait_Ms));
    EXPECT_EQ(shown, std::vector<std::string>{"last"});
    // A stop asked for belongs to its run only.
    run->Start(bar, [](std::stop_token, const Background_Run::Reports &) {
        return std::function<void()>{};
    });
    EXPECT_FALSE(run->Stop_Asked());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !run->Running(); }, Wait_Ms));
}

TEST_F(BackgroundRunTest, DestroyingTheRunEndsItsThreadAndShowsNothingMore) {
    Until_Stopped work;
    run->Start(bar, work.Work(shown));
    ASSERT_TRUE(QTest::qWaitFor([&] { return work.started.load(); }, Wait_Ms));
    const std::set<std::string> threads = Named_Threads(Name);
    EXPECT_FALSE(threads.empty());
    run.reset();
    EXPECT_TRUE(work.stopped);
    EXPECT_TRUE(All_Ended(threads));
    Show_Waiting_Reports();
    EXPECT_TRUE(shown.empty());
}

TEST_F(BackgroundRunTest, AnErrorOfTheWorkEndsTheRunAndShowsInTheErrorBox) {
    std::string box_text;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            box_text = box->text().toStdString();
            box->accept();
        }
    });
    closer.start(10);
    run->Start(bar, [](std::stop_token, const Background_Run::Reports &) -> std::function<void()> {
        throw std::runtime_error("out of room");
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !box_text.empty(); }, Wait_Ms));
    EXPECT_NE(box_text.find("out of room"), std::string::npos) << box_text;
    EXPECT_FALSE(run->Running());
}

} // namespace
