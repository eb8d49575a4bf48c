/*
 * Redraws one preview row on a flush: it shows the icon if the layout has one, then formats the
 * two data strings and parses the result into the rich text.
 */
#include "game/common/next_attr_item.h"

#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"

void NextAttrItem::OnFlush() {
  // A row without data draws nothing (not even its icon).
  if (!HasData()) return;
  if (auto it = node_t_list.find("img_icon"); it != node_t_list.end() && it->second.get()) it->second.get()->setVisible(true);
  auto it = node_t_list.find("rich_next_attr");
  auto* rich = it == node_t_list.end() ? nullptr : dynamic_cast<RichText*>(it->second.get());
  if (!rich) return;
  const ViewValue& type = data_["type_str"];
  const ViewValue& value = data_["value_str"];
  std::string text;
  // With a field that is not a string, or no Language instance, text stays empty and is parsed as
  // such.
  if (type.IsString() && value.IsString() && Language::Instance)
    text = Language::Instance->Format(text_section_, "NextAttrStr", type.AsString(), value.AsString());
  const C3b green = COLOR4B.COLOR_27EE18.rgb();
  RichTextUtil::ParseRichText(rich, text, kFontSize, Color3B{green.r, green.g, green.b});
}
