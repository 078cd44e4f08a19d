// The target-life search (`sDurAut`) on the shipped helical sample file2 with archive set 1,
// a two-level duty rated by ISO 6336, for a target of 20000 hours of each life: the time a
// user waits after typing the target.
#include "engine/target_life.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

#include "formats/data_dir.h"
#include "formats/factor_set_file.h"
#include "formats/geometry_file.h"
#include "model/duty_rules.h"
#include "model/factor_loading.h"

namespace {

using namespace tkz;

RatingState sampleState() {
    const auto data = findDataDir();
    if (!data) throw std::runtime_error("shipped data not found (set TKZ_DATA_DIR)");
    RatingState st;
    st.pair = readGeometryPair(*data / "file2").pair;
    st.options.methodCode = kIso6336;
    st.factors = readFactorSetRaw(*data / "Dhf1");
    st.agma = loadFactorSet(st.factors, st.options, st.results);
    Duty& d = st.duty;
    d.KA = 1.25;
    d.levelCount = 2;
    const double n1[] = {2800, 2800}, T1[] = {45, 30.5}, hours[] = {3000, 9000};
    for (int i = 1; i <= 2; ++i) {
        d.n1[i] = n1[i - 1];
        d.T1[i] = T1[i - 1];
        d.P1[i] = powerFromTorque(d.T1[i], d.n1[i]);
        d.hours[i] = hours[i - 1];
    }
    computeShares(d);
    storeDutyInRecord(st.pair, d);
    return st;
}

void BM_sDurAut(benchmark::State& state) {
    const int choice = static_cast<int>(state.range(0));
    const RatingState start = sampleState();
    long runs = 0;
    for (auto _ : state) {
        RatingState st = start;
        const TargetLifeOutcome out = sDurAut(st, choice, 20000.0);
        runs = out.runs;
        benchmark::DoNotOptimize(st.duty.T1[1]);
    }
    state.counters["rating_runs"] = static_cast<double>(runs);
}
BENCHMARK(BM_sDurAut)
    ->ArgName("choice")
    ->Arg(kPinionPittingLife)
    ->Arg(kWheelPittingLife)
    ->Arg(kPinionBreakageLife)
    ->Arg(kWheelBreakageLife)
    ->Unit(benchmark::kMillisecond);

}  // namespace
