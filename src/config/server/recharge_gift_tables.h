#pragma once
// The recharge gift tables of the director gifts and the daily recharge:
// - GodRich/GodLuxuryGiftCfg and GodRich/GodLuxuryGiftCfg2 (globals of those names): the two
//   luxury gifts, each one gift row (its awards and its price text) with the two fashion pairs
//   its window shows;
// - GodRich/BreakShieldGiftCfg: the break-shield gift's stages, each with its price in yuan;
// - EveryDayCharge/DailyChargeConfig: the daily grades, by configuration set and grade list;
// - EveryDayCharge/RechargeHaoLiConfig: the three-day and single gear recharges;
// - EveryDayCharge/MultiStageRechargeCfg: the multi-stage recharge's stages and their day rows;
// - GodRich/OpenServerGiftCfg: the open-server must-buy gift's stages (the break-shield rows'
//   shape, without the left pair), each with its price in yuan;
// - GodRich/DirectBuyGiftCfg: the direct purchases' free gift and their daily and weekly rows.
// A fashion pair is [model id, model kind] (the kinds: EffectToPath).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kGodLuxuryGiftCfg = "GodRich/GodLuxuryGiftCfg";
inline constexpr std::string_view kGodLuxuryGiftCfg2 = "GodRich/GodLuxuryGiftCfg2";
inline constexpr std::string_view kBreakShieldGiftCfg = "GodRich/BreakShieldGiftCfg";
inline constexpr std::string_view kDailyChargeConfig = "EveryDayCharge/DailyChargeConfig";
inline constexpr std::string_view kRechargeHaoLiConfig = "EveryDayCharge/RechargeHaoLiConfig";
inline constexpr std::string_view kMultiStageRechargeCfg = "EveryDayCharge/MultiStageRechargeCfg";
inline constexpr std::string_view kOpenServerGiftCfg = "GodRich/OpenServerGiftCfg";
inline constexpr std::string_view kDirectBuyGiftCfg = "GodRich/DirectBuyGiftCfg";
}  // namespace server_path

struct GodLuxuryGiftRow {
  AwardList awards;
  std::string payRmb;  // the price as the window shows it
  FIELDS(awards, payRmb)
};
struct GodLuxuryGiftTable {
  std::vector<GodLuxuryGiftRow> gift;  // only the first row is offered
  std::vector<int32_t> rightFashionId;
  std::vector<int32_t> leftFashionId;
  FIELDS(gift, rightFashionId, leftFashionId)
};

struct BreakShieldGiftRow {
  AwardList awards;
  std::optional<int64_t> payRmb;  // yuan
  std::vector<int32_t> rightFashionId;
  std::vector<int32_t> leftFashionId;
  FIELDS(awards, payRmb, rightFashionId, leftFashionId)
};
struct BreakShieldGiftTable {
  std::vector<BreakShieldGiftRow> gift;  // the stages in order
  FIELDS(gift)
};

struct DailyChargeGrade {
  int64_t yb = 0;  // today's recharge the grade needs
  AwardList awards;
  FIELDS(yb, awards)
};
struct DailyChargeSet {
  std::vector<std::vector<DailyChargeGrade>> charge;  // by grade list
  FIELDS(charge)
};

struct RechargeHaoLiActType {
  int32_t ThreeDayCharge = 1;
  int32_t FixedGearCharge = 2;
  FIELDS(ThreeDayCharge, FixedGearCharge)
};
struct ThreeDayChargeTable {
  int32_t maxOpenDay = 0;
  std::vector<AwardList> awardList;  // by day
  FIELDS(maxOpenDay, awardList)
};
struct FixedGearRow {
  int64_t yuanbao = 0;  // the single recharge of the gear
  AwardList awards;
  FIELDS(yuanbao, awards)
};
struct FixedGearChargeTable {
  std::vector<std::vector<FixedGearRow>> awardList;  // by gear list (day)
  FIELDS(awardList)
};
struct RechargeHaoLiTable {
  RechargeHaoLiActType ActType;
  ThreeDayChargeTable ThreeDayChargeCfg;
  FixedGearChargeTable FixedGearChargeCfg;
  FIELDS(ActType, ThreeDayChargeCfg, FixedGearChargeCfg)
};

// A day row of a multi-stage stage: its day and its award lists by column (the file's
// "awards1", "awards2", ...).
struct MultiStageDayRow {
  int32_t index = 0;
  std::map<int32_t, AwardList> awards;
};
struct MultiStageRechargeTable {
  std::vector<int64_t> stage;                            // stage i's daily amount, in units
  std::map<int32_t, std::vector<MultiStageDayRow>> list;  // by stage (the file's "list1", ...)
};

// A direct-purchase row: its index (its bought bit plus 1, also its picture number), its price in
// game-currency units (none: it cannot be bought), whether it takes the weekly award set, and its
// award lists by award set (the file's "awards1", "awards2", ...; the first entry of each is the
// headline award).
struct DirectBuyGiftRow {
  int32_t index = 0;
  std::optional<int64_t> rmbCount;
  int32_t isWeek = 0;
  std::map<int32_t, AwardList> awards;
};
struct DirectBuyGiftTable {
  AwardList freeGift;  // the first is the free gift
  std::vector<DirectBuyGiftRow> dailyGift;
  std::vector<DirectBuyGiftRow> weeklyGift;
};

// The loaded globals; null until their module has loaded.
extern TableGlobal<GodLuxuryGiftTable> GodLuxuryGiftCfg;
extern TableGlobal<GodLuxuryGiftTable> GodLuxuryGiftCfg2;
extern TableGlobal<BreakShieldGiftTable> BreakShieldGiftCfg;
extern TableGlobal<std::vector<DailyChargeSet>> DailyChargeConfig;
extern TableGlobal<RechargeHaoLiTable> RechargeHaoLiConfig;
extern TableGlobal<MultiStageRechargeTable> MultiStageRechargeCfg;
extern TableGlobal<DirectBuyGiftTable> DirectBuyGiftCfg;
extern TableGlobal<BreakShieldGiftTable> OpenServerGiftCfg;

// The number of a key made of `prefix` and a number from 1 ("list3" -> 3), or 0.
int32_t NumberedKey(std::string_view key, std::string_view prefix);

void RegisterRechargeGiftTables(ModuleRegistry& registry);
