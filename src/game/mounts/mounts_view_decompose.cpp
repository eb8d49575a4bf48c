// The mount window's ride-equipment decompose tab: the slot filter, the paged bag of ride pieces
// with its page dots, the ten selected records, the expected outputs, and the one-key, decompose
// and rules buttons. The filter, the selection and the request are the workshop's shared
// decompose model's; this tab draws it and forwards.
#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/equipment/decompose_materials_reader.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_enums.h"
#include "game/mounts/mounts_view.h"
#include "protocol/equipment_msg.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/down_box.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr int kBagCols = 4;
constexpr int kBagRows = 6;
// Used as both the cell count and the column count, so the outputs stay on a single row.
constexpr int kMaterialCells = 5;
constexpr int kSelectedCols = 5;
constexpr int kSelectedRows = 2;
constexpr int kGridZ = 100;
// Higher than kGridZ, so the unfolded filter list draws over the grids it covers.
constexpr int kDownBoxZ = 200;

std::string MountsText(const char* key) { return Language::Instance ? Language::Instance->Text("Mounts", key) : ""; }

// Wraps each row under its own key, so the grid receives the model's numbering unchanged. An empty
// map gives an empty map.
template <class T>
std::map<int, ViewValue> Values(const std::map<int, T>& rows) {
  std::map<int, ViewValue> out;
  for (const auto& [k, row] : rows) out.emplace(k, ViewValue::Object(row));
  return out;
}

// A grid on a placeholder of the page; cells sized by the cell placeholder when it exists.
std::unique_ptr<BaseGrid> MakeGrid(Node* page, const XuiPhList& phs, const char* area, const char* cell, BaseGrid::CellsParam p) {
  // Null comes back when the page or the area placeholder is missing. The tab then holds a null
  // grid, which FlushDecompose skips and the next initMountsDecompose tries to build again.
  auto ph = phs.find(area);
  if (!page || ph == phs.end()) return nullptr;
  auto cell_ph = cell ? phs.find(cell) : phs.end();
  // p is a by-value copy, so the sizes written here stay out of the caller's parameters. Without a
  // cell placeholder the area is shared out evenly: 320 wide with 4 columns gives cells 80 wide.
  p.w = cell_ph != phs.end() ? cell_ph->second.size.width : ph->second.size.width / p.col;
  p.h = cell_ph != phs.end() ? cell_ph->second.size.height : ph->second.size.height / p.row;
  auto grid = std::make_unique<BaseGrid>();
  grid->CreateCells(p);
  grid->AddTo(page, ph->second.origin.x, ph->second.origin.y, kGridZ);
  return grid;
}

}  // namespace

// Defined here, where the grid and radio types are complete, as the tab's smart pointers need for
// destroying what they own.
MountsView::DecomposeTab::DecomposeTab() = default;
MountsView::DecomposeTab::~DecomposeTab() {
  // The drop-down takes an explicit DeleteMe before its pointer goes. ReleaseMountsDecompose
  // resets the pointer after its own call, so this test keeps a released tab from calling it
  // twice.
  if (down_box) down_box->DeleteMe();
}

// Maps the drop-down's entry number, counted from 1, to the model's filter type: entry 3 yields
// MOUNT_JIANG_SHENG. The order has to match the DecomposeType text list, since the number is the
// sole link between a text and its filter.
const std::map<int, int>& MountsView::DecomposeFilters() {
  static const std::map<int, int> filters = {{1, EQUIP_DECOMPOSE_TYPE::ALL_MOUNTS},
                                             {2, EQUIP_DECOMPOSE_TYPE::MOUNT_HU_KAI},
                                             {3, EQUIP_DECOMPOSE_TYPE::MOUNT_JIANG_SHENG},
                                             {4, EQUIP_DECOMPOSE_TYPE::MOUNT_MA_AN},
                                             {5, EQUIP_DECOMPOSE_TYPE::MOUNT_MA_DENG}};
  return filters;
}

// Each grid and the drop-down is guarded by its own pointer, so a second call builds just what is
// missing. No grid is filled here; the records appear with the next FlushDecompose.
void MountsView::initMountsDecompose() {
  DecomposeTab& t = decompose_;
  Node* page = GetWidget("layout_mounts_decompose");
  if (!page) return;
  BaseCell::RegisterItemType<DecomposeRecord>();
  BaseCell::RegisterItemType<DecomposeMaterial>();
  // 1. The bag of candidates and its page dots; page 1 stored at once.
  if (!t.bag) {
    BaseGrid::CellsParam p;
    p.cell_count = EquipmentData::Max_DECOMPOSE_BAG_COUNT;
    p.col = kBagCols;
    p.row = kBagRows;
    // The cell's own tip is off because the click callback below opens one, with the source that
    // fits this grid.
    p.is_show_tips = false;
    p.itemRender = [] {
      auto cell = std::make_unique<BaseCell>();
      cell->SetSkinStyle({.bg = ResPath::GetFCommon("item_bg2")});
      return cell;
    };
    t.bag = MakeGrid(page, ph_list, "ph_bag_list", nullptr, p);
    if (t.bag) {
      // The name every decompose bag carries.
      t.bag->SetGridName(EquipmentData::GRID_TYPE_DECOMPOSE_EQUIP);
      // Empty cells are ignored. The last argument is true just for a double click; another click
      // kind opens the same tip with false.
      t.bag->SetDoubleClickCallBack([](BaseRender* cell, int kind) {
        if (!cell || !cell->HasData() || !ItemTipService::Instance) return;
        ItemTipService::Instance->OpenItem(cell->GetData(), EquipTip::FROM_DECOMPOSE_PUTIN, ViewValue(),
                                           kind == CLICK_TYPE::DOUBLE);
      });
      t.bag_radio = std::make_unique<RadioButton>();
      Node* dots = GetWidget("layout_radio_list");
      // Pages count from 1. A missing dots container ends the loop at once and leaves the radio
      // group empty. The centres lie 30 apart: page 1 at x 15, page 2 at 45, page 3 at 75.
      for (int k = 1; k <= t.bag->GetPageCount() && dots; ++k) {
        auto btn = XUI::CreateButton(static_cast<float>(k - 1) * 30.f + 15.f, 15.f, 24, 24, "",
                                     ResPath::GetCommon("toggle_page"));
        btn->setName("toggle_radio" + std::to_string(k));
        auto* b = static_cast<Button*>(dots->addChild(std::move(btn), 1));
        t.bag_radio->AddToggle(b, nullptr, nullptr, ResPath::GetCommon("toggle_page"));
        // k is captured by value, so each dot keeps its own page. The grid is looked up at click
        // time, because a release may have dropped it while the dot is still in the layout.
        XUI::AddClickEventListener(b, [this, k] {
          if (decompose_.bag) decompose_.bag->ChangeToPage(k);
          if (EquipmentData::Instance) EquipmentData::Instance->SetIndexPage(k);
        });
      }
      // The grid borrows the radio group, which the tab owns; ReleaseMountsDecompose therefore
      // drops the grid first.
      t.bag->SetRadioBtn(t.bag_radio.get());
    }
    if (EquipmentData::Instance) EquipmentData::Instance->SetIndexPage(1);
  }
  // 2. The expected outputs, then the selection.
  if (!t.materials) {
    BaseGrid::CellsParam p;
    p.cell_count = kMaterialCells;
    p.col = kMaterialCells;
    p.row = 1;
    // This grid and the selection take maps and start at 1; the bag takes a plain list and leaves
    // start_index as it is.
    p.start_index = 1;
    p.itemRender = [] { return std::make_unique<DecomposeMaterialsReader>(); };
    t.materials = MakeGrid(page, ph_list, "ph_materials_list", "ph_item_ma", p);
  }
  if (!t.selected) {
    BaseGrid::CellsParam p;
    p.cell_count = EquipmentData::Max_DECOMPOSE_COUNT;
    p.col = kSelectedCols;
    p.row = kSelectedRows;
    p.is_show_tips = false;
    p.start_index = 1;
    t.selected = MakeGrid(page, ph_list, "ph_materials_bag", "ph_item", p);
    if (t.selected)
      t.selected->SetDoubleClickCallBack([](BaseRender* cell, int kind) {
        if (!cell || !cell->HasData() || !ItemTipService::Instance) return;
        ItemTipService::Instance->OpenItem(cell->GetData(), EquipTip::FROM_DECOMPOSE_PUSH, ViewValue(),
                                           kind == CLICK_TYPE::DOUBLE);
      });
  }
  // 3. The filter: the last entry only while the gate allows this very tab now.
  if (auto ph = ph_list.find("ph_down_box_view"); !t.down_box && ph != ph_list.end()) {
    t.down_box = DownBox::New();
    t.down_box->Create(ph->second);
    std::vector<std::string> texts =
        Language::Instance ? Language::Instance->List("Mounts", "DecomposeType") : std::vector<std::string>{};
    // Dropping the last text leaves the numbers of the other entries as they were, so
    // DecomposeFilters still fits. Without a ViewManager the whole list stays.
    if (!texts.empty() && ViewManager::Instance &&
        !ViewManager::Instance->CanShowUi(ViewName::Mounts, TabIndex::mounts_decompose_view).allowed)
      texts.pop_back();
    t.down_box->SetDataList(std::move(texts));
    // Entry 1 is picked before the callback is attached, so this choice does not go through
    // OnSelectDecomposeType; the matching ALL_MOUNTS is stored directly further down.
    t.down_box->SetListSelectItem(1);
    t.down_box->SetSelectListCallBack([this](const DownBox::Entry* entry) {
      if (entry) OnSelectDecomposeType(entry->GetIndex());
    });
    if (Layout* v = t.down_box->GetView()) {
      t.down_box->GetList()->AddTo(page, kDownBoxZ);
      v->setPosition(ph->second.origin.x, ph->second.origin.y);
    }
  }
  if (EquipmentData::Instance) EquipmentData::Instance->SetSeclectDecomposeType(EQUIP_DECOMPOSE_TYPE::ALL_MOUNTS);
  // 4.
  XUI::AddClickEventListener(GetWidget("btn_onekey_decompose"), [this] { OnClickDecomposeOneKey(); });
  XUI::AddClickEventListener(GetWidget("btn_decompose"), [this] { OnClickDecompose(); });
  XUI::AddClickEventListener(GetWidget("btn_dec_open_tip"), [] {
    if (DescTipService::Instance)
      DescTipService::Instance->SetContent(MountsText("DecomposeTips"), MountsText("DecomposeTitle"));
  });
  // Set last: until then FlushDecompose returns early and cannot meet a half-built tab.
  t.built = true;
}

// An entry outside 1 to 5 is ignored. The filter is stored before the redraw, because
// FlushDecompose asks the model for the candidates again.
void MountsView::OnSelectDecomposeType(int entry) {
  auto it = DecomposeFilters().find(entry);
  if (it == DecomposeFilters().end() || !EquipmentData::Instance) return;
  EquipmentData::Instance->SetSeclectDecomposeType(it->second);
  FlushDecompose();
}

void MountsView::FlushDecompose() {
  DecomposeTab& t = decompose_;
  if (!t.built || !EquipmentData::Instance) return;
  EquipmentData& model = *EquipmentData::Instance;
  if (t.bag) {
    std::vector<ViewValue> list;
    // The records are moved out of the returned container, so this relies on the model handing
    // back a fresh one; a reference to its own storage would be emptied here.
    for (DecomposeRecord& r : model.GetCanComposeEquipByBag()) list.push_back(ViewValue::Object(std::move(r)));
    t.bag->SetDataList(list);
  }
  if (t.selected) t.selected->SetDataList(Values(model.GetComposeEquipemnt()));
  if (t.materials) t.materials->SetDataList(Values(model.GetOneKeyDecomposeMaterials()));
}

// Clears each pointer as well as the built flag, so a later initMountsDecompose builds the tab
// anew and a repeated release finds nothing left to free.
void MountsView::ReleaseMountsDecompose() {
  DecomposeTab& t = decompose_;
  if (t.down_box) {
    t.down_box->DeleteMe();
    t.down_box.reset();
  }
  t.bag.reset();
  t.bag_radio.reset();
  t.selected.reset();
  t.materials.reset();
  t.built = false;
}

// The fill and the redraw of every open decompose screen (this tab among them) are the
// workshop controller's: the tab does not fill a second time.
void MountsView::OnClickDecomposeOneKey() {
  // A full selection ends the click here, before the controller is asked to fill it.
  if (!EquipmentData::Instance || EquipmentData::Instance->IsMaxDecompose() || !EquipmentCtrl::Instance) return;
  EquipmentCtrl::Instance->OnOnKeyInputEquipmentCtrl();
}

// No confirmation: an empty selection travels as an empty list and the server's reply decides.
void MountsView::OnClickDecompose() {
  if (!EquipmentData::Instance) return;
  EquipmentCtrl::SendDecompose(EquipmentCtrl::ToDecomposeList(EquipmentData::Instance->GetSortDeComposeEquipment()));
}
