#pragma once
// The points exchange for equipment: the server-wide announcements of exchanges. The exchange
// itself goes out as the treasure hunt's CSIntegralExchangeBagReq (explore_msg.h) with its group
// and row. Block 20500 of the treasure hunts and draws (20000 - 20999).
#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  CSGetFullScaleAnnouncementInfReq = 20501,
  SCFullScaleInfo = 20551,
  SCAddAllServerInfo = 20552,
};
}  // namespace msg_type

// Asks for the announcement list.
struct CSGetFullScaleAnnouncementInfReq {
  MSG_CLASS(CSGetFullScaleAnnouncementInfReq)
  NO_FIELDS()
};

// The announcement list, oldest first: each a rich text the server writes, with the names of the
// players it quotes put in by the server.
struct SCFullScaleInfo {
  MSG_CLASS(SCFullScaleInfo)
  std::vector<std::string> info_list;
  FIELDS(info_list)
};

// One new announcement.
struct SCAddAllServerInfo {
  MSG_CLASS(SCAddAllServerInfo)
  std::string info;
  FIELDS(info)
};

// The messages of this header, each named once: jifen_equipment_msg.cpp registers them and
// jifen_equipment_msg_codec.cpp compiles their codec, which every other user of this header only
// calls.
#define JIFEN_EQUIPMENT_MESSAGES(X) X(CSGetFullScaleAnnouncementInfReq) X(SCFullScaleInfo) X(SCAddAllServerInfo)
JIFEN_EQUIPMENT_MESSAGES(MSG_CODEC_EXTERN)
