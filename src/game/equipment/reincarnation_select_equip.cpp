/*
 * Lists the bag equipment that fits one type and circle in a paged grid and passes the confirmed
 * piece to the window that asked for it. setEquipTypeAndLevel only stores the filter; each flush
 * then runs GetNeedShowEquipData over the bag and refills the grid. The confirm button looks the
 * selected piece up in the bag again, asks first when it is washed, and ends in HandOver, which
 * delivers the record, drops the owner and closes. ReleaseCallBack clears the filter and the owner
 * too, so both have to be set again before the next use.
 */
#include "game/equipment/reincarnation_select_equip.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/log.h"
#include "config/server/workshop_compose_tables.h"
#include "config/tables/item_config.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "game/common/common_data_manager.h"
#include "game/common/res_path.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"

namespace {

// Gives an empty string while no Language instance exists, so callers need no test of their own.
std::string Txt(const char* key) { return Language::Instance ? Language::Instance->Text("ComposeView", key) : std::string(); }

}  // namespace

// ---- a candidate ----

void ReincarnationSelectEquipRander::CreateChild() {
  BaseRender::CreateChild();
  Layout* view = GetView();
  if (!view) return;
  const Size s = GetContentSize();
  cell_ = std::make_unique<BaseCell>();
  cell_->SetIsShowTips(false);
  cell_->SetPosition((s.width - BaseCell::kSize) / 2, s.height - BaseCell::kSize);
  cell_->AddTo(view);
  cell_->Flush();
  // The candidate takes the tap, so the grid selects it.
  if (auto* w = dynamic_cast<::Widget*>(cell_->GetView())) w->setTouchEnabled(false);
  auto name = XUI::CreateText(0, 0, s.width, 24, TextHAlign::Center, "", 16);
  name->setName("txt_item_name");
  name_ = view->addChild(std::move(name));
  // Entered by hand, because this label is made in code and not by a layout.
  node_t_list["txt_item_name"] = name_;
}

void ReincarnationSelectEquipRander::OnFlush() {
  auto* label = name_.as<Label>();
  const ItemRecord* record = data_.AsObject<ItemRecord>();
  // Data that holds no ItemRecord clears both the cell and the name, so a reused row does not keep
  // showing its former piece.
  if (!record) {
    if (cell_) cell_->ClearData();
    if (label) label->setString("");
    return;
  }
  if (cell_) cell_->SetData(*record);
  const ItemConfigRecord* cfg = ItemData::Config(record->item_id);
  if (label) {
    label->setString(cfg ? cfg->name : "");
    const C3b c = Str2C3b(cfg ? cfg->color : "");
    label->setTextColor(Color4B{c.r, c.g, c.b, 255});
  }
}

// ---- the popup ----

ReincarnationSelectEquip::ReincarnationSelectEquip() : XuiBaseView(ViewName::ReincarnationSelectEquip) {
  SetModal(true);
  is_any_click_close = true;
  config_tab = {{"reincar_quipe_select_ui_cfg", 1, {0}}};
  // The rows hand ItemRecord values to their BaseCell, so the type is registered before any row
  // can exist.
  BaseCell::RegisterItemType<ItemRecord>();
}

// Called here because a base destructor can no longer reach this class's overrides, and the
// members are still alive at this point.
ReincarnationSelectEquip::~ReincarnationSelectEquip() { DeleteMe(); }

// Nothing is listed until the next flush, and a 0 in either value makes the list empty.
void ReincarnationSelectEquip::setEquipTypeAndLevel(int type, int circle) {
  equip_type = type;
  equip_circle = circle;
}

// Later minimum-circle conditions are ignored. A missing config also gives 0, and since
// GetNeedShowEquipData refuses circle 0, such a piece can never be a candidate.
int ReincarnationSelectEquip::CircleOf(int item_id) {
  const ItemConfigRecord* cfg = ItemData::Config(item_id);
  if (!cfg || !cfg->conds) return 0;
  for (const ItemUseCond& c : *cfg->conds)
    if (c.cond == UseCondition::ucMinCircle) return static_cast<int>(c.value);
  return 0;
}

std::vector<ItemRecord> ReincarnationSelectEquip::GetNeedShowEquipData() const {
  std::vector<ItemRecord> out;
  if (equip_type == 0 || equip_circle == 0 || !ItemData::Instance) return out;
  // The local shared_ptr keeps this table alive for the whole loop. Without a table no piece is
  // excluded by id.
  std::shared_ptr<const ReincarnationEquipTable> table = ReincarnationEquipConfig;
  for (const ItemPtr& p : ItemData::Instance->GetBagEquipList()) {
    if (!p) continue;
    if (table && std::find(table->NoCanComposeID.begin(), table->NoCanComposeID.end(), p->item_id) != table->NoCanComposeID.end())
      continue;
    const ItemConfigRecord* cfg = ItemData::Config(p->item_id);
    if (!cfg) continue;
    // The record is copied, so the result does not depend on the bag's storage afterwards.
    if (CircleOf(p->item_id) == equip_circle && cfg->type == equip_type) out.push_back(*p);
  }
  return out;
}

void ReincarnationSelectEquip::LoadCallBack(int, int loaded_times) {
  // Builds on the first load only; a second pass would replace the grid and add the click
  // listeners again.
  if (loaded_times != 1) return;
  Node* panel = GetWidget("layout_item_select");
  auto ph = ph_list.find("ph_item_list");
  if (panel && ph != ph_list.end()) {
    auto cell_ph = ph_list.find("ph_item_cell");
    grid_ = std::make_unique<BaseGrid>();
    BaseGrid::CellsParam p;
    p.cell_count = kCells;
    p.col = kCols;
    p.row = kRows;
    // Without a cell placeholder the list area is divided evenly: 400 by 200 with 4 columns and 2
    // rows gives cells of 100 by 100.
    p.w = cell_ph != ph_list.end() ? cell_ph->second.size.width : ph->second.size.width / kCols;
    p.h = cell_ph != ph_list.end() ? cell_ph->second.size.height : ph->second.size.height / kRows;
    const Size size(p.w, p.h);
    // The size is captured by value because the grid may call this after the function has
    // returned. It is set before the row is handed over, as CreateChild lays the row out from it.
    p.itemRender = [size] {
      auto r = std::make_unique<ReincarnationSelectEquipRander>();
      r->SetContentSize(size);
      return r;
    };
    grid_->CreateCells(p);
    grid_->AddTo(panel, ph->second.origin.x, ph->second.origin.y, 10);
    radio_ = std::make_unique<RadioButton>();
    if (Node* dots = GetWidget("layout_bag_grid_page"))
      for (int k = 1; k <= ReincarnatEQMaxPage; ++k) {
        auto* btn = dynamic_cast<Button*>(dots->getChildByName("toggle_page" + std::to_string(k)));
        if (!btn) continue;
        radio_->AddToggle(btn, nullptr, nullptr, ResPath::GetCommon("toggle_page"));
        XUI::AddClickEventListener(btn, [this, k] { SelectEquipRadioHandler(k); });
      }
    // The grid gets a plain pointer; radio_ keeps the ownership and has to outlive the grid's use
    // of it.
    grid_->SetRadioBtn(radio_.get());
  }
  if (Node* sure = GetWidget("btn_sure")) XUI::AddClickEventListener(sure, [this] { OnClickBtn(); }, true);
}

void ReincarnationSelectEquip::OnFlush(const XuiFlushParam&, int) { UpdateItemBagShow(); }

void ReincarnationSelectEquip::UpdateItemBagShow() {
  if (!grid_) return;
  std::vector<ItemRecord> records = GetNeedShowEquipData();
  if (records.size() > static_cast<size_t>(kCells))
    DebugLog("[ReincarnationSelectEquip] ", records.size(), " candidates; the grid shows the first ", kCells);
  std::vector<ViewValue> list;
  // Candidates past the last cell are dropped: with 4 * 2 * 2 = 16 cells, the 17th is not shown.
  // The records are moved out, so the vector must not be read after this loop.
  for (size_t i = 0; i < records.size() && i < static_cast<size_t>(kCells); ++i) list.push_back(ViewValue::Object(std::move(records[i])));
  grid_->SetDataList(list);
}

void ReincarnationSelectEquip::SelectEquipRadioHandler(int page) {
  if (grid_) grid_->ChangeToPage(page);
}

void ReincarnationSelectEquip::OnClickBtn() {
  BaseRender* cell = grid_ ? grid_->GetCell(grid_->GetSelectIndex()) : nullptr;
  const ItemRecord* chosen = cell ? cell->GetData().AsObject<ItemRecord>() : nullptr;
  // The bag's own record: one that has left the bag since the list was drawn is no choice.
  const ItemRecord* record = chosen && ItemData::Instance ? ItemData::Instance->GetItemInBagBySeries(chosen->series) : nullptr;
  // Reached with nothing selected, with an empty cell selected, or when the bag no longer holds
  // the chosen series. The popup stays open for another choice.
  if (!record) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(Txt("ItemGiftErrTip"));
    return;
  }
  if (CommonDataManager::IsWashEquip(*record) > 0) {
    if (!alert_) alert_ = std::make_unique<Alert>();
    alert_->SetLableString(Txt("ReincarSelectWashTips"));
    alert_->SetShowCheckBox(false);
    // The answer comes later, when the bag's record may have moved or gone, so the handler carries
    // its own copy instead of the pointer.
    const ItemRecord copy = *record;
    alert_->SetOkFunc([this, copy] { HandOver(copy); });
    alert_->Open();
    return;
  }
  HandOver(*record);
}

// The record may be the copy inside the alert's handler, and ReleaseCallBack frees the alert. It
// is therefore used before Close and not after it.
void ReincarnationSelectEquip::HandOver(const ItemRecord& record) {
  if (std::shared_ptr<ReincarnationSelectOwner> owner = owner_Obj.lock()) owner->SetSelectItemData(record);
  owner_Obj.reset();
  Close();
}

void ReincarnationSelectEquip::ReleaseCallBack() {
  // The grid goes before the radio button, whose plain pointer it was given.
  grid_.reset();
  radio_.reset();
  alert_.reset();
  equip_type = 0;
  equip_circle = 0;
  owner_Obj.reset();
}
