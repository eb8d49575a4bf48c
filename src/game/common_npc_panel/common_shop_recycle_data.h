#pragma once
// CommonShopRecycleData: the war-spirit exchange shop as the server last reported it: how many of
// each exchange row were bought (entry k, from 1, for the row whose index is k) and the player's
// exchange points. The companion controller makes it before its handlers and owns it.
#include <cstdint>
#include <vector>

#include "base/singleton.h"

class CommonShopRecycleData : public Singleton<CommonShopRecycleData> {
 public:
  CommonShopRecycleData() : Singleton(this, "[CommonShopRecycleData] Attemp to create a singleton twice !") {}

  void SetZhanlingShopData(const std::vector<int32_t>& list) { shop_data_ = list; }
  const std::vector<int32_t>& GetZhanlingShopData() const { return shop_data_; }
  // Bought count of the exchange row whose index is `index`; 0 for an entry the list lacks.
  int GetZhanlingShopBought(int index) const {
    return index >= 1 && index <= static_cast<int>(shop_data_.size()) ? shop_data_[static_cast<size_t>(index - 1)] : 0;
  }
  void SetZhanlingShopPoint(int64_t points) { shop_point_ = points; }
  int64_t GetZhanlingShopPoint() const { return shop_point_; }

 private:
  std::vector<int32_t> shop_data_;
  int64_t shop_point_ = 0;
};
