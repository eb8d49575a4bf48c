/*
 * Keeps what the server last reported about the cross-server arena and joins it with the config
 * tables into what the windows draw. SetRankingInfo and SetPersonalInfo build their rows when the
 * message arrives, so the getters only hand them out. The clock getters work the other way: they
 * keep an end moment and compute the time left from the server's clock at each call. The readers
 * of the arena table answer 0, null or empty while it is absent. The three-versus-three part
 * shares one roster, which TvtSide grows and marks, so reading a side changes state.
 */
#include "game/cross_king_battle/cross_king_battle_data.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "config/server/cross_king_battle_tables.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/server/relive_tables.h"
#include "config/text/text_tables.h"
#include "game/military/military_data.h"
#include "game/military_turntable/military_turntable_data.h"
#include "runtime/models/scene.h"
#include "game/time/time_ctrl.h"
#include "runtime/models/role_data.h"

namespace {

// GetRankingInfoByIndex returns a reference, so its empty answer has to be an object that outlives
// the call.
const std::vector<KingBattleRankRow> kNoRanking;

// The most seconds a clock of a message's moment counts: a moment however far ahead stays a
// whole number the windows can add to and show.
constexpr double kMostSecondsLeft = 1e15;

// Seconds from now to a moment of the server's message time; 0 for no moment or one past.
double MiniLeft(int64_t moment) {
  if (moment <= 0) return 0;
  // The lower bound turns a past moment into 0 instead of a negative; the upper one keeps the
  // value within what the callers can cast to int64_t.
  return std::clamp(static_cast<double>(moment) - TimeCtrl::GetServerMiniTime(), 0.0, kMostSecondsLeft);
}

// Whole seconds, rounded up, from now to a moment; 0 for one past.
int64_t CeilSecondsTo(int64_t moment) {
  const double d = std::min(static_cast<double>(moment) - TimeCtrl::GetServerMiniTime(), kMostSecondsLeft);
  // Rounding up keeps the count above 0 until the moment is reached: 0.2 seconds left still gives
  // 1.
  return d <= 0 ? 0 : static_cast<int64_t>(std::ceil(d));
}

}  // namespace

CrossKingBattleData::CrossKingBattleData()
    : Singleton(this, "[CrossKingBattleData] attempt to create singleton twice!") {}

CrossKingBattleData::~CrossKingBattleData() { tvt_invites_.clear(); }

// ---- arena ----

int CrossKingBattleData::GetBattleGearsNum() {
  return Cross1v1Cfg ? static_cast<int>(Cross1v1Cfg->battleList.size()) : 0;
}

int CrossKingBattleData::GetRankLimitPoint() {
  // Only the first area's limit is read, and SetRankingInfo applies it to whichever area it
  // builds.
  return Cross1v1Cfg && !Cross1v1Cfg->battleList.empty() ? Cross1v1Cfg->battleList.front().rankLimitPoint : 0;
}

std::array<int32_t, 4> CrossKingBattleData::GetOpenMatchTime() {
  std::array<int32_t, 4> out{};
  if (!Cross1v1Cfg) return out;
  const std::vector<int32_t>& t = Cross1v1Cfg->openMatchTime;
  constexpr size_t kShown[] = {0, 1, 3, 4};
  // Index 2 is skipped, so a list of four elements fills the first three results and leaves the
  // last at 0.
  for (size_t i = 0; i < out.size(); ++i)
    if (kShown[i] < t.size()) out[i] = t[kShown[i]];
  return out;
}

const AwardList* CrossKingBattleData::GetRankAwardByRank(int area, int rank) {
  // Areas count from 1 and the vector from 0. The range check must come first, since area 0 would
  // wrap to a huge index in the subtraction below.
  if (!Cross1v1Cfg || area < 1 || area > static_cast<int>(Cross1v1Cfg->rankPostReward.size())) return nullptr;
  for (const Cross1v1RankPostRow& row : Cross1v1Cfg->rankPostReward[static_cast<size_t>(area - 1)])
    if (row.minPost <= rank && rank <= row.maxPost) return &row.award;
  return nullptr;
}

int CrossKingBattleData::GetCountDownTime() { return Cross1v1Cfg ? Cross1v1Cfg->CountDownTime : 0; }

int CrossKingBattleData::GetKingBattleSceneId() { return Cross1v1Cfg ? Cross1v1Cfg->SceneId : 0; }

// Walks the reward rows rather than the message, so a rewarded position gets a row even when
// nobody holds it. The finished list replaces the area's former one; an area the table does not
// have gets an empty list.
void CrossKingBattleData::SetRankingInfo(const SCCrossKingBattleRankingInfo& msg) {
  const int area = msg.ranking_index;
  std::vector<KingBattleRankRow> rows;
  const std::vector<MsgKingBattleRankEntry> none;
  const std::vector<MsgKingBattleRankEntry>& entries = msg.ranking_info ? *msg.ranking_info : none;
  const int limit = GetRankLimitPoint();
  const std::string me = RoleData::Instance ? RoleData::Instance->role_vo().name : std::string();
  const std::string vacant = Language::Instance ? Language::Instance->Text("WangChengZhengBa", "NoPost") : std::string();
  if (Cross1v1Cfg && area >= 1 && area <= static_cast<int>(Cross1v1Cfg->rankPostReward.size())) {
    for (const Cross1v1RankPostRow& reward : Cross1v1Cfg->rankPostReward[static_cast<size_t>(area - 1)]) {
      // Positions start at 1. Position 0 would pass the size test below and then read the element
      // before the first.
      if (reward.minPost <= 0) continue;
      // The list is read only up to the last shown position, however long it is.
      for (int pos = reward.minPost; pos <= reward.maxPost && pos <= kRankShowMax; ++pos) {
        const MsgKingBattleRankEntry* entry =
            pos <= static_cast<int>(entries.size()) ? &entries[static_cast<size_t>(pos - 1)] : nullptr;
        // An entry under the limit counts as vacant: with a limit of 1000, a score of 990 shows
        // the vacant text and 0, while the position's award stays visible.
        const bool shown = entry && entry->integral >= limit;
        KingBattleRankRow row;
        row.player_name = shown ? entry->name : vacant;
        row.integral = shown ? entry->integral : 0;
        row.award = reward.award;
        // The player's own place is told by name, and only on a shown entry, so a vacant row is
        // never marked.
        row.isSelf = shown && entry->name == me;
        rows.push_back(std::move(row));
      }
    }
  }
  rankings_[area] = std::move(rows);
}

const std::vector<KingBattleRankRow>& CrossKingBattleData::GetRankingInfoByIndex(int area) const {
  auto it = rankings_.find(area);
  return it == rankings_.end() ? kNoRanking : it->second;
}

// Rebuilds one record per area of the table, not per message entry: an area without an entry keeps
// score and rank 0, and surplus entries are ignored.
void CrossKingBattleData::SetPersonalInfo(const std::vector<MsgKingBattleMyRank>& my_ranking_info, int32_t dailyCount) {
  my_records_.clear();
  const int areas = GetBattleGearsNum();
  if (static_cast<int>(my_ranking_info.size()) < areas)
    Log("[CrossKingBattleData] personal info names ", my_ranking_info.size(), " of ", areas,
        " areas; the others read score 0 and rank 0");
  for (int i = 1; i <= areas; ++i) {
    KingBattleMyRecord r;
    if (const AwardList* awards = GetRankAwardByRank(i, 1)) r.awards = *awards;
    // The table cannot be null here: without it areas is 0 and the loop does not run.
    r.minCapacity = Cross1v1Cfg->battleList[static_cast<size_t>(i - 1)].minCapacity;
    if (i <= static_cast<int>(my_ranking_info.size())) {
      r.my_integral = my_ranking_info[static_cast<size_t>(i - 1)].my_integral;
      r.my_rank = my_ranking_info[static_cast<size_t>(i - 1)].my_rank;
    }
    my_records_.push_back(std::move(r));
  }
  daily_count_ = dailyCount;
}

void CrossKingBattleData::SetCurRivalInfo(const std::optional<MsgKingBattleRival>& rival) {
  // A message without a rival leaves the former one in place; ResetRivalInfo is what clears it.
  if (rival) rival_ = *rival;
}

void CrossKingBattleData::SetResultInfo(const SCCrossKingBattleMatchInfo& msg) {
  last_result_ = msg;
  // -1 stands for no result, as after ResetResultFlag. That reset leaves last_result_ alone, so
  // GetRightRoleDataList can still name the rival afterwards.
  result_flag_ = msg.match_info ? msg.match_info->result : -1;
}

void CrossKingBattleData::SetKingBattleState(const SCCrossKingBattleStateInfo& msg) {
  if (msg.isOpen) open_state_ = *msg.isOpen;
}

int CrossKingBattleData::GetMatchRemainTime() const {
  const int max_free = Cross1v1Cfg ? Cross1v1Cfg->MaxFreeRewardTimes : 0;
  // Until the personal info arrives the count is empty and reads as 0, so the whole allowance
  // shows. With 10 allowed and 12 counted the result is 0, not -2.
  return std::max(0, max_free - daily_count_.value_or(0));
}

int64_t CrossKingBattleData::GetPKEndTime() const {
  return static_cast<int64_t>(std::floor(MiniLeft(rival_.pk_end_time.value_or(0))));
}

int64_t CrossKingBattleData::GetCountDownTotalTime() const {
  const int64_t end = rival_.pk_end_time.value_or(0);
  if (end <= 0) return 0;
  const int64_t fight = GlobalConfig ? GlobalConfig->Cross1v1ContiueTime : 0;
  // The count-down's end is derived from the fight's end: with an end at 1185, a fight of 180 and
  // a count-down of 10 it falls at 1015, so at time 1000 the answer is 15.
  const int64_t start = end - fight + GetCountDownTime();
  if (start <= 0) return 0;
  return CeilSecondsTo(start);
}

std::vector<KingBattleFighterCard> CrossKingBattleData::GetLeftRoleDataList() const {
  KingBattleFighterCard me;
  if (RoleData::Instance) {
    me.job = static_cast<int32_t>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF));
    me.name = RoleData::Instance->role_vo().name;
  }
  me.side = KING_BATTLE_SIDE_TYPE::TYPE_LEFT;
  return {me};
}

std::vector<KingBattleFighterCard> CrossKingBattleData::GetRightRoleDataList() const {
  // Without a stored result there is no card at all, whereas the left list holds one card even
  // when the role data is absent.
  if (!last_result_ || !last_result_->match_info) return {};
  KingBattleFighterCard rival;
  rival.job = last_result_->match_info->job;
  rival.name = last_result_->match_info->targetName;
  rival.side = KING_BATTLE_SIDE_TYPE::TYPE_RIGHT;
  return {rival};
}

// ---- battlefield and cross-server state ----

std::vector<KingBattleBossState> CrossKingBattleData::GetBossStateList() const {
  constexpr size_t kLeftOut = 6;
  std::vector<KingBattleBossState> out;
  // Places keep their own numbers when one is left out: seven stored values give places 1 to 5 and
  // 7, so index is not the position in the result.
  for (size_t i = 1; i <= boss_states_.size(); ++i)
    if (i != kLeftOut) out.push_back({static_cast<int>(i), boss_states_[i - 1]});
  return out;
}

int CrossKingBattleData::GetBattlefieldSceneId() {
  return CrossExpeditionConfig ? CrossExpeditionConfig->CommonExitScene.sceneId : 0;
}

const GenesisCfgTable* CrossKingBattleData::GetCreatorConfig() {
  return CrossExpeditionConfig ? &CrossExpeditionConfig->GenesisCfg : nullptr;
}

AwardList CrossKingBattleData::GetWinRewardList() {
  const GenesisCfgTable* cfg = GetCreatorConfig();
  return cfg ? cfg->winAwards : AwardList{};
}

AwardList CrossKingBattleData::GetFailRewardList() {
  const GenesisCfgTable* cfg = GetCreatorConfig();
  return cfg ? cfg->loseAwards : AwardList{};
}

int CrossKingBattleData::GetMilitaryTurntableRemindNum() {
  // A flag, not a tally: an affordable turn and several gifts within reach together still give 1.
  int wheel = 0;
  if (const MilitaryTurntableData* t = MilitaryTurntableData::Instance; t && t->HasState()) {
    if (t->GetMilitaryPoints() >= t->GetOnceTurnConsume() && t->GetRemineTimes() > 0) wheel = 1;
    for (const MilitaryTurntableGift& g : t->GetSortGiftList())
      if (g.status != 1 && g.count <= t->GetTotalTimes()) wheel = 1;
  }
  const int tokens = MilitaryData::Instance ? MilitaryData::Instance->GetJunLingRemindNum() : 0;
  return wheel + tokens;
}

// ---- three-versus-three ----

int64_t CrossKingBattleData::GetTVTCountDownTotalTime() const {
  if (tvt_fight_end_ <= 0) return 0;
  const int64_t fight = GlobalConfig ? GlobalConfig->Cross3v3ContiueTime : 0;
  const int64_t start = tvt_fight_end_ - fight + k3v3CountDownLead;
  if (start <= 0) return 0;
  // The fraction is dropped here, unlike in GetCountDownTotalTime: 4.7 seconds left give 4 where
  // that one gives 5.
  const double d = std::min(static_cast<double>(start) - TimeCtrl::GetServerMiniTime(), kMostSecondsLeft);
  return d <= 0 ? 0 : static_cast<int64_t>(d);
}

int64_t CrossKingBattleData::GetTVTPKEndTime() const {
  return static_cast<int64_t>(std::floor(MiniLeft(tvt_fight_end_)));
}

std::vector<KingBattleFighterCard> CrossKingBattleData::TvtSide(size_t first, int side) {
  // Growing first makes the three positions valid to index: on an empty roster the left side makes
  // 3 cards, the right side 6. The blank cards stay, so GetPlayerInfoData lists them too.
  if (tvt_roster_.size() < first + 3) tvt_roster_.resize(first + 3);
  std::vector<KingBattleFighterCard> out;
  for (size_t i = first; i < first + 3; ++i) {
    tvt_roster_[i].side = side;  // the mark goes on the roster record itself
    out.push_back(tvt_roster_[i]);
  }
  return out;
}

int CrossKingBattleData::HpPercent(int64_t hp, int64_t max_hp) {
  if (max_hp <= 0 || hp <= 0) return 0;
  // Adding max_hp - 1 rounds the division up, so a fighter with any hit points left does not read
  // 0: 1 of 1000 gives 1099 / 1000 = 1. The minimum holds hit points above the maximum at 100.
  return static_cast<int>(std::min<int64_t>(100, (hp * 100 + max_hp - 1) / max_hp));
}

std::vector<TvTPlayerInfo> CrossKingBattleData::GetPlayerInfoData() const {
  std::vector<TvTPlayerInfo> out;
  for (const KingBattleFighterCard& c : tvt_roster_) {
    TvTPlayerInfo info{c.role_id, c.name, std::nullopt};
    // A blank card has role id 0 and is not looked up. With no object found hp stays empty, which
    // is distinct from 0 percent.
    const SceneObj* obj = c.role_id != 0 && Scene::Instance ? Scene::Instance->GetObjectByRoleId(c.role_id) : nullptr;
    if (obj) info.hp = HpPercent(obj->GetHp(), obj->GetMaxHp());
    out.push_back(std::move(info));
  }
  return out;
}

std::vector<KingBattleFighterCard> CrossKingBattleData::GetThreeVSThreeLeftRoleInfos() {
  return TvtSide(0, KING_BATTLE_SIDE_TYPE::TYPE_LEFT);
}

std::vector<KingBattleFighterCard> CrossKingBattleData::GetThreeVSThreeRightRoleInfos() {
  return TvtSide(3, KING_BATTLE_SIDE_TYPE::TYPE_RIGHT);
}
