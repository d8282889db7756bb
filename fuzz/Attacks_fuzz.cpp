// The seven attacks on textbook RSA on arbitrary field texts and on key sets
// made from primes: whatever a page finds must hold. A found message always
// codes as the coded message given (checked with the reference power), found
// primes always multiply to n, a Bezout pair gives 1, and a private exponent
// inverts e. The searches run with short limits, so that one input stays fast.
#include "Reference.h"
#include "Require.h"
#include "arithmetic/Key_Set.h"
#include "arithmetic/Wide_Integers.h"
#include "attacks/Attack_Run.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using Fuzz::Require;
using Wide = Uint128;
using namespace Attacks_Text;

// Two cuts at the spaces as well as the two UTF-8 bytes of the sign, so both halves are left as
// bare digits.
const std::string Times = " \xC3\x97 ";

// Reads the digits of Text in order and skips everything else, so "1 2a3" gives 123. A text
// without digits gives 0, and a number past 64 bits wraps, so a sign or an overflow is not noticed
// here.
std::uint64_t Number(const std::string &Text) {
    std::uint64_t value = 0;
    for (const char c : Text) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + static_cast<std::uint64_t>(c - '0');
        }
    }
    return value;
}

// "a, b" or "p × q" as its two numbers.
std::array<std::uint64_t, 2> Two(const std::string &Text, const std::string &Between) {
    // The split is at the first Between. Each half then goes through Number, which ignores stray
    // characters around the digits.
    const std::size_t at = Text.find(Between);
    Require(at != std::string::npos, "a result is not two numbers");
    return {Number(Text.substr(0, at)), Number(Text.substr(at + Between.size()))};
}

// The least prime not below From: From itself when it is prime, else the next one up, so 8 gives
// 11. The result can therefore lie above the range that From was drawn from.
std::uint64_t Next_Prime(std::uint64_t From) {
    while (!Key_Set::Is_Prime(From)) {
        ++From;
    }
    return From;
}

// A field's text: noise, a number, or a key pair, as the input chooses.
std::string Field(FuzzedDataProvider &Input) {
    switch (Input.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return Input.ConsumeRandomLengthString(48);
    case 1:
        return std::to_string(Input.ConsumeIntegralInRange<std::uint64_t>(0, 5000));
    case 2:
        return std::to_string(Input.ConsumeIntegral<std::uint64_t>());
    default:
        // The form that the pair fields read, with a small e. The second number may be 0, so pairs
        // with an unusable modulus are tried as well.
        return std::to_string(Input.ConsumeIntegralInRange<std::uint64_t>(1, 100)) + ", " +
               std::to_string(Input.ConsumeIntegralInRange<std::uint64_t>(0, 100000));
    }
}

// N is P times Q, and D inverts E modulo (P - 1) * (Q - 1). Make_Key hands out a Key only with
// those relations in place.
struct Key {
    std::uint64_t P = 0, Q = 0, N = 0, E = 0, D = 0;
};

// A key set from two primes the input chooses, below Largest so that their
// product stays within 63 bits; none where e has no inverse.
std::optional<Key> Make_Key(FuzzedDataProvider &Input, std::uint64_t Largest) {
    Key key;
    key.P = Next_Prime(Input.ConsumeIntegralInRange<std::uint64_t>(2, Largest));
    key.Q = Next_Prime(Input.ConsumeIntegralInRange<std::uint64_t>(2, Largest));
    // (p - 1) * (q - 1) counts the units modulo p * q only for different primes. With p equal to q
    // a d worked out from it would not undo e.
    if (key.P == key.Q) {
        return std::nullopt;
    }
    key.N = key.P * key.Q;
    const std::uint64_t phi = (key.P - 1) * (key.Q - 1);
    // e may be any number up to phi, so many draws have no inverse and end without a key. With p =
    // 3 and q = 5, phi is 8: e = 3 gives d = 3, while e = 4 shares a factor with 8 and gives none.
    key.E = Input.ConsumeIntegralInRange<std::uint64_t>(1, phi);
    const auto inverse = Key_Set::Modular_Inverse(key.E % phi, phi).Inverse;
    if (!inverse && phi != 1) {
        return std::nullopt;
    }
    key.D = inverse.value_or(1);
    return key;
}

std::string Pair(std::uint64_t A, std::uint64_t B) {
    return std::to_string(A) + ", " + std::to_string(B);
}

// e and n as the pair fields read them: the digits before the first comma,
// and all digits after it.
std::array<std::uint64_t, 2> Pair_Of(const std::string &Text) {
    // Without a comma, find gives npos: the first part is then the whole text, and npos + 1 wraps
    // to 0, so the second part is the whole text too. "12" reads as 12 and 12.
    const std::size_t comma = Text.find(',');
    return {Number(Text.substr(0, comma)), Number(Text.substr(comma + 1))};
}

std::uint64_t Power(std::uint64_t Base, std::uint64_t Exponent, std::uint64_t Modulus) {
    return Reference::Power(Base, Exponent, Modulus);
}

// In holds the public pair, the private pair, c and one more field, in that order. A page that
// finds nothing makes no claim, so it passes unjudged.
void Check_Chosen_Ciphertext(const std::array<std::string, 4> &In) {
    const Page page = Chosen_Ciphertext(In[0], In[1], In[2], In[3]);
    if (!page.Found) {
        return;
    }
    const auto [e, n] = Pair_Of(In[0]);
    // The power lies below n but is compared with c as typed, not with c reduced. A message
    // reported for a c of n or more would fail here.
    Require(Power(Number(page.Results[2]), e, n) == Number(In[2]),
            "chosen ciphertext: the message read does not code as c");
}

// Runs the two stages in order: the field check gives a start, and only a start without an error
// goes on to the search.
void Check_Small_E(const std::array<std::string, 2> &In) {
    // The qualified name is needed: plain Check_Small_E would mean this function, which hides the
    // one that the using directive brings in.
    const Search_Start start = Attacks_Text::Check_Small_E(In[0], In[1]);
    if (!start.Error.empty()) {
        return;
    }
    constexpr std::uint64_t most = 2000;
    // The limit caps the work of one input, so a message that needs a larger k is not found. That
    // is a permitted outcome, which the next check tells by the start of the page's line.
    const Page page = Run_Small_E(start, {}, {}, most);
    Require(page.Found || page.Line.starts_with("No c + k"), "small e: neither found nor not");
    if (page.Found) {
        const std::uint64_t message = Number(page.Results[1]);
        Require(Power(message, start.E, start.N) == start.C,
                "small e: the message does not code as c");
        Require(Number(page.Results[0]) <= most, "small e: k past the limit");
    }
}

// In[0] to In[2] are the three public pairs and In[3] to In[5] the coded messages; pair i belongs
// to In[3 + i].
void Check_Broadcast(const std::array<std::string, 6> &In) {
    const Page page = Broadcast({In[0], In[1], In[2]}, {In[3], In[4], In[5]});
    if (!page.Found) {
        return;
    }
    const std::uint64_t message = Number(page.Results[1]);
    for (std::size_t i = 0; i < 3; ++i) {
        // The exponent is fixed at 3 and not read from the pair. A message found for pairs with
        // another e would still have to cube to each c.
        Require(Power(message, 3, Pair_Of(In[i])[1]) == Number(In[3 + i]),
                "broadcast: the message does not code as each c");
    }
}

// Both pairs are meant to share n, so n is taken from the first pair and only e from the second.
// The one message found must code as c1 under e1 and as c2 under e2.
void Check_Common_Modulus(const std::array<std::string, 4> &In) {
    const Page page = Common_Modulus(In[0], In[1], In[2], In[3]);
    if (!page.Found) {
        return;
    }
    const auto [e1, n] = Pair_Of(In[0]);
    const std::uint64_t e2 = Pair_Of(In[1])[0];
    const std::uint64_t message = Number(page.Results[1]);
    Require(Power(message, e1, n) == Number(In[2]) && Power(message, e2, n) == Number(In[3]),
            "common modulus: the message does not code as c1 and c2");
    const std::string &bezout = page.Results[0];
    const std::size_t comma = bezout.find(", ");
    // stoll keeps the minus sign, which Number would drop, and one of the two factors is usually
    // negative: for e1 = 17 and e2 = 5, a = -2 and b = 7 give -34 + 35 = 1. The signed 128-bit
    // type holds the products with 64-bit exponents.
    const Int128 a = std::stoll(bezout.substr(0, comma));
    const Int128 b = std::stoll(bezout.substr(comma + 2));
    Require(a * e1 + b * e2 == 1, "common modulus: the Bezout pair does not give 1");
}

// The page's results are d, p and q in that order, with the smaller prime first.
void Check_Small_D(const std::string &In) {
    const Page page = Small_D(In);
    if (!page.Found) {
        return;
    }
    const auto [e, n] = Pair_Of(In);
    const std::uint64_t d = Number(page.Results[0]), p = Number(page.Results[1]),
                        q = Number(page.Results[2]);
    // The product is taken in 128 bits. In 64 bits it could wrap, and two wrong factors could then
    // seem to give n.
    Require(static_cast<Wide>(p) * q == n && p <= q, "small d: the primes do not multiply to n");
    Require(Key_Set::Is_Prime(p) && Key_Set::Is_Prime(q), "small d: a factor is not prime");
    const Wide phi = static_cast<Wide>(p - 1) * (q - 1);
    Require(static_cast<Wide>(e) * d % phi == 1, "small d: d does not invert e");
}

// Results[0] is the shared prime, Results[1] and Results[2] the factors of the two moduli, and
// Results[3] and Results[4] their private pairs. Field i goes with entries 1 + i and 3 + i.
void Check_Shared_Prime(const std::array<std::string, 2> &In) {
    const Page page = Shared_Prime(In[0], In[1]);
    if (!page.Found) {
        return;
    }
    const std::uint64_t shared = Number(page.Results[0]);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto [e, n] = Pair_Of(In[i]);
        const auto [p, q] = Two(page.Results[1 + i], Times);
        Require(static_cast<Wide>(p) * q == n && p <= q && (p == shared || q == shared),
                "shared prime: the primes do not multiply to n");
        // An empty private pair claims nothing and is passed over, while the factors above are
        // checked either way.
        if (!page.Results[3 + i].empty()) {
            const auto [d, modulus] = Two(page.Results[3 + i], ", ");
            Require(modulus == n, "shared prime: the private pair has another n");
            const Wide phi = static_cast<Wide>(p - 1) * (q - 1);
            // 1 % phi covers p = q = 2, where phi is 1 and every remainder is 0; for a larger phi
            // it is simply 1.
            Require(static_cast<Wide>(e) * d % phi == 1 % phi, "shared prime: d does not invert e");
        }
    }
}

void Check_Guessing(const std::array<std::string, 4> &In) {
    const Search_Start start = Attacks_Text::Check_Guessing(In[0], In[1], In[2], In[3]);
    // A wide span is skipped, as the run may try each guess in it. The span of 1500 that
    // Check_Key_Sets asks for stays under this bound.
    if (!start.Error.empty() || start.To - start.From > 3000) {
        return;
    }
    const Page page = Run_Guessing(start, {}, {});
    if (page.Found) {
        const std::uint64_t message = Number(page.Results[0]);
        Require(Power(message, start.E, start.N) == start.C,
                "guessing: the message does not code as c");
        // Both ends count as guesses, so a message equal to From or To is accepted.
        Require(message >= start.From && message <= start.To, "guessing: outside the guesses");
    }
}

// Each field makes its own choice of form, so one input can mix noise, plain numbers and pairs.
// The place in the array decides what the field means to the check.
template <std::size_t Count> std::array<std::string, Count> Fields(FuzzedDataProvider &Input) {
    std::array<std::string, Count> fields;
    for (std::string &field : fields) {
        field = Field(Input);
    }
    return fields;
}

// Inputs that a real key set makes, so that the attacks have something to
// find.
void Check_Key_Sets(FuzzedDataProvider &Input) {
    const std::optional<Key> key = Make_Key(Input, 3037000499); // p * q below 2^63
    if (!key) {
        return;
    }
    // The message stays below n, since coding works modulo n and a larger one could only come back
    // reduced.
    const std::uint64_t message = Input.ConsumeIntegralInRange<std::uint64_t>(0, key->N - 1);
    const std::uint64_t coded = Power(message, key->E, key->N);
    const std::string pub = Pair(key->E, key->N);
    Check_Chosen_Ciphertext({pub, Pair(key->D, key->N), std::to_string(coded), Field(Input)});
    Check_Small_E({pub, std::to_string(coded)});
    Check_Small_D(pub);
    Check_Small_D(Pair(key->D, key->N)); // d and e swap places: a small e is a small d
    // A second exponent under the same n, for which the same message is coded again. It is not
    // matched to the first, so exponents that share a factor occur too.
    const std::uint64_t other = Input.ConsumeIntegralInRange<std::uint64_t>(1, 1U << 20);
    Check_Common_Modulus({pub, Pair(other, key->N), std::to_string(coded),
                          std::to_string(Power(message, other, key->N))});
    // Nothing keeps this prime apart from P and Q, so the second modulus can also equal the first
    // or be the square of P.
    const std::uint64_t third =
        Next_Prime(Input.ConsumeIntegralInRange<std::uint64_t>(2, 3037000499));
    Check_Shared_Prime(
        {pub, Pair(Input.ConsumeIntegralInRange<std::uint64_t>(1, 1U << 20), key->P * third)});
    // The smaller of message and 1000 is taken off, so the start cannot wrap below 0, and the span
    // always holds the message: 300 gives 0 to 1500, and 5000 gives 4000 to 5500.
    const std::uint64_t from = message - std::min<std::uint64_t>(message, 1000);
    Check_Guessing({pub, std::to_string(coded), std::to_string(from), std::to_string(from + 1500)});
    // Broadcast: three small key sets with e = 3 and one message below them.
    std::array<std::string, 6> broadcast;
    // Starts at the largest value, so that the first modulus replaces it.
    std::uint64_t smallest = ~std::uint64_t{0};
    std::array<std::uint64_t, 3> moduli{};
    // The primes are drawn freely, so two moduli may share a factor or one may be a square.
    // Check_Broadcast judges only what the page claims to have found.
    for (std::size_t i = 0; i < 3; ++i) {
        const std::uint64_t p = Next_Prime(Input.ConsumeIntegralInRange<std::uint64_t>(2, 46340));
        const std::uint64_t q = Next_Prime(Input.ConsumeIntegralInRange<std::uint64_t>(2, 46340));
        moduli[i] = p * q;
        smallest = std::min(smallest, moduli[i]);
        broadcast[i] = Pair(3, moduli[i]);
    }
    // Below the smallest modulus means below all three, so the same message is valid under each.
    // The smallest product is 4, so the range is never empty.
    const std::uint64_t small = Input.ConsumeIntegralInRange<std::uint64_t>(0, smallest - 1);
    for (std::size_t i = 0; i < 3; ++i) {
        broadcast[3 + i] = std::to_string(Power(small, 3, moduli[i]));
    }
    Check_Broadcast(broadcast);
}

} // namespace

// The first draw picks the route: 0 to 6 give free field texts to one attack, and 7 builds real
// keys and tries all seven. An empty input draws the lower bound, 0. Returning 0 lets libFuzzer
// keep the input in its corpus.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size) {
    FuzzedDataProvider input(Data, Size);
    switch (input.ConsumeIntegralInRange(0, 7)) {
    case 0:
        Check_Chosen_Ciphertext(Fields<4>(input));
        break;
    case 1:
        Check_Small_E(Fields<2>(input));
        break;
    case 2:
        Check_Broadcast(Fields<6>(input));
        break;
    case 3:
        Check_Common_Modulus(Fields<4>(input));
        break;
    case 4:
        Check_Small_D(Field(input));
        break;
    case 5:
        Check_Shared_Prime(Fields<2>(input));
        break;
    case 6:
        Check_Guessing(Fields<4>(input));
        break;
    default:
        Check_Key_Sets(input);
        break;
    }
    return 0;
}
