/*
 * Draws both kinds of attribute row through one shared routine, so a change there reaches both
 * tabs. Data of another type leaves the row untouched.
 */
#include "game/mars/zhan_ling_attr_item.h"

#include "game/mars/mars_data.h"
#include "platform/scene/label.h"

namespace {

Node* ZhanLingAttrItemChild(BaseRender& r, const char* name) {
  auto it = r.node_t_list.find(name);
  return it == r.node_t_list.end() ? nullptr : it->second.get();
}

void SetText(BaseRender& r, const char* name, const std::string& text) {
  if (auto* l = dynamic_cast<Label*>(ZhanLingAttrItemChild(r, name))) l->setString(text);
}

void DrawPair(BaseRender& r, const ViewValue& data) {
  const auto* row = data.AsObject<AttrShowNextRow>();
  if (!row) return;
  SetText(r, "lbl_attr_name", row->attr.type_str);
  SetText(r, "lbl_cur_value", row->attr.value_str);
  // The next value is cleared, not skipped, so a row reused at the top level loses its old text.
  SetText(r, "lbl_next_value", row->next_attr ? row->next_attr->value_str : std::string());
  if (Node* arrow = ZhanLingAttrItemChild(r, "img_arrow")) arrow->setVisible(row->next_attr.has_value());
}

}  // namespace

void ZhanLingAttrItem::OnFlush() { DrawPair(*this, data_); }

void StrongAttrItem::OnFlush() { DrawPair(*this, data_); }
