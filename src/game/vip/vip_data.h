#pragma once
// VipData: the VIP model, held as `vip_data` of the single VipCtrl. Automatic recycling asks it
// whether the role has bought the VIP privilege; the VIP screens keep that current (not bought
// until they say so).
class VipData {
 public:
  bool IsBuyPrivilege() const { return buy_privilege_; }
  void SetBuyPrivilege(bool bought) { buy_privilege_ = bought; }

 private:
  bool buy_privilege_ = false;
};
