/*
 * Draws a modal window with a button for each opened season and stores the player's choice in
 * MythData. Showing the window flushes it, and a flush runs Redraw, which drops the old buttons
 * and builds new ones from the open season count and the selected season. A click records the
 * season, flushes the two myth window tabs that depend on it and closes. The buttons belong to the
 * page node; the view keeps references to find and remove them.
 */
#include "game/myth/myth_season_select_view.h"

#include <string>

#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/myth/myth_ctrl.h"
#include "game/myth/myth_view.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/xui.h"

MythSeasonSelectView::MythSeasonSelectView() : XuiBaseView(ViewName::MythSelectView) {
  is_modal = true;
  is_any_click_close = true;
  zorder = 5;
  config_tab = {{MythView::kLayout, MythView::kSelectRow, {0}}};
}

MythSeasonSelectView::~MythSeasonSelectView() { DeleteMe(); }

// Seasons count from 1; one that has no button gives null.
Button* MythSeasonSelectView::GetSeasonButton(int season) const {
  return season >= 1 && static_cast<size_t>(season) <= buttons_.size() ? buttons_[static_cast<size_t>(season) - 1].as<Button>()
                                                                        : nullptr;
}

void MythSeasonSelectView::LoadCallBack(int, int) {
  XUI::AddClickEventListener(GetWidget("btn_close_window"), [this] { Close(); }, true);
}

void MythSeasonSelectView::ShowIndexCallBack(int index) { Flush(index, "all", ViewValue()); }

void MythSeasonSelectView::OnFlush(const XuiFlushParam&, int) { Redraw(); }

// The buttons follow the open seasons, which grow while the window is away: each draw makes
// them again, two to a row from the list's top left.
void MythSeasonSelectView::Redraw() {
  Node* page = GetWidget("layout_myth_select");
  if (!page) return;
  // The nodes have to leave the page before their references are dropped, or the old buttons would
  // stay under the new ones.
  for (NodeRef& b : buttons_)
    if (Node* n = b.get()) n->removeFromParent();
  buttons_.clear();
  if (Node* m = mark_.get()) m->removeFromParent();
  mark_ = NodeRef();
  marked_ = 0;
  const Rect area = PlaceholderRect("ph_season_list", Rect(30, 40, 400, 190));
  const std::vector<std::string> names =
      Language::Instance ? Language::Instance->List("Myth", "EquipJueXingTypeGroup") : std::vector<std::string>{};
  const int open = MythData::GetActSeasonOpen();
  // Without a model this is 0, which matches no season, so no button is marked.
  const int selected = MythCtrl::Instance && MythCtrl::Instance->data ? MythCtrl::Instance->data->GetCurSelectSeason() : 0;
  for (int s = 1; s <= open; ++s) {
    const int col = (s - 1) % 2, row = (s - 1) / 2;
    const float x = area.origin.x + static_cast<float>(col) * (kButtonW + kButtonGapX);
    // y grows upwards, so a row is placed by its bottom edge, measured down from the area's top.
    // Season 3 gets column 0 and row 1, directly below season 1.
    const float y = area.origin.y + area.size.height - static_cast<float>(row + 1) * kButtonH - static_cast<float>(row) * kButtonGapY;
    const std::string name = static_cast<size_t>(s) <= names.size() ? names[static_cast<size_t>(s) - 1] : std::to_string(s);
    auto button = XUI::CreateButton(x, y, kButtonW, kButtonH, name, ResPath::GetCommon("btn_common"));
    Node* added = page->addChild(std::move(button), 2);
    XUI::AddClickEventListener(added, [this, s] { OnSelectSeason(s); }, true);
    buttons_.push_back(NodeRef(added));
    if (s == selected) {
      // The frame reaches 4 px past the button on all sides and is added at 3, above the buttons
      // at 2.
      auto frame = XUI::CreateImageViewScale9(x - 4, y - 4, kButtonW + 8, kButtonH + 8, ResPath::GetCommon("select_frame"));
      mark_ = NodeRef(page->addChild(std::move(frame), 3));
      marked_ = s;
    }
  }
}

void MythSeasonSelectView::OnSelectSeason(int season) {
  if (MythCtrl::Instance && MythCtrl::Instance->data) {
    // Stored before the flushes, because the tabs read the selected season when they redraw.
    MythCtrl::Instance->data->SetCurSelectSeason(season);
    if (MythCtrl::Instance->view) {
      MythCtrl::Instance->view->Flush(TabIndex::myth_fuhun, "all", ViewValue());
      MythCtrl::Instance->view->Flush(TabIndex::myth_equip, "all", ViewValue());
    }
  }
  Close();
}

void MythSeasonSelectView::ReleaseCallBack() {
  buttons_.clear();
  mark_ = NodeRef();
  marked_ = 0;
}
