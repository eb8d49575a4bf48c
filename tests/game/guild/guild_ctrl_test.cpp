// The guild controller on the headless host with the message sink: every guild message reaches
// its handler, which writes the model before it notifies (a recorder under the guild window's
// name reads the model at flush time); every sender sends its request with its defaults; the
// sign-in requests, the membership reactions, the reminders, the queue alerts' texts and the
// teardown.
#include "game/guild/guild_ctrl.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/server/fuben_cfg_tables.h"
#include "game/common/alert.h"
#include "game/common/view_def.h"
#include "game/guild/guild_activity_left_view.h"
#include "game/guild/guild_create_view.h"
#include "game/guild/guild_view.h"
#include "game/setting/setting_data.h"
#include "protocol/guild_msg.h"
#include "protocol/msg_registry.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/scene.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/view/base_view.h"
#include "runtime/view/view_manager.h"
#include "support/sink_net.h"
#include "support/test_host.h"
#include "support/text_tables_host.h"

namespace {

// Stands under a window's name and records each flush as "tab:key" with what `state` read then.
class FlushRecorder : public BaseView {
 public:
  FlushRecorder(std::string name, std::function<std::string()> state) : name_(std::move(name)), state_(std::move(state)) {
    ViewManager::Instance->UnRegisterView(name_);
    ViewManager::Instance->RegisterView(this, name_);
  }
  ~FlushRecorder() override { ViewManager::Instance->UnRegisterView(name_, this); }
  void Open(std::optional<int>) override { open = true; }
  void Close() override { open = false; }
  bool IsOpen() const override { return open; }
  void Flush(int tab, const std::string& key, const ViewValue& value) override {
    std::string v;
    for (size_t i = 1; i <= value.Size(); ++i) v += (v.empty() ? "" : ",") + value[static_cast<int>(i)].AsString();
    flushes.push_back(std::to_string(tab) + ":" + key + (v == "all" ? "" : "=" + v));
    states.push_back(state_ ? state_() : "");
  }
  void SetViewParam(const ViewValue&) override {}
  std::pair<Node*, bool> OnGetUiNode(const std::string&) override { return {nullptr, false}; }
  std::string GetViewName() const override { return name_; }
  void SetRootNodeVisible(bool) override {}
  std::vector<std::string> flushes;
  std::vector<std::string> states;
  bool open = false;

 private:
  std::string name_;
  std::function<std::string()> state_;
};

class GuildCtrlTest : public TestHost {
 protected:
  GuildCtrlTest() {
    role_->SetAttr(OBJ_ATTR::ENTITY_ID, 7001);
    net_.Connect();
    Step(0);
    ctrl_ = std::make_unique<GuildCtrl>();
  }
  ~GuildCtrlTest() override {
    ctrl_.reset();
    settings_.reset();
    reminds_.reset();
    role_.reset();
    views_.reset();
  }
  GuildData& data() { return *ctrl_->data; }
  template <class Msg>
  void Deliver(const Msg& msg) {
    net_.sink().Inject(msg);
    Step(0);
  }
  // The names of the requests sent since the last call.
  std::vector<std::string> TakeSent() {
    std::vector<std::string> out;
    for (const auto& f : net_.sink().sent())
      if (const protocol::MsgInfo* info = protocol::Messages().ByType(f.type)) out.emplace_back(info->name);
    net_.sink().ClearSent();
    return out;
  }
  // The fields of the last request sent.
  nlohmann::json LastSentFields() {
    const auto& sent = net_.sink().sent();
    if (sent.empty()) return nullptr;
    const protocol::MsgInfo* info = protocol::Messages().ByType(sent.back().type);
    std::string reason;
    auto fields = info ? info->from_body(sent.back().body, reason) : std::nullopt;
    return fields ? *fields : nlohmann::json();
  }

  TextTablesHost texts_;
  std::unique_ptr<ViewManager> views_ = std::make_unique<ViewManager>();
  std::unique_ptr<RoleData> role_ = std::make_unique<RoleData>();
  std::unique_ptr<RemindManager> reminds_ = std::make_unique<RemindManager>();
  std::unique_ptr<SettingData> settings_ = std::make_unique<SettingData>();
  SinkNet net_;
  std::unique_ptr<GuildCtrl> ctrl_;
};

GuildMemberInfo Member(int64_t role_id, int32_t online = 1) {
  GuildMemberInfo m;
  m.role_id = role_id;
  m.is_online = online;
  m.position = SOCIAL_MASK_DEF::GUILD_COMMON;
  return m;
}

std::string Str(size_t n) { return std::to_string(n); }

TEST_F(GuildCtrlTest, EveryHandlerWritesTheModelThenNotifiesInItsOrder) {
  // What the rows read from the model, at flush time and after the handler.
  struct Row {
    const char* what;
    std::function<void()> deliver;
    std::vector<std::string> flushes;  // "tab:key[=value]" in order
    std::vector<std::string> sent;     // request class names in order
    std::function<std::string()> state;
    std::string expect_state;
  };
  SCCurServerGuildList page;
  page.max_page_num = 1;
  page.cur_page_index = 1;
  page.list = {GuildListItem{101, "甲"}, GuildListItem{102, "乙"}};
  SCGuildArrayList upgrade{};
  upgrade.type = 2;
  upgrade.guild_array_level_list = {1, 1, 1, 1, 1, 1};
  upgrade.guild_con = 9;
  SCGuildArrayList levels = upgrade;
  levels.type = 1;
  levels.guild_con = 10;
  SCGuildStorageItem depot;
  depot.item_list = {MsgItemRecord{}, MsgItemRecord{}};
  const std::vector<Row> rows = {
      {"guild record", [&] { Deliver(SCGuildDetailedInfo{GuildInfo{.guild_name = "甲"}, 1}); },
       {"3:all", "5:all", "7:all", "11:all"}, {}, [&] { return data().GetGuildName(); }, "甲"},
      {"guild record changed", [&] { Deliver(SCUpdateGuildInfo{}); }, {}, {"CSGetGuildDetailedInfoReq"}, {}, ""},
      {"creation result ignored", [&] { Deliver(SCCreateGuildResult{1}); }, {}, {}, {}, ""},
      {"guild list, last page", [&] { Deliver(page); }, {"1:all", "6:all"}, {},
       [&] { return Str(data().GetGuildList().size()) + "/" + Str(data().GetGuildList()[0].guild_rank); }, "2/1"},
      {"guild list changed", [&] { Deliver(SCGuildListUpdate{}); }, {}, {"CSGetGuildList"}, {}, ""},
      {"wars", [&] { Deliver(SCOnWarGuildList{{GuildWarItem{"乙", 2, 30}}}); }, {"6:all"}, {},
       [&] { return Str(data().GetGuildList()[0].war_left_time); }, "30"},  // 乙 ranks first by id
      {"title result ignored", [&] { Deliver(SCGuildTitleResult{}); }, {}, {}, {}, ""},
      {"members", [&] { Deliver(SCGuildMemberList{{Member(1), Member(7001), Member(2, 0)}}); }, {"4:all"}, {},
       [&] { return Str(data().GetGuildMemberListWithoutMe().size()); }, "2"},
      {"member edit: removal", [&] { Deliver(SCEditGuildMemberInfo{2, Member(1)}); }, {"4:all", "11:all"}, {},
       [&] { return Str(data().GetGuildMemberList().size()); }, "2"},
      {"member state", [&] { Deliver(SCGuildMemberInfoChange{2, 1, 70, 5, SOCIAL_MASK_DEF::GUILD_LEADER}); },
       {"4:all"}, {}, [&] { return Str(data().GetGuildMemberList()[0].role_id); }, "2"},
      {"member post", [&] { Deliver(SCGuildPositionChange{2, SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER}); }, {"4:all"},
       {}, [&] { return Str(data().GetGuildMemberList()[0].position); }, "4"},
      {"expelled member", [&] { Deliver(SCFireSomeMemberResult{2}); }, {"4:all"}, {},
       [&] { return Str(data().GetGuildMemberListWithoutMe().size()); }, "0"},
      {"expelled unknown member", [&] { Deliver(SCFireSomeMemberResult{99}); }, {}, {}, {}, ""},
      {"join requests", [&] { Deliver(SCJoinGuildReqList{{GuildJoinReqItem{}, GuildJoinReqItem{}}}); }, {"11:all"}, {},
       [&] { return Str(data().GetJoinReqList().size()); }, "2"},
      {"somebody asks to join", [&] { Deliver(SCFeedbackSomebodyReqJoinGuild{}); }, {}, {"CSJoinGuildReqInfo"}, {}, ""},
      {"recruiting", [&] { Deliver(SCJoinHandleResult{1, 5000}); }, {"11:all"}, {},
       [&] { return Str(static_cast<size_t>(data().GetRecruit().need_power)); }, "5000"},
      {"found players", [&] { Deliver(SCQualifiedInvitePlayer{{GuildSearchMemberItem{"丙", 1, 1}}}); }, {"12:all"},
       {}, [&] { return Str(data().GetSearchMemberList().size()); }, "1"},
      {"invitation", [&] { Deliver(SCJoinGuildInvite{101, 5, "甲", "丁", 3, 50}); }, {}, {}, {}, ""},
      {"alliance request", [&] { Deliver(SCGuildLeagueReq{101, 5, "甲", "丁", 3, 50}); }, {}, {}, {}, ""},
      {"member call", [&] { Deliver(SCOpenCallGuildMember{1, "丁", 2, "主城", 10, 20}); }, {}, {}, {}, ""},
      {"events", [&] { Deliver(SCGuildEventList{{GuildEventItem{"e", 1}}, 2}); }, {"9:all"}, {},
       [&] { return Str(data().GetEventsList(2) ? data().GetEventsList(2)->size() : 0); }, "1"},
      {"red envelope", [&] { Deliver(SCGuildRedEnvelopeInfo{"丁", 2, 100, 77}); }, {"10:all"}, {},
       [&] { return Str(data().GetRedEnvelopeInfo().left_num); }, "2"},
      {"envelope taken", [&] { Deliver(SCRobGuildEnvelopeResult{1}); }, {"0:red_envolope_suc"},
       {"CSGetGuildRedEnvelopeInfo"}, {}, ""},
      {"envelope not taken", [&] { Deliver(SCRobGuildEnvelopeResult{0}); }, {}, {}, {}, ""},
      {"one envelope log", [&] { Deliver(SCSentRedSingleLog{}); }, {"10:all"}, {}, {}, ""},
      {"envelope logs", [&] { Deliver(SCSentRedAllLog{{GuildRedLogItem{}}}); }, {"10:all"}, {},
       [&] { return Str(data().GetEnvelopeRecordList().size()); }, "1"},
      {"depot", [&] { Deliver(depot); }, {"7:all"}, {"CSGetGuildArray"},
       [&] { return Str(data().GetStorageList().size()); }, "2"},
      {"depot changed", [&] { Deliver(SCMoveToGuildStorageFromBag{}); }, {}, {"CSGetGuildStorageList"}, {}, ""},
      {"clearing", [&] { Deliver(SCGetGuildStorageClear{60}); }, {"7:all"}, {},
       [&] { return Str(data().GetClearId()); }, "60"},
      {"donation value ignored", [&] { Deliver(SCGuildDonateVal{}); }, {}, {}, {}, ""},
      {"today's donations: no flush", [&] { Deliver(SCTodayMyDonateCount{30, 200000, 300}); }, {}, {},
       [&] { return Str(data().GetGuildGxDataList() ? data().GetGuildGxDataList()->size() : 0); }, "2"},
      {"formation upgrade", [&] { Deliver(upgrade); }, {"0:array_upgrade", "13:all"}, {},
       [&] { return Str(data().GetGuildCon()); }, "9"},
      {"formation", [&] { Deliver(levels); }, {"13:all"}, {}, [&] { return Str(data().GetGuildCon()); }, "10"},
      {"activities", [&] { Deliver(SCGuildActivityInfo{{GuildActivityItem{1, 1}}}); }, {}, {}, {}, ""},
      {"boss count", [&] { Deliver(SCGuildBossCount{3}); }, {"8:all=OnGuildBossCount"}, {},
       [&] { return Str(data().GetGuildBossFuBenCount()); }, "3"},
      {"boss ranking, window closed", [&] { Deliver(SCGuildBossRankInfo{1, 2, 300, {}}); }, {}, {}, {}, ""},
      {"boss result", [&] { Deliver(SCGuildBossChallengeInfo{1, 4, 777, {}}); }, {}, {}, {}, ""},
      {"boss time left", [&] { Deliver(SCGuildBossActState{50}); }, {}, {}, {}, ""},
      {"pao-dian gains", [&] { Deliver(SCGuildPaoDianInfo{1200, 30}); }, {}, {}, {}, ""},
      {"pao-dian time left", [&] { Deliver(SCGuildPaoDianState{40}); }, {}, {}, {}, ""},
      {"voice answer", [&] { Deliver(SCGuildSpeechResult{2, 1}); }, {}, {}, {}, ""},
      {"guild dungeon entered", [&] { Deliver(SCGEnterFubenReq{}); }, {}, {}, {}, ""},
  };
  std::function<std::string()> state;
  FlushRecorder window(ViewName::Guild, [&] { return state ? state() : ""; });
  TakeSent();
  for (const Row& r : rows) {
    window.flushes.clear();
    window.states.clear();
    state = r.state;
    r.deliver();
    EXPECT_EQ(window.flushes, r.flushes) << r.what;
    EXPECT_EQ(TakeSent(), r.sent) << r.what;
    for (const std::string& s : window.states) EXPECT_EQ(s, r.expect_state) << r.what << ": notified before writing";
    if (r.state) {
      EXPECT_EQ(r.state(), r.expect_state) << r.what;
    }
  }
  // What the rows without a flush left in the model.
  EXPECT_EQ(data().GetGuildInviteList().size(), 1u);
  EXPECT_EQ(data().GetGuildLeagueList().size(), 1u);
  EXPECT_EQ(data().GetCallGuildMemberList().size(), 1u);
  EXPECT_TRUE(data().GetGuildActivityIsOpenByType(1));
  EXPECT_EQ(data().GetGuildActivityRankInfo(1).damge, 300);
  EXPECT_EQ(data().GetGuildBossChallengeInfo().damge, 777);
  EXPECT_EQ(data().guild_boss_rest_time, 50);
  EXPECT_EQ(data().GetGuildPaoDianInfo(), std::make_pair(int64_t{1200}, int64_t{30}));
  EXPECT_EQ(data().guild_pd_rest_time, 40);
  EXPECT_EQ(data().GetSpeechData().type, 2);
  EXPECT_EQ(data().GetGuildInfo().today_donate_val, 30);
  EXPECT_EQ(data().GetGuildGxDataList()->at(0).useTimes, 3.0);
}

TEST_F(GuildCtrlTest, PagedListsRankingPanelAndTheRefusalSetting) {
  FlushRecorder window(ViewName::Guild, {});
  // Three pages: one flush of the two tabs, after page 3.
  for (int p = 1; p <= 3; ++p) {
    SCCurServerGuildList page;
    page.cur_page_index = p;
    page.max_page_num = 3;
    page.list = {GuildListItem{100 + p}};
    Deliver(page);
    EXPECT_EQ(window.flushes.size(), p < 3 ? 0u : 2u) << "page " << p;
  }
  // The ranking reaches the window only while it is open, the side panel only while open.
  window.flushes.clear();
  window.open = true;
  Deliver(SCGuildBossRankInfo{2, 1, 10, {}});
  EXPECT_EQ(window.flushes, (std::vector<std::string>{"8:all"}));
  EXPECT_FALSE(ctrl_->GetActivityLeftView()->IsPageBuilt(2)) << "the panel is closed";
  // With the refusal setting on, an invitation leaves nothing.
  SettingData::Instance->SetCheckBoxState(CHECK_BOX_TYPE::REFUSE_GUILD_INVITE, true);
  Deliver(SCJoinGuildInvite{101, 5, "甲", "丁", 3, 50});
  EXPECT_TRUE(data().GetGuildInviteList().empty());
  // A formation message of more than six levels keeps the first six.
  Deliver(SCGuildArrayList{1, {1, 2, 3, 4, 5, 6, 7}, 0});
  EXPECT_EQ(data().GetGuildArrayLevelList().size(), 6u);
}

TEST_F(GuildCtrlTest, SendersFillTheirRequestsWithTheirDefaults) {
  struct Row {
    std::function<void()> send;
    const char* msg;
    nlohmann::json fields;
  };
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
  TakeSent();
  for (const Row& r : rows) {
    r.send();
    const nlohmann::json fields = LastSentFields();
    EXPECT_EQ(TakeSent(), std::vector<std::string>{r.msg});
    EXPECT_EQ(fields, r.fields) << r.msg;
  }
  GuildCtrl::SentGuildAuditingResult(5, 1, 9001);
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"CSGuildAuditingResult", "CSJoinGuildReqInfo"}));
  EXPECT_EQ(rows.size() + 1, 43u) << "every request";
}

TEST_F(GuildCtrlTest, SignInMembershipAndAttributes) {
  FlushRecorder window(ViewName::Guild, {});
  FlushRecorder chat(ViewName::Chat, {});
  TakeSent();
  EXPECT_THROW(GuildCtrl(), SingletonTwice);
  EXPECT_TRUE(LogHas("[GuildCtrl]:Attempt to create singleton twice!"));
  EXPECT_EQ(GuildCtrl::Instance, ctrl_.get());

  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"CSGetGuildRedEnvelopeInfo"}) << "without a guild";
  // The window's strip is re-laid for the membership: without a strip its default tab follows.
  EXPECT_EQ(ctrl_->GetView()->def_index, TabIndex::guild_join_list);

  ctrl_->GetCreateView()->Open();
  role_->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 102);
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"CSGetGuildList", "CSGetGuildStorageList"}));
  EXPECT_FALSE(ctrl_->GetCreateView()->IsOpen());
  EXPECT_EQ(ctrl_->GetView()->def_index, TabIndex::guild_info);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"CSJoinGuildReqInfo", "CSGetGuildRedEnvelopeInfo"}));

  role_->SetAttr(OBJ_ATTR::ACTOR_GUILD_CON, 500);
  EXPECT_EQ(window.flushes, std::vector<std::string>{"14:all"}) << "the shop tab";
  role_->SetAttr(OBJ_ATTR::ACTOR_SOCIAL_MASK, SOCIAL_MASK_DEF::GUILD_LEADER);
  EXPECT_EQ(chat.flushes, std::vector<std::string>{"0:updet_guild_speech"});

  Deliver(SCJoinGuildInvite{101, 5, "甲", "丁", 3, 50});
  Deliver(SCGuildLeagueReq{101, 5, "甲", "丁", 3, 50});
  role_->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 0);
  EXPECT_TRUE(data().GetGuildInviteList().empty()) << "leaving resets the model";
  EXPECT_TRUE(data().GetGuildLeagueList().empty());
  EXPECT_EQ(ctrl_->GetView()->def_index, TabIndex::guild_join_list);
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(GuildCtrlTest, RemindersCountThroughTheManagerIntoTheGuildGroup) {
  Deliver(SCJoinGuildReqList{{GuildJoinReqItem{}, GuildJoinReqItem{}, GuildJoinReqItem{}}});
  Deliver(SCGuildRedEnvelopeInfo{"丁", 2, 100, 77});
  Deliver(SCGuildActivityInfo{{GuildActivityItem{1, 1}, GuildActivityItem{2, 1}, GuildActivityItem{3, 0}}});
  // No formation table: no position can rise.
  Deliver(SCGuildArrayList{1, {0, 0, 0, 0, 0, 0}, 1000});
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::GuilJoinReqList), 3);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::GuildRed), 2);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::GuildActivity), 2);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::GuildArray), 0);
  EXPECT_EQ(RemindManager::Instance->GetRemindGroup(RemindGroupName::GuildGroup), 7);

  // While the guild window may not be shown, the join requests and activities count 0; the
  // envelopes still count.
  ViewManager::Instance->RegisterCheckFunOpen([](const std::string& name, std::optional<int>, bool) {
    return CanShowResult{name != ViewName::Guild, ""};
  });
  for (const char* name : {RemindName::GuilJoinReqList, RemindName::GuildActivity, RemindName::GuildRed})
    RemindManager::Instance->DoRemind(name);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::GuilJoinReqList), 0);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::GuildActivity), 0);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::GuildRed), 2);
}

TEST_F(GuildCtrlTest, QueueAlertsTakeOneRecordPerClickWithPlayerTextAsText) {
  Deliver(SCJoinGuildInvite{101, 5, "a{link;x}", "丁", 3, 50});
  Deliver(SCJoinGuildInvite{102, 6, "乙", "戊", 4, 50});
  ctrl_->OnClickGuildInviteTip();
  ASSERT_NE(ctrl_->GetInviteAlert(), nullptr);
  EXPECT_EQ(data().GetGuildInviteList().size(), 1u);
  std::string shown;
  for (const RichRun& run : RichTextUtil::Parse(ctrl_->GetInviteAlert()->GetLableString(), Color3B{255, 255, 255})) {
    EXPECT_NE(run.kind, RichRun::Kind::Link);
    shown += run.text;
  }
  EXPECT_NE(shown.find("a{link;x}"), std::string::npos) << shown;
  EXPECT_NE(shown.find("3"), std::string::npos) << "the member count comes first";
  ctrl_->OnClickGuildInviteTip();
  EXPECT_NE(ctrl_->GetInviteAlert()->GetLableString().find("乙"), std::string::npos) << "the second invitation";
  EXPECT_TRUE(data().GetGuildInviteList().empty());
  ctrl_->OnClickGuildInviteTip();  // the queue is empty: nothing opens

  // A call of a kind without a name fills an empty text; the place reads x:y.
  Deliver(SCOpenCallGuildMember{9, "丁", 2, "主城", 10, 20});
  ctrl_->OnClickCallGuildMemberTip();
  ASSERT_NE(ctrl_->GetCallAlert(), nullptr);
  EXPECT_NE(ctrl_->GetCallAlert()->GetLableString().find("10:20"), std::string::npos);

  // The contribution limit in its shortest form.
  for (auto [con, text] : std::vector<std::pair<int64_t, const char*>>{
           {250000000, "2.5"}, {100000000, "1"}, {25000000, "0.25"}, {0, "0"}})
    EXPECT_EQ(GuildCtrl::MaxConText(con), text);
  Deliver(SCGetGuildMaxCon{250000000});
  ASSERT_NE(ctrl_->GetMaxConAlert(), nullptr);
  EXPECT_NE(ctrl_->GetMaxConAlert()->GetLableString().find("2.5"), std::string::npos);
}

TEST_F(GuildCtrlTest, SidePanelsFollowTheSceneAndTheHour) {
  // Overlapping windows: 20:00-20:30 the boss, 19:30-20:15 the pao-dian period.
  GuildBossTable cfg;
  cfg.sceneId = 175;
  cfg.actTimeRange = {{{20, 0}, {20, 30}}};
  cfg.guildPaoDian.openTime = {{{19, 30}, {20, 15}}};
  GuildBossConfig = std::make_shared<const GuildBossTable>(cfg);
  Scene scene;
  FlushRecorder boss(ViewName::GuildActivityLeftView, {});
  FlushRecorder pd(ViewName::GuildActivityPDView, {});
  auto at = [](int h, int m) {
    TimeService::Instance->SyncServerTime(TimeService::Instance->ServerDayStart(1735000000) + h * 3600 + m * 60);
  };
  struct Case {
    int scene, h, m;
    bool boss, pd;
  };
  for (const Case& c : std::vector<Case>{{175, 20, 10, true, false},   // both open: the boss panel
                                         {175, 19, 40, false, true},   // only the pao-dian period
                                         {175, 21, 0, false, false},   // neither
                                         {2, 20, 10, false, false}}) {  // another scene
    boss.open = pd.open = false;
    at(c.h, c.m);
    scene.ChangeScene(c.scene, 0, "");
    GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 0, 0, c.scene);
    EXPECT_EQ(boss.open, c.boss) << c.scene << " at " << c.h << ":" << c.m;
    EXPECT_EQ(pd.open, c.pd) << c.scene << " at " << c.h << ":" << c.m;
  }
  GuildBossConfig.reset();
}

TEST_F(GuildCtrlTest, AfterTeardownNothingReachesTheController) {
  ctrl_.reset();
  EXPECT_EQ(GuildCtrl::Instance, nullptr);
  EXPECT_EQ(GuildData::Instance, nullptr);
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::Guild), nullptr) << "the window is gone";
  TakeSent();
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 1, 2, 3);
  role_->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 102);
  Deliver(SCJoinGuildInvite{101, 5, "甲", "丁", 3, 50});
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::GuildRed), 0);
}

}  // namespace
