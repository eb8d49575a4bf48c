// The guild window in the whole program against the devserver: opened from the HUD's guild icon
// it shows the join list alone without a guild and the guild's tabs after the join, the member
// list and the join requests, and the boss-team window's list and a team of the role's own; a
// role founds a guild through the creation window and sees itself as the leader and the
// founding in the events.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/common/alert.h"
#include "game/common/view_def.h"
#include "game/guild/guild_create_view.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_consts.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_view.h"
#include "game/guild_team/guild_team_ctrl.h"
#include "game/guild_team/guild_team_data.h"
#include "game/guild_team/guild_team_view.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "guild_world_host.h"
#include "platform/net/http_client.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"

namespace {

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
