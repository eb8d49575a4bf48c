// Table reader on a synthetic item table: 50,000 rows of about 15 fields (integers, a fraction,
// two short Chinese texts, a list of three award records, an optional field in 30 % of rows).
// Figures to watch: load time, ns per lookup (items_per_second), live_MB after the load.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/core/table_reader.h"

namespace {

// Writes a JSON item table to the temporary directory, then times reading it into an ordered map
// and a hash map, and finding random rows in each. Every benchmark gets the path through
// TableFile, whose first call generates the file, so they all read the same rows. The keys the
// generator writes must match the names in the FIELDS lists, and its ids run from 1 to kRows,
// which the lookups depend on.
struct Award {
  int32_t id = 0;
  int32_t count = 0;
  bool bind = false;
  FIELDS(id, count, bind)
};

struct ItemRow {
  int32_t id = 0;
  std::string name;
  std::string desc;
  int32_t type = 0;
  int32_t subtype = 0;
  int32_t level = 0;
  int32_t quality = 0;
  int64_t price = 0;
  double rate = 0;
  int32_t stack = 1;
  bool bind = false;
  int16_t job = 0;
  int16_t sex = 0;
  std::vector<Award> awards;
  std::optional<int32_t> limit_time;
  FIELDS(id, name, desc, type, subtype, level, quality, price, rate, stack, bind, job, sex, awards, limit_time)
};

constexpr int kRows = 50000;

// The static's initializer runs once per process, so later calls only return the path, and the
// reference stays valid until exit.
const std::string& TableFile() {
  static const std::string path = [] {
    std::string p = (std::filesystem::temp_directory_path() / "config_bench_items.json").string();
    // The fixed seed lets the same build write the same values on every run, which keeps load
    // times comparable.
    std::mt19937 rng(7);
    const char* names[] = {"屠龙刀", "倚天剑", "金创药", "回城石", "灵魂珠", "玄铁甲"};
    const char* descs[] = {"锋利无比", "可回复生命", "传送回城", "珍贵材料"};
    std::string out = "{\n";
    for (int i = 1; i <= kRows; ++i) {
      char buf[512];
      int n = std::snprintf(buf, sizeof buf,
                            "\"%d\": {\"id\": %d, \"name\": \"%s%d\", \"desc\": \"%s\", \"type\": %d, \"subtype\": %d, "
                            "\"level\": %d, \"quality\": %d, \"price\": %d, \"rate\": %.3f, \"stack\": %d, \"bind\": %s, "
                            "\"job\": %d, \"sex\": %d, \"awards\": [{\"id\": %d, \"count\": %d}, {\"id\": %d, \"count\": "
                            "%d, \"bind\": true}, {\"id\": %d, \"count\": %d}]",
                            i, i, names[i % 6], i % 100, descs[i % 4], i % 12, i % 7, int(rng() % 400), i % 6,
                            int(rng() % 100000), (rng() % 1000) / 1000.0, 1 + i % 99, i % 2 ? "true" : "false", i % 4,
                            i % 3, int(rng() % 50000), 1 + i % 5, int(rng() % 50000), 2, int(rng() % 50000), 3);
      // snprintf returns the full length even when it truncates, so a row must stay under 512
      // bytes for n to be a valid count here. The row's object is still open at this point.
      out.append(buf, n);
      // Row 12 gets 3600 * 12 = 43200; row 72 gets 0, so a present field may hold zero.
      if (i % 10 < 3) out += ", \"limit_time\": " + std::to_string(3600 * (i % 24));
      out += i == kRows ? "}\n" : "},\n";
    }
    out += "}\n";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before anyone receives its path.
    std::ofstream(p, std::ios::binary) << out;
    return p;
  }();
  return path;
}

template <class Table>
void BM_LoadItemTable(benchmark::State& state) {
  const std::string& file = TableFile();
  double live_mb = 0;
  for (auto _ : state) {
    size_t before = mallinfo2().uordblks;
    auto table = std::make_shared<Table>();
    std::string error;
    // The size check also fails a load that reports no error but yields a different number of
    // rows.
    if (!table_reader::ReadFile(file, *table, error) || table->size() != kRows) state.SkipWithError(error.c_str());
    live_mb = double(mallinfo2().uordblks - before) / (1 << 20);
    benchmark::DoNotOptimize(table);
    // Freeing 50,000 rows is kept out of the load time, and it happens before the next pass takes
    // its memory baseline.
    state.PauseTiming();
    table.reset();
    state.ResumeTiming();
  }
  state.counters["live_MB"] = live_mb;
  state.counters["file_MB"] = double(std::filesystem::file_size(file)) / (1 << 20);
}

template <class Table>
void BM_LookupById(benchmark::State& state) {
  Table table;
  std::string error;
  if (!table_reader::ReadFile(TableFile(), table, error)) state.SkipWithError(error.c_str());
  std::mt19937 rng(11);
  // The ids are drawn ahead of the timed loop. Their count is a power of two, so the mask below
  // wraps the index: 65537 & 65535 = 1.
  std::vector<int32_t> ids(1 << 16);
  // Gives 1 to 50,000, exactly the keys in the file, so find always hits and the loop can
  // dereference without an end check.
  for (auto& id : ids) id = 1 + int32_t(rng() % kRows);
  size_t i = 0;
  for (auto _ : state) {
    auto it = table.find(ids[i++ & (ids.size() - 1)]);
    const ItemRow& row = it->second;
    // Reading the first award follows the vector to its own heap block; it needs a non-empty list,
    // and the generator writes three records per row.
    int64_t sum = row.level + row.price + row.awards[0].count;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations());
}

using ItemMap = std::map<int32_t, ItemRow>;
using ItemHash = std::unordered_map<int32_t, ItemRow>;
BENCHMARK(BM_LoadItemTable<ItemMap>)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_LoadItemTable<ItemHash>)->Unit(benchmark::kMillisecond)->MinTime(1.0);
// A fixed count makes the library run the function once, so the table is not reloaded while it
// searches for an iteration count.
BENCHMARK(BM_LookupById<ItemMap>)->Iterations(1000000);
BENCHMARK(BM_LookupById<ItemHash>)->Iterations(1000000);

}  // namespace
