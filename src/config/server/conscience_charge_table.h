#pragma once
// RedPacket/openServerRedPacket (global openServerRedPacket): the first-charge red packet of the
// open-server period: conscienceFirstCharge, the award rows its popup shows in order ({id, type}:
// the item and its award kind), and chargeSchedule, the recharge in gold the packet asks for.
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"

namespace server_path {
inline constexpr std::string_view kOpenServerRedPacket = "RedPacket/openServerRedPacket";
}  // namespace server_path

struct RedPacketAwardRow {
  int32_t id = 0;
  int32_t type = 0;
  FIELDS(id, type)
};

struct OpenServerRedPacketTable {
  std::vector<RedPacketAwardRow> conscienceFirstCharge;
  int64_t chargeSchedule = 0;
  FIELDS(conscienceFirstCharge, chargeSchedule)
};

// Null until its module has loaded.
extern TableGlobal<OpenServerRedPacketTable> openServerRedPacket;
