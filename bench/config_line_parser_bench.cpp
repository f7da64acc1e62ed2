// The line parser alone over a realistic config, in bytes of config per second.
#include <benchmark/benchmark.h>

#include "bench/sample_config.h"
#include "kestrel/configeditor/line_parser.h"

namespace kestrel::configeditor {
namespace {

void BM_ParseConfigLines(benchmark::State& state) {
  const auto lines = bench::SampleConfigLines(static_cast<std::size_t>(state.range(0)));
  std::size_t bytes = 0;
  for (const auto& line : lines) bytes += line.size() + 2;  // with its CR LF
  for (auto _ : state) {
    std::size_t rows = 0;
    for (const auto& line : lines) {
      auto row = ParseConfigLine(line);
      rows += row.has_value();
      benchmark::DoNotOptimize(row);
    }
    benchmark::DoNotOptimize(rows);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ParseConfigLines)->Arg(100000);

}  // namespace
}  // namespace kestrel::configeditor
