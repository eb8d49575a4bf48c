// The boss card manual's card picker.
#include "game/boss_illustrated/boss_preview_view.h"

#include <optional>
#include <vector>

#include "game/boss_illustrated/boss_illustrated_ctrl.h"
#include "game/boss_illustrated/boss_illustrated_data.h"
#include "game/boss_illustrated/boss_illustrated_view.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {
// Both lists are added to the layout at this same z.
constexpr int kPickerListZ = 20;
}  // namespace

// The picker takes its layout from the manual's own layout table, BossIllustratedView::kLayout.
BossPreviewView::BossPreviewView() : XuiBaseView("BossPreviewView") {
  is_any_click_close = true;
  def_index = 1;
  texture_path_list = {"res/xui/mars.png"};
  config_tab = {{BossIllustratedView::kLayout, 5, {0}}};
}

// DeleteMe runs here while the object is still a BossPreviewView. From the base destructor a
// virtual call would no longer reach this class's ReleaseCallBack.
BossPreviewView::~BossPreviewView() { DeleteMe(); }

// The card grid is built before the group list because choosing a group fills the grid:
// SelectGroup returns early while card_grid_ is null. Both select callbacks are set before any
// data goes in, so the first selection at the end finds them in place.
void BossPreviewView::LoadCallBack(int, int) {
  Node* layout = GetWidget("layout_select_boss");
  if (!layout) return;
  // 1. The card grid, two a row; then the groups, the first chosen.
  {
    const Rect r = PlaceholderRect("ph_select_card_list", Rect(224, 14, 380, 420));
    std::optional<LayoutRecord> item = ListItemRecord("ph_select_card_cell");
    // When the placeholder has no item record, Create gets null instead of a pointer into the
    // local optional.
    card_grid_ = GridScroll::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, kCardColumns,
                                    [] { return std::make_unique<BossIllustratedRender>(); }, item ? &*item : nullptr);
    card_grid_->SetJumpDirection(ListView::Top);
    card_grid_->SetSelectCallBack([this](BaseRender* render, int) { SelectCard(render); });
    card_grid_->AddTo(layout, kPickerListZ);
  }
  {
    const Rect r = PlaceholderRect("ph_select_group_list", Rect(14, 14, 200, 420));
    std::optional<LayoutRecord> item = ListItemRecord("ph_select_group_cell");
    group_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                   [] { return std::make_unique<BossGroupRender>(); }, item ? &*item : nullptr);
    group_list_->SetJumpDirection(ListView::Top);
    group_list_->SetSelectCallBack([this](BaseRender* row, int) { SelectGroup(row); });
    group_list_->AddTo(layout, kPickerListZ);
  }
  XUI::AddClickEventListener(GetWidget("btn_select_close"), [this] { Close(); }, true);
  if (BossIllustratedData* d = BossIllustratedData::Instance) {
    std::vector<ViewValue> groups;
    // Only the slots go into a row, not the group number. SelectGroup later takes the number from
    // the row's position, so the groups must come out of GetAllConfing in the order 1, 2, 3 and so
    // on.
    for (const auto& [group, slots] : d->GetAllConfing()) groups.push_back(ViewValue::Object(slots));
    group_list_->SetDataList(std::move(groups));
    group_list_->JumpToTop();
    // With no groups nothing is selected, and the card grid stays empty.
    if (group_list_->GetCount() > 0) group_list_->SelectIndex(1);
  }
}

// 2. A group shows its slots from the top.
void BossPreviewView::SelectGroup(BaseRender* row) {
  BossIllustratedData* d = BossIllustratedData::Instance;
  if (!row || !d || !card_grid_) return;
  // The row index doubles as the group number: choosing the second row asks for the configuration
  // of group 2.
  cur_group_ = row->GetIndex();
  std::vector<ViewValue> cards;
  for (const auto& [index, card] : d->GetEachGroupConfing(cur_group_)) cards.push_back(ViewValue::Object(card));
  card_grid_->SetDataList(std::move(cards));
  card_grid_->JumpToTop();
}

// 3. An activated card goes to the devour tab; a locked one does nothing.
void BossPreviewView::SelectCard(BaseRender* render) {
  // A null render or one of another type gives a null card, and the check below then ends the
  // call.
  const auto* r = dynamic_cast<BossIllustratedRender*>(render);
  const BossIllustratedCard* card = r ? r->Card() : nullptr;
  if (!card || !card->IsActivated() || !ViewManager::Instance) return;
  // The card is copied first because the pointer leads into a render of this picker's grid, and
  // the steps below open another window and close this one.
  const BossIllustratedCard chosen = *card;
  // The tab is opened first, then flushed with the card under the key item_data.
  ViewManager::Instance->Open(ViewName::BossIllustratedView, TabIndex::bossillustrated_eat);
  ViewManager::Instance->FlushView(ViewName::BossIllustratedView, TabIndex::bossillustrated_eat, "item_data",
                                   ViewValue::Object(chosen));
  Close();
}

// Group 0 stands for no choice; the next load selects the first group again.
void BossPreviewView::ReleaseCallBack() {
  group_list_.reset();
  card_grid_.reset();
  cur_group_ = 0;
}
