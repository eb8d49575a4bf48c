/*
 * Answers the dungeon layer's activity requests by matching the request's name and filling a
 * message, for the rankings with fixed rows that include the player's name. Reward requests set
 * one bit per task and answer with a whole panel record rebuilt from those bits. Handle has three
 * outcomes: frames to send, an empty list for a request accepted without an answer, and nullopt
 * for a name it does not know. TeamFrame works apart from Handle, from the flags that KickOut and
 * LeaveTeam set.
 */
#include "role_fuben_activity.h"

#include "frame.h"

#include <cstdio>

#include "protocol/fuben_msg.h"
#include "protocol/fuben_rank_msg.h"
#include "protocol/fuben_scenes_msg.h"
#include "runtime/net/protocol_pool.h"

namespace {

// The requests that are accepted without an answer of their own.
constexpr const char* kAcceptedOnly[] = {"CSMountEquipFbRollingDice",
                                         "CSWingGodFubenCardReq", "CSReqBabyHomeOperate"};

constexpr int kFlushView = 3;  // openState of a side-panel record
#include "side_panels.inc"

}  // namespace

// The creator record: each task's progress and completed count (at the task's end once its
// reward is taken), the two scores, and the battle not yet running.
std::string RoleFubenActivity::CreatorFrame() const {
  MsgCommonLeftViewInfo info;
  info.viewType = kCreatorViewType;
  info.openState = kFlushView;
  // Task i uses bit i, so bit 0 stays unused. With only task 2 done the mask is 4 and the params
  // are 0, 0, 99, 99, 0, 0, then the closing 0, 0, 1.
  for (int i = 1; i <= kCreatorTasks; ++i) {
    const bool done = creator_done_ & (1u << i);
    info.params.push_back(LooseValue(done ? kDoneProgress : 0));
    info.params.push_back(LooseValue(done ? kDoneProgress : 0));
  }
  for (int v : {0, 0, 1}) info.params.push_back(LooseValue(v));
  return Frame(SCCommonLeftViewInfo{info});
}

// The god-demon record: the tasks' kills (params 1 to 3), the boss waits (4 to 9, none), and the
// tasks' statuses (10 to 12, 1 once claimed).
std::string RoleFubenActivity::GodDemonFrame() const {
  MsgCommonLeftViewInfo info;
  info.viewType = kGodDemonViewType;
  info.openState = kFlushView;
  // The params are told apart by position alone, so the order of the three loops is the layout.
  // With only task 1 claimed they are 99, 0, 0, then six zeros, then 1, 0, 0.
  for (int i = 1; i <= kGodDemonTasks; ++i) info.params.push_back(LooseValue((god_demon_claimed_ & (1u << i)) ? kDoneProgress : 0));
  for (int i = 0; i < 6; ++i) info.params.push_back(LooseValue(0));
  for (int i = 1; i <= kGodDemonTasks; ++i) info.params.push_back(LooseValue((god_demon_claimed_ & (1u << i)) ? 1 : 0));
  return Frame(SCCommonLeftViewInfo{info});
}

// Request fields are read with a default of 0, which covers only a missing key; a string where a
// number belongs throws out of this method.
std::optional<std::vector<std::string>> RoleFubenActivity::Handle(const std::string& name, const nlohmann::json& f,
                                                                  const std::string& role_name) {
  if (name == "CSFactionBattleList") {
    SCFactionBattleList out;
    // The rank and points here repeat the player's own row in the list below, so the two must be
    // changed together. The other rankings with such fields follow the same rule.
    out.my_rank = 2;
    out.my_point = 320;
    out.faction_battle_list = {{1, "阵营甲", 480}, {2, role_name, 320}, {3, "阵营乙", 150}};
    return std::vector<std::string>{Frame(out)};
  }
  if (name == "CSGetXLHJRankInfo") {
    SCXLHJRankList out;
    out.my_rank = 1;
    out.my_point = 900;
    out.rank_list = {{1, role_name, 900}, {2, "幻境客", 640}};
    return std::vector<std::string>{Frame(out)};
  }
  if (name == "CSShengYuRankingReq") {
    SCShengYuRanking out;
    out.ranking_list = {{1, "圣域王者", 1200}, {2, role_name, 800}};
    return std::vector<std::string>{Frame(out)};
  }
  if (name == "CSReqFkcRank") {
    SCFkcRankInfo out;
    // These rows have a name and a score but no rank, so only their order shows the standing.
    out.info = {{"天城甲", 900}, {role_name, 700}, {"天城乙", 300}};
    return std::vector<std::string>{Frame(out)};
  }
  if (name == "CSSendTreasureLand") {
    return std::vector<std::string>{Frame(SCSendTreasureLand{12, {2, 1}})};
  }
  if (name == "CSAncientCreatorBattleReq") {
    const int type = f.value("nType", 0);
    if (type == kCreatorGetReward) {
      // The task's reward taken: the record shows the task done.
      const int index = f.value("nParam1", 0);
      // The range check also bounds the shift. An index outside 1 to 3 marks nothing, and a task
      // already marked stays so; both still get the record as it stands.
      if (index >= 1 && index <= kCreatorTasks) creator_done_ |= 1u << index;
      return std::vector<std::string>{CreatorFrame()};
    }
    // The reward type has returned above, so only type 1 reaches the ranking. A missing nType
    // reads as 0 and ends here with an empty list.
    if (type != 1) {
      std::fprintf(stderr, "devserver: CSAncientCreatorBattleReq nType %d accepted\n", type);
      return std::vector<std::string>{};
    }
    SCCreatorBattleRankInfo out;
    out.tRankList = {{"女娲弟子", 1, 3, 52000}, {role_name, 1, 1, 81000}, {"伏羲门人", 2, 0, 64000},
                     {"伏羲长老", 2, 5, 99000}};
    return std::vector<std::string>{Frame(out)};
  }
  if (name == "CSCommonTimesRewardReq") {
    // The god-demon task's extra reward taken: the record shows the task finished and claimed.
    const int index = f.value("n_index", 0);
    // Only the task index is read; the number of times asked for does not change the record.
    if (index >= 1 && index <= kGodDemonTasks) god_demon_claimed_ |= 1u << index;
    return std::vector<std::string>{GodDemonFrame()};
  }
  if (name == "CSTianYuLordsReq") {
    SCTianYuLordsRankInfo out;
    // The requested rank type is echoed back, while the rows are the same for each type.
    out.nRankType = f.value("n_parm_1", 0);
    out.myRankInfo = {2, 700};
    out.tRankList = {{"天域之主", 900}, {role_name, 700}};
    return std::vector<std::string>{Frame(out)};
  }
  if (name == "CSGuardFuBenBuyCount") {
    // A purchase becomes an entry. From the starting 1 entry and 2 purchases the answers are {2,
    // 1}, {3, 0} and then {3, 0} again, so purchases never go below 0 here.
    if (guard_purchases > 0) {
      ++guard_entries;
      --guard_purchases;
    }
    return std::vector<std::string>{Frame(SCGuardFuBenInfo{guard_entries, guard_purchases})};
  }
  for (const char* accepted : kAcceptedOnly)
    if (name == accepted) {
      std::fprintf(stderr, "devserver: %s accepted\n", name.c_str());
      return std::vector<std::string>{};
    }
  return std::nullopt;
}

std::string RoleFubenActivity::TeamFrame(int64_t role_id, const std::string& role_name) const {
  SCMyTeamFuBenInfo out;
  out.myTeamFuben_list.teamId = kTeamId;
  out.myTeamFuben_list.captainId = role_id;
  // Leaving outranks the kick: the list is then empty, though the team and captain ids are still
  // sent. Neither flag is ever set back, so a removed member stays away for the object's lifetime.
  if (!left_team_) {
    out.myTeamFuben_list.memberInfo.push_back({role_id, role_name, 1, 52000, 1, role_name});
    if (!kicked_) out.myTeamFuben_list.memberInfo.push_back({kOtherMember, "同行者", 2, 48000, 0, role_name});
  }
  return Frame(out);
}
