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
  // The god-field shop is open (closed until the shop's state says otherwise).
  bool IsGodFieldOpen() const { return god_field_open_; }
  void SetGodFieldOpen(bool open) { god_field_open_ = open; }

 private:
  std::unordered_map<int, int> buy_counts_;
  bool god_field_open_ = false;
};
