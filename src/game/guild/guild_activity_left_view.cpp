#include "game/guild/guild_activity_left_view.h"

#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/guild/guild_act_rank_item.h"
#include "game/guild/guild_activity_pd_view.h"
#include "game/guild/guild_child_view/guild_page_util.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_view.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"

using namespace guild_page;

GuildActivityLeftView::GuildActivityLeftView() : XuiBaseView(ViewName::GuildActivityLeftView) {
  texture_path_list = {"res/xui/guild.png"};
  isAdaptNotch = true;
  config_tab = {{"guild_ui_cfg", 26, {0}}};
}

GuildActivityLeftView::~GuildActivityLeftView() { DeleteMe(); }

void GuildActivityLeftView::LoadCallBack(int, int) {
  if (Node* arrow = GetWidget("img_on_off")) XUI::AddClickEventListener(arrow, [this] { OnClickFold(); }, true);
  if (Node* b = GetWidget("btn_Guild")) XUI::AddClickEventListener(b, [this] { SelectPage(1); }, true);
  if (Node* b = GetWidget("btn_Person")) XUI::AddClickEventListener(b, [this] { SelectPage(2); }, true);
  SelectPage(GuildBossTabList::GUILD_RANK);
  PlaceRoot();
}

void GuildActivityLeftView::RefreshAdaptNotchPos() { PlaceRoot(); }

void GuildActivityLeftView::PlaceRoot() { ActivityPanelPlace(GetRootNode(), real_x_); }

bool GuildActivityLeftView::IsPageBuilt(int page) const { return page >= 1 && page <= 2 && built_[page]; }

ListView* GuildActivityLeftView::GetPageList(int page) const {
  return page >= 1 && page <= 2 ? lists_[static_cast<size_t>(page)].get() : nullptr;
}

void GuildActivityLeftView::SelectPage(int page) {
  if (page < 1 || page > 2) return;
  select_page_ = page;
  if (auto* b = dynamic_cast<Button*>(GetWidget("btn_Guild")))
    b->loadTextures(ResPath::GetGuild(page == 1 ? "btn_guild_select" : "btn_guild_normal"));
  if (auto* b = dynamic_cast<Button*>(GetWidget("btn_Person")))
    b->loadTextures(ResPath::GetGuild(page == 2 ? "btn_person_select" : "btn_person_normal"));
  for (int p = 1; p <= 2; ++p)
    if (Node* layout = GetWidget("layout_left_page_" + std::to_string(p))) layout->setVisible(p == page);
  if (!built_[static_cast<size_t>(page)]) {
    const std::string n = std::to_string(page);
    Node* layout = GetWidget("layout_left_page_" + n);
    if (!layout) return;
    built_[static_cast<size_t>(page)] = true;
    auto ph = ph_list.find("ph_left_list_" + n);
    const Rect at = ph != ph_list.end() ? ph->second : Rect(10, 70, 240, 180);
    LayoutTablePtr table = UiLayoutTables::Get("guild_ui_cfg");
    auto& list = lists_[static_cast<size_t>(page)];
    list = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                            [] { return std::make_unique<GuildLeftActRankItem>(); },
                            table ? table->Get(kRankItemRow) : nullptr);
    list->AddTo(layout, 5);
  }
  DrawPage(page);
}

void GuildActivityLeftView::RefreshView(int32_t n_type) {
  if (IsPageBuilt(n_type)) DrawPage(n_type);
}

void GuildActivityLeftView::DrawPage(int page) {
  if (!GuildData::Instance) return;
  const SCGuildBossRankInfo& r = GuildData::Instance->GetGuildActivityRankInfo(page);
  const std::string n = std::to_string(page);
  SetLabel(GetWidget("lbl_left_rank_" + n), r.rank == 0 ? GuildText("GuildNoRank") : std::to_string(r.rank));
  SetLabel(GetWidget("lbl_left_damage_" + n), NumToStr(r.damge));
  std::vector<ViewValue> rows;
  for (const GuildActRankRow& row : r.rankList) rows.push_back(ViewValue::Object(row));
  if (ListView* list = GetPageList(page)) list->SetDataList(std::move(rows));
}

void GuildActivityLeftView::OnClickFold() {
  folded_ = !folded_;
  ActivityPanelFold(GetWidget("layout_info_view"), GetWidget("img_on_off"), folded_);
}

void GuildActivityLeftView::ReleaseCallBack() {
  for (auto& l : lists_) l.reset();
  built_ = {};
  select_page_ = 0;
  folded_ = false;
  real_x_.reset();
}
