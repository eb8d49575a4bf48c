#pragma once
// VipFreeData: the free VIP model, held as `vip_free_data` of the single VipFreeCtrl. Other
// features read what the free VIP gives from it: the item conditions its level, the recycle
// window its extra share of recycle money. The free VIP screens keep it current (0 until they do).
class VipFreeData {
 public:
  int GetFreeVipLevel() const { return free_vip_level_; }
  void SetFreeVipLevel(int level) { free_vip_level_ = level; }
  // The extra share of recycle money rewards, a fraction (0.1 = 10 % more).
  double GetRecycleAddRate() const { return recycle_add_rate_; }
  void SetRecycleAddRate(double rate) { recycle_add_rate_ = rate; }

 private:
  int free_vip_level_ = 0;
  double recycle_add_rate_ = 0;
};
