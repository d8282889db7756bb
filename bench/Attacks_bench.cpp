// The attacks on textbook RSA: Small e's whole search of 1,000,000 wraps and
// 10,000,000 guesses with the example's pair, each on one core, each live
// page's rule worked out once with its example filled in, as a keystroke
// makes it do, and a keystroke in each live page of the window on Qt's
// offscreen platform, with its example filled in: a digit typed at the end
// of the page's last input and erased, one key an iteration.
#include "Widget_Bench.h"
#include "attacks/Attack_Run.h"
#include "attacks/Attacks_Unit.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using namespace Attacks_Text;

void BM_Small_E_Million_Wraps(benchmark::State &state) {
    // 268718556 is the message 2000000000 cubed, wrapped too often to be
    // found: every one of the 1,000,000 wraps is tried.
    const Search_Start start = Check_Small_E("3, 2145727459", "268718556");
    for (auto _ : state) {
        const Page page = Run_Small_E(start, {}, {});
        if (page.Found) {
            state.SkipWithError("the message was found");
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 1'000'001);
}
BENCHMARK(BM_Small_E_Million_Wraps)->Unit(benchmark::kMillisecond);

void BM_Guessing_Ten_Million(benchmark::State &state) {
    // The example's pair, and a coded message that no guess from 1 to
    // 10,000,000 codes as.
    const Search_Start start = Check_Guessing("7, 486982313", "2", "1", "10000000");
    for (auto _ : state) {
        const Page page = Run_Guessing(start, {}, {});
        if (page.Found) {
            state.SkipWithError("a guess was found");
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 10'000'000);
}
BENCHMARK(BM_Guessing_Ten_Million)->Unit(benchmark::kMillisecond);

void BM_Chosen_Ciphertext_Rule(benchmark::State &state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Chosen_Ciphertext("17, 3233", "2753, 3233", "2790", "2"));
    }
}
BENCHMARK(BM_Chosen_Ciphertext_Rule)->Unit(benchmark::kMicrosecond);

void BM_Broadcast_Rule(benchmark::State &state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Broadcast({"3, 2121062989", "3, 2123550643", "3, 2126869699"},
                                           {"330076845", "794849713", "2055993073"}));
    }
}
BENCHMARK(BM_Broadcast_Rule)->Unit(benchmark::kMicrosecond);

void BM_Common_Modulus_Rule(benchmark::State &state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Common_Modulus("7, 3233", "11, 3233", "1317", "2811"));
    }
}
BENCHMARK(BM_Common_Modulus_Rule)->Unit(benchmark::kMicrosecond);

void BM_Small_D_Rule(benchmark::State &state) {
    // The 63-bit pair whose d is not small enough: every convergent is tried.
    for (auto _ : state) {
        benchmark::DoNotOptimize(Small_D("3692124318595058747, 4800000048400000121"));
    }
}
BENCHMARK(BM_Small_D_Rule)->Unit(benchmark::kMicrosecond);

void BM_Shared_Prime_Rule(benchmark::State &state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Shared_Prime("17, 3233", "11, 4331"));
    }
}
BENCHMARK(BM_Shared_Prime_Rule)->Unit(benchmark::kMicrosecond);

// The pages that work out their results at every keystroke.
const Page_Kind Live_Pages[] = {Page_Kind::Chosen_Ciphertext, Page_Kind::Broadcast,
                                Page_Kind::Common_Modulus, Page_Kind::Small_D,
                                Page_Kind::Shared_Prime};

// The window shown on the page, its example filled in by its button.
void Keystroke(benchmark::State &state, Page_Kind Kind) {
    const auto window = std::make_unique<TForm_Attacks>(nullptr);
    window->Show();
    TAttack_Page &page = window->Page(Kind);
    window->TabControl_Pages->SetTabIndex(static_cast<int>(&page - window->Pages.data()));
    QTest::mouseClick(page.Example->Widget(), Qt::LeftButton);
    QCoreApplication::processEvents();
    const std::string line = page.Line->Caption();
    TEdit *field = page.Inputs.back();
    const std::string example = field->Text();
    field->SetFocus();
    field->SetSelStart(static_cast<int>(example.size()));
    bool type = true;
    for (auto _ : state) {
        QTest::keyClick(field->Widget(), type ? Qt::Key_1 : Qt::Key_Backspace);
        type = !type;
    }
    if (field->Text() != (type ? example : example + "1")) {
        state.SkipWithError("the keystrokes did not reach the field as expected");
    }
    if (type && page.Line->Caption() != line) {
        state.SkipWithError("the example no longer works out as it did");
    }
}

} // namespace

int main(int argc, char **argv) {
    return Run_Widget_Benchmarks(argc, argv, [] {
        for (const Page_Kind kind : Live_Pages) {
            std::string name = "Keystroke/" + Page_Name(kind);
            std::replace(name.begin(), name.end(), ' ', '_');
            benchmark::RegisterBenchmark(name.c_str(), [kind](benchmark::State &state) {
                Keystroke(state, kind);
            })->Unit(benchmark::kMicrosecond);
        }
    });
}
