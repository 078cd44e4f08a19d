// Speed of the two kernel helpers that run most often: the inverse involute (one per
// gear and roll position) and the number-to-text form (every figure on screen and paper).
#include <benchmark/benchmark.h>

#include "kernel/angles.h"
#include "kernel/numtext.h"

namespace {

// q in millionths of a radian: arbitrary values, so every refinement level does real work.
void BM_sAlfa(benchmark::State& state) {
    const double q = static_cast<double>(state.range(0)) * 1e-6;
    for (auto _ : state) benchmark::DoNotOptimize(tkz::sAlfa(q));
}
BENCHMARK(BM_sAlfa)->Arg(1234)->Arg(14904)->Arg(123457)->Arg(5000000);

void BM_numberText(benchmark::State& state) {
    static const double kValues[] = {0.0, 3.0, -0.25, 1.0 / 3.0, 12345.678, 1e-5, -2.5e-7, 1.5e15};
    const double x = kValues[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(tkz::numberText(x));
}
BENCHMARK(BM_numberText)->DenseRange(0, 7);

void BM_lenientNumber(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(tkz::lenientNumber(" 12.5 kN"));
}
BENCHMARK(BM_lenientNumber);

}  // namespace
