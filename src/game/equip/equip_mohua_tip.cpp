/*
 * Shows how far a country's suit has come, as a line of named positions and a list of suit rows.
 * Loading builds the list and collects the name widgets; each showing then picks one of two suits
 * by the model's current slot and refills both from the model. A row is paired with a grey mark
 * when the list is filled, and its cell does the layout and recolouring. Release clears the list
 * and the borrowed widget pointers together.
 */
#include "game/equip/equip_mohua_tip.h"

#include <string>

#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/equip/advance_popups.h"
#include "game/equip/equip_sys_ctrl.h"
#include "game/equip/equip_sys_data.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr int kLayout = 9;
constexpr float kRowGap = 5;
constexpr float kNameFontSize = 12;
constexpr float kRowFontSize = 16;

EquipSysData* MohuaTipModel() { return EquipSysCtrl::Instance ? EquipSysCtrl::Instance->data.get() : nullptr; }

// Without a Language instance the raw text is returned and the value is left out.
std::string EquipSysText(const char* key, const std::string& text, int64_t value) {
  return Language::Instance ? Language::Instance->Format("EquipSys", key, text, value) : text;
}

// A suit row with whether the country's suit level is below it.
struct MoHuaSuitRow {
  // Borrowed from the model's suit rows, not owned; a null row is skipped when the cell is drawn.
  const DemonizeSuitRow* row = nullptr;
  bool grey = false;
};

void ShowRich(Node* node, const std::string& text) {
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, text, kRowFontSize);
}

// One suit row: its title, one centred attribute line or two, greyed above the suit level.
class TipMoHuaCell : public BaseRender {
 protected:
  void OnFlush() override {
    const MoHuaSuitRow* s = data_.AsObject<MoHuaSuitRow>();
    if (!s || !s->row) return;
    const DemonizeSuitRow& r = *s->row;
    std::string title = EquipSysText("leftDes", r.leftdesc, r.level), line1, line2;
    Node* des1 = node_t_list["rich_des1_mohua"].get();
    Node* des2 = node_t_list["rich_des2_mohua"].get();
    // The layout height is noted once, before the line is first moved. With lines at 40 and 20 a
    // single line goes to 30; without the stored 40, the next flush would average 30 and 20 and
    // drift to 25.
    if (des1 && !des1_y_) des1_y_ = des1->getPositionY();
    if (r.attrDesc.size() == 1) {
      line1 = EquipSysText("rightDes", r.attrDesc[0], r.attrNum);
      // The single line stands in the middle between the two lines' places.
      if (des1 && des2 && des1_y_) des1->setPositionY((*des1_y_ + des2->getPositionY()) / 2);
    } else {
      // A cell that showed a single line before has to move back. Row data with neither one nor
      // two descriptions leaves both lines blank.
      if (des1 && des1_y_) des1->setPositionY(*des1_y_);
      if (r.attrDesc.size() == 2) {
        line1 = EquipSysText("rightDes", r.attrDesc[0], r.attrNum);
        line2 = EquipSysText("rightDes", r.attrDesc[1], r.attrNum2);
      }
    }
    // Done after formatting, so that colours brought in by the text templates are replaced as
    // well.
    if (s->grey) {
      const std::string grey = C3b2Str(COLOR3B.GRAY);
      title = RichTextUtil::ReplaceRichTextColor(title, grey);
      line1 = RichTextUtil::ReplaceRichTextColor(line1, grey);
      line2 = RichTextUtil::ReplaceRichTextColor(line2, grey);
    }
    // Empty lines are written too, which wipes what a refilled cell showed before.
    ShowRich(des1, line1);
    ShowRich(des2, line2);
    ShowRich(node_t_list["rich_tip_cell_left_mohua"].get(), title);
  }
  void CreateSelectEffect() override {}

 private:
  std::optional<float> des1_y_;
};

}  // namespace

EquipMoHuaTip::EquipMoHuaTip() : XuiBaseView(ViewName::EquipMoHuaTipView) {
  SetModal(true);
  is_any_click_close = true;
  texture_path_list = {"res/xui/f_role.png",   "res/xui/newStrength.png", "res/xui/four_inages.png",
                       "res/xui/common.png",   "res/xui/f_equipment.png", "res/xui/title.png"};
  config_tab = {{"equip_sys_ui_cfg", kLayout, {0}}};
}

EquipMoHuaTip::~EquipMoHuaTip() { DeleteMe(); }

// Counts from 1. Null means an index out of range, names not loaded, or a widget that is missing
// or not rich text.
RichText* EquipMoHuaTip::GetName(int k) const {
  return k >= 1 && k <= static_cast<int>(names_.size()) ? names_[static_cast<size_t>(k - 1)] : nullptr;
}

void EquipMoHuaTip::LoadCallBack(int /*index*/, int /*loaded_times*/) {
  Node* root = GetWidget("layout_mohua_master_tips");
  auto ph = ph_list.find("ph_listView_tip_mohua");
  if (!row_list_ && root && ph != ph_list.end()) {
    const LayoutRecord row = AdvanceRowLayout(kLayout, "ph_tip_cell_mohua");
    const Rect r = ph->second;
    row_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                 [] { return std::make_unique<TipMoHuaCell>(); }, &row);
    row_list_->SetItemsInterval(kRowGap);
    row_list_->SetJumpDirection(ListView::Top);
    row_list_->AddTo(root, 1);
  }
  names_.clear();
  // A missing widget is stored as null instead of being skipped, so entry k - 1 always belongs to
  // the name widget numbered k.
  for (int k = 1; k <= kNames; ++k) names_.push_back(dynamic_cast<RichText*>(GetWidget("rich_mohua_zb_name" + std::to_string(k))));
}

// Names are blanked first, even without a model, since a suit with fewer positions than widgets
// would otherwise leave old names standing.
void EquipMoHuaTip::ShowIndexCallBack(int /*index*/) {
  for (RichText* n : names_)
    if (n) RichTextUtil::ParseRichText(n, "", kNameFontSize);
  EquipSysData* m = MohuaTipModel();
  if (!m) return;
  const int country = m->GetMoHuaCountry();
  const int slot = m->GetCurSlot();
  m->GetCurCountryAttrCfg(country);
  m->GetShenBingAttrCfg(country);
  // The limit is inclusive: slot 10 still takes the first suit, slot 11 the second.
  const bool qunxiong = slot <= QXMaxSlot;
  const std::vector<int> positions = qunxiong ? m->GetQunXiongPos() : m->GetShenBingPos();
  const std::vector<const DemonizeSuitRow*>& rows = qunxiong ? m->GetQXSuitcfg() : m->GetSBSuitcfg();
  const std::map<int, int> levels = qunxiong ? m->GetQXSuitLv() : m->GetSBSuitLv();
  for (size_t k = 0; k < positions.size() && k < names_.size(); ++k) {
    RichText* n = names_[k];
    if (!n) continue;
    const int pos = positions[k];
    const ItemConfigRecord* cfg = ItemData::Config(m->GetBuWeiNameBySlot(country, pos));
    const std::string name = cfg ? cfg->name : std::string();
    const bool worn = m->IsHasBuWei(country, pos).first;
    // A worn piece shows its real level, such as "+3", while one not worn shows "+0" without
    // asking the model. A position without an item config keeps an empty name.
    const std::string text = worn ? "{wordcolor;COLOR_36FF00;" + name + "+" + std::to_string(m->GetMoHuaLevel(country, pos)) + "}"
                                  : "{wordcolor;COLOR_D9D9D9;" + name + "+0}";
    RichTextUtil::ParseRichText(n, text, kNameFontSize);
    XUI::RichTextSetCenter(n);
  }
  auto it = levels.find(country);
  // A country absent from the map counts as level 0, which greys its rows from level 1 up.
  const int suit_level = it == levels.end() ? 0 : it->second;
  std::vector<ViewValue> shown;
  for (const DemonizeSuitRow* r : rows)
    if (r && r->type == country) shown.push_back(ViewValue::Object(MoHuaSuitRow{r, suit_level < r->level}));
  if (row_list_) row_list_->SetDataList(std::move(shown));
}

void EquipMoHuaTip::ReleaseCallBack() {
  row_list_.reset();
  // The pointers refer to widgets of the window, so they are dropped with it; GetName then returns
  // null.
  names_.clear();
}
