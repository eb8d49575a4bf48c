#pragma once
// PrimordialGiftData: the primordial gift's purchases as other features read them: per tab
// index (primordial_gift_mabi, primordial_gift_gongsu, primordial_gift_zhenshang of TabIndex)
// the purchase state, 0 while not bought. The gift's own screens keep it current.
#include <map>

#include "base/singleton.h"
#include "game/common/view_def.h"

class PrimordialGiftData : public Singleton<PrimordialGiftData> {
 public:
  PrimordialGiftData() : Singleton(this, "[PrimordialGiftData] Attemp to create a singleton twice !") {}
  int GetBuyDataByIndex(int tab_index) const {
    auto it = buy_data_.find(tab_index);
    return it == buy_data_.end() ? 0 : it->second;
  }
  void SetBuyDataByIndex(int tab_index, int state) { buy_data_[tab_index] = state; }

 private:
  std::map<int, int> buy_data_;
};
