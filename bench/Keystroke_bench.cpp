// How long the main window takes to handle what the user does, on Qt's
// offscreen platform: one keystroke in the message field (its filter, the
// coded messages emptied, Update_All), a paste of 32,767 characters into a
// key-pair field beside the same paste into a plain QLineEdit, pastes of
// 100,000 and 1,000,000 characters into the message and a key-pair field
// beside a plain QLineEdit without a length limit, a click on
// "Encode / Decode", and the key-pair filter alone on growing texts, which
// must take time in proportion to their length. The keystrokes are timed
// again with the Working window open, with the time its refresh takes inside
// the keystroke counted apart from the main window's own work.
#include "Widget_Bench.h"
#include "arithmetic/Text_Rules.h"
#include "main_window/RSA_Encrypt_Decrypt_Unit.h"
#include "vcl/Application.h"
#include "working/Working_Unit.h"

#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Qt's default length limit of a line edit, the length of the shorter pastes.
constexpr int Longest_Paste = 32767;

// "exponent, modulus" with as many digits as the length allows.
std::string Key_Pair_Digits(int length) {
    const int exponent = (length - 2) / 2;
    return std::string(exponent, '7') + ", " + std::string(length - 2 - exponent, '3');
}

// A number followed by nothing but commas, of which the filter keeps one.
std::string Digits_Then_Commas(int length) {
    return "2147483647" + std::string(length - 10, ',');
}

// Text as it comes from elsewhere: key pairs, punctuation, letters and tabs.
std::string Mixed(int length) {
    const std::string unit = "17, 3233; key 2753, 3233\t";
    std::string text;
    while (static_cast<int>(text.size()) < length) {
        text += unit;
    }
    text.resize(length);
    return text;
}

struct Text_Case {
    const char *Name;
    std::string (*Make)(int);
};

const Text_Case Text_Cases[] = {
    {"key_pair_digits", Key_Pair_Digits},
    {"digits_then_commas", Digits_Then_Commas},
    {"mixed", Mixed},
};

// The main window as the program shows it.
std::unique_ptr<TForm_Main_Encrypt_Decrypt> Shown_Window() {
    auto window = std::make_unique<TForm_Main_Encrypt_Decrypt>(nullptr);
    window->Show();
    QCoreApplication::processEvents();
    return window;
}

void Put_On_Clipboard(const std::string &text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

// The Working window following Window, opened as Help > Show Working opens
// it; it must go before Window.
std::unique_ptr<TForm_Working> Open_Working(TForm_Main_Encrypt_Decrypt &window) {
    auto view = std::make_unique<TForm_Working>(nullptr);
    Form_Working = view.get();
    window.ShowWorking1Click(nullptr);
    QCoreApplication::processEvents();
    return view;
}

// With a Working window open, times keystrokes in full and the view's
// refresh inside them, and reports both per keystroke: "main_us" is the main
// window's own work, "view_us" the refresh. The refresh is what happens
// between a listener told before the view's and one told after it. Both are
// processor time of the thread, which other work on a shared machine
// disturbs less than the clock. Without a view it only presses keys.
class Split_Timer {
public:
    // Made before the view opens, so that its first listener is told first.
    explicit Split_Timer(TForm_Main_Encrypt_Decrypt &window, bool view_open) : timed_(view_open) {
        if (timed_) {
            before_view_ = window.Coded_Rows_Listeners.Listen(
                [this](const Text_Rules::Coded_Rows &) { view_start_ = Clock::now(); });
        }
    }
    // Called once the view listens.
    void Time_View_From_Here(TForm_Main_Encrypt_Decrypt &window) {
        if (timed_) {
            after_view_ = window.Coded_Rows_Listeners.Listen(
                [this](const Text_Rules::Coded_Rows &) { view_ += Clock::now() - view_start_; });
        }
    }
    void Key(QWidget *widget, Qt::Key key) {
        if (!timed_) {
            QTest::keyClick(widget, key);
            return;
        }
        const auto before = view_;
        const auto start = Clock::now();
        QTest::keyClick(widget, key);
        total_ += Clock::now() - start;
        timed_view_ += view_ - before;
    }
    void Report(benchmark::State &state) const {
        if (!timed_) {
            return;
        }
        using Micro = std::chrono::duration<double, std::micro>;
        state.counters["main_us"] = benchmark::Counter(Micro(total_ - timed_view_).count(),
                                                       benchmark::Counter::kAvgIterations);
        state.counters["view_us"] =
            benchmark::Counter(Micro(timed_view_).count(), benchmark::Counter::kAvgIterations);
    }

private:
    struct Clock {
        using duration = std::chrono::nanoseconds;
        static duration now() {
            timespec time{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
            return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
        }
    };
    bool timed_;
    TSubscription before_view_, after_view_;
    Clock::duration view_start_{}, view_{}, timed_view_{}, total_{};
};

// Digits typed into and erased from a message of eleven digits, one key per
// iteration: each keystroke runs the whole filter and Update_All. With the
// Working window open no coded message shows, so the view keeps its one line.
void Keystroke_Message(benchmark::State &state, bool view_open) {
    const auto window = Shown_Window();
    Split_Timer timer(*window, view_open);
    const auto view = view_open ? Open_Working(*window) : nullptr;
    timer.Time_View_From_Here(*window);
    TEdit *message = window->Edit_Message;
    message->SetText("12345678901");
    message->SetSelStart(11);
    bool type_digit = true;
    for (auto _ : state) {
        timer.Key(message->Widget(), type_digit ? Qt::Key_5 : Qt::Key_Backspace);
        type_digit = !type_digit;
    }
    timer.Report(state);
    if (message->Text().size() != (type_digit ? 11U : 12U)) {
        state.SkipWithError("the keystrokes did not reach the message field");
    }
    if (view != nullptr && view->Memo_Working->Lines().size() != 1U) {
        state.SkipWithError("the view shows working without a coded message");
    }
}

// The twelfth digit typed while both coded messages are shown: the keystroke
// also empties them and hides the rows below; an open Working window goes
// from two tables to its one line.
void Keystroke_Clears_Coded_Messages(benchmark::State &state, bool view_open) {
    const auto window = Shown_Window();
    Split_Timer timer(*window, view_open);
    const auto view = view_open ? Open_Working(*window) : nullptr;
    timer.Time_View_From_Here(*window);
    TEdit *message = window->Edit_Message;
    window->Edit_Key_Pair_1->SetText("17, 3233");
    window->Edit_Key_Pair_2->SetText("2753, 3233");
    for (auto _ : state) {
        state.PauseTiming();
        message->SetText("12345678901");
        message->SetSelStart(11);
        window->KelZoomBitBtn_Encode_1Click(nullptr);
        window->KelZoomBitBtn_Encode_2Click(nullptr);
        state.ResumeTiming();
        timer.Key(message->Widget(), Qt::Key_5);
    }
    timer.Report(state);
    if (message->Text() != "123456789015" || !window->Edit_Message_2->Text().empty()) {
        state.SkipWithError("the keystroke was not handled as expected");
    }
    if (view != nullptr && view->Memo_Working->Lines().size() != 1U) {
        state.SkipWithError("the view still shows working");
    }
}

// A digit typed into and erased from the second key pair while both coded
// messages show: the view works both rows out again and finds them unchanged.
void Keystroke_Key_Pair_2_View_Open(benchmark::State &state) {
    const auto window = Shown_Window();
    Split_Timer timer(*window, true);
    const auto view = Open_Working(*window);
    timer.Time_View_From_Here(*window);
    window->Edit_Message->SetText("1234567890");
    window->Edit_Key_Pair_1->SetText("2147483647, 2147483629");
    window->KelZoomBitBtn_Encode_1Click(nullptr);
    TEdit *key = window->Edit_Key_Pair_2;
    key->SetText("2147483645, 2147483629");
    window->KelZoomBitBtn_Encode_2Click(nullptr);
    key->SetSelStart(static_cast<int>(key->Text().size()));
    bool type_digit = true;
    for (auto _ : state) {
        timer.Key(key->Widget(), type_digit ? Qt::Key_7 : Qt::Key_Backspace);
        type_digit = !type_digit;
    }
    timer.Report(state);
    if (view->Memo_Working->Lines().size() < 60U) {
        state.SkipWithError("the view does not show both rows");
    }
}

// Ctrl+V of the whole clipboard into the emptied first key-pair field.
void Paste_Key_Pair(benchmark::State &state, const Text_Case &text_case) {
    const std::string text = text_case.Make(Longest_Paste);
    const auto window = Shown_Window();
    TEdit *field = window->Edit_Key_Pair_1;
    Put_On_Clipboard(text);
    for (auto _ : state) {
        state.PauseTiming();
        field->SetText("");
        state.ResumeTiming();
        QTest::keyClick(field->Widget(), Qt::Key_V, Qt::ControlModifier);
    }
    if (field->Text() != Text_Rules::Filter_Key_Pair(text)) {
        state.SkipWithError("the paste was not filtered as expected");
    }
}

// Ctrl+V of Text into a plain QLineEdit with the fields' font, holding at
// most Max_Length characters: what Qt itself needs to take in such a text.
void Paste_Plain(benchmark::State &state, const std::string &text, int max_length) {
    QLineEdit edit;
    edit.setMaxLength(max_length);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(21);
    font.setBold(true);
    edit.setFont(font);
    edit.resize(328, 32);
    edit.show();
    QCoreApplication::processEvents();
    Put_On_Clipboard(text);
    for (auto _ : state) {
        state.PauseTiming();
        // Unlike clear(), which Qt keeps for undo, this starts afresh as the
        // fields' own write does.
        edit.setText(QString());
        state.ResumeTiming();
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    }
    if (edit.text().size() != static_cast<qsizetype>(text.size())) {
        state.SkipWithError("the plain paste did not take the whole text");
    }
}

// The same paste as into the key-pair field, with Qt's default length limit.
void Paste_Plain_Line_Edit(benchmark::State &state, const Text_Case &text_case) {
    Paste_Plain(state, text_case.Make(Longest_Paste), Longest_Paste);
}

// Long pastes: a text of Length characters with little in it that counts,
// letters and signs around Core, as something copied from a long document.
constexpr int Long_Pastes[] = {100000, 1000000};

std::string Noise_Around(int length, const std::string &core) {
    const std::string unit = "Lorem ipsum; dolor sit amet! ";
    std::string noise;
    while (noise.size() + core.size() < static_cast<std::size_t>(length)) {
        noise += unit;
    }
    noise.resize(static_cast<std::size_t>(length) - core.size());
    const std::size_t half = noise.size() / 2;
    return noise.substr(0, half) + core + noise.substr(half);
}

struct Long_Field {
    const char *Name;
    TEdit *TForm_Main_Encrypt_Decrypt::*Member;
    const char *Core;
};

const Long_Field Long_Fields[] = {
    {"message_field", &TForm_Main_Encrypt_Decrypt::Edit_Message, "12"},
    {"key_pair_field", &TForm_Main_Encrypt_Decrypt::Edit_Key_Pair_1, "17, 3233"},
};

// Ctrl+V of the long text into the emptied field, which its filter then
// brings down to what counts.
void Long_Paste_Field(benchmark::State &state, const Long_Field &target) {
    const std::string text = Noise_Around(static_cast<int>(state.range(0)), target.Core);
    const auto window = Shown_Window();
    TEdit *field = window.get()->*target.Member;
    Put_On_Clipboard(text);
    for (auto _ : state) {
        state.PauseTiming();
        field->SetText("");
        state.ResumeTiming();
        QTest::keyClick(field->Widget(), Qt::Key_V, Qt::ControlModifier);
    }
    if (field->Text() != target.Core) {
        state.SkipWithError("the long paste was not filtered as expected");
    }
}

// The same long paste into a plain QLineEdit without a length limit.
void Long_Paste_Plain(benchmark::State &state, const Long_Field &target) {
    Paste_Plain(state, Noise_Around(static_cast<int>(state.range(0)), target.Core),
                std::numeric_limits<int>::max());
}

// The filters alone on the long pastes' texts: what the program adds to Qt's
// own work, which must grow in proportion to the length.
void Long_Filter(benchmark::State &state, const Long_Field &target) {
    const std::string text = Noise_Around(static_cast<int>(state.range(0)), target.Core);
    const bool message = target.Member == &TForm_Main_Encrypt_Decrypt::Edit_Message;
    for (auto _ : state) {
        benchmark::DoNotOptimize(message ? Text_Rules::Filter_Message(text)
                                         : Text_Rules::Filter_Key_Pair(text));
    }
}

// A click on the first "Encode / Decode" with the largest key the arithmetic
// takes: the coded message is written anew and Update_All runs.
void Encode_Click(benchmark::State &state) {
    const auto window = Shown_Window();
    window->Edit_Message->SetText("1234567890");
    window->Edit_Key_Pair_1->SetText("2147483647, 2147483629");
    QCoreApplication::processEvents();
    QWidget *button = window->KelZoomBitBtn_Encode_1->Widget();
    for (auto _ : state) {
        QTest::mouseClick(button, Qt::LeftButton);
    }
    if (window->Edit_Message_1->Text() !=
        Text_Rules::Transform("1234567890", "2147483647, 2147483629")) {
        state.SkipWithError("the click did not encode");
    }
}

void Filter_Key_Pair(benchmark::State &state, const Text_Case &text_case) {
    const std::string text = text_case.Make(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Text_Rules::Filter_Key_Pair(text));
    }
    state.SetComplexityN(state.range(0));
}

// Names compared piece by piece between the slashes, numbers by value, so
// that lengths list from the shortest.
bool Natural_Less(const std::string &a, const std::string &b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const std::size_t a_end = std::min(a.find('/', i), a.size());
        const std::size_t b_end = std::min(b.find('/', j), b.size());
        const std::string x = a.substr(i, a_end - i), y = b.substr(j, b_end - j);
        if (x != y) {
            const bool numbers = !x.empty() && !y.empty() &&
                                 x.find_first_not_of("0123456789") == std::string::npos &&
                                 y.find_first_not_of("0123456789") == std::string::npos;
            return numbers ? std::stoll(x) < std::stoll(y) : x < y;
        }
        i = a_end + 1;
        j = b_end + 1;
    }
    return a.size() < b.size();
}

// After the usual table, the medians in order of name and each ratio that
// the figures are read for.
class Ratio_Reporter : public benchmark::ConsoleReporter {
public:
    // Plain text, so that the figures can be copied as they stand.
    Ratio_Reporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            // With repetitions the median stands for the benchmark.
            const bool single = run.run_type == Run::RT_Iteration;
            if (!single && run.aggregate_name != "median") {
                continue;
            }
            const std::string name = run.run_name.str();
            if (single && times_.count(name) != 0) {
                continue;
            }
            const double unit = Unit_In_Microseconds(run.time_unit);
            times_[name] = {run.GetAdjustedRealTime() * unit, run.GetAdjustedCPUTime() * unit};
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-48s %12s %12s\n", "Medians when repeated", "time us", "CPU us");
        for (const auto &[name, time] : times_) {
            std::printf("%-48s %12.2f %12.2f\n", name.c_str(), time.Real, time.Cpu);
        }
        std::printf("\nRatios of the times:\n");
        for (const Text_Case &text_case : Text_Cases) {
            Ratio(std::string("Paste/key_pair_field/") + text_case.Name,
                  std::string("Paste/plain_line_edit/") + text_case.Name, "plain");
        }
        for (const Text_Case &text_case : Text_Cases) {
            const std::string prefix = std::string("Filter_Key_Pair/") + text_case.Name + "/";
            Ratio(prefix + std::to_string(Longest_Paste), prefix + "1024", "1024");
        }
        std::printf("(%d characters are %.2f times 1024)\n", Longest_Paste, Longest_Paste / 1024.0);
        for (const Long_Field &field : Long_Fields) {
            for (const int length : Long_Pastes) {
                const std::string suffix = std::string(field.Name) + "/" + std::to_string(length);
                Ratio("Long_Paste/" + suffix, "Long_Paste/plain_line_edit_" + suffix, "plain");
            }
            for (const char *kind :
                 {"Long_Paste/", "Long_Paste/plain_line_edit_", "Long_Filter/"}) {
                const std::string prefix = kind + std::string(field.Name) + "/";
                Ratio(prefix + std::to_string(Long_Pastes[1]),
                      prefix + std::to_string(Long_Pastes[0]), "100000");
            }
        }
    }

private:
    struct Times {
        double Real;
        double Cpu;
    };

    static double Unit_In_Microseconds(benchmark::TimeUnit unit) {
        switch (unit) {
        case benchmark::kNanosecond:
            return 1e-3;
        case benchmark::kMicrosecond:
            return 1;
        case benchmark::kMillisecond:
            return 1e3;
        default:
            return 1e6;
        }
    }

    void Ratio(const std::string &name, const std::string &base, const char *base_label) {
        if (times_.count(name) != 0 && times_.count(base) != 0) {
            std::printf("  %-46s %6.2f\n", (name + " / " + base_label).c_str(),
                        times_[name].Real / times_[base].Real);
        }
    }

    std::map<std::string, Times, bool (*)(const std::string &, const std::string &)> times_{
        Natural_Less};
};

void Register_All() {
    for (const bool view_open : {false, true}) {
        const std::string suffix = view_open ? "/view_open" : "";
        benchmark::RegisterBenchmark(
            ("Keystroke/message_digit_or_backspace" + suffix).c_str(),
            [view_open](benchmark::State &state) { Keystroke_Message(state, view_open); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Keystroke/message_clears_coded_messages" + suffix).c_str(),
                                     [view_open](benchmark::State &state) {
                                         Keystroke_Clears_Coded_Messages(state, view_open);
                                     })
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("Keystroke/key_pair_2_digit_or_backspace/view_open",
                                 Keystroke_Key_Pair_2_View_Open)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Click/encode_decode", Encode_Click)
        ->Unit(benchmark::kMicrosecond);
    for (const Text_Case &text_case : Text_Cases) {
        benchmark::RegisterBenchmark(
            (std::string("Paste/key_pair_field/") + text_case.Name).c_str(),
            [&text_case](benchmark::State &state) { Paste_Key_Pair(state, text_case); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(
            (std::string("Paste/plain_line_edit/") + text_case.Name).c_str(),
            [&text_case](benchmark::State &state) { Paste_Plain_Line_Edit(state, text_case); })
            ->Unit(benchmark::kMicrosecond);
    }
    for (const Long_Field &field : Long_Fields) {
        for (const int length : Long_Pastes) {
            benchmark::RegisterBenchmark(
                (std::string("Long_Paste/") + field.Name).c_str(),
                [&field](benchmark::State &state) { Long_Paste_Field(state, field); })
                ->Arg(length)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(
                (std::string("Long_Paste/plain_line_edit_") + field.Name).c_str(),
                [&field](benchmark::State &state) { Long_Paste_Plain(state, field); })
                ->Arg(length)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(
                (std::string("Long_Filter/") + field.Name).c_str(),
                [&field](benchmark::State &state) { Long_Filter(state, field); })
                ->Arg(length)
                ->Unit(benchmark::kMillisecond);
        }
    }
    for (const Text_Case &text_case : Text_Cases) {
        benchmark::RegisterBenchmark(
            (std::string("Filter_Key_Pair/") + text_case.Name).c_str(),
            [&text_case](benchmark::State &state) { Filter_Key_Pair(state, text_case); })
            ->RangeMultiplier(2)
            ->Range(1024, Longest_Paste)
            ->Complexity(benchmark::oN)
            ->Unit(benchmark::kMicrosecond);
    }
}

} // namespace

int main(int argc, char **argv) {
    Ratio_Reporter reporter;
    return Run_Widget_Benchmarks(argc, argv, Register_All, &reporter);
}
