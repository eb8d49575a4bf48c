// The team window's drawing: members then vacancies, the captain's remove button on the other
// members only, the online texts, the name kept as text, and a removal that sends the team's id.
#include "fuben_stage_host.h"

#include "game/fuben/fuben_view/team_fuben_team_info_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/fuben_msg.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"

namespace {

using namespace fuben_stage;

// Drives the team window with injected records and reads its rows by position. Row helpers turn a
// missing row or node into empty text or "not visible", so the tests can ask about places that
// hold no member.
class TeamWindow : public FubenStage {
 protected:
  TeamFubenTeamInfoView& window() { return *fuben_->teamfuben_team_info_view; }
  void ShowTeam(int64_t me, MsgTeamFubenRecord team) {
    // The own id is set before the record arrives, because whether the remove buttons show depends
    // on comparing it with the captain's.
    RoleData::Instance->SetAttr(OBJ_ATTR::ENTITY_ID, me);
    window().Open();
    // The list must exist before the record is injected; the frames run afterwards let the window
    // draw it.
    ASSERT_TRUE(RunUntil([this] { return window().GetList() != nullptr; }, 5));
    sink().Inject(SCMyTeamFuBenInfo{std::move(team)});
    RunFrames(3);
  }
  BaseRender* Place(int i) { return window().GetList()->GetItemAt(i); }
  std::string Text(int i, const char* name) {
    BaseRender* r = Place(i);
    auto* rich = r ? dynamic_cast<RichText*>(r->node_t_list[name].get()) : nullptr;
    std::string out;
    if (rich)
      for (const RichElement& e : rich->getElements()) out += e.text;
    return out;
  }
  bool Visible(int i, const char* name) {
    BaseRender* r = Place(i);
    Node* n = r ? r->node_t_list[name].get() : nullptr;
    return n && n->isVisible();
  }
  // Team 31 with an online warrior, id 7, and an offline mage, id 8. The first name is written
  // like rich-text markup, so parsing it would change the text the test reads.
  static MsgTeamFubenRecord Two(int64_t captain) {
    return {31, captain, {{7, "{btn;1;x}", 1, 1000, 1, ""}, {8, "队员", 2, 900, 0, ""}}};
  }
};

TEST_F(TeamWindow, TwoMembersThenThreeVacancies) {
  ShowTeam(7, Two(7));
  ASSERT_EQ(window().GetList()->GetCount(), TeamFubenTeamInfoView::MaxRoleCount);
  EXPECT_EQ(Text(1, "rich_name"), "{btn;1;x}") << "a player's name shows as written";
  EXPECT_EQ(Text(1, "rich_role_job"), "战士");
  EXPECT_EQ(Text(1, "rich_role_combat"), "1000");
  EXPECT_EQ(Text(1, "rich_role_status"), "在线");
  EXPECT_EQ(Text(2, "rich_role_status"), "离线");
  EXPECT_EQ(Text(2, "rich_role_job"), "法师");
  // Two members fill places 1 and 2 of five, which leaves 3 to 5 vacant.
  for (int i = 3; i <= 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Visible(i, "rich_no_role"));
    EXPECT_EQ(Text(i, "rich_no_role"), "空位");
    EXPECT_EQ(Text(i, "rich_name"), "");
  }
  EXPECT_FALSE(Visible(1, "rich_no_role"));
}

TEST_F(TeamWindow, OnlyTheCaptainRemovesAndNeverHimself) {
  struct Case {
    const char* what;
    int64_t me;
    bool kick_1, kick_2;
  };
  // The same team is shown to both roles, so only the own id can explain the different buttons.
  for (const Case& k : {Case{"the captain", 7, false, true}, Case{"a member", 8, false, false}}) {
    SCOPED_TRACE(k.what);
    ShowTeam(k.me, Two(7));
    EXPECT_EQ(Visible(1, "btn_kick_team"), k.kick_1);
    EXPECT_EQ(Visible(2, "btn_kick_team"), k.kick_2);
    for (int i = 3; i <= 5; ++i) EXPECT_FALSE(Visible(i, "btn_kick_team")) << i;
  }
  // Clears what the loop sent, then shows the team as the captain again, since the loop ended with
  // the plain member.
  sink().ClearSent();
  ShowTeam(7, Two(7));
  dynamic_cast<Widget*>(Place(2)->node_t_list["btn_kick_team"].get())->simulateClick();
  const auto kicks = sink().Sent<CSTeamFubenKickOutAsk>();
  ASSERT_EQ(kicks.size(), 1u);
  // The team id comes from the injected record and the actor id from the clicked row, 31 and 8
  // here.
  EXPECT_EQ(kicks[0].teamId, 31);
  EXPECT_EQ(kicks[0].actorId, 8);
}

TEST_F(TeamWindow, OpeningAsksAndAnEmptyTeamCloses) {
  sink().ClearSent();
  ShowTeam(7, Two(7));
  EXPECT_EQ(sink().Sent<CSMyTeamFubenInfoAsk>().size(), 1u);
  // The same team without members: the window closes itself instead of drawing five vacancies.
  sink().Inject(SCMyTeamFuBenInfo{MsgTeamFubenRecord{31, 7, {}}});
  RunFrames(3);
  EXPECT_FALSE(window().IsOpen());
}

}  // namespace
