/*
 * Owns the treasure store's model and lends it through data(); callers must not delete the pointer
 * or keep it beyond the controller.
 */
#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/treasure_store/treasure_store_data.h"

class TreasureStoreCtrl : public BaseController, public Singleton<TreasureStoreCtrl> {
 public:
  TreasureStoreCtrl();
  TreasureStoreData* data() { return data_.get(); }

 private:
  std::unique_ptr<TreasureStoreData> data_;
};
