/*
 * Offers a list of item records in a grid and hands a touched one to the item tip. The grid is
 * built at load with as many cells as the bag and filled by a flush under the key "all". A touch
 * passes view_param on to the tip, extended by a closure that closes the popup. Release drops both
 * the grid and that parameter table.
 */
#include "game/equip/equip_choose_view.h"

#include <string>
#include <vector>

#include "base/log.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/equip/equip_sys_ctrl.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

EquipChooseCell::EquipChooseCell() { SetIsShowTips(false); }

void EquipChooseCell::CreateChild() {
  BaseCell::CreateChild();
  SetCellBg(ResPath::GetFCommon("item_bg2"));
}

void EquipChooseCell::CreateSelectEffect() {
  Node* view = GetView();
  if (!view) return;
  const Size s = GetContentSize();
  // The frame is placed by its corner, so half the leftover space goes on each side: a 75 wide
  // cell gives (75 - 65) / 2 = 5.
  auto img = XUI::CreateImageViewScale9((s.width - kSelectSize) / 2, (s.height - kSelectSize) / 2, kSelectSize,
                                        kSelectSize, ResPath::GetFCommon("seclect_cell_4"));
  if (!img) {
    ErrorLog("BaseCell:CreateSelectEffect fail");
    return;
  }
  img->setName("select_effect");
  view->addChild(std::move(img), 100);
}

EquipChooseView::EquipChooseView() : XuiBaseView(ViewName::EquipmentChooseView) {
  BaseCell::RegisterItemType<ItemRecord>();
  SetModal(true);
  is_any_click_close = true;
  config_tab = {{"equip_sys_ui_cfg", 11, {0}}};
}

EquipChooseView::~EquipChooseView() { DeleteMe(); }

void EquipChooseView::LoadCallBack(int /*index*/, int /*loaded_times*/) {
  XUI::AddClickEventListener(GetWidget("btn_close"), [this] { Close(); }, true);
  Node* panel = GetWidget("layout_equip_choose");
  auto ph = ph_list.find("ph_list");
  // A grid that already exists is kept, so a repeated load does not build a second one.
  if (grid_ || !panel || ph == ph_list.end()) return;
  grid_ = std::make_unique<GridScrollEx>();
  GridScrollEx::Param p;
  p.w = ph->second.size.width;
  p.h = ph->second.size.height;
  p.columns = kColumns;
  p.row_height = kCellSize;
  p.cell_width = kCellSize;
  // Without role data the grid gets no cells, and OnFlush then logs any records as not shown.
  p.max_count = static_cast<int>(RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT) : 0);
  p.itemRender = [] { return std::make_unique<EquipChooseCell>(); };
  grid_->SetSelectCallBack([this](BaseRender* cell, int /*kind*/) { OnClickCell(cell); });
  GridScrollEx* grid = grid_.get();
  grid_->Create(p, [grid] { grid->JumpToTop(); });
  grid_->AddTo(panel, ph->second.origin.x, ph->second.origin.y, 10);
}

void EquipChooseView::OnFlush(const XuiFlushParam& param_t, int /*index*/) {
  auto it = param_t.find("all");
  if (it == param_t.end() || !grid_) return;
  std::vector<ViewValue> cells;
  // The list arrives as the flush value's first entry (a later flush before delivery replaces it).
  const ViewValue& value = it->second.IsTable() ? it->second[int64_t{1}] : it->second;
  if (const auto* list = value.AsObject<std::vector<ItemRecord>>()) {
    // Clamped before the cast, because a negative count would turn into a huge size_t.
    const size_t room = static_cast<size_t>(std::max(0, grid_->GetMaxCount()));
    if (list->size() > room)
      ErrorLog("[EquipChooseView] ", list->size(), " records for ", room, " cells: the last ", list->size() - room, " are not shown");
    // Records past the room are left out: 100 records for 80 cells show the first 80.
    for (size_t k = 0; k < list->size() && k < room; ++k) cells.push_back(ViewValue::Object((*list)[k]));
  }
  // Runs even if the value holds no record list, which empties the grid.
  grid_->SetDataList(std::move(cells));
}

void EquipChooseView::OnClickCell(BaseRender* cell) {
  auto* c = dynamic_cast<BaseCell*>(cell);
  if (!c || c->GetCellItem().item_id <= 0 || !ItemTipService::Instance) return;
  const int from = view_param.IsTable() && view_param["fromView"].IsNumber() ? static_cast<int>(view_param["fromView"].AsInt())
                                                                                : EquipTip::FROM_BAG;
  // The closure needs a table to be stored in, so a parameter of another kind is replaced by an
  // empty one.
  if (!view_param.IsTable()) view_param = ViewValue::EmptyTable();
  // The closure captures nothing of this view and goes through the controller's static call, so it
  // holds no pointer to a released popup.
  view_param.Set(std::string("func"), ViewValue::Object(ItemTipService::AfterAction([] { EquipSysCtrl::CloseChooseEquipView(); })));
  ItemTipService::Instance->OpenItem(c->GetData(), from, view_param);
}

void EquipChooseView::ReleaseCallBack() {
  grid_.reset();
  view_param = ViewValue();
}
