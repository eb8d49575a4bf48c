/*
 * Builds horizontal cell lists and fills them with converted award entries. Create and CreateSmall
 * differ in the cell class and the spacing; Show serves both and accepts the null they return when
 * there is no parent.
 */
#include "game/tips/award_cell_list.h"

#include "game/common/common_cells.h"
#include "game/common/common_func.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"

namespace AwardCellList {

std::unique_ptr<ListView> Create(Node* parent, const Rect& at, int z) {
  if (!parent) return nullptr;
  // Show passes AwardData objects to the cells, so the type is registered before a cell can
  // receive one.
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  auto list = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Horizontal,
                               [] { return std::make_unique<BaseCell>(); });
  list->SetItemsInterval(8);
  list->AddTo(parent, z);
  return list;
}

std::unique_ptr<ListView> CreateSmall(Node* parent, const Rect& at, int z) {
  if (!parent) return nullptr;
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  auto list = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Horizontal,
                               [] { return std::make_unique<CommonSmallCell1>(); });
  // The cells stand a full cell's width less the overlap apart; drawn at their small size they
  // leave a gap between them.
  constexpr float kOverlap = 18;
  // Adding the drawn width kSize * kScale back gives a step of kSize - 18 from one cell to the
  // next, whatever the scale.
  list->SetItemsInterval(BaseCell::kSize - kOverlap - BaseCell::kSize * CommonSmallCell1::kScale);
  list->AddTo(parent, z);
  return list;
}

void Show(ListView* list, const std::vector<AwardEntry>& awards) {
  if (!list) return;
  std::vector<ViewValue> values;
  for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(awards, true, true, true))
    values.push_back(ViewValue::Object(a));
  // An empty award list is passed on as well, so it replaces the earlier entries.
  list->SetDataList(std::move(values));
}

}  // namespace AwardCellList
