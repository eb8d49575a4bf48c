/*
 * Fills the mount window's rows and cells from the data object each render holds. The two general
 * attribute rows share Draw and differ in their label names and the icon, while the double-ride
 * cell also asks MountsData and the bag whether its next level can be paid. Child nodes are looked
 * up by name at each flush, and a node the layout lacks is skipped.
 */
#include "game/mounts/mounts_attr_item.h"

#include "base/log.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/role_attr_format.h"
#include "game/mounts/mounts_data.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"

namespace {

constexpr int kNoIcon = 3889;  // the icon of a skin without an item of its own

// Gives null for a name the layout does not have; dynamic_cast passes that null on, so one test
// covers both a missing node and one of another type.
Node* Child(BaseRender& r, const char* name) {
  auto it = r.node_t_list.find(name);
  return it == r.node_t_list.end() ? nullptr : it->second.get();
}

void Draw(BaseRender& r, const char* name_label, const char* value_label) {
  const AttrShowRow* row = r.GetData().AsObject<AttrShowRow>();
  if (!row) return;
  const auto [name, value] = MountsData::ParseAttrData(row);
  if (auto* l = dynamic_cast<Label*>(Child(r, name_label))) l->setString(name + "：");
  if (auto* l = dynamic_cast<Label*>(Child(r, value_label))) l->setString(value);
}

}  // namespace

void MountsCurAttrItem::OnFlush() { Draw(*this, "lbl_attr_name", "lbl_attr_value"); }

void MountsNextAttrItem::OnFlush() {
  // Leaves before the icon is touched, so a row without data keeps the icon as it was.
  if (!GetData().AsObject<AttrShowRow>()) return;
  Draw(*this, "lbl_nextAttr_name", "lbl_nextAttr_value");
  if (Node* icon = Child(*this, "img_icon")) icon->setVisible(false);
}

DoubleMountsItem::DoubleMountsItem() = default;

void DoubleMountsItem::OnFlush() {
  Node* icon = Child(*this, "img_double_icon");
  Node* wear = Child(*this, "img_double_wear");
  Node* dot = Child(*this, "img_double_remind");
  auto show = [](Node* n, bool v) {
    if (n) n->setVisible(v);
  };
  // A cell can be flushed again with other data, so an empty one hides what an earlier record
  // showed.
  const MagicRideRecord* rec = GetData().AsObject<MagicRideRecord>();
  if (!rec || !rec->row) {
    show(icon, false);
    show(wear, false);
    show(dot, false);
    return;
  }
  if (auto* img = dynamic_cast<ImageView*>(icon)) {
    img->loadTexture(ResPath::GetItem(rec->row->showIcon != 0 ? rec->row->showIcon : kNoIcon));
    img->setVisible(true);
  }
  show(wear, rec->isWear == 1);
  const bool grey = rec->isActive != 1;
  if (icon) icon->setGray(grey);
  if (wear) wear->setGray(grey);
  // The cost is that of the level after the current one: a skin at level 3 asks for the row of
  // level 4.
  const std::optional<ConsumeEntry> cost = MountsData::GetDoubleRideConsumeCfg(rec->magicid, rec->magiclevel + 1);
  const int64_t have = cost && ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(cost->id) : 0;
  // Holding exactly the count is enough: 5 in the bag for a cost of 5 lights the dot. Ownership is
  // not tested, so a grey cell can carry it too.
  show(dot, cost && have >= cost->count && rec->isMaxLevel == 0);
}

void DoubleMountsItem::CreateSelectEffect() {
  Layout* v = GetView();
  if (!v) {
    ErrorLog("BaseRender:CreateSelectEffect fail");
    return;
  }
  // The image is chosen before the base call and the size set after it, because the frame is
  // fetched only once that call has run.
  SetSelectEffectImage(ResPath::GetFCommon("seclect_cell_2"), Rect(10, 10, 10, 10));
  BaseRender::CreateSelectEffect();
  Node* frame = select_effect();
  if (!frame) {
    ErrorLog("BaseRender:CreateSelectEffect fail");
    return;
  }
  const Size s = v->getContentSize();
  frame->setContentSize(Size(kFrameSize, kFrameSize));
  // Half of the leftover space on each axis: a cell 80 wide puts the frame at x = 7, and one
  // narrower than the frame gives a negative offset.
  frame->setPosition((s.width - kFrameSize) / 2, (s.height - kFrameSize) / 2);
}

void DoubleMountsAttrItem::OnFlush() {
  const DoubleAttrLine* line = GetData().AsObject<DoubleAttrLine>();
  if (!line) return;
  if (auto* l = dynamic_cast<Label*>(Child(*this, "lbl_double_attr_name"))) l->setString("");
  if (auto* r = dynamic_cast<RichText*>(Child(*this, "rich_double_attr"))) {
    const C3b c = COLOR4B.COLOR_9A7F5B.rgb();
    RichTextUtil::ParseRichText(r, line->text, kFontSize, Color3B{c.r, c.g, c.b});
  }
}
