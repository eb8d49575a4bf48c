// The guild in the whole program against the devserver: the controller's model exists once the
// role stands in its scene and the shipped guild tables load on first use without an error line;
// sign-in asks only for the red envelope without a guild; a join through the devserver brings
// the guild list (ranked after its last page) and the depot; invitations show as one HUD tip
// that opens one alert per click with the guild's name as text; a reconnection keeps the model
// and asks for the join requests too; leaving resets the model. Entering the guild activity's
// scene opens the boss or the pao-dian side panel by the server's hour and closes the other.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/common/res_path.h"
#include "game/guild/guild_activity_left_view.h"
#include "game/guild/guild_activity_pd_view.h"
#include "game/guild/guild_activity_result_view.h"
#include "game/guild/guild_donate_view.h"
#include "game/guild/guild_ctrl.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/server/guild_tables.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_consts.h"
#include "game/guild/guild_create_view.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "platform/net/http_client.h"
#include "game/guild/guild_view.h"
#include "game/guild_team/guild_team_ctrl.h"
#include "game/guild_team/guild_team_data.h"
#include "game/guild_team/guild_team_view.h"
#include "game/mainui/mainui_iconbar.h"
#include "platform/scene/label.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "game/login/login_controller.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/gather_bar.h"
#include "game/mainui/mainui_view.h"
#include "game/time/time_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/time_service.h"
#include "runtime/ui/rich_text_util.h"
#include "support/world/world_fixture.h"
#include "game/bag/item_data.h"
#include "game/shop/shop_data.h"
#include "platform/scene/rich_text.h"
#include "platform/host/animate_sprite.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/progress_bar.h"
#include "support/world/world_tap.h"

namespace {

class GuildWorld : public WorldFixture {
 protected:
  static bool NoErrorLine() {
    bool clean = true;
    for (const auto& line : logging::Captured()) {
      if (line.level != LogLevel::Error) continue;
      if (line.text.find("uild") != std::string::npos || line.text.find("ModuleRegistry") != std::string::npos) {
        ADD_FAILURE() << line.text;
        clean = false;
      }
    }
    return clean;
  }
  static MainUiIcon* InviteTip() { return MainuiCtrl::Instance->GetTipIcon(MAINUI_TIP_TYPE::GUILD_INVITE); }
  static std::string Badge(MainUiIcon* icon) {
    return icon && icon->GetRemindTxt() ? icon->GetRemindTxt()->getString() : "";
  }
  static int64_t GuildId() { return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GUILD_ID); }
  // The devserver's clock reads `seconds_of_day` of today in the server's zone; true once the
  // client has taken the time message.
  bool SetServerClock(int64_t seconds_of_day) {
    using namespace std::chrono;
    const int64_t now = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    const int64_t target =
        static_cast<int64_t>(TimeService::Instance->ServerDayStart(static_cast<double>(now))) + seconds_of_day;
    if (Control("/dev/time?offset=" + std::to_string(target - now)).rfind("ok", 0) != 0) return false;
    return RunUntil([&] {
      return std::abs(TimeService::Instance->ServerSecondsOfDay(TimeCtrl::GetServerTime()) - seconds_of_day) <= 2;
    });
  }
  // Moves the role into `scene` and waits until the client stands there.
  bool EnterScene(int scene) {
    if (Control("/dev/scene?account=" + account() + "&scene=" + std::to_string(scene)).rfind("ok", 0) != 0) return false;
    return RunUntil([&] { return Scene::Instance->GetSceneId() == scene && InWorld(); });
  }
  static GatherBar* Bar() { return MainuiCtrl::Instance->GetView()->GetGatherBar(); }
  // The names of the guild requests received so far, in order.
  std::vector<std::string> GuildRequests() {
    std::vector<std::string> out;
    for (const auto& r : Received()) {
      const std::string msg = r.value("msg", "");
      if (msg.find("Guild") != std::string::npos && msg != "CSGuildHelpReq") out.push_back(msg);
    }
    return out;
  }
};

TEST_F(GuildWorld, ANewRoleHasTheModelAndNoGuild) {
  ASSERT_TRUE(EnterWorld({.account = "guild_world_new"})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_NE(GuildCtrl::Instance, nullptr);
  ASSERT_NE(GuildData::Instance, nullptr);
  EXPECT_EQ(GuildData::Instance, GuildCtrl::Instance->data.get());
  EXPECT_FALSE(GuildData::IsHaveGuild());
  EXPECT_EQ(GuildData::Instance->GetGuildFlagLevel(), 0) << "guild level 0";
  ASSERT_NE(GuildData::GetGuildCfg(), nullptr);
  EXPECT_EQ(GuildData::GetGuildFlagShowId(), GuildData::GetGuildCfg()->global.GuildFlagModelIdBegin);
  EXPECT_NE(GuildData::GetGuildFlagCfg(GuildData::Instance->GetGuildFlagLevel()), nullptr);
  EXPECT_EQ(GuildData::GetGuildMaxDepotBagCount(1), 350);
  EXPECT_FALSE(GuildData::GetEquipLvList().empty());
  const auto suits = GuildData::GetGuildArraySuitConfig(GuildData::Instance->GetMinGuildArrayLevel());
  ASSERT_TRUE(suits) << "the formation table loads";
  EXPECT_NE(suits->next, nullptr);
  // The boss teams', the forbidden area's and guild help's tables load in the running program.
  ASSERT_TRUE(GuildBossCfgNew);
  EXPECT_EQ(GuildBossCfgNew->TeamMaxNum, 5);
  EXPECT_NE(GuildData::GetForbAreaBossInfo(), nullptr);
  ASSERT_TRUE(GuildAssistConfig);
  EXPECT_GT(GuildAssistConfig->openlevel, 0);
  EXPECT_TRUE(NoErrorLine());
}

TEST_F(GuildWorld, JoiningAGuildInvitationsAReconnectionAndLeaving) {
  ASSERT_TRUE(EnterWorld({.account = "guild_world_join"})) << failure();
  ASSERT_TRUE(PassWelcome());
  GuildData& guild = *GuildData::Instance;
  ASSERT_TRUE(RunUntil([this] { return !Received("CSGetGuildRedEnvelopeInfo").empty(); }));
  EXPECT_TRUE(Received("CSJoinGuildReqInfo").empty()) << "no join requests without a guild";

  // The join list's apply button: the devserver makes the role a member at once.
  GuildCtrl::SubmitJoinGuildReq(102);
  ASSERT_TRUE(RunUntil([&] { return GuildData::IsHaveGuild() && guild.GetGuildList().size() == 3; }));
  ASSERT_TRUE(RunUntil([this] { return !Received("CSGetGuildStorageList").empty(); }));
  const std::vector<std::string> asked = GuildRequests();
  const auto list_at = std::find(asked.begin(), asked.end(), "CSGetGuildList");
  const auto depot_at = std::find(asked.begin(), asked.end(), "CSGetGuildStorageList");
  ASSERT_NE(list_at, asked.end());
  EXPECT_LT(list_at, depot_at) << "the guild list, then the depot";
  EXPECT_EQ(GuildId(), 102);
  EXPECT_TRUE(RoleData::Instance->IsSocialMask(SOCIAL_MASK_DEF::GUILD_COMMON));
  // Ranked after the last page: by level (逍遥阁 5, 青龙会 3, 天下会 2).
  std::vector<int64_t> ids;
  for (const GuildListItem& g : guild.GetGuildList()) ids.push_back(g.guild_id * 10 + g.guild_rank);
  EXPECT_EQ(ids, (std::vector<int64_t>{1021, 1012, 1033}));

  // Two invitations, the first guild's name holding markup: one tip with 1.
  ASSERT_TRUE(SendMsg("SCJoinGuildInvite", {{"guild_id", 101}, {"obj_id", 800001}, {"guild_name", "a{link;x}"},
                                            {"role_name", "龙啸天"}, {"cur_member_num", 3}, {"guild_total_num", 50}}));
  ASSERT_TRUE(SendMsg("SCJoinGuildInvite", {{"guild_id", 103}, {"obj_id", 800007}, {"guild_name", "天下会"},
                                            {"role_name", "雄霸"}, {"cur_member_num", 3}, {"guild_total_num", 50}}));
  ASSERT_TRUE(RunUntil([&] { return guild.GetGuildInviteList().size() == 2; }));
  ASSERT_TRUE(RunUntil([] { return Badge(InviteTip()) == "1"; })) << Badge(InviteTip());
  MainuiCtrl::Instance->GetView()->GetChat()->ClickTipIconHandler(InviteTip());
  Alert* alert = GuildCtrl::Instance->GetInviteAlert();
  ASSERT_NE(alert, nullptr);
  ASSERT_TRUE(RunUntil([&] { return alert->IsOpen() && alert->GetWidget("btn_alert_ok"); }));
  std::string shown;
  bool link = false;
  for (const RichRun& run : RichTextUtil::Parse(alert->GetLableString(), Color3B{255, 255, 255})) {
    shown += run.text;
    link |= run.kind == RichRun::Kind::Link;
  }
  EXPECT_NE(shown.find("a{link;x}"), std::string::npos) << shown;
  EXPECT_FALSE(link);
  EXPECT_EQ(guild.GetGuildInviteList().size(), 1u) << "one record per click";
  EXPECT_EQ(Badge(InviteTip()), "1") << "one more waits";
  dynamic_cast<Widget*>(alert->GetWidget("btn_alert_ok"))->simulateClick();
  ASSERT_TRUE(RunUntil([this] { return !Received("CSGuildInviteAnswer").empty(); }));
  const nlohmann::json answer = Received("CSGuildInviteAnswer")[0]["fields"];
  EXPECT_EQ(answer["answer"], 1);
  EXPECT_EQ(answer["guild_id"], 101);
  EXPECT_EQ(answer["obj_id"], 800001);
  EXPECT_EQ(GuildId(), 102) << "the devserver refuses a role already in a guild";

  // Three alliance requests count down one per click; refusing (or closing) answers 2. A
  // member call's cancel answers nothing.
  for (int i = 1; i <= 3; ++i)
    ASSERT_TRUE(SendMsg("SCGuildLeagueReq", {{"guild_id", 100 + i}, {"role_id", 800000 + i}, {"guild_name", "盟"},
                                             {"role_name", "使者"}, {"cur_member_num", 3}, {"max_member_num", 50}}));
  auto league_tip = [] { return MainuiCtrl::Instance->GetTipIcon(MAINUI_TIP_TYPE::GUILD_LEAGUE); };
  ASSERT_TRUE(RunUntil([&] { return Badge(league_tip()) == "3"; })) << Badge(league_tip());
  MainuiCtrl::Instance->GetView()->GetChat()->ClickTipIconHandler(league_tip());
  EXPECT_EQ(Badge(league_tip()), "2");
  Alert* league = GuildCtrl::Instance->GetLeagueReqAlert();
  ASSERT_NE(league, nullptr);
  ASSERT_TRUE(RunUntil([&] { return league->IsOpen() && league->GetWidget("btn_alert_cancel"); }));
  dynamic_cast<Widget*>(league->GetWidget("btn_alert_cancel"))->simulateClick();
  ASSERT_TRUE(RunUntil([this] { return !Received("CSGuildLeaguesAnswer").empty(); }));
  EXPECT_EQ(Received("CSGuildLeaguesAnswer")[0]["fields"]["answer"], 2);
  EXPECT_EQ(Received("CSGuildLeaguesAnswer")[0]["fields"]["leader_role_id"], 800001);
  ASSERT_TRUE(SendMsg("SCOpenCallGuildMember", {{"call_type", 1}, {"role_name", "龙啸天"}, {"scene_id", 2},
                                                {"scene_name", "主城"}, {"x", 10}, {"y", 20}}));
  auto call_tip = [] { return MainuiCtrl::Instance->GetTipIcon(MAINUI_TIP_TYPE::CALL_GUILD_MEMBER); };
  ASSERT_TRUE(RunUntil([&] { return Badge(call_tip()) == "1"; }));
  MainuiCtrl::Instance->GetView()->GetChat()->ClickTipIconHandler(call_tip());
  EXPECT_FALSE(call_tip()->IsVisible()) << "the queue is empty: the tip goes";
  Alert* call = GuildCtrl::Instance->GetCallAlert();
  ASSERT_NE(call, nullptr);
  ASSERT_TRUE(RunUntil([&] { return call->IsOpen() && call->GetWidget("btn_alert_cancel"); }));
  dynamic_cast<Widget*>(call->GetWidget("btn_alert_cancel"))->simulateClick();
  Step();
  EXPECT_FALSE(call->IsOpen());
  EXPECT_TRUE(Received("CSGuildCallAnswer").empty());

  // A drop and a reconnection: the model keeps its lists; the sign-in asks for the join
  // requests (now in a guild) and the envelope.
  const size_t envelopes = Received("CSGetGuildRedEnvelopeInfo").size();
  EXPECT_EQ(Control("/dev/drop?account=guild_world_join"), "ok 1");
  ASSERT_TRUE(RunUntil([] {
    return LoginController::Instance->GetDisconnectAlert() && LoginController::Instance->GetDisconnectAlert()->IsOpen();
  }));
  ASSERT_TRUE(LoginController::Instance->DisReconnect());
  ASSERT_TRUE(RunUntil([&] {
    return Received("CSGetGuildRedEnvelopeInfo").size() > envelopes && !Received("CSJoinGuildReqInfo").empty();
  }));
  EXPECT_EQ(guild.GetGuildList().size(), 3u);
  EXPECT_TRUE(GuildData::IsHaveGuild());

  // Leaving: the guild id goes back to 0 and the model is reset.
  GuildCtrl::LeaveGuild();
  ASSERT_TRUE(RunUntil([] { return GuildId() == 0; }));
  EXPECT_TRUE(guild.GetGuildList().empty());
  EXPECT_TRUE(guild.GetGuildInviteList().empty());
  EXPECT_TRUE(NoErrorLine());
}

TEST_F(GuildWorld, TheActivitySceneOpensTheSidePanelOfTheHour) {
  ASSERT_TRUE(EnterWorld({.account = "guild_world_panels", .scenario = R"({"clock":{"every_s":100000}})"}))
      << failure();
  ASSERT_TRUE(PassWelcome());
  const int home = Scene::Instance->GetSceneId();
  const int activity_scene = GuildBossConfig->sceneId;
  GuildActivityLeftView& boss = *GuildCtrl::Instance->GetActivityLeftView();
  GuildActivityPDView& pd = *GuildCtrl::Instance->GetActivityPDView();
  ASSERT_NE(Bar(), nullptr);

  // 20:10, the guild boss's window: the boss panel; the gather bar is closed by the scene step.
  ASSERT_TRUE(SetServerClock(20 * 3600 + 10 * 60));
  Bar()->Open();
  ASSERT_TRUE(EnterScene(activity_scene));
  ASSERT_TRUE(RunUntil([&] { return boss.IsOpen(); }));
  EXPECT_FALSE(pd.IsOpen());
  EXPECT_FALSE(Bar()->IsOpen());

  // Out and back in at 19:40, the pao-dian period: the pao-dian panel, the boss panel closed.
  ASSERT_TRUE(EnterScene(home));
  ASSERT_TRUE(RunUntil([&] { return !boss.IsOpen() && !pd.IsOpen(); })) << "leaving closes both";
  ASSERT_TRUE(SetServerClock(19 * 3600 + 40 * 60));
  ASSERT_TRUE(EnterScene(activity_scene));
  ASSERT_TRUE(RunUntil([&] { return pd.IsOpen(); }));
  EXPECT_FALSE(boss.IsOpen());
  // The pao-dian gains redraw the open panel.
  ASSERT_TRUE(SendMsg("SCGuildPaoDianInfo", {{"addValue", 500}, {"addCoin", 20}}));
  const int effects = Scene::Instance->GetMainRole()->GetLevelPaoDianCount();
  ASSERT_TRUE(RunUntil([&] {
    auto* exp = dynamic_cast<Label*>(pd.GetWidget("lbl_act_pd_exp"));
    return exp && exp->getString() == "500";
  }));
  EXPECT_GT(Scene::Instance->GetMainRole()->GetLevelPaoDianCount(), effects) << "the role's effect";
  EXPECT_EQ(Scene::Instance->GetMainRole()->GetLevelPaoDianImage(), ResPath::GetMainui("txt_bhpd"));
  EXPECT_EQ(GuildData::Instance->GetGuildPaoDianInfo(), std::make_pair(int64_t{500}, int64_t{20}));
  ASSERT_TRUE(EnterScene(home));
  ASSERT_TRUE(RunUntil([&] { return !boss.IsOpen() && !pd.IsOpen(); }));
}

// The guild window from the HUD's guild icon: the join list alone without a guild, the guild's six
// tabs once the join's attribute change arrives, the member list, a reopening on the info tab;
// then the boss-team window's team list and a team created on the devserver.
TEST_F(GuildWorld, TheGuildWindowFromTheHudIconAndABossTeam) {
  ASSERT_TRUE(EnterWorld({.account = "guild_world_window"})) << failure();
  ASSERT_TRUE(PassWelcome());
  const std::string level = std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL));
  ASSERT_EQ(Control("/dev/attr?account=guild_world_window&attrs=" + HttpClient::UrlEncode("{\"" + level + "\":40}")),
            "ok 1");
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 40; }));
  MainUiIconbar* bar = MainuiCtrl::Instance->GetView()->GetIconbar();
  ASSERT_NE(bar, nullptr);
  MainUiIcon* icon = nullptr;
  for (MainUiIcon* i : bar->top1_list())
    if (i->GetRow()->view_name == ViewName::Guild) icon = i;
  ASSERT_NE(icon, nullptr);
  bar->OnClickIcon(icon);
  GuildView* view = GuildCtrl::Instance->GetView();
  ASSERT_TRUE(RunUntil([&] { return view->IsOpen() && view->GetTabbar() != nullptr; }));
  EXPECT_EQ(view->GetShowIndex(), TabIndex::guild_join_list);
  EXPECT_EQ(view->VisibleTabs(), std::vector<int>{TabIndex::guild_join_list});
  ASSERT_TRUE(RunUntil([this] {
    return !Received("CSGetGuildList").empty() && !Received("CSGetGuildStorageList").empty() &&
           !Received("CSGetGuildEvents").empty();
  }));
  EXPECT_EQ(Received("CSGetGuildEvents")[0]["fields"]["page_index"], 1);

  GuildCtrl::SubmitJoinGuildReq(102);
  ASSERT_TRUE(RunUntil([&] { return GuildData::IsHaveGuild() && view->GetShowIndex() == TabIndex::guild_info; }));
  EXPECT_EQ(view->VisibleTabs().size(), 6u) << "below the guild boss level";
  ASSERT_TRUE(RunUntil([this] { return !Received("CSGetGuildDetailedInfoReq").empty(); }));
  ASSERT_TRUE(RunUntil([] { return GuildData::Instance->GetGuildName() == "逍遥阁"; }));
  // Once the information page draws the guild's name, it is the joined guild's.
  if (auto* name = dynamic_cast<Label*>(view->GetWidget("lbl_info_guild_name")); name && !name->getString().empty()) {
    EXPECT_EQ(name->getString(), "逍遥阁");
  }

  view->ChangeToIndex(TabIndex::guild_member);
  ASSERT_TRUE(RunUntil([this] { return !Received("CSGetGuildMemberList").empty(); }));
  ASSERT_TRUE(RunUntil([] { return GuildData::Instance->GetGuildMemberList().size() == 4; }));
  const int64_t me = RoleData::Instance->GetAttr(OBJ_ATTR::ENTITY_ID);
  EXPECT_EQ(std::count_if(GuildData::Instance->GetGuildMemberList().begin(), GuildData::Instance->GetGuildMemberList().end(),
                          [me](const GuildMemberInfo& m) { return m.role_id == me; }),
            1);
  // Online guild members but the player reach the boss-team invite list.
  EXPECT_EQ(GuildTeamData::Instance->GetTeamCanInviteList().size(), 2u);
  // The guild's scripted depot, join requests and red envelope.
  EXPECT_EQ(GuildData::Instance->GetStorageList().size(), 3u);
  view->ChangeToIndex(TabIndex::guild_join_req_list);
  ASSERT_TRUE(RunUntil([] { return GuildData::Instance->GetJoinReqList().size() == 2; }));
  EXPECT_TRUE(view->GetTabbar()->GetRemindByIndex(TabIndex::guild_join_req_list));
  GuildCtrl::GetGuildRedEnvelopeInfo();
  ASSERT_TRUE(RunUntil([] { return GuildData::Instance->GetRedEnvelopeInfo().left_num == 2; }));

  view->Close();
  Step();
  ViewManager::Instance->Open(ViewName::Guild);
  ASSERT_TRUE(RunUntil([&] { return view->IsOpen() && view->GetShowIndex() == TabIndex::guild_info; }));

  // The guild's teams, then a team of the player's own: both windows close and its members arrive.
  GuildTeamCtrl::Instance->OpenTeamList();
  GuildTeamView* team_view = GuildTeamCtrl::Instance->GetView();
  ASSERT_TRUE(RunUntil([] { return GuildTeamData::Instance->GetTeamListCount() == 1; }));
  ASSERT_TRUE(RunUntil([&] { return team_view->IsOpen() && team_view->GetApplyList() != nullptr; }));
  ASSERT_TRUE(RunUntil([&] { return team_view->GetApplyList()->GetCount() == 1; }));
  GuildTeamCtrl::CSGuildBossOperateReq(GuildBossAskType::CreateTeamAsk, 0);
  ASSERT_TRUE(RunUntil([] { return GuildTeamData::Instance->GetTeamNumberList().size() == 1; }));
  EXPECT_EQ(GuildTeamData::Instance->GetTeamNumberList()[0].n_leader_id, me);
  EXPECT_FALSE(view->IsOpen());

  // An invitation shows the team-boss call tip; its alert names the leader and its confirm asks
  // to enter the team; the join's success removes the tip.
  auto call_tip = [] { return MainuiCtrl::Instance->GetTipIcon(MAINUI_TIP_TYPE::TEAM_BOSS_CALL); };
  ASSERT_TRUE(SendMsg("SCGuildTeamInvite", {{"n_team_id", 1}, {"s_leader_name", "逍遥子"}}));
  ASSERT_TRUE(RunUntil([&] { return call_tip() != nullptr && call_tip()->IsVisible(); }));
  MainuiCtrl::Instance->GetView()->GetChat()->ClickTipIconHandler(call_tip());
  Alert* alert = SysMsgCtrl::Instance->GetTeamBossAlert();
  ASSERT_NE(alert, nullptr);
  ASSERT_TRUE(RunUntil([&] { return alert->IsOpen() && alert->GetWidget("btn_alert_ok"); }));
  dynamic_cast<Widget*>(alert->GetWidget("btn_alert_ok"))->simulateClick();
  ASSERT_TRUE(RunUntil([this] {
    for (const auto& r : Received("CSGuildBossOperate"))
      if (r["fields"]["n_type"] == GuildBossAskType::IntoTeamAsk && r["fields"]["n_team_id"] == 1) return true;
    return false;
  }));
  ASSERT_TRUE(RunUntil([&] { return call_tip() == nullptr || !call_tip()->IsVisible(); })) << "the join succeeded";
  EXPECT_TRUE(NoErrorLine());
}

// A role founds a guild through the creation window: the window switches to the information tab,
// the member list holds the role as its leader and the events tab shows the founding.
TEST_F(GuildWorld, ARoleFoundsAGuildAndSeesItsMembersAndEvents) {
  ASSERT_TRUE(EnterWorld({.account = "guild_world_found"})) << failure();
  ASSERT_TRUE(PassWelcome());
  GuildView* view = GuildCtrl::Instance->GetView();
  view->Open();
  ASSERT_TRUE(RunUntil([&] { return view->IsOpen() && view->GetWidget("btn_open_create_guild") != nullptr; }));
  ASSERT_TRUE(RunUntil([&] { return view->GetJoinList() && view->GetJoinList()->GetCount() >= 3; }));
  dynamic_cast<Widget*>(view->GetWidget("btn_open_create_guild"))->simulateClick();
  GuildCreateView* create = GuildCtrl::Instance->GetCreateView();
  ASSERT_TRUE(RunUntil([&] { return create->IsOpen() && create->GetWidget("edit_create_name") != nullptr; }));
  dynamic_cast<EditBox*>(create->GetWidget("edit_create_name"))->setText("新天地");
  create->OnClickCreateGuild();
  ASSERT_TRUE(RunUntil([&] { return GuildData::IsHaveGuild() && view->GetShowIndex() == TabIndex::guild_info; }));
  ASSERT_TRUE(RunUntil([&] { return !create->IsOpen(); })) << "the controller closes the creation window";
  EXPECT_TRUE(RoleData::Instance->IsSocialMask(SOCIAL_MASK_DEF::GUILD_LEADER));
  ASSERT_TRUE(RunUntil([] { return GuildData::Instance->GetGuildName() == "新天地"; }));

  view->ChangeToIndex(TabIndex::guild_member);
  ASSERT_TRUE(RunUntil([] { return GuildData::Instance->GetGuildMemberList().size() == 1; }));
  EXPECT_EQ(GuildData::Instance->GetGuildMemberList()[0].role_id, RoleData::Instance->GetAttr(OBJ_ATTR::ENTITY_ID));

  view->ChangeToIndex(TabIndex::guild_events);
  ASSERT_TRUE(RunUntil([&] { return view->GetEventsList() && view->GetEventsList()->GetCount() == 1; }));
  const auto* events = GuildData::Instance->GetEventsList(1);
  ASSERT_NE(events, nullptr);
  ASSERT_EQ(events->size(), 1u);
  const auto split = GuildData::AnalyzeEventsContent(events->front().content);
  ASSERT_TRUE(split);
  EXPECT_EQ(split->second, "创建了帮会");
  EXPECT_TRUE(NoErrorLine());
}

}  // namespace

// The leader's pages on the devserver: the information tab shows its guild; two portions of gold
// donated come back as the day's new count at the next opening; an approved applicant leaves the
// list; at 20:10 the activity tab's rankings come from the devserver and its fight button moves
// the role into the guild boss scene, closing the window and opening the ranking panel with the
// devserver's ranking; a pushed result opens the result window; in the pao-dian window the panel
// shows the gains with the HUD's gather bar and closes at the window's end.
TEST_F(GuildWorld, TheLeadersPagesDonationJoinRequestsAndTheGuildBoss) {
  ASSERT_TRUE(EnterWorld({.account = "guild_world_pages"})) << failure();
  ASSERT_TRUE(PassWelcome());
  // The guild window opens from level 35.
  const std::string gold = std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_GOLD));
  const std::string level = std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL));
  ASSERT_EQ(Control("/dev/attr?account=guild_world_pages&attrs=" +
                    HttpClient::UrlEncode("{\"" + gold + "\":5000,\"" + level + "\":40}")),
            "ok 1");
  ASSERT_EQ(Control("/dev/guild?account=guild_world_pages&join=102&post=16"), "ok 1");
  ASSERT_TRUE(RunUntil([] {
    return GuildData::IsHaveGuild() && RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) == 5000 &&
           RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 40 &&
           GuildData::Instance->GetGuildGxDataList() != nullptr;
  }));
  GuildView* view = GuildCtrl::Instance->GetView();
  ViewManager::Instance->Open(ViewName::Guild, TabIndex::guild_info);
  auto label = [](XuiBaseView* v, const char* name) {
    auto* l = dynamic_cast<Label*>(v->GetWidget(name));
    return l ? l->getString() : std::string();
  };
  ASSERT_TRUE(RunUntil([&] { return label(view, "lbl_info_guild_name") == "逍遥阁"; }));

  // Two portions of row 1 (gold), then the next opening shows the new count.
  view->OnClickBtn(1);
  GulidDonateView* donate = view->GetDonateView();
  ASSERT_NE(donate, nullptr);
  ASSERT_TRUE(RunUntil([&] { return donate->IsOpen() && donate->GetCell(1) != nullptr; }));
  donate->SelectRow(1);
  donate->ChangeCount(1);
  donate->ChangeCount(1);
  donate->OnClickDonate();
  ASSERT_TRUE(RunUntil([] { return GuildData::Instance->GetGuildGxDataList()->at(0).useTimes == 2; }));
  EXPECT_EQ(Received("CSDonateGuildBankroll").back()["fields"]["donate_zs"], 200);
  view->OnClickBtn(1);
  ASSERT_TRUE(RunUntil([&] {
    return label(donate, "lbl_today_donate1") == Language::Instance->Format("Guild", "GuildTodayDonate", 2, 10);
  }));
  donate->Close();

  // Approving one applicant shrinks the list.
  view->ChangeToIndex(TabIndex::guild_join_req_list);
  ASSERT_TRUE(RunUntil([&] { return view->GetJoinReqList() && view->GetJoinReqList()->GetCount() == 2; }));
  view->OnClickJoinReq(GuildData::Instance->GetJoinReqList().front());
  ASSERT_TRUE(RunUntil([&] {
    return view->GetAlert() && view->GetAlert()->IsOpen() && view->GetAlert()->GetWidget("btn_alert_ok");
  }));
  dynamic_cast<Widget*>(view->GetAlert()->GetWidget("btn_alert_ok"))->simulateClick();
  ASSERT_TRUE(RunUntil([&] { return view->GetJoinReqList()->GetCount() == 1; }));

  // 20:10: the rankings, then the fight.
  ASSERT_TRUE(SetServerClock(20 * 3600 + 10 * 60));
  view->ChangeToIndex(TabIndex::guild_activity);
  ASSERT_TRUE(RunUntil([&] { return view->GetBossTabbar() != nullptr; }));
  view->GetBossTabbar()->SelectIndex(GuildView::GuildBossTabList::GUILD_RANK);
  ASSERT_TRUE(RunUntil([&] {
    const GuildView::ActRankPage* p = view->GetActRankPage(2);
    return p && p->list && p->list->GetCount() == 4;
  }));
  view->GetBossTabbar()->SelectIndex(GuildView::GuildBossTabList::PERSON_RANK);
  ASSERT_TRUE(RunUntil([&] {
    const GuildView::ActRankPage* p = view->GetActRankPage(3);
    return p && p->list && p->list->GetCount() == 2;
  }));
  dynamic_cast<Widget*>(view->GetWidget("btn_goto"))->simulateClick();
  GuildActivityLeftView& left = *GuildCtrl::Instance->GetActivityLeftView();
  ASSERT_TRUE(RunUntil([&] {
    return Scene::Instance->GetSceneId() == GuildBossConfig->sceneId && !view->IsOpen() && left.IsOpen() &&
           left.GetPageList(1) && left.GetPageList(1)->GetCount() == 4;
  }));
  EXPECT_EQ(label(&left, "lbl_left_rank_1"), "2");

  ASSERT_TRUE(SendMsg("SCGuildBossChallengeInfo", {{"nType", 1}, {"rank", 3}, {"damge", 4200}, {"award_list", nlohmann::json::array()}}));
  GuildActivityResultView& result = *GuildCtrl::Instance->GetActivityResultView();
  ASSERT_TRUE(RunUntil([&] { return result.IsOpen() && label(&result, "lbl_act_result_rank") == "3"; }));
  result.Close();

  // The pao-dian window's last seconds: the panel with the HUD's bar, closed at the end.
  const int home = 2;
  ASSERT_TRUE(EnterScene(home));
  ASSERT_TRUE(SetServerClock(19 * 3600 + 59 * 60 + 50));
  ASSERT_TRUE(EnterScene(GuildBossConfig->sceneId));
  GuildActivityPDView& pd = *GuildCtrl::Instance->GetActivityPDView();
  ASSERT_TRUE(RunUntil([&] { return pd.IsOpen() && Bar()->IsOpen(); }));
  ASSERT_TRUE(SendMsg("SCGuildPaoDianInfo", {{"addValue", 800}, {"addCoin", 30}}));
  ASSERT_TRUE(RunUntil([&] { return label(&pd, "lbl_act_pd_coin") == "30"; }));
  EXPECT_FALSE(Bar()->GetTipString().empty());
  ASSERT_TRUE(RunUntil([&] { return !pd.IsOpen() && !Bar()->IsOpen(); }));
}

// The envelope, depot, formation, shop and guild list tabs on the devserver: a packet of the
// least gold and count sent, shown with its sender and countdown, grabbed with the effect and a
// lower count, both records listed; a bag piece quick-moved into the depot; position 1 of the
// formation raised; one purchase of a shop row; a pushed war list counted down in the list.
TEST_F(GuildWorld, EnvelopeDepotFormationShopAndWarsOnTheDevserver) {
  ASSERT_TRUE(EnterWorld({.account = "guild_world_tabs"})) << failure();
  ASSERT_TRUE(PassWelcome());
  const std::string gold = std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_GOLD));
  const std::string level = std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL));
  const std::string con = std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_GUILD_CON));
  ASSERT_EQ(Control("/dev/attr?account=guild_world_tabs&attrs=" +
                    HttpClient::UrlEncode("{\"" + gold + "\":5000,\"" + level + "\":40,\"" + con + "\":1000}")),
            "ok 1");
  constexpr int kPiece = 11062;  // a level-60 piece for every profession
  ASSERT_EQ(Control("/dev/give?account=guild_world_tabs&item=" + std::to_string(kPiece) + "&num=1"), "ok 1");
  ASSERT_EQ(Control("/dev/guild?account=guild_world_tabs&join=102&post=16"), "ok 1");
  ASSERT_TRUE(RunUntil([] {
    return GuildData::IsHaveGuild() && RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GUILD_CON) == 1000 &&
           RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 40 && ItemData::Instance->GetItemNumInBagById(kPiece) == 1;
  }));
  GuildView* view = GuildCtrl::Instance->GetView();
  auto label = [&](const char* name) {
    auto* l = dynamic_cast<Label*>(view->GetWidget(name));
    return l ? l->getString() : std::string();
  };
  const std::string me = GameVoManager::Instance->GetMainRoleVo().name;

  // The red envelope tab: the guild's running packet, then ours of the least amounts.
  ViewManager::Instance->Open(ViewName::Guild, TabIndex::guild_rob_red_envelope);
  ASSERT_TRUE(RunUntil([&] {
    return label("lbl_sender_name") == "逍遥子" && view->GetEnvelopeRecordList() &&
           view->GetEnvelopeRecordList()->GetCount() == 2;
  }));
  Tap(view->GetWidget("btn_send_red_envelope"));
  ASSERT_TRUE(RunUntil([&] { return label("lbl_sender_name") == me && view->GetRedEnvelopeNum()->GetText() == "5"; }));
  EXPECT_EQ(Received("CSSentRedEnvelope").back()["fields"]["gold_num"], 100);
  EXPECT_EQ(Received("CSSentRedEnvelope").back()["fields"]["num"], 5);
  ASSERT_TRUE(RunUntil([&] { return label("lbl_end_time").find("00:00:5") != std::string::npos; })) << label("lbl_end_time");
  Tap(view->GetWidget("layout_red_info"));
  ASSERT_TRUE(RunUntil([&] {
    auto* eff = view->play_eff.as<AnimateSprite>();
    return eff && eff->GetSheet() == ResPath::GetEffectUiAnimPath(916).path && view->GetRedEnvelopeNum()->GetText() == "4" &&
           view->GetEnvelopeRecordList()->GetCount() == 4;
  }));
  const auto& records = GuildData::Instance->GetEnvelopeRecordList();
  EXPECT_EQ(records[0].log_type, 1);
  EXPECT_EQ(records[0].name, me);
  EXPECT_EQ(records[1].log_type, 0);
  EXPECT_EQ(records[1].num, 5);

  // The depot: quick-move the bag piece into the depot.
  view->ChangeToIndex(TabIndex::guild_storage);
  auto cell_of = [](BaseGrid* grid, int item_id) -> BaseCell* {
    for (int i = 0; grid && i < grid->GetCellCount(); ++i)
      if (auto* c = dynamic_cast<BaseCell*>(grid->GetCell(i)); c && c->GetCellItem().item_id == item_id) return c;
    return nullptr;
  };
  ASSERT_TRUE(RunUntil([&] { return cell_of(view->bag_grid.get(), kPiece) && cell_of(view->GetStorageGrid(), 11021); }));
  Tap(view->StorageWidget("btn_click_appea"));
  ASSERT_TRUE(view->is_fast_exchange);
  Tap(cell_of(view->bag_grid.get(), kPiece)->GetView());
  ASSERT_TRUE(RunUntil([&] {
    return cell_of(view->GetStorageGrid(), kPiece) && !cell_of(view->bag_grid.get(), kPiece) &&
           ItemData::Instance->GetItemNumInBagById(kPiece) == 0;
  }));

  // The formation: position 1 raised from the scripted level 3.
  view->ChangeToIndex(TabIndex::guild_array);
  ASSERT_TRUE(RunUntil([&] {
    const auto& levels = GuildData::Instance->GetGuildArrayLevelList();
    return !levels.empty() && levels[0] == 3 && view->select_pos == 1 && view->GetArrayGrid();
  }));
  Tap(view->GetWidget("btn_array_upgrade"));
  const std::string stage = Language::Instance->Format("Guild", "GuildArrayLevel", 1, 4);
  ASSERT_TRUE(RunUntil([&] {
    BaseRender* cell = view->GetArrayGrid()->GetCell(0);
    auto* rich = cell ? dynamic_cast<RichText*>(cell->node_t_list.at("rich_level").get()) : nullptr;
    std::string text;
    for (const RichElement& e : rich ? rich->getElements() : std::vector<RichElement>{}) text += e.text;
    return GuildData::Instance->GetGuildArrayLevelList()[0] == 4 && text == stage;
  }));

  // The guild shop: one purchase of the first row.
  view->ChangeToIndex(TabIndex::guild_shop);
  auto left_of = [&](int row_id) {
    for (BaseRender* r : view->GetShopGrid() ? view->GetShopGrid()->GetAllItems() : std::vector<BaseRender*>{})
      if (const auto* row = r->GetData().AsObject<ShopCfgRow>(); row && row->id == row_id) {
        auto* rich = dynamic_cast<RichText*>(r->node_t_list.at("rich_synum").get());
        std::string text;
        for (const RichElement& e : rich ? rich->getElements() : std::vector<RichElement>{}) text += e.text;
        return std::pair<BaseRender*, std::string>{r, text};
      }
    return std::pair<BaseRender*, std::string>{nullptr, ""};
  };
  const std::string ten = Language::Instance->Format("Shop", "levelCount", 10);
  ASSERT_TRUE(RunUntil([&] { return left_of(401).second == ten; }));
  Tap(left_of(401).first->node_t_list.at("btn_duihuan").get());
  const std::string nine = Language::Instance->Format("Shop", "levelCount", 9);
  ASSERT_TRUE(RunUntil([&] { return left_of(401).second == nine; }));
  EXPECT_EQ(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GUILD_CON), 980);

  // The guild list: a pushed war list counts down.
  view->ChangeToIndex(TabIndex::guild_list);
  ASSERT_TRUE(RunUntil([&] { return view->GetGuildListView() && view->GetGuildListView()->GetCount() == 3; }));
  ASSERT_TRUE(SendMsg("SCOnWarGuildList", {{"on_war_list", nlohmann::json::array({{{"guild_name", "青龙会"},
                                                                                    {"relationship", 2},
                                                                                    {"war_left_time", 100}}})}}));
  auto war_text = [&]() -> std::string {
    ListView* list = view->GetGuildListView();
    for (int i = 1; i <= list->GetCount(); ++i)
      if (BaseRender* r = list->GetItemAt(i))
        if (dynamic_cast<Label*>(r->node_t_list.at("lbl_list_name").get())->getString() == "青龙会") {
          auto* war = dynamic_cast<Label*>(r->node_t_list.at("lbl_list_war").get());
          return war->isVisible() ? war->getString() : "";
        }
    return "";
  };
  ASSERT_TRUE(RunUntil([&] { return !war_text().empty() && view->IsWarTimerRunning(); }));
  const std::string first = war_text();
  ASSERT_TRUE(RunUntil([&] { return war_text() != first; })) << "the countdown runs";
}
