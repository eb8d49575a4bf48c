/*
 * Loads the recharge and gift tables into const globals by two routes. Six modules have fixed
 * field names, so a wrapper struct with FIELDS and a callback that moves its member into the
 * global are enough. The other two have numbered keys such as "awards2" and get hand-written
 * loaders, which walk the JSON object by object, let NumberedKey turn a key into its number, log
 * and skip keys they do not know, and fill a local table. Those loaders assign the global only
 * after the whole read has succeeded.
 */
#include "config/server/recharge_gift_tables.h"

#include <memory>
#include <utility>

#include "base/log.h"
#include "config/server/mixed_table.h"
#include "config/server/server_paths.h"

// The globals the header declares.
TableGlobal<GodLuxuryGiftTable> GodLuxuryGiftCfg{ServerModule(server_path::kGodLuxuryGiftCfg)};
TableGlobal<GodLuxuryGiftTable> GodLuxuryGiftCfg2{ServerModule(server_path::kGodLuxuryGiftCfg2)};
TableGlobal<BreakShieldGiftTable> BreakShieldGiftCfg{ServerModule(server_path::kBreakShieldGiftCfg)};
TableGlobal<std::vector<DailyChargeSet>> DailyChargeConfig{ServerModule(server_path::kDailyChargeConfig)};
TableGlobal<RechargeHaoLiTable> RechargeHaoLiConfig{ServerModule(server_path::kRechargeHaoLiConfig)};
TableGlobal<MultiStageRechargeTable> MultiStageRechargeCfg{ServerModule(server_path::kMultiStageRechargeCfg)};
// Shares its table type with BreakShieldGiftCfg but has its own module and its own data.
TableGlobal<BreakShieldGiftTable> OpenServerGiftCfg{ServerModule(server_path::kOpenServerGiftCfg)};
TableGlobal<DirectBuyGiftTable> DirectBuyGiftCfg{ServerModule(server_path::kDirectBuyGiftCfg)};

namespace {

struct GodLuxuryGiftFile {
  GodLuxuryGiftTable GodLuxuryGiftCfg;
  FIELDS(GodLuxuryGiftCfg)
};
// The table type is the same as in GodLuxuryGiftFile, but FIELDS goes by member name and this
// file's member ends in 2, so one wrapper cannot serve both.
struct GodLuxuryGiftFile2 {
  GodLuxuryGiftTable GodLuxuryGiftCfg2;
  FIELDS(GodLuxuryGiftCfg2)
};
struct BreakShieldGiftFile {
  BreakShieldGiftTable BreakShieldGiftCfg;
  FIELDS(BreakShieldGiftCfg)
};
struct OpenServerGiftFile {
  BreakShieldGiftTable OpenServerGiftCfg;
  FIELDS(OpenServerGiftCfg)
};
struct DailyChargeFile {
  std::vector<DailyChargeSet> DailyChargeConfig;
  FIELDS(DailyChargeConfig)
};
struct RechargeHaoLiFile {
  RechargeHaoLiTable RechargeHaoLiConfig;
  FIELDS(RechargeHaoLiConfig)
};

constexpr std::string_view kMultiStageName = "MultiStageRechargeCfg";

// One day row: "index" and the award columns "awards<k>"; a key of another form is skipped with
// a line naming the table.
bool ReadMultiStageRow(table_reader::od::value& v, MultiStageDayRow& row, table_reader::Failure& f) {
  using namespace table_reader;
  return ReadObjectFields(v, f, [&](std::string_view key, od::value& value) {
    if (key == "index") return Read(value, row.index, f);
    // NumberedKey returns 0 for a key of another form, which makes the condition false and lets
    // the key fall through to the log line. "awards2" returns 2 and is read into row.awards[2].
    if (const int32_t k = NumberedKey(key, "awards")) return Read(value, row.awards[k], f);
    ErrorLog("[ServerConfig] ", server_path::kMultiStageRechargeCfg, ": a day row's key ", key,
             " is neither index nor awards<n>; skipped");
    // True counts the key as handled, so an unknown column does not fail the row.
    return true;
  });
}

// Nested callbacks do the work: the outer one picks the table out of the file, the inner one sends
// its keys to the stage field or to a numbered list. Rows are read on the spot because simdjson's
// on-demand values come from a single forward pass over the text and cannot be kept for later.
ModuleValue LoadMultiStage(const ModuleSource& src, std::string& error) {
  using namespace table_reader;
  MultiStageRechargeTable t;
  const bool ok = ReadFileWith(src.file, error, [&t](od::value& root, Failure& f) {
    return ReadObjectFields(root, f, [&](std::string_view outer, od::value& v) {
      if (outer != kMultiStageName) return true;
      return ReadObjectFields(v, f, [&](std::string_view key, od::value& value) {
        if (key == "stage") return Read(value, t.stage, f);
        if (const int32_t n = NumberedKey(key, "list")) {
          od::array rows;
          if (value.get_array().get(rows) != simdjson::SUCCESS) return f.FailType(value, "a list of day rows");
          // Taken before the loop, so a list that is present but empty still gets its entry under
          // n.
          std::vector<MultiStageDayRow>& out = t.list[n];
          size_t at = 0;
          for (auto item : rows) {
            // Counted before the row is read, so that failures number rows from 1: a bad third row
            // adds index 3.
            ++at;
            od::value rv;
            if (auto e = item.get(rv)) return f.FailCode(e);
            // A new row for each item keeps one day's awards from carrying over to a day that
            // lacks that column.
            MultiStageDayRow row;
            if (!ReadMultiStageRow(rv, row, f)) {
              f.AddIndex(at);
              return false;
            }
            out.push_back(std::move(row));
          }
          return true;
        }
        ErrorLog("[ServerConfig] ", server_path::kMultiStageRechargeCfg, ": key ", key,
                 " is neither stage nor list<n>; skipped");
        return true;
      });
    });
  });
  // ReadFileWith was handed `error` to describe the failure. Returning here drops the half-filled
  // t and leaves the global as it was.
  if (!ok) return {};
  MultiStageRechargeCfg = std::make_shared<const MultiStageRechargeTable>(std::move(t));
  // The data is reached through the global, so the module itself hands back just a mark that it
  // has loaded.
  return ModuleValue::LoadedMark();
}

constexpr std::string_view kDirectBuyName = "DirectBuyGiftCfg";

// One direct-purchase row: index, rmbCount, isWeek and the award columns "awards<k>"; a key of
// another form is skipped with a line naming the table.
bool ReadDirectBuyRow(table_reader::od::value& v, DirectBuyGiftRow& row, table_reader::Failure& f) {
  using namespace table_reader;
  return ReadObjectFields(v, f, [&](std::string_view key, od::value& value) {
    if (key == "index") return Read(value, row.index, f);
    if (key == "rmbCount") return Read(value, row.rmbCount, f);
    if (key == "isWeek") return Read(value, row.isWeek, f);
    if (const int32_t k = NumberedKey(key, "awards")) return Read(value, row.awards[k], f);
    ErrorLog("[ServerConfig] ", server_path::kDirectBuyGiftCfg, ": a row's key ", key,
             " is none of index, rmbCount, isWeek and awards<n>; skipped");
    return true;
  });
}

// Shared by the daily and the weekly list. Rows are appended as they are read, so after a failure
// `out` keeps the rows before the bad one; the caller must then discard it, as LoadDirectBuy does.
bool ReadDirectBuyRows(table_reader::od::value& value, std::vector<DirectBuyGiftRow>& out, table_reader::Failure& f) {
  using namespace table_reader;
  od::array rows;
  if (value.get_array().get(rows) != simdjson::SUCCESS) return f.FailType(value, "a list of gift rows");
  size_t at = 0;
  for (auto item : rows) {
    ++at;
    od::value rv;
    if (auto e = item.get(rv)) return f.FailCode(e);
    DirectBuyGiftRow row;
    if (!ReadDirectBuyRow(rv, row, f)) {
      f.AddIndex(at);
      return false;
    }
    out.push_back(std::move(row));
  }
  return true;
}

// The button pictures name whole yuan: a price that is not one is reported.
void CheckDirectBuyPrices(const DirectBuyGiftTable& t) {
  // Going through pointers to the two lists avoids copying them. A row without a price is passed
  // over, and testing for presence first keeps the dereference valid. Prices count in hundredths
  // of a yuan: 600 % 100 is 0 and passes, 650 % 100 is 50 and is logged. The row stays in the
  // table either way.
  for (const auto* rows : {&t.dailyGift, &t.weeklyGift})
    for (const DirectBuyGiftRow& row : *rows)
      if (row.rmbCount && *row.rmbCount % 100 != 0)
        ErrorLog("[ServerConfig] ", server_path::kDirectBuyGiftCfg, ": row ", row.index, "'s rmbCount ", *row.rmbCount,
                 " is not a whole number of yuan");
}

// Works like LoadMultiStage, with both gift lists going through ReadDirectBuyRows, while freeGift
// has a form the general reader can take directly.
ModuleValue LoadDirectBuy(const ModuleSource& src, std::string& error) {
  using namespace table_reader;
  DirectBuyGiftTable t;
  const bool ok = ReadFileWith(src.file, error, [&t](od::value& root, Failure& f) {
    return ReadObjectFields(root, f, [&](std::string_view outer, od::value& v) {
      if (outer != kDirectBuyName) return true;
      return ReadObjectFields(v, f, [&](std::string_view key, od::value& value) {
        if (key == "freeGift") return Read(value, t.freeGift, f);
        if (key == "dailyGift") return ReadDirectBuyRows(value, t.dailyGift, f);
        if (key == "weeklyGift") return ReadDirectBuyRows(value, t.weeklyGift, f);
        ErrorLog("[ServerConfig] ", server_path::kDirectBuyGiftCfg, ": key ", key,
                 " is none of freeGift, dailyGift and weeklyGift; skipped");
        return true;
      });
    });
  });
  if (!ok) return {};
  // Has to run before the next statement, which moves the rows out of t.
  CheckDirectBuyPrices(t);
  DirectBuyGiftCfg = std::make_shared<const DirectBuyGiftTable>(std::move(t));
  return ModuleValue::LoadedMark();
}

}  // namespace

// Returns the number after the prefix, or 0 when the key has another form; callers use 0 as "no
// match", so no valid key may produce it. For "awards12" with prefix "awards" the digits are "12",
// and n goes from 0 to 1 to 12.
int32_t NumberedKey(std::string_view key, std::string_view prefix) {
  // A key equal to the bare prefix is refused here too, which guarantees at least one character
  // for digits.front() below.
  if (key.size() <= prefix.size() || key.substr(0, prefix.size()) != prefix) return 0;
  const std::string_view digits = key.substr(prefix.size());
  // Six digits give at most 999999, so n cannot overflow int32_t. Refusing a leading zero rules
  // out the number 0 and keeps "awards01" from landing on the same entry as "awards1".
  if (digits.size() > 6 || digits.front() == '0') return 0;
  int32_t n = 0;
  for (char c : digits) {
    // One character that is not a digit rejects the whole key, so "list1a" gives 0 and not 1.
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

void RegisterRechargeGiftTables(ModuleRegistry& registry) {
  RegisterGlobals<GodLuxuryGiftFile>(registry, ServerModule(server_path::kGodLuxuryGiftCfg),
                                     [](const std::string&, GodLuxuryGiftFile&& f) {
                                       GodLuxuryGiftCfg = std::make_shared<const GodLuxuryGiftTable>(std::move(f.GodLuxuryGiftCfg));
                                     });
  RegisterGlobals<GodLuxuryGiftFile2>(registry, ServerModule(server_path::kGodLuxuryGiftCfg2),
                                      [](const std::string&, GodLuxuryGiftFile2&& f) {
                                        GodLuxuryGiftCfg2 = std::make_shared<const GodLuxuryGiftTable>(std::move(f.GodLuxuryGiftCfg2));
                                      });
  RegisterGlobals<BreakShieldGiftFile>(registry, ServerModule(server_path::kBreakShieldGiftCfg),
                                       [](const std::string&, BreakShieldGiftFile&& f) {
                                         BreakShieldGiftCfg =
                                             std::make_shared<const BreakShieldGiftTable>(std::move(f.BreakShieldGiftCfg));
                                       });
  RegisterGlobals<OpenServerGiftFile>(registry, ServerModule(server_path::kOpenServerGiftCfg),
                                      [](const std::string&, OpenServerGiftFile&& f) {
                                        OpenServerGiftCfg =
                                            std::make_shared<const BreakShieldGiftTable>(std::move(f.OpenServerGiftCfg));
                                      });
  RegisterGlobals<DailyChargeFile>(registry, ServerModule(server_path::kDailyChargeConfig),
                                   [](const std::string&, DailyChargeFile&& f) {
                                     DailyChargeConfig =
                                         std::make_shared<const std::vector<DailyChargeSet>>(std::move(f.DailyChargeConfig));
                                   });
  RegisterGlobals<RechargeHaoLiFile>(registry, ServerModule(server_path::kRechargeHaoLiConfig),
                                     [](const std::string&, RechargeHaoLiFile&& f) {
                                       RechargeHaoLiConfig =
                                           std::make_shared<const RechargeHaoLiTable>(std::move(f.RechargeHaoLiConfig));
                                     });
  // These two modules register their loader functions directly, because FIELDS needs a fixed set
  // of names and cannot list keys whose numbers vary. The loaders assign the globals themselves,
  // so no callback is passed.
  registry.Register(ServerModule(server_path::kMultiStageRechargeCfg), LoadMultiStage);
  registry.Register(ServerModule(server_path::kDirectBuyGiftCfg), LoadDirectBuy);
}
