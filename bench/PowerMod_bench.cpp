// PowerMod against an independent 128-bit computation and against a frozen
// copy of its loop as it stood before the working steps shared it, on the
// largest operands and on random 31-bit ones.
#include "arithmetic/StandardUnit.h"
#include "arithmetic/Wide_Integers.h"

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
    const Uint128 m = modulus < 0 ? -static_cast<Int128>(modulus) : modulus;
    Uint128 b = (base < 0 ? -static_cast<Int128>(base) : base) % m;
    std::uint64_t e = exponent < 0 ? -static_cast<Int128>(exponent) : exponent;
    Uint128 result = 1;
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

// PowerMod as it was written before its loop became a template with an
// observer; kept unchanged so that the shared loop is timed against it. Not
// inlined, so that it is called as PowerMod is, from another unit.
std::uint64_t Frozen_Magnitude(std::int64_t value) {
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

[[gnu::noinline]] std::int64_t Frozen_PowerMod(std::int64_t base, std::int64_t exponent,
                                               std::int64_t modulus) {
    if (modulus == 0 || base > StandardUnit::Max_Operand || exponent > StandardUnit::Max_Operand ||
        modulus > StandardUnit::Max_Operand) {
        return -1;
    }
    std::uint64_t power = Frozen_Magnitude(base);
    std::uint64_t remaining = Frozen_Magnitude(exponent);
    const std::uint64_t divisor = Frozen_Magnitude(modulus);
    std::uint64_t accumulator = 1;
    while (remaining > 0) {
        if (remaining & 1U) {
            accumulator = (accumulator * power) % divisor;
        }
        power = (power * power) % divisor;
        remaining /= 2;
    }
    return static_cast<std::int64_t>(accumulator);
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
BENCHMARK(Largest<Frozen_PowerMod>)->Name("FrozenLoop/largest");
BENCHMARK(Largest<Reference>)->Name("Reference128/largest");
BENCHMARK(Random31Bit<StandardUnit::PowerMod>)->Name("PowerMod/random31");
BENCHMARK(Random31Bit<Frozen_PowerMod>)->Name("FrozenLoop/random31");
BENCHMARK(Random31Bit<Reference>)->Name("Reference128/random31");

} // namespace

BENCHMARK_MAIN();
