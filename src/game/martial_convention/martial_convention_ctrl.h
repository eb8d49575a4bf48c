#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/martial_convention/martial_convention_data.h"

class MartialConventionCtrl : public BaseController, public Singleton<MartialConventionCtrl> {
 public:
  MartialConventionCtrl();
  // The tournament's daily match window holds now (the model's rule).
  static bool IsInMatchTime() { return MartialConventionData::IsInMatchTime(); }
  // The arena controller hands a confirmed tournament match (1) or cancel (0) here.
  void SetMatchIndex(int index);

  std::unique_ptr<MartialConventionData> data = std::make_unique<MartialConventionData>();
};
