/*
 * Writes one attribute row's name and value into two labels, either of which the layout may lack.
 */
#include "game/reincarnation/zhuan_sheng_attr_item.h"

#include "game/common/color_tables.h"
#include "game/common/role_attr_format.h"
#include "platform/scene/label.h"

void ZhuanShengAttrItem::OnFlush() {
  const AttrShowRow* row = data_.AsObject<AttrShowRow>();
  // Data that is not an AttrShowRow leaves the labels with their previous text and colour.
  if (!row) return;
  if (auto* l = dynamic_cast<Label*>(node_t_list.count("lbl_attr_name") ? node_t_list["lbl_attr_name"].get() : nullptr))
    l->setString(row->type_str + "：");
  if (auto* l = dynamic_cast<Label*>(node_t_list.count("lbl_attr_value") ? node_t_list["lbl_attr_value"].get() : nullptr)) {
    l->setString(row->value_str);
    const C3b c = COLOR3B.COLOR_27EE18;
    l->setColor(Color3B{c.r, c.g, c.b});
  }
}
