#pragma once
// TakeRedenvelopeCtrl: the red-packet requests. Only the sender exists: the red-packet window is
// not built, so nothing else of the feature is made.
#include <cstdint>

class TakeRedenvelopeCtrl {
 public:
  // opType 2 claims the first-charge red packet.
  static void CSRedPacketReq(int32_t op_type);
};
