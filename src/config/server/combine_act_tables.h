#pragma once
// The merged-server celebration: the selector CombineActConfig (sub-activity type ids, the
// server's store names and LibIndex, which maps the merged server count to a library) and four
// libraries, returned-table modules fetched on demand, whose first element is the library record.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/server/server_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kCombineActConfig = "CombineAct/CombineActConfig";
// Followed by the library number 1..4.
inline constexpr std::string_view kCombineActLibPrefix = "CombineAct/CombineActConfigLib00";
}  // namespace server_path

struct CombineLibIndexRow {
  int32_t minCount = 0;
  int32_t maxCount = 0;
  int32_t Lib = 0;
  FIELDS(minCount, maxCount, Lib)
};
struct CombineActTable {
  int32_t LoginGift = 0;
  int32_t DailyRecharge = 0;
  int32_t GiftShop = 0;
  int32_t LimitShop = 0;
  int32_t RechargeRank = 0;
  int32_t TeHuiGift = 0;
  int32_t BossJizi = 0;
  int32_t FlushMon = 0;
  int32_t TeHuiShop = 0;
  // The server's ranking stores: carried, never read by the client.
  std::string loginGiftRank, loginGiftRankFile, dailyRhgRank, dailyRhgRankFile, giftShopRank, giftShopRankFile,
      rechargeRank, rechargeRankFile, rechargeRankFileO, limintTimeRank, limintTimeShopRankFile, cbTeHuiShopRank,
      cbTeHuiShopFile, cbTeHuiGiftRank, cbTeHuiGiftFile;
  KeyedRows<std::string, int32_t> ConfigAll;  // filled by the server only
  std::vector<CombineLibIndexRow> LibIndex;
  FIELDS(LoginGift, DailyRecharge, GiftShop, LimitShop, RechargeRank, TeHuiGift, BossJizi, FlushMon, TeHuiShop,
         loginGiftRank, loginGiftRankFile, dailyRhgRank, dailyRhgRankFile, giftShopRank, giftShopRankFile,
         rechargeRank, rechargeRankFile, rechargeRankFileO, limintTimeRank, limintTimeShopRankFile, cbTeHuiShopRank,
         cbTeHuiShopFile, cbTeHuiGiftRank, cbTeHuiGiftFile, ConfigAll, LibIndex)
};

struct CombineDailyRecharge {
  int32_t czCount = 0;  // gold to recharge that day
  int32_t yb = 0;       // worth shown
  AwardList award;
  FIELDS(czCount, yb, award)
};
struct CombineLimitGoods {
  int32_t index = 0;
  AwardEntry item;
  int32_t price = 0;
  int32_t oldPrice = 0;  // -1: shown as "not sold"
  int32_t limitCount = 0;
  FIELDS(index, item, price, oldPrice, limitCount)
};
struct CombineRankAward {
  int32_t limitCount = 0;  // least recharge that can hold the place
  AwardList award;
  FIELDS(limitCount, award)
};
struct CombinePicOffset {
  int32_t offestX = 0;
  int32_t offestY = 0;
  FIELDS(offestX, offestY)
};
struct CombineGiftTier {
  int32_t yb = 0;
  std::string name;
  CombinePicOffset res_id;
  AwardList awards;
  std::optional<int32_t> originalYb;  // the price shown struck through
  FIELDS(yb, name, res_id, awards, originalYb)
};
struct CombineTeHuiOffer {
  AwardList award;
  int32_t oldPrice = 0;
  int32_t price = 0;
  FIELDS(award, oldPrice, price)
};
struct CombineBossJizi {
  int32_t index = 0;
  ConsumeList needItems;
  AwardList awardItem;
  FIELDS(index, needItems, awardItem)
};

struct CombineActLib {
  int32_t ActDayCount = 0;
  std::vector<AwardList> loginGift;  // by merged day
  std::vector<CombineDailyRecharge> dailyRecharge;
  std::vector<CombineLimitGoods> limitShop;
  int32_t refreshYb = 0;
  std::vector<CombineRankAward> rechargeRankAward;  // places 1..3, then the places after
  std::vector<std::vector<CombineGiftTier>> TeHuiGiftCfg;
  std::vector<CombineTeHuiOffer> teHuiShop;
  std::vector<CombineBossJizi> bossJizi;
  AwardList talvaskAward;
  AwardList hcCityAward;
  // The monster-wave rewards under the name some libraries give them; talvaskAward otherwise.
  std::optional<AwardList> dravikAward;
  FIELDS(ActDayCount, loginGift, dailyRecharge, limitShop, refreshYb, rechargeRankAward, TeHuiGiftCfg, teHuiShop,
         bossJizi, talvaskAward, hcCityAward, dravikAward)
};
using CombineActLibModule = std::vector<CombineActLib>;

// The imperial-city showcase of the celebration (client table): body and weapon models by sex
// (0 male, 1 female), the wings and the title shown over the figure; 0 or absent shows none.
struct OpenServerShowRoleLook {
  std::vector<int32_t> role;
  std::vector<int32_t> wuqi;
  int32_t chiabng = 0;
  int32_t title = 0;
  FIELDS(role, wuqi, chiabng, title)
};
struct OpenServerShowRoleTable {
  OpenServerShowRoleLook showRole;
  FIELDS(showRole)
};
namespace table_path {
inline constexpr std::string_view kOpenServerShowRole = "scripts/config/config_open_server_show_role";
}  // namespace table_path
extern TableGlobal<OpenServerShowRoleTable> OpenServerShowRole;

// The loaded selector; null until the module has loaded.
extern TableGlobal<CombineActTable> CombineActConfig;

// The library for a merged server count: 1, unless rows of LibIndex hold the count (the last
// such row wins).
int32_t CombineActLibNumber(const CombineActTable& t, int32_t server_count);
std::string CombineActLibPath(int32_t lib);
// The library record for the count through ConfigManager::Instance, read anew on every call;
// null when the selector or the library cannot be had. It keeps its module alive.
std::shared_ptr<const CombineActLib> CombineActLibFor(int32_t server_count);

// ---- what the celebration's pages compute

bool CombineCelebrationShown(const CombineActLib& lib, int32_t merged_day);
int64_t CombineCelebrationTimeLeft(const CombineActLib& lib, int32_t merged_day, int64_t now, int64_t today_end);
bool CombineDailyRechargeClaimable(const CombineActLib& lib, int32_t merged_day, bool server_allows,
                                   int64_t today_recharge);
// The places 1..3 from the ranked recharge totals: each player, in rank order, takes the first
// still-free place among the three whose limitCount the total reaches. Per place: the position
// in `ranked` or nothing.
std::vector<std::optional<size_t>> CombineRankPlaces(const CombineActLib& lib, const std::vector<int64_t>& ranked);
// The offer on sale after `bought` purchases (clamped to the last); null without offers.
const CombineTeHuiOffer* CombineTeHuiOfferOf(const CombineActLib& lib, int32_t bought);
bool CombineTeHuiShopOpen(const CombineActLib& lib, int32_t bought);
// Pack p (from 1): the tier after `bought` purchases (clamped to the last) and whether buying is on.
const CombineGiftTier* CombineGiftTierOf(const CombineActLib& lib, int32_t pack, int32_t bought);
bool CombineGiftBuyable(const CombineActLib& lib, int32_t pack, int32_t bought);
// Exchange rows whose every needed item the bag covers.
int32_t CombineBossJiziRemind(const CombineActLib& lib, const std::function<int64_t(int32_t item_id)>& bag_count);
int32_t CombineLimitShopLeft(const CombineLimitGoods& goods, int32_t bought);

void RegisterCombineActTables(ModuleRegistry& registry);
