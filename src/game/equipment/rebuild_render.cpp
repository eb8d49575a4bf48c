/*
 * Draws two kinds of rebuild rows from model records. The attribute row shows the current value
 * and, if there is a next one, an arrow and the gain. The command row shows a text with a tick,
 * and a click on its checkbox updates the model, redraws the row and tells the server, in that
 * order.
 */
#include "game/equipment/rebuild_render.h"

#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common/role_attr_format.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kAttrFontSize = 16;
constexpr float kCmdFontSize = 18;

Color3B Rgb(C3b c) { return Color3B{c.r, c.g, c.b}; }

// Writes each channel as two hex digits, high half first: 255, 190, 92 becomes "FFBE5C".
std::string Hex(C3b c) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (uint8_t v : {c.r, c.g, c.b}) {
    out += digits[v >> 4];
    out += digits[v & 15];
  }
  return out;
}

Node* Child(BaseRender& r, const char* name) {
  auto it = r.node_t_list.find(name);
  return it == r.node_t_list.end() ? nullptr : it->second.get();
}

void SetRich(Node* node, const std::string& text, float size, Color3B color) {
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, text, size, color);
}

}  // namespace

void RebuildAttrRender::OnFlush() {
  const auto* row = data_.AsObject<EquipmentData::RebuildAttrRow>();
  if (!row) return;
  const AttrListF cur = RoleAttrFormat::ToAttrListF({row->attr});
  const std::string cur_text = RoleAttrFormat::FormatAttrContent(
      cur, AttrStrColors{Hex(COLOR3B.COLOR_FFBE5C), Hex(COLOR3B.COLOR_FFFBF3)});
  SetRich(Child(*this, "rich_cur_attr"), cur_text, kAttrFontSize, Rgb(COLOR3B.OLIVE));
  Node* arrow = Child(*this, "img_arrow_up");
  // The arrow and the gain need both a current text and a next attribute; in other cases the arrow
  // is hidden and the gain text is emptied, so a reused row keeps nothing from its former data.
  const bool next = !cur_text.empty() && row->next_attr.has_value();
  if (arrow) arrow->setVisible(next);
  std::string gain;
  if (next) {
    const AttrShowList a = RoleAttrFormat::FormatRoleAttrStr(cur);
    const AttrShowList b = RoleAttrFormat::FormatRoleAttrStr(RoleAttrFormat::ToAttrListF({*row->next_attr}));
    // Either list can come out empty, so both are tested before their first entries are read. One
    // entry is enough, as each list is built from a single attribute.
    if (!a.empty() && !b.empty()) gain = RoleAttrFormat::GetProSubtraction(a[0].value_str, b[0].value_str);
  }
  SetRich(Child(*this, "rich_next_attr"), gain, kAttrFontSize, Rgb(COLOR3B.COLOR_36FF00));
}

void DecomposeCmdRender::CreateChild() {
  BaseRender::CreateChild();
  XUI::AddClickEventListener(Child(*this, "btn_checkbox"), [this] { OnClickCheckBox(); });
}

void DecomposeCmdRender::OnFlush() {
  const auto* row = data_.AsObject<EquipmentData::RebuildCmdRow>();
  if (!row) return;
  const std::string text =
      Language::Instance ? Language::Instance->FormatAt({"Equipment", "RebuildName", GetIndex()}, row->total_num) : "";
  SetRich(Child(*this, "rich_desc"), text, kCmdFontSize, Rgb(COLOR4B.COLOR_27EE18.rgb()));
  if (Node* tick = Child(*this, "img_is_check")) tick->setVisible(row->is_select);
}

void DecomposeCmdRender::OnClickCheckBox() {
  const auto* shown = data_.AsObject<EquipmentData::RebuildCmdRow>();
  if (!shown) return;
  const int position = GetIndex();
  // The row's data is read-only here, so a copy is flipped and then set as the new data.
  EquipmentData::RebuildCmdRow flipped = *shown;
  flipped.is_select = !flipped.is_select;
  // The model's row changes with it, so the next chip preview counts the new tick.
  if (EquipmentData::Instance) {
    auto& rows = EquipmentData::Instance->GetRebuildCmdList();
    // Positions count from 1 and the model's rows from 0, so position 3 changes rows[2]; a
    // position outside the list leaves the model alone.
    if (position >= 1 && position <= static_cast<int>(rows.size())) rows[static_cast<size_t>(position - 1)].is_select = flipped.is_select;
  }
  SetData(ViewValue::Object(flipped));
  // The request names the position only, not the new tick state.
  EquipmentCtrl::SendEquipRebuild(EquipmentData::RebuildOpType::SELECT, position);
}
