#pragma once
// CrossExpeditionCtrl: the cross-server expedition. It keeps the totem activity's end time and
// rankings from SCCrossTotemInfo and refreshes the dungeon layer's totem panel.
#include <memory>

#include "game/common/base_controller.h"
#include "game/cross_expedition/cross_expedition_data.h"

class CrossExpeditionCtrl : public BaseController, public Singleton<CrossExpeditionCtrl> {
 public:
  CrossExpeditionCtrl();
  std::unique_ptr<CrossExpeditionData> data = std::make_unique<CrossExpeditionData>();

 private:
  // msgType 1 the end time, 2 the rankings (with the panel's refresh); 3 and 4 are not read yet.
  void OnSCCrossTotemInfo(const SCCrossTotemInfo& msg);
};
