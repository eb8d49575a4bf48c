#pragma once
// DecomposeMaterialsReader: the cell of a decompose screen's material grid. It draws one
// material line (DecomposeMaterial) as an item cell and writes the line's range under it on
// `lbl_text_num`: the single number when both ends are equal, "min~max" otherwise, nothing for
// a line without a range. The rebirth window's and the mount window's decompose tabs use it.
//
// DecomposeMaterialsReader2: the same cell whose label joins a range with "-" ("2-5"); the
// military window's and the god equipment's decompose tabs use it.
#include <string>

#include "game/equipment/decompose_types.h"
#include "runtime/ui/base_render.h"

class DecomposeMaterialsReader : public BaseCell {
 public:
  static constexpr int kLabelZ = 999;
  DecomposeMaterialsReader();
  // The label text of a line.
  static std::string RangeText(const DecomposeMaterial& m);
  Label* GetNumLabel() const { return lbl_text_num_.as<Label>(); }

 protected:
  void CreateChild() override;
  void FlushCallBack() override;

 private:
  NodeRef lbl_text_num_;
};

class DecomposeMaterialsReader2 : public DecomposeMaterialsReader {
 public:
  static constexpr float kLabelX = -8, kLabelY = 2;
  static std::string RangeText(const DecomposeMaterial& m);

 protected:
  // The label sits on the cell's lower edge, inside the cell: the grids that hold this cell
  // clip what lies below their row.
  void CreateChild() override;
  void FlushCallBack() override;
};
