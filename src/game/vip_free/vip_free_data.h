#pragma once
// VipFreeData: what the free VIP gives that other windows read. Until the free-VIP feature
// fills it from the server, it holds the rates it was given (none: 0).
#include "base/singleton.h"

class VipFreeData : public Singleton<VipFreeData> {
 public:
  VipFreeData() : Singleton(this, "[VipFreeData] Attemp to create a singleton twice !") {}
  VipFreeData(const VipFreeData&) = delete;
  VipFreeData& operator=(const VipFreeData&) = delete;
  // The extra share of recycle money rewards, a fraction (0.1 = 10 % more).
  double GetRecycleAddRate() const { return recycle_add_rate_; }
  void SetRecycleAddRate(double rate) { recycle_add_rate_ = rate; }

 private:
  double recycle_add_rate_ = 0;
};
