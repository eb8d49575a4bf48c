#pragma once
// BossData: the one model of every boss kind. It keeps the boss state the server pushes (live
// counts, refresh times, the day's counts, reminder flags, results), turns the boss tables into
// the lists the boss window's tabs and the in-scene panels show, and answers the rules around
// them: whether an area or a boss may be entered, the text of an unmet condition, where a tab
// opens and which layer comes next, the reminder counts, and the boss scene and dungeon tests.
//
// One instance, made by BossCtrl's constructor and reached as BossCtrl::Instance->data (or
// BossData::Instance). Only BossCtrl's handlers and the setters below write the state; nothing
// is reset on reconnection, each message of a kind overwrites what the last one left.
//
// Times are server mini time (TimeCtrl::GetServerMiniTime; a boss is alive when its time is
// not later than that clock), except the personal bosses' waits, which are remaining seconds.
// A value that has not arrived reads 0, false or an empty list, so a window can draw before the
// first message. A lookup by a position (from 1) or an id without a row answers nothing, an
// empty list or 0.
//
// Award lists come in two forms: RewardList0 (an item grid's list, first entry at 0) and the
// tables' AwardList as stored (a list widget's, first entry at 1). They are distinct types so
// that a grid is never handed the other form.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/core/keyed_rows.h"
#include "config/server/boss_scene_tables.h"
#include "config/server/boss_tables.h"
#include "protocol/boss_msg.h"

struct MonsterCfg;
struct StdMonsterRow;
class TextNode;

// The boss reminder, counted by BossData::GetRemindNum.
namespace RemindName {
inline constexpr const char* Boss = "Boss";
}  // namespace RemindName

// An award list for an item grid: entry i is the grid's cell i, from 0.
struct RewardList0 {
  std::vector<AwardEntry> items;
  static constexpr int kFirstIndex = 0;
  size_t size() const { return items.size(); }
  bool empty() const { return items.empty(); }
  const AwardEntry& operator[](size_t i) const { return items[i]; }
  bool operator==(const RewardList0&) const = default;
};

// The world bosses' state, by what each SCWorldBossInfo type fills.
struct WorldBossInfo {
  std::vector<double> bossRefreshTimeList;
  bool has_refresh_list = false;  // a type-1 message has arrived
  int killNum = 0, takeNum = 0, recoverNum = 0;
  double recoverTime = 0;
  std::vector<int32_t> takeRewardIndex, killRewardIndex;
  int64_t myHurt = 0;
  int myRank = 0;
  std::vector<MsgBossHurtRow> rankList;
};

// The divine-beast bosses' state.
struct ShenShouBossInfo {
  std::map<int32_t, int32_t> remindBossList;          // boss id -> 1 while reminded
  std::vector<std::vector<double>> refreshTimeList;  // per area, per boss position
  MsgShenShouPopup popupInfo;
  std::vector<int32_t> rewardIndex;
  int killCount = 0, buyCount = 0;
  int64_t myHurt = 0;
  int myRank = 0;
  std::vector<MsgBossHurtRow> rankList;
};

struct ShanHaiBossInfo {
  int killCount = 0;
  double recoverTime = 0;
  int recoverCount = 0;
};

// A cross-server boss's last record.
struct CrossBossNetInfo {
  int bossId = 0;
  double refreshTime = 0;
  int fightNum = 0;
  int isRemind = 0;
};

// Where a divine-beast boss is met and who it is.
struct ShenShouBossPlace {
  std::vector<int32_t> findPos;  // {x, y}
  int bossId = 0;
};

// A field-boss area of a group, as the wild tab lists it.
struct WildBossArea {
  int bossType = 0;  // the group's position
  int sceneId = 0;
  bool isFitCond = false;
  int index = 0;  // the scene's position in the group's sceneIds
};

struct ShanHaiBossArea {
  int bossType = 0;
  int sceneId = 0;
  std::string bossName;
  int bossNum = 0;
};

// A boss of a tab's name list: its monster row and what entering it asks.
struct BossNameCfg {
  const StdMonsterRow* cfg = nullptr;  // null without a monster row
  int fubenId = 0;
  int limitId = 0;
  int enterPoint = 0;
  int bossId = 0;
};

// A QunXiong or XianYu boss row with the three-countries suit level it asks.
struct QunXiongBossEntry {
  QunXiongBossRow row;
  int needEquipJS = 0;
};

// The history tab's groups: rows of one bossType, each with its position in bossList.
struct HistoryBossEntry {
  HistoryBossRow row;
  int id = 0;
};
struct HistoryBossGroup {
  std::string name;
  std::vector<HistoryBossEntry> child;
};

// The area test's conditions: each key present when the area asks it.
struct BossCondition {
  std::optional<int> level, equipStar, maxLevelLimit, officialPostLv, vipLevel, wingLevel, sBHSuitLv, sXWSuitLv,
      dayChargeRmb, openServerDay, tcOtherPoint, tcWuPoint, tcShuPoint, tcWeiPoint, shEquipPoint;
  bool operator==(const BossCondition&) const = default;
};

// The boss group texts of the tabs (Language.Boss.*BossGroup), as records.
struct BossGroupChild {
  int bossId = 0;
  std::string name;
  std::vector<int> bossIds;  // DaQian and XianJin rows: up to four
  int bossType = 0;
};
struct BossGroupText {
  std::string name;
  int sceneId = 0;
  std::optional<int> tab;
  int index = 0;
  std::vector<BossGroupChild> child;
};

// Where the boss window shows a boss: the tab and the position in the tab's list.
struct BossJump {
  int tab = 0;
  int position = 0;
  bool operator==(const BossJump&) const = default;
};

class BossData : public Singleton<BossData> {
 public:
  BossData();
  ~BossData();

  // ---- op codes of the requests (opType) ----
  struct WildBossOp {
    enum : int { ReqBossCount = 1, ReqEnterScene = 2, ReqEnterYueLingScene = 3 };
  };
  struct PersonalBossOp {
    enum : int { ReqBossTime = 1, ReqBuyEnterTime = 2 };
  };
  struct WorldBossOp {
    enum : int { ReqBossTime = 1, ReqEnterScene = 2, ReqReward = 3 };
  };
  struct ShenShouBossOp {
    enum : int { ReqEnterScene = 1, ReqBossInfo = 2, ReqSetRemind = 3, ReqRank = 4, ReqKillRecord = 5 };
  };
  struct ShanHaiBossOp {
    enum : int { ReqBossCount = 1, ReqEnterScene = 2, ReqKillRecord = 3 };
  };
  struct TreasureBossOp {
    enum : int { ReqInfo = 1, ReqKillRecord = 2, ReqEnterFuben = 3 };
  };
  struct CrossBossOpType {
    enum : int { GetCrossBossData = 0, EnterCrossBoss = 1, ReliveRemind = 2 };
  };
  struct HistoryBossOpType {
    enum : int { ReqEnterScene = 1, ReqBossInfo = 2, ReqSetRemind = 3, ReqKillRecord = 4 };
  };
  struct ZhuanShengBossOpType {
    enum : int { ReqEnterScene = 1 };
  };
  // The cross-server kinds (crossBossType). History shares 4 with YueLingBoss: it is only the
  // kind the history refresh popup carries.
  struct CrossBossType {
    enum : int { DaQian = 1, MoHua = 2, XianJin = 3, YueLingBoss = 4, History = 4, MythBoss = 5, ShenXiaoBoss = 6 };
  };

  // ---- general ----
  // The monster's row of the monster table, or null; it keeps its table alive.
  static std::shared_ptr<const MonsterCfg> GetMonsterCfg(int monster_id);
  // The monster's row of the server's monster table StdMonster (name, level), or null.
  static const StdMonsterRow* GetStdMonster(int monster_id);
  // The icon of a boss buff: buffs 406 to 408 have their own; any other keeps res.
  static std::string GetReallyRes(const std::string& res, int buff_id);
  // The general from-0 copy of an award list.
  static RewardList0 FormatBossReward(const AwardList& reward_list);

  // ---- wild bosses ----
  const std::vector<WildBossRow>& GetWildBossList() const;
  // The group's areas: those whose conditions hold first, then by configuration position.
  std::vector<WildBossArea> GetWildBossAreaList(int group_index) const;
  // The group's showAwards, the first 5 at most (as stored).
  AwardList GetWildBossAreaRewardList(int group_index) const;
  int GetWildBossCountInfo(int group_index, int area_position) const;
  std::vector<std::vector<int32_t>> wildBossCountList;

  // ---- personal and wing bosses ----
  const std::vector<PersonBossRow>& GetPersonalBossList() const;
  const std::vector<PersonBossRow>& GetWingBossList() const;
  std::vector<std::string> GetPersonalBossNameList() const;
  std::vector<std::string> GetWingBossNameList() const;
  std::vector<BossNameCfg> GetPersonalBossNameCfgList() const;
  std::vector<BossNameCfg> GetWingBossNameCfgList() const;
  RewardList0 GetPersonalBossReward(int index) const;
  RewardList0 GetWingBossReward(int index) const;
  int GetPersonalBossTime() const;  // entries left today
  int GetWingBossTime() const;      // wing kills left today
  double GetPersonalBossRefreshTime(int index) const;
  void SetPersonalBossRefreshTime(int index, double seconds);
  bool GetPersonalBossIsFirstEnter(int index) const;
  std::vector<double> personalBossRefreshTimeList;
  int personalBossEnterCount = 0, personalBossBuyCount = 0;
  int todayKillWingBoss = 0, todayKillYueLingBoss = 0;
  std::vector<int32_t> personalFirstEnterInfo;

  // ---- cross-server kinds ----
  const std::vector<CrossBossRow>& GetCrossBossCfg() const;
  const CrossBossRow* GetCrossBossConfig(int boss_id) const;
  std::vector<CrossBossRow> GetCrossBossList(int scene_id) const;
  // A new map, boss id to its row, of the bosses standing in the scene.
  KeyedRows<int32_t, CrossBossRow> GetCrossBossMap(int scene_id) const;
  const std::vector<CrossBossRow>& GetYueLingBossList() const;
  const std::vector<CrossBossRow>& GetShenXiaoBossList() const;
  // The myth rows of the current season; rebuilt when the season changes.
  const std::vector<CrossBossRow>& GetMythBossList() const;
  std::vector<BossNameCfg> GetMythBossNameCfgList() const;
  std::vector<BossNameCfg> GetYueLingBossNameCfgList() const;
  RewardList0 GetMythBossReward(int index) const;
  RewardList0 GetYueLingBossReward(int index) const;
  RewardList0 GetCrossBossReward(int boss_id) const;
  // Stores each record whole under its boss and judges it alive against the server clock (0
  // when that is not positive); bosses the records do not name keep theirs. A record without a
  // boss id is skipped with a developer log line.
  void SetCrossBossInfo(const std::vector<MsgCrossBossState>& records);
  const std::unordered_map<int, CrossBossNetInfo>& GetCrossBossNetInfo() const { return crossBossInfo; }
  const std::unordered_map<int, bool>& GetCrossBossAliveMap() const { return crossBossAliveStateMap; }
  int GetCrossBossFightCount(int boss_id) const;
  int GetYueLingBossTime(int boss_id) const { return GetCrossBossFightCount(boss_id); }
  double GetCrossBossRefreshTime(int boss_id) const;
  int GetCrossBossRemindState(int boss_id) const;
  void SetCrossBossRemindState(int boss_id, bool on);
  std::unordered_map<int, CrossBossNetInfo> crossBossInfo;
  std::unordered_map<int, bool> crossBossAliveStateMap;

  // ---- ShanHai bosses ----
  const std::vector<ShanhaiBossRow>& GetShanHaiBossList() const;
  RewardList0 GetShanHaiBossReward(int index) const;
  AwardList GetShanHaiBossRewardNormal(int index) const;
  std::vector<ShanHaiBossArea> GetShanHaiBossAreaList(int group_index) const;
  int GetShanHaiBossTodayKillNum() const;
  int GetShanHaiBossTodayRecoverCount() const;
  double GetShanHaiBossTodayRecoverTime() const { return shanHaiBossInfo.recoverTime; }
  int GetShanHaiBossKillTime() const;
  std::vector<std::vector<int32_t>> shanHaiBossCountList;
  ShanHaiBossInfo shanHaiBossInfo;

  // ---- world bosses ----
  const std::vector<WorldBossRow>& GetWorldBossList() const;
  const WorldBossInfo& GetWorldBossInfo() const { return worldBossInfo; }
  // Stores what the message's type carries (1 refresh times, 2 counts, 3 rewards taken, 4 my
  // damage and the ranking); other types change nothing.
  void SetWorldBossInfo(const SCWorldBossInfo& msg);
  int GetWorldBossItemId() const;
  RewardList0 GetWorldBossTakeReward(int index) const;
  RewardList0 GetWorldBossKillReward(int index) const;
  // showKillAwards of the first world-boss row of the scene, as stored; empty without one.
  AwardList GetWorldBossKillRewardBySceneId(int scene_id) const;
  // (participation rewards, kill rewards) of the last result.
  std::pair<AwardList, AwardList> GetWorldBossResultReward() const;
  double GetWorldBossRefreshTime(int index) const;
  void SetWorldBossRefreshTime(int index, double time);
  std::pair<int, int> GetWorldBossTakeNum() const { return {worldBossInfo.killNum, worldBossInfo.takeNum}; }
  std::pair<int, double> GetWorldBossRecoverCount() const;
  WorldBossInfo worldBossInfo;

  // ---- divine-beast bosses ----
  const std::vector<GodBeastSceneRow>& GetShenShouBossAreaList() const;
  const GodBeastBossCfg* GetShenShouBossCfg(int boss_id) const;
  const GodBeastBossCfg* GetShenShouBossCfgBySceneId(int scene_id, int boss_position) const;
  // Nothing for a scene without an area or a position without a boss.
  std::optional<ShenShouBossPlace> GetShenShouBossPostion(int scene_id, int boss_position) const;
  std::optional<AwardList> GetShenShouBossReward(int scene_id, int boss_position) const;
  // The boss's position in the bossIds of the first area holding it; 1 when none.
  int GetShenShouBossTypeById(int boss_id) const;
  const ShenShouBossInfo& GetShenShouBossInfo() const { return shenShouBossInfo; }
  // Stores sub-messages 1 to 6; 7 (the kill record) is the window's.
  void SetShenShouBossInfo(const SCShenShouBossInfo& msg);
  bool GetShenShouBossIsRemind(int boss_id) const;
  double GetShenShouBossRefreshTime(int area_index, int boss_position) const;
  double GetShenShouBossRefreshTimeBySceneId(int scene_id, int boss_position) const;
  AwardList GetShenShouBossResultReward() const;
  // (chances left, the day's total).
  std::pair<int, int> GetShenShouBossEnterNum() const;
  int GetShenShouBossBuyItemId() const;
  ShenShouBossInfo shenShouBossInfo;

  // ---- treasure bosses ----
  const std::vector<XunBaoBossRow>& GetTreasureBossList() const;
  RewardList0 GetTreasureBossReward(int index) const;
  int GetTreasureBossChallengeCount(int index) const;
  double GetTreasureBossRefreshTime(int index) const;
  int64_t GetTreasureNum() const;  // the role's treasure hunts
  std::vector<MsgTreasureBossState> treasureBossInfo;

  // ---- QunXiong and XianYu bosses ----
  // XianYu tab types 1, 2, 3 are the server's boss types 6, 5, 7.
  static int XianYuServerType(int t);
  std::vector<QunXiongBossEntry> GetQunXiongBossList(int t) const;
  std::vector<QunXiongBossEntry> GetXianYuBossList(int t) const;
  std::optional<QunXiongBossEntry> GetQunXiongBossInfo(int t, int index) const;
  std::optional<QunXiongBossEntry> GetXianYuBossInfo(int t, int index) const;
  RewardList0 GetQunXiongBossReward(int t, int index) const;
  RewardList0 GetXianYuBossReward(int t, int index) const;
  int GetQunXiongBossFightTime(int t) const;
  int GetXianYuBossFightTime(int t) const;
  int GetQunXiongEquipScore(int t) const;
  // The diamond levels of the worn god-field pieces of the tab type's own item type.
  int GetXianYuEquipScore(int t) const;
  std::vector<MsgQunXiongBossState> qunXiongBossInfo;  // by server boss type from 1

  // ---- history bosses ----
  std::vector<HistoryBossGroup> GetHistoryBossUIData() const;
  const HistoryBossRow* GetHistoryBossInfo(int index) const;
  double GetHisoryBossRefreshTime(int index) const;
  bool IsHistoryBossRemind(int boss_id) const;
  std::vector<double> historyBossRefreshTimeList;
  std::vector<int32_t> historyBossRemindList;

  // ---- rebirth bosses ----
  const ZhuanShengBossTable* GetZhuanShengBossCfg() const;
  const std::vector<ZhuanShengBossRow>& GetZhuanShengBossList() const;
  std::vector<ZhuanShengBossRow> GetZhuanShengBossLeftList(int scene_id) const;
  RewardList0 GetZhuanShengBossReward(int index) const;
  int GetZhuanShengBossTodayKillNum() const;
  void SetZhuanShengKillCount(int n) { ZhuanShengKillCount = n; }
  int GetZhuanShengKillCount() const { return ZhuanShengKillCount; }
  void SetZhuanShengBuyCount(int n) { ZhuanShengBuyCount = n; }
  int GetZhuanShengBuyCount() const { return ZhuanShengBuyCount; }
  void StoreFuBenBossList(std::vector<MsgZhuanShengBossState> records) { circle_boss_info = std::move(records); }
  const std::vector<MsgZhuanShengBossState>& GetZhuanShengBossInfo() const { return circle_boss_info; }
  double GetZhuanShengRefreshTime(int boss_id) const;
  int GetShopItem() const;
  int ZhuanShengKillCount = 0;
  int ZhuanShengBuyCount = 0;
  std::vector<MsgZhuanShengBossState> circle_boss_info;
  std::optional<int> kind;  // of the last SCZhuanShengBossInfo

  // ---- area conditions ----
  const TeleportSceneRow* GetAreaInfo(int scene_id) const;
  BossCondition GetAreaEnterCond(int scene_id) const;
  bool IsCanEnterArea(const BossCondition& cond) const;
  bool IsCanEnterArea(int scene_id) const { return IsCanEnterArea(GetAreaEnterCond(scene_id)); }
  // The text of the first present condition; "" when none.
  static std::string FormatConditionStr(const BossCondition& cond);

  // ---- single bosses ----
  bool IsCanEnterPersonalBoss(int index) const;
  bool IsCanEnterWingBoss(int index) const;
  bool GetIsCanEnterQunXiongBoss(int t, int index) const;
  bool GetIsCanEnterXianYuBoss(int t, int index) const;
  bool IsOpenDaQianTab(int index) const;

  // ---- layers ----
  // The area row of the index-th rebirth row's scene; nothing (and a developer line) without.
  const TeleportSceneRow* GetEnterReq(int index) const;
  // The free VIP level a rebirth level stands for: 0 for 0, nothing without a row.
  static std::optional<int> ZhuanShengToVip(int rebirth_level);
  // The position (from 1) of the scene's last row (1 without a row), plus 4.
  int GetNextLayerZSBoss(int scene_id) const;
  bool IsTopLayer(int scene_id) const;
  std::optional<int> GetNextLayerCrossBoss(int scene_id) const;

  // ---- where a tab opens ----
  int GetYueLingBossSelMaxItem() const;
  int GetShenXiaoBossSelMaxItem() const;
  BossJump GetJump(int boss_id, std::optional<int> wild_group = std::nullopt) const;

  // ---- reminders ----
  // Recounts every tab (0 while the boss window may not show it) and returns the sum.
  int GetRemindNum();
  int GetRemindNumByTabIndex(int tab_index) const;
  bool GetQunXiongBossRemindNumByType(int t) const;
  bool GetXianYuBossRemindNumByType(int t) const;
  bool GetDaQianTabBossRemindNum(int group_index) const;
  bool GetMoHuaBossTabRemind(int boss_id) const;
  bool GetChildrenRed(const BossGroupText& group) const;
  int GetBossRemainCount(int tab_index) const;
  int GetCrossBossFirstBossId(int kind) const;
  // The tab values of the last count, by tab number (nothing before the first count).
  const std::optional<std::map<int, int>>& remind_map() const { return remindMap; }
  // The boss tabs' numbers, in the window's order.
  static const std::array<int, 16>& BossTabs();

  // ---- the text groups ----
  // A group array of Language.Boss (YueLingBossGroup, ShenXiaoBossGroup, DaQianBossGroup,
  // XianJinBossGroup) as records, read again when the text table changed.
  const std::vector<BossGroupText>& GetBossGroupText(const char* key) const;
  // The MoHua groups of a level (MoHuaBossGroup[level]: 1 normal, 2 master); none for another.
  static constexpr int kMoHuaNormal = 1, kMoHuaMaster = 2;
  const std::vector<BossGroupText>& GetMoHuaBossGroup(int level) const;

  // ---- scene and dungeon tests (the current scene or dungeon where left out) ----
  bool IsWorldBossFuBen(std::optional<int> scene_id = std::nullopt) const;
  bool IsShenShouBossFuBen(std::optional<int> scene_id = std::nullopt) const;
  bool IsTreasureBossFuBen(std::optional<int> scene_id = std::nullopt) const;
  bool IsCrossBossFuBen(std::optional<int> scene_id = std::nullopt) const;
  bool IsZhuanShengBossFuBen(std::optional<int> scene_id = std::nullopt) const;
  bool IsZhuanShengTempleFuBen(std::optional<int> scene_id = std::nullopt) const;
  bool IsInZhuanShengBossMainTaskFuBen(std::optional<int> scene_id = std::nullopt) const;
  bool IsZhuanShengBossMainTaskFuBen(std::optional<int> fuben_id = std::nullopt) const;
  bool IsPersonalBossFuBen(std::optional<int> fuben_id = std::nullopt) const;
  bool IsInQunXiongBossFuBen(std::optional<int> fuben_id = std::nullopt) const;
  bool IsVipFreeBossFuBen(std::optional<int> fuben_id = std::nullopt) const;
  bool IsVipCangBaoTuBossFuBen(std::optional<int> fuben_id = std::nullopt) const;
  bool IsInBangHuiBossFuBen(std::optional<int> fuben_id = std::nullopt) const;
  static bool IsInCangBaoBoss(int monster_id);
  static bool IsInjuryBoss(int monster_id);

 private:
  struct Caches;
  bool PersonalRowEnterable(const PersonBossRow& row) const;
  bool CrossAreaHolds(int boss_id) const;
  int ComputeTab(int tab) const;
  int GetTreasureBossRemindNum() const;
  int GetShenShouBossRemindNum() const;
  int GetMoHuaBossRemindNum() const;

  std::unique_ptr<Caches> caches_;
  std::optional<std::map<int, int>> remindMap;
};
