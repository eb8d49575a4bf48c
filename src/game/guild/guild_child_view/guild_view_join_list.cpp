// The guild window's join list tab: every guild of the server with its place, name, leader, level
// and whether it has room, a join button per guild, the cooldown before the role may apply
// again, the next-leader tip of the first server day and the button that opens the creation
// window. The client judges neither the cooldown nor the room: the server does.
#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/guild/guild_child_view/guild_page_util.h"
#include "game/guild/guild_create_view.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_view.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/models/other_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"

using namespace guild_page;

namespace {


Label* LabelOf(const BaseRender& r, const char* name) { return dynamic_cast<Label*>(Part(r, name)); }
Color4B Opaque(const C3b& c) { return Color4B{c.r, c.g, c.b, 255}; }

// One guild of the join list.
class JoinGuildListItem : public BaseRender {
 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    if (Node* btn = Part(*this, "btn_join_guild")) XUI::AddClickEventListener(btn, [this] { OnClickJoinReq(); }, true);
  }
  void OnFlush() override {
    const auto* g = GetData().AsObject<GuildListItem>();
    if (!g) {
      for (const char* name : {"lbl_join_rank", "lbl_join_name", "lbl_join_leader", "lbl_join_level", "lbl_join_room"})
        if (Label* l = LabelOf(*this, name)) l->setString("");
      if (Node* btn = Part(*this, "btn_join_guild")) btn->setVisible(false);
      return;
    }
    // A level without a row keeps what the row showed.
    const GuildLevelRow* level = GuildData::GetGuildLevelCfgBylevel(g->guild_level);
    if (!level) return;
    if (Node* btn = Part(*this, "btn_join_guild")) btn->setVisible(true);
    if (Label* l = LabelOf(*this, "lbl_join_rank")) l->setString(std::to_string(g->guild_rank));
    if (Label* l = LabelOf(*this, "lbl_join_name")) l->setString(g->guild_name);
    if (Label* l = LabelOf(*this, "lbl_join_leader"))
      l->setString(g->leader_name.empty() && Language::Instance ? Language::Instance->TextAt({"Common", "NoPost"})
                                                                : g->leader_name);
    if (Label* l = LabelOf(*this, "lbl_join_level")) l->setString(std::to_string(g->guild_level));
    if (Label* l = LabelOf(*this, "lbl_join_room")) {
      const bool room = g->guild_member_num < level->maxMember;
      l->setString(GuildText(room ? "GuildPeopleUnder" : "GuildPeopleFull"));
      l->setTextColor(Opaque(room ? COLOR3B.COLOR_1CF21C : COLOR3B.COLOR_FF3934));
    }
  }

 private:
  void OnClickJoinReq() {
    const auto* g = GetData().AsObject<GuildListItem>();
    if (g && g->guild_id != 0) GuildCtrl::SubmitJoinGuildReq(g->guild_id);
  }
};

}  // namespace

void GuildView::InitJoinListView() {
  Node* panel = GetWidget("layout_join_list");
  if (!panel || join_list_) return;
  LayoutTablePtr table = UiLayoutTables::Get("guild_ui_cfg");
  auto ph = ph_list.find("ph_join_list");
  const Rect at = ph != ph_list.end() ? ph->second : Rect(10, 110, 760, 330);
  join_list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                                [] { return std::make_unique<JoinGuildListItem>(); },
                                table ? table->Get(kJoinListItemRow) : nullptr);
  join_list_->SetItemsInterval(2);
  join_list_->AddTo(panel, 5);
  // The next-leader tip shows on the first server day only (a day not known counts as the first).
  const int days = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 1;
  if (Node* tip = GetWidget("lbl_next_leader_tip")) tip->setVisible((days > 0 ? days : 1) == 1);
  if (Node* btn = GetWidget("btn_open_create_guild"))
    XUI::AddClickEventListener(btn, [this] { OnOpenCreateGuild(); }, true);
}

void GuildView::OnFlushJoinListView(const XuiFlushParam&) {
  if (join_list_ && GuildData::Instance) {
    std::vector<ViewValue> rows;
    for (const GuildListItem& g : GuildData::Instance->GetGuildList()) rows.push_back(ViewValue::Object(g));
    // The view is filled with empty rows below the guilds.
    const size_t rows_in_view = join_list_->GetItemSize().height > 0
                                    ? static_cast<size_t>(join_list_->GetView()->getContentSize().height /
                                                          join_list_->GetItemSize().height)
                                    : 0;
    while (rows.size() < rows_in_view) rows.emplace_back();
    join_list_->SetDataList(std::move(rows));
  }
  ShowCD();
}

void GuildView::DeleteJoinListView() {
  join_list_.reset();
  GlobalTimerQuest::CancelQuest(join_cd_timer_);
  join_cd_timer_ = 0;
}

void GuildView::OnOpenCreateGuild() {
  if (GuildCtrl::Instance)
    if (GuildCreateView* create = GuildCtrl::Instance->GetCreateView()) create->Open();
}

void GuildView::ShowCD() {
  GlobalTimerQuest::CancelQuest(join_cd_timer_);
  join_cd_timer_ = 0;
  if (GuildData::Instance && !GuildData::Instance->CanApplyGuild() && GlobalTimerQuest::Instance)
    join_cd_timer_ = GlobalTimerQuest::AddRunQuest([this] { OnUpdaetCDLbl(); }, 1);
  OnUpdaetCDLbl();
}

void GuildView::OnUpdaetCDLbl() {
  auto* label = dynamic_cast<Label*>(GetWidget("lbl_join_cd"));
  const GuildData* data = GuildData::Instance;
  if (!data || data->CanApplyGuild()) {
    if (label) label->setString("");
    GlobalTimerQuest::CancelQuest(join_cd_timer_);
    join_cd_timer_ = 0;
    return;
  }
  const int64_t left = data->GetApplyCd() - static_cast<int64_t>(TimeCtrl::GetServerTime());
  if (label) label->setString(GuildText("LeaveGuildCD") + TimeUtil::FormatSecond(left, 3));
}
