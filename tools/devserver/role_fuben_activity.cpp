#include "role_fuben_activity.h"

#include "frame.h"

#include <cstdio>

#include "protocol/fuben_msg.h"
#include "protocol/fuben_rank_msg.h"
#include "protocol/fuben_scenes_msg.h"
#include "runtime/net/protocol_pool.h"

namespace {

// The requests that are accepted without an answer of their own.
constexpr const char* kAcceptedOnly[] = {"CSBuyItemFromStore", "CSMountEquipFbRollingDice",
                                         "CSWingGodFubenCardReq", "CSReqBabyHomeOperate"};

}  // namespace

std::optional<std::vector<std::string>> RoleFubenActivity::Handle(const std::string& name, const nlohmann::json& f,
                                                                  const std::string& role_name) {
  if (name == "CSFactionBattleList") {
    SCFactionBattleList out;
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
    out.info = {{"天城甲", 900}, {role_name, 700}, {"天城乙", 300}};
    return std::vector<std::string>{Frame(out)};
  }
  if (name == "CSSendTreasureLand") {
    return std::vector<std::string>{Frame(SCSendTreasureLand{12, {2, 1}})};
  }
  if (name == "CSAncientCreatorBattleReq") {
    if (f.value("nType", 0) != 1) {
      std::fprintf(stderr, "devserver: CSAncientCreatorBattleReq nType %d accepted\n", f.value("nType", 0));
      return std::vector<std::string>{};
    }
    SCCreatorBattleRankInfo out;
    out.tRankList = {{"女娲弟子", 1, 3, 52000}, {role_name, 1, 1, 81000}, {"伏羲门人", 2, 0, 64000},
                     {"伏羲长老", 2, 5, 99000}};
    return std::vector<std::string>{Frame(out)};
  }
  if (name == "CSTianYuLordsReq") {
    SCTianYuLordsRankInfo out;
    out.nRankType = f.value("n_parm_1", 0);
    out.myRankInfo = {2, 700};
    out.tRankList = {{"天域之主", 900}, {role_name, 700}};
    return std::vector<std::string>{Frame(out)};
  }
  if (name == "CSGuardFuBenBuyCount") {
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
  if (!left_team_) {
    out.myTeamFuben_list.memberInfo.push_back({role_id, role_name, 1, 52000, 1, role_name});
    if (!kicked_) out.myTeamFuben_list.memberInfo.push_back({kOtherMember, "同行者", 2, 48000, 0, role_name});
  }
  return Frame(out);
}
