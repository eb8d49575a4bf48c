// HundRedActivityView: the gold-pig showcase page: the monster flush's rewards in a centred row.
// No request and no server record.
#include "game/hundred_activity/hund_red_activity_view.h"

#include <algorithm>

#include "game/hundred_activity/hund_red_activity_ctrl.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"

namespace {

// InitMonster makes the list inside the layout's placeholder and FlushMonster works out its width
// from the number of rewards, moves it to the middle and fills it. The rewards come straight from
// the activity's config through AwardCells. This spacing serves both as the list's interval and in
// the width sum, and the row would sit off centre if the two differed.
constexpr float kGoldPigCellSpace = 12;
constexpr int kGoldPigZ = 10;

}  // namespace

void HundRedActivityView::InitMonster() {
  Node* page = PageOf(TabIndex::hundred_act_gold_pig);
  auto at = ph_list.find("ph_gold_pig_list");
  // There is no fallback rectangle: without the page or the placeholder no list is made, and
  // FlushMonster then returns at once.
  if (!gold_pig_list_ && page && at != ph_list.end()) {
    const Rect r = at->second;
    gold_pig_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                      [] { return std::make_unique<CommonCell>(); });
    gold_pig_list_->SetItemsInterval(kGoldPigCellSpace);
    gold_pig_list_->AddTo(page, kGoldPigZ);
  }
  FlushMonster();
}

void HundRedActivityView::FlushMonster() {
  if (!gold_pig_list_) return;
  std::vector<ViewValue> cells = AwardCells(HundRedActivityData::GetHundRedActCfg()->flushMonCfg.award, true);
  // Centred horizontally in the placeholder: the list is as wide as its cells.
  if (auto at = ph_list.find("ph_gold_pig_list"); at != ph_list.end())
    if (ScrollView* sv = gold_pig_list_->GetView()) {
      const Rect r = at->second;
      const float n = static_cast<float>(cells.size());
      // n cells have n - 1 gaps: 3 cells take three times kSize plus 24. Zero is handled apart, as
      // the formula would give -12.
      const float used = n > 0 ? n * BaseCell::kSize + (n - 1) * kGoldPigCellSpace : 0;
      // Capped at the placeholder, so a long row fills it exactly and the margin becomes 0. If the
      // cells use 300 of 400, the list starts 50 in from the left.
      const float width = std::min(used, r.size.width);
      sv->setPosition(r.origin.x + (r.size.width - width) / 2, r.origin.y);
      sv->setContentSize(Size(width, r.size.height));
    }
  // Comes last because the move gives the cells away, and their number is needed for the width
  // above.
  gold_pig_list_->SetDataList(std::move(cells));
}

void HundRedActivityView::ReleaseMonster() { gold_pig_list_.reset(); }
