#pragma once
// What a message header declares its messages with: MSG_CLASS, NO_FIELDS and the codec's extern
// declaration (MSG_CODEC_EXTERN).
//
// The type numbers are the headers' own: each <name>_msg.h declares the numbers of its messages
// at its top, in namespace msg_type (msg_type::CSUseItemReq), so a new header, or a new number in
// one, rebuilds only what includes that header. Each feature area owns a range of numbers (the
// table is in README.md, development). A number that a peer has spoken is never reused or
// renumbered, and a new message takes the next free number of its range; the registry of every
// message (protocol/msg_registry.h) refuses, when it is filled, a number or a name that another
// header holds already, naming both classes. Fields of a message are only ever appended (see
// runtime/net/msg_codec.h).
#include <cstdint>
#include <string_view>

// Every message header declares its messages' codec extern (MSG_CODEC_EXTERN) through this.
#include "base/msg_codec_decl.h"

// Inside a message struct: its type number (from msg_type) and its class name for logs.
#define MSG_CLASS(Name)                                               \
  static constexpr uint16_t kMsgType = ::msg_type::Name;              \
  static constexpr std::string_view kMsgName = #Name;

// A message without fields still lists none, so the codec sees an empty array.
#define NO_FIELDS()                                                                    \
  template <class FieldsFn>                                                            \
  decltype(auto) fields_apply(FieldsFn&& fn) {                                         \
    return fn();                                                                       \
  }                                                                                    \
  template <class FieldsFn>                                                            \
  decltype(auto) fields_apply(FieldsFn&& fn) const {                                   \
    return fn();                                                                       \
  }                                                                                    \
  static constexpr auto field_names() { return std::array<std::string_view, 0>{}; }
