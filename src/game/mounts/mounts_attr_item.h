#pragma once
// The general mount tab's attribute rows, built from their row layouts, data an AttrShowRow as an
// object; a row without data draws nothing, and neither shows a selection frame. Name and value
// come from MountsData::ParseAttrData (the speed as its percentage).
//
// MountsCurAttrItem: labels lbl_attr_name (the name and a full-width colon) and lbl_attr_value.
// MountsNextAttrItem: labels lbl_nextAttr_name and lbl_nextAttr_value; its icon img_icon hidden.
#include "runtime/ui/base_render.h"

class MountsCurAttrItem : public BaseRender {
 protected:
  void CreateChild() override { BaseRender::CreateChild(); }
  void CreateSelectEffect() override {}
  void OnFlush() override;
};

class MountsNextAttrItem : public BaseRender {
 protected:
  void CreateChild() override { BaseRender::CreateChild(); }
  void CreateSelectEffect() override {}
  void OnFlush() override;
};
