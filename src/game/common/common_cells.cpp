/*
 * Fills the widgets of shared list rows and item slots from the record a row holds. CreateChild
 * builds the count label once and FlushCallBack rewrites it from the bag; the two OnFlush methods
 * read data_ and write into widgets looked up by name in node_t_list. Those lookups give null for
 * an absent widget, and the drawing steps skip null, so a layout may leave widgets out. Rows can
 * be flushed again with other data, so a flush also has to undo what the former record left
 * behind.
 */
#include "game/common/common_cells.h"

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/common/item_num_hook.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

Color3B ToColor(C3b c) { return Color3B{c.r, c.g, c.b}; }

Node* FindNode(const XuiNodeList& nodes, const char* name) {
  auto it = nodes.find(name);
  return it == nodes.end() ? nullptr : it->second.get();
}

// Null both when the name is absent and when the node is of another kind, because dynamic_cast
// passes null through.
RichText* RichWidget(const XuiNodeList& nodes, const char* name) { return dynamic_cast<RichText*>(FindNode(nodes, name)); }

void ShowRich(RichText* rich, const std::string& text, float size, C3b color) {
  if (rich) RichTextUtil::ParseRichText(rich, text, size, ToColor(color));
}

// Without the language tables the given text comes back as it is, and value is not worked into it.
std::string EquipSysText(const char* key, const std::string& text, int64_t value) {
  if (!Language::Instance) return text;
  return Language::Instance->Format("EquipSys", key, text, value);
}

std::string Str(const ViewValue& v) { return v.IsString() ? v.AsString() : std::string(); }

}  // namespace

// ------------------------------------------------------------------------ CommonSmallCell

CommonSmallCell1::CommonSmallCell1() {
  SetShowQualityEffect(true);
  SetContentSize(Size(kSize * kScale, kSize * kScale));
}

std::string CommonSmallCell::CountText(int64_t own, int64_t need) {
  // Equal counts are enough: CountText(5, 5) is green, while CountText(3, 5) gives
  // "{wordcolor;FF0000;3}/5".
  const char* colour = need <= own ? "00FF00" : "FF0000";
  return "{wordcolor;" + std::string(colour) + ";" + std::to_string(own) + "}/" + std::to_string(need);
}

RichText* CommonSmallCell::count_text() const { return label_.as<RichText>(); }

void CommonSmallCell::CreateChild() {
  BaseCell::CreateChild();
  Layout* v = GetView();
  // The check on label_ keeps a repeated call from adding a second label to the view.
  if (!v || label_) return;
  auto label = XUI::CreateRichText(kSize / 2, 0, kLabelWidth, kLabelHeight);
  label->setAnchorPoint({0.5f, 1.0f});  // hangs under the slot
  label_ = v->addChild(std::move(label), 4);
}

void CommonSmallCell::FlushCallBack() {
  if (Label* corner = count_label()) corner->setVisible(false);
  RichText* label = count_text();
  if (!label) return;
  const CellItem& item = GetCellItem();
  // A row without an item id does not ask the bag and counts as 0 owned, so it turns green only
  // when its need is 0 or less.
  const int64_t own = item.item_id > 0 ? ItemNumInBag(item.item_id) : 0;
  RichTextUtil::ParseRichText(label, CountText(own, item.num), kFontSize, ToColor(COLOR3B.COLOR_FFF7D8));
  // Centres the text just parsed, so it has to follow ParseRichText.
  XUI::RichTextSetCenter(label);
}

// --------------------------------------------------------------------- AttrCellequipequip

void AttrCellequipequip::OnFlush() {
  if (data_.IsNil()) return;
  const ViewValue& attr = data_["attr"];
  const ViewValue& next = data_["next_attr"];
  ShowRich(RichWidget(node_t_list, nodes_.value),
           "{wordcolor;FFBE5C;" + Str(attr["type_str"]) + ":} {wordcolor;FFF7D8;" + Str(attr["value_str"]) + "}",
           kFontSize, COLOR3B.COLOR_FFDF3C);
  const bool has_next = !next.IsNil();
  // Without a next level an empty text is drawn instead of skipping the widget, so a row used
  // again does not keep the former record's value.
  ShowRich(RichWidget(node_t_list, nodes_.next_value), has_next ? Str(next["value_str"]) : std::string(),
           kFontSize, COLOR3B.COLOR_27EE18);
  if (Node* arrow = FindNode(node_t_list, nodes_.arrow)) arrow->setVisible(has_next);
  // The type name is already part of the value text, so the separate name widget is hidden.
  if (Node* name = FindNode(node_t_list, nodes_.name)) name->setVisible(false);
}

// ---------------------------------------------------------------------------- TipSuitCell

void TipSuitCell::OnFlush() {
  if (data_.IsNil()) return;
  const int64_t need = data_["strengthNum"].IsNumber() ? data_["strengthNum"].AsInt() : 0;
  const int64_t value = data_["baseAttrNum"].IsNumber() ? data_["baseAttrNum"].AsInt() : 0;
  ShowRich(RichWidget(node_t_list, "rich_tip_cell_left"), EquipSysText("leftDes", Str(data_["leftDes"]), need),
           kFontSize, COLOR3B.WHITE);
  const ViewValue& desc = data_["desc"];
  const size_t n = desc.IsTable() ? desc.Size() : 0;
  RichText* des1 = RichWidget(node_t_list, "rich_des1");
  RichText* des2 = RichWidget(node_t_list, "rich_des2");
  // Remembered once, before the one-line case below can move the widget. With lines at 40 and 20
  // the single line goes to 30; reading the place again on the next flush would give 25, and the
  // line would creep down.
  if (des1 && !des1_y_) des1_y_ = des1->getPositionY();
  if (n == 1) {
    ShowRich(des1, EquipSysText("rightDes", Str(desc[1]), value), kFontSize, COLOR3B.WHITE);
    ShowRich(des2, "", kFontSize, COLOR3B.WHITE);
    // The single line moves down to the middle between the two lines' places.
    if (des1 && des2 && des1_y_) des1->setPositionY((*des1_y_ + des2->getPositionY()) / 2);
  } else if (n == 2) {
    // An earlier flush with one text may have left the first line at the middle, so it goes back
    // to its layout place.
    if (des1 && des1_y_) des1->setPositionY(*des1_y_);
    ShowRich(des1, EquipSysText("rightDes", Str(desc[1]), value), kFontSize, COLOR3B.WHITE);
    ShowRich(des2, EquipSysText("rightDes", Str(desc[2]), value), kFontSize, COLOR3B.WHITE);
  }
}

// ------------------------------------------------------------------------- OperateActTwoCell

OperateActTwoCell::OperateActTwoCell() { BaseCell::RegisterItemType<CommonFunc::AwardData>(); }

ConsumeRankGridCell::ConsumeRankGridCell() { BaseCell::RegisterItemType<CommonFunc::AwardData>(); }
