// A design sweep of ten thousand variants, end to end: the built `tkz sweep` on the shipped
// example file1 (three load levels, ISO 6336), torque scale times the factor set's KHβ
// (100 x 100), on every core and on one. The figure includes the process start, the reading
// of the case and the CSV written.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = TKZ_SOURCE_DIR;
const fs::path kBin = TKZ_BIN_DIR;

// A working folder seeded by tkz init (made once per program run).
const fs::path& workFolder() {
    static const fs::path dir = [] {
        std::random_device seed;
        const fs::path d =
            fs::temp_directory_path() / ("tkz-bench-sweep-" + std::to_string(seed()));
        const std::string init = "TKZ_DATA_DIR='" + (kSource / "data").string() + "' '" +
                                 (kBin / "tkz").string() + "' init '" + d.string() + "' >/dev/null";
        if (std::system(init.c_str()) != 0) std::abort();
        return d;
    }();
    return dir;
}

void BM_sweep10k(benchmark::State& state) {
    const fs::path& dir = workFolder();
    const std::string threads =
        state.range(0) > 0 ? " --threads " + std::to_string(state.range(0)) : std::string();
    const std::string cmd =
        "cd '" + dir.string() + "' && '" + (kBin / "tkz").string() + "' sweep '" +
        (kSource / "data" / "examples" / "file1.toml").string() +
        "' --vary torque_scale=0.5:1.49:0.01 --vary factors.kh_beta=1:1.99:0.01" + threads +
        " --out sweep.csv >/dev/null";
    for (auto _ : state) {
        if (std::system(cmd.c_str()) != 0) {
            state.SkipWithError("tkz sweep failed");
            break;
        }
    }
    state.counters["variants"] = 10000;
}

}  // namespace

// 0: a thread per core.
BENCHMARK(BM_sweep10k)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
