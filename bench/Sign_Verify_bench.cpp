// How long the Sign and Verify window takes to handle a keystroke, on Qt's
// offscreen platform, with a message at its full 200 characters and both
// sides shown: a letter typed and erased at the end of the message to sign
// (its digest, fingerprint and signature change, the message received
// follows, both sides and the working are worked out again) and in the
// message received (the verifying side alone). Beside them, the texts alone
// for the same inputs, one digest alone, and the whole twin-message search
// with n = 2147483647 (112,684 variants) beside the same search in Python
// with hashlib (bench/twin_search.py), and the ratio of their times.
#include "Widget_Bench.h"
#include "sign_verify/Sign_Verify_Text.h"
#include "sign_verify/Sign_Verify_Unit.h"
#include "sign_verify/Twin_Search.h"
#include "vcl/Application.h"
#include "vcl/Digest.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <sstream>
#include <string>

namespace {

// The window as Options > Sign and Verify... shows it, with a message typed.
std::unique_ptr<TForm_Sign_Verify> Filled_Window() {
    auto window = std::make_unique<TForm_Sign_Verify>(nullptr);
    window->Show_With_Key_Pairs({Public_Pair, Private_Pair});
    window->Edit_Message->SetText(Text_Of_199());
    QCoreApplication::processEvents();
    return window;
}

// A letter typed, then Backspace, one key an iteration.
void Keystroke(benchmark::State &state, bool Received) {
    const auto window = Filled_Window();
    TEdit *field = Received ? window->Edit_Message_Received : window->Edit_Message;
    field->SetSelStart(static_cast<int>(field->Text().size()));
    bool type = true;
    for (auto _ : state) {
        QTest::keyClick(field->Widget(), type ? Qt::Key_X : Qt::Key_Backspace);
        type = !type;
    }
    const bool both_sides = !window->Edit_Signature->Text().empty() &&
                            !window->Edit_Signature_Power->Text().empty() &&
                            window->Memo_Working->Lines().size() > 40U;
    if (!both_sides) {
        state.SkipWithError("the window does not show both sides");
    }
    if (field->Text().size() != (type ? 199U : 200U)) {
        state.SkipWithError("the keystrokes did not reach the message as expected");
    }
}

// What the window works out for a keystroke, without the window.
void Texts_Alone(benchmark::State &state) {
    const std::string message = Text_Of_199() + "x";
    const std::string signature =
        Sign_Verify_Text::Describe_Sign(message, Private_Pair, Sha256).Signature;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Sign_Verify_Text::Describe_Sign(message, Private_Pair, Sha256));
        benchmark::DoNotOptimize(
            Sign_Verify_Text::Describe_Verify(message, signature, Public_Pair, Sha256));
        benchmark::DoNotOptimize(Sign_Verify_Text::Working(message, Private_Pair, message,
                                                           signature, Public_Pair, Sha256));
    }
}

void One_Digest(benchmark::State &state) {
    const std::string variant = "I owe Bob 10 euros. 52385";
    for (auto _ : state) {
        benchmark::DoNotOptimize(Sha256(variant));
    }
}

// What the Python reference tells of its search: the variants it tried and
// its processor time for one search (the median of five), in milliseconds.
struct Reference_Search {
    unsigned long Variants = 0;
    double Milliseconds = 0;
};

Reference_Search Run_Reference() {
    Reference_Search reference;
    FILE *pipe = popen("python3 '" TWIN_SEARCH_REFERENCE "' 2>/dev/null", "r");
    if (pipe == nullptr) {
        return reference;
    }
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        output += buffer;
    }
    pclose(pipe);
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("variants: ")) {
            reference.Variants = std::stoul(line.substr(10));
        } else if (line.starts_with("processor_ms: ")) {
            reference.Milliseconds = std::stod(line.substr(14));
        }
    }
    return reference;
}

double Thread_Processor_Seconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The search, with the reference's processor time beside it (python_ms,
// run once) and the ratio of this search's processor time to it.
void Twin_Search(benchmark::State &state) {
    static const Reference_Search reference = Run_Reference();
    if (reference.Variants != 112684U || reference.Milliseconds <= 0) {
        state.SkipWithError("bench/twin_search.py did not end after 112684 variants");
        return;
    }
    const double start = Thread_Processor_Seconds();
    for (auto _ : state) {
        const Sign_Verify_Text::Twin_Report report =
            Sign_Verify_Text::Find_Twins("I owe Bob 10 euros.", "I owe Bob 10000 euros.",
                                         2147483647, Sha256, std::stop_token(), nullptr);
        if (report.Variants != 112684U) {
            state.SkipWithError("the search did not end after 112684 variants");
        }
    }
    const double milliseconds =
        (Thread_Processor_Seconds() - start) * 1000.0 / static_cast<double>(state.iterations());
    state.counters["python_ms"] = reference.Milliseconds;
    state.counters["ratio"] = milliseconds / reference.Milliseconds;
}

} // namespace

int main(int argc, char **argv) {
    return Run_Widget_Benchmarks(argc, argv, [] {
        benchmark::RegisterBenchmark("Keystroke/message_to_sign", [](benchmark::State &state) {
            Keystroke(state, false);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Keystroke/message_received", [](benchmark::State &state) {
            Keystroke(state, true);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("Texts_Alone", Texts_Alone)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("One_Digest", One_Digest)->Unit(benchmark::kNanosecond);
        benchmark::RegisterBenchmark("Twin_Search/n_2147483647", Twin_Search)
            ->Unit(benchmark::kMillisecond);
    });
}
