#pragma once
// CommonShopRecycleData: what the war-spirit recycle and exchange panels show.
//   - the recycle lists: the bag's life stones that can be recycled, their series by item level,
//     with the money and points recycling all of them yields (rebuilt from the bag on request);
//   - the exchange shop as the server last reported it: how many of each exchange row were
//     bought (entry k, from 1, for the row whose index is k) and the player's points.
// A recyclable bag record is a life stone of item level above 0 whose kind and level have a
// recycle entry; each record counts once, whatever its count. The companion controller makes it
// before its handlers and owns it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/server/companion_tables.h"

// A recycle button's range as the panel offers it.
struct ZhanlingRecycleType {
  std::vector<int64_t> series_list;
  int nCount = 0;
  std::string sName;
};

class CommonShopRecycleData : public Singleton<CommonShopRecycleData> {
 public:
  // The recycle panel's view parameter and the key of its label texts.
  static constexpr const char* zhanling = "zhanling";

  CommonShopRecycleData() : Singleton(this, "[CommonShopRecycleData] Attemp to create a singleton twice !") {}

  // The button ranges of a panel kind: the life-stone ranges for "zhanling", nothing otherwise.
  static const std::vector<std::vector<int32_t>>* GetRecycleBtnCfgByType(std::string_view view_param);
  // (item level, kind) of an item, as the war spirit reads a life stone.
  static std::pair<int, int> GetZhanLingRecycleData(int item_id);
  // Rebuilds the recycle lists and totals from the bag.
  void InitZhanLingRecycleData();
  // The stones of the levels first..last (one level when they are equal), with the label of the
  // range; empty without both levels.
  ZhanlingRecycleType GetZhanlingRecycleType(std::optional<int> first, std::optional<int> last,
                                             std::string_view view_param) const;
  // (money total, point total); rebuilt first when a total is missing.
  std::pair<int64_t, int64_t> GetTotalExpAndPoint();
  static int GetZhanlingMaxEquip();
  static const std::vector<LifeStoneMarketRow>* GetZhanlingShopConfig();
  const std::map<int, std::vector<int64_t>>& GetRecycleLists() const { return recycle_lists_; }

  void SetZhanlingShopData(const std::vector<int32_t>& list) { shop_data_ = list; }
  const std::vector<int32_t>& GetZhanlingShopData() const { return shop_data_; }
  // Bought count of the exchange row whose index is `index`; 0 for an entry the list lacks.
  int GetZhanlingShopDataByIndex(int index) const {
    return index >= 1 && index <= static_cast<int>(shop_data_.size()) ? shop_data_[static_cast<size_t>(index - 1)] : 0;
  }
  // Purchases left of a limited row (0 when used up); nothing for a row without a limit.
  std::optional<int> GetZhanlingShopLeft(const LifeStoneMarketRow& row) const;
  void SetZhanlingShopPoint(int64_t points) { shop_point_ = points; }
  int64_t GetZhanlingShopPoint() const { return shop_point_; }

 private:
  std::map<int, std::vector<int64_t>> recycle_lists_;  // item level -> series
  std::optional<int64_t> money_total_, point_total_;
  std::vector<int32_t> shop_data_;
  int64_t shop_point_ = 0;
};
