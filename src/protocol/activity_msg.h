#pragma once
// Daily activities: the server's notice that an activity has opened, which the client shows as
// the activity tips popup.
//
// The daily activities, achievements and their neighbours (legend road, profession transfer,
// escort, contribution events) own the range 18000 - 18999: requests from 18001, server messages
// from 18501 (ours; to confirm with the server).
#include <cstdint>
#include <string_view>

#include "base/fields.h"
#include "protocol/msg_types.h"

// nIsOpenId: the id of the activity that opened (its StdActivityCfg row); 0 or an id without a
// row opens the popup on an empty record, a negative id closes it.
struct SCActivityCallBack {
  static constexpr uint16_t kMsgType = 18501;
  static constexpr std::string_view kMsgName = "SCActivityCallBack";
  int32_t nIsOpenId = 0;
  FIELDS(nIsOpenId)
};
