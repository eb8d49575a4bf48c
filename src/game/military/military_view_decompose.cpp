// The military window's decompose tab: the type drop-down, the paged bag grid of military pieces
// with its page dots, the ten selected pieces, the material preview, and the one-key, decompose
// and rules buttons. The candidates, the selection, the expected materials and the request are
// the equipment workshop's shared decompose model; the tab draws it and forwards the player's
// choices.
#include "config/text/text_tables.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/equipment/decompose_materials_reader.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/military/military_view.h"
#include "protocol/equipment_msg.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/down_box.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

// Drop-down entry -> the workshop's filter: both entries take the military pieces.
const std::map<int, int> MilitaryView::DECOMPOSE_TYPE_INDEX = {{1, EQUIP_DECOMPOSE_TYPE::MILITARY_EQ},
                                                               {2, EQUIP_DECOMPOSE_TYPE::MILITARY_EQ}};

namespace {

// The bag shows 4 x 6 = 24 cells on a page; the selection below is 5 x 2 = 10 cells.
constexpr int kDcBagCols = 4;
constexpr int kDcBagRows = 6;
constexpr int kDcMaterialCells = 5;
constexpr int kDcSelectedCols = 5;
constexpr int kDcSelectedRows = 2;
constexpr int kDcGridZ = 100;
// Higher than the grids' order, so the opened list covers the cells beneath it.
constexpr int kDcDownBoxZ = 200;
constexpr const char* kDcLayout = "layout_military_decompose";

std::string DcMilitaryText(const char* key) { return Language::Instance ? Language::Instance->Text("Military", key) : std::string(); }

// A candidate cell: the common cell background, no tip of its own (the tab opens the tip).
class MilitaryDecomposeBagCell : public BaseCell {
 public:
  MilitaryDecomposeBagCell() { SetCellBg(ResPath::GetFCommon("item_bg2")); }
};

// Wraps each row as a grid value under its old key. The keys reach the grid unchanged, so a gap in
// the model's map stays a gap.
template <class T>
std::map<int, ViewValue> DcValues(const std::map<int, T>& rows) {
  std::map<int, ViewValue> out;
  for (const auto& [k, row] : rows) out.emplace(k, ViewValue::Object(row));
  return out;
}

}  // namespace

// The constructor and destructor are defined here because the header only forward-declares the
// widget classes, and destroying a unique_ptr needs the complete type.
MilitaryView::DecomposeTab::DecomposeTab() = default;
MilitaryView::DecomposeTab::~DecomposeTab() = default;

void MilitaryView::InitDecompose() {
  // Both record types are registered before any grid is given data made of them.
  BaseCell::RegisterItemType<DecomposeRecord>();
  BaseCell::RegisterItemType<DecomposeMaterial>();
  Node* layout = GetWidget(kDcLayout);
  // The bag grid marks the tab as built: a second call stops here and adds no second set of grids
  // or listeners. ReleaseDecompose clears it and so allows a new build.
  if (!layout || decompose_.bag) return;
  // The bag grid and its page dots; the stored page starts at 1.
  if (auto ph = ph_list.find("ph_dc_bag_list"); ph != ph_list.end()) {
    decompose_.bag = std::make_unique<BaseGrid>();
    BaseGrid::CellsParam p;
    p.cell_count = EquipmentData::Max_DECOMPOSE_BAG_COUNT;
    p.col = kDcBagCols;
    p.row = kDcBagRows;
    // The placeholder covers a whole page, so a cell is its share of it: a width of 320 over 4
    // columns gives cells 80 wide.
    p.w = ph->second.size.width / kDcBagCols;
    p.h = ph->second.size.height / kDcBagRows;
    p.is_show_tips = false;
    p.itemRender = [] { return std::make_unique<MilitaryDecomposeBagCell>(); };
    decompose_.bag->CreateCells(p);
    decompose_.bag->SetGridName(EquipmentData::GRID_TYPE_DECOMPOSE_EQUIP);
    decompose_.bag->AddTo(layout, ph->second.origin.x, ph->second.origin.y, kDcGridZ);
    // The callback also receives the kind of click, which the handler passes on to the tip as a
    // double-click flag.
    decompose_.bag->SetDoubleClickCallBack([this](BaseRender* cell, int kind) { OnPutSeclectEquip(cell, kind); });
    decompose_.radio = std::make_unique<RadioButton>();
    Node* dots = GetWidget("layout_dc_radio_list");
    // One dot for each page, counted from 1 and 30 apart: page 1 sits at x = 15, page 2 at 45,
    // page 3 at 75. Without the dots' layout the group stays empty.
    for (int k = 1; k <= decompose_.bag->GetPageCount() && dots; ++k) {
      auto btn = XUI::CreateButton(static_cast<float>(k - 1) * 30.f + 15.f, 15.f, 24, 24, "", ResPath::GetCommon("toggle_page"));
      btn->setName("toggle_dc_radio" + std::to_string(k));
      auto* b = static_cast<Button*>(dots->addChild(std::move(btn), 1));
      decompose_.radio->AddToggle(b, nullptr, nullptr, ResPath::GetCommon("toggle_page"));
      // The page number is captured by value, so each dot keeps its own page after the loop has
      // moved on.
      XUI::AddClickEventListener(b, [this, k] { EquipmentBagRadioHandler(k); });
    }
    // The grid gets a plain pointer; the tab remains the owner of the group.
    decompose_.bag->SetRadioBtn(decompose_.radio.get());
    // The page number lives in the shared model, so it is set back to the first page together with
    // the new grid.
    if (EquipmentData::Instance) EquipmentData::Instance->SetIndexPage(1);
  }
  // The materials grid and the selection grid.
  if (auto ph = ph_list.find("ph_dc_materials_list"); ph != ph_list.end()) {
    // The sample cell's placeholder gives the cell size when the layout has one; otherwise the
    // strip is divided evenly among its five cells.
    auto cell = ph_list.find("ph_dc_item_ma");
    decompose_.materials = std::make_unique<BaseGrid>();
    BaseGrid::CellsParam p;
    p.cell_count = kDcMaterialCells;
    p.col = kDcMaterialCells;
    p.row = 1;
    p.w = cell != ph_list.end() ? cell->second.size.width : ph->second.size.width / kDcMaterialCells;
    p.h = cell != ph_list.end() ? cell->second.size.height : ph->second.size.height;
    // Cells are numbered from 1 here, and the keys of the model's material map are passed on as
    // those numbers.
    p.start_index = 1;
    p.itemRender = [] { return std::make_unique<DecomposeMaterialsReader2>(); };
    decompose_.materials->CreateCells(p);
    decompose_.materials->AddTo(layout, ph->second.origin.x, ph->second.origin.y, kDcGridZ);
  }
  if (auto ph = ph_list.find("ph_dc_materials_bag"); ph != ph_list.end()) {
    auto cell = ph_list.find("ph_dc_item");
    decompose_.selected = std::make_unique<BaseGrid>();
    BaseGrid::CellsParam p;
    // The cell count comes from the model's limit on selected pieces, while the columns and rows
    // above only shape the page; a change to either has to keep them in agreement.
    p.cell_count = EquipmentData::Max_DECOMPOSE_COUNT;
    p.col = kDcSelectedCols;
    p.row = kDcSelectedRows;
    p.w = cell != ph_list.end() ? cell->second.size.width : ph->second.size.width / kDcSelectedCols;
    p.h = cell != ph_list.end() ? cell->second.size.height : ph->second.size.height / kDcSelectedRows;
    p.is_show_tips = false;
    p.start_index = 1;
    decompose_.selected->CreateCells(p);
    decompose_.selected->SetDoubleClickCallBack([this](BaseRender* c, int kind) { OnPushSeclectEquip(c, kind); });
    decompose_.selected->AddTo(layout, ph->second.origin.x, ph->second.origin.y, kDcGridZ);
  }
  // The drop-down with entry 1 chosen; its filter also empties the shared selection.
  if (auto ph = ph_list.find("ph_dc_down_box"); ph != ph_list.end()) {
    decompose_.down_box = DownBox::New();
    decompose_.down_box->Create(ph->second);
    decompose_.down_box->SetDataList(Language::Instance ? Language::Instance->List("Military", "DecomposeType")
                                                        : std::vector<std::string>{});
    // Entry 1 is chosen before the callback is attached, so this first choice does not run
    // OnSelectDownBoxList; the filter is set directly further down.
    decompose_.down_box->SetListSelectItem(1);
    decompose_.down_box->SetSelectListCallBack([this](const DownBox::Entry* entry) {
      if (entry) OnSelectDownBoxList(entry->GetIndex());
    });
    // The list is a node of its own, added to the page at the higher order, while the view takes
    // the placeholder's position.
    if (Layout* v = decompose_.down_box->GetView()) {
      decompose_.down_box->GetList()->AddTo(layout, kDcDownBoxZ);
      v->setPosition(ph->second.origin.x, ph->second.origin.y);
    }
  }
  // Set outside the placeholder's branch, so the shared model takes the military filter even when
  // the layout has no drop-down.
  if (EquipmentData::Instance) EquipmentData::Instance->SetSeclectDecomposeType(DECOMPOSE_TYPE_INDEX.at(1));
  XUI::AddClickEventListener(GetWidget("btn_dc_onekey"), [this] { OnClickOneKeyDecompose(); });
  XUI::AddClickEventListener(GetWidget("btn_dc_decompose"), [this] { OnClickDecompose(); });
  XUI::AddClickEventListener(GetWidget("btn_dc_open_tip"), [this] { OnClickOpenDecomposeTip(); });
}

// Redraws the whole tab from the shared model and keeps no copy of its own. The bag takes a plain
// list and fills by position; the selection takes a map and fills by key. A grid that was not
// built is skipped.
void MilitaryView::FlushDecompose() {
  if (!EquipmentData::Instance) return;
  EquipmentData& model = *EquipmentData::Instance;
  if (decompose_.bag) {
    std::vector<ViewValue> list;
    for (DecomposeRecord& r : model.GetCanComposeEquipByBag()) list.push_back(ViewValue::Object(std::move(r)));
    decompose_.bag->SetDataList(list);
  }
  if (decompose_.selected) decompose_.selected->SetDataList(DcValues(model.GetComposeEquipemnt()));
  // The material preview is refreshed with the two grids, so all three show the same state of the
  // model.
  FlushMaterials();
}

void MilitaryView::FlushMaterials() {
  if (decompose_.materials && EquipmentData::Instance)
    decompose_.materials->SetDataList(DcValues(EquipmentData::Instance->GetOneKeyDecomposeMaterials()));
}

void MilitaryView::ReleaseDecompose() {
  // DeleteMe runs while the drop-down still exists, and only then is the object freed. The test
  // covers a release before this tab was ever opened.
  if (decompose_.down_box) decompose_.down_box->DeleteMe();
  decompose_.down_box.reset();
  // The bag goes before the dots because it holds a plain pointer to their group.
  decompose_.bag.reset();
  decompose_.radio.reset();
  decompose_.selected.reset();
  decompose_.materials.reset();
}

// ---------------------------------------------------------------------------------- actions

void MilitaryView::OnSelectDownBoxList(int entry) {
  // An entry outside the table is ignored and leaves the filter as it was.
  auto it = DECOMPOSE_TYPE_INDEX.find(entry);
  if (it == DECOMPOSE_TYPE_INDEX.end() || !EquipmentData::Instance) return;
  // Entries 1 and 2 lead to the same filter, yet changing between them still has an effect because
  // setting the filter empties the selection; the redraw that follows shows this.
  EquipmentData::Instance->SetSeclectDecomposeType(it->second);
  FlushDecompose();
}

void MilitaryView::EquipmentBagRadioHandler(int page) {
  // The grid and the model each hold the page, so both are changed together; the grid may be gone
  // while the model remains.
  if (decompose_.bag) decompose_.bag->ChangeToPage(page);
  if (EquipmentData::Instance) EquipmentData::Instance->SetIndexPage(page);
}

void MilitaryView::OnPutSeclectEquip(BaseRender* cell, int click_kind) {
  // An empty cell has no item to show, so a click on it does nothing.
  if (!cell || !cell->HasData() || !ItemTipService::Instance) return;
  // The tab does not change the selection itself. It opens the item's tip with the source that
  // marks a bag piece to be put in, and the last argument is true only for a double click.
  ItemTipService::Instance->OpenItem(cell->GetData(), EquipTip::FROM_DECOMPOSE_PUTIN, ViewValue(), click_kind == CLICK_TYPE::DOUBLE);
}

void MilitaryView::OnPushSeclectEquip(BaseRender* cell, int click_kind) {
  if (!cell || !cell->HasData() || !ItemTipService::Instance) return;
  // The same route for a piece already selected, told apart from a bag piece only by its source
  // value.
  ItemTipService::Instance->OpenItem(cell->GetData(), EquipTip::FROM_DECOMPOSE_PUSH, ViewValue(), click_kind == CLICK_TYPE::DOUBLE);
}

void MilitaryView::OnClickOneKeyDecompose() {
  // With the selection already full the button does nothing. The model is tested first because the
  // fullness check is called on it.
  if (!EquipmentData::Instance || EquipmentData::Instance->IsMaxDecompose() || !EquipmentCtrl::Instance) return;
  EquipmentCtrl::Instance->OnOnKeyInputEquipmentCtrl();
}

// No confirmation: an empty selection travels as an empty list and the server's reply decides.
void MilitaryView::OnClickDecompose() {
  if (!EquipmentData::Instance) return;
  // The request is built from the model's sorted selection, not from the cells on screen. The
  // selection is not cleared here.
  EquipmentCtrl::SendDecompose(EquipmentCtrl::ToDecomposeList(EquipmentData::Instance->GetSortDeComposeEquipment()));
}

void MilitaryView::OnClickOpenDecomposeTip() {
  if (DescTipService::Instance) DescTipService::Instance->SetContent(DcMilitaryText("DecomposeTips"), DcMilitaryText("DecomposeTitle"));
}
