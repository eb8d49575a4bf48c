#pragma once
// TreasureEvaluationData: whether the treasure evaluation is available, and the activity storage
// the time-limited draws fill (each record marked with its draw's store class). The flag is off
// until the feature's own state handling sets it; the function-opening gate asks IsOpen for its
// window.
#include <vector>

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "protocol/bag_msg.h"

// The store classes of the activity storage. The two names are one numbering: the activity's
// class is the storage's class.
namespace tagActStoryActClass {
inline constexpr int enASACHeavenTreasure = 3;
}  // namespace tagActStoryActClass
namespace Evaluation_Storage {
inline constexpr int enASACHeavenTreasure = tagActStoryActClass::enASACHeavenTreasure;
}  // namespace Evaluation_Storage

class TreasureEvaluationData {
 public:
  bool IsOpen() const { return is_open; }

  // The whole storage, replaced by each storage message.
  void SetStorageList(std::vector<MsgItemRecord> list) { storage_list_ = std::move(list); }
  const std::vector<MsgItemRecord>& GetStorageList() const { return storage_list_; }
  // 1 while the storage holds an item of `store_class`, else 0.
  int GetRemindNum(int store_class) const;

  bool is_open = false;

 private:
  FunOpenCheck fun_open_check_{ViewName::TreasureEvaluationView, [this] { return IsOpen(); }};
  std::vector<MsgItemRecord> storage_list_;
};
