// PowerMod against an independent 128-bit computation, on the largest
// operands and on random 31-bit ones.
#include "StandardUnit.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

std::int64_t Reference(std::int64_t base, std::int64_t exponent, std::int64_t modulus) {
    if (modulus == 0 || base > StandardUnit::Max_Operand || exponent > StandardUnit::Max_Operand ||
        modulus > StandardUnit::Max_Operand) {
        return -1;
    }
    const unsigned __int128 m = modulus < 0 ? -static_cast<__int128>(modulus) : modulus;
    unsigned __int128 b = (base < 0 ? -static_cast<__int128>(base) : base) % m;
    std::uint64_t e = exponent < 0 ? -static_cast<__int128>(exponent) : exponent;
    unsigned __int128 result = 1;
    if (e == 0) {
        return 1;
    }
    while (e > 0) {
        if (e & 1U) {
            result = result * b % m;
        }
        b = b * b % m;
        e >>= 1;
    }
    return static_cast<std::int64_t>(result);
}

struct Triple {
    std::int64_t base, exponent, modulus;
};

std::vector<Triple> Random_Triples() {
    std::mt19937_64 random(31);
    std::vector<Triple> triples(1024);
    for (Triple &t : triples) {
        t = {static_cast<std::int64_t>(random() >> 33), static_cast<std::int64_t>(random() >> 33),
             static_cast<std::int64_t>(random() >> 33) | 1};
    }
    return triples;
}

template <std::int64_t (*Power)(std::int64_t, std::int64_t, std::int64_t)>
void Largest(benchmark::State &state) {
    for (auto _ : state) {
        std::int64_t base = 2147483646, exponent = 2147483647, modulus = 2147483647;
        benchmark::DoNotOptimize(base);
        benchmark::DoNotOptimize(exponent);
        benchmark::DoNotOptimize(modulus);
        benchmark::DoNotOptimize(Power(base, exponent, modulus));
    }
}

template <std::int64_t (*Power)(std::int64_t, std::int64_t, std::int64_t)>
void Random31Bit(benchmark::State &state) {
    const std::vector<Triple> triples = Random_Triples();
    std::size_t next = 0;
    for (auto _ : state) {
        const Triple &t = triples[next++ % triples.size()];
        benchmark::DoNotOptimize(Power(t.base, t.exponent, t.modulus));
    }
}

BENCHMARK(Largest<StandardUnit::PowerMod>)->Name("PowerMod/largest");
BENCHMARK(Largest<Reference>)->Name("Reference128/largest");
BENCHMARK(Random31Bit<StandardUnit::PowerMod>)->Name("PowerMod/random31");
BENCHMARK(Random31Bit<Reference>)->Name("Reference128/random31");

} // namespace

BENCHMARK_MAIN();
