#include "break_key/Break_Run.h"

#include <chrono>

namespace {

using Break_Key_Text::Method;
using Clock = std::chrono::steady_clock;

// Runs one method, timed, with a watch that reports its progress.
Break_Key_Text::Method_Text Run_Method(Method Which, std::uint64_t N, std::stop_token Stop,
                                       const Break_Callbacks &Callbacks) {
    Factoring::Step_Watch::Progress progress;
    if (Callbacks.Progress) {
        progress = [&Callbacks, Which](double Fraction) { Callbacks.Progress(Which, Fraction); };
    }
    Factoring::Step_Watch watch(std::move(Stop), std::move(progress));
    const Clock::time_point start = Clock::now();
    // The search runs while the argument is evaluated, before this body reads the clock, so the
    // time told covers the whole method.
    const auto describe = [&](const auto &Search) {
        return Break_Key_Text::Describe(Search, N, Clock::now() - start);
    };
    switch (Which) {
    case Method::Pollards_Rho:
        return describe(Factoring::Pollards_Rho(N, watch));
    case Method::Fermat:
        return describe(Factoring::Fermat(N, watch));
    case Method::Trial_Division:
        break;
    }
    return describe(Factoring::Trial_Division(N, watch));
}

// The lines, the key set and the working of Report's methods.
void Conclude(Run_Report &Report) {
    std::optional<Key_Set::Key_Set_Numbers> set;
    Report.Lines.clear();
    for (const Break_Key_Text::Method_Text &method : Report.Methods) {
        if (method.Factors && !set) {
            set = Factoring::Key_Set_Of(Report.E, *method.Factors);
        }
        Report.Lines.push_back(method.Line);
    }
    Report.Key_Set.reset();
    if (set) {
        Report.Key_Set = Break_Key_Text::Describe(*set);
    }
    Report.Working = Break_Key_Text::Working(Report.Methods, set, Report.N);
}

} // namespace

Run_Report Run_Methods(std::uint64_t E, std::uint64_t N, std::stop_token Stop,
                       const Break_Callbacks &Callbacks) {
    Run_Report report;
    report.E = E;
    report.N = N;
    const Factoring::Pair_Check check = Factoring::Check_Pair(E, N);
    report.Error = Break_Key_Text::Pair_Message(check);
    if (check.Error == Factoring::Pair_Error::Exponent_Shares_Factor) {
        // The check has factored n: what it found still shows.
        report.Key_Set = Break_Key_Text::Describe_Primes(check);
    }
    if (!report.Error.empty()) {
        if (Callbacks.Finished) {
            Callbacks.Finished(report);
        }
        return report;
    }
    std::optional<Key_Set::Key_Set_Numbers> set;
    for (const Method which : Break_Key_Text::Methods) {
        Method_Report done;
        done.Method = Stop.stop_requested() ? Break_Key_Text::Not_Run(which)
                                            : Run_Method(which, N, Stop, Callbacks);
        if (done.Method.Factors) {
            if (!set) {
                set = Factoring::Key_Set_Of(E, *done.Method.Factors);
            }
            done.Key_Set = Break_Key_Text::Describe(*set);
        }
        if (Callbacks.Method_Done) {
            Callbacks.Method_Done(done);
        }
        report.Methods.push_back(std::move(done.Method));
    }
    Conclude(report);
    if (Callbacks.Finished) {
        Callbacks.Finished(report);
    }
    return report;
}

Run_Report Cancelled_After(Run_Report Report, std::size_t Shown) {
    if (!Report.Error.empty()) {
        return Report;
    }
    for (std::size_t i = Shown; i < Report.Methods.size(); ++i) {
        Report.Methods[i] = Break_Key_Text::Cancelled(std::move(Report.Methods[i]));
    }
    Conclude(Report);
    return Report;
}
