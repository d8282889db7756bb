#include "attacks/Attack_Run.h"

namespace Attacks_Text {

Page Run_Small_E(const Search_Start &Start, std::stop_token Stop, const Search_Progress &Progress,
                 std::uint64_t Most) {
    Factoring::Step_Watch watch(std::move(Stop), Progress);
    return Describe_Small_E(
        Start, Attack_Numbers::Find_Wraps(Start.E, Start.N, Start.C, watch, Most), Most);
}

Page Run_Guessing(const Search_Start &Start, std::stop_token Stop,
                  const Search_Progress &Progress) {
    Factoring::Step_Watch watch(std::move(Stop), Progress);
    return Describe_Guessing(
        Start, Attack_Numbers::Find_Guess(Start.E, Start.N, Start.C, Start.From, Start.To, watch));
}

} // namespace Attacks_Text
