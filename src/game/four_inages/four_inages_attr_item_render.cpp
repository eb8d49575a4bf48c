/*
 * Fills one row's named layout nodes from its data on each flush, going through a lookup that
 * gives null for an unknown name.
 */
#include "game/four_inages/four_inages_attr_item_render.h"

#include "game/common/color_tables.h"
#include "game/four_inages/four_inages_data.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"

namespace {

void Write(Node* node, const std::string& text, C3b color = COLOR3B.WHITE) {
  // dynamic_cast gives null both for a missing node and for one that is no RichText, so either is
  // skipped.
  if (auto* rich = dynamic_cast<RichText*>(node))
    RichTextUtil::ParseRichText(rich, text, FourInagesAttrItemRender::kFontSize, Color3B{color.r, color.g, color.b});
}

}  // namespace

Node* FourInagesAttrItemRender::Widget(const std::string& name) const {
  auto it = node_t_list.find(name);
  return it == node_t_list.end() ? nullptr : it->second.get();
}

void FourInagesAttrItemRender::OnFlush() {
  const FourInagesAttrLine* line = data_.AsObject<FourInagesAttrLine>();
  if (!line) return;
  Write(Widget("rich_cur_attr"), "{wordcolor;FFBE5C;" + line->attr.type_str + ":} {wordcolor;FFF7D8;" + line->attr.value_str + "}");
  // Written even when empty, so a row given new data does not keep the old next value.
  Write(Widget("rich_next_attr"), line->next_attr ? line->next_attr->value_str : "", COLOR3B.COLOR_27EE18);
  if (Node* arrow = Widget("img_arrow")) arrow->setVisible(line->next_attr.has_value());
}
