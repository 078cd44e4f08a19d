#pragma once
// The target-life load adjustment (`sDurAut`): one common multiplier m for all level torques,
// found by repeated rating runs with KA = m, so that a chosen cumulative life comes within
// 0.1 hour of a target. The workstation runs the search in slices on its timer (the window
// stays live and Esc can cancel); `tkz rate --target` runs it in one go. Both use this code.
#include <optional>

#include "engine/rating_state.h"

namespace tkz {

// Which cumulative life is prescribed (the workstation's choice 1..4).
enum TargetLifeChoice : int {
    kPinionPittingLife = 1,   // "RH pignone": LcH_1
    kWheelPittingLife = 2,    // "RH ruota": LcH_2
    kPinionBreakageLife = 3,  // "RF pignone": LcF_1
    kWheelBreakageLife = 4,   // "RF ruota": LcF_2
};

// The life a choice aims at, from the results of the last run.
double targetedLife(const Results& results, int choice);

// The search, one rating run at a time. It works on `state` (its KA takes the values of m
// and its results are those of the last run): hand it a copy when the original must stay.
class TargetLifeSearch {
public:
    // The rating runs a search may take: far more than any reachable target needs (m climbs
    // by 0.01 a run, so this is m = 10000, a load no pair carries).
    static constexpr long kMaxRuns = 1000000;

    // choice 1..4 (else std::invalid_argument); targetHours as stored (fq8 of the typed
    // value); runCap bounds the search (tests lower it).
    TargetLifeSearch(RatingState& state, int choice, double targetHours, long runCap = kMaxRuns);

    // Runs at most maxRuns rating runs; true once the search has ended. A rating run's
    // CalcError or ToolRefused passes through (the search is then of no further use); a
    // search that reaches its run cap without finding the load is a CalcError too, never a
    // multiplier passed off as the answer.
    bool advance(long maxRuns);

    bool finished() const { return finished_; }
    // Finished with the life within 0.1 hour of the target. A search can also finish when its
    // step has become too small while the life stays away from the target (a target beyond the
    // lives the rating gives, or a life that jumps across it as the load changes).
    bool reached() const;
    double multiplier() const { return m_; }  // the final m once finished
    double step() const { return b_; }
    long runs() const { return runs_; }
    double lastLife() const { return lastLife_; }  // the life of the last run
    // The lives of the search's runs nearest the target from below and from above (none when
    // no run gave a life on that side). The target lies between them when both are there:
    // the life passes through it, or jumps across it (the rating rounds its factors).
    std::optional<double> lifeBelow() const { return lifeBelow_; }
    std::optional<double> lifeAbove() const { return lifeAbove_; }
    bool bracketed() const { return lifeBelow_ && lifeAbove_; }

private:
    RatingState& st_;
    int choice_;
    double target_;
    long runCap_;
    double m_ = 0.1;
    double b_ = 0.01;
    long runs_ = 0;
    double lastLife_ = 0.0;
    std::optional<double> lifeBelow_;
    std::optional<double> lifeAbove_;
    bool finished_ = false;
};

// The duty after the search, for every level: T1 = T1·m/KA0, the power from the new torque
// (P1 = T1·n1/9549.297; a planetary train keeps P1 = 0), the torque cell of level vector A;
// KA = KA0.
void applyLoadMultiplier(Duty& duty, GearPair& pair, double m, double KA0);

struct TargetLifeOutcome {
    double m = 0.0;
    long runs = 0;
    double life = 0.0;     // the targeted life of the last run of the search
    bool reached = false;  // that life is within 0.1 hour of the target
};

// The whole adjustment in one go: the search on a copy of `state`, then the duty update in
// `state` (its results are left as they were). Exceptions as TargetLifeSearch::advance.
TargetLifeOutcome sDurAut(RatingState& state, int choice, double targetHours);

}  // namespace tkz
