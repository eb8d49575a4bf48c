// The guild window's guild list tab: every guild of the server in rank order with its level,
// name, leader and room, and the war's remaining time for the guilds at war with the player's,
// counted down every second on the client while a war runs (whichever tab is in front; the
// redraw reuses the list's rows). The rows carry no buttons. Guild and leader names are plain
// labels.
#include "game/common/color_tables.h"
#include "game/guild/guild_child_view/guild_page_util.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_view.h"
#include "game/time/time_util.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/list_view.h"

using namespace guild_page;

namespace {

Color4B Rgb(const C3b& c) { return Color4B{c.r, c.g, c.b, 255}; }

// The row render has the record's name; its own namespace keeps the two apart.
namespace list_page {
class GuildListItem : public BaseRender {
 protected:
  void CreateSelectEffect() override {}
  void OnFlush() override {
    const auto* g = GetData().AsObject<::GuildListItem>();
    if (!g) {
      for (const char* name : {"lbl_list_level", "lbl_list_name", "lbl_list_leader", "lbl_list_room", "lbl_list_rank"})
        SetLabel(Part(*this, name), "");
      HideWarButton();
      return;
    }
    const GuildLevelRow* level = GuildData::GetGuildLevelCfgBylevel(g->guild_level);
    if (!level) return;
    SetLabel(Part(*this, "lbl_list_rank"), std::to_string(g->guild_rank));
    SetLabel(Part(*this, "lbl_list_level"), std::to_string(g->guild_level));
    SetLabel(Part(*this, "lbl_list_name"), g->guild_name);
    SetLabel(Part(*this, "lbl_list_leader"),
             !g->leader_name.empty() ? g->leader_name
             : Language::Instance   ? Language::Instance->TextAt({"Common", "NoPost"})
                                    : std::string());
    if (auto* room = dynamic_cast<Label*>(Part(*this, "lbl_list_room"))) {
      const bool under = g->guild_member_num < level->maxMember;
      room->setString(GuildText(under ? "GuildPeopleUnder" : "GuildPeopleFull"));
      room->setTextColor(Rgb(under ? COLOR3B.COLOR_1CF21C : COLOR3B.COLOR_FF3934));
    }
    UpdateWarTimeLab(*g);
    HideWarButton();
  }

 private:
  void UpdateWarTimeLab(const ::GuildListItem& g) {
    auto* war = dynamic_cast<Label*>(Part(*this, "lbl_list_war"));
    if (!war) return;
    const bool at_war = g.war_state == 1 && g.war_left_time > 0;
    if (at_war) {
      war->setString(TimeUtil::FormatSecond2Str(g.war_left_time));
      war->setTextColor(Rgb(COLOR3B.COLOR_FF3934));
    }
    war->setVisible(at_war);
  }
  void HideWarButton() {
    if (Node* b = Part(*this, "btn_list_war")) b->setVisible(false);
  }
};
}  // namespace list_page

}  // namespace

void GuildView::InitListView() {
  Node* panel = GetWidget("layout_guild_list");
  if (!panel || guild_list_) return;
  LayoutTablePtr table = UiLayoutTables::Get("guild_ui_cfg");
  auto ph = ph_list.find("ph_guild_list");
  const Rect at = ph != ph_list.end() ? ph->second : Rect(10, 60, 760, 420);
  guild_list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                                 [] { return std::make_unique<list_page::GuildListItem>(); },
                                 table ? table->Get(kGuildListItemRow) : nullptr);
  guild_list_->SetItemsInterval(2);
  guild_list_->AddTo(panel, 5);
  UpdateWarTime(0);
}

void GuildView::OnFlushListView(const XuiFlushParam&) {
  if (!guild_list_ || !GuildData::Instance) return;
  std::vector<ViewValue> rows;
  for (const ::GuildListItem& g : GuildData::Instance->GetGuildList()) rows.push_back(ViewValue::Object(g));
  guild_list_->SetDataList(std::move(rows));
  if (GuildData::Instance->FlushWarTime(0)) CreateWarTimer();
}

void GuildView::UpdateWarTime(int change) {
  if (!GuildData::Instance) return;
  if (GuildData::Instance->FlushWarTime(change)) {
    OnFlushListView({});
    return;
  }
  if (show_index > 0) Flush(show_index, "all");
  DeleteWarTimer();
}

void GuildView::CreateWarTimer() {
  if (war_timer_ != 0) return;
  war_timer_ = GlobalTimerQuest::AddRunQuest([this] { UpdateWarTime(-1); }, 1);
}

void GuildView::DeleteWarTimer() {
  GlobalTimerQuest::CancelQuest(war_timer_);
  war_timer_ = 0;
}

void GuildView::DeleteListView() {
  DeleteWarTimer();
  guild_list_.reset();
}
