// The ghost-equipment bag window: the paged grid of the bag's ghost pieces, refilled on every bag
// or worn change while the window is loaded.
#include "game/ghost_equipment/ghost_equipment_bag.h"

#include <string>
#include <vector>

#include "base/log.h"
#include "game/bag/bag_view.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/ghost_equipment/ghost_equipment_data.h"
#include "game/tips/tips_ctrl.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kBagTable = "ghost_equipmen_ui_cfg";
constexpr int kBagRecord = 5;
constexpr float kPageDotStep = 30;

}  // namespace

GhostEquipmentBag::GhostEquipmentBag() : XuiBaseView(ViewName::GhostEquipmentBag) {
  texture_path_list = {"res/xui/f_ghost_equip.png"};
  config_tab = {{kBagTable, kBagRecord, {0}}};
  SetModal(true);
  is_any_click_close = true;
}

// The callbacks point to this window, so they are removed before it is taken apart.
GhostEquipmentBag::~GhostEquipmentBag() {
  RemoveCallbacks();
  DeleteMe();
}

// A layout without the panel or the placeholder logs an error and returns before any callback is
// registered. Otherwise the grid is made once and kept over further loads, and the last step fills
// it.
void GhostEquipmentBag::LoadCallBack(int, int) {
  Node* layout = GetWidget("layout_bag");
  auto ph = ph_list.find("ph_bag_list");
  if (!layout || ph == ph_list.end()) {
    ErrorLog("[GhostEquipmentBag] the bag's layout is missing");
    return;
  }
  if (!bag_grid) {
    BaseGrid::CellsParam p;
    // The number of cells is the role's bag size at the moment the grid is made, and 0 without
    // role data.
    p.cell_count = RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT)) : 0;
    p.col = kCols;
    p.row = kRows;
    // The placeholder is one page: 480 by 400 units would give cells of 80 by 80 in six columns
    // and five rows.
    p.w = ph->second.size.width / kCols;
    p.h = ph->second.size.height / kRows;
    // The cells' own tips are off because OnClickCell opens the tip, with the bag as its origin.
    p.is_show_tips = false;
    bag_grid = std::make_unique<BaseGrid>();
    bag_grid->CreateCells(p);
    bag_grid->SetGridName(GRID_TYPE_BAG);
    bag_grid->AddTo(layout, ph->second.origin.x, ph->second.origin.y, kGridZ);
    bag_grid->SetSelectCallBack([this](BaseRender* cell, int) { OnClickCell(cell); });
    for (int k = 0; k < bag_grid->GetCellCount(); ++k)
      if (auto* cell = dynamic_cast<BaseCell*>(bag_grid->GetCell(k))) cell->SetSkinStyle({.bg = ResPath::GetFCommon("item_bg2")});
    // The page dots switch the grid's page.
    bag_radio = std::make_unique<RadioButton>();
    if (Node* dots = GetWidget("layout_radio_list"))
      for (int page = 1; page <= bag_grid->GetPageCount(); ++page) {
        auto btn = XUI::CreateButton(static_cast<float>(page - 1) * kPageDotStep + 15.f, 15.f, 24, 24, "",
                                     ResPath::GetCommon("toggle_page"));
        btn->setName("toggle_radio" + std::to_string(page));
        // The parent takes ownership and returns the stored node, so b is a borrowed pointer. The
        // cast back is sound because a Button was just passed in.
        auto* b = static_cast<Button*>(dots->addChild(std::move(btn), 1));
        bag_radio->AddToggle(b, nullptr, nullptr, ResPath::GetCommon("toggle_page"));
        // The page number is captured by value, as the loop variable is gone when the tap comes.
        // The grid is tested because the function does not keep it alive.
        XUI::AddClickEventListener(b, [this, page] {
          if (bag_grid) bag_grid->ChangeToPage(page);
        });
      }
    bag_grid->SetRadioBtn(bag_radio.get());
  }
  // One callback each with the worn pieces and the bag, whatever the number of loads.
  if (EquipData::Instance && !worn_owner_) {
    // The owner pointer doubles as the mark that the callback is registered. If the model does not
    // exist yet, the pointer stays null and a later load tries again.
    worn_owner_ = EquipData::Instance;
    equipconfig_change_callback = worn_owner_->NotifyDataChangeCallBack([this](int, int64_t) { FlushGrid(); });
  }
  if (ItemData::Instance && !item_owner_) {
    item_owner_ = ItemData::Instance;
    // The function is kept in a member because removing it later needs the same pointer.
    item_change_call_back = std::make_shared<ItemData::ChangeFn>(
        [this](int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>) { FlushGrid(); });
    item_owner_->NotifyDataChangeCallBack(item_change_call_back);
  }
  FlushGrid();
}

// Matches cells and pieces by position: with 30 cells and 7 pieces, cells 0 to 6 are filled and 7
// to 29 cleared. Clearing matters after a piece has left the bag, as its old cell would go on
// showing it. Pieces beyond the last cell are not shown.
void GhostEquipmentBag::FlushGrid() {
  if (!bag_grid || !GhostEquipmentData::Instance) return;
  std::vector<ViewValue> list;
  for (const ItemPtr& r : GhostEquipmentData::Instance->GetGhostEquipList()) list.push_back(ViewValue::Object(*r));
  // Every cell shows, the ones past the list empty.
  for (int k = 0; k < bag_grid->GetCellCount(); ++k)
    if (auto* cell = dynamic_cast<BaseCell*>(bag_grid->GetCell(k))) {
      if (static_cast<size_t>(k) < list.size()) cell->SetData(*list[static_cast<size_t>(k)].AsObject<ItemRecord>());
      else cell->ClearData();
    }
}

void GhostEquipmentBag::OnClickCell(BaseRender* cell) {
  auto* c = dynamic_cast<BaseCell*>(cell);
  // An empty cell has item id 0 and opens nothing.
  if (!c || c->GetCellItem().item_id == 0 || !TipsCtrl::Instance) return;
  if (const ItemRecord* rec = c->GetData().AsObject<ItemRecord>())
    TipsCtrl::Instance->OpenItem(ViewValue::Object(*rec), EquipTip::FROM_BAG);
}

// A remembered owner is called just if it is still the current instance; otherwise the model has
// been destroyed or replaced and the pointer is merely compared. Clearing the members lets this
// run twice, from ReleaseCallBack and then from the destructor, and lets the next load register
// again.
void GhostEquipmentBag::RemoveCallbacks() {
  if (worn_owner_ && worn_owner_ == EquipData::Instance) worn_owner_->UnNotifyDataChangeCallBack(equipconfig_change_callback);
  worn_owner_ = nullptr;
  equipconfig_change_callback = {};
  if (item_owner_ && item_owner_ == ItemData::Instance) item_owner_->UnNotifyDataChangeCallBack(item_change_call_back);
  item_owner_ = nullptr;
  item_change_call_back.reset();
}

void GhostEquipmentBag::ReleaseCallBack() {
  // The grid goes before the radio buttons, because it was given a plain pointer to them.
  bag_grid.reset();
  bag_radio.reset();
  RemoveCallbacks();
}
