#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/god_packet/god_packet_data.h"

class GodPacketCtrl : public BaseController, public Singleton<GodPacketCtrl> {
 public:
  GodPacketCtrl();
  std::unique_ptr<GodPacketData> data = std::make_unique<GodPacketData>();
};
