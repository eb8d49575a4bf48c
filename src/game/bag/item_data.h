#pragma once
// ItemData: the bag's item model (the part the framework reads so far): counts per item id,
// split into unbound and bound, and the currencies that item id 0 stands for.
//
// GetItemNumInBagById (item_id, bind_type):
//   item id 0: the role's amount of the currency that bind_type names as a tagAwardType member
//     (0 for any other type, and without a bind type);
//   a real item: unbound plus bound without a bind type, else the count of that bind kind
//     (kUnbound or kBound); 0 when the bag holds none.
// While it exists it is the framework's source of these counts (SetItemNumInBagHook).
#include <cstdint>
#include <map>
#include <optional>

#include "base/singleton.h"

class ItemData : public Singleton<ItemData> {
 public:
  static constexpr int kUnbound = 0;
  static constexpr int kBound = 1;

  ItemData();
  ~ItemData();
  ItemData(const ItemData&) = delete;
  ItemData& operator=(const ItemData&) = delete;

  int64_t GetItemNumInBagById(int item_id, std::optional<int> bind_type = std::nullopt) const;

  // The bag controller keeps the counts current as item messages arrive.
  void SetItemNum(int item_id, int bind_type, int64_t num);
  void ClearItemNums() { item_num_list_.clear(); }

 private:
  struct Counts {
    int64_t unbound = 0;
    int64_t bound = 0;
  };
  std::map<int, Counts> item_num_list_;
};
