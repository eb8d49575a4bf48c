// The guild boss teams on the headless stage: the invite cool-down in the model and on the invite
// rows (counting down, kept over a close and reopen, none for inviting all), the teams tab's
// create link and join buttons, the members tab's kick buttons, the reactions to each message and
// success kind, and the guild model handing its online members over (an empty list too).
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "game/common/view_def.h"
#include "game/guild/guild_consts.h"
#include "guild_window_host.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "protocol/guild_msg.h"
#include "runtime/status.h"
#include "runtime/ui/list_view.h"

namespace {

class GuildTeamTest : public GuildWindowHost {
 protected:
  GuildTeamTest() { guild_window_ = std::make_unique<RecordingWindow>(ViewName::Guild); }

  void OpenTab(int tab) {
    team_view().Open(tab);
    RunFrames(4);
  }
  static Node* W(BaseRender* r, const char* name) {
    auto it = r->node_t_list.find(name);
    return it == r->node_t_list.end() ? nullptr : it->second.get();
  }
  static std::string Text(BaseRender* r, const char* name) {
    auto* l = dynamic_cast<Label*>(W(r, name));
    return l ? l->getString() : "<none>";
  }
  static bool Shown(BaseRender* r, const char* name) {
    Node* n = W(r, name);
    return n && n->isVisible();
  }
  static void Click(Node* n) {
    ASSERT_NE(dynamic_cast<Widget*>(n), nullptr);
    dynamic_cast<Widget*>(n)->simulateClick();
  }
  std::vector<std::tuple<int, int64_t>> Operates() {
    std::vector<std::tuple<int, int64_t>> out;
    for (const auto& m : sink().Sent<CSGuildBossOperate>()) out.emplace_back(m.n_type, m.n_team_id);
    return out;
  }
  // The can-invite list as the guild model hands it over.
  void Invitable(std::vector<GuildMemberInfo> list) { team().SetTeamCanInviteList(std::move(list)); }

  std::unique_ptr<RecordingWindow> guild_window_;
};

TEST_F(GuildTeamTest, InvitingOneMemberCountsItsRowDownAndKeepsItOverAReopen) {
  Invitable({Member(701, "甲"), Member(702, "乙")});
  OpenTab(TabIndex::guild_team_player);
  ListView* list = team_view().GetInviteList();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetCount(), 2);
  BaseRender* first = list->GetItemAt(1);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(Shown(first, "btn_invite"));
  EXPECT_FALSE(Shown(first, "lbl_cd"));

  sink().ClearSent();
  Click(W(first, "btn_invite"));
  const auto sent = sink().Sent<CSGuildTeamInviteReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(std::tuple(sent[0].n_type, sent[0].n_actorId), std::tuple(1, int64_t{701}));
  EXPECT_EQ(Text(first, "lbl_cd"), "60");
  EXPECT_TRUE(Shown(first, "lbl_cd"));
  EXPECT_FALSE(Shown(first, "btn_invite"));
  RunFrames(2);
  EXPECT_TRUE(Shown(list->GetItemAt(2), "btn_invite")) << "the other member is not in cool-down";

  // Each second the row shows the whole seconds left.
  for (int second = 1; second <= 3; ++second) {
    Advance(1);
    // The row redraws on its one-second ticks, so it may show one second more than the model.
    const int64_t shown = std::stoll(Text(list->GetItemAt(1), "lbl_cd"));
    const int64_t left = team().RemainingCD(701);
    EXPECT_GE(shown, left);
    EXPECT_LE(shown, left + 1);
    EXPECT_LE(shown, 60 - second);
    EXPECT_GE(shown, 60 - second - 1);
  }

  // Closed and reopened within the minute: the row shows the seconds left.
  team_view().Close();
  Advance(10);
  OpenTab(TabIndex::guild_team_player);
  list = team_view().GetInviteList();
  ASSERT_NE(list, nullptr);
  const int left = std::stoi(Text(list->GetItemAt(1), "lbl_cd"));
  EXPECT_EQ(left, team().RemainingCD(701)) << "a new row reads the model";
  EXPECT_GE(left, 45);
  EXPECT_LE(left, 47);

  // At the end the button comes back and the label goes.
  Advance(48);
  EXPECT_TRUE(Shown(list->GetItemAt(1), "btn_invite"));
  EXPECT_FALSE(Shown(list->GetItemAt(1), "lbl_cd"));
}

TEST_F(GuildTeamTest, InvitingAllStartsNoCountdown) {
  Invitable({Member(701, "甲"), Member(702, "乙")});
  OpenTab(TabIndex::guild_team_player);
  Node* right = team_view().GetWidget("btn_team_right");
  ASSERT_NE(right, nullptr);
  EXPECT_FALSE(team_view().GetWidget("btn_team_left")->isVisible());
  sink().ClearSent();
  Click(right);
  const auto sent = sink().Sent<CSGuildTeamInviteReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(std::tuple(sent[0].n_type, sent[0].n_actorId), std::tuple(0, int64_t{0}));
  RunFrames(2);
  for (int i = 1; i <= 2; ++i) EXPECT_TRUE(Shown(team_view().GetInviteList()->GetItemAt(i), "btn_invite"));
}

TEST_F(GuildTeamTest, TheCoolDownOnlyStartsForAListedMemberOutOfCoolDown) {
  Invitable({Member(701, "甲")});
  const double start = Status::NowTime;
  team().SetTeamInviteTime(701);
  EXPECT_DOUBLE_EQ(team().GetCDTime(701), start + 60);
  Advance(5);
  team().SetTeamInviteTime(701);  // still in cool-down
  EXPECT_DOUBLE_EQ(team().GetCDTime(701), start + 60);

  // A role id not listed gets an entry at "now" while the list is not empty: later reads keep
  // that time instead of following the clock.
  const double at = Status::NowTime;
  team().SetTeamInviteTime(999);
  Advance(3);
  EXPECT_DOUBLE_EQ(team().GetCDTime(999), at);
  EXPECT_LE(team().RemainingCD(999), 0);

  // With an empty list nothing is stored.
  Invitable({});
  team().SetTeamInviteTime(998);
  Advance(3);
  EXPECT_DOUBLE_EQ(team().GetCDTime(998), Status::NowTime);

  // Once the cool-down ended a new invite starts another.
  Invitable({Member(701, "甲")});
  Advance(60);
  team().SetTeamInviteTime(701);
  EXPECT_DOUBLE_EQ(team().GetCDTime(701), Status::NowTime + 60);
}

TEST_F(GuildTeamTest, TheTeamsTabOffersTheCreateLinkOnlyWithoutTeams) {
  OpenTab(TabIndex::guild_team_apply);
  Node* link = team_view().GetWidget("layout_no_team");
  ASSERT_NE(link, nullptr);
  EXPECT_TRUE(link->isVisible());
  sink().ClearSent();
  Click(link);
  EXPECT_EQ(Operates(), (std::vector<std::tuple<int, int64_t>>{{GuildBossAskType::CreateTeamAsk, 0}}));

  // The server's list: rows with "members/5", a join button with the team id (0 when absent).
  SCGuildBossTeamInfo msg;
  msg.team_info_list = {GuildBossTeamItem{7, 123456, 2, "龙啸天"}, GuildBossTeamItem{0, 1000, 6, "无名"}};
  msg.team_info_count = 2;
  sink().Inject(msg);
  RunFrames(3);
  EXPECT_FALSE(link->isVisible());
  ListView* list = team_view().GetApplyList();
  ASSERT_EQ(list->GetCount(), 2);
  EXPECT_EQ(Text(list->GetItemAt(1), "lbl_num"), "2/5");
  EXPECT_EQ(Text(list->GetItemAt(1), "lbl_power"), "123456");
  EXPECT_EQ(Text(list->GetItemAt(2), "lbl_num"), "6/5") << "a fuller team than the size is drawn as sent";
  sink().ClearSent();
  Click(W(list->GetItemAt(1), "btn_join"));
  Click(W(list->GetItemAt(2), "btn_join"));
  Click(team_view().GetWidget("btn_team_left"));
  Click(team_view().GetWidget("btn_team_right"));
  EXPECT_EQ(Operates(), (std::vector<std::tuple<int, int64_t>>{{GuildBossAskType::IntoTeamAsk, 7},
                                                               {GuildBossAskType::IntoTeamAsk, 0},
                                                               {GuildBossAskType::FastMatchAsk, 0},
                                                               {GuildBossAskType::CreateTeamAsk, 0}}));
}

TEST_F(GuildTeamTest, OnlyTheLeaderKicksAndNeverFromTheirOwnRow) {
  struct Case {
    int64_t leader;
    std::vector<bool> kick;  // per row: the player, 801, 802
  };
  const Case cases[] = {{kMe, {false, true, true}}, {801, {false, false, false}}};
  for (const Case& c : cases) {
    SCGuildTeamInfo msg;
    msg.team_info_list = {GuildTeamMemberItem{kMe, 1, 50, "我", c.leader}, GuildTeamMemberItem{801, 2, 40, "甲", c.leader},
                          GuildTeamMemberItem{802, 3, 45, "乙", c.leader}};
    sink().Inject(msg);
    RunFrames(4);
    ASSERT_TRUE(team_view().IsOpen());
    EXPECT_EQ(team_view().GetShowIndex(), TabIndex::guild_team_info);
    ListView* list = team_view().GetMemberList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetCount(), 3);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(Shown(list->GetItemAt(i), "btn_kick"), c.kick[static_cast<size_t>(i - 1)]) << "leader " << c.leader << " row " << i;
      EXPECT_EQ(Text(list->GetItemAt(i), "lbl_state"), "在线");
    }
    EXPECT_EQ(Text(list->GetItemAt(2), "lbl_level"), "40");
  }
  sink().ClearSent();
  Click(W(team_view().GetMemberList()->GetItemAt(2), "btn_kick"));
  EXPECT_EQ(Operates(), (std::vector<std::tuple<int, int64_t>>{{GuildBossAskType::TakeOutTeam, 801}}));
}

TEST_F(GuildTeamTest, SuccessClosesBothWindowsOnlyForCreateAndJoins) {
  for (int kind : {1, 2, 3, 4, 5, 6, 9}) {
    OpenTab(TabIndex::guild_team_apply);
    guild_window_->SetOpen(true);
    const int closes = guild_window_->closes;
    sink().Inject(SCGuildTeamSuccess{kind});
    RunFrames(2);
    const bool closing = kind <= 3;
    EXPECT_EQ(team_view().IsOpen(), !closing) << "kind " << kind;
    EXPECT_EQ(guild_window_->closes - closes, closing ? 1 : 0) << "kind " << kind;
  }
}

TEST_F(GuildTeamTest, TheLeaveToInviteAsksForMembersAndOpensTheInviteTab) {
  sink().ClearSent();
  sink().Inject(SCGuildTeamInviteInfo{});
  RunFrames(4);
  EXPECT_EQ(sink().Sent<CSGetGuildMemberList>().size(), 1u);
  EXPECT_TRUE(team_view().IsOpen());
  EXPECT_EQ(team_view().GetShowIndex(), TabIndex::guild_team_player);
}

TEST_F(GuildTeamTest, TheGuildHandsOverItsOnlineMembersAfterEveryRebuild) {
  SetGuild(102);
  guild().SetGuildMemberList({Member(kMe, "我"), Member(701, "甲"), Member(702, "乙", 0), Member(703, "丙")});
  std::vector<int64_t> ids;
  for (const auto& m : team().GetTeamCanInviteList()) ids.push_back(m.role_id);
  EXPECT_EQ(ids, (std::vector<int64_t>{701, 703})) << "online and not the player";

  // Everyone else goes offline: the list empties instead of keeping the stale members.
  guild().FlushGuildMemberInfo(701, 0, 50, 0, 2);
  guild().FlushGuildMemberInfo(703, 0, 50, 0, 2);
  EXPECT_TRUE(team().GetTeamCanInviteList().empty());
}

}  // namespace
