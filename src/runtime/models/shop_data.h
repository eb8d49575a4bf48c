#pragma once
// ShopData: what the role has bought, by shop row id, as the server reports it. Shop rows and
// prices come from the shop tables.
#include <string>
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
  // The icon of a currency kind (a money type number), from the common image folder.
  static std::string GetMoneyTypeIcon(int money_type) {
    return "res/xui/common/money_" + std::to_string(money_type) + ".png";
  }

 private:
  std::unordered_map<int, int> buy_counts_;
};
