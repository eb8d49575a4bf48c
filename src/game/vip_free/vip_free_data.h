#pragma once
// VipFreeData: the free VIP model, held as `vip_free_data` of the single VipFreeCtrl. The item
// conditions read the free VIP level from it; the free VIP screens keep it current (0 until
// they do).
class VipFreeData {
 public:
  int GetFreeVipLevel() const { return free_vip_level_; }
  void SetFreeVipLevel(int level) { free_vip_level_ = level; }

 private:
  int free_vip_level_ = 0;
};
