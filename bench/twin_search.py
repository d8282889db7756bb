#!/usr/bin/env python3
"""The twin-message search of the Sign and Verify window, written plainly in
Python with hashlib, as a reference for the program's own search: the same
variants in the same order (variant 1 of the message to sign, variant 1 of
the message to slip in, variant 2 of each, ...; a variant is the text, a
space and its number, as UTF-8), each fingerprint (the SHA-256 digest read as
one big-endian number, modulo n) kept once per side, until one side meets a
fingerprint that the other side has seen.

    twin_search.py [--repetitions N] [SIGN SLIP MODULUS]

Prints the variants tried, the twins and their fingerprint, and the processor
and wall time of one search in milliseconds (the median of N searches, 5
unless given), one "name: value" a line.
"""
import argparse
import hashlib
import statistics
import time


def find_twins(sign, slip, modulus):
    sign_seen, slip_seen = {}, {}
    variants = 0
    k = 0
    while True:
        k += 1
        variants += 1
        sign_variant = f"{sign} {k}"
        fingerprint = int.from_bytes(hashlib.sha256(sign_variant.encode()).digest(), "big") % modulus
        sign_seen.setdefault(fingerprint, k)
        if fingerprint in slip_seen:
            return variants, sign_variant, f"{slip} {slip_seen[fingerprint]}", fingerprint
        variants += 1
        slip_variant = f"{slip} {k}"
        fingerprint = int.from_bytes(hashlib.sha256(slip_variant.encode()).digest(), "big") % modulus
        slip_seen.setdefault(fingerprint, k)
        if fingerprint in sign_seen:
            return variants, f"{sign} {sign_seen[fingerprint]}", slip_variant, fingerprint


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--repetitions", type=int, default=5)
    parser.add_argument("sign", nargs="?", default="I owe Bob 10 euros.")
    parser.add_argument("slip", nargs="?", default="I owe Bob 10000 euros.")
    parser.add_argument("modulus", nargs="?", type=int, default=2147483647)
    arguments = parser.parse_args()
    processor, wall = [], []
    for _ in range(arguments.repetitions):
        wall_start, processor_start = time.perf_counter(), time.process_time()
        result = find_twins(arguments.sign, arguments.slip, arguments.modulus)
        processor.append(time.process_time() - processor_start)
        wall.append(time.perf_counter() - wall_start)
    variants, sign_variant, slip_variant, fingerprint = result
    print(f"variants: {variants}")
    print(f"sign: {sign_variant}")
    print(f"slip: {slip_variant}")
    print(f"fingerprint: {fingerprint}")
    print(f"processor_ms: {statistics.median(processor) * 1000:.2f}")
    print(f"wall_ms: {statistics.median(wall) * 1000:.2f}")


if __name__ == "__main__":
    main()
