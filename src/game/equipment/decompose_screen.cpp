/*
 * Builds the parts of a decompose screen on a layout's placeholders and connects them to
 * EquipmentData and EquipmentCtrl. The Create functions come first, in whatever order the window
 * likes; Flush then replaces the data of the grids that exist. Clicks on cells go to the item tip
 * service and the buttons go to the controller, so nothing here changes the selection directly.
 * Release drops the parts, after which they can be built again.
 */
#include "game/equipment/decompose_screen.h"

#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/equipment/decompose_types.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "protocol/equipment_msg.h"
#include "runtime/ui/down_box.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"

namespace {

constexpr float kDotStep = 30;
constexpr float kDotSize = 24;

// A candidate cell: the common cell background, no tip of its own (the screen opens the tip).
class DecomposeScreenBagCell : public BaseCell {
 public:
  DecomposeScreenBagCell() { SetCellBg(ResPath::GetFCommon("item_bg2")); }
};

// Keeps each row's key, so a record stays under its own slot number instead of being packed into a
// list.
template <class T>
std::map<int, ViewValue> ScreenValues(const std::map<int, T>& rows) {
  std::map<int, ViewValue> out;
  for (const auto& [k, row] : rows) out.emplace(k, ViewValue::Object(row));
  return out;
}

// A missing name gives null, which lets the callers skip a part or fall back to a computed cell
// size.
const Rect* FindPlace(const XuiPhList& ph, const char* name) {
  auto it = ph.find(name);
  return it == ph.end() ? nullptr : &it->second;
}

}  // namespace

DecomposeScreen::DecomposeScreen() = default;
DecomposeScreen::~DecomposeScreen() { Release(); }

void DecomposeScreen::CreateBag(Node* layout, const XuiPhList& ph, Node* dots, const Places& at) {
  const Rect* r = FindPlace(ph, at.bag);
  // A second call leaves the existing grid alone, and a layout without the placeholder simply gets
  // no grid.
  if (bag_ || !layout || !r) return;
  BaseCell::RegisterItemType<DecomposeRecord>();
  bag_ = std::make_unique<BaseGrid>();
  BaseGrid::CellsParam p;
  p.cell_count = EquipmentData::Max_DECOMPOSE_BAG_COUNT;
  p.col = kBagCols;
  p.row = kBagRows;
  // One page fills the placeholder: 400 wide gives cells of 100. With 24 cells on a page, the 120
  // candidates take five pages.
  p.w = r->size.width / kBagCols;
  p.h = r->size.height / kBagRows;
  p.is_show_tips = false;
  p.show_has_data_cell = false;
  p.itemRender = [] { return std::make_unique<DecomposeScreenBagCell>(); };
  bag_->CreateCells(p);
  bag_->SetGridName(EquipmentData::GRID_TYPE_DECOMPOSE_EQUIP);
  // Anchored at its lower left corner on the placeholder's point.
  bag_->AddTo(layout, r->origin.x, r->origin.y, kGridZ);
  bag_->SetDoubleClickCallBack([](BaseRender* cell, int kind) { OpenPutIn(cell, kind); });
  radio_ = std::make_unique<RadioButton>();
  // Without a dots panel no buttons are made, but the radio group still exists for the grid. The
  // dots are placed at x 15, 45, 75 and so on, one step of 30 apart.
  for (int k = 1; k <= bag_->GetPageCount() && dots; ++k) {
    auto btn = XUI::CreateButton(static_cast<float>(k - 1) * kDotStep + kDotStep / 2, kDotStep / 2, kDotSize, kDotSize, "",
                                 ResPath::GetCommon("toggle_page"));
    btn->setName("toggle_radio" + std::to_string(k));
    auto* b = static_cast<Button*>(dots->addChild(std::move(btn), 1));
    radio_->AddToggle(b, nullptr, nullptr, ResPath::GetCommon("toggle_page"));
    // The button belongs to the dots panel while its handler keeps this screen's pointer, so the
    // screen must live as long as the dots can be clicked.
    XUI::AddClickEventListener(b, [this, k] { ChangePage(k); });
  }
  bag_->SetRadioBtn(radio_.get());
  // The page kept in the model may come from an earlier screen; it is set back to 1 for the newly
  // built grid.
  if (EquipmentData::Instance) EquipmentData::Instance->SetIndexPage(1);
}

void DecomposeScreen::CreateMaterials(Node* layout, const XuiPhList& ph, int cells, BaseGrid::RenderFactory cell,
                                      const Places& at) {
  const Rect* r = FindPlace(ph, at.materials);
  // The count must be above 0 because the width below may be divided by it.
  if (materials_ || !layout || !r || cells <= 0) return;
  BaseCell::RegisterItemType<DecomposeMaterial>();
  const Rect* c = FindPlace(ph, at.material_cell);
  materials_ = std::make_unique<BaseGrid>();
  BaseGrid::CellsParam p;
  p.cell_count = cells;
  p.col = cells;
  p.row = 1;
  // The cell placeholder's size wins when the layout has one; otherwise the row is shared out
  // evenly, so 300 wide with 6 cells gives 50 each.
  p.w = c ? c->size.width : r->size.width / static_cast<float>(cells);
  p.h = c ? c->size.height : r->size.height;
  p.start_index = 1;
  p.itemRender = std::move(cell);
  materials_->CreateCells(p);
  materials_->AddTo(layout, r->origin.x, r->origin.y, kGridZ);
}

void DecomposeScreen::CreateChosen(Node* layout, const XuiPhList& ph, const Places& at) {
  const Rect* r = FindPlace(ph, at.chosen);
  if (chosen_ || !layout || !r) return;
  BaseCell::RegisterItemType<DecomposeRecord>();
  const Rect* c = FindPlace(ph, at.chosen_cell);
  chosen_ = std::make_unique<BaseGrid>();
  BaseGrid::CellsParam p;
  p.cell_count = EquipmentData::Max_DECOMPOSE_COUNT;
  p.col = kChosenCols;
  p.row = kChosenRows;
  // Same fallback as in the preview, but split over five columns and two rows.
  p.w = c ? c->size.width : r->size.width / kChosenCols;
  p.h = c ? c->size.height : r->size.height / kChosenRows;
  p.is_show_tips = false;
  p.show_has_data_cell = false;
  p.start_index = 1;
  chosen_->CreateCells(p);
  chosen_->SetDoubleClickCallBack([](BaseRender* cell, int kind) { OpenTakeOut(cell, kind); });
  chosen_->AddTo(layout, r->origin.x, r->origin.y, kGridZ);
}

void DecomposeScreen::CreateDownBox(Node* layout, const XuiPhList& ph, std::vector<std::string> texts,
                                    std::function<void(int entry)> on_choose, const Places& at) {
  const Rect* r = FindPlace(ph, at.down_box);
  if (down_box_ || !layout || !r) return;
  down_box_ = DownBox::New();
  down_box_->Create(*r);
  down_box_->SetDataList(std::move(texts));
  down_box_->SetListSelectItem(1);
  // Set after entry 1 is selected, so that first selection can't reach on_choose; only later
  // choices do.
  down_box_->SetSelectListCallBack([fn = std::move(on_choose)](const DownBox::Entry* entry) {
    if (entry && fn) fn(entry->GetIndex());
  });
  if (Layout* v = down_box_->GetView()) {
    // The list is added to the layout separately from the box's own view, at a z order above the
    // grids' 100, so the opened list is drawn over them.
    down_box_->GetList()->AddTo(layout, kDownBoxZ);
    v->setPosition(r->origin.x, r->origin.y);
  }
}

void DecomposeScreen::Flush() {
  if (!EquipmentData::Instance) return;
  EquipmentData& model = *EquipmentData::Instance;
  if (bag_) {
    // Candidates go in as a plain list in the model's order, unlike the two keyed grids below.
    std::vector<ViewValue> list;
    for (DecomposeRecord& r : model.GetCanComposeEquipByBag()) list.push_back(ViewValue::Object(std::move(r)));
    bag_->SetDataList(list);
  }
  if (chosen_) chosen_->SetDataList(ScreenValues(model.GetComposeEquipemnt()));
  if (materials_) materials_->SetDataList(ScreenValues(model.GetOneKeyDecomposeMaterials()));
}

void DecomposeScreen::Release() {
  if (down_box_) down_box_->DeleteMe();
  down_box_.reset();
  // The grid was given a raw pointer to the radio group, so it goes first and never outlives the
  // group. Resetting the pointers also lets the Create functions build again, and makes a second
  // Release, as from the destructor, harmless.
  bag_.reset();
  radio_.reset();
  chosen_.reset();
  materials_.reset();
}

// The page is stored even when no grid exists, so the model follows the dots either way.
void DecomposeScreen::ChangePage(int page) {
  if (bag_) bag_->ChangeToPage(page);
  if (EquipmentData::Instance) EquipmentData::Instance->SetIndexPage(page);
}

// An empty cell opens nothing. The last argument tells the tip whether the click was a double one.
void DecomposeScreen::OpenPutIn(BaseRender* cell, int click_kind) {
  if (!cell || !cell->HasData() || !ItemTipService::Instance) return;
  ItemTipService::Instance->OpenItem(cell->GetData(), EquipTip::FROM_DECOMPOSE_PUTIN, ViewValue(),
                                     click_kind == CLICK_TYPE::DOUBLE);
}

// Differs from OpenPutIn only in the origin it passes, which marks the record as one already
// chosen.
void DecomposeScreen::OpenTakeOut(BaseRender* cell, int click_kind) {
  if (!cell || !cell->HasData() || !ItemTipService::Instance) return;
  ItemTipService::Instance->OpenItem(cell->GetData(), EquipTip::FROM_DECOMPOSE_PUSH, ViewValue(),
                                     click_kind == CLICK_TYPE::DOUBLE);
}

// The model is tested before it is asked whether the selection is full; a full selection sends no
// request to the controller.
void DecomposeScreen::OneKey() {
  if (!EquipmentData::Instance || EquipmentData::Instance->IsMaxDecompose() || !EquipmentCtrl::Instance) return;
  EquipmentCtrl::Instance->OnOnKeyInputEquipmentCtrl();
}

void DecomposeScreen::Decompose() {
  if (!EquipmentData::Instance) return;
  // The send and the list conversion are static, so this needs the model but no controller
  // instance.
  EquipmentCtrl::SendDecompose(EquipmentCtrl::ToDecomposeList(EquipmentData::Instance->GetSortDeComposeEquipment()));
}
