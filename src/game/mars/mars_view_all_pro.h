#pragma once
// MarsViewAllRro: the popup with the sums of the companion's attributes (view name MarsAllPro):
// the companion's list and the player's list. The companion's holds the current refining
// level's attributes (the illusions add theirs once they come); the player's holds what the
// gained illusions give the player, none for now. Modal; closes on any click.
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
