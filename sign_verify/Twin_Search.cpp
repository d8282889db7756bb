#include "sign_verify/Twin_Search.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <vector>

namespace Sign_Verify_Text {

namespace {

using Clock = std::chrono::steady_clock;

// How often the loop looks at the stop token and the clock.
constexpr std::uint64_t Check_Every = 256;
constexpr auto Report_Every = std::chrono::milliseconds(33);

// The fingerprints one side has seen, each with the first variant that gave
// it: open addressing in one array, with no allocation per entry, at most
// half full, so that a lookup seldom looks past its first slot.
class Seen_Table {
public:
    // Room for Expected entries, so that a search of the usual length never
    // grows the table.
    explicit Seen_Table(std::size_t Expected) {
        Allocate(std::bit_ceil(std::max<std::size_t>(2 * Expected, 16)));
    }

    // Keeps Variant for Fingerprint unless one is kept already.
    void Insert(std::uint64_t Fingerprint, std::uint64_t Variant) {
        Slot &slot = slots_[Index_Of(Fingerprint)];
        if (slot.Variant != 0) {
            return;
        }
        slot = {Fingerprint, Variant};
        if (++count_ * 2 > slots_.size()) {
            Grow();
        }
    }

    // The variant kept for Fingerprint, or 0 when none is.
    std::uint64_t Find(std::uint64_t Fingerprint) const {
        return slots_[Index_Of(Fingerprint)].Variant;
    }

private:
    // Variant 0 marks an empty slot: variants count from 1.
    struct Slot {
        std::uint64_t Fingerprint = 0, Variant = 0;
    };

    void Allocate(std::size_t Size) {
        slots_.assign(Size, Slot{});
        mask_ = Size - 1;
        shift_ = 64 - static_cast<unsigned>(std::countr_zero(Size));
        count_ = 0;
    }

    void Grow() {
        const std::vector<Slot> old = std::move(slots_);
        Allocate(old.size() * 2);
        for (const Slot &slot : old) {
            if (slot.Variant != 0) {
                slots_[Index_Of(slot.Fingerprint)] = slot;
                ++count_;
            }
        }
    }

    // Where Fingerprint is kept, or the empty slot where it would go.
    // Fibonacci hashing spreads the fingerprints of a small modulus, which
    // lie close together, over the whole table.
    std::size_t Index_Of(std::uint64_t Fingerprint) const {
        std::size_t i = static_cast<std::size_t>((Fingerprint * 0x9E3779B97F4A7C15ULL) >> shift_);
        while (slots_[i].Variant != 0 && slots_[i].Fingerprint != Fingerprint) {
            i = (i + 1) & mask_;
        }
        return i;
    }

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    unsigned shift_ = 0;
    std::size_t count_ = 0;
};

// One text's variants: builds each in one buffer and keeps the first variant
// number that gave each fingerprint.
class Side {
public:
    // About sqrt(n) variants a side are expected.
    Side(std::string_view Text, std::uint64_t Modulus, Digest_Function Hash)
        : text_(Text), modulus_(Modulus), hash_(Hash),
          seen_(static_cast<std::size_t>(std::sqrt(static_cast<double>(Modulus))) + 1) {
        text_ += ' ';
        base_size_ = text_.size();
    }

    // The fingerprint of variant K, which is kept unless seen before.
    std::uint64_t Try(std::uint64_t K) {
        text_.resize(base_size_);
        text_ += std::to_string(K);
        const std::uint64_t fingerprint = Fingerprint(hash_(text_), modulus_);
        seen_.Insert(fingerprint, K);
        return fingerprint;
    }

    // The variant that first gave Fingerprint, or 0 when none did.
    std::uint64_t Seen(std::uint64_t Fingerprint) const { return seen_.Find(Fingerprint); }

private:
    std::string text_;
    std::size_t base_size_;
    std::uint64_t modulus_;
    Digest_Function hash_;
    Seen_Table seen_;
};

} // namespace

double Chance_Found(std::uint64_t Sign, std::uint64_t Slip, std::uint64_t Modulus) {
    return 1.0 - std::exp(-static_cast<double>(Sign) * static_cast<double>(Slip) /
                          static_cast<double>(Modulus));
}

Twin_Report Find_Twins(std::string_view Sign, std::string_view Slip, std::uint64_t Modulus,
                       Digest_Function Hash, std::stop_token Stop, const Twin_Progress &Progress) {
    Side sign(Sign, Modulus, Hash), slip(Slip, Modulus, Hash);
    Twin_Report report;
    Clock::time_point last_report = Clock::now();
    const auto found = [&](std::uint64_t Sign_K, std::uint64_t Slip_K, std::uint64_t Common) {
        report.Found = true;
        report.Sign_Variant = Variant(Sign, Sign_K);
        report.Slip_Variant = Variant(Slip, Slip_K);
        report.Fingerprint = Common;
        report.Lines = {Found_Line(report.Variants, Common), Expected_Line(Modulus)};
        return report;
    };
    for (std::uint64_t k = 1;; ++k) {
        // Two variants a step: the loop looks up every Check_Every steps.
        if (k % Check_Every == 0) {
            if (Stop.stop_requested()) {
                report.Lines = {Cancelled_Line(report.Variants)};
                return report;
            }
            if (Progress && Clock::now() - last_report >= Report_Every) {
                last_report = Clock::now();
                Progress(Chance_Found(k - 1, k - 1, Modulus));
            }
        }
        ++report.Variants;
        const std::uint64_t sign_fingerprint = sign.Try(k);
        if (const std::uint64_t twin = slip.Seen(sign_fingerprint)) {
            return found(k, twin, sign_fingerprint);
        }
        ++report.Variants;
        const std::uint64_t slip_fingerprint = slip.Try(k);
        if (const std::uint64_t twin = sign.Seen(slip_fingerprint)) {
            return found(twin, k, slip_fingerprint);
        }
    }
}

} // namespace Sign_Verify_Text
