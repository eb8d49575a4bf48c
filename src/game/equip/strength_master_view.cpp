/*
 * Fills a popup for one equipment group. Loading builds the cells and the step list from the
 * layout's placeholders, wires the buttons and ends with a flush. Each flush asks the controller
 * for the group again, works out what the widgets need from the model and pushes it into them.
 * Cells receive an item id and a position id and look up the level themselves when drawn, while
 * step rows receive their suit row with the grey flag already decided and never touch the model.
 */
#include "game/equip/strength_master_view.h"

#include <optional>
#include <string>

#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/equip/equip_sys_ctrl.h"
#include "game/equip/equip_sys_data.h"
#include "game/equip/equip_sys_view.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kTopFontSize = 20;
constexpr float kRowFontSize = 20;
constexpr float kLevelFontSize = 16;
constexpr float kRowGap = 5;
constexpr int kStrengthMasterRowLayout = 16;
constexpr const char* kGrey = "a6a6a6";

EquipSysData* StrengthMasterModel() { return EquipSysCtrl::Instance ? EquipSysCtrl::Instance->data.get() : nullptr; }
// Falls back to group 1 for a missing controller or a group of 0 or less, so the result is at
// least 1.
int CurrentStrengthMasterGroup() { return EquipSysCtrl::Instance && EquipSysCtrl::Instance->curZhuang > 0 ? EquipSysCtrl::Instance->curZhuang : 1; }

Color3B ToColor(C3b c) { return Color3B{c.r, c.g, c.b}; }

// A position cell: only the position's picture, with "+level" hanging under it.
class MasterEquipItem : public BaseCell {
 public:
  explicit MasterEquipItem(int index) : index_(index) {}
  // The worn item id (0: nothing worn) and the position id the level is read at.
  void SetEntry(int item_id, int pos) {
    item_id_ = item_id;
    pos_ = pos;
    ClearData();
    Draw();
  }

 protected:
  void CreateChild() override {
    BaseCell::CreateChild();
    Layout* v = GetView();
    if (!v) return;
    auto label = XUI::CreateRichText(kSize / 2, 0, 100, 18);
    // Anchored at its top centre, so a label placed at y 0 hangs down from the cell's bottom edge.
    label->setAnchorPoint({0.5f, 1.0f});
    label_ = v->addChild(std::move(label), 4);
    // Cells 0 to 3 show pictures 0 to 3, cells 4 to 9 pictures 5 to 10.
    SetCellBg(ResPath::GetFCommon("equip_ta_" + std::to_string(index_ < 4 ? index_ : index_ + 1)));
  }
  void FlushCallBack() override { Draw(); }

 private:
  // The level stays 0 unless an item is worn, its config is known and the model has a record for
  // the position, so an empty cell reads +0 and a record at level 12 reads +12.
  void Draw() {
    if (Label* corner = count_label()) corner->setVisible(false);
    auto* label = label_.as<RichText>();
    if (!label) return;
    int level = 0;
    EquipSysData* m = StrengthMasterModel();
    if (item_id_ > 0 && ItemData::Config(item_id_) && m)
      if (const StrengthPosRecord* r = m->getCurStrengthLv(CurrentStrengthMasterGroup(), pos_)) level = r->strengthen_level;
    RichTextUtil::ParseRichText(label, "+" + std::to_string(level), kLevelFontSize, ToColor(COLOR3B.COLOR_FFF7D8));
    XUI::RichTextSetCenter(label);
  }
  int index_ = 0;
  int item_id_ = 0;
  int pos_ = 0;
  NodeRef label_;
};

// The row pointer is borrowed, so the suit row must outlive the list data that carries it.
struct MasterStep {
  const EquipStrongSuitRow* row = nullptr;
  bool grey = false;
};

// A suit step row: its tier text and one or two attribute texts, all grey while unlit.
class MasterSuitCell : public BaseRender {
 protected:
  void OnFlush() override {
    const MasterStep* s = data_.AsObject<MasterStep>();
    if (!s || !s->row || !Language::Instance) return;
    const EquipStrongSuitRow& r = *s->row;
    auto shade = [&](std::string text) { return s->grey ? RichTextUtil::ReplaceRichTextColor(text, kGrey) : text; };
    // Both texts go to Show even when empty, so a reused row drops the second line of the step it
    // showed before. A desc of neither one nor two entries leaves both blank.
    std::string des1, des2;
    if (r.desc.size() == 1) {
      des1 = Language::Instance->Format("EquipSys", "rightDes", r.desc[0], r.baseAttrNum);
    } else if (r.desc.size() == 2) {
      des1 = Language::Instance->Format("EquipSys", "rightDes", r.desc[0], r.baseAttrNum);
      des2 = Language::Instance->Format("EquipSys", "rightDes", r.desc[1], r.baseAttrNum);
    }
    Show("rich_tip_cell_left", shade(Language::Instance->Format("EquipSys", "leftDes", r.leftDes, r.strengthNum)));
    Show("rich_des1", shade(des1));
    Show("rich_des2", shade(des2));
    // A single line sits in the middle of the row.
    auto* d1 = dynamic_cast<RichText*>(node_t_list["rich_des1"].get());
    auto* d2 = dynamic_cast<RichText*>(node_t_list["rich_des2"].get());
    // Remembers the layout's height once, before the first move. Otherwise a reused row would
    // start from the centred height and creep towards the second line at each flush.
    if (d1 && !des1_y_) des1_y_ = d1->getPositionY();
    // With heights 40 and 10, a lone text goes to 25, and a pair puts the first one back at 40.
    if (d1 && d2 && des1_y_) d1->setPositionY(r.desc.size() == 1 ? (*des1_y_ + d2->getPositionY()) / 2 : *des1_y_);
  }
  void CreateSelectEffect() override {}

 private:
  void Show(const char* name, const std::string& text) {
    if (auto* rich = dynamic_cast<RichText*>(node_t_list[name].get())) RichTextUtil::ParseRichText(rich, text, kRowFontSize);
  }
  std::optional<float> des1_y_;
};

}  // namespace

StrengthMaster::StrengthMaster() : XuiBaseView(ViewName::StrengthMaster) {
  SetModal(true);
  is_any_click_close = true;
  texture_path_list = {"res/xui/newStrength.png"};
  config_tab = {{"equip_sys_ui_cfg", 12, {0}}};
}

// Called here because base code can still reach this class's overrides, such as ReleaseCallBack;
// in the base destructor it no longer could.
StrengthMaster::~StrengthMaster() { DeleteMe(); }

void StrengthMaster::Close() {
  // Read before the base call can change it; closing a window that is not open must leave the
  // release timer alone.
  const bool was_open = IsOpen();
  XuiBaseView::Close();
  if (!was_open) return;
  // Released on the next tick rather than 5 s later (the close button's own handler is still
  // running now).
  CancelReleaseTimer();
  ArmReleaseTimer(0, false);
}

BaseCell* StrengthMaster::GetCell(int k) const {
  return k >= 0 && k < static_cast<int>(cells_.size()) ? cells_[static_cast<size_t>(k)].get() : nullptr;
}

void StrengthMaster::LoadCallBack(int /*index*/, int /*loaded_times*/) {
  Node* cells_parent = GetWidget("layout_zhuansheng_master");
  cells_.clear();
  for (int k = 0; k < kCells && cells_parent; ++k) {
    auto ph = ph_list.find("ph_zs1_equip_cell_" + std::to_string(k));
    if (ph == ph_list.end()) continue;
    auto cell = std::make_unique<MasterEquipItem>(k);
    cell->SetIsShowTips(false);
    // Centres the cell on its placeholder: with x 100, width 90 and a kSize of 80 the cell would
    // start at 105.
    cell->SetPosition(ph->second.origin.x + ph->second.size.width / 2 - BaseCell::kSize / 2,
                      ph->second.origin.y + ph->second.size.height / 2 - BaseCell::kSize / 2);
    cell->AddTo(cells_parent, 1);
    cell->ClearData();
    cells_.push_back(std::move(cell));
  }
  Node* list_parent = GetWidget("layout_strength_master");
  auto ph = ph_list.find("ph_listView_tip");
  if (!step_list_ && list_parent && ph != ph_list.end()) {
    const LayoutRecord row = EquipSysView::RowLayout(kStrengthMasterRowLayout, ph_list, "ph_tip_cell");
    const Rect r = ph->second;
    step_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                  [] { return std::make_unique<MasterSuitCell>(); }, &row);
    step_list_->SetItemsInterval(kRowGap);
    step_list_->SetJumpDirection(ListView::Top);
    step_list_->AddTo(list_parent, 1);
  }
  for (const char* name : {"btn_close_master"})
    XUI::AddClickEventListener(GetWidget(name), [this] { Close(); });
  XUI::AddClickEventListener(GetWidget("btn_lightup"), [this] { OnClickLightUp(); });
  Flush();
}

void StrengthMaster::OnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) {
  EquipSysData* m = StrengthMasterModel();
  if (!m) return;
  const int g = CurrentStrengthMasterGroup();
  // 1. The cells: the god-field group's list, else the group's worn items in slot order.
  std::vector<std::pair<int, int>> entries;  // item id, position id
  if (g == SpecialFive) {
    for (const RefinePos& p : m->GetXianYuEquipShow(g)) entries.emplace_back(p.item_id, EquipSysData::PositionOf(p));
  } else if (EquipData::Instance) {
    const std::vector<int> items = EquipData::Instance->GetAllEquipListByType(g);
    const EquipPosStrongTable* t = EquipPosStrongConfig.get();
    for (size_t k = 0; k < items.size(); ++k) {
      // The group counts from 1 and the slot from 0, so slot 3 of group 2 reads EquipPos[1][3].
      // Outside the table the position stays 0 and the entry is still added, which keeps items and
      // cells in step.
      int pos = 0;
      if (t && g >= 1 && static_cast<size_t>(g) <= t->EquipPos.size() && k < t->EquipPos[static_cast<size_t>(g - 1)].size())
        pos = t->EquipPos[static_cast<size_t>(g - 1)][k];
      entries.emplace_back(items[k], pos);
    }
  }
  for (size_t k = 0; k < cells_.size(); ++k) {
    auto* cell = static_cast<MasterEquipItem*>(cells_[k].get());
    // Cells past the end of the list are emptied, or they would keep what an earlier flush put
    // there.
    if (k < entries.size()) cell->SetEntry(entries[k].first, entries[k].second);
    else cell->SetEntry(0, 0);
  }
  // 2. The group's description.
  if (auto* top = dynamic_cast<RichText*>(GetWidget("rich_master_top"))) {
    RichTextUtil::ParseRichText(top, Language::Instance ? Language::Instance->TextAt({"EquipSys", "MasterDesc", g}) : "", kTopFontSize);
    XUI::RichTextSetCenter(top);
  }
  // 3. The steps, grey while unlit; before the group's lit count is known nothing is grey.
  const std::optional<EquipSysData::NextSuit> next = m->GetNextActiveSuitLv(g);
  std::optional<int> lit;
  if (m->suit_list) {
    auto it = m->suit_list->find(g);
    // A list that has arrived without this group counts as 0 lit steps, not as unknown.
    lit = it == m->suit_list->end() ? 0 : it->second;
  }
  std::vector<ViewValue> rows;
  for (const EquipStrongSuitRow* row : m->getFormatedData(g)) {
    // With nothing lit every step is grey. Otherwise the current step is the limit: at strengLv 20
    // the steps 10 and 20 keep their colours and 30 is grey.
    bool grey = false;
    if (lit && *lit == 0) grey = true;
    else if (next && next->current && row->strengLv > next->current->strengLv) grey = true;
    rows.push_back(ViewValue::Object(MasterStep{row, grey}));
  }
  if (step_list_) step_list_->SetDataList(std::move(rows));
  // 4. Exactly one of the close and light-up buttons.
  const bool can_light = next && next->next && next->next->strengLv <= m->GetSuitLv(g);
  if (Node* close = GetWidget("btn_close_master")) close->setVisible(!can_light);
  if (Node* light = GetWidget("btn_lightup")) light->setVisible(can_light);
}

void StrengthMaster::OnClickLightUp() { EquipSysCtrl::SendLightUp(CurrentStrengthMasterGroup()); }

// The list must be dropped along with the cells: LoadCallBack keeps an existing step_list_ and
// would not build one in the newly loaded layout.
void StrengthMaster::ReleaseCallBack() {
  cells_.clear();
  step_list_.reset();
}
