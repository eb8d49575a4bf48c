/*
 * Fills the cells of the mount window from the data each cell was given: skin cells, attribute
 * lines, sword slots, suit attributes and suit skills. Each flush looks its nodes up by name and
 * skips a node that is absent or of another type. Skin cells and next-level lines also ask
 * ZQMountData for costs and the top level, and skill cells ask XianjianData how complete the suit
 * is.
 */
#include "game/zq_mount/zq_mount_renders.h"

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/common/role_attr_format.h"
#include "game/xianjian/xianjian_data.h"
#include "game/zq_mount/zq_mount_data.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"
#include "platform/scene/widgets.h"

namespace {

constexpr float kAttrFontSize = 16;
constexpr float kSkillFontSize = 16;
// Skill icons stay grey while getActNum is below this: grey at 7, coloured at 8.
constexpr int kFullSuit = 8;

// What a sword slot cell shows of a worn piece: its own copy.
struct XianjianCellItem {
  int item_id = 0;
  int num = 1;
};

// Accepts null, so callers can pass a lookup result unchecked.
void ShowNode(Node* n, bool v) {
  if (n) n->setVisible(v);
}

}  // namespace

UpgradeMountsItem::UpgradeMountsItem() { SetSelectEffectImage(ResPath::GetCommon("from_mount_selected"), Rect(10, 10, 10, 10)); }

void UpgradeMountsItem::CreateChild() { BaseRender::CreateChild(); }

void UpgradeMountsItem::OnFlush() {
  Node* wear = node_t_list["img_mount_wear"].get();
  Node* picture = node_t_list["img_mount_name"].get();
  Node* dot = node_t_list["img_red_mount"].get();
  const MagicRideRecord* rec = data_.AsObject<MagicRideRecord>();
  // A cell without a record hides all three nodes, since an earlier flush may have left them
  // visible.
  if (!rec || !rec->row) {
    ShowNode(wear, false);
    ShowNode(picture, false);
    ShowNode(dot, false);
    return;
  }
  if (auto* img = dynamic_cast<ImageView*>(picture)) {
    // A row whose showIcon is 0 uses item picture 3889.
    img->loadTexture(ResPath::GetItem(rec->row->showIcon != 0 ? rec->row->showIcon : 3889));
    img->setVisible(true);
  }
  ShowNode(wear, rec->isWear == 1);
  // A skin not yet owned is shown grey, and its worn mark with it.
  const bool grey = rec->isActive != 1;
  if (wear) wear->setGray(grey);
  if (picture) picture->setGray(grey);
  // An inactive skin also gets the dot when the bag can pay for its level 1.
  ShowNode(dot, ZQMountData::IsNeedRemindItem(rec));
}

void UpgradeMountsItem::CreateSelectEffect() {
  // The base creates the frame, so it must run before the frame is fetched and resized.
  BaseRender::CreateSelectEffect();
  Node* frame = select_effect();
  if (!frame) {
    ErrorLog("BaseRender:CreateSelectEffect fail");
    return;
  }
  // Centred on the cell, above its content.
  if (Layout* v = GetView()) {
    const Size s = v->getContentSize();
    frame->setPosition(0, 0);
    frame->setContentSize(s);
  }
}

// One class serves both the current and the next attribute list; next_list_ chooses the node names
// and the text format.
void ZQMountsCurAttrItem::OnFlush() {
  const AttrShowRow* row = data_.AsObject<AttrShowRow>();
  const auto [name, value] = ZQMountData::ParseAttrData(row);
  Node* name_node = node_t_list[next_list_ ? "lbl_next_attr_name_mount" : "lbl_attr_name_mount"].get();
  Node* value_node = node_t_list[next_list_ ? "rich_next_attr_name_mount" : "rich_attr_name_mount"].get();
  if (auto* l = dynamic_cast<Label*>(name_node)) l->setString(name + "：");
  std::string text = value;
  if (next_list_ && ZQMountData::Instance && Language::Instance) {
    ZQMountData& m = *ZQMountData::Instance;
    const int position = m.GetMagicListIndex();
    const std::vector<MagicRideRecord> shown = m.GetMagicTotalData();
    // The selected position counts from 1, so position 1 is shown[0]. A position outside the list
    // does not count as the top, and its text is formatted like any other.
    const bool top = position >= 1 && static_cast<size_t>(position) <= shown.size() &&
                     m.IsMagicMaxLevel(shown[static_cast<size_t>(position) - 1]);
    // Below the top the value is wrapped in the language table's next-level text; at the top, or
    // without the model or language table, the plain value stays.
    if (!top) text = Language::Instance->Format("Mars", "LiantiMount", value);
  }
  if (auto* r = dynamic_cast<RichText*>(value_node)) RichTextUtil::ParseRichText(r, text, kAttrFontSize);
}

void XianjianEquipItem::SetEntry(const XianjianEquipRecord* entry) {
  // The worn flag, the cell's data and the background change together, so a cleared slot keeps
  // nothing of the old piece.
  worn_ = entry != nullptr;
  if (entry) {
    SetData(XianjianCellItem{entry->activeItemId, 1});
    bg_path_ = ResPath::GetCommon("img_icon_bg2");
  } else {
    ClearData();
    // An empty slot shows its own picture: slot 3 uses item_bg_p3.
    bg_path_ = ResPath::GetXianjian("item_bg_p" + std::to_string(slot_));
  }
  SetCellBg(bg_path_);
}

void XianjianSuitAttrItem::OnFlush() {
  const AttrShowRow* row = data_.AsObject<AttrShowRow>();
  // Without a row both labels are emptied, and the colon is left out too.
  if (auto* l = dynamic_cast<Label*>(node_t_list["label_type"].get())) l->setString(row ? row->type_str + ":" : "");
  if (auto* l = dynamic_cast<Label*>(node_t_list["label_val"].get())) l->setString(row ? row->value_str : "");
}

void XianjianSkillItem::OnFlush() {
  const int id = static_cast<int>(data_.AsInt());
  if (auto* icon = dynamic_cast<ImageView*>(node_t_list["skill_icon"].get())) {
    icon->loadTexture(ResPath::GetXianjian("xj_skill_" + std::to_string(id)));
    // Without the sword model the icon is grey, as for an incomplete suit.
    icon->setGray(!XianjianData::Instance || XianjianData::Instance->getActNum() < kFullSuit);
  }
  // An id without a skill row leaves name and description blank, though the icon is still loaded
  // by id.
  const XianJianSkillRow* skill = XianjianData::GetSkill(id);
  if (auto* r = dynamic_cast<RichText*>(node_t_list["rich_skill_name"].get()))
    RichTextUtil::ParseRichText(r, skill ? skill->name : "", kSkillFontSize);
  if (auto* r = dynamic_cast<RichText*>(node_t_list["rich_skill_des"].get()))
    RichTextUtil::ParseRichText(r, skill ? skill->desc : "", kSkillFontSize);
}
