#pragma once
// One message encoded as a whole frame (header and body), to send now or keep for a later send.
#include <string>

#include "runtime/net/protocol_pool.h"

template <class Msg>
std::string Frame(const Msg& msg) {
  std::string frame;
  ProtocolPool::EncodeFrame(msg, frame);
  return frame;
}
