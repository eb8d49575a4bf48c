#pragma once
// FubenData: the client's model of the dungeon state the game server pushes, one instance
// (Singleton), owned as `data` by FubenCtrl, whose handlers write it and whose windows and side
// panels read it. This file holds the dungeon layer's global enumerations and the model's core:
// the current dungeon (id, type, time left, monster and kill counts, its extra information), the
// daily entry counts of the dungeons with entries (material, trial, mount-equipment, guard), the
// server-driven side panel's record, the team-dungeon record and the lookups by dungeon id
// (fuben_data.cpp, fuben_data_entry.cpp). It also keeps what the HUD, the task tracker and the
// fight read of the scenes with rules of their own: the multi-player idle map, the secret-treasure dungeon's
// keys, the cross camp battle's bosses and the creator battle's return-to-city state
// (fuben_data_scenes.cpp).
//
// Clocks: the current dungeon's time left counts on the server's Unix time; the side-panel
// record's countdown on the device clock in whole seconds (TimeService::DeviceWholeSeconds)
// against its arrival stamp scTime.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/loose_value.h"
#include "base/singleton.h"
#include "config/server/fuben_activity_tables.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/server/server_rows.h"
#include "config/server/treasure_map_table.h"
#include "protocol/fuben_msg.h"
#include "protocol/fuben_rank_msg.h"
#include "protocol/fuben_scenes_msg.h"
#include "runtime/timer_quest.h"
#include "runtime/view/view_value.h"

class Alert;

// The dungeon type the current scene's logic reports. Strength is the challenge dungeon, Tafang
// the tower-defence dungeon.
namespace FubenType {
inline constexpr int Main = 1;
inline constexpr int Material = 2;
inline constexpr int PersonalBoss = 3;
inline constexpr int Guild = 4;
inline constexpr int Strength = 5;
inline constexpr int Tafang = 6;
}  // namespace FubenType

// The result of a level of the challenge dungeon.
namespace STRENFTH_FB_STATE {
inline constexpr int DEATH_FAIL = 0;
inline constexpr int OVERTIME_FAIL = 1;
inline constexpr int ONE_SUCCESS = 2;
inline constexpr int ALL_SUCCESS = 3;
}  // namespace STRENFTH_FB_STATE

// The challenge dungeon's result of a run: result is a STRENFTH_FB_STATE, -1 while there is none;
// the accumulated reward item has num 0 when there is none.
struct StrengthResultRecord {
  int result = -1;
  int level_num = 0;
  int award_item_id = 0;
  int award_num = 0;
  int award_is_bind = 0;
};

// The challenge dungeon's reward so far: the award item, bound, with the count of the levels
// passed and of the current one once its kills are done.
struct StrengthAwardData {
  int is_bind = 1;
  int item_id = 0;
  int64_t num = 0;
};

// The tower-defence dungeon's result: param_1 the experience gained, param_2 the experience missed.
struct TafangResultRecord {
  int64_t param_1 = 0;
  int64_t param_2 = 0;
};

// request_type of CSExpFbReq (the experience dungeon); there is no 2.
namespace EXP_FB_QEQ_TYPE {
inline constexpr int BUY_MAGE = 0;
inline constexpr int SUMMON_MAGE = 1;
inline constexpr int FLUSH_MONSTER = 3;
}  // namespace EXP_FB_QEQ_TYPE

// nType of CSAncientCreatorBattleReq (the creator battle).
namespace CREATOR_RRQ_TYPE {
inline constexpr int REQ_RANK_LIST = 1;
inline constexpr int REQ_GET_REWARD = 2;
inline constexpr int REQ_RETURN_SERVER = 3;
inline constexpr int REQ_INTERRUPT = 4;
}  // namespace CREATOR_RRQ_TYPE

// The camp of a creator-battle participant.
namespace CREATOR_CAMP_ID {
inline constexpr int CAMP_1 = 1;
inline constexpr int CAMP_2 = 2;
}  // namespace CREATOR_CAMP_ID

// A second numbering of dungeon kinds (0 a common dungeon); nothing in the client reads it.
namespace FbType {
inline constexpr int FbTypeCommon = 0;
inline constexpr int FbTypeMainQuest = 1;
inline constexpr int MaterialFB = 2;
inline constexpr int IndividualBossFb = 3;
}  // namespace FbType

// The scene of the activity world boss.
inline constexpr int ACT_WORLD_BOSS_SCENE_ID = 35;

// A row of the dungeon-type configuration (FubenCfg): the fields the model reads of the rows of
// GameFubenCfg (personal boss), FubenAwardCfg (material), challenge_fuben_cfg (challenge) and
// TafangFubenCfg (tower defence); each row fills those its table has.
struct FubenCfgRow {
  int32_t fubenId = 0;
  AwardList award;
  int32_t Number = 0;                       // monster target
  std::optional<int32_t> doubleConsume;     // gold price of the double reward; none without one
  int64_t totalExp = 0;                     // tower defence: experience of a whole run
  int32_t finishTime = 0;                   // tower defence: seconds
  int32_t awardItemId = 0;                  // challenge dungeon
  std::vector<std::pair<int32_t, int32_t>> RoundList;  // challenge: per level (monsterCount, awardItemCount)
};

// The side panel's record: the `info` of the last SCCommonLeftViewInfo that opened or refreshed
// a panel, with scTime, the device clock in whole seconds at its arrival (none on the default
// record). One shared object, never copied: the panels read it at every refresh, and its
// writers are the side-panel switching (it stores each record), the material dungeon's start
// (viewType, remainTime and scTime of the stored record) and the experience dungeon's rewrite of
// params[1]. Panels count the seconds left as remainTime - (device clock now - scTime).
struct CommonLeftViewData {
  int32_t viewType = 0;
  int32_t openState = 0;
  LooseList params;
  LooseList otherParam;
  LooseList skillParam;
  int32_t remainTime = 0;
  LooseList addImg;  // image name, x, y
  int32_t awardIndex = 0;
  int32_t isShowGetAward = 0;
  int32_t isShowFubenPass = 0;
  std::optional<int64_t> scTime;
  // The default record's counters (panels that count kills and flushes read them).
  int32_t killCount = 0;
  int32_t flushCount = 0;
  int32_t awardExp = 0;

  // The record of a message, stamped with its arrival.
  static std::shared_ptr<CommonLeftViewData> FromMessage(const MsgCommonLeftViewInfo& info, int64_t sc_time);
};

// A material dungeon's layer (materialFbMap): minLevel of its dungeon row, the dungeon id and
// its layer (position in fubenIds, from 1).
struct MaterialLayerRow {
  int32_t minLevel = 0;
  int32_t fubenId = 0;
  int32_t layer = 0;
};

// A trial dungeon's row of the trial entry window; counts absent until their message arrived.
struct TrialFbRow {
  int32_t fuben_id = 0;
  int32_t total_enter_times = 0;
  std::optional<int32_t> rest_enter_times;
  int32_t total_buy_times = 0;
  std::optional<int32_t> rest_buy_times;
};

// The guard dungeon's counts (SCGuardFuBenInfo).
struct TrialEnterInfo {
  int32_t residue_time = 0;      // entries left
  int32_t residue_buy_time = 0;  // purchases left
};

struct MaterialLayerAndId {
  int32_t layer = 1;
  int32_t id = 0;
  bool isMaxLayer = false;
  int32_t level = 1;
};

// One camp-battle boss as the last SCBattleBossInfo for it gave it.
struct BattleBossInfo {
  int isLife = 0;  // 1 alive
  int64_t curHp = 0;
  int64_t maxHp = 0;
};

// The secret-treasure dungeon's record: the library, chests opened, the next chest's number, the
// treasure map that opened it, the 32 chest flags (most significant bit first) and the end time.
struct MibaoFuBenRecord {
  int item_list_index = 0;
  int item_open_num = 0;
  int item_open_next_num = 1;
  int open_item_id = 0;
  std::vector<int> item_flag_list;  // 32 entries
  int64_t end_time = 0;
};

// A baby-home shop row: shopType 1 an animal, 2 a fodder; shopIndex its place in its list.
struct BabyShopRow {
  int shopType = 0;
  int shopIndex = 0;
  int consumeType = 0;
  int consumeNum = 0;
  int item_id = 0;
  int needFieldLv = 0;
  bool operator==(const BabyShopRow&) const = default;
};

// The player's own row of a ranking: place (0 not ranked; for the point thresholds the highest
// threshold reached) and value; the world boss's also its time left and arrival stamp.
struct RankOwnRecord {
  int64_t myIndex = 0;
  int64_t myHurt = 0;
  int64_t remainTime = 0;
  double scTime = 0;
};

// A ranking row built from configuration, a participant or a wish record; unset fields stay
// empty. txt_rank_1..3 are the three columns the panels show.
struct RankRow {
  LooseValue txt_rank_1;
  LooseValue txt_rank_2;
  LooseValue txt_rank_3;
  bool no_flag = false;
  AwardList awards;
  AwardList award;
  LooseValue txt_name;
  std::string name;
  std::string guild_name;
  int64_t kill_count = 0;
  LooseValue point;  // a score row's points
  int campID = 0;
  int64_t power = 0;
};

// A creator-battle participant: the message's row with its display fields.
struct CreatorParticipant {
  MsgCreatorBattleRankRow row;
  std::string name;
  std::string guild_name;
  int campID = 0;
  int64_t kill_count = 0;
  int64_t power = 0;
};

// A wish-ranking record as the wish feature hands it.
struct XuYuanRankIn {
  std::string name;
  int xuYuanLevel = 0;
};

struct TeamFubenRow;

class FubenData : public Singleton<FubenData> {
 public:
  FubenData();
  ~FubenData();

  // The dungeon-type configuration: FubenType -> its rows, from the tables as they are loaded
  // (Main and Guild have none).
  static std::map<int, std::vector<FubenCfgRow>> FubenCfg();

  // ---- the current dungeon ----
  // Every current-dungeon field back to its reset value; runs ClearBattleBossInfo.
  void InitFubenInfo();
  int GetFubenType() const { return fuben_type; }
  bool IsInFuben() const { return fuben_type > 0; }
  // A dungeon started: stores its id, name and time left (stamped with the server time), merges
  // its extra keys, takes its type from the scene logic and its row from FubenCfg (keeping the
  // previous row when none matches).
  void SetFubenInfo(const SCEnterFubenInit& msg);
  void SetFubenMonsterNum(const SCFubenMonsterNum& msg);
  void SetKillMonsterNum(int count);
  void SetCumulativeExp(double exp);
  const FubenCfgRow* GetFubenCfg() const { return fuben_cfg ? &*fuben_cfg : nullptr; }
  int GetFubenId() const { return fuben_id; }
  // Seconds left on the server's clock; not clamped (below 0 after expiry, a large negative
  // number while reset).
  double GetFubenLeftTime() const;

  int fuben_type = -1;
  int fuben_id = 0;
  std::string fuben_name;
  int fuben_left_time = -1;
  double fuben_set_time = 0;  // server Unix time of fuben_left_time
  bool is_finish = false;
  int cur_monster_num = 0;
  std::optional<FubenCfgRow> fuben_cfg;
  LooseMap fuben_other_info;  // emptied only by InitFubenInfo
  std::optional<StrengthAwardData> total_award_data;  // the challenge pane's, reset with the rest
  int remain_time = 0;        // the practice dungeon's countdown
  // The tower-defence scene's teaching list (the item taught and the uses still asked) and its
  // placing positions: seeded from TafangFubenCfg when the dungeon starts, they shrink as items
  // are used.
  std::vector<TafangGuideEntry> tafang_guide_list;
  std::vector<TafangPlace> tafang_place_list;
  void StartTafangScene();

  // ---- entry counts and lookups by dungeon id (fuben_data_entry.cpp) ----
  void SetFubenEnterInfo(std::vector<MsgFubenEnterRecord> list) { fuben_enter_info = std::move(list); }
  const std::vector<MsgFubenEnterRecord>& GetFubenEnterInfo() const { return fuben_enter_info; }
  // Sets rest_enter_times of every record of the dungeon.
  void ChanegFubenrestTimesById(int fuben_id, int rest_times = 0);
  // (rest_enter_times, total_enter_times) of the dungeon's record; (0, 0) without one.
  std::pair<int, int> GetFbSurplusCountById(int fuben_id) const;
  // The material dungeons' records the entry window lists, and their entries left.
  std::vector<MsgFubenEnterRecord> GetMaterialFbList();
  int GetMaterialFbTotalSurplusCount();
  MaterialLayerAndId GetMaterialFbLayerAndId(int fuben_id);
  // (layer, level) of the next layer above the role's level; (1, 1) without one.
  std::pair<int, int> GetMaterialFbNextLayer(int fuben_id);
  void SetGuardFuBenInfo(const SCGuardFuBenInfo& msg) { trial_enter_info = TrialEnterInfo{msg.residue_time, msg.residue_buy_time}; }
  void SetRideFuBenInfo(const SCRideFuBenInfo& msg) { ride_enter_time = msg.residue_time; }
  void SetWingGodFuBenInfo(int residue_time) { wing_god_time = residue_time; }
  std::vector<TrialFbRow> GetTrialFbViewFbList() const;
  int getLeftTimeById(int fuben_id) const;
  // (open, reached): reached when the level, circle and open-day tests pass; open when besides
  // entries are left.
  std::pair<bool, bool> IsOpenOneFubenById(int fuben_id) const;
  std::pair<bool, bool> IsOpenLiLianFuben() const;
  // The VIP boss dungeon's seconds left above which a clear still counts as perfect.
  int GetVipBossPrefectTime(int fuben_id) const;

  std::vector<MsgFubenEnterRecord> fuben_enter_info;
  std::optional<TrialEnterInfo> trial_enter_info;
  int ride_enter_time = 0;
  int wing_god_time = 0;
  // By main dungeon id, the layers in descending minLevel; built once on first use.
  std::optional<std::map<int, std::vector<MaterialLayerRow>>> materialFbMap;

  // ---- the side panel's record ----
  // Stores the record; null clears it.
  void SetCommonLeftViewData(std::shared_ptr<CommonLeftViewData> record) { common_left_view_data = std::move(record); }
  // The stored record; without one the default record, which is stored and served again.
  const std::shared_ptr<CommonLeftViewData>& GetCommonLeftViewData();
  void SetCurViewType(int view_type) { viewType = view_type; }
  int GetCurViewType() const { return viewType; }
  std::shared_ptr<CommonLeftViewData> common_left_view_data;
  int viewType = 0;  // of the last record whose state was not notOper

  // ---- team dungeons ----
  void SetMyTeamFubenList(std::optional<MsgTeamFubenRecord> record) { myTeamFuben_list = std::move(record); }
  const std::optional<MsgTeamFubenRecord>& GetMyTeamFubenList() const { return myTeamFuben_list; }
  // The record names a captain and it is the main role.
  bool IsTeamFubenTeamCaptain() const;
  // The gold price of the multiple draw of the dungeon's team row (the first row without an id);
  // 0 without one.
  static int GetTeamFubenMultDrawNeedYB(std::optional<int> fuben_id = std::nullopt);
  // The team row entered at the NPC's hall (at that level when the halls offer a level choice).
  static const TeamFubenRow* GetTeamFubenCfgByNpcId(int npc_id, int level = 1);
  std::optional<MsgTeamFubenRecord> myTeamFuben_list;

  // ---- special dungeons and the scene tests (fuben_data_scenes.cpp) ----
  // The secret-treasure dungeon: its record from SCTreasureFbInfo, its row (TreasureFuben of
  // TreasureMapCfg by open_item_id) and what the panels read of them. Every getter answers nothing
  // before the record or without the row; the record is never cleared.
  void SetMibaoFuBenInfo(const SCTreasureFbInfo& msg);
  const std::optional<MibaoFuBenRecord>& GetMibaoFuBenInfo() const { return mibao_fuben_info; }
  const TreasureFubenRow* GetMibaoFBConfig() const;
  std::optional<int> GetMibaoFBKeyConsumeItem() const;
  // Keys the next chest needs (count[item_open_next_num] of keyConsume).
  std::optional<int> GetMibaoFBKeyConsumeNum() const;
  // Keys in the bag.
  std::optional<int> GetMibaoFuBenItemNum() const;
  // The current library's chests in order; a hidden chest leaves its place empty.
  std::optional<std::vector<std::optional<TreasureLibItem>>> GetMibaoFBKeyConsumeTreasureLib() const;
  std::optional<int> GetMibaoFBKeyConsumeTreasureLibCount() const;
  // 1 when chest slot index (from 1) was opened: bit index of item_flag.
  std::optional<int> GetMibaoFuBenItemFlagByIndex(int index) const;
  // A chest monster (boxMonsterId of TreasureMapCfg).
  bool IsMibaoMonster(int monster_id) const;

  void SetTreasureLandInfo(const SCSendTreasureLand& msg) { treasure_info = msg; }
  const std::optional<SCSendTreasureLand>& GetTreasureLandInfo() const { return treasure_info; }

  // The practice dungeon: its wave countdown and the wave packages bought.
  static bool GetIsExepFuBenType(int view_type);
  void SetIsStartTime(bool flag) { is_start_time = flag; }
  bool GetIsStartTime() const { return is_start_time.value_or(false); }
  void SetRemainTime(int seconds) { remain_time = seconds; }
  // One second off the countdown; the new value (it goes below 0 if asked to).
  int GetRemainTime() { return --remain_time; }
  int GetCurRemainTime() const { return remain_time; }
  // The bits of the number, least significant first.
  void SetBuyNumList(int64_t bits);
  const std::optional<std::vector<int>>& GetBuyNumList() const { return buy_num_list; }
  // The package's wave count fits in the purchases still allowed: maxBuyFlushWaves - (waves
  // refreshed so far, params[4] of the side-panel record, - freeFlushWaves).
  bool IsbuyNum(int index);

  // The creator battle's return-to-city state (1: a return cast runs), 0 before any arrived.
  int GetHuiChengType() const { return hui_cheng_type_; }
  void SetHuiChengType(int state) { hui_cheng_type_ = state; }
  // (true, the boss ids of GenesisCfg in order) in the battle camp's scene; (false, none)
  // elsewhere and without a scene.
  std::pair<bool, std::vector<int>> GetIsInCrossBattleCamp() const;
  // Boss states by monster id.
  const std::unordered_map<int, BattleBossInfo>& GetBattleBossInfo() const { return battle_boss_info_; }
  // Stores the boss's state when monsterId is above 0; fires BOSSEVENT_CHANGE in every case.
  void SetBattleBossInfo(const SCBattleBossInfo& msg);
  // Outside the battle camp: hides the HUD's return-to-city cell and forgets every boss state;
  // inside it changes nothing.
  void ClearBattleBossInfo();

  // The element-transformation dungeon (set by its feature).
  void SetHuaShenFubenIndex(int index) { huashen_fuben_index = index; }
  int GetHuaShenFubenIndex() const { return huashen_fuben_index; }
  void SetHuaShenFubenState(int state) { huashen_fuben_state = state; }
  int GetHuaShenFubenState() const { return huashen_fuben_state; }
  static const std::vector<ElementEnterRow>* GetHuaShenFubenCfg();
  // The reward rows of the played row; empty without one.
  std::vector<ElementRewardRow> GetHuaShenResultList() const;

  void SetWingGodFuBenData(const MsgWingGodInfo& info) { tInfo = info; }
  const std::optional<MsgWingGodInfo>& GetWingGodFuBenData() const { return tInfo; }

  // The baby-home field.
  static const std::vector<BabyFieldShopRow>* GetBabyHomeAnimalCfg();
  static const std::vector<BabyFieldShopRow>* GetBabyHomeFodderCfg();
  void SetBabyFeedList(std::vector<LooseMap> list) { tBabyFeedList = std::move(list); }
  const std::vector<LooseMap>& GetBabyFeedList() const { return tBabyFeedList; }
  void SetBabyFodderList(std::vector<LooseMap> list) { tBabyFodderList = std::move(list); }
  const std::vector<LooseMap>& GetBabyFodderList() const { return tBabyFodderList; }
  void SetBabyPastureLevel(int level) { nBabyPastureLevel = level; }
  int GetBabyPastureLevel() const { return nBabyPastureLevel; }
  void SetCurBabySelectFodder(int position) { nCurFodderIndex = position; }
  int GetCurBabySelectFodder() const { return nCurFodderIndex; }
  // Copies of the feed records in order, each with nMatureStatus: 2 once nMatureTime is before
  // the server's mini time, else 1.
  std::vector<LooseMap> GetSortBabyFeedList() const;
  // The animals (shopType 1), then the fodders (shopType 2), numbered within their list from 1.
  static std::vector<BabyShopRow> GetBabyShopDataList();

  // ---- scenes with rules of their own, read by the HUD, tracker and fight ----
  // The main role's scene and dungeon are those of the multi-player idle map.
  bool IsInGuaJiMap() const;
  // Scenes where the HUD keeps its top rows folded and shows the back button: the multi-player
  // idle map (tested against the main role's dungeon whatever scene is asked), the world-boss,
  // divine-beast, cross-server kill-boss and treasure-boss scenes and those of
  // Config.MainViewSpHandleSceneId. The main role's scene when none is given.
  bool IsInHideHeadIconScene(std::optional<int> scene_id = std::nullopt) const;
  // The city war is on and the main role stands in its palace or city (HcCityWarConfig).
  bool IsInCityWarMap() const;
  // The cross guild city war is open and the main role stands in its palace or city
  // (huangGongId, brakmoorId of CrossGuildHcWarConfig).
  bool IsInCrossCityWarMap() const;
  // Nothing without an entry of Config.FuBen_FallItem_Need for the dungeon type; else whether a
  // dropped item of the scene has an item_type of the entry and an item id.
  std::optional<bool> IsNeedFallIteem(int fuben_type) const;
  // The multi-player idle map's scene and dungeon (MultiGuajiConfig, read once by the
  // controller; 0 unknown).
  int guaji_map_scene_id = 0;
  int guaji_map_fuben_id = 0;

  // ---- activity rankings (fuben_data_rank.cpp) ----
  // The ranking view of a side-panel view type (the condition counts for HeavenLord only).
  static int CommonBossChangeViewType(int view_type, std::optional<int> condition = std::nullopt);
  // The own record and the rows of a ranking view; the tab counts for AncientCreatorBattle only
  // (nothing without one).
  std::optional<std::pair<RankOwnRecord, std::vector<RankRow>>> GetCommonBossLeftViewInfo(
      int rank_view, std::optional<int> tab_index = std::nullopt);
  // The rewards of a place in a ranking view; empty for views without rewards by place.
  AwardList GetCommonBossAward(int place, int rank_view) const;

  void SetWorldBossHurtData(const SCWorldBossHurtInfo& msg);
  void SetGuildSpeedRankData(const SCGuildSpeedRankInfo& msg);
  void SetGuildTreasureRankData(const SCGuildtreasureInfo& msg);
  void SetGuildDefenseRankData(const SCGuildDefenseInfo& msg);
  void SetTianYuLordsRankInfo(const SCTianYuLordsRankInfo& msg) { tianyu_lords_rank[msg.nRankType] = msg; }
  void SetCreatorBattleRankInfo(const std::vector<MsgCreatorBattleRankRow>& rows);
  // The wish ranking: name kept, guild_name the wish level's text, kill_count 0.
  void SetXuYuanHurtRankInfo(const std::vector<XuYuanRankIn>& rows);

  const std::vector<MsgFubenRankRow>& GetWorldBossHurtRank() const { return world_boss_hurt_rank; }
  RankOwnRecord GetWorldBossMyInfo() const { return world_boss_info.value_or(RankOwnRecord{}); }
  const std::vector<MsgFubenRankRow>& GetGuildSpeedAllRankData() const { return guild_speed_rank; }
  RankOwnRecord GetGuildSpeedMyRankData() const { return guild_speed_info.value_or(RankOwnRecord{}); }
  const std::vector<MsgFubenRankRow>& GetGuildTreasureAllRankData() const { return guild_treasure_rank; }
  RankOwnRecord GetGuildTreasureMyRankData() const { return guild_treasure_info.value_or(RankOwnRecord{}); }
  const std::vector<MsgFubenRankRow>& GetGuildDefenseAllRankData() const { return guild_defense_rank; }
  RankOwnRecord GetGuildDefenseMyRankData() const { return guild_defense_info.value_or(RankOwnRecord{}); }
  std::vector<RankRow> GetXiLingHuanJingAllRankData() const;
  RankOwnRecord GetXiLingHuanJingMyRankData();
  std::vector<RankRow> GetJieBaiJiuYanAllRankData() const;
  RankOwnRecord GetJieBaiJiuYanMyRankData();
  std::pair<RankOwnRecord, std::vector<RankRow>> GetTianYuLordsRankInfo(int rank_type) const;
  const std::vector<CreatorParticipant>& GetCreatorBattleRankInfo() const { return creator_battle_rank; }
  // Participants with kills, most kills first.
  std::vector<RankRow> GetCreatorBattleAllRankData() const;
  RankOwnRecord GetCreatorBattleMyRankData() const { return {}; }
  std::vector<RankRow> GetCreatorBattleAllJiFenData() const;
  RankOwnRecord GetCreatorBattleMyJiFenData();
  // The position of the last point threshold at most the points; 0 when none is.
  static int GetCreatorBattleJiFenIndex(int64_t points);
  std::vector<RankRow> GetCreatorBattleResultAwardData() const;
  // A camp's participants, most power first.
  std::vector<CreatorParticipant> GetCreatorMenberListByCampID(int camp) const;
  std::vector<CreatorParticipant> GetCreatorMenberList1() const { return GetCreatorMenberListByCampID(CREATOR_CAMP_ID::CAMP_1); }
  std::vector<CreatorParticipant> GetCreatorMenberList2() const { return GetCreatorMenberListByCampID(CREATOR_CAMP_ID::CAMP_2); }
  std::vector<RankRow> GetPowerCrossSceneAwardData() const;
  const std::vector<RankRow>& GetXuYuanHurtAllRankData() const { return xuyuan_rank; }
  RankOwnRecord GetXuYuanHurtMyRankData() const;
  RankOwnRecord GetFkcMyRankJfData(int rank_view);
  int GetFkcMyRankData(int rank_view);
  std::vector<RankRow> GetFkcAllRankData() const;
  // The heaven-lords scene panel's three rows from the record's params.
  std::vector<RankRow> GetTianYuLordsLeftRows();

  // ---- the task tracker's dungeon panes and the challenge dungeon's overlays (fuben_data_task.cpp) ----
  // The task-panel record of the current dungeon ({pane key: pane}): the personal-boss and
  // material, tower-defence and challenge dungeons' panes; in another dungeon, or when its
  // builder has no configuration, the right pane's dungeon tab alone; outside dungeons empty.
  ViewValue GetTaskData();
  // The builders; nil without the dungeon's configuration row.
  ViewValue GetFubenTaskData();
  ViewValue GetTaFangTaskData();
  ViewValue GetStrengthTaskData();
  // The end of a challenge level (a STRENFTH_FB_STATE): counts the levels passed, replaces the
  // corner and centre overlays by the centre notice and hands the run's result to the result
  // window. A final result leaves the dungeon 5 s later; the leave waits until then and is
  // cancelled by the model's reset (the dungeon's exit) and replaced by a later result.
  void SetStrengthFbResult(int result);
  // The challenge dungeon's centre notice: a 5 s countdown in the screen's centre on the
  // background "fb_bg_101" with the word image, its digits moved by the offset from the centre;
  // with leave, the leave request 5 s later (on the model's timer when there is a model).
  static void ShowStrengthFbCountdown(const std::string& word_name, float offset_x, float offset_y, bool leave);
  // The challenge dungeon's corner countdown over `seconds`; its digits change style when 10
  // are shown.
  static void ShowStrengthCornerCountdown(int seconds);
  static constexpr const char* kCornerCountdown = "tafang_right_top";
  static constexpr const char* kMiddleCountdown = "tafang_middle";
  static constexpr double kStrengthLeaveDelay = 5;
  static constexpr double kTafangResultDelay = 1;
  // The confirmation dialog the panes' buttons share (null before the first use).
  Alert* GetTaskAlert() const { return task_alert_.get(); }
  bool IsStrengthLeavePending() const { return strength_leave_.pending(); }
  bool IsTafangCheckPending() const { return tafang_check_.pending(); }

  // ---- stored state ----
  std::optional<MibaoFuBenRecord> mibao_fuben_info;
  std::optional<SCSendTreasureLand> treasure_info;
  std::optional<bool> is_start_time;
  std::optional<std::vector<int>> buy_num_list;
  int huashen_fuben_index = 0;
  int huashen_fuben_state = 0;
  std::optional<MsgWingGodInfo> tInfo;
  std::optional<LooseMap> ys_battle_info;  // my_rank, my_jifen, sy_time
  std::vector<MsgYuanshuRankRow> ys_battle_rank;  // the points ranking of the same record, in the order shown
  std::vector<LooseMap> tBabyFeedList;
  std::vector<LooseMap> tBabyFodderList;
  int nBabyPastureLevel = 0;
  int nCurFodderIndex = 1;

  std::vector<MsgFubenRankRow> world_boss_hurt_rank;
  std::optional<RankOwnRecord> world_boss_info;
  std::vector<MsgFubenRankRow> guild_speed_rank;
  std::optional<RankOwnRecord> guild_speed_info;
  std::vector<MsgFubenRankRow> guild_treasure_rank;
  std::optional<RankOwnRecord> guild_treasure_info;
  std::vector<MsgFubenRankRow> guild_defense_rank;
  std::optional<RankOwnRecord> guild_defense_info;
  std::map<int, SCTianYuLordsRankInfo> tianyu_lords_rank;
  std::vector<CreatorParticipant> creator_battle_rank;
  std::vector<RankRow> xuyuan_rank;

 private:
  void OpenTaskAlert(const std::string& text, std::function<void()> ok);
  std::unique_ptr<Alert> task_alert_;
  ScopedQuest tafang_check_;
  ScopedQuest strength_leave_;
  std::unordered_map<int, BattleBossInfo> battle_boss_info_;
  int hui_cheng_type_ = 0;
};
