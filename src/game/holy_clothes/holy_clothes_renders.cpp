/*
 * Fills the soul gear's list rows from the data object each row holds. Every flush first checks
 * that the data has the expected type and otherwise leaves the row as it is. The task row also
 * sends the exchange request when its button is clicked.
 */
#include "game/holy_clothes/holy_clothes_renders.h"

#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/role_attr_format.h"
#include "game/holy_clothes/holy_clothes_ctrl.h"
#include "game/holy_clothes/holy_clothes_task_data.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"

namespace {

// A missing node, or one that is no rich text, is passed over, so callers need no check of their
// own.
void MindRich(Node* node, const std::string& text, float size, C3b color) {
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, text, size, Color3B{color.r, color.g, color.b});
}

}  // namespace

void AcitvityMindAttrItem::OnFlush() {
  const AttrShowRow* row = data_.AsObject<AttrShowRow>();
  auto it = node_t_list.find("rich_mind_attr");
  if (!row || it == node_t_list.end()) return;
  MindRich(it->second.get(), row->type_str + "：" + row->value_str, kFontSize, COLOR3B.COLOR_FFF7D8);
}

Node* MindTaskRender::Widget(const char* name) const {
  auto it = node_t_list.find(name);
  return it == node_t_list.end() ? nullptr : it->second.get();
}

void MindTaskRender::CreateChild() {
  BaseRender::CreateChild();
  // The row's nodes must exist before the button can be looked up, so the base call comes first.
  XUI::AddClickEventListener(Widget("btn_mind_task_exchange"), [this] { OnClickExchange(); }, true);
}

void MindTaskRender::OnClickExchange() {
  // The data is read at the click and not captured earlier, so the request names the task the row
  // holds now, by the task's own index.
  if (const MindTaskRow* row = data_.AsObject<MindTaskRow>()) HolyClothesCtrl::CSOPMindTask(row->task.index);
}

void MindTaskRender::OnFlush() {
  const MindTaskRow* row = data_.AsObject<MindTaskRow>();
  if (!row) return;
  // The counts follow the text in their own colour: 3 held of 5 needed reads (3/5).
  MindRich(Widget("rich_mind_task_desc"),
           row->task.desc + "{wordcolor;1CF21C; (" + std::to_string(row->hasCount) + "/" + std::to_string(row->task.consumeNum) + ")}",
           kFontSize, COLOR3B.COLOR_FFE199);
  const std::string value = Language::Instance ? Language::Instance->FormatAt({"Mind", "mind_value"},
                                                                             std::to_string(HolyClothesTaskData::AwardOf(row->task)))
                                               : "";
  MindRich(Widget("rich_mind_task_value"), value, kFontSize, COLOR3B.COLOR_FFE199);
  Node* state = Widget("img_mind_task_state");
  Node* button = Widget("btn_mind_task_exchange");
  // State 1 wins whatever is held. Otherwise 3 of 5 gives the short image, and 5 of 5 gives null,
  // which stands for the exchange button; image and button are therefore never shown together.
  const char* image = row->state == 1 ? "001" : row->hasCount < row->task.consumeNum ? "002" : nullptr;
  if (state) state->setVisible(image != nullptr);
  if (button) button->setVisible(image == nullptr);
  // The picture is left alone while the button shows, since there is no name to build a path from.
  if (auto* img = dynamic_cast<ImageView*>(state); img && image) img->loadTexture(ResPath::GetFMindTask(image));
}
