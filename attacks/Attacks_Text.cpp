#include "attacks/Attacks_Text.h"

#include "arithmetic/Key_Set.h"
#include "arithmetic/Power_Loop.h"
#include "arithmetic/Text_Rules.h"

#include <algorithm>
#include <initializer_list>

namespace Attacks_Text {

namespace {

using Attack_Numbers::Power_Mod;
using Attack_Numbers::Search_Outcome;
using Attack_Numbers::Wide;
using Attack_Numbers::Wide_Text;
using Text_Rules::Is_Digit;
using Text_Rules::Number_Text;

// The multiplication sign U+00D7, in UTF-8.
constexpr std::string_view Times_Sign = "\xC3\x97";

std::string Text(std::uint64_t Value) {
    return Number_Text(Value);
}

std::string Times(const std::string &A, const std::string &B) {
    return A + " " + std::string(Times_Sign) + " " + B;
}

std::string Times(std::uint64_t A, std::uint64_t B) {
    return Times(Text(A), Text(B));
}

std::string Pair_Text(std::uint64_t A, std::uint64_t B) {
    return Text(A) + ", " + Text(B);
}

// The digits of a number field: whether there are any, and whether the
// number is too large to read.
struct Number_Reading {
    bool Present = false;
    bool Too_Large = false;
    std::uint64_t Value = 0;
};

Number_Reading Read_Number(std::string_view Text) {
    Number_Reading reading;
    std::size_t count = 0;
    for (const char c : Text) {
        if (!Is_Digit(c)) {
            continue;
        }
        reading.Present = true;
        if (count == 0 && c == '0') {
            continue;
        }
        // Past Most_Digits the value is no longer needed, and would wrap.
        if (++count <= Most_Digits) {
            reading.Value = reading.Value * 10 + static_cast<std::uint64_t>(c - '0');
        }
    }
    reading.Too_Large = count > Most_Digits || reading.Value > Largest_Number;
    return reading;
}

// Reads a page's fields in their order and keeps the first line that
// applies.
class Reader {
public:
    std::string Error;

    bool Ok() const { return Error.empty(); }

    // A key pair "x, n" whose exponent is named Letter.
    void Pair(std::string_view Field, const std::string &What, const std::string &Letter,
              std::uint64_t &Exponent, std::uint64_t &Modulus) {
        if (!Ok()) {
            return;
        }
        const std::string pair = Filter_Pair(Field);
        const std::size_t comma = pair.find(',');
        if (comma == std::string::npos) {
            Error = Type_Pair(What, Letter);
            return;
        }
        const Number_Reading exponent = Read_Number(std::string_view(pair).substr(0, comma));
        const Number_Reading modulus = Read_Number(std::string_view(pair).substr(comma));
        if (!exponent.Present || !modulus.Present) {
            Error = Type_Pair(What, Letter);
        } else if (exponent.Too_Large || modulus.Too_Large) {
            Error = Too_Large_Line;
        } else if (modulus.Value < 2) {
            Error = "In the " + What + ", n must be at least 2.";
        } else if (exponent.Value < 1) {
            Error = "In the " + What + ", " + Letter + " must be at least 1.";
        } else {
            Exponent = exponent.Value;
            Modulus = modulus.Value;
        }
    }

    void Number(std::string_view Field, const std::string &What, std::uint64_t &Value) {
        if (!Ok()) {
            return;
        }
        const Number_Reading number = Read_Number(Field);
        if (!number.Present) {
            Error = "Type the " + What + ".";
        } else if (number.Too_Large) {
            Error = Too_Large_Line;
        } else {
            Value = number.Value;
        }
    }

    // A coded message must be a remainder modulo its n.
    void Below(std::uint64_t Coded, std::uint64_t Modulus, const std::string &What,
               const std::string &Modulus_Name) {
        if (Ok() && Coded >= Modulus) {
            Error = "The " + What + " must be below " + Modulus_Name + ".";
        }
    }

private:
    static std::string Type_Pair(const std::string &What, const std::string &Letter) {
        return "Type the " + What + " as " + Letter + ", n.";
    }
};

Page Failed(std::size_t Results, const std::string &Line) {
    Page page;
    page.Results.assign(Results, "");
    page.Line = Line;
    page.Working = {Line};
    return page;
}

std::optional<std::uint64_t> Inverse(std::uint64_t Value, std::uint64_t Modulus) {
    return Key_Set::Modular_Inverse(Value % Modulus, Modulus).Inverse;
}

// "2^17 mod 3233 = 1752"
std::string Power_Line(std::uint64_t Base, std::uint64_t Exponent, std::uint64_t Modulus) {
    return Text(Base) + "^" + Text(Exponent) + " mod " + Text(Modulus) + " = " +
           Text(Power_Mod(Base, Exponent, Modulus));
}

using Cells = std::vector<std::string>;

// A table of right-aligned columns, each two characters wider than its
// widest cell, with "..." where rows were left out.
std::vector<std::string> Table(const Cells &Headings, const std::vector<Cells> &Head,
                               const std::vector<Cells> &Tail = {}) {
    std::vector<std::size_t> widths(Headings.size());
    for (std::size_t i = 0; i < Headings.size(); ++i) {
        widths[i] = Text_Rules::Character_Count(Headings[i]);
    }
    for (const std::vector<Cells> *rows : {&Head, &Tail}) {
        for (const Cells &cells : *rows) {
            for (std::size_t i = 0; i < cells.size() && i < widths.size(); ++i) {
                widths[i] = std::max(widths[i], Text_Rules::Character_Count(cells[i]));
            }
        }
    }
    const auto line = [&](const Cells &cells) {
        std::string text;
        for (std::size_t i = 0; i < cells.size() && i < widths.size(); ++i) {
            text += Text_Rules::Right_Aligned(cells[i], widths[i] + 2);
        }
        // An empty last column leaves no spaces at the end.
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    };
    std::vector<std::string> lines = {line(Headings)};
    for (const Cells &cells : Head) {
        lines.push_back(line(cells));
    }
    if (!Tail.empty()) {
        lines.push_back(Text_Rules::Right_Aligned("...", widths[0] + 2));
        for (const Cells &cells : Tail) {
            lines.push_back(line(cells));
        }
    }
    return lines;
}

void Append(std::vector<std::string> &Lines, const std::vector<std::string> &More) {
    Lines.insert(Lines.end(), More.begin(), More.end());
}

// The rows a search's working shows: all of them up to thirteen, else the
// first ten and the last three.
constexpr std::uint64_t Head_Rows = 10, Tail_Rows = 3;

template <class Make_Cells>
void Sample_Rows(std::uint64_t First, std::uint64_t Count, Make_Cells &&Cells_Of,
                 std::vector<Cells> &Head, std::vector<Cells> &Tail) {
    if (Count <= Head_Rows + Tail_Rows) {
        for (std::uint64_t i = 0; i < Count; ++i) {
            Head.push_back(Cells_Of(First + i));
        }
        return;
    }
    for (std::uint64_t i = 0; i < Head_Rows; ++i) {
        Head.push_back(Cells_Of(First + i));
    }
    for (std::uint64_t i = Count - Tail_Rows; i < Count; ++i) {
        Tail.push_back(Cells_Of(First + i));
    }
}

// One text from its parts, without a temporary for each.
std::string Join(std::initializer_list<std::string_view> Parts) {
    std::string text;
    for (const std::string_view part : Parts) {
        text += part;
    }
    return text;
}

std::string Signed_Text(std::int64_t Value) {
    return Number_Text(Value);
}

} // namespace

std::string Filter_Pair(std::string_view Text) {
    return Text_Rules::Filter_Key_Pair(Text);
}

std::string Keep_Digits(std::string_view Text) {
    std::string digits;
    for (const char c : Text) {
        if (Is_Digit(c)) {
            digits += c;
        }
    }
    return digits;
}

std::string Page_Name(Page_Kind Kind) {
    switch (Kind) {
    case Page_Kind::Chosen_Ciphertext:
        return "Chosen Ciphertext";
    case Page_Kind::Small_E:
        return "Small e";
    case Page_Kind::Broadcast:
        return "Broadcast";
    case Page_Kind::Common_Modulus:
        return "Common Modulus";
    case Page_Kind::Small_D:
        return "Small d";
    case Page_Kind::Shared_Prime:
        return "Shared Prime";
    case Page_Kind::Guessing:
        break;
    }
    return "Guessing";
}

std::string Scene_Line(Page_Kind Kind) {
    switch (Kind) {
    case Page_Kind::Chosen_Ciphertext:
        return "The victim decodes anything for the attacker except the coded message itself: "
               "the attacker blinds it with s, has the blinded one decoded, and takes s out "
               "again.";
    case Page_Kind::Small_E:
        return "With a small e and a small message, m^e wraps around n only a few times: try "
               "c + k \xC3\x97 n for k = 0, 1, 2, ... until it is a whole number to the power e.";
    case Page_Kind::Broadcast:
        return "One message coded with e = 3 for three people: the Chinese remainder theorem "
               "gives m^3 itself below n1 \xC3\x97 n2 \xC3\x97 n3, and its cube root is the "
               "message.";
    case Page_Kind::Common_Modulus:
        return "One message coded under one n with two exponents that share no factor: "
               "a \xC3\x97 e1 + b \xC3\x97 e2 = 1 gives the message as c1^a \xC3\x97 c2^b mod n.";
    case Page_Kind::Small_D:
        return "A private exponent d below n^0.25 / 3 shows in the continued fraction of e / n: "
               "one of its convergents is k/d, and d gives phi(n) and the primes.";
    case Page_Kind::Shared_Prime:
        return "Two moduli made with one prime in common: their greatest common divisor is that "
               "prime, and both moduli fall without factoring.";
    case Page_Kind::Guessing:
        break;
    }
    return "The same message always codes the same: where the message is one of few (a PIN, a "
           "yes or no), code every guess with the public pair and compare.";
}

std::string Defence_Line(Page_Kind Kind) {
    switch (Kind) {
    case Page_Kind::Chosen_Ciphertext:
        return "Real RSA codes every message with random padding (OAEP): a blinded coded message "
               "decodes to padding that fails its check, and the victim answers nothing.";
    case Page_Kind::Small_E:
        return "Real RSA pads every message with OAEP to the full size of n and uses e = 65537, "
               "so the power always wraps around n many times.";
    case Page_Kind::Broadcast:
        return "Real RSA pads each copy with fresh random padding (OAEP), so the three coded "
               "messages hide three different numbers, and it uses e = 65537.";
    case Page_Kind::Common_Modulus:
        return "Real RSA gives every key its own modulus, from unique primes from a good random "
               "source, and random padding (OAEP) makes every coding of a message different.";
    case Page_Kind::Small_D:
        return "Real RSA takes e = 65537 and computes d from it, so d is about as large as n and "
               "far above Wiener's bound.";
    case Page_Kind::Shared_Prime:
        return "Real RSA draws unique primes from a good random source, so no two moduli share a "
               "prime.";
    case Page_Kind::Guessing:
        break;
    }
    return "Real RSA adds random padding (OAEP) to every message, so one message codes "
           "differently every time and no guess can be checked.";
}

std::string File_Name(Page_Kind Kind) {
    std::string name = "attacks-";
    for (const char c : Page_Name(Kind)) {
        name += c == ' ' ? '-' : static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return name + ".txt";
}

// Chosen Ciphertext: "Coded message sent", "Victim's answer", "Message read".
Page Chosen_Ciphertext(std::string_view Public_Pair, std::string_view Private_Pair,
                       std::string_view Coded, std::string_view Blinding) {
    constexpr std::size_t results = 3;
    Reader reader;
    std::uint64_t e = 0, n = 0, d = 0, private_n = 0, c = 0, s = 0;
    reader.Pair(Public_Pair, "public pair", "e", e, n);
    reader.Pair(Private_Pair, "victim's private pair", "d", d, private_n);
    reader.Number(Coded, "coded message to read", c);
    reader.Number(Blinding, "blinding factor s", s);
    if (reader.Ok() && n != private_n) {
        reader.Error = "The two pairs must share one modulus n.";
    }
    reader.Below(c, n, "coded message to read", "n");
    if (reader.Ok() && Key_Set::Gcd(s % n, n) != 1) {
        reader.Error = "s shares a factor with n: choose another s.";
    }
    // n is read only once the fields are.
    const std::uint64_t blinded = reader.Ok() ? Power_Mod(s, e, n) : 0;
    const std::uint64_t sent = reader.Ok() ? Key_Set::Multiply_Mod(c, blinded, n) : 0;
    if (reader.Ok() && sent == c) {
        reader.Error = "With this s the coded message sent is the coded message itself, which the "
                       "victim refuses: choose another s.";
    }
    if (!reader.Ok()) {
        return Failed(results, reader.Error);
    }
    const std::uint64_t answer = Power_Mod(sent, d, n);
    const std::uint64_t inverse = *Inverse(s, n);
    const std::uint64_t read = Key_Set::Multiply_Mod(answer, inverse, n);
    Page page;
    page.Results = {Text(sent), Text(answer), Text(read)};
    page.Found = Power_Mod(read, e, n) == c;
    page.Line = page.Found
                    ? "The message is " + Text(read) + ": the victim's answer " + Text(answer) +
                          " times the inverse of " + Text(s) + ", modulo " + Text(n) + "."
                    : "The message read does not code as the coded message: the victim's "
                      "private pair does not belong to the public pair.";
    page.Working = {
        "Public pair e, n = " + Pair_Text(e, n) +
            "; victim's private pair d, n = " + Pair_Text(d, n),
        "Coded message to read c = " + Text(c) + "; blinding factor s = " + Text(s),
        "",
        "1. The attacker blinds c with s^e, which the victim cannot tell from any other number:",
        "   s^e mod n = " + Power_Line(s, e, n),
        "   c " + std::string(Times_Sign) + " s^e mod n = " + Times(c, blinded) + " mod " +
            Text(n) + " = " + Text(sent),
        "2. The victim decodes the coded message sent, which is not c:",
        "   " + Power_Line(sent, d, n) + " (that is m " + std::string(Times_Sign) + " s mod n)",
        "3. The attacker takes s out with its inverse modulo n:",
        "   " + Times(s, inverse) + " mod " + Text(n) + " = 1",
        "   " + Times(answer, inverse) + " mod " + Text(n) + " = " + Text(read),
        "Check: " + Power_Line(read, e, n) +
            (page.Found ? ", the coded message to read." : ", not the coded message to read."),
        "",
        page.Line};
    return page;
}

// Broadcast: "Combined", "Message found".
Page Broadcast(const std::array<std::string_view, 3> &Pairs,
               const std::array<std::string_view, 3> &Coded) {
    constexpr std::size_t results = 2;
    static const std::array<std::string, 3> order = {"first", "second", "third"};
    Reader reader;
    std::array<std::uint64_t, 3> e{}, n{}, c{};
    for (std::size_t i = 0; i < 3; ++i) {
        reader.Pair(Pairs[i], order[i] + " public pair", "e", e[i], n[i]);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        reader.Number(Coded[i], order[i] + " coded message", c[i]);
    }
    if (reader.Ok() && (e[0] != 3 || e[1] != 3 || e[2] != 3)) {
        reader.Error = "Broadcast needs e = 3 in all three public pairs.";
    }
    if (reader.Ok() && std::ranges::any_of(n, [](std::uint64_t Modulus) {
            return Modulus > Attack_Numbers::Largest_Crt_Modulus;
        })) {
        reader.Error = "Broadcast takes moduli up to 2147483647.";
    }
    for (std::size_t i = 0; i < 3; ++i) {
        reader.Below(c[i], n[i], order[i] + " coded message", "n" + Text(i + 1));
    }
    static const std::array<std::pair<std::size_t, std::size_t>, 3> couples = {
        {{0, 1}, {0, 2}, {1, 2}}};
    for (const auto &[first, second] : couples) {
        const std::uint64_t shared = Key_Set::Gcd(n[first], n[second]);
        if (reader.Ok() && shared != 1) {
            reader.Error = "n" + Text(first + 1) + " and n" + Text(second + 1) +
                           " share the factor " + Text(shared) + ": see Shared Prime.";
        }
    }
    if (!reader.Ok()) {
        return Failed(results, reader.Error);
    }
    const Attack_Numbers::Crt_Working crt = Attack_Numbers::Combine(n, c);
    const Attack_Numbers::Root root = Attack_Numbers::Integer_Root(crt.Combined, 3);
    Page page;
    page.Working = {"N = n1 " + std::string(Times_Sign) + " n2 " + std::string(Times_Sign) +
                        " n3 = " + Wide_Text(crt.Product),
                    "Each term is c_i " + std::string(Times_Sign) + " N/n_i " +
                        std::string(Times_Sign) + " (the inverse of N/n_i mod n_i), mod N:",
                    ""};
    std::vector<Cells> rows;
    for (std::size_t i = 0; i < 3; ++i) {
        const Attack_Numbers::Crt_Row &row = crt.Rows[i];
        rows.push_back({Text(i + 1), Text(row.Modulus), Text(row.Remainder), Text(row.Others),
                        Text(row.Inverse), Wide_Text(row.Term)});
    }
    Append(page.Working, Table({"i", "n_i", "c_i", "N/n_i", "inverse", "term"}, rows));
    page.Working.push_back("");
    page.Working.push_back("Sum of the terms = " + Wide_Text(crt.Sum));
    page.Working.push_back("Sum mod N = " + Wide_Text(crt.Combined) +
                           ": it leaves c_i when divided by n_i, for each i");
    page.Working.push_back("Cube root: " + Wide_Text(root.Value) +
                           "^3 = " + Wide_Text(root.Value * root.Value * root.Value) +
                           (root.Exact ? ", the combined number" : ", not the combined number"));
    page.Results = {Wide_Text(crt.Combined), ""};
    if (root.Exact) {
        page.Found = true;
        page.Results[1] = Wide_Text(root.Value);
        page.Line = "The combined number is " + Wide_Text(root.Value) + "^3: the message is " +
                    Wide_Text(root.Value) + ".";
    } else {
        page.Line = "The combined number is not r^3 for a whole number r: these are not one "
                    "message coded three times with e = 3.";
    }
    page.Working.push_back("");
    page.Working.push_back(page.Line);
    return page;
}

// Common Modulus: "Bezout pair", "Message found".
Page Common_Modulus(std::string_view First_Pair, std::string_view Second_Pair,
                    std::string_view First_Coded, std::string_view Second_Coded) {
    constexpr std::size_t results = 2;
    Reader reader;
    std::uint64_t e1 = 0, n = 0, e2 = 0, n2 = 0, c1 = 0, c2 = 0;
    reader.Pair(First_Pair, "first public pair", "e", e1, n);
    reader.Pair(Second_Pair, "second public pair", "e", e2, n2);
    reader.Number(First_Coded, "first coded message", c1);
    reader.Number(Second_Coded, "second coded message", c2);
    if (reader.Ok() && n != n2) {
        reader.Error = "Both public pairs must have the same modulus n.";
    }
    const std::uint64_t common = reader.Ok() ? Key_Set::Gcd(e1, e2) : 1;
    if (common != 1) {
        reader.Error = "e1 and e2 share the factor " + Text(common) +
                       ": the attack needs exponents without a common factor.";
    }
    reader.Below(c1, n, "first coded message", "n");
    reader.Below(c2, n, "second coded message", "n");
    for (const auto &[coded, name] : {std::pair{c1, "c1"}, std::pair{c2, "c2"}}) {
        const std::uint64_t shared = reader.Ok() ? Key_Set::Gcd(coded, n) : 1;
        if (coded == 0 && reader.Ok()) {
            reader.Error = std::string(name) +
                           " is 0, which only the message 0 codes as: there is nothing to find.";
        } else if (shared != 1) {
            reader.Error =
                std::string(name) + " shares the factor " + Text(shared) + " with n, so n = " +
                Times(std::min(shared, n / shared), std::max(shared, n / shared)) + " is broken.";
        }
    }
    if (!reader.Ok()) {
        return Failed(results, reader.Error);
    }
    const Attack_Numbers::Bezout_Working bezout = Attack_Numbers::Extended_Euclid(e1, e2);
    // A negative power is the power of the inverse.
    const auto power = [n](std::uint64_t Coded, std::int64_t Exponent) {
        return Exponent < 0 ? Power_Mod(*Inverse(Coded, n), StandardUnit::Magnitude(Exponent), n)
                            : Power_Mod(Coded, static_cast<std::uint64_t>(Exponent), n);
    };
    const std::uint64_t first = power(c1, bezout.A);
    const std::uint64_t second = power(c2, bezout.B);
    const std::uint64_t message = Key_Set::Multiply_Mod(first, second, n);
    Page page;
    page.Results = {Signed_Text(bezout.A) + ", " + Signed_Text(bezout.B), Text(message)};
    page.Found = Power_Mod(message, e1, n) == c1 && Power_Mod(message, e2, n) == c2;
    page.Line = page.Found ? "a " + std::string(Times_Sign) + " e1 + b " + std::string(Times_Sign) +
                                 " e2 = 1 with a = " + Signed_Text(bezout.A) +
                                 " and b = " + Signed_Text(bezout.B) + ", so the message is " +
                                 Text(message) + "."
                           : "The two coded messages are not one message coded with e1 and e2 "
                             "under n.";
    page.Working = {"e1 = " + Text(e1) + ", e2 = " + Text(e2) + ", n = " + Text(n) +
                        ", c1 = " + Text(c1) + ", c2 = " + Text(c2),
                    "",
                    "1. The extended Euclidean algorithm on e1 and e2; each remainder is a " +
                        std::string(Times_Sign) + " e1 + b " + std::string(Times_Sign) + " e2:"};
    std::vector<Cells> rows;
    for (const Attack_Numbers::Bezout_Row &row : bezout.Rows) {
        rows.push_back(
            {row.Quotient == 0 && &row - bezout.Rows.data() < 2 ? "" : Text(row.Quotient),
             Text(row.Remainder), Signed_Text(row.A_Coefficient), Signed_Text(row.B_Coefficient)});
    }
    Append(page.Working, Table({"quotient", "remainder", "a", "b"}, rows));
    const auto power_text = [n](const std::string &Name, std::uint64_t Coded, std::int64_t Exponent,
                                std::uint64_t Value) {
        if (Exponent >= 0) {
            return "   " + Name + "^" + Signed_Text(Exponent) + " mod n = " + Text(Coded) + "^" +
                   Signed_Text(Exponent) + " mod " + Text(n) + " = " + Text(Value);
        }
        return "   " + Name + "^" + Signed_Text(Exponent) + " mod n = (the inverse of " +
               Text(Coded) + ", " + Text(*Inverse(Coded, n)) + ")^" +
               Text(StandardUnit::Magnitude(Exponent)) + " mod " + Text(n) + " = " + Text(Value);
    };
    Append(page.Working,
           {"   " + Signed_Text(bezout.A) + " " + std::string(Times_Sign) + " " + Text(e1) + " + " +
                Signed_Text(bezout.B) + " " + std::string(Times_Sign) + " " + Text(e2) + " = " +
                Text(bezout.Gcd),
            "2. m = m^(a " + std::string(Times_Sign) + " e1 + b " + std::string(Times_Sign) +
                " e2) = c1^a " + std::string(Times_Sign) + " c2^b mod n:",
            power_text("c1", c1, bezout.A, first), power_text("c2", c2, bezout.B, second),
            "   " + Times(first, second) + " mod " + Text(n) + " = " + Text(message),
            "Check: " + Power_Line(message, e1, n) + " and " + Power_Line(message, e2, n), "",
            page.Line});
    return page;
}

constexpr const char *Roots_Line =
    "x^2 - (n - phi + 1) x + n, which are p and q where d is the private exponent.";

// Small d: "Private exponent d", "Prime factor p", "Prime factor q".
Page Small_D(std::string_view Public_Pair) {
    constexpr std::size_t results = 3;
    Reader reader;
    std::uint64_t e = 0, n = 0;
    reader.Pair(Public_Pair, "public pair", "e", e, n);
    if (!reader.Ok()) {
        return Failed(results, reader.Error);
    }
    const std::uint64_t bound = Attack_Numbers::Wiener_Bound_Hundredths(n);
    const std::string hundredths = Text(bound % 100);
    const std::string bound_text =
        Text(bound / 100) + "." + std::string(2 - hundredths.size(), '0') + hundredths;
    const Attack_Numbers::Wiener_Working wiener = Attack_Numbers::Wiener(e, n);
    Page page;
    page.Results.assign(results, "");
    page.Working = {"e = " + Text(e) + ", n = " + Text(n),
                    "Wiener's bound n^0.25 / 3 = " + bound_text,
                    "For each convergent k/d of e / n: phi = (e " + std::string(Times_Sign) +
                        " d - 1) / k where that is whole, and the roots of",
                    Roots_Line, ""};
    std::vector<Cells> rows;
    for (const Attack_Numbers::Wiener_Row &row : wiener.Rows) {
        rows.push_back({Text(row.Fraction.Quotient),
                        Text(row.Fraction.Numerator) + "/" + Text(row.Fraction.Denominator),
                        row.Phi ? Text(*row.Phi) : "-", row.Sum ? Text(*row.Sum) : "-",
                        row.Roots ? Times(row.Roots->P, row.Roots->Q) : "-",
                        row.Primes ? "primes of n" : ""});
    }
    Append(page.Working, Table({"quotient", "k/d", "phi", "n - phi + 1", "roots", ""}, rows));
    page.Working.push_back("");
    if (wiener.Found) {
        const Attack_Numbers::Wiener_Row &row = wiener.Rows.back();
        page.Found = true;
        page.Results = {Text(wiener.D), Text(row.Roots->P), Text(row.Roots->Q)};
        page.Line = "d = " + Text(wiener.D) + " comes from the convergent " +
                    Text(row.Fraction.Numerator) + "/" + Text(row.Fraction.Denominator) +
                    " of e / n; Wiener's bound n^0.25 / 3 is " + bound_text + ".";
        page.Working.push_back("Check: " + Times(row.Roots->P, row.Roots->Q) + " = " + Text(n) +
                               ", and e " + std::string(Times_Sign) +
                               " d = " + Wide_Text(static_cast<Wide>(e) * wiener.D) + " = " +
                               Text(row.Fraction.Numerator) + " " + std::string(Times_Sign) + " " +
                               Text(*row.Phi) + " + 1");
    } else {
        page.Line = "No convergent of e / n gives two primes of n: d is not small enough "
                    "(Wiener's bound n^0.25 / 3 is " +
                    bound_text + ").";
    }
    page.Working.push_back("");
    page.Working.push_back(page.Line);
    return page;
}

// Shared Prime: "Shared prime", "First primes", "Second primes", "First
// private pair", "Second private pair".
Page Shared_Prime(std::string_view First_Pair, std::string_view Second_Pair) {
    constexpr std::size_t results = 5;
    Reader reader;
    std::uint64_t e1 = 0, n1 = 0, e2 = 0, n2 = 0;
    reader.Pair(First_Pair, "first public pair", "e", e1, n1);
    reader.Pair(Second_Pair, "second public pair", "e", e2, n2);
    if (reader.Ok() && n1 == n2) {
        reader.Error = "Both pairs have the same modulus: see Common Modulus.";
    }
    if (!reader.Ok()) {
        return Failed(results, reader.Error);
    }
    Page page;
    page.Results.assign(results, "");
    const Attack_Numbers::Bezout_Working euclid = Attack_Numbers::Extended_Euclid(n1, n2);
    const std::uint64_t shared = euclid.Gcd;
    const std::string gcd_text = "gcd(" + Pair_Text(n1, n2) + ") = " + Text(shared);
    page.Working = {"n1 = " + Text(n1) + ", n2 = " + Text(n2), "",
                    "1. Euclid's algorithm on n1 and n2:"};
    std::vector<Cells> rows;
    for (std::size_t i = 2; i < euclid.Rows.size(); ++i) {
        rows.push_back({Text(euclid.Rows[i - 2].Remainder), Text(euclid.Rows[i - 1].Remainder),
                        Text(euclid.Rows[i].Quotient), Text(euclid.Rows[i].Remainder)});
    }
    Append(page.Working, Table({"a", "b", "a / b", "a mod b"}, rows));
    page.Working.push_back("   " + gcd_text);
    if (shared == 1) {
        page.Line = "The moduli share no prime: " + gcd_text + ".";
    } else if (shared == n1 || shared == n2) {
        page.Line = gcd_text + ": one modulus divides the other, so the gcd splits neither into "
                               "two primes.";
    }
    if (!page.Line.empty()) {
        page.Working.push_back("");
        page.Working.push_back(page.Line);
        return page;
    }
    page.Found = true;
    page.Results[0] = Text(shared);
    page.Line = gcd_text + ": both moduli are broken.";
    page.Working.push_back("2. Each modulus divided by the shared prime gives its other factor:");
    std::string wrong;
    const std::array<std::uint64_t, 2> exponents = {e1, e2}, moduli = {n1, n2};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string key = Text(i + 1);
        const std::uint64_t p = std::min(shared, moduli[i] / shared);
        const std::uint64_t q = std::max(shared, moduli[i] / shared);
        page.Results[1 + i] = Times(p, q);
        page.Working.push_back("   n" + key + " = " + Text(moduli[i]) + " = " + Times(p, q));
        if (p == q || !Key_Set::Is_Prime(p) || !Key_Set::Is_Prime(q)) {
            const std::string line = "n" + key + " = " + Times(p, q) +
                                     " is not the product of two different primes: no private "
                                     "exponent comes from it.";
            page.Working.push_back("   " + line);
            wrong = wrong.empty() ? line : wrong;
            continue;
        }
        const std::uint64_t phi = (p - 1) * (q - 1);
        const std::optional<std::uint64_t> d = Inverse(exponents[i], phi);
        page.Working.push_back("   phi(n" + key + ") = " + Times(p - 1, q - 1) + " = " + Text(phi));
        if (!d || phi == 1) {
            const std::string line = Join(
                {"e", key, " shares a factor with phi(n", key, "): no private exponent exists."});
            page.Working.push_back("   " + line);
            wrong = wrong.empty() ? line : wrong;
            continue;
        }
        page.Results[3 + i] = Pair_Text(*d, moduli[i]);
        page.Working.push_back(
            Join({"   d", key, " = the inverse of e", key, " = ", Text(exponents[i]), " mod ",
                  Text(phi), " = ", Text(*d), ": the private pair is ", page.Results[3 + i]}));
    }
    if (!wrong.empty()) {
        page.Line = wrong;
    }
    page.Working.push_back("");
    page.Working.push_back(page.Line);
    return page;
}

Search_Start Check_Small_E(std::string_view Public_Pair, std::string_view Coded) {
    Reader reader;
    Search_Start start;
    reader.Pair(Public_Pair, "public pair", "e", start.E, start.N);
    reader.Number(Coded, "coded message", start.C);
    reader.Below(start.C, start.N, "coded message", "n");
    start.Error = reader.Error;
    return start;
}

Page Describe_Small_E(const Search_Start &Start, const Attack_Numbers::Wraps_Search &Search,
                      std::uint64_t Most) {
    Page page;
    page.Results = {"", ""};
    const std::string e = Text(Start.E);
    page.Working = {"e = " + e + ", n = " + Text(Start.N) + ", c = " + Text(Start.C),
                    "For k = 0, 1, 2, ...: is c + k " + std::string(Times_Sign) +
                        " n a whole number to the power e?",
                    ""};
    std::vector<Cells> head, tail;
    const auto cells = [&](std::uint64_t k) {
        const Wide value = Start.C + static_cast<Wide>(k) * Start.N;
        const Attack_Numbers::Root root = Attack_Numbers::Integer_Root(value, Start.E);
        return Cells{Text(k), Wide_Text(value), Wide_Text(root.Value), root.Exact ? "yes" : "no"};
    };
    Sample_Rows(0, Search.Tries, cells, head, tail);
    Append(page.Working,
           Table({"k", "c + k " + std::string(Times_Sign) + " n", "root (rounded down)", "exact"},
                 head, tail));
    page.Working.push_back("");
    switch (Search.Result) {
    case Search_Outcome::Found: {
        const std::string root = Wide_Text(Search.Root);
        page.Found = true;
        page.Results = {Text(Search.K), root};
        page.Line = Search.K == 0 ? "c = " + root + "^" + e + " without wrapping: the message is " +
                                        root + "."
                                  : "c + " + Text(Search.K) + " " + std::string(Times_Sign) +
                                        " n = " + root + "^" + e + ": the message is " + root + ".";
        if (Search.Root <= Largest_Number) {
            page.Working.push_back(
                "Check: " + Power_Line(static_cast<std::uint64_t>(Search.Root), Start.E, Start.N));
        }
        break;
    }
    case Search_Outcome::Not_Found:
        page.Line = "No c + k " + std::string(Times_Sign) + " n with k up to " + Text(Most) +
                    " is r^" + e + " for a whole number r: the message wrapped around n too often.";
        break;
    case Search_Outcome::Cancelled:
        page.Line =
            "Cancelled after " + Text(Search.Tries) + (Search.Tries == 1 ? " try." : " tries.");
        break;
    }
    page.Working.push_back(page.Line);
    return page;
}

Search_Start Check_Guessing(std::string_view Public_Pair, std::string_view Coded,
                            std::string_view From, std::string_view To) {
    Reader reader;
    Search_Start start;
    reader.Pair(Public_Pair, "public pair", "e", start.E, start.N);
    reader.Number(Coded, "coded message", start.C);
    reader.Number(From, "first guess in Guesses from", start.From);
    reader.Number(To, "last guess in Guesses to", start.To);
    reader.Below(start.C, start.N, "coded message", "n");
    if (reader.Ok() && start.To < start.From) {
        reader.Error = "Guesses to must not be below Guesses from.";
    }
    if (reader.Ok() && start.To - start.From >= Attack_Numbers::Most_Guesses) {
        reader.Error = "At most 100000000 guesses: bring Guesses from and Guesses to closer.";
    }
    start.Error = reader.Error;
    return start;
}

Page Describe_Guessing(const Search_Start &Start, const Attack_Numbers::Guess_Search &Search) {
    Page page;
    page.Results = {""};
    page.Working = {"e = " + Text(Start.E) + ", n = " + Text(Start.N) + ", c = " + Text(Start.C),
                    "Each guess g from " + Text(Start.From) + " to " + Text(Start.To) +
                        " is coded with the public pair: does g^e mod n equal c?",
                    ""};
    std::vector<Cells> head, tail;
    const auto cells = [&](std::uint64_t Guess) {
        const std::uint64_t coded = Power_Mod(Guess, Start.E, Start.N);
        return Cells{Text(Guess), Text(coded), coded == Start.C ? "yes" : "no"};
    };
    Sample_Rows(Start.From, Search.Guesses, cells, head, tail);
    Append(page.Working, Table({"g", "g^e mod n", "= c"}, head, tail));
    page.Working.push_back("");
    const std::string guesses =
        Text(Search.Guesses) + (Search.Guesses == 1 ? " guess" : " guesses");
    switch (Search.Result) {
    case Search_Outcome::Found:
        page.Found = true;
        page.Results = {Text(Search.Message)};
        page.Line = "Found " + Text(Search.Message) + " after " + guesses + ": " +
                    Power_Line(Search.Message, Start.E, Start.N) + ".";
        break;
    case Search_Outcome::Not_Found:
        page.Line = "No guess from " + Text(Start.From) + " to " + Text(Start.To) + " codes as " +
                    Text(Start.C) + ".";
        break;
    case Search_Outcome::Cancelled:
        page.Line = "Cancelled after " + guesses + ".";
        break;
    }
    page.Working.push_back(page.Line);
    return page;
}

Page Waiting(const Search_Start &Start, Page_Kind Kind) {
    const std::size_t results = Kind == Page_Kind::Small_E ? 2 : 1;
    if (!Start.Error.empty()) {
        return Failed(results, Start.Error);
    }
    Page page;
    page.Results.assign(results, "");
    page.Line = Kind == Page_Kind::Small_E ? "Press Find the Message to search."
                                           : "Press Try All Guesses to search.";
    page.Working = {page.Line};
    return page;
}

} // namespace Attacks_Text
