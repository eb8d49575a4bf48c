#pragma once
// VipData: the VIP model, held as `vip_data` of the single VipCtrl. Automatic recycling asks it
// whether the role has bought the VIP privilege; the VIP screens keep that current (not bought
// until they say so).
#include <set>

class VipData {
 public:
  // The quick-equip popup's switch per item: off for the items the VIP screens switched off.
  bool IsOpenKeyEquip(int item_id) const { return !key_equip_off.count(item_id); }
  std::set<int> key_equip_off;

  bool IsBuyPrivilege() const { return buy_privilege_; }
  void SetBuyPrivilege(bool bought) { buy_privilege_ = bought; }

 private:
  bool buy_privilege_ = false;
};
