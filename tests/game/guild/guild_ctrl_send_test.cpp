// The guild controller's senders on the headless host with the message sink: each fills its
// request with its defaults.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/guild/guild_data.h"
#include "guild_ctrl_host.h"

namespace {

// Calls the controller's static senders one by one and compares the single request each puts into
// the sink, by class name and by its full set of fields. The table pairs a call with its expected
// request, and one loop runs the rows in order, emptying the sent log after each so that a row
// sees just its own traffic. The sender that produces two requests does not fit this shape and is
// checked after the loop. A closing count ties the table's size to a fixed number.
TEST_F(GuildCtrlTest, SendersFillTheirRequestsWithTheirDefaults) {
  struct Row {
    std::function<void()> send;
    // Serves both as the expected class name and as the label printed when the fields differ.
    const char* msg;
    // Compared as a whole, so an extra field fails as surely as a missing one. A request without
    // fields is written as json::object(), because a default-constructed json is null and null
    // does not equal an empty object.
    nlohmann::json fields;
  };
  // Several rows leave an argument out to pin what is sent in its place: no guild gives guild_id
  // 0, an absent league answer goes out as 2, and an event page asks for 12 items. In the
  // DonateGuildBankroll row the absent first argument becomes donate_yb 0 while 300 lands in
  // donate_zs, so swapping the two parameters would fail here.
  const std::vector<Row> rows = {
      {[] { GuildCtrl::CreateGuild(1, "新帮"); }, "CSCreateGuildReq", {{"cost_type", 1}, {"guild_name", "新帮"}}},
      {[] { GuildCtrl::SubmitJoinGuildReq(); }, "CSSubmitJoinGuildReq", {{"guild_id", 0}}},
      {[] { GuildCtrl::GetGuildDetailedInfo(); }, "CSGetGuildDetailedInfoReq", nlohmann::json::object()},
      {[] { GuildCtrl::GetGuildList(); }, "CSGetGuildList", nlohmann::json::object()},
      {[] { GuildCtrl::SetGuildAffiche(1, "公告"); }, "CSSetGuildAffiche", {{"type", 1}, {"content", "公告"}}},
      {[] { GuildCtrl::GuildBidRank(); }, "CSGuildBidRank", nlohmann::json::object()},
      {[] { GuildCtrl::UpgradeGuildReq(); }, "CSUpgradeGuild", nlohmann::json::object()},
      {[] { GuildCtrl::LeaveGuild(); }, "CSLeaveGuild", nlohmann::json::object()},
      {[] { GuildCtrl::DeleteGuildReq(); }, "CSDeleteGuildReq", nlohmann::json::object()},
      {[] { GuildCtrl::GuildDeclarationWar(103); }, "CSGuildDeclarationWar", {{"guild_id", 103}}},
      {[] { GuildCtrl::SetGuildRelationship(3, 103); }, "CSSetGuildRelationship", {{"relationship", 3}, {"guild_id", 103}}},
      {[] { GuildCtrl::GuildLeaguesAnswer(std::nullopt, 101, 5); }, "CSGuildLeaguesAnswer",
       {{"answer", 2}, {"guild_id", 101}, {"leader_role_id", 5}}},
      {[] { GuildCtrl::GetGuildMemberList(); }, "CSGetGuildMemberList", nlohmann::json::object()},
      {[] { GuildCtrl::GetJoinGuildReqInfo(); }, "CSJoinGuildReqInfo", nlohmann::json::object()},
      {[] { GuildCtrl::GuildSetRecruit(1, 800); }, "CSSetJoinHandle", {{"result", 1}, {"need_power", 800}}},
      {[] { GuildCtrl::SearchGuildQualifiedPlayer("丙"); }, "CSSearchGuildQualifiedPlayer", {{"player_name", "丙"}}},
      {[] { GuildCtrl::InviteJoinGuildReq("丙"); }, "CSInviteJoinGuildReq", {{"obj_id", 0}, {"role_name", "丙"}}},
      {[] { GuildCtrl::GuildInviteAnswer(1, 101, 5); }, "CSGuildInviteAnswer", {{"answer", 1}, {"guild_id", 101}, {"obj_id", 5}}},
      {[] { GuildCtrl::CallGuildMember(1, 9001, "丙"); }, "CSCallGuildMember",
       {{"call_type", 1}, {"obj_id", 9001}, {"role_name", "丙"}}},
      {[] { GuildCtrl::GuildCallAnswer(2, 10, 20); }, "CSGuildCallAnswer", {{"scene_id", 2}, {"x", 10}, {"y", 20}}},
      {[] { GuildCtrl::GuildExpelMember(9001); }, "CSGuildExpelMember", {{"role_id", 9001}}},
      {[] { GuildCtrl::GuildPositionChange(9001, 4); }, "CSGuildPositionChange", {{"role_id", 9001}, {"position", 4}}},
      {[] { GuildCtrl::GuildLeaderYield(9001); }, "CSGuildLeaderYield", {{"role_id", 9001}}},
      {[] { GuildCtrl::GetGuildEvents(3); }, "CSGetGuildEvents", {{"page_index", 3}, {"page_item_count", 12}}},
      {[] { GuildCtrl::SentRedEnvelope(1000, 10); }, "CSSentRedEnvelope", {{"gold_num", 1000}, {"num", 10}}},
      {[] { GuildCtrl::RobRedEnvelope(77); }, "CSRobRedEnvelope", {{"red_id", 77}}},
      {[] { GuildCtrl::GetGuildRedEnvelopeInfo(); }, "CSGetGuildRedEnvelopeInfo", nlohmann::json::object()},
      {[] { GuildCtrl::GetGuildStorageList(); }, "CSGetGuildStorageList", nlohmann::json::object()},
      {[] { GuildCtrl::MoveToGuildStorageFromBag(55); }, "CSMoveToGuildStorageFromBag", {{"item_guid", 55}}},
      {[] { GuildCtrl::MoveToBagFromGuildStorage(55); }, "CSMoveToBagFromGuildStorage",
       {{"item_guid", 55}, {"operator_type", 0}}},
      {[] { GuildCtrl::OnClearGuildStorage(60); }, "CSClearGuildStorage", {{"clear_level", 60}}},
      {[] { GuildCtrl::CSGuildStorageClearReq(); }, "CSGuildStorageClearReq", {{"clear_id", 0}}},
      {[] { GuildCtrl::CSGuildStorageEquipRecycle({5, 6}); }, "CSGuildStorageEquipRecycle", {{"equip_t", {5, 6}}}},
      {[] { GuildCtrl::DelGuildStorageItem(55); }, "CSDelGuildStorageItem", {{"item_guid", 55}}},
      {[] { GuildCtrl::GetGuildStorageRecord(); }, "CSGetGuildStorageRecord", nlohmann::json::object()},
      {[] { GuildCtrl::DonateGuildBankroll(std::nullopt, 300); }, "CSDonateGuildBankroll",
       {{"donate_zs", 300}, {"donate_yb", 0}}},
      {[] { GuildCtrl::GetGuildArray(); }, "CSGetGuildArray", {{"nType", 0}, {"nIndex", 0}}},
      {[] { GuildCtrl::CSGuildBossReq(GuildData::REQ_RANK_INFO, 1); }, "CSGuildBossReq", {{"opType", 1}, {"nType", 1}}},
      {[] { GuildCtrl::CSGuildSpeechOpen(0); }, "CSGuildSpeechOpen", {{"type", 0}}},
      {[] { GuildCtrl::CSGuildSpeechClose(1); }, "CSGuildSpeechClose", {{"type", 1}}},
      {[] { GuildCtrl::CSGuildSpeechEnter(2); }, "CSGuildSpeechEnter", {{"type", 2}}},
      {[] { GuildCtrl::CSGuildSpeechExit(3); }, "CSGuildSpeechExit", {{"type", 3}}},
  };
  // Drops whatever the set-up has sent; otherwise the first row would find those names ahead of
  // its own.
  TakeSent();
  for (const Row& r : rows) {
    r.send();
    // Read before TakeSent closes the batch, so the check does not depend on what taking the names
    // does to the log.
    const nlohmann::json fields = LastSentFields();
    // A one-element vector: a sender that sends nothing, or sends a second request, fails here.
    EXPECT_EQ(TakeSent(), std::vector<std::string>{r.msg});
    EXPECT_EQ(fields, r.fields) << r.msg;
  }
  // Answering an applicant also asks for the request list again, and the answer must go out first.
  // That makes two names, which the one-request loop cannot express.
  GuildCtrl::SentGuildAuditingResult(5, 1, 9001);
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"CSGuildAuditingResult", "CSJoinGuildReqInfo"}));
  // 42 rows plus the auditing call above. The number is kept by hand, so a new row must raise it
  // too.
  EXPECT_EQ(rows.size() + 1, 43u) << "every request";
}

}  // namespace
