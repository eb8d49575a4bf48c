// The guild in the whole program against the devserver: the controller's model exists once the
// role stands in its scene and the shipped guild tables load on first use without an error line;
// sign-in asks only for the red envelope without a guild; a join through the devserver brings
// the guild list (ranked after its last page) and the depot; invitations show as one HUD tip
// that opens one alert per click with the guild's name as text; a reconnection keeps the model
// and asks for the join requests too; leaving resets the model. Entering the guild activity's
// scene opens the boss or the pao-dian side panel by the server's hour and closes the other.
// The guild window's tabs on the devserver are in guild_world_window_test.cpp and
// guild_world_pages_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/server/fuben_cfg_tables.h"
#include "config/server/guild_tables.h"
#include "game/common/alert.h"
#include "game/common/res_path.h"
#include "game/guild/guild_activity_left_view.h"
#include "game/guild/guild_activity_pd_view.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/login/login_controller.h"
#include "game/mainui/gather_bar.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_view.h"
#include "guild_world_host.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/ui/rich_text_util.h"

namespace {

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
  ASSERT_TRUE(Sync());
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
  // The pao-dian gains redraw the open panel. Awaited with the clocks held: a new role's own
  // level bubble comes every few seconds and would take the gain's image off the role.
  ASSERT_TRUE(SendMsg("SCGuildPaoDianInfo", {{"addValue", 500}, {"addCoin", 20}}));
  const int effects = Scene::Instance->GetMainRole()->GetLevelPaoDianCount();
  ASSERT_TRUE(Await([&] {
    auto* exp = dynamic_cast<Label*>(pd.GetWidget("lbl_act_pd_exp"));
    return exp && exp->getString() == "500";
  }));
  EXPECT_GT(Scene::Instance->GetMainRole()->GetLevelPaoDianCount(), effects) << "the role's effect";
  EXPECT_EQ(Scene::Instance->GetMainRole()->GetLevelPaoDianImage(), ResPath::GetMainui("txt_bhpd"));
  EXPECT_EQ(GuildData::Instance->GetGuildPaoDianInfo(), std::make_pair(int64_t{500}, int64_t{20}));
  ASSERT_TRUE(EnterScene(home));
  ASSERT_TRUE(RunUntil([&] { return !boss.IsOpen() && !pd.IsOpen(); }));
}

}  // namespace
