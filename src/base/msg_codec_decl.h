#pragma once
// The message codec's two whole-body entry points (defined in runtime/net/msg_codec.h), without
// the codec itself, so that a message header can say its messages' codec is compiled once, in
// the header's own source file, and not again in every file that sends or receives them:
//
//   // bag_msg.h: one list of the header's messages, walked by every user of it
//   #define BAG_MESSAGES(X) X(CSUseItemReq) X(SCRoleBagItemList)
//   BAG_MESSAGES(MSG_CODEC_EXTERN)
//
//   // bag_msg_codec.cpp (the protocol_codec library)
//   #include "protocol/bag_msg.h"
//   #include "runtime/net/msg_codec.h"
//   BAG_MESSAGES(MSG_CODEC_INSTANTIATE)
//
// A file that encodes or decodes such a message then only calls the codec; a struct of its own
// (a test's record) is still compiled where it is used, from msg_codec.h.
#include <cstddef>
#include <string>
#include <string_view>

namespace netcodec {

struct UnpackLimits {
  size_t max_array = 65536;
  size_t max_map = 65536;
  size_t max_str = 1 << 20;
  size_t max_bin = 1 << 20;
  size_t max_depth = 16;
};

// Whole bodies. EncodeBody appends to `out`. DecodeBody writes every field of `out` (defaults
// for those the body lacks), keeping the memory a reused message already holds; on failure
// `out` is left at its defaults with a readable reason ("field records[2].name: expected a
// text, got a whole number").
template <class T>
void EncodeBody(const T& msg, std::string& out);
template <class T>
bool DecodeBody(std::string_view body, T& out, std::string& reason, const UnpackLimits& limits = {});

}  // namespace netcodec

// The codec of message T is compiled elsewhere (in its header's <name>_msg_codec.cpp).
#define MSG_CODEC_EXTERN(T)                                                  \
  extern template void netcodec::EncodeBody<T>(const T&, std::string&); \
  extern template bool netcodec::DecodeBody<T>(std::string_view, T&, std::string&, const netcodec::UnpackLimits&);

// Compiles the codec of message T here (after runtime/net/msg_codec.h).
#define MSG_CODEC_INSTANTIATE(T)                                      \
  template void netcodec::EncodeBody<T>(const T&, std::string&); \
  template bool netcodec::DecodeBody<T>(std::string_view, T&, std::string&, const netcodec::UnpackLimits&);
