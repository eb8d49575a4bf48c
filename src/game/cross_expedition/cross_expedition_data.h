#pragma once
// CrossExpeditionData: the model of the cross-server expedition hub (demon-boss instance, totem
// fight, weekend boss, storm-city siege, village). It keeps what the server last sent, as owned
// copies of the decoded messages, and answers the hub's configuration lookups, open rules,
// reminder counts and the scene predicates other features ask (the map's totem marks, the
// dungeon controller's side panels, the function-opening gate).
//
// Calendar rules (the weekend boss's weekday) read the server's clock in the server's zone
// through the one time service, never the device's calendar.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/server/cross_totem_table.h"
#include "config/server/fuben_activity_tables.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "protocol/cross_boss_msg.h"

namespace RemindName {
// The storm-city tab: the siege runs or a point award waits to be claimed.
inline constexpr const char* CrossStormCity = "CrossStormCity";
// The village tab: the village is open and the tab has not been looked at in this run.
inline constexpr const char* CrossVillage = "CrossVillage";
// The activity tab's weekend boss: open and not looked at in this run.
inline constexpr const char* CrossActivityBoss = "CrossActivityBoss";
}  // namespace RemindName
namespace RemindGroupName {
// The hub's HUD icon (row "63").
inline constexpr const char* CrossExpeditionGroup = "CrossExpeditionGroup";
}  // namespace RemindGroupName

// The hub's activities, in the order of the activity tab's sub-tabs.
namespace CrossActivityType {
inline constexpr int KillBoss = 1;
inline constexpr int CrossTotem = 2;
inline constexpr int CrossBoss = 3;
}  // namespace CrossActivityType
// The award tables of the rank popup.
namespace CrossActivityAwardType {
inline constexpr int EveryWeek = 1;
inline constexpr int Rank = 2;
}  // namespace CrossActivityAwardType
namespace CrossTotemReqType {
inline constexpr int EnterScene = 1;
}  // namespace CrossTotemReqType

// The totem activity's record as its messages fill it; empty at start.
struct CrossTotemRecord {
  MsgTotemServerRank serverRankInfo;
  MsgTotemPersonalRank personalRankInfo;
  int64_t actEndStamp = 0;  // server time
  bool hasRankInfo = false;  // a ranking message has arrived
  std::optional<MsgTotemAreaInfo> holdPercentInfo;  // the last totem-area record
};

// The siege's view record with what the model derives from it.
struct CrossGuildHcWarViewRecord {
  SCCrossGuildHcWarViewInfo msg;
  std::string opStr;  // "s.<server> <guild>" of the occupier; empty while none holds the city
  int fightStatus = 0;  // FightStatus; 0 no status
  std::vector<std::string> rankInfo;  // "s<id>" texts
};

// A row of the rank popup: a ranking row (serverId, playerName on personal rows, point) or an
// award row (rankIdx: first and last rank; awards). Which of the two a row is follows the
// model's rank-award type.
struct CrossActivityRankRow {
  int32_t serverId = 0;
  std::optional<std::string> playerName;
  int64_t point = 0;
  std::vector<int32_t> rankIdx;
  AwardList awards;
};

// A row of the siege reward popup: a city's award for the holding guild, its leader or its
// members, or a point award with its status (1 below target, 2 claimable, 3 claimed; 0 on the
// city rows).
struct CrossStormcityRewardRow {
  std::string name;
  AwardList award_list;
  int status = 0;
};

// The tabs of a popup's award type: how many, and the image root each tab's number follows.
struct CrossActivityAwardInfoRecord {
  int tab_num = 0;
  std::string image;
};

// The player's siege points with the status of each point-award row.
struct CrossGuildHcWarInfoRecord {
  SCCrossGuildHcWarInfo msg;
  std::vector<int> nAwardStatusList;  // element row - 1: 1 below target, 2 claimable, 3 claimed
};

class CrossExpeditionData : public Singleton<CrossExpeditionData> {
 public:
  struct FightStatus {
    static constexpr int FIGHT = 1, WIN = 2, LOST = 3, MAX = 3;
  };
  struct ReqType {
    static constexpr int GET_VIEW_INFO = 1, GET_POINT_AWARD = 2;
  };
  // The continent map's main-city area transmits here.
  static constexpr int SceneId = 346;
  // The activity teleport into the siege: its two values.
  static constexpr int CrossStormcityMapInfo[2] = {29, 497};

  CrossExpeditionData();

  bool IsOpen() const { return true; }
  int GetRemindNum() const { return 0; }

  // ---- match list and demon-boss rankings
  const std::vector<int32_t>& GetMatchInfoData() const;
  void SetMatchInfoData(std::vector<int32_t> list) { matchInfoData = std::move(list); }
  // index 1 personal, 2 server; empty before any.
  const std::vector<MsgDemonBossRankRow>& GetRankInfoData(int index) const;
  void SetRankInfoData(int index, std::vector<MsgDemonBossRankRow> rows);

  // ---- the rank popup
  static CrossActivityAwardInfoRecord GetActivityAwardInfo(int award_type);
  // The instance's layers: the rows of its boss list.
  static int GetActivityBossTierNum();
  // The rows of a tab of the rank popup (layer 0 reads layer 1); sets the rank-award type:
  // ranking rows on the weekly tabs 1 and 2, award rows elsewhere.
  std::vector<CrossActivityRankRow> GetRankData(int award_type, int tab, int layer, int activity_type);
  int GetRankAwardType() const { return rank_award_type_; }
  void SetRankAwardType(int type) { rank_award_type_ = type; }

  // ---- the siege reward popup: one tab a city and the point-award tab after them
  static int GetStormcityRewardTabNum();
  static CrossActivityAwardInfoRecord GetStormcityAwardInfo();
  // Built once a tab and kept; the point-award tab is built again after its statuses change.
  const std::vector<CrossStormcityRewardRow>& GetStormcityRewardData(int tab) const;

  // ---- totem
  // The normal or the special totem monster of the totem table (false before it loaded).
  static bool IsTotem(int monster_id);
  // The totem activity's scene.
  static bool IsCrossTotemFuBen(int scene_id);
  // Tiles: the normal totem's radius for its id, the special one's for any other.
  static int GetTotemRange(int monster_id);
  static int GetNormalTotemId();
  static int GetSpecialTotemId();
  static int GetNormalTotemRad();
  static int GetSpecialTotemRad();
  int64_t GetCrossTotemEndStamp() const { return crossTotemInfo.actEndStamp; }
  // 1 the personal record, any other the server record.
  const MsgTotemPersonalRank& GetCrossTotemPersonalRank() const { return crossTotemInfo.personalRankInfo; }
  const MsgTotemServerRank& GetCrossTotemServerRank() const { return crossTotemInfo.serverRankInfo; }
  // The hold bar's percent; see the .cpp for a table whose hold time is 1 or less.
  double GetHoldTotemPercent() const;
  std::optional<int> GetCurTotemAttacker() const;
  int GetCurTotemOwner() const;
  static int GetTotemTotalActTime();
  // The timed notice of the totem fight at the server's time now, or nothing.
  std::optional<std::string> GetTotemCountDownStr() const;
  // The same at a given server message time (the rule the notice follows).
  std::optional<std::string> TotemCountDownAt(double now) const;
  static bool IsCrossTotemOpen();
  static bool IsCrossBossOpen();
  static AwardList GetActivityAwards(int activity_type);
  static std::string GetActivityOpenTimeStr(int activity_type);

  // ---- storm-city siege
  static bool IsGcWarSceneId();
  static bool IsGcWarScene(int scene_id);
  bool IsStormcityOpen() const { return CrossGuildHcWarStateInfo && CrossGuildHcWarStateInfo->openFlag == 1; }
  std::optional<std::string> GetStormcityOpenTime() const;
  static int GetStormcityPlayLv();
  static std::vector<CrossGuildHcWarPointRow> GetPointAwardCfg();
  bool IsCanGetPointAward() const;
  int GetCrossGuildHcWarAwardStatus(int row_index) const;
  const CrossGuildHcWarViewRecord* GetCrossGuildHcWarViewInfo() const {
    return CrossGuildHcWarViewInfo ? &*CrossGuildHcWarViewInfo : nullptr;
  }
  const SCCrossGuildHcWarLeftViewInfo* GetCrossGuildHcWarLeftViewInfo() const {
    return CrossGuildHcWarLeftViewInfo ? &*CrossGuildHcWarLeftViewInfo : nullptr;
  }
  void SetCrossGuildHcWarState(const SCCrossGuildHcWarState& msg) { CrossGuildHcWarStateInfo = msg; }
  // Stores the record and derives opStr, fightStatus and rankInfo (own = the role's shown server).
  void SetCrossGuildHcWarViewInfo(const SCCrossGuildHcWarViewInfo& msg);
  // Stores the record and derives the point-award statuses.
  void SetCrossGuildHcWarInfo(const SCCrossGuildHcWarInfo& msg);
  void SetCrossGuildHcWarLeftViewInfo(const SCCrossGuildHcWarLeftViewInfo& msg) { CrossGuildHcWarLeftViewInfo = msg; }

  // ---- village
  bool GetIsCrossVillageOpen() const { return crossVillageState && *crossVillageState > 0; }
  void SetCrossVillageState(int state) { crossVillageState = state; }

  // ---- reminders (0 or 1)
  int GetStormcityRemindNum() const;
  int GetCrossVillageRemindNum() const;
  int GetCrossBossRemindNum() const;

  CrossTotemRecord crossTotemInfo;
  std::optional<SCCrossGuildHcWarState> CrossGuildHcWarStateInfo;
  std::optional<CrossGuildHcWarInfoRecord> CrossGuildHcWarInfo;
  std::optional<CrossGuildHcWarViewRecord> CrossGuildHcWarViewInfo;
  std::optional<SCCrossGuildHcWarLeftViewInfo> CrossGuildHcWarLeftViewInfo;
  std::optional<int> crossVillageState;
  // True until the village tab has been shown, and the weekend-boss sub-tab selected, in this
  // run of the client.
  bool isFirstLogin = true;
  bool isFirstLogin1 = true;

 private:
  int rank_award_type_ = CrossActivityAwardType::Rank;
  // The siege reward popup's rows by tab.
  mutable std::map<int, std::vector<CrossStormcityRewardRow>> stormcity_reward_cache_;
  std::optional<std::vector<int32_t>> matchInfoData;
  std::vector<MsgDemonBossRankRow> rankInfoData[2];
  mutable bool hold_time_logged_ = false;
  FunOpenCheck fun_open_check_{ViewName::CrossExpeditionView, [this] { return IsOpen(); }};
};
