#include "game/mounts/mounts_attr_item.h"

#include "game/common/role_attr_format.h"
#include "game/mounts/mounts_data.h"
#include "platform/scene/label.h"

namespace {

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
  if (!GetData().AsObject<AttrShowRow>()) return;
  Draw(*this, "lbl_nextAttr_name", "lbl_nextAttr_value");
  if (Node* icon = Child(*this, "img_icon")) icon->setVisible(false);
}
