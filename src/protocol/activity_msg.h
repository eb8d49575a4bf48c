#pragma once
// Daily activities: the server's notice that an activity has opened, which the client shows as
// the activity tips popup.
//
// Their range (msg_types.h) gives requests from 18001 and server messages from 18501.
#include <cstdint>
#include <string_view>

#include "base/fields.h"
#include "protocol/msg_types.h"

// nIsOpenId: the id of the activity that opened (its StdActivityCfg row); 0 or an id without a
// row opens the popup on an empty record, a negative id closes it.
struct SCActivityCallBack {
  MSG_CLASS(SCActivityCallBack)
  int32_t nIsOpenId = 0;
  FIELDS(nIsOpenId)
};
