// Data paths: the table reader on a realistic item table, a lookup in a shipped server table,
// and the decode of a list message into a fresh or a reused message.
//   BM_TableLoad         50,000 item rows (about 18 MB of JSON): long distinct Chinese names and
//                        descriptions, award lists of 1-4 records, optional fields. The rows keep
//                        their texts and award lists as views into the table's one store. Counters:
//                        live_MB (the loaded table), peak_MB (the most held while
//                        loading, the table included), file_MB.
//   BM_TableLoadStrings  the same table into rows that hold each text in its own std::string and
//                        the award list in a vector.
//   BM_ScriptedTableLoad{Source,Bytecode}  (when LuaJIT is installed) the scripted client's way:
//                        the same rows as a Lua file of table constructors, loaded and run by
//                        LuaJIT from the source and from its bytecode (string.dump, stripped, as
//                        `luajit -b` writes it). live_MB: what LuaJIT holds after a full
//                        collection with the table alive, less an empty state.
//   BM_ServerTableLookup random keys of the shipped equipment advance table (keys with gaps).
//   BM_ListMessageDecode{Fresh,Reused}/N  a role list of N records, decoded into a new message
//                        or into the one message the message pool keeps per type. allocs: heap
//                        allocations per decode (the reused message's, once warm, should be 0).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "base/text.h"
#include "config/core/table_reader.h"
#include "config/core/text_rows.h"
#include "config/server/equip_growth_tables.h"
#include "protocol/login_msg.h"
#include "runtime/net/msg_codec.h"
#include "bench_paths.h"

#if defined(DATA_BENCH_LUAJIT)
#include <lua.hpp>
#endif

namespace {
// Heap bytes held now and at most since the last reset, for the peak-memory counter, and the
// number of allocations made.
std::atomic<long long> g_live{0}, g_peak{0}, g_allocs{0};
void Track(long long d) {
  long long now = g_live.fetch_add(d, std::memory_order_relaxed) + d;
  long long peak = g_peak.load(std::memory_order_relaxed);
  while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
}
void* Alloc(std::size_t n) {
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  g_allocs.fetch_add(1, std::memory_order_relaxed);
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

// The item row as the client reads big tables: texts and the award list are views into the
// table's store, and the members are laid out without padding (FIELDS keeps the file's order).
struct ItemRow {
  int32_t id = 0;
  int32_t type = 0;
  std::string_view name;
  std::string_view desc;
  int32_t subtype = 0;
  int32_t level = 0;
  int32_t quality = 0;
  int32_t stack = 1;
  int64_t price = 0;
  double rate = 0;
  int16_t job = 0;
  int16_t sex = 0;
  bool bind = false;
  std::optional<int32_t> limit_time;
  std::optional<int32_t> suit;
  std::span<const Award> awards;
  std::optional<std::string_view> source;
  FIELDS(id, name, desc, type, subtype, level, quality, price, rate, stack, bind, job, sex, awards, limit_time, source,
         suit)
};

// The row as it was: a std::string per text and a vector per award list.
struct ItemRowStrings {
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

using ItemTable = KeyedTextRows<int32_t, ItemRow>;
using ItemTableStrings = KeyedRows<int32_t, ItemRowStrings>;

template <class Table>
void TableLoad(benchmark::State& state) {
  const std::string& file = TableFile();
  double live_mb = 0, peak_mb = 0;
  for (auto _ : state) {
    const long long base = g_live.load();
    g_peak.store(base);
    auto table = std::make_shared<Table>();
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

void BM_TableLoad(benchmark::State& state) { TableLoad<ItemTable>(state); }
BENCHMARK(BM_TableLoad)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_TableLoadStrings(benchmark::State& state) { TableLoad<ItemTableStrings>(state); }
BENCHMARK(BM_TableLoadStrings)->Unit(benchmark::kMillisecond)->MinTime(2.0);

#if defined(DATA_BENCH_LUAJIT)
// The item table as a scripted client ships it: a Lua file of table constructors, one per row,
// with the same values as the JSON file (read from it, so the two cannot drift apart). A Lua
// function holds at most 65,536 constants, so the rows are filled by one function per 5,000.
void AppendLuaText(std::string& out, std::string_view s) {
  out += '"';
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char buf[8];
      out.append(buf, static_cast<size_t>(std::snprintf(buf, sizeof buf, "\\%03d", c)));
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
}

void AppendLuaNumber(std::string& out, double v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);  // the shortest text that reads back the same
  out.append(buf, r.ptr);
}

std::string LuaSource(const ItemTableStrings& table) {
  constexpr int kRowsPerFunction = 5000;
  std::string lua = "local t = {}\n";
  int n = 0;
  for (const auto& [key, r] : table) {
    if (n % kRowsPerFunction == 0) lua += "do local function fill()\n";
    lua += Str("t[", key, "] = { id = ", r.id, ", name = ");
    AppendLuaText(lua, r.name);
    lua += ", desc = ";
    AppendLuaText(lua, r.desc);
    lua += Str(", type = ", r.type, ", subtype = ", r.subtype, ", level = ", r.level, ", quality = ", r.quality,
               ", price = ", r.price, ", rate = ");
    AppendLuaNumber(lua, r.rate);
    lua += Str(", stack = ", r.stack, ", bind = ", r.bind, ", job = ", r.job, ", sex = ", r.sex, ", awards = {");
    for (size_t a = 0; a < r.awards.size(); ++a) {
      const Award& w = r.awards[a];
      lua += Str(a ? ", " : " ", "{ id = ", w.id, ", count = ", w.count, w.bind ? ", bind = true }" : " }");
    }
    lua += " }";
    if (r.limit_time) lua += Str(", limit_time = ", *r.limit_time);
    if (r.source) {
      lua += ", source = ";
      AppendLuaText(lua, *r.source);
    }
    if (r.suit) lua += Str(", suit = ", *r.suit);
    lua += " }\n";
    if (++n % kRowsPerFunction == 0 || n == int(table.size())) lua += "end fill() end\n";
  }
  lua += "return t\n";
  return lua;
}

struct ScriptFiles {
  std::string source, bytecode, error;
};

const ScriptFiles& ScriptedTableFiles() {
  static const ScriptFiles files = [] {
    ScriptFiles f;
    const auto dir = std::filesystem::temp_directory_path();
    f.source = (dir / "data_bench_items.lua").string();
    f.bytecode = (dir / "data_bench_items.luabc").string();
    ItemTableStrings table;
    if (!table_reader::ReadFile(TableFile(), table, f.error)) return f;
    std::ofstream(f.source, std::ios::binary) << LuaSource(table);
    // The bytecode as `luajit -b` writes it: string.dump of the loaded chunk, debug data stripped.
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    const char* dump = R"(
      local src, out = ...
      local chunk = assert(loadfile(src))
      local f = assert(io.open(out, "wb"))
      f:write(string.dump(chunk, true))
      f:close())";
    if (luaL_loadstring(L, dump) != 0) {
      f.error = lua_tostring(L, -1);
    } else {
      lua_pushstring(L, f.source.c_str());
      lua_pushstring(L, f.bytecode.c_str());
      if (lua_pcall(L, 2, 0, 0) != 0) f.error = lua_tostring(L, -1);
    }
    lua_close(L);
    return f;
  }();
  return files;
}

double LuaBytes(lua_State* L) {
  lua_gc(L, LUA_GCCOLLECT, 0);
  lua_gc(L, LUA_GCCOLLECT, 0);
  return double(lua_gc(L, LUA_GCCOUNT, 0)) * 1024 + double(lua_gc(L, LUA_GCCOUNTB, 0));
}

void ScriptedTableLoad(benchmark::State& state, const std::string& file) {
  const ScriptFiles& files = ScriptedTableFiles();
  if (!files.error.empty()) {
    state.SkipWithError(files.error.c_str());
    return;
  }
  double live_mb = 0;
  for (auto _ : state) {
    state.PauseTiming();
    lua_State* L = luaL_newstate();
    const double empty = LuaBytes(L);
    state.ResumeTiming();
    if (luaL_loadfile(L, file.c_str()) != 0 || lua_pcall(L, 0, 1, 0) != 0 || !lua_istable(L, -1)) {
      state.SkipWithError(lua_isstring(L, -1) ? lua_tostring(L, -1) : "the chunk returned no table");
      lua_close(L);
      break;
    }
    state.PauseTiming();
    if (live_mb == 0) live_mb = (LuaBytes(L) - empty) / (1 << 20);  // once: two full collections
    lua_close(L);
    state.ResumeTiming();
  }
  state.counters["live_MB"] = live_mb;
  state.counters["file_MB"] = double(std::filesystem::file_size(file)) / (1 << 20);
}

void BM_ScriptedTableLoadSource(benchmark::State& state) { ScriptedTableLoad(state, ScriptedTableFiles().source); }
BENCHMARK(BM_ScriptedTableLoadSource)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ScriptedTableLoadBytecode(benchmark::State& state) { ScriptedTableLoad(state, ScriptedTableFiles().bytecode); }
BENCHMARK(BM_ScriptedTableLoadBytecode)->Unit(benchmark::kMillisecond)->MinTime(2.0);
#endif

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
  const long long allocs = g_allocs.load();
  for (auto _ : state) {
    SCRoleListAck m;
    if (!netcodec::DecodeBody(body, m, reason)) state.SkipWithError(reason.c_str());
    benchmark::DoNotOptimize(m);
  }
  state.counters["allocs"] = double(g_allocs.load() - allocs) / double(state.iterations());
}
BENCHMARK(BM_ListMessageDecodeFresh)->Arg(200);

void BM_ListMessageDecodeReused(benchmark::State& state) {
  const std::string body = RoleListBody(static_cast<int>(state.range(0)));
  std::string reason;
  SCRoleListAck m;
  if (!netcodec::DecodeBody(body, m, reason)) state.SkipWithError(reason.c_str());  // warm
  const long long allocs = g_allocs.load();
  for (auto _ : state) {
    if (!netcodec::DecodeBody(body, m, reason)) state.SkipWithError(reason.c_str());
    benchmark::DoNotOptimize(m);
  }
  state.counters["allocs"] = double(g_allocs.load() - allocs) / double(state.iterations());
}
BENCHMARK(BM_ListMessageDecodeReused)->Arg(200);

}  // namespace
