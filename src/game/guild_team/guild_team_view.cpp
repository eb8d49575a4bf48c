// The guild boss team window: settings and layout rows, the three lists built on each tab's
// first load, the bottom buttons wired once per build, the row renders (the invite rows count
// down their member's cool-down) and the release.
#include "game/guild_team/guild_team_view.h"

#include <string>
#include <vector>

#include "config/server/guild_tables.h"
#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/guild/guild_consts.h"
#include "game/guild_team/guild_team_ctrl.h"
#include "game/guild_team/guild_team_data.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

// Selects the row class in MakeList, whose parameter is a plain int because the header does not
// know this enum.
enum ListKind { kApply = 1, kInvite = 2, kMember = 3 };

// May be null, so callers test the result before they use it.
GuildTeamData* Model() { return GuildTeamData::Instance; }

std::string ProfName(int32_t prof) {
  return Language::Instance ? Language::Instance->TextAt({"Common", "ProfName", prof}) : std::string();
}
std::string TeamText(const char* key) {
  return Language::Instance ? Language::Instance->TextAt({"Guild", "Team", key}) : std::string();
}

// Finds a named node of a row, or null when the row's layout has none. SetText and SetShown build
// on this and skip a missing node, so a layout without some label still works.
Node* Part(const BaseRender& r, const char* name) {
  auto it = r.node_t_list.find(name);
  return it == r.node_t_list.end() ? nullptr : it->second.get();
}
void SetText(const BaseRender& r, const char* name, const std::string& text) {
  if (auto* l = dynamic_cast<Label*>(Part(r, name))) l->setString(text);
}
void SetShown(const BaseRender& r, const char* name, bool shown) {
  if (Node* n = Part(r, name)) n->setVisible(shown);
}

// Gives the placeholder's rectangle, or the fallback when the layout does not define it.
Rect PlaceOf(const XuiPhList& ph, const char* name, Rect fallback) {
  auto it = ph.find(name);
  return it == ph.end() ? fallback : it->second;
}

}  // namespace

// ---------------------------------------------------------------------------------- renders

void GuildTeamApplyRender::CreateChild() {
  BaseRender::CreateChild();
  if (Node* btn = Part(*this, "btn_join"))
    XUI::AddClickEventListener(btn, [this] {
      // The team is read at the click and not when the button is wired, because the row can be
      // given other data in between.
      if (const auto* team = GetData().AsObject<GuildBossTeamItem>())
        GuildTeamCtrl::CSGuildBossOperateReq(GuildBossAskType::IntoTeamAsk, team->n_team_id);
    }, true);
}

void GuildTeamApplyRender::OnFlush() {
  const auto* team = GetData().AsObject<GuildBossTeamItem>();
  if (!team) return;
  // The limit comes from the server table and not from the team; without the table a team of 3
  // reads "3/0".
  const int32_t max_num = GuildBossCfgNew ? GuildBossCfgNew->TeamMaxNum : 0;
  SetText(*this, "lbl_power", std::to_string(team->n_total_power));
  SetText(*this, "lbl_num", std::to_string(team->n_member_num) + "/" + std::to_string(max_num));
  SetText(*this, "lbl_leader", team->s_leader_name);
}

// The timer's callback holds a raw pointer to this row, so it has to be cancelled before the row
// is gone.
GuildTeamInviteRender::~GuildTeamInviteRender() { StopTimer(); }

void GuildTeamInviteRender::StopTimer() {
  if (timer_) GlobalTimerQuest::CancelQuest(timer_);
  // 0 stands for no timer, which makes a second call harmless.
  timer_ = 0;
}

void GuildTeamInviteRender::CreateChild() {
  BaseRender::CreateChild();
  if (Node* btn = Part(*this, "btn_invite"))
    XUI::AddClickEventListener(btn, [this] {
      const auto* m = GetData().AsObject<GuildMemberInfo>();
      if (!m) return;
      const int64_t role_id = m->role_id;
      // The cool-down is started before the Flush below, which would otherwise find none and leave
      // the invite button showing.
      if (Model()) Model()->SetTeamInviteTime(role_id);
      GuildTeamCtrl::CSGuildTeamInviteReq(1, role_id);
      // The row shows its full cool-down at once; the tab's redraw follows on the next frame.
      Flush();
    }, true);
}

// Draws the row and also serves as the timer's tick: each run works out the remaining seconds
// afresh from the model, so a late tick does not make the count drift.
void GuildTeamInviteRender::OnFlush() {
  const auto* m = GetData().AsObject<GuildMemberInfo>();
  if (!m) {
    // A row that has lost its data must not go on ticking for its former member.
    StopTimer();
    return;
  }
  // A render handed to another member counts that member's cool-down from now on.
  if (timer_ && counted_role_ != m->role_id) StopTimer();
  counted_role_ = m->role_id;
  SetText(*this, "lbl_prof", ProfName(m->prof));
  SetText(*this, "lbl_level", std::to_string(m->level));
  SetText(*this, "lbl_name", m->name);
  const int64_t remaining = Model() ? Model()->RemainingCD(m->role_id) : 0;
  // While whole seconds remain, the label takes the button's place, so the member can't be invited
  // again from this row.
  if (remaining > 0) {
    SetText(*this, "lbl_cd", std::to_string(remaining));
    SetShown(*this, "lbl_cd", true);
    SetShown(*this, "btn_invite", false);
    // One timer serves the whole count. With 60 s left it is set to run once a second, 60 times;
    // the flushes in between find it pending and only renew the label. Without the test each tick
    // would add another timer.
    if (!GlobalTimerQuest::IsPending(timer_) && GlobalTimerQuest::Instance)
      timer_ = GlobalTimerQuest::AddTimesTimer([this] { Flush(); }, 1, static_cast<int>(remaining));
    return;
  }
  // Reached at 0 or below, so the button returns during the last fraction of a second: 0.4 s left
  // already counts as 0.
  StopTimer();
  SetShown(*this, "lbl_cd", false);
  SetShown(*this, "btn_invite", true);
}

void GuildTeamMemberRender::CreateChild() {
  BaseRender::CreateChild();
  // The button stays hidden until a flush has compared the team's leader with the player.
  SetShown(*this, "btn_kick", false);
  if (Node* btn = Part(*this, "btn_kick"))
    XUI::AddClickEventListener(btn, [this] {
      if (const auto* m = GetData().AsObject<GuildTeamMemberItem>())
        GuildTeamCtrl::CSGuildBossOperateReq(GuildBossAskType::TakeOutTeam, m->n_member_id);
    }, true);
}

void GuildTeamMemberRender::OnFlush() {
  const auto* m = GetData().AsObject<GuildTeamMemberItem>();
  if (!m) return;
  SetText(*this, "lbl_prof", ProfName(m->n_member_job));
  SetText(*this, "lbl_level", std::to_string(m->n_member_num));
  SetText(*this, "lbl_name", m->s_member_name);
  SetText(*this, "lbl_state", TeamText("Online"));
  const int64_t me = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ENTITY_ID) : 0;
  // Only the leader may kick, and not himself: with leader 7, player 7 sees the button on member 9
  // but not on his own row, and player 9 sees it on no row.
  SetShown(*this, "btn_kick", m->n_leader_id == me && m->n_member_id != m->n_leader_id);
}

// ---------------------------------------------------------------------------------- window

GuildTeamView::GuildTeamView() : XuiBaseView(ViewName::GuildTeam) {
  SetModal(true);
  texture_path_list = {"res/xui/f_team.png", "res/xui/title.png"};
  def_index = TabIndex::guild_team_apply;
  using namespace TabIndex;
  // Each entry ties a layout row to the tabs that use it: row 6 serves all three, row 7 the teams
  // and invite tabs, and rows 8, 9 and 10 one tab each.
  config_tab = {{kLayoutName, 6, {guild_team_apply, guild_team_player, guild_team_info}},
                {kLayoutName, 7, {guild_team_player, guild_team_apply}},
                {kLayoutName, 8, {guild_team_player}},
                {kLayoutName, 9, {guild_team_info}},
                {kLayoutName, 10, {guild_team_apply}}};
}

GuildTeamView::~GuildTeamView() { DeleteMe(); }

// Builds one tab's list inside the given panel. It returns null when the panel is not there; the
// member then stays empty, and the next load of that tab tries again.
std::unique_ptr<ListView> GuildTeamView::MakeList(const char* ph, const char* parent, int item_row, int kind) {
  Node* panel = GetWidget(parent);
  if (!panel) return nullptr;
  LayoutTablePtr table = UiLayoutTables::Get(kLayoutName);
  // Without the placeholder the list sits at 30, 90 and is 700 wide and 360 high.
  const Rect at = PlaceOf(ph_list, ph, Rect(30, 90, 700, 360));
  auto list = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                               [kind]() -> std::unique_ptr<BaseRender> {
                                 if (kind == kApply) return std::make_unique<GuildTeamApplyRender>();
                                 if (kind == kInvite) return std::make_unique<GuildTeamInviteRender>();
                                 // Any kind other than the first two gets a member row.
                                 return std::make_unique<GuildTeamMemberRender>();
                               },
                               table ? table->Get(item_row) : nullptr);
  list->SetItemsInterval(4);
  list->AddTo(panel, 5);
  return list;
}

void GuildTeamView::LoadCallBack(int index, int /*loaded_times*/) {
  using namespace TabIndex;
  // The bottom buttons belong to the teams and invite tabs: wired once, on the first load that
  // builds them.
  if (!buttons_wired_ && GetWidget("btn_team_left")) {
    // Set before wiring and cleared on release, so loading a second tab of the same build does not
    // add the click handlers again.
    buttons_wired_ = true;
    if (Node* b = GetWidget("btn_team_left")) XUI::AddClickEventListener(b, [this] { OnClickLeftBtn(); }, true);
    if (Node* b = GetWidget("btn_team_right")) XUI::AddClickEventListener(b, [this] { OnClickRightBtn(); }, true);
  }
  if (index == guild_team_apply && !apply_list_) {
    apply_list_ = MakeList("ph_team_list", "layout_team_apply", kApplyItemRow, kApply);
    if (Node* link = GetWidget("layout_no_team"))
      XUI::AddClickEventListener(link, [] { GuildTeamCtrl::CSGuildBossOperateReq(GuildBossAskType::CreateTeamAsk, 0); });
    // A flush that came before the list existed did nothing, so the new list is filled from the
    // model right here. The other two tabs do the same.
    FlushApply();
  } else if (index == guild_team_player && !invite_list_) {
    invite_list_ = MakeList("ph_invite_list", "layout_team_invite", kInviteItemRow, kInvite);
    FlushInvite();
  } else if (index == guild_team_info && !member_list_) {
    member_list_ = MakeList("ph_member_list", "layout_team_member", kMemberItemRow, kMember);
    FlushMember();
  }
}

// Gives the two shared buttons the look of the shown tab. The player's own team matches neither
// branch and leaves them as they were, and if either button is missing nothing changes.
void GuildTeamView::SetBottomButtons(int index) {
  using namespace TabIndex;
  auto* left = dynamic_cast<Button*>(GetWidget("btn_team_left"));
  auto* right = dynamic_cast<Button*>(GetWidget("btn_team_right"));
  if (!left || !right) return;
  if (index == guild_team_apply) {
    // Needed after a visit to the invite tab, which hides this button.
    left->setVisible(true);
    left->loadTextures(ResPath::GetFButtonImg("quick_join"));
    right->loadTextures(ResPath::GetFButtonImg("team_btn_1"));
  } else if (index == guild_team_player) {
    left->setVisible(false);
    left->loadTextures(ResPath::GetFButtonImg("062"));
    right->loadTextures(ResPath::GetFButtonImg("all_invite"));
  }
}

void GuildTeamView::OnClickLeftBtn() {
  // The handler is wired once for all tabs, so the action is chosen by the tab shown at the click.
  if (GetShowIndex() == TabIndex::guild_team_apply)
    GuildTeamCtrl::CSGuildBossOperateReq(GuildBossAskType::FastMatchAsk, 0);
}

// On the teams tab this creates a team; on the invite tab it sends type 0 with id 0, which invites
// every online member. These requests start no cool-down in the rows.
void GuildTeamView::OnClickRightBtn() {
  if (GetShowIndex() == TabIndex::guild_team_apply)
    GuildTeamCtrl::CSGuildBossOperateReq(GuildBossAskType::CreateTeamAsk, 0);
  else if (GetShowIndex() == TabIndex::guild_team_player)
    GuildTeamCtrl::CSGuildTeamInviteReq(0, 0);
}

void GuildTeamView::OnFlush(const XuiFlushParam& param_t, int index) {
  // Only the key "all" redraws; a flush with other keys alone is ignored.
  if (!param_t.count("all")) return;
  if (index == TabIndex::guild_team_apply)
    FlushApply();
  else if (index == TabIndex::guild_team_player)
    FlushInvite();
  else if (index == TabIndex::guild_team_info)
    FlushMember();
}

void GuildTeamView::FlushApply() {
  // The list is null before the tab's first load and after a release. Such a flush can be dropped,
  // since the load fills the list from the model.
  if (!apply_list_ || !Model()) return;
  std::vector<ViewValue> rows;
  // The row render asks for its data by this same type and draws nothing on a mismatch, so change
  // the type in both places together.
  for (const GuildBossTeamItem& t : Model()->GetTeamList()) rows.push_back(ViewValue::Object(t));
  apply_list_->SetDataList(std::move(rows));
  // While the guild has no team: "暂无队伍,请" and the create link; otherwise no text.
  const bool no_team = Model()->GetTeamListCount() == 0;
  // Text and link follow the server's count together: at 0 the text appears with its create part
  // in green and the link can be clicked; at 2 the text is emptied and the link hidden.
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_no_team")))
    RichTextUtil::ParseRichText(rich, no_team ? TeamText("NoTeam") + "{wordcolor;00ff00;" + TeamText("CreateTeam") + "}" : "");
  if (Node* link = GetWidget("layout_no_team")) link->setVisible(no_team);
}

void GuildTeamView::FlushInvite() {
  if (!invite_list_ || !Model()) return;
  std::vector<ViewValue> rows;
  for (const GuildMemberInfo& m : Model()->GetTeamCanInviteList()) rows.push_back(ViewValue::Object(m));
  // A new list may hand a row another member; the row notices the changed role id and restarts its
  // countdown.
  invite_list_->SetDataList(std::move(rows));
}

void GuildTeamView::FlushMember() {
  if (!member_list_ || !Model()) return;
  std::vector<ViewValue> rows;
  for (const GuildTeamMemberItem& m : Model()->GetTeamNumberList()) rows.push_back(ViewValue::Object(m));
  member_list_->SetDataList(std::move(rows));
}

// LoadCallBack builds a list only where the pointer is null, so the lists must be dropped here for
// the next build to make new ones. Invite rows cancel their timers as they are destroyed.
void GuildTeamView::ReleaseCallBack() {
  apply_list_.reset();
  invite_list_.reset();
  member_list_.reset();
  // The next build has new buttons, which would get no click handlers if this stayed true.
  buttons_wired_ = false;
}
