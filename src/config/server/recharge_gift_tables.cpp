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

namespace {

struct GodLuxuryGiftFile {
  GodLuxuryGiftTable GodLuxuryGiftCfg;
  FIELDS(GodLuxuryGiftCfg)
};
struct GodLuxuryGiftFile2 {
  GodLuxuryGiftTable GodLuxuryGiftCfg2;
  FIELDS(GodLuxuryGiftCfg2)
};
struct BreakShieldGiftFile {
  BreakShieldGiftTable BreakShieldGiftCfg;
  FIELDS(BreakShieldGiftCfg)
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
    if (const int32_t k = NumberedKey(key, "awards")) return Read(value, row.awards[k], f);
    ErrorLog("[ServerConfig] ", server_path::kMultiStageRechargeCfg, ": a day row's key ", key,
             " is neither index nor awards<n>; skipped");
    return true;
  });
}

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
          std::vector<MultiStageDayRow>& out = t.list[n];
          size_t at = 0;
          for (auto item : rows) {
            ++at;
            od::value rv;
            if (auto e = item.get(rv)) return f.FailCode(e);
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
  if (!ok) return {};
  MultiStageRechargeCfg = std::make_shared<const MultiStageRechargeTable>(std::move(t));
  return ModuleValue::LoadedMark();
}

}  // namespace

int32_t NumberedKey(std::string_view key, std::string_view prefix) {
  if (key.size() <= prefix.size() || key.substr(0, prefix.size()) != prefix) return 0;
  const std::string_view digits = key.substr(prefix.size());
  if (digits.size() > 6 || digits.front() == '0') return 0;
  int32_t n = 0;
  for (char c : digits) {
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
  registry.Register(ServerModule(server_path::kMultiStageRechargeCfg), LoadMultiStage);
}
