// The wash-change panel: the candidate grid, the source, target and preview cells, the heading,
// the description, the cost line with the gold tick, the transfer and the rules. No workshop tab
// shows it: a host window loads its layout, hands the layout root and its placeholders to the
// set-up, calls the refresh on its flushes and calls the release.
//
// The chosen pieces are the model's: the item tip's put-in action chooses (the source first,
// then the target), its take-off action clears the source's whole choice or only the target and
// the preview. The choice is cleared when the panel is built and released and after every
// transfer result, so a later transfer never names pieces of an old bag state; a transfer whose
// pieces have left the bag and the worn list sends nothing and clears the choice.
#include <algorithm>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/server/appraisal_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

constexpr int kWashChangeWidgetZ = 100;
constexpr int kColumns = 3, kRows = 3;
constexpr float kDescWidth = 230, kDescPad = 10;
constexpr float kDescFont = 16, kWashChangeCostFont = 18, kCostYbFont = 16;

std::string WashChangeEquipmentText(const char* key) {
  return Language::Instance ? Language::Instance->Text("Equipment", key) : std::string();
}

void SetWashChangeRich(Node* node, const std::string& text, float size, Color3B color = kWhite3B) {
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, text, size, color);
}

Color3B Rgb(C3b c) { return Color3B{c.r, c.g, c.b}; }

// Still held: in the bag or worn.
bool IsHeld(int64_t series) {
  return (ItemData::Instance && ItemData::Instance->GetItemInBagBySeries(series)) ||
         (EquipData::Instance && EquipData::Instance->GetEquipBySeries(series));
}

}  // namespace

EquipmentView::WashChangePanel::WashChangePanel() = default;
EquipmentView::WashChangePanel::~WashChangePanel() = default;

Node* EquipmentView::WashChangeWidget(const std::string& name) const {
  Node* root = wash_change_.root.get();
  if (!root) return nullptr;
  if (root->getName() == name) return root;
  return root->findDescendantByName(name);
}

void EquipmentView::InitWashChange(Node* root, const XuiPhList& ph) {
  WashChangePanel& p = wash_change_;
  if (!root) {
    ErrorLog("[EquipmentView] the wash-change panel has no layout");
    return;
  }
  BaseCell::RegisterItemType<ItemRecord>();
  p.root = NodeRef(root);
  p.ph = ph;
  if (EquipmentData::Instance) EquipmentData::Instance->InitWashChangeEquip();
  // 1. Buttons.
  XUI::AddClickEventListener(WashChangeWidget("btn_wash_change_equip"), [this] { ClickWashChange(); }, true);
  XUI::AddClickEventListener(WashChangeWidget("btn_shuoming_click"), [this] { ClickWashChangeDesc(); }, true);
  XUI::AddClickEventListener(WashChangeWidget("btn_wash_change_cost"), [this] { OnClickWashChangeCostYB(); });
  // 2. No gold.
  p.useWashChangeCost = 0;
  if (Node* img = WashChangeWidget("img_wash_change_cost")) img->setVisible(false);
  // 3. and 4. The candidates and the three cells.
  CreateWashChangeBagList();
  CreateWashChangeCell();
  // 5. The description, from the top of its scroll view.
  auto* scroll = dynamic_cast<ScrollView*>(WashChangeWidget("scroll_wash_change"));
  if (scroll && !p.desc_list_txt) {
    auto text = XUI::CreateRichText(0, 0, kDescWidth, 0);
    text->setName("desc_list_txt");
    text->setMaxLineWidth(kDescWidth);
    RichTextUtil::ParseRichText(text.get(), WashChangeEquipmentText("WashChangeDesc"), kDescFont, Rgb(COLOR3B.COLOR_FFF7D8));
    text->formatText();
    const Size view = scroll->getContentSize();
    const float inner_h = std::max(text->getContentSize().height, view.height) + kDescPad;
    scroll->setInnerContainerSize(Size(view.width, inner_h));
    text->setAnchorPoint({0, 1});
    text->setPosition(0, inner_h);
    p.desc_list_txt = NodeRef(scroll->getInnerContainer()->addChild(std::move(text)));
    scroll->jumpToTop();
  }
  FlushWashChangeView();
}

void EquipmentView::CreateWashChangeBagList() {
  WashChangePanel& p = wash_change_;
  if (p.WashChangeBagList) return;
  auto ph = p.ph.find("ph_wash_change_bag_list");
  Node* page = WashChangeWidget("layout_wash_change");
  if (ph == p.ph.end() || !page) return;
  const Rect r = ph->second;
  BaseGrid::CellsParam param;
  param.cell_count =
      RoleData::Instance ? static_cast<int>(std::max<int64_t>(0, RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT))) : 0;
  param.col = kColumns;
  param.row = kRows;
  param.w = r.size.width / kColumns;
  param.h = r.size.height / kRows;
  // The click opens the put-in tip itself: a cell's own tip would open a second one.
  param.is_show_tips = false;
  p.WashChangeBagList = std::make_unique<BaseGrid>();
  p.WashChangeBagList->CreateCells(param);
  p.WashChangeBagList->SetSelectCallBack(
      [this](BaseRender* cell, int) { SelectBagWashChangeCallBack(EquipTip::FROM_WASH_CHANGE_PUTIN, cell); });
  p.WashChangeBagList->AddTo(page, r.origin.x, r.origin.y, kWashChangeWidgetZ);
}

void EquipmentView::CreateWashChangeCell() {
  WashChangePanel& p = wash_change_;
  Node* page = WashChangeWidget("layout_wash_change");
  if (!page) return;
  const struct {
    const char* ph;
    std::unique_ptr<BaseCell>* cell;
    int op_type;
  } cells[] = {{"ph_wash_change_old", &p.wash_change_old_equip, 1},
               {"ph_wash_change_new", &p.wash_change_new_equip, 2},
               {"ph_wash_change_pre", &p.wash_change_pre_equip, 2}};
  for (const auto& c : cells) {
    if (*c.cell) continue;
    auto ph = p.ph.find(c.ph);
    if (ph == p.ph.end()) continue;
    const Rect r = ph->second;
    auto cell = std::make_unique<BaseCell>();
    // The click opens the take-off tip with its opType; the cell's own tip would open a second.
    cell->SetIsShowTips(false);
    cell->SetPosition(r.origin.x + (r.size.width - BaseCell::kSize) / 2, r.origin.y + (r.size.height - BaseCell::kSize) / 2);
    cell->AddTo(page, kWashChangeWidgetZ);
    cell->SetCellBg(ResPath::GetCommon("052"));
    cell->SetClickCallBack([this, op = c.op_type](BaseRender* clicked) { ClickCellCallBack(op, clicked); });
    *c.cell = std::move(cell);
  }
}

void EquipmentView::FlushWashChangeView() {
  if (!wash_change_.root) return;
  FlushWashChangeCell();
  FlushWashChangeBagList();
  FlushWashChangeCost();
}

void EquipmentView::FlushWashChangeCell() {
  WashChangePanel& p = wash_change_;
  CreateWashChangeCell();
  const EquipmentData* m = EquipmentData::Instance;
  const std::optional<ItemRecord> none;
  const struct {
    BaseCell* cell;
    const std::optional<ItemRecord>& record;
  } cells[] = {{p.wash_change_old_equip.get(), m ? m->GetWashChangeEquip() : none},
               {p.wash_change_new_equip.get(), m ? m->GetNeedWashChangeEquip() : none},
               {p.wash_change_pre_equip.get(), m ? m->GetPreViewEquip() : none}};
  for (const auto& c : cells) {
    if (!c.cell) continue;
    if (c.record) c.cell->SetData(*c.record);
    else c.cell->ClearData();
  }
  const bool chosen = m && m->GetWashChangeEquip().has_value();
  Node* heading = WashChangeWidget("equip_wash_change_name");
  const std::string text = WashChangeEquipmentText(chosen ? "WashChangeBagName2" : "WashChangeBagName1");
  if (auto* label = dynamic_cast<Label*>(heading)) label->setString(text);
  else SetWashChangeRich(heading, text, kWashChangeCostFont);
}

void EquipmentView::FlushWashChangeBagList() {
  WashChangePanel& p = wash_change_;
  if (!p.WashChangeBagList || !EquipmentData::Instance) return;
  std::vector<ItemRecord> list = EquipmentData::Instance->GetWashBagList();
  // Position 0 goes into the first cell; candidates beyond the grid's cells are not shown.
  const size_t cells = static_cast<size_t>(p.WashChangeBagList->GetCellCount());
  if (list.size() > cells) list.resize(cells);
  std::vector<ViewValue> values;
  values.reserve(list.size());
  for (const ItemRecord& r : list) values.push_back(ViewValue::Object(r));
  p.WashChangeBagList->SetDataList(values);
}

void EquipmentView::FlushWashChangeCost() {
  if (!Language::Instance) return;
  std::string count;
  if (AppraisalEquipCfg && AppraisalEquipCfg->AppraisalShiftConsumeCfg &&
      !AppraisalEquipCfg->AppraisalShiftConsumeCfg->consume.empty()) {
    const AppraisalCost& c = AppraisalEquipCfg->AppraisalShiftConsumeCfg->consume.front();
    const int64_t have = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(c.id) : 0;
    const int64_t need = c.count.value_or(1);
    const std::string held = std::to_string(have) + "/" + std::to_string(need);
    count = Language::Instance->Format("Equipment", need > have ? "RedCost" : "EnoughCost", held);
  }
  auto* cost = dynamic_cast<RichText*>(WashChangeWidget("rich_wash_change_cost"));
  if (cost) {
    RichTextUtil::ParseRichText(cost, Language::Instance->Format("Equipment", "WashChange", count), kWashChangeCostFont);
    XUI::RichTextSetCenter(cost);
  }
  SetWashChangeRich(WashChangeWidget("rich_wash_change_costYb"), WashChangeEquipmentText("WashChangeUseCostYB"), kCostYbFont);
}

void EquipmentView::SelectBagWashChangeCallBack(int origin, BaseRender* cell) {
  if (!cell || !cell->HasData() || !ItemTipService::Instance) return;
  if (!cell->GetData().AsObject<ItemRecord>()) return;
  ItemTipService::Instance->OpenItem(cell->GetData(), origin);
}

void EquipmentView::ClickCellCallBack(int opType, BaseRender* cell) {
  if (!cell || !cell->HasData() || !ItemTipService::Instance) return;
  if (!cell->GetData().AsObject<ItemRecord>()) return;
  ItemTipService::Instance->OpenItem(cell->GetData(), EquipTip::FROM_WASH_CHANGE_WEAR_OFF,
                                     ViewValue::Map({{"opType", ViewValue(static_cast<int64_t>(opType))}}));
}

void EquipmentView::ClickWashChange() {
  EquipmentData* m = EquipmentData::Instance;
  if (!m) return;
  const std::optional<ItemRecord>& source = m->GetWashChangeEquip();
  const std::optional<ItemRecord>& target = m->GetNeedWashChangeEquip();
  if (!source || !target || source->series == 0 || target->series == 0) return;
  if (!IsHeld(source->series) || !IsHeld(target->series)) {
    DebugLog("[EquipmentView] wash change of a piece no longer held: the choice is cleared");
    m->InitWashChangeEquip();
    FlushWashChangeView();
    return;
  }
  EquipmentCtrl::sendEquipAppraisalAttrShift(target->series, source->series, wash_change_.useWashChangeCost);
}

void EquipmentView::OnClickWashChangeCostYB() {
  WashChangePanel& p = wash_change_;
  p.useWashChangeCost = p.useWashChangeCost == 0 ? 1 : 0;
  if (Node* img = WashChangeWidget("img_wash_change_cost")) img->setVisible(p.useWashChangeCost == 1);
}

void EquipmentView::ClickWashChangeDesc() {
  if (DescTipService::Instance)
    DescTipService::Instance->SetContent(WashChangeEquipmentText("WashChangeDetail"), WashChangeEquipmentText("WashChangeTitle"));
}

void EquipmentView::DeleteWashChangeCallBack() {
  WashChangePanel& p = wash_change_;
  const bool built = static_cast<bool>(p.root);
  p.WashChangeBagList.reset();
  p.wash_change_old_equip.reset();
  p.wash_change_new_equip.reset();
  p.wash_change_pre_equip.reset();
  if (Node* text = p.desc_list_txt.get()) text->removeFromParent();
  p.desc_list_txt = NodeRef();
  p.root = NodeRef();
  p.ph.clear();
  p.useWashChangeCost = 0;
  if (built && EquipmentData::Instance) EquipmentData::Instance->InitWashChangeEquip();
}
