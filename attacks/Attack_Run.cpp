#include "attacks/Attack_Run.h"

#include <pthread.h>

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

Attack_Run::Attack_Run(Page_Kind Kind, Search_Start Start, Search_Callbacks Callbacks)
    : thread_(
          [Kind, start = std::move(Start), callbacks = std::move(Callbacks)](std::stop_token Stop) {
              const Page page = Kind == Page_Kind::Small_E
                                    ? Run_Small_E(start, std::move(Stop), callbacks.Progress)
                                    : Run_Guessing(start, std::move(Stop), callbacks.Progress);
              if (callbacks.Finished) {
                  callbacks.Finished(page);
              }
          }) {
    // Named before the search is handed back, so that tools and the
    // program's tests know the thread from its start.
    pthread_setname_np(thread_.native_handle(), Attack_Thread_Name);
}

// std::jthread's own destructor asks for the stop and joins.
Attack_Run::~Attack_Run() = default;

void Attack_Run::Cancel() {
    thread_.request_stop();
}

} // namespace Attacks_Text
