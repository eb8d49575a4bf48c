#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "game/god_packet/god_packet_data.h"

class GodPacketCtrl : public BaseController, public Singleton<GodPacketCtrl> {
 public:
  GodPacketCtrl();
  std::unique_ptr<GodPacketData> data = std::make_unique<GodPacketData>();
  // Some level pack is not claimed yet; an empty list counts as all claimed.
  bool GetIsOpen() const;

 private:
  FunOpenCheck fun_open_check_{ViewName::GodPacket, [this] { return GetIsOpen(); }};
};
