#pragma once
// The shared constants and enumerations that the server exports (module CommonDef). The client
// is built with these values; the module's table is loaded too, and a value that differs from
// the built one is logged when it loads (the server changed a number the client relies on).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/server/server_paths.h"
#include "config/core/table_global.h"

class ModuleRegistry;

// Award states of the threshold reward rows.
inline constexpr int32_t NOT_ENOUGH = 0;
inline constexpr int32_t CAN_AWARD = 1;
inline constexpr int32_t HAD_GET_AWARD = 2;
// Game-currency units per unit of real money.
inline constexpr int32_t RMB_TO_ZS_RATE = 100;
inline constexpr int32_t MAX_LINE = 2;
inline constexpr int32_t ONE_DAY_SECONDS = 24 * 60 * 60;

// Operation kinds of the server's operation-result message. The exported table names
// CircleUpLevel twice (4, then 28); the later value is the one the server sends, so no kind is 4.
namespace OpTypeResult {
enum : int32_t {
  WingActive = 1,
  WingUpLevel = 2,
  DiamondUpLevel = 3,
  CircleUpGrade = 5,
  DragonVeinUpLevel = 6,
  EquipStoveActive = 7,
  EquipStoveUpLevel = 8,
  EquipStoveUpGrade = 9,
  SliceUpLevel = 10,
  LootPetActive = 11,
  SpecialRingUpLevel = 12,
  NotEnoughType = 13,
  UseAttributeElixir = 14,
  OfficialPostUpLevel = 15,
  EliminateUpLevel = 16,
  ArtifactActive = 17,
  DemonizeEquip = 18,
  PosStrongEquip = 19,
  GuildForbAreaState = 20,
  GuildForbAreaFlushMon = 21,
  CrossGoldRankWishTree = 22,
  EquipPosFuMo = 23,
  SHEquipPosMoHua = 24,
  ShenHuaXianJian = 25,
  CircleStrong = 26,
  CircleInterface = 27,
  CircleUpLevel = 28,
  CircleMix = 29,
  Cross1v1Eliminate = 30,
};
}

namespace RewardOpType {
enum : int32_t { GetInfo = 1, FlushStar = 2, AcceptTask = 3, OneKeyFinish = 4, GetTaskAward = 5, OpenDialog = 6, GetTotalAward = 7 };
}
namespace OSCompetReqType {
enum : int32_t { RankInfo = 1, CompetAward = 2, CompetShop = 3 };
}
namespace OSCompetResultType {
enum : int32_t { TotalTime = 1, RankInfo = 2, CompetData = 3, ShopInfo = 4 };
}
namespace GetWayNoStditemId {
enum : int32_t { Zs = 1, Yb = 2 };
}
namespace PersonBossType {
enum : int32_t { Normal = 0, WingBoss = 1, YueLingBoss = 2 };
}
namespace WorldBossType {
enum : int32_t { Normal = 0, CircleBoss = 1, CrossCircleBoss = 2 };
}

// The module's content: the constants, and each enumeration as names to numbers.
using NamedNumbers = KeyedRows<std::string, int32_t>;
struct CommonDefTable {
  int32_t NOT_ENOUGH = 0;
  int32_t CAN_AWARD = 0;
  int32_t HAD_GET_AWARD = 0;
  int32_t RMB_TO_ZS_RATE = 0;
  int32_t MAX_LINE = 0;
  int32_t ONE_DAY_SECONDS = 0;
  NamedNumbers OpTypeResult;
  NamedNumbers RewardOpType;
  NamedNumbers OSCompetReqType;
  NamedNumbers OSCompetResultType;
  NamedNumbers GetWayNoStditemId;
  KeyedRows<int32_t, int32_t> ZhuanShengToVipLevel;  // rebirth level (from 0) -> VIP level
  NamedNumbers PersonBossType;
  NamedNumbers WorldBossType;
  FIELDS(NOT_ENOUGH, CAN_AWARD, HAD_GET_AWARD, RMB_TO_ZS_RATE, MAX_LINE, ONE_DAY_SECONDS, OpTypeResult, RewardOpType,
         OSCompetReqType, OSCompetResultType, GetWayNoStditemId, ZhuanShengToVipLevel, PersonBossType, WorldBossType)
};

// The loaded module; null until it has loaded.
extern TableGlobal<CommonDefTable> CommonDef;

// The values this client is built with, in the module's form.
CommonDefTable BuiltCommonDef();
// "name: table a, built b" for every value of `t` that differs from the built one (missing and
// extra names included); empty when they agree.
std::vector<std::string> CommonDefDifferences(const CommonDefTable& t);

// The VIP level that a rebirth level gives (`ZhuanShengToVipLevel`); 0 for a level without a row.
int32_t ZhuanShengToVip(int32_t zhuansheng_level);

// A real-money price (in real-money units) as the amount the payment kit takes.
int64_t RmbToPayAmount(int64_t rmb);
// A price or recharge total in game-currency units as real money, rounded down.
int64_t GameCurrencyToRmb(int64_t amount);

// What the client shows for an operation result {opType, nResult}.
enum class OpResultShow {
  None,
  UpgradeSuccess,     // the upgrade success effect
  ActiveEffect,       // the activation effect
  FailEffect,         // the failure effect
  FubenCountdown,     // the dungeon's top countdown, from nResult
  WishTreeDraw,       // the wishing tree's draw effect, with nResult
  OpenRebirthView,    // the rebirth window
  RebirthEffect,      // the rebirth effect
  RecountTournament,  // the tournament's reminder is counted again
};
OpResultShow OpResultReaction(int32_t opType, int32_t nResult);

// Where an operation result's effect stands on the stage: the standard place (W / 2 + dx,
// H / 2 + 50 + dy, the offset of the kind's CommonEffectPos entry) or the activation place
// (W / 2, H / 2 - 200, no offset).
enum class OpResultPlace { Standard, Active };
struct OpResultPlay {
  int effect_id = 0;  // the UI effect; 0: no effect
  OpResultPlace place = OpResultPlace::Standard;
};
// The UI effects of the results (ViewEffectUI names three of them).
namespace OpResultEffectId {
inline constexpr int UpLevelSucc = 904;
inline constexpr int ActiveSucc = 901;
inline constexpr int AdvanceFailure = 753;
inline constexpr int WingTenth = 1000;   // a wing level-up to 11, 21, 31, ...
inline constexpr int DemonizeSucc = 656;
inline constexpr int PosStrongSucc = 907;
}  // namespace OpResultEffectId
// The effect a result plays, by OpResultReaction's classification; `wing_level` is the wing
// model's level when the result arrives (it chooses the wing level-up's effect). No effect for
// the forwarded kinds and for the results that show nothing.
OpResultPlay OpResultEffect(int32_t opType, int32_t nResult, int32_t wing_level);

void RegisterCommonDef(ModuleRegistry& registry);
