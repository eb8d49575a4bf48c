#pragma once
// The companion's attribute rows, both built from their row layout (name label lbl_attr_name,
// value label lbl_attr_value emptied at build, rich value text rich_attr_value) and without a
// select highlight.
//
// PetAttrItem: a row of the main tab's lists, data a MarsAttrRow as an object. A special row
// shows its item's attribute name and its percentage; a display row its name with a full-width
// colon and its value, and the paralysis row a suffix worked out at each drawing from the
// paralysis special attribute, the first fight-god item's uses and the sand-city supply buff.
//
// PetAttrItemAllRro: a row of the all-attributes popup, data an AttrShowRow as an object; the
// paralysis row carries the first special attribute's text in parentheses while it is active.
#include <string>

#include "game/mars/mars_data.h"
#include "runtime/ui/base_render.h"

class PetAttrItem : public BaseRender {
 public:
  static constexpr float kFontSize = 16;
  // The suffix of the paralysis row as the state is now: "" when neither the first special
  // attribute nor the supply buff works.
  static std::string MaBiSuffix();

 protected:
  void CreateChild() override;
  void CreateSelectEffect() override {}
  void OnFlush() override;
};

class PetAttrItemAllRro : public BaseRender {
 protected:
  void CreateChild() override;
  void CreateSelectEffect() override {}
  void OnFlush() override;
};
