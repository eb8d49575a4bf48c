#pragma once
// The hand-kept tuning values of `Config` (module scripts/config/config_other). The values follow
// the server's own settings and are edited by hand to match them; defaults here are the values
// that ship, and maps start empty (no entry: nothing special applies).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"

namespace config_other {

struct Point {
  double x = 0;
  double y = 0;
  FIELDS(x, y)
};
// Offsets of a model or effect shown in a window, and its scale.
struct Placement {
  double x = 0;
  double y = 0;
  double scale = 1;
  FIELDS(x, y, scale)
};
struct PairPlacement {
  Point left;
  double left_scale = 1;
  Point right;
  double right_scale = 1;
  // Degrees the model turns left by (0: none).
  double left_turn = 0;
  double right_turn = 0;
  FIELDS(left, left_scale, right, right_scale, left_turn, right_turn)
};
struct OtherValues {
  int32_t sendMailMoney = 40;
  int32_t sendMailLevel = 40;
  int32_t showBossXuan = 6;
  int32_t showShengJia = 2;
  FIELDS(sendMailMoney, sendMailLevel, showBossXuan, showShengJia)
};
struct SideKeys {
  int32_t Left = 1;
  int32_t Right = 2;
  FIELDS(Left, Right)
};
struct ShortCut {
  int32_t id = 0;  // item id
  int32_t type = 0;
  FIELDS(id, type)
};
struct DailyEffect {
  int32_t index = 0;  // bit of the daily record
  bool flag = false;  // set: the icon does not draw the eye
  FIELDS(index, flag)
};
struct CircleLevel {
  int32_t circle = 0;
  int32_t level = 0;
  FIELDS(circle, level)
};
struct TaskEvent {
  int32_t eventId = 0;
  int32_t maxNum = 0;
  FIELDS(eventId, maxNum)
};
struct ClientTask {
  std::string task_desc;
  std::string clickOper;  // "openView", "FlyNpc", "SpecialFlyNpc", "openQuickPanel", "StartStory"
  std::string openView;
  int32_t openIndex = 1;
  FIELDS(task_desc, clickOper, openView, openIndex)
};
struct AchieveHint {
  std::vector<int32_t> ListOpen;
  int32_t RemainTime = 0;  // seconds
  FIELDS(ListOpen, RemainTime)
};
struct OpenLimit {
  KeyedRows<int32_t, bool> exclude;  // cost item id -> shows at once
  int32_t openDay = 0;
  FIELDS(exclude, openDay)
};
struct ItemOpenLimits {
  OpenLimit Mounts;
  OpenLimit Lllusion;
  FIELDS(Mounts, Lllusion)
};
struct VipFree {
  int32_t freeVipLv = 0;
  FIELDS(freeVipLv)
};
struct LevelDay {
  int32_t level = 0;
  int32_t openDay = 0;
  FIELDS(level, openDay)
};
struct MustBuyPage {
  Point pos;
  double scale = 1;
  FIELDS(pos, scale)
};
struct MustBuyTip {
  int32_t index = 0;                    // page whose model the tip shows
  KeyedRows<int32_t, std::string> tags;  // scene id -> tag of the tip
  FIELDS(index, tags)
};
struct DateTime {
  int32_t year = 0;
  int32_t month = 0;
  int32_t day = 0;
  int32_t hour = 0;
  int32_t min = 0;
  int32_t sec = 0;
  FIELDS(year, month, day, hour, min, sec)
};
struct Period {
  DateTime begin_t;
  DateTime end_t;
  FIELDS(begin_t, end_t)
};
struct ItemRecord {
  int32_t id = 0;
  int32_t count = 1;
  bool bind = false;
  FIELDS(id, count, bind)
};
struct ChatItem {
  std::string chat_item;
  FIELDS(chat_item)
};
struct StrangerChat {
  std::vector<ChatItem> chat;
  FIELDS(chat)
};
struct Road {
  int32_t road = 0;
  FIELDS(road)
};
struct EquipRoads {
  std::vector<Road> HJ;
  FIELDS(HJ)
};
struct RuneSuitEffect {
  int32_t effectid = 0;
  int32_t imgid = 0;
  FIELDS(effectid, imgid)
};
struct MarAppearance {
  int32_t weaponid = 0;
  int32_t swingid = 0;
  int32_t titleid = 0;
  int32_t modelid = 0;
  double scale = 1;
  FIELDS(weaponid, swingid, titleid, modelid, scale)
};
struct InnerRes {
  int32_t effectid = 0;
  double x = 0;
  double y = 0;
  double scale = 1;
  FIELDS(effectid, x, y, scale)
};

using Flags = KeyedRows<int32_t, bool>;
using IntMap = KeyedRows<int32_t, int32_t>;
using TextMap = KeyedRows<int32_t, std::string>;
using Placements = KeyedRows<int32_t, Placement>;

}  // namespace config_other

struct ConfigOther {
  using Flags = config_other::Flags;
  using IntMap = config_other::IntMap;
  using TextMap = config_other::TextMap;
  using Placements = config_other::Placements;

  // Made in config_other.cpp: inline, every file that includes the tuning values (most of the
  // game) would build the construction and destruction of its hundred tables.
  ConfigOther();
  ConfigOther(const ConfigOther&);
  ConfigOther(ConfigOther&&) noexcept;
  ConfigOther& operator=(const ConfigOther&);
  ConfigOther& operator=(ConfigOther&&) noexcept;
  ~ConfigOther();

  // Values that ship as they are.
  int32_t DefaultIdleDelay = 300;
  int32_t TaskGuideLevel = 150;
  int32_t AutoTaskLevel = 140;
  KeyedRows<int32_t, std::vector<int32_t>> SpecialMainTask;        // task -> {npc, scene, x, y}
  KeyedRows<int32_t, std::vector<int32_t>> SpecialHandleMainTask;  // task -> {npc, scene}
  int32_t GetGiftTipLV = 1;
  int32_t SkillMobDogId = 1;
  bool IsSteadyRock = false;
  config_other::OtherValues Other;
  IntMap AutoUseItem;  // item -> profession
  Flags CanNotAutoFight;
  TextMap AutoUseItemCommon;  // item -> description shown by the quick-use popup
  IntMap MainCitySceneId;

  // World, scene and HUD placement.
  double SCENE_TILE_WIDTH = 64;
  double SCENE_TILE_HEIGHT = 32;
  config_other::SideKeys MainUIOffDir;
  Flags ForceHide;
  Flags StroyScene;
  Flags ShowIconBarScene;  // scenes whose entry unfolds the HUD's icon bar
  Flags MainViewSpHandleSceneId;
  KeyedRows<std::string, bool> LeftView;
  Flags NoShowBuffIcon;
  int32_t CRISIS_REMIND_PER = 30;
  config_other::ShortCut Medicine;
  int32_t ShowComposeLevel = 0;
  std::vector<int32_t> ShowCardMap;
  Flags ShouldShowTip;
  KeyedRows<std::string, config_other::DailyEffect> DailyDayShowEffect;
  config_other::CircleLevel betterGo;

  // Tasks and guidance.
  IntMap TaskSort;
  IntMap TaskTypeSort;
  TextMap TaskTips;
  KeyedRows<int32_t, config_other::TaskEvent> TaskToEventCfg;
  KeyedRows<int32_t, config_other::ClientTask> ClientShowTaskCfg;
  Flags NotShowTaskFinishEffect;
  IntMap NoAutoTask;  // task -> task state
  Flags NotCompleteNoAuto;
  Flags AutoFlyTask;
  IntMap AutoFightScene;
  Flags GetItemUseItem;
  IntMap SkillBoolConfig;  // skill book item -> the skill it teaches
  config_other::AchieveHint AchievesHint;
  IntMap ShowPic;  // liveness task id -> the number of its row picture ("bg_00<n>")
  int32_t LegendRoadFiveOpenDay = 0;
  KeyedRows<int32_t, std::vector<int32_t>> LegendRoadFiveShowIdLlis;  // profession -> item ids

  // Items, dungeons and features.
  Flags NeedDeleteBagItem;
  int32_t treasureId = 0;
  config_other::ItemOpenLimits ItemOpenLimit;
  Flags FuBenShield;
  KeyedRows<int32_t, Flags> FuBen_FallItem_Need;  // dungeon type -> item types
  TextMap fubenOutTip;
  Flags BossBountyOpenTask;
  Flags NoAutoShowBountyScene;
  IntMap BossRewardJump;
  KeyedRows<int32_t, config_other::VipFree> RoleSlotOpenCond;
  KeyedRows<int32_t, config_other::LevelDay> FunctionIconLimit;
  KeyedRows<int32_t, config_other::MustBuyPage> GmMustBuy;
  KeyedRows<int32_t, config_other::MustBuyTip> GmMustBuyTip;
  config_other::Period GqygTiem;
  std::vector<config_other::ItemRecord> CrossVillageReward;
  config_other::StrangerChat chat_stranger_auto;
  config_other::EquipRoads EquipGetWay;
  IntMap EquipMythCommonRoadCfg;
  IntMap EquipDefaultCellIconList;

  // Model and effect placement.
  Placements MonsterPosAndScale;
  Placements MonsterPos;
  Placements llusionPos;
  Placements ArtifactPos;
  Placements EquipAttachSoulEffectId;
  Placements InnerEffectItemId;
  Placements CommonEffectPos;
  KeyedRows<int32_t, config_other::PairPlacement> BreakShieldPos;
  KeyedRows<int32_t, config_other::PairPlacement> GodRichPos;
  KeyedRows<int32_t, config_other::RuneSuitEffect> ShowFuWenEffectBySuitLv;
  KeyedRows<int32_t, config_other::MarAppearance> ActiveMarAppearance;
  KeyedRows<int32_t, config_other::InnerRes> GodWeaponInnerRes;
  KeyedRows<int32_t, config_other::InnerRes> GodDressInnerRes;

  // Floating combat text.
  KeyedRows<int32_t, config_other::Point> FightAtkImgOffSetXY;
  IntMap FightHPOffSetY;
  IntMap FightMonsterOffSetX;
  KeyedRows<int32_t, std::vector<double>> FightMonsterAttackPos;
  KeyedRows<int32_t, config_other::Point> AdjustArtAndNumber;
  // The member list for the table reader is ConfigOtherRead, in config_other.cpp.
};

class ModuleRegistry;
// Registers the loader of the tuning values module (scripts/config/config_other).
void RegisterConfigOtherModule(ModuleRegistry& registry);
