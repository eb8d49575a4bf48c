#pragma once
// The rebuild tab's list rows, both built from their row layouts and without a select highlight.
//
// RebuildAttrRender: one attribute row, data EquipmentData::RebuildAttrRow as an object: the
// current attribute, and with a next level the up arrow and the gain to it.
//
// DecomposeCmdRender: one command row, data EquipmentData::RebuildCmdRow as an object and its
// index the row's position (from 1): the command's text with its piece count and the tick. The
// tick button flips the row at once (the model's row and the image) and sends the toggle.
#include "runtime/ui/base_render.h"

class RebuildAttrRender : public BaseRender {
 protected:
  void CreateSelectEffect() override {}
  void OnFlush() override;
};

class DecomposeCmdRender : public BaseRender {
 public:
  void OnClickCheckBox();

 protected:
  void CreateChild() override;
  void CreateSelectEffect() override {}
  void OnFlush() override;
};
