// Data paths: the table reader on a realistic item table, a lookup in a shipped server table,
// and the decode of a list message into a fresh or a reused message.
//   BM_TableLoad         50,000 item rows (about 18 MB of JSON): long distinct Chinese names and
//                        descriptions, award lists of 1-4 records, optional fields. Counters:
//                        live_MB (the loaded table), peak_MB (the most held while
//                        loading, the table included), file_MB.
//   BM_ServerTableLookup random keys of the shipped equipment advance table (keys with gaps).
//   BM_ListMessageDecode{Fresh,Reused}/N  a role list of N records, decoded into a new message
//                        or into the one message the message pool keeps per type.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "config/core/table_reader.h"
#include "config/server/equip_growth_tables.h"
#include "protocol/login_msg.h"
#include "runtime/net/msg_codec.h"
#include "bench_paths.h"

namespace {
// Heap bytes held now and at most since the last reset, for the peak-memory counter.
std::atomic<long long> g_live{0}, g_peak{0};
void Track(long long d) {
  long long now = g_live.fetch_add(d, std::memory_order_relaxed) + d;
  long long peak = g_peak.load(std::memory_order_relaxed);
  while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
}
void* Alloc(std::size_t n) {
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  Track(static_cast<long long>(malloc_usable_size(p)));
  return p;
}
void Free(void* p) {
  if (!p) return;
  Track(-static_cast<long long>(malloc_usable_size(p)));
  std::free(p);
}
}  // namespace

void* operator new(std::size_t n) { return Alloc(n); }
void* operator new[](std::size_t n) { return Alloc(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return Alloc(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return Alloc(n);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }

namespace {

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
  std::optional<std::string> source;
  std::optional<int32_t> suit;
  FIELDS(id, name, desc, type, subtype, level, quality, price, rate, stack, bind, job, sex, awards, limit_time, source,
         suit)
};

constexpr int kRows = 50000;

// Distinct texts from a pool of common characters, so no two rows share a name or description.
std::string ChineseText(std::mt19937& rng, int chars) {
  static const char* pool[] = {"龙", "刀", "剑", "甲", "盔", "靴", "戒", "链", "珠", "玉", "金", "银", "铁", "玄",
                               "灵", "魂", "火", "冰", "雷", "风", "天", "地", "神", "魔", "圣", "战", "法", "道",
                               "血", "影", "星", "月", "日", "光", "暗", "云", "山", "海", "王", "者", "之", "的",
                               "可", "用", "于", "回", "复", "生", "命", "力", "量", "攻", "击", "防", "御", "敏",
                               "捷", "智", "慧", "提", "升", "获", "得", "经", "验", "每", "次", "使", "后", "秒"};
  std::string out;
  out.reserve(static_cast<size_t>(chars) * 3);
  for (int i = 0; i < chars; ++i) out += pool[rng() % (sizeof pool / sizeof pool[0])];
  return out;
}

const std::string& TableFile() {
  static const std::string path = [] {
    std::string p = (std::filesystem::temp_directory_path() / "data_bench_items.json").string();
    std::mt19937 rng(7);
    std::string out = "{\n";
    for (int i = 1; i <= kRows; ++i) {
      std::string row = "\"" + std::to_string(i) + "\": {\"id\": " + std::to_string(i);
      row += ", \"name\": \"" + ChineseText(rng, 4 + int(rng() % 6)) + "·" + std::to_string(i % 1000) + "\"";
      row += ", \"desc\": \"" + ChineseText(rng, 30 + int(rng() % 50)) + "\"";
      char buf[256];
      int n = std::snprintf(buf, sizeof buf,
                            ", \"type\": %d, \"subtype\": %d, \"level\": %d, \"quality\": %d, \"price\": %d, "
                            "\"rate\": %.3f, \"stack\": %d, \"bind\": %s, \"job\": %d, \"sex\": %d",
                            i % 12, i % 7, int(rng() % 400), i % 6, int(rng() % 100000), (rng() % 1000) / 1000.0,
                            1 + i % 99, i % 2 ? "true" : "false", i % 4, i % 3);
      row.append(buf, static_cast<size_t>(n));
      row += ", \"awards\": [";
      int awards = 1 + int(rng() % 4);
      for (int a = 0; a < awards; ++a) {
        if (a) row += ", ";
        row += "{\"id\": " + std::to_string(rng() % 50000) + ", \"count\": " + std::to_string(1 + rng() % 20);
        if (rng() % 3 == 0) row += ", \"bind\": true";
        row += "}";
      }
      row += "]";
      if (i % 10 < 3) row += ", \"limit_time\": " + std::to_string(3600 * (i % 24));
      if (i % 7 == 0) row += ", \"source\": \"" + ChineseText(rng, 8 + int(rng() % 8)) + "\"";
      if (i % 5 == 0) row += ", \"suit\": " + std::to_string(i % 40);
      out += row;
      out += i == kRows ? "}\n" : "},\n";
    }
    out += "}\n";
    std::ofstream(p, std::ios::binary) << out;
    return p;
  }();
  return path;
}

using ItemTable = KeyedRows<int32_t, ItemRow>;

void BM_TableLoad(benchmark::State& state) {
  const std::string& file = TableFile();
  double live_mb = 0, peak_mb = 0;
  for (auto _ : state) {
    const long long base = g_live.load();
    g_peak.store(base);
    auto table = std::make_shared<ItemTable>();
    std::string error;
    if (!table_reader::ReadFile(file, *table, error) || table->size() != kRows) state.SkipWithError(error.c_str());
    live_mb = double(g_live.load() - base) / (1 << 20);
    peak_mb = double(g_peak.load() - base) / (1 << 20);
    benchmark::DoNotOptimize(table);
    state.PauseTiming();
    table.reset();
    state.ResumeTiming();
  }
  state.counters["live_MB"] = live_mb;
  state.counters["peak_MB"] = peak_mb;
  state.counters["file_MB"] = double(std::filesystem::file_size(file)) / (1 << 20);
}
BENCHMARK(BM_TableLoad)->Unit(benchmark::kMillisecond)->MinTime(2.0);

struct AdvanceFile {
  AdvanceEquipTable AdvanceEquipConfig;
  FIELDS(AdvanceEquipConfig)
};

void BM_ServerTableLookup(benchmark::State& state) {
  AdvanceFile f;
  std::string error;
  if (!table_reader::ReadFile(std::string(bench_paths::AssetsDir()) + "/scripts/config/server/config/Equip/AdvanceEquipConfig.json", f,
                              error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const auto& table = f.AdvanceEquipConfig.circle1;
  std::vector<int32_t> keys;
  for (const auto& [k, row] : table) keys.push_back(k);
  std::mt19937 rng(3);
  std::vector<int32_t> probes(1 << 12);
  for (auto& p : probes) p = keys[rng() % keys.size()];
  size_t i = 0;
  for (auto _ : state) {
    auto it = table.find(probes[i++ & (probes.size() - 1)]);
    benchmark::DoNotOptimize(it->second.key);
  }
  state.counters["rows"] = double(table.size());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ServerTableLookup);

// Role names of 4 to 6 Chinese characters, as players pick them (most too long for a string's
// inline buffer, so a fresh message allocates each).
std::string RoleListBody(int n) {
  SCRoleListAck m;
  std::mt19937 rng(5);
  for (int i = 0; i < n; ++i)
    m.role_list.push_back({900000 + i, ChineseText(rng, 4 + int(rng() % 3)), i % 3, i % 2, 50 + i});
  m.role_count = n;
  std::string body;
  netcodec::EncodeBody(m, body);
  return body;
}

void BM_ListMessageDecodeFresh(benchmark::State& state) {
  const std::string body = RoleListBody(static_cast<int>(state.range(0)));
  std::string reason;
  for (auto _ : state) {
    SCRoleListAck m;
    if (!netcodec::DecodeBody(body, m, reason)) state.SkipWithError(reason.c_str());
    benchmark::DoNotOptimize(m);
  }
}
BENCHMARK(BM_ListMessageDecodeFresh)->Arg(200);

void BM_ListMessageDecodeReused(benchmark::State& state) {
  const std::string body = RoleListBody(static_cast<int>(state.range(0)));
  std::string reason;
  SCRoleListAck m;
  for (auto _ : state) {
    if (!netcodec::DecodeBody(body, m, reason)) state.SkipWithError(reason.c_str());
    benchmark::DoNotOptimize(m);
  }
}
BENCHMARK(BM_ListMessageDecodeReused)->Arg(200);

}  // namespace
