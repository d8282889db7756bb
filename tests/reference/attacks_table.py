#!/usr/bin/env python3
"""Writes Attacks_Table.h: the attacks on textbook RSA worked out with Python's
own big integers and pow, for the tests to hold the program to. Seeded, so the
table only changes when this script does.
    python3 tests/reference/attacks_table.py | clang-format --assume-filename=Attacks_Table.h \
        > tests/reference/Attacks_Table.h
"""
import math
import random

rng = random.Random(20270102)


def is_prime(n):
    if n < 2:
        return False
    for p in (2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37):
        if n % p == 0:
            return n == p
    d, s = n - 1, 0
    while d % 2 == 0:
        d //= 2
        s += 1
    for a in (2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37):
        x = pow(a, d, n)
        if x in (1, n - 1):
            continue
        for _ in range(s - 1):
            x = x * x % n
            if x == n - 1:
                break
        else:
            return False
    return True


def prime(low, high):
    while True:
        p = rng.randrange(low, high)
        if is_prime(p):
            return p


def egcd(a, b):
    if b == 0:
        return a, 1, 0
    g, x, y = egcd(b, a % b)
    return g, y, x - (a // b) * y


def exponent(phi):
    while True:
        e = rng.randrange(3, min(phi, 1 << 20))
        if math.gcd(e, phi) == 1:
            return e


def iroot(x, r):
    low, high = 0, 1
    while high ** r <= x:
        high *= 2
    while low < high - 1:
        middle = (low + high) // 2
        if middle ** r <= x:
            low = middle
        else:
            high = middle
    return low


def quoted(*values):
    return ", ".join('"%s"' % v for v in values)


TIMES = "\\xC3\\x97"
out = []

out.append("// Chosen Ciphertext: pairs, coded message, s; sent, answer, read.")
out.append("inline const Attack_Case Chosen_Ciphertext_Cases[] = {")
for _ in range(12):
    p, q = prime(1 << 16, 1 << 31), prime(1 << 16, 1 << 31)
    if p == q:
        continue
    n, phi = p * q, (p - 1) * (q - 1)
    e = exponent(phi)
    d = pow(e, -1, phi)
    m = rng.randrange(2, n)
    c = pow(m, e, n)
    while True:
        s = rng.randrange(2, n)
        if math.gcd(s, n) == 1 and c * pow(s, e, n) % n != c:
            break
    sent = c * pow(s, e, n) % n
    answer = pow(sent, d, n)
    read = answer * pow(s, -1, n) % n
    assert read == m
    out.append("    {{%s}, {%s}}," % (quoted("%d, %d" % (e, n), "%d, %d" % (d, n), c, s),
                                      quoted(sent, answer, read)))
out.append("};")

out.append("// Broadcast: three pairs and three coded messages; combined, message.")
out.append("inline const Attack_Case Broadcast_Cases[] = {")
for _ in range(12):
    while True:
        moduli = []
        for _ in range(3):
            p = prime(1 << 10, 1 << 20)
            q = prime(1 << 10, 2147483647 // p)
            if p != q:
                moduli.append(p * q)
        if len(moduli) == 3 and all(math.gcd(a, b) == 1 for a, b in
                                    ((moduli[0], moduli[1]), (moduli[0], moduli[2]),
                                     (moduli[1], moduli[2]))):
            break
    m = rng.randrange(2, min(moduli))
    coded = [pow(m, 3, x) for x in moduli]
    N = moduli[0] * moduli[1] * moduli[2]
    combined = sum(c * (N // x) * pow(N // x, -1, x) for c, x in zip(coded, moduli)) % N
    assert combined == m ** 3 and iroot(combined, 3) == m
    out.append("    {{%s}, {%s}}," % (quoted(*(["3, %d" % x for x in moduli] + coded)),
                                      quoted(combined, m)))
out.append("};")

out.append("// Common Modulus: two pairs and two coded messages; Bezout pair, message.")
out.append("inline const Attack_Case Common_Modulus_Cases[] = {")
for _ in range(12):
    p, q = prime(1 << 16, 1 << 31), prime(1 << 16, 1 << 31)
    n = p * q
    while True:
        e1, e2 = rng.randrange(3, 1 << 40), rng.randrange(3, 1 << 40)
        if math.gcd(e1, e2) == 1:
            break
    while True:
        m = rng.randrange(2, n)
        c1, c2 = pow(m, e1, n), pow(m, e2, n)
        if math.gcd(c1, n) == 1 and math.gcd(c2, n) == 1:
            break
    g, a, b = egcd(e1, e2)
    assert g == 1 and a * e1 + b * e2 == 1
    assert pow(c1, a, n) * pow(c2, b, n) % n == m
    out.append("    {{%s}, {%s}}," % (quoted("%d, %d" % (e1, n), "%d, %d" % (e2, n), c1, c2),
                                      quoted("%d, %d" % (a, b), m)))
out.append("};")

out.append("// Small d: a public pair whose d is below Wiener's bound; d, p, q.")
out.append("inline const Attack_Case Small_D_Cases[] = {")
for _ in range(12):
    while True:
        q = prime(1 << 29, 1 << 31)
        p = prime(q + 1, 2 * q)
        n = p * q
        if n <= 9223372036854775807:
            break
    phi = (p - 1) * (q - 1)
    while True:
        d = rng.randrange(3, int(n ** 0.25 / 3))
        if math.gcd(d, phi) == 1:
            break
    e = pow(d, -1, phi)
    out.append("    {{%s}, {%s}}," % (quoted("%d, %d" % (e, n)), quoted(d, q, p)))
out.append("};")

out.append("// Shared Prime: two pairs; shared prime, primes, private pairs.")
out.append("inline const Attack_Case Shared_Prime_Cases[] = {")
for _ in range(12):
    while True:
        shared, q, r = (prime(1 << 16, 1 << 31) for _ in range(3))
        if len({shared, q, r}) == 3:
            break
    pairs, primes, private = [], [], []
    for other in (q, r):
        n = shared * other
        phi = (shared - 1) * (other - 1)
        e = exponent(phi)
        pairs.append("%d, %d" % (e, n))
        primes.append("%d %s %d" % (min(shared, other), TIMES, max(shared, other)))
        private.append("%d, %d" % (pow(e, -1, phi), n))
    out.append("    {{%s}, {%s}}," % (quoted(*pairs), quoted(shared, *(primes + private))))
out.append("};")

out.append("// Small e: a pair and a coded message; wraps k, message.")
out.append("inline const Attack_Case Small_E_Cases[] = {")
for _ in range(12):
    p, q = prime(1 << 20, 1 << 31), prime(1 << 20, 1 << 31)
    n = p * q
    if math.gcd(3, (p - 1) * (q - 1)) != 1:
        continue
    m = rng.randrange(2, iroot(n * 3000, 3))
    c = pow(m, 3, n)
    k = next(k for k in range(4000) if iroot(c + k * n, 3) ** 3 == c + k * n)
    out.append("    {{%s}, {%s}}," % (quoted("3, %d" % n, c),
                                      quoted(k, iroot(c + k * n, 3))))
out.append("};")

out.append("// Guessing: a pair, a coded message, the guesses; the message, its guesses.")
out.append("inline const Attack_Case Guessing_Cases[] = {")
for _ in range(12):
    p, q = prime(1 << 16, 1 << 31), prime(1 << 16, 1 << 31)
    n = p * q
    e = exponent((p - 1) * (q - 1))
    first = rng.randrange(0, 1 << 40)
    last = first + rng.randrange(0, 3000)
    m = rng.randrange(first, last + 1)
    c = pow(m, e, n)
    found = next(g for g in range(first, last + 1) if pow(g, e, n) == c)
    out.append("    {{%s}, {%s}}," % (quoted("%d, %d" % (e, n), c, first, last),
                                      quoted(found, found - first + 1)))
out.append("};")

print("""// Written by attacks_table.py with Python's big integers: the attacks on
// textbook RSA worked out independently of the program, for its tests.
// Do not edit; run the script instead.
#pragma once

#include <string>
#include <vector>

namespace Reference {

// A page's inputs in the order of its fields, and what it must find.
struct Attack_Case {
    std::vector<std::string> Inputs, Expected;
};
""")
print("\n".join(out))
print("\n} // namespace Reference")
