#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/treasure_evaluation/treasure_evaluation_data.h"

struct SCEvaluationStorageInfo;

// TreasureEvaluationCtrl: the treasure evaluation's controller; it keeps the activity storage
// from its message and takes records out of it. Each storage message recounts the heaven-treasure
// reminder, whose count reads the storage and redraws both heaven windows.
class TreasureEvaluationCtrl : public BaseController, public Singleton<TreasureEvaluationCtrl> {
 public:
  TreasureEvaluationCtrl();
  // Takes the records of `store_class` out into the bag (`op` 0: all of them).
  void CSEvaluationStorageGet(int op, int store_class);
  void OnEvaluationStorageInfo(const SCEvaluationStorageInfo& msg);

  std::unique_ptr<TreasureEvaluationData> data = std::make_unique<TreasureEvaluationData>();
};
