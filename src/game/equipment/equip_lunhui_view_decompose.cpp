// The rebirth window's decompose tab: the type drop-down, the paged candidate grid with its page
// dots, the ten selected records, the material preview, and the one-key, decompose and rules
// buttons. Every state lives in the shared decompose model; the tab draws it and forwards.
#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/equipment/decompose_materials_reader.h"
#include "game/equipment/equip_lunhui_view.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "protocol/equipment_msg.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/down_box.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

// Builds the decompose tab from the layout's placeholders and turns clicks into model changes,
// item tips or requests. InitDecompose creates the pieces and wires the buttons; FlushDecompose
// later pulls the candidates, the selected records and the material preview out of EquipmentData.
// Choosing a type writes the filter to the model and flushes again, while a click on a cell just
// opens a tip whose from-code tells which grid the item came from. ReleaseDecompose empties the
// pointers, so a later InitDecompose can build the tab anew.
const std::map<int, int> EquipLunHuiView::DECOMPOSE_TYPE_INDEX = {{1, EQUIP_DECOMPOSE_TYPE::ALL},
                                                                  {2, EQUIP_DECOMPOSE_TYPE::LunHuiEquip}};

namespace {

// The cell size is the placeholder's width over 4 and its height over 6, so changing either count
// resizes the cells too.
constexpr int kBagCols = 4;
constexpr int kBagRows = 6;
constexpr int kMaterialCells = 5;
constexpr int kSelectedCols = 5;
constexpr int kSelectedRows = 2;
// The grids sit at 100 and the drop-down at 200, so an open list draws over them.
constexpr int kGridZ = 100;
constexpr int kDownBoxZ = 200;

// Gives an empty string while no Language exists, so callers can pass the result on unchecked.
std::string EquipmentText(const char* key) {
  return Language::Instance ? Language::Instance->Text("Equipment", key) : std::string();
}

// A candidate cell: the common cell background, no tip of its own (the tab opens the tip).
class DecomposeBagCell : public BaseCell {
 public:
  DecomposeBagCell() { SetCellBg(ResPath::GetCommon("item_bg2")); }
};

// Keys are kept as they are, so a gap stays a gap: rows 1 and 3 give entries 1 and 3, not 1 and 2.
template <class T>
std::map<int, ViewValue> Values(const std::map<int, T>& rows) {
  std::map<int, ViewValue> out;
  for (const auto& [k, row] : rows) out.emplace(k, ViewValue::Object(row));
  return out;
}

}  // namespace

void EquipLunHuiView::InitDecompose() {
  BaseCell::RegisterItemType<DecomposeRecord>();
  BaseCell::RegisterItemType<DecomposeMaterial>();
  // A piece is built only while its pointer is empty, so a second call does not duplicate it, and
  // one whose placeholder was not found earlier gets another try.
  if (!m_oDecomposeBag) CreateDecomposeBag();
  if (!m_oDecomposeMaterials) CreateDecomposeMaterials();
  if (!m_oMaterialBag) CreateDecomposeOther();
  if (!DecomposeEquipDownBox) CreateDownList();
  InitDecomposeEvent();
}

void EquipLunHuiView::CreateDecomposeBag() {
  Node* layout = GetWidget("layout_decompose");
  auto ph = ph_list.find("ph_bag_list");
  // On this exit the pointer stays null; the flush and the page handler test it and go on without
  // the grid.
  if (!layout || ph == ph_list.end()) return;
  m_oDecomposeBag = std::make_unique<BaseGrid>();
  BaseGrid::CellsParam p;
  p.cell_count = EquipmentData::Max_DECOMPOSE_BAG_COUNT;
  p.col = kBagCols;
  p.row = kBagRows;
  p.w = ph->second.size.width / kBagCols;
  p.h = ph->second.size.height / kBagRows;
  // The grid's own tips are off because OnPutSeclectEquip opens the tip with the decompose
  // from-code.
  p.is_show_tips = false;
  p.show_has_data_cell = false;
  p.itemRender = [] { return std::make_unique<DecomposeBagCell>(); };
  m_oDecomposeBag->CreateCells(p);
  m_oDecomposeBag->SetGridName(EquipmentData::GRID_TYPE_DECOMPOSE_EQUIP);
  // Anchored at its lower left corner on the placeholder's point.
  m_oDecomposeBag->AddTo(layout, ph->second.origin.x, ph->second.origin.y, kGridZ);
  m_oDecomposeBag->SetDoubleClickCallBack([this](BaseRender* cell, int kind) { OnPutSeclectEquip(cell, kind); });

  bag_radio = std::make_unique<RadioButton>();
  Node* dots = GetWidget("layout_radio_list");
  // The page count is read after CreateCells, which gives the grid its cells. Without the dots'
  // layout the loop body never runs and the radio group stays empty.
  const int pages = m_oDecomposeBag->GetPageCount();
  for (int k = 1; k <= pages && dots; ++k) {
    // Dots stand 30 apart from 15 on: page 1 at x 15, page 2 at 45, page 3 at 75.
    auto btn = XUI::CreateButton(static_cast<float>(k - 1) * 30.f + 15.f, 15.f, 24, 24, "",
                                 ResPath::GetCommon("toggle_page"));
    btn->setName("toggle_radio" + std::to_string(k));
    // The layout takes over the button; the pointer kept here serves the radio group and the click
    // listener.
    auto* b = static_cast<Button*>(dots->addChild(std::move(btn), 1));
    bag_radio->AddToggle(b, nullptr, nullptr, ResPath::GetCommon("toggle_page"));
    // The page number is captured by value, so each dot keeps its own page after the loop has
    // moved on.
    XUI::AddClickEventListener(b, [this, k] { EquipmentBagRadioHandler(k); });
  }
  // The grid gets a bare pointer while the view owns the group, so the group must outlive the
  // grid.
  m_oDecomposeBag->SetRadioBtn(bag_radio.get());
  if (EquipmentData::Instance) EquipmentData::Instance->SetIndexPage(1);
}

// Moves the grid and stores the same page in the model, so the two agree after a click on a dot.
void EquipLunHuiView::EquipmentBagRadioHandler(int page) {
  if (m_oDecomposeBag) m_oDecomposeBag->ChangeToPage(page);
  if (EquipmentData::Instance) EquipmentData::Instance->SetIndexPage(page);
}

void EquipLunHuiView::CreateDecomposeMaterials() {
  Node* layout = GetWidget("layout_decompose");
  auto ph = ph_list.find("ph_materials_list");
  auto cell_ph = ph_list.find("ph_item_ma");
  if (!layout || ph == ph_list.end()) return;
  m_oDecomposeMaterials = std::make_unique<BaseGrid>();
  BaseGrid::CellsParam p;
  p.cell_count = kMaterialCells;
  p.col = kMaterialCells;
  p.row = 1;
  // The cell placeholder gives the size when the layout has one; otherwise the list's width is
  // shared out, so 400 wide gives five cells of 80.
  p.w = cell_ph != ph_list.end() ? cell_ph->second.size.width : ph->second.size.width / kMaterialCells;
  p.h = cell_ph != ph_list.end() ? cell_ph->second.size.height : ph->second.size.height;
  p.start_index = 1;
  p.itemRender = [] { return std::make_unique<DecomposeMaterialsReader>(); };
  m_oDecomposeMaterials->CreateCells(p);
  m_oDecomposeMaterials->AddTo(layout, ph->second.origin.x, ph->second.origin.y, kGridZ);
}

void EquipLunHuiView::CreateDecomposeOther() {
  Node* layout = GetWidget("layout_decompose");
  auto ph = ph_list.find("ph_materials_bag");
  auto cell_ph = ph_list.find("ph_item");
  if (!layout || ph == ph_list.end()) return;
  m_oMaterialBag = std::make_unique<BaseGrid>();
  BaseGrid::CellsParam p;
  p.cell_count = EquipmentData::Max_DECOMPOSE_COUNT;
  p.col = kSelectedCols;
  p.row = kSelectedRows;
  p.w = cell_ph != ph_list.end() ? cell_ph->second.size.width : ph->second.size.width / kSelectedCols;
  p.h = cell_ph != ph_list.end() ? cell_ph->second.size.height : ph->second.size.height / kSelectedRows;
  p.is_show_tips = false;
  p.show_has_data_cell = false;
  p.start_index = 1;
  m_oMaterialBag->CreateCells(p);
  // Selecting a filled cell is enough here, whereas the candidate grid reports through its
  // double-click callback.
  m_oMaterialBag->SetSelectCallBack([this](BaseRender* cell, int) { OnPushSeclectEquip(cell); });
  m_oMaterialBag->AddTo(layout, ph->second.origin.x, ph->second.origin.y, kGridZ);
}

void EquipLunHuiView::CreateDownList() {
  Node* layout = GetWidget("layout_decompose");
  auto ph = ph_list.find("ph_down_box_view");
  if (!layout || ph == ph_list.end()) return;
  DecomposeEquipDownBox = DownBox::New();
  DecomposeEquipDownBox->Create(ph->second);
  // The order of these texts must match DECOMPOSE_TYPE_INDEX: the first stands for ALL, the second
  // for LunHuiEquip.
  std::vector<std::string> texts =
      Language::Instance ? Language::Instance->List("Equipment", "DecomposeType") : std::vector<std::string>{};
  DecomposeEquipDownBox->SetDataList(std::move(texts));
  // Row 1 is chosen before the callback is installed, so the choice does not run
  // OnSelectDownBoxList. The matching type, ALL, is therefore stored in the model by hand at the
  // end of this method.
  DecomposeEquipDownBox->SetListSelectItem(1);
  DecomposeEquipDownBox->SetSelectListCallBack([this](const DownBox::Entry* entry) {
    if (entry) OnSelectDownBoxList(entry->GetIndex());
  });
  if (Layout* v = DecomposeEquipDownBox->GetView()) {
    DecomposeEquipDownBox->GetList()->AddTo(layout, kDownBoxZ);
    // Centred on the placeholder.
    v->setPosition(ph->second.origin.x, ph->second.origin.y);
  }
  if (EquipmentData::Instance) EquipmentData::Instance->SetSeclectDecomposeType(EQUIP_DECOMPOSE_TYPE::ALL);
}

void EquipLunHuiView::InitDecomposeEvent() {
  if (Node* b = GetWidget("btn_onekey_decompose")) XUI::AddClickEventListener(b, [this] { OnClickOneKeyDecompose(); });
  if (Node* b = GetWidget("btn_decompose")) XUI::AddClickEventListener(b, [this] { OnClickDecompose(); });
  if (Node* b = GetWidget("btn_dec_open_tip")) XUI::AddClickEventListener(b, [this] { OnClickOpenDecomposeTip(); });
}

void EquipLunHuiView::FlushDecompose() {
  if (!EquipmentData::Instance) return;
  EquipmentData& model = *EquipmentData::Instance;
  if (m_oDecomposeBag) {
    std::vector<ViewValue> list;
    for (DecomposeRecord& r : model.GetCanComposeEquipByBag()) list.push_back(ViewValue::Object(std::move(r)));
    m_oDecomposeBag->SetDataList(list);
  }
  if (m_oMaterialBag) m_oMaterialBag->SetDataList(Values(model.GetComposeEquipemnt()));
  FlushMaterials();
}

// Kept apart from FlushDecompose so the preview can be redrawn without refilling the two record
// grids.
void EquipLunHuiView::FlushMaterials() {
  if (m_oDecomposeMaterials && EquipmentData::Instance)
    m_oDecomposeMaterials->SetDataList(Values(EquipmentData::Instance->GetOneKeyDecomposeMaterials()));
}

void EquipLunHuiView::ReleaseDecompose() {
  if (DecomposeEquipDownBox) {
    DecomposeEquipDownBox->DeleteMe();
    DecomposeEquipDownBox.reset();
  }
  // The grid goes before the radio group because it was handed a bare pointer to it.
  m_oDecomposeBag.reset();
  bag_radio.reset();
  m_oMaterialBag.reset();
  m_oDecomposeMaterials.reset();
}

// ---------------------------------------------------------------------------------- actions

void EquipLunHuiView::OnSelectDownBoxList(int position) {
  // A row without a map entry, such as 3, leaves both the filter and the lists unchanged.
  auto it = DECOMPOSE_TYPE_INDEX.find(position);
  if (it == DECOMPOSE_TYPE_INDEX.end() || !EquipmentData::Instance) return;
  EquipmentData::Instance->SetSeclectDecomposeType(it->second);
  FlushDecompose();
}

void EquipLunHuiView::OnPutSeclectEquip(BaseRender* cell, int click_kind) {
  // Cells without data are ignored, so an empty slot opens no tip.
  if (!cell || !cell->HasData() || !ItemTipService::Instance) return;
  // The last argument is true for a double click alone; the empty ViewValue fills the parameter
  // before it.
  ItemTipService::Instance->OpenItem(cell->GetData(), EquipTip::FROM_DECOMPOSE_PUTIN, ViewValue(),
                                     click_kind == CLICK_TYPE::DOUBLE);
}

void EquipLunHuiView::OnPushSeclectEquip(BaseRender* cell) {
  if (!cell || !cell->HasData() || !ItemTipService::Instance) return;
  ItemTipService::Instance->OpenItem(cell->GetData(), EquipTip::FROM_DECOMPOSE_PUSH);
}

void EquipLunHuiView::OnClickOneKeyDecompose() {
  // When the model reports the selection as full, the click ends here without a request or a
  // message.
  if (!EquipmentData::Instance || EquipmentData::Instance->IsMaxDecompose() || !EquipmentCtrl::Instance) return;
  EquipmentCtrl::Instance->OnOnKeyInputEquipmentCtrl();
}

// No confirmation: an empty selection travels as an empty list and the server's reply decides.
void EquipLunHuiView::OnClickDecompose() {
  if (!EquipmentData::Instance) return;
  // Both controller calls are static, so only the model has to exist here.
  EquipmentCtrl::SendDecompose(EquipmentCtrl::ToDecomposeList(EquipmentData::Instance->GetSortDeComposeEquipment()));
}

void EquipLunHuiView::OnClickOpenDecomposeTip() {
  if (DescTipService::Instance)
    DescTipService::Instance->SetContent(EquipmentText("DecomposeTips"), EquipmentText("DecomposeTitle"));
}
