#pragma once
// ShopData: what the role has bought, by shop row id, as the server reports it. Shop rows and
// prices come from the shop tables.
#include <unordered_map>

#include "base/singleton.h"

class ShopData : public Singleton<ShopData> {
 public:
  ShopData();
  ~ShopData();
  ShopData(const ShopData&) = delete;
  ShopData& operator=(const ShopData&) = delete;

  void SetBuyCountData(std::unordered_map<int, int> counts) { buy_counts_ = std::move(counts); }
  void SetBuyCount(int row_id, int count) { buy_counts_[row_id] = count; }
  const std::unordered_map<int, int>& GetBuyCountData() const { return buy_counts_; }
  int GetBuyCount(int row_id) const;  // 0 when never bought

 private:
  std::unordered_map<int, int> buy_counts_;
};
