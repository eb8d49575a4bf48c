#include "game/god_packet/god_packet_ctrl.h"

GodPacketCtrl::GodPacketCtrl() : Singleton(this, "[GodPacketCtrl]:Attempt to create singleton twice!") {}
