// How long the Sign and Verify window takes to handle a keystroke, on Qt's
// offscreen platform, with a message at its full 200 characters and both
// sides shown: a letter typed and erased at the end of the message to sign
// (its digest, fingerprint and signature change, the message received
// follows, both sides and the working are worked out again) and in the
// message received (the verifying side alone). Beside them, the texts alone
// for the same inputs, one digest alone, and the whole twin-message search
// with n = 2147483647 (112,684 variants).
#include "Widget_Bench.h"
#include "sign_verify/Sign_Verify_Text.h"
#include "sign_verify/Sign_Verify_Unit.h"
#include "sign_verify/Twin_Search.h"
#include "vcl/Application.h"
#include "vcl/Digest.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

#include <memory>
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

void Twin_Search(benchmark::State &state) {
    for (auto _ : state) {
        const Sign_Verify_Text::Twin_Report report =
            Sign_Verify_Text::Find_Twins("I owe Bob 10 euros.", "I owe Bob 10000 euros.",
                                         2147483647, Sha256, std::stop_token(), nullptr);
        if (report.Variants != 112684U) {
            state.SkipWithError("the search did not end after 112684 variants");
        }
    }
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
