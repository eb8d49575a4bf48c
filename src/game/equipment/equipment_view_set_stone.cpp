// The set-stone panel: one render per fly-heaven slot, the three stone slots of the selected
// slot, the picture of the selected slot, the bag's set stones, the attributes the inlaid stones
// give, an upgrade button per stone slot and a shop layer that no button opens. Stones go in and
// out through the item tip with the gem requests' parameters ({location, trench[, llid]}, the
// location being the slot minus 1); the upgrades go through the gem controller.
//
// No workshop tab shows it. A host window loads its layout (record 5 of equipment_panel_ui_cfg;
// the attribute rows are record 7), calls InitSetStone with the layout root and its
// placeholders, FlushSetStone when the set stones, the bag or the fly-heaven slots change, and
// ReleaseSetStone on release.
#include <string>
#include <vector>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/equipment/equipment_view.h"
#include "game/equipment/stone_render.h"
#include "game/fei_sheng/fei_sheng_data.h"
#include "game/wraithstone/wraithstone_ctrl.h"
#include "game/wraithstone/wraithstone_data.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

// Widgets placed by this panel share this z order, and CreateShopBuy puts the shop layer at twice
// the value, 200, so that it draws above siblings at 100.
constexpr int kWidgetZ = 100;
// The bag cell's width is the placeholder's width divided by this count: a placeholder 300 wide
// gives cells 100 wide. The row height stays fixed whatever the placeholder's height.
constexpr int kBagColumns = 3;
constexpr float kBagRowH = 70;
constexpr float kPropertyGap = 2, kPropertyMargin = 5;
constexpr float kShopGap = 5;
constexpr int kPropertyRowRecord = 7;

std::string SetStoneEquipmentText(const char* key) {
  return Language::Instance ? Language::Instance->Text("Equipment", key) : std::string();
}

// FeiShengData counts positions from 0, so the first fly-heaven slot is asked for as position 0.
// Without the data object a slot counts as inactive.
bool SlotActive(int slot) {
  return FeiShengData::Instance && FeiShengData::Instance->IsFeiShengEquipPosActive(slot - EquipIndex::FeiShengEquipPosBegin);
}

// The selection lives in WraithstoneData rather than in the panel, so ReleaseSetStone does not
// reset it; InitSetStone does. Without the data object the first fly-heaven slot stands in.
int Selected() {
  return WraithstoneData::Instance ? WraithstoneData::Instance->GetSetStoneSeclectIndex() : EquipIndex::FeiShengEquipPosBegin;
}

}  // namespace

// Both are defaulted here, where the render and list headers are included, because destroying the
// panel's owning pointers needs complete types.
EquipmentView::SetStonePanel::SetStonePanel() = default;
EquipmentView::SetStonePanel::~SetStonePanel() = default;

// The root's own name is tested before its descendants, so the host may pass the wanted layout
// node itself or a node above it. The result is null before InitSetStone and after
// ReleaseSetStone.
Node* EquipmentView::SetStoneWidget(const std::string& name) const {
  Node* root = set_stone_.root.get();
  if (!root) return nullptr;
  if (root->getName() == name) return root;
  return root->findDescendantByName(name);
}

// Each group of widgets is built only while its member is still empty, and a widget whose
// placeholder is not in ph is skipped. FlushSetStone therefore has to work with partly filled
// lists.
void EquipmentView::InitSetStone(Node* root, const XuiPhList& ph) {
  SetStonePanel& p = set_stone_;
  if (!root) {
    ErrorLog("[EquipmentView] the set-stone panel has no layout");
    return;
  }
  // Both types are registered before the closing flush hands out data: the bag's cells receive
  // ItemRecord objects and the three stone cells receive MsgSetStone objects.
  BaseCell::RegisterItemType<ItemRecord>();
  BaseCell::RegisterItemType<MsgSetStone>();
  // The root has to be stored before the first SetStoneWidget call below, since that lookup starts
  // from it and would return null otherwise.
  p.root = NodeRef(root);
  p.ph = ph;
  Node* parent = SetStoneWidget("layout_set_stone");
  if (!parent) parent = root;
  // 1. The buttons.
  XUI::AddClickEventListener(SetStoneWidget("btn_set_stone_help"), [this] { OnClickOpenSetStoneTip(); }, true);
  // Widget names count from 1 and the handler's number from 0, so btn_setUp_1 calls
  // OnClickSetStoneUpgrade(0). The number is captured by value, which leaves each button with its
  // own.
  for (int n = 0; n < WraithstoneData::SET_STONE_MAX_COUNT; ++n)
    XUI::AddClickEventListener(SetStoneWidget("btn_setUp_" + std::to_string(n + 1)), [this, n] { OnClickSetStoneUpgrade(n); },
                               true);
  // 2. The slot renders, then the first slot is selected.
  if (p.tEquip_cells_list.empty()) {
    // The end slot is included. A slot without a placeholder gets no entry in the map, and the
    // flush visits just the renders that exist.
    for (int slot = EquipIndex::FeiShengEquipPosBegin; slot <= EquipIndex::FeiShengEquipPosEnd; ++slot) {
      auto at = p.ph.find("ph_dec_cell_" + std::to_string(slot));
      if (at == p.ph.end()) continue;
      const Rect r = at->second;
      auto render = std::make_unique<SetStoneRender>();
      // Centres the fixed-size render in its placeholder: if the placeholder is 20 wider than
      // kSize, the render starts 10 to the right of the placeholder's left edge.
      render->SetPosition(r.origin.x + (r.size.width - SetStoneRender::kSize) / 2,
                          r.origin.y + (r.size.height - SetStoneRender::kSize) / 2);
      // The index is the equipment slot itself, not a running number; OnClickSetStoneCellCallBack
      // reads it back to learn which slot was clicked.
      render->SetIndex(slot);
      render->AddTo(parent, kWidgetZ);
      render->SetClickCallBack([this](BaseRender* clicked) { OnClickSetStoneCellCallBack(clicked); });
      p.tEquip_cells_list[slot] = std::move(render);
    }
  }
  // This sits outside the guard above, so the selection returns to the first slot on every call,
  // even when the renders already exist. The slot's activity is not tested here, so the flush may
  // show the locked picture.
  if (WraithstoneData::Instance) WraithstoneData::Instance->SetSetStoneSeclectIndex(EquipIndex::FeiShengEquipPosBegin);
  // 3. The three stone cells.
  if (p.m_tStoneList.empty()) {
    for (int k = 1; k <= WraithstoneData::SET_STONE_MAX_COUNT; ++k) {
      auto at = p.ph.find("ph_cell_bg_" + std::to_string(k));
      if (at == p.ph.end()) continue;
      const Rect r = at->second;
      auto cell = std::make_unique<BaseCell>();
      cell->SetIndex(k);
      // The cell's own tip is switched off because OnClickSetStoneSlot opens the tip itself, with
      // the location and trench that the cell does not know.
      cell->SetIsShowTips(false);
      cell->SetPosition(r.origin.x + (r.size.width - BaseCell::kSize) / 2, r.origin.y + (r.size.height - BaseCell::kSize) / 2);
      cell->AddTo(parent, kWidgetZ);
      cell->SetCellBg(ResPath::GetCommon("set_stone_" + std::to_string(k)));
      if (ImageView* bind = cell->bind_mark()) bind->setVisible(false);
      cell->SetClickCallBack([this](BaseRender* clicked) { OnClickSetStoneSlot(clicked); });
      p.m_tStoneList[k] = std::move(cell);
    }
  }
  // 4. The picture of the selected slot, with no image yet.
  if (!p.m_oSelectCell) {
    if (auto at = p.ph.find("ph_cell_seclect"); at != p.ph.end()) {
      const Rect r = at->second;
      auto picture = XUI::CreateImageView(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2, "");
      picture->setName("img_set_stone_select");
      // The position passed above is the middle of the placeholder, so the anchor has to be the
      // middle of the image for the picture to stay centred.
      picture->setAnchorPoint({0.5f, 0.5f});
      p.m_oSelectCell = NodeRef(parent->addChild(std::move(picture), kWidgetZ));
    }
  }
  // 5. The bag grid.
  if (!p.scroll_stone_bag) {
    if (auto at = p.ph.find("ph_materials_list"); at != p.ph.end()) {
      const Rect r = at->second;
      const float cell_w = r.size.width / kBagColumns;
      p.scroll_stone_bag = GridScroll::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, kBagColumns,
                                              [cell_w] {
                                                auto cell = std::make_unique<BaseCell>();
                                                cell->SetIsShowTips(false);
                                                cell->SetContentSize(Size(cell_w, kBagRowH));
                                                return cell;
                                              });
      p.scroll_stone_bag->SetSelectCallBack([this](BaseRender* cell, int index) { OnClickSetStone(cell, index); });
      p.scroll_stone_bag->AddTo(parent, kWidgetZ);
    }
  }
  // 6. The attribute list.
  if (!p.stone_property_list) {
    if (auto at = p.ph.find("ph_value_list"); at != p.ph.end()) {
      const Rect r = at->second;
      const LayoutTablePtr table = UiLayoutTables::Get("equipment_panel_ui_cfg");
      // The row layout may be null when the table or record is absent; the list is still created
      // and receives that null.
      const LayoutRecord* row = table ? table->Get(kPropertyRowRecord) : nullptr;
      p.stone_property_list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height,
                                               ScrollDirection::Vertical,
                                               [] { return std::make_unique<StonePropertyItem>(); }, row);
      p.stone_property_list->SetItemsInterval(kPropertyGap);
      p.stone_property_list->SetMargin(kPropertyMargin);
      p.stone_property_list->SetJumpDirection(ListView::Top);
      p.stone_property_list->AddTo(parent, kWidgetZ);
    }
  }
  // The shop layer is set up before the flush, which also hides it. FlushSetStone comes last
  // because it fills the widgets made above.
  CreateShopBuy();
  FlushSetStone();
}

// Redraws the whole panel from the data objects and the current selection, keeping nothing of its
// own between calls. It returns at once while the panel has no root.
void EquipmentView::FlushSetStone() {
  SetStonePanel& p = set_stone_;
  if (!p.root) return;
  const int sel = Selected();
  if (p.scroll_stone_bag) {
    std::vector<ViewValue> bag;
    // Objects are wrapped as ItemRecord so that OnClickSetStone can get the same type back from
    // the grid's data list.
    for (const ItemRecord& r : WraithstoneData::GetSetStoneList()) bag.push_back(ViewValue::Object(r));
    p.scroll_stone_bag->SetDataList(std::move(bag));
  }
  if (p.stone_property_list && WraithstoneData::Instance) {
    std::vector<ViewValue> rows;
    for (const WraithstoneData::PropertyRow& r : WraithstoneData::Instance->GetSetStoneCreatePropertyLsit())
      rows.push_back(ViewValue::Map({{"type_str", ViewValue(r.type_str)}, {"value_str", ViewValue(r.value_str)}}));
    p.stone_property_list->SetDataList(std::move(rows));
  }
  for (auto& [slot, render] : p.tEquip_cells_list) {
    render->SetData(ViewValue(static_cast<int64_t>(slot)));
    render->SetSelect(slot == sel);
  }
  // The cast also covers an empty reference, as when the placeholder was absent. An inactive slot
  // shows the lock image instead of its own picture.
  if (auto* picture = dynamic_cast<ImageView*>(p.m_oSelectCell.get()))
    picture->loadTexture(SlotActive(sel) ? ResPath::GetFCommon("equip_cell_" + std::to_string(sel - 27))
                                         : ResPath::GetFCommon("equip_lock_1"));
  const std::map<int, MsgSetStone> inlaid =
      WraithstoneData::Instance ? WraithstoneData::Instance->GetSetStone(sel) : std::map<int, MsgSetStone>{};
  for (auto& [k, cell] : p.m_tStoneList) {
    // A fresh message is built for each cell, so a slot with no inlaid stone replaces the stone
    // drawn for the previous selection. The map is keyed from 1 and pos counts from 0: cell 2 gets
    // pos 1.
    MsgSetStone stone;
    stone.pos = k - 1;
    if (auto it = inlaid.find(k); it != inlaid.end()) stone = it->second;
    cell->SetData(stone);
    cell->MakeGray(WraithstoneData::isWraithstoneCellGray(stone.item_id, sel));
  }
}

void EquipmentView::OnClickSetStoneCellCallBack(BaseRender* render) {
  if (!render) return;
  const int slot = render->GetIndex();
  // A click on an inactive slot shows a hint and leaves the selection and the panel as they were.
  if (!SlotActive(slot)) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(SetStoneEquipmentText("SetStoneNoTips"));
    return;
  }
  if (WraithstoneData::Instance) WraithstoneData::Instance->SetSetStoneSeclectIndex(slot);
  FlushSetStone();
}

void EquipmentView::OnClickSetStone(BaseRender*, int index) {
  SetStonePanel& p = set_stone_;
  // The grid's index counts from 1 and its data list from 0, so index 1 reads element 0. An index
  // outside the list is dropped before that access.
  if (!p.scroll_stone_bag || index < 1 || index > p.scroll_stone_bag->GetCount() || !ItemTipService::Instance) return;
  const ViewValue& v = p.scroll_stone_bag->GetDataList()[static_cast<size_t>(index - 1)];
  const ItemRecord* stone = v.AsObject<ItemRecord>();
  if (!stone) return;
  // The trench is derived from the stone's item id, not chosen by the player, and llid carries the
  // record's series to name the bag item.
  ItemTipService::Instance->OpenItem(
      v, EquipTip::FROME_BAG_SET_STONE,
      ViewValue::Map({{"location", ViewValue(static_cast<int64_t>(Selected() - 1))},
                      {"trench", ViewValue(static_cast<int64_t>(WraithstoneData::GetSetStonePos(stone->item_id)))},
                      {"llid", ViewValue(stone->series)}}));
}

void EquipmentView::OnClickSetStoneSlot(BaseRender* cell) {
  if (!cell || !ItemTipService::Instance) return;
  const MsgSetStone* stone = cell->GetData().AsObject<MsgSetStone>();
  // Empty stone cells also carry a MsgSetStone, so the item id decides whether there is a stone to
  // show a tip for.
  if (!stone || stone->item_id <= 0) return;
  ItemTipService::Instance->OpenItem(cell->GetData(), EquipTip::FROME_EQUIP_SET_STONE,
                                     ViewValue::Map({{"location", ViewValue(static_cast<int64_t>(Selected() - 1))},
                                                     {"trench", ViewValue(static_cast<int64_t>(stone->pos))}}));
}

// The stone slot n counts from 0, as InitSetStone passes it, and the location is the selected slot
// minus 1, as in the tip parameters.
void EquipmentView::OnClickSetStoneUpgrade(int n) {
  WraithstoneCtrl::SendWraithstonUpgrade(ItemType::itFairyStone, Selected() - 1, n);
}

void EquipmentView::OnClickOpenSetStoneTip() {
  if (DescTipService::Instance)
    DescTipService::Instance->SetContent(SetStoneEquipmentText("SetStoneTips"), SetStoneEquipmentText("SetStoneTitle"));
}

void EquipmentView::CreateShopBuy() {
  SetStonePanel& p = set_stone_;
  Node* layer = SetStoneWidget("layout_setBuy");
  // An existing list means the layer was set up earlier, so it is neither rebuilt nor hidden
  // again.
  if (p.setshopListView || !layer) return;
  if (auto at = p.ph.find("ph_usePanel"); at != p.ph.end()) {
    const Rect r = at->second;
    p.setshopListView = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                         [] { return std::make_unique<BaseCell>(); });
    p.setshopListView->SetItemsInterval(kShopGap);
    p.setshopListView->SetJumpDirection(ListView::Top);
    p.setshopListView->AddTo(layer, kWidgetZ);
  }
  layer->setLocalZOrder(kWidgetZ * 2);
  layer->setVisible(false);
}

void EquipmentView::UpdateShopBuy() {
  SetStonePanel& p = set_stone_;
  if (!p.setshopListView) return;
  std::vector<ViewValue> rows;
  for (const ItemRecord& r : WraithstoneData::GetSetStoneShopList()) rows.push_back(ViewValue::Object(r));
  p.setshopListView->SetDataList(std::move(rows));
}

// The list is filled on opening, so the shop rows are not part of FlushSetStone.
void EquipmentView::OnClickSetStoneBuy() {
  if (Node* layer = SetStoneWidget("layout_setBuy")) layer->setVisible(true);
  UpdateShopBuy();
}

void EquipmentView::OnClickSetStoneCancel() {
  if (Node* layer = SetStoneWidget("layout_setBuy")) layer->setVisible(false);
}

// Emptying the members also reopens the guards in InitSetStone, so a later call builds the widgets
// anew.
void EquipmentView::ReleaseSetStone() {
  SetStonePanel& p = set_stone_;
  p.tEquip_cells_list.clear();
  p.m_tStoneList.clear();
  p.scroll_stone_bag.reset();
  p.stone_property_list.reset();
  p.setshopListView.reset();
  // The picture is a child of the layout and the panel holds just a reference to it, so it has to
  // be detached explicitly before that reference is dropped.
  if (Node* picture = p.m_oSelectCell.get()) picture->removeFromParent();
  p.m_oSelectCell = NodeRef();
  p.root = NodeRef();
  p.ph.clear();
}
