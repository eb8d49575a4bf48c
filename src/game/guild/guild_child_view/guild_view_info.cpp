// The guild window's information tab: the guild's name, head count, level and funds towards the
// next level with the upgrade button, the player's post and contribution, the leader's name and
// figure, the next-leader countdown, the guilds at war with this one, seven buttons (donate,
// disband, leave, upgrade, hand over, events, guild activity) and the ways into the build, depot
// and formation tabs, which the strip does not show. A button acts only while its
// visibility rule holds for the guild record, also when the shell presses it for a view
// parameter: a member who is not the leader never reaches the disband question. Guild and
// leader names are plain labels.
#include <algorithm>
#include <memory>
#include <utility>

#include "game/common/res_path_anim.h"
#include "game/guild/guild_child_view/guild_page_util.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_donate_view.h"
#include "game/guild/guild_view.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/widgets.h"
#include "runtime/models/other_data.h"
#include "runtime/models/role_data.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

using namespace guild_page;

namespace {

constexpr float kButtonSpace = 8;

class HostilityListItem : public BaseRender {
 protected:
  void CreateSelectEffect() override {}
  void OnFlush() override {
    const auto* g = GetData().AsObject<GuildListItem>();
    SetLabel(Part(*this, "lbl_hostility_name"), g ? g->guild_name : std::string());
  }
};

int OpenDay() {
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  return day > 0 ? day : 1;
}

std::string InfoButton(int n) { return "btn_info_" + std::to_string(n); }

}  // namespace

void GuildView::InitInfoView() {
  Node* panel = GetWidget("layout_guild_info");
  if (!panel || info_built_) return;
  info_built_ = true;
  for (int n = 1; n <= kInfoButtons; ++n)
    if (Node* b = GetWidget(InfoButton(n))) XUI::AddClickEventListener(b, [this, n] { OnClickBtn(n); }, true);
  info_activity_btn_ = GuildData::IsActivityOpen();
  if (Node* b = GetWidget(InfoButton(7))) b->setVisible(info_activity_btn_);
  // The tabs the strip never shows are reached from here: the guild's build, its depot and its
  // formation.
  const std::pair<const char*, int> tab_buttons[] = {{"btn_info_build", TabIndex::guild_build},
                                                     {"btn_info_storage", TabIndex::guild_storage},
                                                     {"btn_info_array", TabIndex::guild_array}};
  for (const auto& button : tab_buttons)
    if (Node* b = GetWidget(button.first))
      XUI::AddClickEventListener(b, [tab = button.second] {
        if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Guild, tab);
      }, true);
  LayoutTablePtr table = UiLayoutTables::Get("guild_ui_cfg");
  auto ph = ph_list.find("ph_hostility_list");
  const Rect at = ph != ph_list.end() ? ph->second : Rect(560, 90, 200, 230);
  hostility_list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                                     [] { return std::make_unique<HostilityListItem>(); },
                                     table ? table->Get(kHostilityItemRow) : nullptr);
  hostility_list_->AddTo(panel, 5);
  auto fig = ph_list.find("ph_leader_figure");
  const Vec2 fig_at = fig != ph_list.end() ? fig->second.origin : Vec2{440, 120};
  leader_display_ = std::make_unique<RoleDisplay>(panel, Sheet(&ResPath::GetRoleAnimPath), Sheet(&ResPath::GetWuqiAnimPath),
                                                  Sheet(&ResPath::GetChibangAnimPath));
  leader_display_->SetPosition(fig_at.x, fig_at.y);
  if (auto* bar = dynamic_cast<LoadingBar*>(GetWidget("prog_info_bankroll"))) {
    bankroll_bar_ = std::make_unique<ProgressBar>();
    bankroll_bar_->SetView(bar);
  }
  SetLabel(GetWidget("lbl_info_transfer"), GuildText("GuildInfoTransfer"));
  SetLabel(GetWidget("lbl_info_exp_tips"), GuildText("GuildExpTips"));
  info_timer_ = GlobalTimerQuest::AddRunQuest([this] { UpdateText(); }, 1);
}

void GuildView::OnFlushInfoView(const XuiFlushParam&) {
  if (!info_built_ || !GuildData::Instance) return;
  const GuildInfo& info = GuildData::Instance->GetGuildInfo();
  // 1. The notice: only the size prompt shows; the notice is kept, not edited here.
  SetLabel(GetWidget("lbl_info_affiche"), GuildFormat("InputGuildAffiche", static_cast<int64_t>(PUBLISH_WORD_SIZE)));
  affiche_text_ = info.private_affiche;
  if (Node* ok = GetWidget("btn_affiche_ok")) ok->setVisible(false);
  // 2. The labels.
  SetLabel(GetWidget("lbl_info_guild_name"), info.guild_name);
  SetLabel(GetWidget("lbl_info_member_num"),
           std::to_string(info.cur_member_num) + "/" + std::to_string(info.max_member_num));
  SetLabel(GetWidget("lbl_info_guild_level"),
           Language::Instance ? Language::Instance->Format("Role", "XXJi", static_cast<int64_t>(info.cur_guild_level))
                              : std::string());
  SetLabel(GetWidget("lbl_info_position"), GuildData::GetGuildPosition(info.self_position));
  SetLabel(GetWidget("lbl_info_contribution"),
           std::to_string(RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GUILD_CON) : 0));
  SetLabel(GetWidget("lbl_info_leader"), info.leader_name);
  // 3. The funds towards the next level; at the top level label and bar keep what they showed.
  const int64_t need = GuildData::GetGuildUpgradeCoin(info.cur_guild_level);
  auto* upgrade = dynamic_cast<Button*>(GetWidget(InfoButton(4)));
  if (need > 0) {
    SetLabel(GetWidget("lbl_info_bankroll"), std::to_string(info.guild_bankroll) + "/" + std::to_string(need));
    if (bankroll_bar_)
      bankroll_bar_->SetPercent(
          static_cast<float>(std::min(100.0, static_cast<double>(info.guild_bankroll) / static_cast<double>(need) * 100)));
    if (upgrade) upgrade->setEnabled(need <= info.guild_bankroll);
  } else if (upgrade) {
    upgrade->setEnabled(false);
  }
  // 4. The guilds at war with this one.
  std::vector<ViewValue> rows;
  for (const GuildListItem& g : GuildData::Instance->GetGuildList())
    if (g.war_state == 1 && g.war_left_time > 0) rows.push_back(ViewValue::Object(g));
  if (hostility_list_) hostility_list_->SetDataList(std::move(rows));
  // 5. The leader's figure.
  if (leader_display_) {
    leader_display_->SetRoleVo(info.leader_clothes_id, info.leader_arms_id, 0);
    leader_display_->Show("stand", 4);
  }
  // 6. The countdown, then which buttons show.
  UpdateText();
  for (int n = 1; n <= kInfoButtons; ++n)
    if (Node* b = GetWidget(InfoButton(n))) b->setVisible(IsInfoBtnShown(n, info));
  UpdateButtonPosition(info);
}

bool GuildView::IsInfoBtnShown(int index, const GuildInfo& info) const {
  const bool leader = info.self_position == SOCIAL_MASK_DEF::GUILD_LEADER;
  switch (index) {
    case 1:
    case 6: return true;
    case 2:
    case 5: return leader && OpenDay() != 1;
    case 3: return !leader;
    case 4: return GuildData::Instance && GuildData::Instance->IsCanEditAffiche();
    case 7: return info_built_ ? info_activity_btn_ : GuildData::IsActivityOpen();
    default: return false;
  }
}

void GuildView::UpdateButtonPosition(const GuildInfo& info) {
  for (int n : {2, 5})
    if (Node* b = GetWidget(InfoButton(n))) b->setVisible(IsInfoBtnShown(n, info));
  // The shown buttons close up from the first button's place.
  Node* first = GetWidget(InfoButton(1));
  if (!first) return;
  float x = first->getPosition().x;
  for (int n = 1; n <= kInfoButtons; ++n) {
    Node* b = GetWidget(InfoButton(n));
    if (!b || !b->isVisible()) continue;
    b->setPosition({x, b->getPosition().y});
    x += b->getContentSize().width + kButtonSpace;
  }
}

void GuildView::UpdateText() {
  Node* line = GetWidget("rich_next_leader_time");
  if (!line || !GuildData::Instance) return;
  const int64_t next = GuildData::Instance->GetGuildInfo().next_leader_time;
  const int64_t remaining = next > 0 ? next - static_cast<int64_t>(TimeCtrl::GetServerMiniTime()) : 0;
  if (remaining > 0)
    SetRich(line, RichTextUtil::EscapeRichText(GuildFormat("NextLeaderTime", TimeUtil::FormatSecond(remaining, 2))));
  line->setVisible(remaining > 0);
}

void GuildView::OnClickBtn(int index) {
  if (!GuildData::Instance) return;
  const GuildInfo& info = GuildData::Instance->GetGuildInfo();
  if (!IsInfoBtnShown(index, info)) return;
  switch (index) {
    case 1:
      if (!donate_view_) donate_view_ = std::make_unique<GulidDonateView>();
      donate_view_->Open();
      donate_view_->Flush();
      break;
    case 2:
      ShowAlert(GuildText("DelGuildAlert1"),
                [this] { ShowAlert(GuildText("DelGuildAlert2"), [] { GuildCtrl::DeleteGuildReq(); }, nullptr, "", ""); },
                nullptr, "", "");
      break;
    case 3:
      ShowAlert(GuildFormat("LeaveGuildAlert", TimeUtil::FormatSecond2Str(GuildData::GetGuildLeaveCD())),
                [] { GuildCtrl::LeaveGuild(); }, nullptr, "", "");
      break;
    case 4: GuildCtrl::UpgradeGuildReq(); break;
    case 5:
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Guild, TabIndex::guild_member);
      break;
    case 6:
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Guild, TabIndex::guild_events);
      break;
    case 7: GuildCtrl::CSGuildBossReq(GuildData::GOTO_FIGHT, 0); break;
    default: break;
  }
}

void GuildView::DeleteInfoView() {
  GlobalTimerQuest::CancelQuest(info_timer_);
  info_timer_ = 0;
  bankroll_bar_.reset();
  hostility_list_.reset();
  leader_display_.reset();
  donate_view_.reset();
  affiche_text_.clear();
  info_built_ = false;
  info_activity_btn_ = false;
}
