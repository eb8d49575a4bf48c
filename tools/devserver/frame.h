#pragma once
// One message encoded as a whole frame (header and body), to send now or keep for a later send.
#include <cstdint>
#include <string>

#include "protocol/chat_msg.h"
#include "runtime/net/protocol_pool.h"

template <class Msg>
std::string Frame(const Msg& msg) {
  std::string frame;
  ProtocolPool::EncodeFrame(msg, frame);
  return frame;
}

// A system tip, shown by the client where the bits of `tips_type` say: 1 a floating notice in
// the window, 128 a line of the chat, 256 a notice at the top right.
inline std::string TipFrame(const std::string& text, int32_t tips_type) {
  SCSystemTipsMsg tip;
  tip.tips_type = tips_type;
  tip.content = text;
  return Frame(tip);
}
