#pragma once
// MarsViewAllRro: the popup with the sums of the companion's attributes (view name MarsAllPro):
// the companion's list (the gained illusions' companion attributes with the current refining
// level's) and the player's list (what the gained illusions give the player), each summed by
// attribute kind. Modal; closes on any click. Nothing in the companion window opens it: it
// opens by its view name.
#include <memory>

#include "game/common/xui_base_view.h"

class ListView;

class MarsViewAllRro : public XuiBaseView {
 public:
  MarsViewAllRro();
  ~MarsViewAllRro() override;
  // Redraws both lists; nothing before they are built.
  void FlushAllAttr();
  ListView* GetPetAttrList() const { return pet_attr.get(); }
  ListView* GetRoleAttrList() const { return role_attr.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> pet_attr;
  std::unique_ptr<ListView> role_attr;
};
