// Breaking public pairs: the whole run (check, three methods, texts) on key
// sets that Encode / Decode can use, Pollard's rho on 60-bit moduli from two
// 30-bit primes, and trial division's rate beside a plain loop of 64-bit
// divisions over the same divisors.
#include "arithmetic/Factoring.h"
#include "arithmetic/Key_Set.h"
#include "break_key/Break_Run.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

namespace {

struct Pair {
    std::uint64_t e, n;
};

// Key sets as the key-set window makes them from random primes: n from
// 100000000 up to 2147483647, e = 65537 where valid, else the smallest.
std::vector<Pair> Usable_Pairs() {
    std::mt19937_64 generator(2147483647);
    std::vector<Pair> pairs;
    for (int i = 0; i < 64; ++i) {
        const auto [p, q] = Key_Set::Random_Primes(generator);
        const std::uint64_t phi = (p - 1) * (q - 1);
        const std::uint64_t e =
            Key_Set::Gcd(65537, phi) == 1 ? 65537 : Key_Set::Smallest_Exponent(phi).value_or(3);
        pairs.push_back({e, p * q});
    }
    return pairs;
}

void BM_All_Methods_Usable_Key_Sets(benchmark::State &state) {
    const std::vector<Pair> pairs = Usable_Pairs();
    std::size_t next = 0;
    for (auto _ : state) {
        const Pair &pair = pairs[next++ % pairs.size()];
        benchmark::DoNotOptimize(Run_Methods(pair.e, pair.n, {}, {}));
    }
}
BENCHMARK(BM_All_Methods_Usable_Key_Sets)->Unit(benchmark::kMillisecond);

// The median over the moduli as well as the mean: rho's steps vary with n.
void BM_Pollards_Rho_60_Bits(benchmark::State &state) {
    std::mt19937_64 generator(60);
    std::vector<std::uint64_t> moduli;
    for (int i = 0; i < 32; ++i) {
        moduli.push_back(Factoring::Random_Public_Pair(60, generator).N);
    }
    std::vector<double> milliseconds;
    std::size_t next = 0;
    for (auto _ : state) {
        const std::uint64_t n = moduli[next++ % moduli.size()];
        const auto start = std::chrono::steady_clock::now();
        Factoring::Step_Watch watch;
        benchmark::DoNotOptimize(Factoring::Pollards_Rho(n, watch));
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::nth_element(milliseconds.begin(), milliseconds.begin() + milliseconds.size() / 2,
                     milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
}
// Every modulus once per run.
BENCHMARK(BM_Pollards_Rho_60_Bits)->Unit(benchmark::kMillisecond)->Iterations(32);

// 2097143 x 274879087667: 60 bits, and 1 + (2097143 - 1) / 2 = 1048572
// divisions to its smaller prime.
constexpr std::uint64_t Trial_N = 576460754547235381ULL;
constexpr std::uint64_t Trial_P = 2097143;
constexpr std::uint64_t Trial_Divisions = 1 + (Trial_P - 1) / 2;

void BM_Trial_Division_60_Bits(benchmark::State &state) {
    for (auto _ : state) {
        Factoring::Step_Watch watch;
        const auto search = Factoring::Trial_Division(Trial_N, watch);
        if (search.Steps != Trial_Divisions) {
            state.SkipWithError("trial division counted other than 1048572 divisions");
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Trial_Divisions));
}
BENCHMARK(BM_Trial_Division_60_Bits)->Unit(benchmark::kMillisecond);

// The least any trial division can do: one 64-bit division by 2, then by
// every odd number up to the smaller prime.
void BM_Plain_64_Bit_Divisions(benchmark::State &state) {
    for (auto _ : state) {
        std::uint64_t n = Trial_N;
        benchmark::DoNotOptimize(n);
        std::uint64_t divisor = 3;
        if (n % 2 != 0) {
            while (n % divisor != 0) {
                divisor += 2;
            }
        }
        benchmark::DoNotOptimize(divisor);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Trial_Divisions));
}
BENCHMARK(BM_Plain_64_Bit_Divisions)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
