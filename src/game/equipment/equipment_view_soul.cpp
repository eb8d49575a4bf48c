// The workshop window's soul tab: the eleven position cells (the decoration's made and hidden)
// with their red dots and link effects, the soul worn at the selected position with its
// basic-rate and link texts, a paged grid of the bag's souls that fit the position, the rules
// and the link to the soul compose.
//
// Widgets are reached by their qualified names ("layout_ly007.<name>").
#include <string>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_view.h"
#include "game/equipment/soul_render.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr const char* kSoulRoot = "layout_ly007";
// With 3 columns and 6 rows a page holds 18 cells, so 90 cells fill 5 pages.
constexpr int kGridCells = 90;
constexpr int kGridCols = 3;
constexpr int kGridRows = 6;
constexpr int kSoulWidgetZ = 100;
constexpr float kTextSize = 16;
constexpr float kPageDot = 30;
constexpr float kRemindX = 120;
constexpr float kRemindY = 42;

std::string SoulText(const char* key) { return Language::Instance ? Language::Instance->Text("Soul", key) : std::string(); }

// A missing widget or one that is not rich text is passed over, so callers need not test the
// lookup result.
void SetSoulRich(Node* node, const std::string& text) {
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, text, kTextSize, kWhite3B);
}

}  // namespace

// Both are defaulted where the grid, radio button and cell headers are included, since destroying
// the tab's owning pointers needs complete types.
EquipmentView::SoulTab::SoulTab() = default;
EquipmentView::SoulTab::~SoulTab() = default;

// The create steps come before the update steps that fill them: the grid before UpdateSoulCell,
// which refreshes the bag, and the position cells before UpdateSoulCellView.
void EquipmentView::InitSoulWindow() {
  SoulTab& t = soul_;
  BaseCell::RegisterItemType<ItemRecord>();
  if (!GetWidget(kSoulRoot)) {
    ErrorLog("[EquipmentView] the soul tab's layout is missing");
    return;
  }
  // 1. The worn souls as the server has them.
  EquipmentCtrl::SendSoulInfo();
  // 2. Position 1.
  t.equip_soul_select_index = 1;
  t.equip_soul_operation_index = 0;
  if (EquipmentData::Instance) EquipmentData::Instance->SetSoulSelectIndex(1);
  // 3. The grid, the position cells, the worn-soul cell.
  CreatSoulBag();
  CreateSoulEquip();
  UpdateSoulCellView();
  addSoulCell();
  UpdateSoulCell();
  // 4. Buttons.
  auto W = [this](const std::string& name) { return GetWidget(std::string(kSoulRoot) + "." + name); };
  XUI::AddClickEventListener(W("btn_god_soul"), [this] { OnClickSoulTipsBtn(); });
  XUI::AddClickEventListener(W("btn_compose"), [this] { OnGoToSoulCompose(); });
  // 5. The compose mark.
  FlushSoulCompose();
}

// Reacts to the "all" key alone. UpdateSoulCell refreshes the bag grid as well, so the bag needs
// no separate call here.
void EquipmentView::SoulOnFlush(const XuiFlushParam& param_t) {
  if (!param_t.count("all") || !GetWidget(kSoulRoot)) return;
  UpdateSoulCell();
  UpdateSoulCellView();
  UpdaEffectEquipment();
}

// Shows the souls for the slot in equip_soul_operation_index, so that index has to be set before
// the call.
void EquipmentView::FlushSoulBag() {
  if (!soul_.scroll_bag_soul || !EquipmentData::Instance) return;
  std::map<int, ViewValue> cells;
  if (auto list = EquipmentData::GetSoulItemList(soul_.equip_soul_operation_index)) {
    // Keys start at 1 to match the grid's start_index. When there is no list, the grid is still
    // given a map, an empty one.
    int k = 1;
    for (const auto& r : *list) cells[k++] = ViewValue::Object(*r);
  }
  soul_.scroll_bag_soul->SetDataList(cells);
}

void EquipmentView::FlushSoulCompose() {
  SoulTab& t = soul_;
  Node* btn = GetWidget(std::string(kSoulRoot) + ".btn_compose");
  if (!btn) return;
  // The dot is created once and kept; later calls just switch its visibility. If creation returned
  // null, the next flush tries again.
  if (!t.remind_soul) {
    if (Node* dot = CommonFunc::CreateRemindEffect(btn, kSoulWidgetZ, kRemindX, kRemindY)) t.remind_soul = NodeRef(dot);
  }
  if (Node* dot = t.remind_soul.get()) dot->setVisible(soul_remind > 0);
}

void EquipmentView::OnGoToSoulCompose() {
  if (!ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::EquipmentCompose, TabIndex::compose_god_advanced);
  ViewManager::Instance->FlushView(ViewName::EquipmentCompose, TabIndex::compose_god_advanced, "soul_item");
}

void EquipmentView::CreatSoulBag() {
  SoulTab& t = soul_;
  if (t.scroll_bag_soul) return;
  Node* page = GetWidget(kSoulRoot);
  auto ph = ph_list.find("ph_scroll_list");
  if (!page || ph == ph_list.end()) return;
  t.scroll_bag_soul = std::make_unique<BaseGrid>();
  BaseGrid::CellsParam p;
  p.cell_count = kGridCells;
  p.col = kGridCols;
  p.row = kGridRows;
  // The cell size divides the placeholder among the columns and rows of one page: 300 by 480 gives
  // cells of 100 by 80.
  p.w = ph->second.size.width / kGridCols;
  p.h = ph->second.size.height / kGridRows;
  // The cells' own tips are off because OnSelectSoulBag opens the tip with the slot and the soul's
  // llid.
  p.is_show_tips = false;
  p.start_index = 1;
  p.itemRender = [] { return std::make_unique<SoulBagCell>(); };
  t.scroll_bag_soul->CreateCells(p);
  t.scroll_bag_soul->AddTo(page, ph->second.origin.x, ph->second.origin.y, kSoulWidgetZ);
  t.scroll_bag_soul->SetDoubleClickCallBack([this](BaseRender* cell, int kind) { OnSelectSoulBag(cell, kind); });

  t.bag_radio_soul = std::make_unique<RadioButton>();
  Node* dots = GetWidget(std::string(kSoulRoot) + ".layout_bag_grid_page");
  // The page count is available only after CreateCells above has laid out the cells.
  const int pages = t.scroll_bag_soul->GetPageCount();
  // Centres the row of dots in the strip. With 5 pages the row is 150 wide; in a strip 210 wide it
  // starts at 30, with dot centres from 45 to 165.
  const float left = dots ? (dots->getContentSize().width - kPageDot * static_cast<float>(pages)) / 2 : 0;
  for (int k = 1; k <= pages && dots; ++k) {
    auto btn = XUI::CreateButton(left + static_cast<float>(k - 1) * kPageDot + kPageDot / 2, 15.f, 24, 24, "",
                                 ResPath::GetCommon("toggle_page"));
    btn->setName("toggle_soul_page" + std::to_string(k));
    // The strip owns the button from here on; the raw pointer serves the radio group and the
    // listener.
    auto* b = static_cast<Button*>(dots->addChild(std::move(btn), 1));
    t.bag_radio_soul->AddToggle(b, nullptr, nullptr, ResPath::GetCommon("toggle_page"));
    XUI::AddClickEventListener(b, [this, k] { BagSoulRadioHandler(k); });
  }
  // The grid is given a plain pointer while the tab owns the radio button, which is why
  // ReleaseSoul detaches it before destroying either.
  t.scroll_bag_soul->SetRadioBtn(t.bag_radio_soul.get());
}

void EquipmentView::BagSoulRadioHandler(int page) {
  if (soul_.scroll_bag_soul) soul_.scroll_bag_soul->ChangeToPage(page);
}

// Serves both kinds of click. The last argument of OpenItem is true for a double click and false
// for a single one; an empty cell opens nothing.
void EquipmentView::OnSelectSoulBag(BaseRender* cell, int click_kind) {
  if (!cell || !cell->HasData() || !ItemTipService::Instance) return;
  const auto* item = dynamic_cast<BaseCell*>(cell);
  // A cell that is not a BaseCell has no item record to read, so its llid goes out as 0.
  const int64_t llid = item ? item->GetCellItem().series : 0;
  ItemTipService::Instance->OpenItem(cell->GetData(), EquipTip::FROME_BAG_SOUL,
                                     ViewValue::Map({{"location", soul_.equip_soul_operation_index}, {"llid", llid}}),
                                     click_kind == CLICK_TYPE::DOUBLE);
}

void EquipmentView::SoulOneSoulClick(BaseRender* cell) { OnSelectSoulBag(cell, CLICK_TYPE::SINGLE); }

void EquipmentView::CreateSoulEquip() {
  SoulTab& t = soul_;
  if (!t.equip_soul_cell_list.empty()) return;
  Node* page = GetWidget(kSoulRoot);
  if (!page) return;
  // Positions run from 1 up to and including the count. One without a placeholder is skipped, so
  // code that walks the map must not assume that it is complete.
  for (int p = 1; p <= EquipmentData::kSoulPositionCount; ++p) {
    auto ph = ph_list.find("ph_soul_cell_" + std::to_string(p));
    if (ph == ph_list.end()) continue;
    auto cell = std::make_unique<SoulEquipmentBagRender>();
    cell->SetContentSize(ph->second.size);
    cell->SetPosition(ph->second.origin.x, ph->second.origin.y);
    cell->SetIndex(p);
    cell->AddTo(page, kSoulWidgetZ);
    cell->SetClickCallBack([this](BaseRender* c) { OnClickSoulCellBtn(c); });
    // The decoration has a soul entry but no cell to show.
    if (p - 1 == STRENGTH_INDEX::Decoration) cell->SetVisible(false);
    t.equip_soul_cell_list[p] = std::move(cell);
  }
}

void EquipmentView::UpdateSoulCellView() {
  SoulTab& t = soul_;
  for (auto& [p, cell] : t.equip_soul_cell_list) {
    // The cell's data is just its position number, not the soul worn there.
    cell->SetData(ViewValue(p));
    cell->SetSelect(p == t.equip_soul_select_index);
  }
}

// Selecting position 4 stores 4 as the selection, loads equip_cell_3 as the home picture and sets
// the operation index to 3.
void EquipmentView::OnClickSoulCellBtn(BaseRender* cell) {
  SoulTab& t = soul_;
  if (!cell) return;
  const int p = cell->GetIndex();
  t.equip_soul_select_index = p;
  if (EquipmentData::Instance) EquipmentData::Instance->SetSoulSelectIndex(p);
  cell->SetSelect(true);
  if (auto* home = dynamic_cast<ImageView*>(GetWidget(std::string(kSoulRoot) + ".img_soul_home")))
    home->loadTexture(ResPath::GetFCommon("equip_cell_" + std::to_string(p - 1)));
  for (auto& [q, other] : t.equip_soul_cell_list)
    if (q != p) other->SetSelect(false);
  // Must be set before UpdateSoulCell, which reads it for the bag list, the grey state and the
  // tip; otherwise they would belong to the position selected before.
  t.equip_soul_operation_index = p - 1;
  UpdateSoulCell();
}

void EquipmentView::addSoulCell() {
  SoulTab& t = soul_;
  if (t.soul_cell_list) return;
  Node* page = GetWidget(kSoulRoot);
  auto ph = ph_list.find("ph_item_bg_1");
  if (!page || ph == ph_list.end()) return;
  t.soul_cell_list = std::make_unique<SoulBaseCell>();
  const Rect r = ph->second;
  t.soul_cell_list->SetPosition(r.origin.x + (r.size.width - BaseCell::kSize) / 2,
                                r.origin.y + (r.size.height - BaseCell::kSize) / 2);
  t.soul_cell_list->AddTo(page, kSoulWidgetZ);
  t.soul_cell_list->SetClickCallBack([this](BaseRender* c) { OnClickPutOnSoulCell(c); });
  // The cell starts without an item id; UpdateSoulCell supplies one later if a list of worn souls
  // exists.
  t.soul_cell_list->SetData(ViewValue::Map({}));
}

void EquipmentView::OnClickPutOnSoulCell(BaseRender* cell) {
  auto* worn = dynamic_cast<SoulBaseCell*>(cell);
  if (worn && worn->GetCellItem().item_id > 0) return;  // the cell's own tip serves a worn soul
  const auto list = EquipmentData::GetSoulItemList(soul_.equip_soul_operation_index);
  // On an empty cell, a click puts on the first soul of the list that also fills the grid, so it
  // is the one FlushSoulBag puts in cell 1. With nothing fitting, a hint appears instead.
  if (list && !list->empty()) {
    EquipmentCtrl::SendSoulPick(soul_.equip_soul_operation_index, list->front()->series);
    return;
  }
  if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(SoulText("SoulObtainTips"));
}

void EquipmentView::UpdateSoulCell() {
  SoulTab& t = soul_;
  EquipmentData* model = EquipmentData::Instance;
  if (!model) return;
  auto W = [this](const std::string& name) { return GetWidget(std::string(kSoulRoot) + "." + name); };
  // 1. The fitting bag souls, best first.
  FlushSoulBag();
  // 2. Without a soul list the worn part keeps what it shows.
  if (model->GetSoulLis().empty()) return;
  // 3. The worn soul.
  auto* name = dynamic_cast<Label*>(W("lbl_soul_name"));
  // Cleared first because the name is set further down only for a soul with a config record; an
  // empty position would otherwise keep the previous name.
  if (name) name->setString("");
  // GetSoulOf and the two text getters take the position counted from 1, while isSoulCellGray and
  // the tip location take the slot counted from 0.
  const int p = t.equip_soul_select_index;
  const int slot = t.equip_soul_operation_index;
  const int worn = model->GetSoulOf(p);
  SoulBaseCell* cell = t.soul_cell_list.get();
  // A soul the item tables do not know draws an empty cell.
  const ItemConfigRecord* worn_cfg = worn > 0 ? ItemData::Config(worn) : nullptr;
  if (cell) cell->SetData(ViewValue::Map({{"item_id", worn_cfg ? worn : 0}}));
  // 4. Grey without equipment at the position.
  const bool gray = EquipmentData::isSoulCellGray(slot);
  if (cell) cell->MakeGray(gray);
  // 5. The two texts.
  const auto [ordinary, effect] = model->GetOrdinaryPro(p, gray);
  SetSoulRich(W("rich_ordinary"), ordinary);
  const auto [connection, linked] = model->GetConnectionPro(p, gray);
  SetSoulRich(W("rich_connection"), connection);
  // 6. The link effect.
  if (cell) cell->SetQualityEffect(linked ? effect : 0);
  // 7. The soul's name in its colour.
  if (worn_cfg && name) {
    name->setString(worn_cfg->name);
    const C3b c = Str2C3b(worn_cfg->color);
    name->setTextColor(Color4B{c.r, c.g, c.b, 255});
  }
  // 8. The worn soul's tip names the slot.
  if (cell) cell->SetTipLocation(slot);
}

// Sets the link effect on all position cells, where UpdateSoulCell handles just the worn-soul
// cell. It passes false for the grey argument, so isSoulCellGray plays no part here.
void EquipmentView::UpdaEffectEquipment() {
  EquipmentData* model = EquipmentData::Instance;
  if (!model) return;
  for (auto& [p, cell] : soul_.equip_soul_cell_list) {
    const bool linked = model->GetConnectionPro(p, false).second;
    cell->SetQualityEffect(linked ? model->GetOrdinaryPro(p, false).second : 0);
  }
}

void EquipmentView::OnClickSoulTipsBtn() {
  if (DescTipService::Instance) DescTipService::Instance->SetContent(SoulText("SoulContent"), SoulText("SoulTitle"));
}

// The two indexes are left as they are, because InitSoulWindow sets them again before it builds
// anything.
void EquipmentView::ReleaseSoul() {
  SoulTab& t = soul_;
  t.soul_cell_list.reset();
  // The grid must let go of the radio button first, because it holds a plain pointer to an object
  // destroyed two lines further down.
  if (t.scroll_bag_soul) t.scroll_bag_soul->SetRadioBtn(nullptr);
  t.scroll_bag_soul.reset();
  t.bag_radio_soul.reset();
  t.equip_soul_cell_list.clear();
  // Dropping the reference makes the next FlushSoulCompose create a dot on the compose button it
  // then finds.
  t.remind_soul = NodeRef();
}
