#pragma once
// YueLingCtrl: the YueLing tower, as far as the client knows it: the floor the player has reached,
// which the server's tower message (SCYueLingTowerInfo) tells after the main role's information
// and at each change. The boss window's YueLing groups open by it. A floor below 0 is logged and
// dropped; the model keeps the floor it had.
#include <memory>

#include "game/common/base_controller.h"
#include "game/yue_ling/yue_ling_data.h"

struct SCYueLingTowerInfo;

class YueLingCtrl : public BaseController, public Singleton<YueLingCtrl> {
 public:
  YueLingCtrl();
  YueLingData& GetData() { return *data_; }
  // The stage pass window's "go on" for the moon-spirit tower. The tower's own entry request is
  // not known to this client yet, so the call only leaves a developer line.
  static void SetYueLingGoTo();

 private:
  void OnSCYueLingTowerInfo(const SCYueLingTowerInfo& msg);

  std::unique_ptr<YueLingData> data_ = std::make_unique<YueLingData>();
};
