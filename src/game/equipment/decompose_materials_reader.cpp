/*
 * Fills a material cell in two steps: CreateChild adds an empty number label once, and
 * FlushCallBack rewrites its text from the cell's current data. The second class reuses that label
 * and changes only its position and range separator.
 */
#include "game/equipment/decompose_materials_reader.h"

#include "runtime/ui/xui.h"

DecomposeMaterialsReader::DecomposeMaterialsReader() { RegisterItemType<DecomposeMaterial>(); }

// Both ends must be present: a line with only one count gives an empty text. Counts 2 and 5 give
// "2~5", while 3 and 3 give "3".
std::string DecomposeMaterialsReader::RangeText(const DecomposeMaterial& m) {
  if (!m.minCount || !m.maxCount) return "";
  if (*m.minCount == *m.maxCount) return std::to_string(*m.maxCount);
  return std::to_string(*m.minCount) + "~" + std::to_string(*m.maxCount);
}

void DecomposeMaterialsReader::CreateChild() {
  BaseCell::CreateChild();
  const Size s = GetContentSize();
  auto label = XUI::CreateText(0, -22, s.width, 22, TextHAlign::Center, "", 18);
  label->setName("lbl_text_num");
  lbl_text_num_ = GetView()->addChild(std::move(label), kLabelZ);
}

std::string DecomposeMaterialsReader2::RangeText(const DecomposeMaterial& m) {
  if (!m.minCount || !m.maxCount) return "";
  if (*m.minCount == *m.maxCount) return std::to_string(*m.maxCount);
  return std::to_string(*m.minCount) + "-" + std::to_string(*m.maxCount);
}

void DecomposeMaterialsReader2::CreateChild() {
  DecomposeMaterialsReader::CreateChild();
  if (Label* l = GetNumLabel()) l->setPosition(kLabelX, kLabelY);
}

// RangeText is static, not virtual, so the base's flush would write "~"; this override makes the
// call resolve to the "-" version.
void DecomposeMaterialsReader2::FlushCallBack() {
  Label* l = GetNumLabel();
  if (!l) return;
  const auto* m = GetData().AsObject<DecomposeMaterial>();
  l->setString(m ? RangeText(*m) : std::string());
  // In front of the cell's other parts.
  l->setLocalZOrder(kLabelZ);
}

void DecomposeMaterialsReader::FlushCallBack() {
  Label* l = GetNumLabel();
  if (!l) return;
  const auto* m = GetData().AsObject<DecomposeMaterial>();
  l->setString(m ? RangeText(*m) : std::string());
  l->setLocalZOrder(kLabelZ);
}
