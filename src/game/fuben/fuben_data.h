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
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/loose_value.h"
#include "base/singleton.h"
#include "config/server/server_rows.h"
#include "protocol/fuben_msg.h"
#include "protocol/fuben_rank_msg.h"
#include "protocol/fuben_scenes_msg.h"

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
  int remain_time = 0;        // the practice dungeon's countdown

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

  // ---- held for the activity rankings and special dungeons ----
  std::vector<MsgCreatorBattleRankRow> creator_battle_rank;
  std::vector<LooseMap> xuyuan_rank;
  std::map<int, SCTianYuLordsRankInfo> tianyu_lords_rank;
  std::optional<SCSendTreasureLand> treasure_info;
  int huashen_fuben_index = 0;
  int huashen_fuben_state = 0;
  std::optional<LooseMap> ys_battle_info;
  std::vector<LooseMap> tBabyFeedList;
  std::vector<LooseMap> tBabyFodderList;
  int nBabyPastureLevel = 0;
  int nCurFodderIndex = 1;

  // ---- scenes with rules of their own, read by the HUD, tracker and fight (fuben_data_scenes.cpp) ----
  // The main role's scene and dungeon are those of the multi-player idle map.
  bool IsInGuaJiMap() const;
  // Scenes where the HUD keeps its top rows folded and shows the back button: the multi-player
  // idle map (with the role in its dungeon), the world-boss, divine-beast, cross-server
  // kill-boss and treasure-boss scenes and those of Config.MainViewSpHandleSceneId. The main
  // role's scene when none is given.
  bool IsInHideHeadIconScene(std::optional<int> scene_id = std::nullopt) const;
  // Keys the next chest needs; nothing before the dungeon's information.
  std::optional<int> GetMibaoFBKeyConsumeNum() const { return mibao_key_consume_; }
  // Keys in the bag; nothing without the dungeon's config.
  std::optional<int> GetMibaoFuBenItemNum() const { return mibao_key_count_; }
  bool IsMibaoMonster(int monster_id) const;
  // Boss states by monster id.
  const std::unordered_map<int, BattleBossInfo>& GetBattleBossInfo() const { return battle_boss_info_; }
  // Stores one boss's state and fires BOSSEVENT_CHANGE.
  void SetBattleBossInfo(int monster_id, BattleBossInfo info);
  // Outside the battle camp: forgets every boss state; inside it changes nothing.
  void ClearBattleBossInfo();
  // (true, the boss ids in order) in the camp battle's scene; (false, none) elsewhere and
  // without a scene.
  std::pair<bool, std::vector<int>> GetIsInCrossBattleCamp() const;
  // The creator battle's return-to-city state (1: a return cast runs), 0 before any arrived.
  int GetHuiChengType() const { return hui_cheng_type_; }
  void SetHuiChengType(int state) { hui_cheng_type_ = state; }

  // The idle map's scene and dungeon (MultiGuajiConfig; 0 unknown), the camp battle's scene and
  // bosses (filled by the cross-server feature) and the secret-treasure dungeon's keys.
  int guaji_map_scene_id = 0;
  int guaji_map_fuben_id = 0;
  int camp_battle_scene_id = 0;
  std::vector<int> camp_battle_boss_ids;
  std::optional<int> mibao_key_consume_;
  std::optional<int> mibao_key_count_;
  int mibao_key_item_id = 0;
  std::vector<int> mibao_box_monster_ids;  // boxMonsterId of TreasureMapCfg

 private:
  std::unordered_map<int, BattleBossInfo> battle_boss_info_;
  int hui_cheng_type_ = 0;
};
