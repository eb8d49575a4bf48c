#pragma once
// BossData: the boss kinds' scenes as the boss tables give them, the cross-server bosses of a
// scene, their next refresh times and the monster rows the map names bosses by.
//
// A scene is a boss scene of a kind when its table lists it or when the boss feature added it to
// that kind's id list. The personal, group and rebirth-boss dungeons are known by their dungeon
// ids; the rebirth boss's main-task scene and dungeon are those of ZhuanShengBossConfig.
//
// It also keeps the server's boss state the dungeon panels read: the world-boss record by
// message type, the divine-beast record, the rebirth bosses' counts and refresh times and the
// cross-server bosses' refresh times (kept across messages by boss id). Times are in server mini
// time units.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "config/core/keyed_rows.h"
#include "config/server/boss_scene_tables.h"
#include "protocol/boss_msg.h"

struct MonsterCfg;
struct StdMonsterRow;

// Op codes of CSShenShouBossReq.
namespace ShenShouBossOp {
inline constexpr int ReqEnterScene = 1;
inline constexpr int ReqBossInfo = 2;
inline constexpr int ReqSetRemind = 3;
inline constexpr int ReqRank = 4;  // param1: the boss kind
inline constexpr int ReqKillRecord = 5;
}  // namespace ShenShouBossOp

// Op codes of CSZhuanShengBossReq.
namespace ZhuanShengBossOpType {
inline constexpr int ReqEnterScene = 1;
}  // namespace ZhuanShengBossOpType

// The world bosses' state, by what each SCWorldBossInfo type fills.
struct WorldBossInfo {
  std::vector<double> bossRefreshTimeList;
  int killNum = 0, takeNum = 0, recoverNum = 0;
  double recoverTime = 0;
  std::vector<int32_t> takeRewardIndex, killRewardIndex;
  int64_t myHurt = 0;
  int myRank = 0;
  std::vector<MsgBossHurtRow> rankList;
};

// The divine-beast bosses' state.
struct ShenShouBossInfo {
  std::vector<std::vector<double>> refreshTimeList;  // per area, per boss kind
  int64_t myHurt = 0;
  int myRank = 0;
  std::vector<MsgBossHurtRow> rankList;
};

// Where a divine-beast boss is met and who it is.
struct ShenShouBossPlace {
  std::vector<int32_t> findPos;  // {x, y}
  int bossId = 0;
};

// A boss area's entry conditions as the guild help rows read them: `level` from the area's
// levelLimit, `equipStar` from its totalEquipStar, the others under the area's own names; each
// absent where the area sets none.
struct AreaEnterCond {
  std::optional<int32_t> level, equipStar, maxLevelLimit, officialPostLv, vipLevel, wingLevel, sBHSuitLv, sXWSuitLv,
      dayChargeRmb, openServerDay, tcOtherPoint, tcWuPoint, tcShuPoint, tcWeiPoint, shEquipPoint;
};

class BossData {
 public:
  // The teleport area row of the scene, or null.
  static const TeleportAreaRow* GetAreaInfo(int scene_id);
  // Empty for a scene without an area row.
  static AreaEnterCond GetAreaEnterCond(int scene_id);
  // True unless a condition the client can judge fails: the role's level within level and
  // maxLevelLimit, the VIP grade, the wing level and the official post level. The equipment
  // stars, the two suits and the day's recharge have no model in the client and count as met;
  // the server judges the entry.
  static bool IsCanEnterArea(int scene_id);
  static bool IsCanEnterArea(const AreaEnterCond& cond);
  bool IsWorldBossFuBen(int scene_id) const;
  bool IsShenShouBossFuBen(int scene_id) const;
  // The current scene when none is given.
  bool IsTreasureBossFuBen(std::optional<int> scene_id = std::nullopt) const;
  bool IsCrossBossFuBen(int scene_id) const;
  bool IsInZhuanShengBossMainTaskFuBen(int scene_id) const;
  // A rebirth boss layer's scene.
  bool IsZhuanShengBossFuBen(int scene_id) const;
  // Dungeon tests; the current dungeon when none is given.
  bool IsPersonalBossFuBen(std::optional<int> fuben_id = std::nullopt) const;
  bool IsInQunXiongBossFuBen(std::optional<int> fuben_id = std::nullopt) const;
  bool IsZhuanShengBossMainTaskFuBen(int fuben_id) const;
  // A new map, boss id to its cross-server row, of the bosses standing in the scene.
  KeyedRows<int32_t, CrossBossRow> GetCrossBossMap(int scene_id) const;
  // The boss's next refresh in server mini-time from the last cross-boss data; 0 without any.
  double GetCrossBossRefreshTime(int boss_id) const;
  void SetCrossBossRefreshTime(int boss_id, double mini_time) { cross_boss_refresh_time_[boss_id] = mini_time; }
  // The monster's row of the monster table, or null; it keeps its table alive.
  static std::shared_ptr<const MonsterCfg> GetMonsterCfg(int monster_id);
  // The monster's row of the server's monster table StdMonster (name, level), or null.
  static const StdMonsterRow* GetStdMonster(int monster_id);

  // ---- world bosses ----
  const WorldBossInfo& GetWorldBossInfo() const { return world_boss_info_; }
  // Stores what the message's type carries (1 refresh times, 2 counts, 3 rewards taken, 4 my
  // damage and the ranking); other types change nothing.
  void SetWorldBossInfo(const SCWorldBossInfo& msg);
  // showKillAwards of the first world-boss row of the scene; empty without one.
  AwardList GetWorldBossKillRewardBySceneId(int scene_id) const;

  // ---- divine-beast bosses ----
  const ShenShouBossInfo& GetShenShouBossInfo() const { return shen_shou_boss_info_; }
  // Stores what types 2 and 6 carry; every message then recounts the boss reminder.
  void SetShenShouBossInfo(const SCShenShouBossInfo& msg);
  // The boss reminder's count, recounted after each divine-beast message (the boss window's
  // reminder reads it).
  int shen_shou_remind_recounts = 0;
  double GetShenShouBossRefreshTimeBySceneId(int scene_id, int kind) const;
  // Nothing for a scene without an area or a kind without a boss.
  std::optional<ShenShouBossPlace> GetShenShouBossPostion(int scene_id, int kind) const;
  std::optional<AwardList> GetShenShouBossReward(int scene_id, int kind) const;
  // The position (from 1) of the monster in the bossIds of the first area holding it; 1 when none.
  int GetShenShouBossTypeById(int monster_id) const;

  // ---- cross-server bosses ----
  std::vector<CrossBossRow> GetCrossBossList(int scene_id) const;
  // Keeps the refresh time of every boss the message names; the others keep theirs.
  void SetCrossBossInfo(const SCCrossBossInfo& msg);

  // ---- rebirth bosses ----
  std::vector<ZhuanShengBossRow> GetZhuanShengBossLeftList(int scene_id) const;
  // The position (from 1) of the scene's last row, plus 4; 5 without a row.
  int GetNextLayerZSBoss(int scene_id) const;
  // The last row of the list is the scene's.
  bool IsTopLayer(int scene_id) const;
  double GetZhuanShengRefreshTime(int boss_id) const;
  // Kind 1 stores the counts, kind 2 the layer's bosses; kind 0 nothing.
  void SetZhuanShengBossInfo(const SCZhuanShengBossInfo& msg);
  int ZhuanShengKillCount = 0;
  int ZhuanShengBuyCount = 0;
  std::vector<MsgZhuanShengBossState> circle_boss_info;

  std::vector<int> world_boss_scene_ids;
  std::vector<int> shen_shou_scene_ids;
  std::vector<int> treasure_boss_scene_ids;
  std::vector<int> personal_boss_fuben_ids;  // fubenID of the personal boss rows
  std::vector<int> qun_xiong_fuben_ids;      // fubenID of bossList of QunXiongBossConfig

 private:
  static bool Has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
  std::unordered_map<int, double> cross_boss_refresh_time_;
  WorldBossInfo world_boss_info_;
  ShenShouBossInfo shen_shou_boss_info_;
};
