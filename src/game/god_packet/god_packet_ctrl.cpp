#include "game/god_packet/god_packet_ctrl.h"

#include <algorithm>

GodPacketCtrl::GodPacketCtrl() : Singleton(this, "[GodPacketCtrl]:Attempt to create singleton twice!") {}

bool GodPacketCtrl::GetIsOpen() const {
  return std::any_of(data->packs.begin(), data->packs.end(), [](const GodPacketData::Pack& p) { return !p.claimed; });
}
