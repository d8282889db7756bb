// The attacks on textbook RSA: Small e's whole search of 1,000,000 wraps and
// 10,000,000 guesses with the example's pair, each on one core, and each live
// page's rule worked out once with its example filled in, as a keystroke
// makes it do.
#include "attacks/Attack_Run.h"

#include <benchmark/benchmark.h>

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

} // namespace

BENCHMARK_MAIN();
