#pragma once
// The soul gear's list items, none with a selection frame:
// - AcitvityMindAttrItem: an attribute row of the activation page and of the current attributes
//   (data: an AttrShowRow), "name：value";
// - AcitvityMindNextAttrItem: an attribute row of the next step's attributes, alike;
// - MindTaskRender: an exchange task (data: a MindTaskRow): its text with the held and needed
//   pieces, the soul points it gives, and the done image "001", the short image "002" or the
//   exchange button.
#include "runtime/ui/base_render.h"

class AcitvityMindAttrItem : public BaseRender {
 public:
  static constexpr float kFontSize = 18;

 protected:
  void CreateSelectEffect() override {}
  void OnFlush() override;
};

class AcitvityMindNextAttrItem : public AcitvityMindAttrItem {};

class MindTaskRender : public BaseRender {
 public:
  static constexpr float kFontSize = 18;
  Node* Widget(const char* name) const;
  void OnClickExchange();

 protected:
  void CreateChild() override;
  void CreateSelectEffect() override {}
  void OnFlush() override;
};
