#pragma once
// CrossKingBattleData: the cross-server one-on-one arena as the server last told it (the player's
// record per area, each area's ranking, the pending match, the current rival and its offline
// deadline, the last fight result, the open state, the match history), and the answers the arena
// windows read from that state and from Cross1v1Cfg. The same model holds the cross-server state
// (where the player stands: battlefield, arena, cross tower), the battlefield's activity and boss
// states, the creator battle's camps, the military reminder count, and the three-versus-three
// state, which no message fills in this client (it stays at its start values).
//
// Areas are the tiers of matching, numbered from 1 in the order of battleList.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/singleton.h"
#include "config/server/server_rows.h"
#include "protocol/cross_msg.h"

struct GenesisCfgTable;

// Where the player stands in cross-server play, as SCBattlefieldActInfo reports it; 0 none.
enum class CrossServerState : int { None = 0, Battlefield = 1, KingBattle = 2, CrossTower = 3 };

// The sides of the fighter cards the loading, result and three-versus-three windows draw.
namespace KING_BATTLE_SIDE_TYPE {
inline constexpr int TYPE_LEFT = 1;   // the player's side
inline constexpr int TYPE_RIGHT = 2;  // the rival's side
}  // namespace KING_BATTLE_SIDE_TYPE

// The player's record in one area: what rank 1 of the area earns, the least battle power that
// may queue there, the player's score and rank (0 not ranked).
struct KingBattleMyRecord {
  AwardList awards;
  int64_t minCapacity = 0;
  int32_t my_integral = 0;
  int32_t my_rank = 0;
};

// One rewarded position of an area's ranking: the player there (or the vacant text with score 0)
// and the position's award; isSelf marks the main role's own place.
struct KingBattleRankRow {
  std::string player_name;
  int32_t integral = 0;
  AwardList award;
  bool isSelf = false;
};

// A fighter card: the profession and name (and, for the three-versus-three roster, the role id),
// marked with its side; the sex is 0 when the record carries none.
// A fighter of the three-versus-three roster as the team HP window reads it: its hit points in
// percent of its maximum, rounded up, while a scene object of its role id stands in the scene.
struct TvTPlayerInfo {
  int64_t role_id = 0;
  std::string name;
  std::optional<int> hp;
};
// A fighter whose connection changed (nIsOffOnLine a ThreeVsOnLineState value).
struct TvTOffLineInfo {
  int64_t nRoleId = 0;
  int32_t nIsOffOnLine = 0;
};

struct KingBattleFighterCard {
  int64_t role_id = 0;
  int32_t job = 0;
  std::string name;
  int side = 0;
  int32_t sex = 0;
  bool operator==(const KingBattleFighterCard&) const = default;
};

// A cross-server activity place's number of the last SCBattlefieldActInfo.
struct KingBattleBossState {
  int index = 0;  // the place, from 1
  int32_t data = 0;
  bool operator==(const KingBattleBossState&) const = default;
};

class CrossKingBattleData : public Singleton<CrossKingBattleData> {
 public:
  static constexpr int kRankShowMax = 32;  // an area's ranking stops after this position
  static constexpr int kReturnMyServerCountDown = 10;
  static constexpr int k3v3SceneId = 1500;
  static constexpr int k3v3CountDownLead = 15;

  CrossKingBattleData();
  ~CrossKingBattleData();

  // ---- arena: setters (the controller's handlers) ----
  void SetRankingInfo(const SCCrossKingBattleRankingInfo& msg);
  void SetPersonalInfo(const std::vector<MsgKingBattleMyRank>& my_ranking_info, int32_t dailyCount);
  void SetMyHistoryList(std::vector<MsgKingBattleHistory> list) { history_ = std::move(list); }
  void SetCurRivalInfo(const std::optional<MsgKingBattleRival>& rival);
  void SetRivalOffLineTime(int64_t time) { rival_off_line_time_ = time; }
  void SetMatchIndex(int index) { match_index_ = index; }
  void SetResultInfo(const SCCrossKingBattleMatchInfo& msg);
  void SetKingBattleState(const SCCrossKingBattleStateInfo& msg);

  // ---- arena: getters ----
  static int GetBattleGearsNum();
  static int GetRankLimitPoint();
  // Elements 1, 2, 4 and 5 of openMatchTime (0 where the list is shorter).
  static std::array<int32_t, 4> GetOpenMatchTime();
  // The award of the area's first reward row holding the rank; null when none holds it.
  static const AwardList* GetRankAwardByRank(int area, int rank);
  static int GetCountDownTime();
  const std::vector<KingBattleMyRecord>& GetMyRankingInfo() const { return my_records_; }
  const std::vector<KingBattleRankRow>& GetRankingInfoByIndex(int area) const;
  // The rewarded fights left today, never below 0.
  int GetMatchRemainTime() const;
  // Whether a match is pending, and its area.
  std::pair<bool, int> IsHadMatch() const { return {match_index_ > 0, match_index_}; }
  int GetMatchIndex() const { return match_index_; }
  int64_t GetRivalOffLineTime() const { return rival_off_line_time_; }
  // Whole seconds left in the fight (0 without a rival end or past it).
  int64_t GetPKEndTime() const;
  // Seconds left in the pre-fight count-down, rounded up; 0 without a rival end or past it.
  int64_t GetCountDownTotalTime() const;
  static int GetKingBattleSceneId();
  int GetResultFlag() const { return result_flag_; }
  void ResetResultFlag() { result_flag_ = -1; }
  void ResetRivalInfo() { rival_ = MsgKingBattleRival{}; }
  const MsgKingBattleRival& GetCurRival() const { return rival_; }
  const std::optional<SCCrossKingBattleMatchInfo>& GetLastResult() const { return last_result_; }
  static int GetReturnMyServerCountDownTime() { return kReturnMyServerCountDown; }
  std::vector<KingBattleFighterCard> GetLeftRoleDataList() const;
  std::vector<KingBattleFighterCard> GetRightRoleDataList() const;
  bool IsOpen() const { return open_state_ == 1; }
  int GetOpenState() const { return open_state_; }
  const std::vector<MsgKingBattleHistory>& GetMyHistoryList() const { return history_; }
  std::optional<int32_t> GetDailyCount() const { return daily_count_; }
  // The match tab's red dot never lights.
  static int GetCrossKingBattleNum() { return 0; }

  // ---- battlefield and cross-server state ----
  void SetBattlefieldActState(int n) { battlefield_act_state_ = n; }
  int GetBattlefieldActState() const { return battlefield_act_state_; }
  void SetCrossServerState(int n) { cross_server_state_ = n; }
  void SetCrossServerState(CrossServerState s) { cross_server_state_ = static_cast<int>(s); }
  int GetCrossServerState() const { return cross_server_state_; }
  void SetBossStateList(std::vector<int32_t> list) { boss_states_ = std::move(list); }
  // Every place but the 6th, in order, as (place, number).
  std::vector<KingBattleBossState> GetBossStateList() const;
  static int GetBattlefieldSceneId();
  void SetCreatorMyCamp(int camp) { creator_my_camp_ = camp; }
  int GetCreatorMyCamp() const { return creator_my_camp_; }
  void SetCreatorWinCamp(int camp) { creator_win_camp_ = camp; }
  int GetCreatorWinCamp() const { return creator_win_camp_; }
  static const GenesisCfgTable* GetCreatorConfig();
  static AwardList GetWinRewardList();
  static AwardList GetFailRewardList();
  // The military reminder: the points wheel's part (0 or 1) plus the command-token part (0 or 1).
  static int GetMilitaryTurntableRemindNum();
  static int GetCrossKingMilitaryNum() { return GetMilitaryTurntableRemindNum(); }

  // ---- three-versus-three (never filled in this client) ----
  static int Get3v3SceneId() { return k3v3SceneId; }
  bool IsShowTVTTab() const { return tvt_tab_shown_; }
  bool IsTVTMatching() const { return tvt_matching_; }
  void SetTVTMatchingFlag(bool flag) { tvt_matching_ = flag; }
  int GetTVTMatchRestlt() const { return tvt_result_; }
  void ResetTVTResultFlag() { tvt_result_ = -1; }
  void ResetTVTRivalInfo() { tvt_roster_.clear(); }
  // One entry per roster record, in roster order.
  std::vector<TvTPlayerInfo> GetPlayerInfoData() const;
  TvTOffLineInfo GetOffLinePlayerInfo() const { return tvt_offline_.value_or(TvTOffLineInfo{}); }
  // The hit points in percent of the maximum, rounded up; 0 for no maximum.
  static int HpPercent(int64_t hp, int64_t max_hp);
  int64_t GetTVTCountDownTotalTime() const;
  int64_t GetTVTPKEndTime() const;
  // Roster positions 1-3 (left) and 4-6 (right), an empty card where a position is empty, each
  // marked with its side.
  std::vector<KingBattleFighterCard> GetThreeVSThreeLeftRoleInfos();
  std::vector<KingBattleFighterCard> GetThreeVSThreeRightRoleInfos();

 private:
  std::vector<KingBattleFighterCard> TvtSide(size_t first, int side);

  std::vector<KingBattleMyRecord> my_records_;
  std::optional<int32_t> daily_count_;
  std::unordered_map<int, std::vector<KingBattleRankRow>> rankings_;
  int match_index_ = 0;
  MsgKingBattleRival rival_;
  int64_t rival_off_line_time_ = 0;
  std::optional<SCCrossKingBattleMatchInfo> last_result_;
  int result_flag_ = -1;
  int open_state_ = 0;
  std::vector<MsgKingBattleHistory> history_;

  int cross_server_state_ = 0;
  int battlefield_act_state_ = 0;
  std::vector<int32_t> boss_states_;
  int creator_my_camp_ = 0;
  int creator_win_camp_ = 0;

  int64_t tvt_fight_end_ = 0;
  std::vector<KingBattleFighterCard> tvt_roster_;
  std::optional<TvTOffLineInfo> tvt_offline_;
  std::vector<int64_t> tvt_invites_;  // the role ids that invited the player
  bool tvt_tab_shown_ = false;
  bool tvt_matching_ = false;

 public:
  // The roster as the server would fill it (positions 1 to 3 the player's side); nothing fills
  // it in this client.
  std::vector<KingBattleFighterCard>& TvtRoster() { return tvt_roster_; }

 private:
  int tvt_result_ = -1;
};
