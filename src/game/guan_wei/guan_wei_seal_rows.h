#pragma once
// The list rows of the official post window's seal tab (guan_wei_view_seal.cpp):
//
//   GuanYinCellRender       a seal group {name, index}: its picture at half scale, its name, a
//                           red mark while any of the group's five slots has a better seal in
//                           the bag, and the highlight of the chosen group
//   GuanYinTaoSuitRender    one attribute of the group's suit {attr, index}: its icon, grey with
//                           the "not active" text until the group wears five fitting seals
//   TaoSuitRender           a suit attribute as a display row, in the suit detail layer
//   GuanYinAttrItemRender   one summed attribute of the group's fitting seals
//
// Rows draw nothing without data; only the group row has a selection highlight.
#include <string>

#include "runtime/ui/base_render.h"

namespace guan_wei {

class SealRowBase : public BaseRender {
 protected:
  void CreateSelectEffect() override {}
  Node* Widget(const std::string& name) const;
};

class GuanYinCellRender : public SealRowBase {
 public:
  static constexpr float kFontSize = 18;
  static constexpr float kIconScale = 0.5f;
  static constexpr int kSelectZ = 10;
  Node* GetRemind() const { return Widget("img_gy_red"); }
  Node* GetHighlight() const { return highlight_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;
  void OnSelectChange(bool is_select) override;

 private:
  NodeRef highlight_;
};

class GuanYinTaoSuitRender : public SealRowBase {
 public:
  static constexpr float kFontSize = 16;
  // Fitting seals a group needs for its suit.
  static constexpr int kSuitCount = 5;

 protected:
  void OnFlush() override;
};

class TaoSuitRender : public SealRowBase {
 public:
  static constexpr float kFontSize = 16;

 protected:
  void OnFlush() override;
};

class GuanYinAttrItemRender : public SealRowBase {
 public:
  static constexpr float kFontSize = 16;

 protected:
  void OnFlush() override;
};

// The display row as both attribute rows write it.
std::string SealAttrRowText(const std::string& type_str, const std::string& value_str);

}  // namespace guan_wei
