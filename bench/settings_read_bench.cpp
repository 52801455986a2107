// Reading an INI text of many keys: the settings file is read at every room entry and save.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/ini.hpp"

namespace {

void BM_IniParse(benchmark::State& state) {
    std::string text = "[settings]\nmv=0.5\n";
    for (long i = 0; i < state.range(0); ++i) text += "k" + std::to_string(i) + "=1\n";
    for (auto _ : state) {
        engine::IniFile ini;
        ini.parse(text);
        benchmark::DoNotOptimize(ini.real("settings", "mv", 1));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_IniParse)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
