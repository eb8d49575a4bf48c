/*
 * Registers the merged-server celebration's tables and computes what its pages show. The selector
 * maps the merged server count to a library number, the number gives a module path, and the config
 * manager fetches that module. The page functions then work on the library record passed to them
 * and keep no state of their own. Pointers they return point into that record, so the caller must
 * hold the library while using them.
 */
#include "config/server/combine_act_tables.h"

#include <algorithm>
#include <utility>

#include "config/core/config_manager.h"
#include "config/core/table_list.h"
#include "config/core/table_reader.h"
#include "config/server/common_def.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<CombineActTable> CombineActConfig{ServerModule(server_path::kCombineActConfig)};
TableGlobal<OpenServerShowRoleTable> OpenServerShowRole{std::string(table_path::kOpenServerShowRole)};

namespace {

struct CombineActFile {
  CombineActTable CombineActConfig;
  FIELDS(CombineActConfig)
};

struct OpenServerShowRoleFile {
  OpenServerShowRoleTable OpenServerShowRole;
  FIELDS(OpenServerShowRole)
};

constexpr int32_t kCombineLibs = 4;
constexpr size_t kCombineRankPlaces = 3;

}  // namespace

int32_t CombineActLibNumber(const CombineActTable& t, int32_t server_count) {
  int32_t lib = 1;
  for (const CombineLibIndexRow& r : t.LibIndex)
    if (r.minCount <= server_count && server_count <= r.maxCount) lib = r.Lib;
  return lib;
}

std::string CombineActLibPath(int32_t lib) { return std::string(server_path::kCombineActLibPrefix) + std::to_string(lib); }

std::shared_ptr<const CombineActLib> CombineActLibFor(int32_t server_count) {
  if (!CombineActConfig || !ConfigManager::Instance) return nullptr;
  auto module =
      ConfigManager::Instance->GetServerConfig(CombineActLibPath(CombineActLibNumber(*CombineActConfig, server_count)))
          .As<CombineActLibModule>();
  if (!module || module->empty()) return nullptr;
  // Shares ownership of the whole module while pointing at its first element, so the record stays
  // valid as long as the caller keeps the result.
  return std::shared_ptr<const CombineActLib>(module, &module->front());
}

bool CombineCelebrationShown(const CombineActLib& lib, int32_t merged_day) {
  return merged_day > 0 && merged_day <= lib.ActDayCount;
}

int64_t CombineCelebrationTimeLeft(const CombineActLib& lib, int32_t merged_day, int64_t now, int64_t today_end) {
  // Whole days remaining are added to the end of today: with ActDayCount 7 on merged day 5, the
  // end lies two days after today_end.
  int64_t end = today_end + static_cast<int64_t>(lib.ActDayCount - merged_day) * ONE_DAY_SECONDS;
  return std::max<int64_t>(0, end - now);
}

bool CombineDailyRechargeClaimable(const CombineActLib& lib, int32_t merged_day, bool server_allows,
                                   int64_t today_recharge) {
  const CombineDailyRecharge* row = Nth(lib.dailyRecharge, merged_day);
  return row && server_allows && today_recharge >= row->czCount;
}

// With limits 1000, 500 and 100 and totals 600, 550 and 200, the first player misses place 1 and
// takes place 2, the second takes place 3, and the third gets nothing. Place 1 stays empty.
std::vector<std::optional<size_t>> CombineRankPlaces(const CombineActLib& lib, const std::vector<int64_t>& ranked) {
  const size_t places = std::min(kCombineRankPlaces, lib.rechargeRankAward.size());
  std::vector<std::optional<size_t>> out(places);
  for (size_t k = 0; k < ranked.size(); ++k) {
    for (size_t p = 0; p < places; ++p) {
      if (!out[p] && ranked[k] >= lib.rechargeRankAward[p].limitCount) {
        out[p] = k;
        break;
      }
    }
  }
  return out;
}

const CombineTeHuiOffer* CombineTeHuiOfferOf(const CombineActLib& lib, int32_t bought) {
  if (lib.teHuiShop.empty()) return nullptr;
  // Negative counts are raised to 0 before the cast, which would otherwise make them huge. With
  // three offers, bought 1 gives index 1 and bought 5 gives index 2.
  size_t i = std::min(static_cast<size_t>(std::max(bought, 0)), lib.teHuiShop.size() - 1);
  return &lib.teHuiShop[i];
}

// Turns false once every offer is bought, although CombineTeHuiOfferOf still returns the last one
// for display.
bool CombineTeHuiShopOpen(const CombineActLib& lib, int32_t bought) {
  return bought < static_cast<int32_t>(lib.teHuiShop.size());
}

const CombineGiftTier* CombineGiftTierOf(const CombineActLib& lib, int32_t pack, int32_t bought) {
  const std::vector<CombineGiftTier>* tiers = Nth(lib.TeHuiGiftCfg, pack);
  // The empty test also protects the size() - 1 below from wrapping around.
  if (!tiers || tiers->empty()) return nullptr;
  size_t i = std::min(static_cast<size_t>(std::max(bought, 0)), tiers->size() - 1);
  return &(*tiers)[i];
}

bool CombineGiftBuyable(const CombineActLib& lib, int32_t pack, int32_t bought) {
  const std::vector<CombineGiftTier>* tiers = Nth(lib.TeHuiGiftCfg, pack);
  return tiers && bought < static_cast<int32_t>(tiers->size());
}

int32_t CombineBossJiziRemind(const CombineActLib& lib, const std::function<int64_t(int32_t item_id)>& bag_count) {
  int32_t n = 0;
  for (const CombineBossJizi& row : lib.bossJizi) {
    // An unset bag_count counts as holding nothing. A row without needed items is covered.
    bool covered = std::all_of(row.needItems.begin(), row.needItems.end(), [&](const ConsumeEntry& e) {
      return (bag_count ? bag_count(e.id) : 0) >= e.count;
    });
    if (covered) ++n;
  }
  return n;
}

int32_t CombineLimitShopLeft(const CombineLimitGoods& goods, int32_t bought) {
  return std::max(0, goods.limitCount - bought);
}

void RegisterCombineActTables(ModuleRegistry& registry) {
  RegisterGlobals<CombineActFile>(registry, ServerModule(server_path::kCombineActConfig),
                                  [](const std::string&, CombineActFile&& f) {
                                    CombineActConfig = std::make_shared<const CombineActTable>(std::move(f.CombineActConfig));
                                  });
  RegisterGlobals<OpenServerShowRoleFile>(registry, std::string(table_path::kOpenServerShowRole),
                                          [](const std::string&, OpenServerShowRoleFile&& f) {
                                            OpenServerShowRole =
                                                std::make_shared<const OpenServerShowRoleTable>(std::move(f.OpenServerShowRole));
                                          });
  // The libraries are registered as returned tables and define no global; CombineActLibFor reaches
  // them by the same path. A fifth library needs kCombineLibs raised.
  for (int32_t lib = 1; lib <= kCombineLibs; ++lib)
    RegisterTable<CombineActLibModule>(registry, ServerModule(CombineActLibPath(lib)));
}
