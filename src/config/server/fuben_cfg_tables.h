#pragma once
// The tables of the dungeon layer (modules below FuBen/ unless named otherwise):
//   FuBen/CommonLeftViewStatusType   the four states of a side-panel record
//   FuBen/CommonLeftViewConfig       the side panels' view types and their rows
//   FuBen/TryPracticeFubenConfig     the practice dungeon's waves and skill
//   CrossExpedition/CrossExpeditionConfig  the creator battle, sky city, heaven lords, holy land
//   FuBen/XiLingHuanJingConfig       the xi-ling dungeon's point and rank rewards
//   FuBen/FreeVipBossCfg             the VIP free boss dungeon's rewards by layer
//   FuBen/GodDemonFubenCfg           the god-demon dungeon's tasks, bosses and extra rewards
//   FuBen/TeamFubenConfig            team dungeons and the halls they are entered from
//   FuBen/TafangFubenCfg, FuBen/GuardFubenCfg, FuBen/RideEquipFbConfig  the tower-defence,
//                                    guard and mount-equipment dungeons
//   FuBen/MaterialFbIdCfg            the material dungeons' layers
//   FuBen/GuildDemonCfg, FuBen/GuildInvadeCfg  the guild-demon and guild-invasion scenes
//   FuBen/GameFubenCfg, FuBen/FubenAwardCfg, FuBen/challenge_fuben_cfg  the rows of the
//                                    personal-boss, material and challenge dungeons' task panes
//   guild/GuildBossConfig            the guild activity: boss dungeon, scene, gates and windows
// All are table globals: their modules load on the first read.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/loose_row.h"
#include "config/core/keyed_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kCommonLeftViewStatusType = "FuBen/CommonLeftViewStatusType";
inline constexpr std::string_view kCommonLeftViewConfig = "FuBen/CommonLeftViewConfig";
inline constexpr std::string_view kTryPracticeFubenConfig = "FuBen/TryPracticeFubenConfig";
inline constexpr std::string_view kCrossExpeditionConfig = "CrossExpedition/CrossExpeditionConfig";
inline constexpr std::string_view kXiLingHuanJingConfig = "FuBen/XiLingHuanJingConfig";
inline constexpr std::string_view kFreeVipBossCfg = "FuBen/FreeVipBossCfg";
inline constexpr std::string_view kGodDemonFubenCfg = "FuBen/GodDemonFubenCfg";
inline constexpr std::string_view kTeamFubenConfig = "FuBen/TeamFubenConfig";
inline constexpr std::string_view kTafangFubenCfg = "FuBen/TafangFubenCfg";
inline constexpr std::string_view kGuardFubenCfg = "FuBen/GuardFubenCfg";
inline constexpr std::string_view kRideEquipFbConfig = "FuBen/RideEquipFbConfig";
inline constexpr std::string_view kMaterialFbIdCfg = "FuBen/MaterialFbIdCfg";
inline constexpr std::string_view kGuildDemonCfg = "FuBen/GuildDemonCfg";
inline constexpr std::string_view kGuildInvadeCfg = "FuBen/GuildInvadeCfg";
inline constexpr std::string_view kGameFubenCfg = "FuBen/GameFubenCfg";
inline constexpr std::string_view kFubenAwardCfg = "FuBen/FubenAwardCfg";
inline constexpr std::string_view kChallengeFubenCfg = "FuBen/challenge_fuben_cfg";
inline constexpr std::string_view kGuildBossConfig = "guild/GuildBossConfig";
inline constexpr std::string_view kPreciousPlaceConfig = "FuBen/PreciousPlaceConfig";
inline constexpr std::string_view kChallengeFubenConfig = "FuBen/ChallengeFubenConfig";
inline constexpr std::string_view kFatalIslandConfig = "FuBen/FatalIslandConfig";
inline constexpr std::string_view kGrabTreasureActivCfg = "FuBen/GrabTreasureActivCfg";
}  // namespace server_path

// The view types of the server-driven side panels (ViewType of CommonLeftViewConfig), as the
// table numbers them. The table names 56 view types (the count written beside the list says 62;
// the 56 are every type a panel rule names). 0, and a number above the ViewConfig rows, is no
// panel; the title image of view type n is "fu_ben_" followed by n.
namespace ViewType {
inline constexpr int32_t None = 0;
inline constexpr int32_t AllRoundCrossScene = 1;
inline constexpr int32_t BabyHouseField = 2;
inline constexpr int32_t BabyHouseField1 = 3;
inline constexpr int32_t CampWar = 4;
inline constexpr int32_t ChallengeFubenInfo = 5;
inline constexpr int32_t ChildDayFuben = 6;
inline constexpr int32_t CollectItemTask = 7;
inline constexpr int32_t DragonSoulTowerPass = 8;
inline constexpr int32_t ElHunterFuben = 9;
inline constexpr int32_t Escort = 10;
inline constexpr int32_t ExpFB = 11;
inline constexpr int32_t PreciousPlaceInfo = 12;
inline constexpr int32_t ExperienceFuben = 13;
inline constexpr int32_t FatalIslandView = 14;
inline constexpr int32_t FlyHeavenMap = 15;
inline constexpr int32_t FuXiCreatorInfo = 16;
inline constexpr int32_t GodDemonFubenInfo = 17;
inline constexpr int32_t GodShieldOne = 18;
inline constexpr int32_t GodShieldTwo = 19;
inline constexpr int32_t GodShieldThree = 20;
inline constexpr int32_t VipFreeBoss = 21;
inline constexpr int32_t GrabTreasureActInfo = 22;
inline constexpr int32_t GuardFubenInfo = 23;
inline constexpr int32_t GuildBoss1 = 24;
inline constexpr int32_t GuildBoss2 = 25;
inline constexpr int32_t GuildDefense = 26;
inline constexpr int32_t GuildSpeedInfo = 27;
inline constexpr int32_t GuildSpeedTwoInfo = 28;
inline constexpr int32_t GuildTreasure1 = 29;
inline constexpr int32_t GuildTreasure2 = 30;
inline constexpr int32_t HeavenLord = 31;
inline constexpr int32_t HolyLandInfo = 32;
inline constexpr int32_t HorseRaceReady = 33;
inline constexpr int32_t HuaShenFuben = 34;
inline constexpr int32_t MohunTower = 35;
inline constexpr int32_t MohunTower2NextFloor = 36;
inline constexpr int32_t MonsterTowerInfo = 37;
inline constexpr int32_t NvWaCreatorInfo = 38;
inline constexpr int32_t ReincarnationMap = 39;
inline constexpr int32_t RideEquipFuben2 = 40;
inline constexpr int32_t RuinsView = 41;
inline constexpr int32_t ShenHuaTower = 42;
inline constexpr int32_t ShenWeiHuanJing = 43;
inline constexpr int32_t SkyCityInfo = 44;
inline constexpr int32_t SkyCityInfoTwo = 45;
inline constexpr int32_t SwornBoozeView = 46;
inline constexpr int32_t TeamFubenBegin = 47;
inline constexpr int32_t TeamFubenEnd = 48;
inline constexpr int32_t TeamFubenFaBaoBegin = 49;
inline constexpr int32_t TeamFubenFaBaoEnd = 50;
inline constexpr int32_t TeamFubenPreparaeHall = 51;
inline constexpr int32_t TryPracticeFuben = 52;
inline constexpr int32_t WingGodFbInfo1 = 53;
inline constexpr int32_t WingGodFbInfo2 = 54;
inline constexpr int32_t XiLingHuanJing = 55;
inline constexpr int32_t YueMoTower = 56;
inline constexpr int32_t kCount = 56;
}  // namespace ViewType

// Every view type by its name, in number order (the table's ViewType must say the same).
struct ViewTypeName {
  std::string_view name;
  int32_t value;
};
inline constexpr ViewTypeName kViewTypeNames[] = {
    {"AllRoundCrossScene", ViewType::AllRoundCrossScene},
    {"BabyHouseField", ViewType::BabyHouseField},
    {"BabyHouseField1", ViewType::BabyHouseField1},
    {"CampWar", ViewType::CampWar},
    {"ChallengeFubenInfo", ViewType::ChallengeFubenInfo},
    {"ChildDayFuben", ViewType::ChildDayFuben},
    {"CollectItemTask", ViewType::CollectItemTask},
    {"DragonSoulTowerPass", ViewType::DragonSoulTowerPass},
    {"ElHunterFuben", ViewType::ElHunterFuben},
    {"Escort", ViewType::Escort},
    {"ExpFB", ViewType::ExpFB},
    {"PreciousPlaceInfo", ViewType::PreciousPlaceInfo},
    {"ExperienceFuben", ViewType::ExperienceFuben},
    {"FatalIslandView", ViewType::FatalIslandView},
    {"FlyHeavenMap", ViewType::FlyHeavenMap},
    {"FuXiCreatorInfo", ViewType::FuXiCreatorInfo},
    {"GodDemonFubenInfo", ViewType::GodDemonFubenInfo},
    {"GodShieldOne", ViewType::GodShieldOne},
    {"GodShieldTwo", ViewType::GodShieldTwo},
    {"GodShieldThree", ViewType::GodShieldThree},
    {"VipFreeBoss", ViewType::VipFreeBoss},
    {"GrabTreasureActInfo", ViewType::GrabTreasureActInfo},
    {"GuardFubenInfo", ViewType::GuardFubenInfo},
    {"GuildBoss1", ViewType::GuildBoss1},
    {"GuildBoss2", ViewType::GuildBoss2},
    {"GuildDefense", ViewType::GuildDefense},
    {"GuildSpeedInfo", ViewType::GuildSpeedInfo},
    {"GuildSpeedTwoInfo", ViewType::GuildSpeedTwoInfo},
    {"GuildTreasure1", ViewType::GuildTreasure1},
    {"GuildTreasure2", ViewType::GuildTreasure2},
    {"HeavenLord", ViewType::HeavenLord},
    {"HolyLandInfo", ViewType::HolyLandInfo},
    {"HorseRaceReady", ViewType::HorseRaceReady},
    {"HuaShenFuben", ViewType::HuaShenFuben},
    {"MohunTower", ViewType::MohunTower},
    {"MohunTower2NextFloor", ViewType::MohunTower2NextFloor},
    {"MonsterTowerInfo", ViewType::MonsterTowerInfo},
    {"NvWaCreatorInfo", ViewType::NvWaCreatorInfo},
    {"ReincarnationMap", ViewType::ReincarnationMap},
    {"RideEquipFuben2", ViewType::RideEquipFuben2},
    {"RuinsView", ViewType::RuinsView},
    {"ShenHuaTower", ViewType::ShenHuaTower},
    {"ShenWeiHuanJing", ViewType::ShenWeiHuanJing},
    {"SkyCityInfo", ViewType::SkyCityInfo},
    {"SkyCityInfoTwo", ViewType::SkyCityInfoTwo},
    {"SwornBoozeView", ViewType::SwornBoozeView},
    {"TeamFubenBegin", ViewType::TeamFubenBegin},
    {"TeamFubenEnd", ViewType::TeamFubenEnd},
    {"TeamFubenFaBaoBegin", ViewType::TeamFubenFaBaoBegin},
    {"TeamFubenFaBaoEnd", ViewType::TeamFubenFaBaoEnd},
    {"TeamFubenPreparaeHall", ViewType::TeamFubenPreparaeHall},
    {"TryPracticeFuben", ViewType::TryPracticeFuben},
    {"WingGodFbInfo1", ViewType::WingGodFbInfo1},
    {"WingGodFbInfo2", ViewType::WingGodFbInfo2},
    {"XiLingHuanJing", ViewType::XiLingHuanJing},
    {"YueMoTower", ViewType::YueMoTower},
};

// The states of a side-panel record (openState).
struct CommonLeftViewStatusTable {
  int32_t notOper = 0;
  int32_t closeView = 1;
  int32_t openView = 2;
  int32_t flushView = 3;
  FIELDS(notOper, closeView, openView, flushView)
};

// An award of a side panel's row: an award entry with the two selectors the panel picks by.
struct PanelAwardRow {
  int32_t type = 0;
  int32_t id = 0;
  int32_t count = 0;
  std::optional<int32_t> bind;
  std::optional<int32_t> job;
  std::optional<int32_t> sceneId;     // read with the row's isChangeAwardByScene
  std::optional<int32_t> awardIndex;  // matched against the record's awardIndex
  FIELDS(type, id, count, bind, job, sceneId, awardIndex)
  AwardEntry Entry() const {
    AwardEntry e;
    e.type = type;
    e.id = id;
    e.count = count;
    e.bind = bind;
    e.job = job;
    return e;
  }
};
// A skill button of a side panel: its image number and its two texts.
struct PanelSkillBtn {
  int32_t skill_id = 0;
  std::string dec;   // template whose directives take values of the record's skillParam
  std::string dec2;  // the text of the usable states
  bool no_grey = false;
  FIELDS(skill_id, dec, dec2, no_grey)
};

// A side panel's row; the fields each panel reads beyond these come with that panel.
struct CommonLeftViewRow {
  std::string descrite;              // the description template (rich text, printf directives)
  std::vector<std::string> btnName;  // zero to two button titles
  std::vector<int32_t> sceneIdList;  // the scenes the panel plays in (where the row names them)
  std::vector<std::string> paramList;  // the names of the record params the template takes (their count counts)
  bool isShowRemainTime = false;     // the common panel shows its remaining-time row and ticker
  bool isHideTipsBtn = false;        // the common panel hides its rules button
  std::string tipStr;                // the rules window's content
  std::string title;                 // the rules window's title
  // The client's own action before (or instead of) a button's event, by button index:
  // {"findPath", scene or -1, x, y[, npc]}, {"findPathList", {{scene, -1, x, y[, npc]}, ...}},
  // {"openView", view name}, or an entry whose third element is "DescCells".
  KeyedRows<int32_t, LooseRow> clickBtnClient;
  std::vector<PanelAwardRow> awards;
  bool isChangeAwardByScene = false;
  std::vector<PanelSkillBtn> skillBtn;
  // The tabbed panel's rows: its exit button and tab bar, and the row templates of its lists (one
  // award: item id, count; one boss row; the creator status text: two values). Its task titles
  // are `descrite` cut at "|".
  bool isShowExitBtn = false;
  bool isShowTab = false;
  std::string itemdesc;
  std::string linkdesc;
  std::string content;
  FIELDS(descrite, btnName, sceneIdList, paramList, isShowRemainTime, isHideTipsBtn, tipStr, title, clickBtnClient,
         awards, isChangeAwardByScene, skillBtn, isShowExitBtn, isShowTab, itemdesc, linkdesc, content)
};
struct CommonLeftViewConfigTable {
  KeyedRows<std::string, int32_t> ViewType;
  KeyedRows<int32_t, CommonLeftViewRow> ViewConfig;
  FIELDS(ViewType, ViewConfig)
};

// The treasure land's award sets by dungeon, and the price of its card.
struct PreciousPlaceEntry {
  std::vector<AwardList> awards;  // by the tip's index_list (from 1)
  FIELDS(awards)
};
struct PreciousPlaceTable {
  KeyedRows<int32_t, PreciousPlaceEntry> entryCfg;  // by dungeon id
  int32_t buyCardNeedYb = 0;                        // the gold the card costs
  FIELDS(entryCfg, buyCardNeedYb)
};

// The experience challenge: its level bands with their entry conditions, the rewards given once
// per accumulated reward and the pass rewards; the hang-up figures; the multiplied claim's price
// by passed level.
struct ChallengeEnterCond {
  int32_t type = 0;  // a ChalFBCondType kind
  int64_t needVal = 0;
  FIELDS(type, needVal)
};
struct ChallengeLevelRow {
  std::vector<int32_t> levelInte;  // {from, to}; a row without it holds no level
  std::vector<ChallengeEnterCond> enterCond;
  AwardList timesAwards;
  AwardList passAwards;
  FIELDS(levelInte, enterCond, timesAwards, passAwards)
};
struct ChallengeMultipleRow {
  std::vector<int32_t> levelInte;  // {from, to} of the passed level
  int32_t needYb = 0;
  FIELDS(levelInte, needYb)
};
struct ChallengeFubenConfigTable {
  std::optional<int32_t> oneRewardTime;  // seconds of hang-up time per accumulated reward
  std::optional<int32_t> maxTime;        // seconds: the longest hang-up time shown
  std::optional<int32_t> maxLevel;
  std::vector<ChallengeLevelRow> levelCfg;
  std::vector<ChallengeMultipleRow> multipleInfo;
  FIELDS(oneRewardTime, maxTime, maxLevel, levelCfg, multipleInfo)
};

struct PracticeWavePack {
  int32_t wavesCount = 0;
  ConsumeList consum;  // the first entry is the price
  FIELDS(wavesCount, consum)
};
struct PracticeSkillCmd {
  int32_t CDTime = 0;        // in server mini time units
  ConsumeList NeedConsume;  // the first entry's count is the price
  FIELDS(CDTime, NeedConsume)
};
struct TryPracticeFubenTable {
  std::vector<PracticeWavePack> buyFLushWaves;
  int32_t freeFlushWaves = 0;
  int32_t maxBuyFlushWaves = 0;
  int32_t flushMonsterCDTime = 0;  // seconds of the wave countdown
  PracticeSkillCmd ThanosCmd;
  FIELDS(buyFLushWaves, freeFlushWaves, maxBuyFlushWaves, flushMonsterCDTime, ThanosCmd)
};

struct PointAwardRow {
  int32_t point = 0;
  AwardList awards;
  FIELDS(point, awards)
};
struct GenesisBoss {
  int32_t monsterId = 0;
  FIELDS(monsterId)
};
struct GenesisTask {
  int32_t targetVal = 0;
  int32_t taskCnt = 0;
  AwardList awards;
  FIELDS(targetVal, taskCnt, awards)
};
struct GenesisCfgTable {
  int32_t sceneId = 0;
  std::vector<GenesisBoss> bossList;
  std::vector<GenesisTask> taskCfg;
  std::vector<PointAwardRow> pointAwardCfg;
  AwardList RankAwards;
  AwardList loseAwards;
  std::vector<AwardList> clientShowKillCfg;
  AwardList winAwards;  // the creator battle's reward lists of the winning and the losing camp
  FIELDS(sceneId, bossList, taskCfg, pointAwardCfg, RankAwards, loseAwards, clientShowKillCfg, winAwards)
};
struct RankUpToAward {
  int32_t max = 0;  // the last rank of the row
  AwardList awards;
  FIELDS(max, awards)
};
struct SkyCityCfgTable {
  std::vector<PointAwardRow> pointAwardCfg;
  std::vector<RankUpToAward> rankAwardCfg;
  FIELDS(pointAwardCfg, rankAwardCfg)
};
struct RankRangeAward {
  int32_t min = 0;
  int32_t max = 0;
  AwardList awards;
  FIELDS(min, max, awards)
};
struct HeavenLordCfgTable {
  std::vector<RankRangeAward> GuildRankAwards;
  std::vector<RankRangeAward> PersonRankAwards;
  FIELDS(GuildRankAwards, PersonRankAwards)
};
// The holy-land rewards of the ranks min to max for the scene panel type `type`.
struct HolyLandRankAward {
  int32_t min = 0;
  int32_t max = 0;
  int32_t type = 0;
  AwardList awards;
  FIELDS(min, max, type, awards)
};
struct HolyLandCfgTable {
  std::vector<HolyLandRankAward> RankAwards;
  FIELDS(RankAwards)
};
// The cross-server battlefield's scene.
struct CommonExitSceneRow {
  int32_t sceneId = 0;
  FIELDS(sceneId)
};
struct CrossExpeditionTable {
  GenesisCfgTable GenesisCfg;
  SkyCityCfgTable SkyCityCfg;
  HeavenLordCfgTable HeavenLordConfig;
  HolyLandCfgTable HolyLandCfg;
  CommonExitSceneRow CommonExitScene;
  FIELDS(GenesisCfg, SkyCityCfg, HeavenLordConfig, HolyLandCfg, CommonExitScene)
};

struct NeedPointAward {
  int32_t needPoint = 0;
  AwardList awards;
  FIELDS(needPoint, awards)
};
struct XiLingHuanJingTable {
  std::vector<NeedPointAward> pointAward;
  std::vector<AwardList> rankAward;  // by rank, the first ranks
  AwardList otherAward;              // every other rank
  FIELDS(pointAward, rankAward, otherAward)
};

struct VipBossAwardRange {
  int32_t start = 0;  // first layer
  int32_t last = 0;   // last layer
  AwardList perfectAwards;
  AwardList normalAwards;
  FIELDS(start, last, perfectAwards, normalAwards)
};
struct FreeVipBossTable {
  std::vector<VipBossAwardRange> awardLib;
  FIELDS(awardLib)
};

struct GodDemonTask {
  int32_t count = 0;
  AwardList award;
  FIELDS(count, award)
};
struct GodDemonBoss {
  int32_t id = 0;  // monster id
  int32_t sceneId = 0;
  std::vector<int32_t> pos;  // {x, y}
  FIELDS(id, sceneId, pos)
};
struct ClaimKind {
  int32_t type = 0;
  ConsumeList consumes;
  FIELDS(type, consumes)
};
struct GodDemonFubenTable {
  int32_t sceneId = 0;
  std::vector<std::vector<GodDemonTask>> finishCondition;  // the first entry: the task rows
  std::vector<GodDemonBoss> bossList;
  std::vector<std::vector<ClaimKind>> AwardsType;  // per task: its second kind's first cost is the price
  FIELDS(sceneId, finishCondition, bossList, AwardsType)
};

struct TeamFubenRow {
  int32_t fbid = 0;
  int32_t index = 0;  // the hall it is entered from
  int32_t fbLevel = 0;
  std::vector<ClaimKind> getAwardsType;  // the second kind's first cost: the multiple draw's price
  FIELDS(fbid, index, fbLevel, getAwardsType)
};
struct TeamFubenHall {
  int32_t enterNpcId = 0;
  int32_t index = 0;
  int32_t showSeclect = 0;  // above 0: the hall offers a level choice
  FIELDS(enterNpcId, index, showSeclect)
};
struct TeamFubenTable {
  std::vector<TeamFubenRow> FubenList;
  std::vector<TeamFubenHall> PrepareHall;
  FIELDS(FubenList, PrepareHall)
};

struct TafangOptItem {
  int32_t item_id = 0;
  std::string icon;
  FIELDS(item_id, icon)
};
// The tower-defence scene's teaching: an item the player is taught to use and how many uses are
// asked.
struct TafangGuideEntry {
  int32_t item_id = 0;
  int32_t times = 0;
  FIELDS(item_id, times)
  bool operator==(const TafangGuideEntry&) const = default;
};
// A scene tile where the next item is placed.
struct TafangPlace {
  int32_t x = 0;
  int32_t y = 0;
  FIELDS(x, y)
  bool operator==(const TafangPlace&) const = default;
};
// The tower-defence dungeon; also its task pane's row (fubenId, totalExp). guideList and
// placeList seed the scene's teaching and placing lists when the dungeon starts.
struct TafangFubenTable {
  int32_t fubenId = 0;
  int64_t totalExp = 0;
  int32_t totalMonsterNum = 0;
  int32_t finishTime = 0;  // seconds
  std::vector<TafangOptItem> optItems;
  std::vector<TafangGuideEntry> guideList;
  std::vector<TafangPlace> placeList;
  FIELDS(fubenId, totalExp, totalMonsterNum, finishTime, optItems, guideList, placeList)
};

struct GuardFubenTable {
  int32_t FubenId = 0;
  int32_t extraCount = 0;  // purchasable entries
  ConsumeList buyConsume;  // the first entry's count is the price
  FIELDS(FubenId, extraCount, buyConsume)
};

// The dice board's rewards by throw: hit rewards and miss rewards, one row per throw in throw order.
struct RideEquipFbAwards {
  std::vector<AwardList> correct;
  std::vector<AwardList> wrong;
  FIELDS(correct, wrong)
};
// The mount-equipment dungeon. consumes: one row per allowed throw, in throw order (an empty row
// is a free throw; the first record's count is the cost shown); ThrowRegion: the die faces that
// hit, for regions 1 to 3.
struct RideEquipFbTable {
  int32_t fubenId = 0;
  std::vector<ConsumeList> consumes;
  RideEquipFbAwards awards;
  std::vector<std::vector<int32_t>> ThrowRegion;
  FIELDS(fubenId, consumes, awards, ThrowRegion)
};

struct MaterialFbIdRow {
  int32_t fbMainId = 0;
  std::vector<int32_t> fubenIds;  // the layers' dungeon ids, in layer order
  FIELDS(fbMainId, fubenIds)
};

struct SceneIdTable {
  int32_t sceneId = 0;
  FIELDS(sceneId)
};

// A personal-boss or material dungeon's task pane row.
struct DoubleConsume {
  int32_t count = 0;  // gold price of the double reward
  FIELDS(count)
};
struct FubenTaskRow {
  int32_t fubenId = 0;
  AwardList award;
  int32_t Number = 0;  // the monster target
  std::optional<DoubleConsume> doubleConsume;  // absent: no double reward
  FIELDS(fubenId, award, Number, doubleConsume)
};
struct GameFubenTable {
  std::vector<FubenTaskRow> fubenList;
  FIELDS(fubenList)
};

struct ChallengeRound {
  int32_t monsterCount = 0;
  int32_t awardItemCount = 0;
  FIELDS(monsterCount, awardItemCount)
};
struct ChallengeFubenTable {
  int32_t fubenId = 0;
  int32_t awardItemId = 0;
  std::vector<ChallengeRound> RoundList;  // per level
  FIELDS(fubenId, awardItemId, RoundList)
};

// One time window of a day: {{start hour, start minute}, {end hour, end minute}}.
using GuildTimeWindow = std::vector<std::vector<int32_t>>;
struct GuildPaoDianCfg {
  std::vector<GuildTimeWindow> openTime;
  int32_t interval = 0;  // seconds between two gains
  FIELDS(openTime, interval)
};
// Fatal Island's scene.
struct FatalIslandTable {
  int32_t SceneId = 0;
  FIELDS(SceneId)
};
// The treasure grab: how long a grabbed treasure must be held, and its scene.
struct GrabTreasureActivTable {
  int32_t nHoldingTime = 0;  // seconds
  int32_t sceneId = 0;
  FIELDS(nHoldingTime, sceneId)
};

// The guild activity: the guild boss's dungeon, scene, gates and windows, and the pao-dian period
// held in the same scene.
struct GuildBossTable {
  int32_t fubenId = 0;
  int32_t limitLevel = 0;
  int32_t openServerDay = 0;
  std::vector<GuildTimeWindow> actTimeRange;
  int32_t sceneId = 0;
  std::vector<int32_t> monsterIdList;
  AwardList awardReview;
  GuildPaoDianCfg guildPaoDian;
  FIELDS(fubenId, limitLevel, openServerDay, actTimeRange, sceneId, monsterIdList, awardReview, guildPaoDian)
};

extern TableGlobal<CommonLeftViewStatusTable> CommonLeftViewStatusType;
extern TableGlobal<CommonLeftViewConfigTable> CommonLeftViewConfig;
extern TableGlobal<TryPracticeFubenTable> TryPracticeFubenConfig;
extern TableGlobal<CrossExpeditionTable> CrossExpeditionConfig;
extern TableGlobal<XiLingHuanJingTable> XiLingHuanJingConfig;
extern TableGlobal<FreeVipBossTable> FreeVipBossCfg;
extern TableGlobal<GodDemonFubenTable> GodDemonFubenCfg;
extern TableGlobal<TeamFubenTable> TeamFubenConfig;
extern TableGlobal<TafangFubenTable> TafangFubenCfg;
extern TableGlobal<GuardFubenTable> GuardFubenCfg;
extern TableGlobal<RideEquipFbTable> RideEquipFbConfig;
extern TableGlobal<std::vector<MaterialFbIdRow>> MaterialFbIdCfg;
extern TableGlobal<SceneIdTable> GuildDemonCfg;
extern TableGlobal<SceneIdTable> GuildInvadeCfg;
extern TableGlobal<GameFubenTable> GameFubenCfg;
extern TableGlobal<std::vector<FubenTaskRow>> FubenAwardCfg;
extern TableGlobal<ChallengeFubenTable> challenge_fuben_cfg;
extern TableGlobal<GuildBossTable> GuildBossConfig;
extern TableGlobal<PreciousPlaceTable> PreciousPlaceConfig;
extern TableGlobal<ChallengeFubenConfigTable> ChallengeFubenConfig;
extern TableGlobal<FatalIslandTable> FatalIslandConfig;
extern TableGlobal<GrabTreasureActivTable> GrabTreasureActivCfg;

void RegisterFubenCfgTables(ModuleRegistry& registry);
// The scenes of the experience dungeon's side-panel row (the HUD shows its buttons there);
// nullopt while the table or the row is missing.
std::optional<std::vector<int32_t>> ExpFbSceneIds();
// Their modules, for the list of every global-table module.
extern const std::string_view kFubenCfgModules[22];
