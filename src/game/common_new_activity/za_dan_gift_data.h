#pragma once
// ZaDanGiftData: the earlier lucky winners of the second cloud purchase, as rows of fields for
// the record window (a winner's name and what was won). Nothing on this client receives them, so
// the list stays empty and the earlier-winners window opens empty. Owned by the festival
// controller.
#include <vector>

#include "base/singleton.h"
#include "runtime/view/view_value.h"

class ZaDanGiftData : public Singleton<ZaDanGiftData> {
 public:
  ZaDanGiftData() : Singleton(this, "[ZaDanGiftData]:Attempt to create singleton twice!") {}
  const std::vector<ViewValue>& GetActTwoRecords() const { return act_two_records_; }

 private:
  std::vector<ViewValue> act_two_records_;
};
