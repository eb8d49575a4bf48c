#pragma once
// Registration of one header's messages, for that header's own source files only (they
// instantiate the JSON form of each class they name; the codec is compiled once, in the header's
// <name>_msg_codec.cpp, see base/msg_codec_decl.h):
//
//   // bag_msg.h
//   #define BAG_MESSAGES(X) X(CSUseItemReq) X(CSGetBagListReq) X(SCRoleBagItemList)
//   // bag_msg.cpp
//   #include "protocol/bag_msg.h"
//   #include "runtime/net/msg_registration.h"
//   CLIENT_MESSAGES(bag_msg, BAG_MESSAGES)
//
// The first argument is the file's name without .cpp; CMake generates the call of every
// *_msg.cpp's registration from the file names, so a new header adds its .cpp and nothing else.
// A header with many messages splits its list in parts, registered from <name>_msg.cpp,
// <name>_msg_2.cpp and so on (CLIENT_MESSAGES(guild_msg_2, GUILD_MESSAGES_2)), which CMake calls
// in that order.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/fields_json.h"
#include "protocol/msg_registry.h"
#include "runtime/net/msg_codec.h"
#include "runtime/net/protocol_pool.h"

namespace protocol {

template <class T>
MsgInfo MakeMsgInfo() {
  MsgInfo m;
  m.type = T::kMsgType;
  m.name = T::kMsgName;
  m.register_in = [](ProtocolPool& pool) { return pool.Register<T>(); };
  m.to_frame = [](const nlohmann::json& fields) {
    T msg;
    refl::FromJson(fields.is_null() ? nlohmann::json::object() : fields, msg);
    std::string frame;
    ProtocolPool::EncodeFrame(msg, frame);
    return frame;
  };
  m.from_body = [](std::string_view body, std::string& reason) -> std::optional<nlohmann::json> {
    T msg;
    if (!netcodec::DecodeBody(body, msg, reason)) return std::nullopt;
    return refl::ToJson(msg);
  };
  return m;
}

}  // namespace protocol

#define CLIENT_MESSAGE_ADD(T) registry.Add(::protocol::MakeMsgInfo<T>());
#define CLIENT_MESSAGES(file, LIST)                     \
  namespace protocol {                                  \
  void RegisterMessages_##file(MsgRegistry& registry); \
  }                                                     \
  void protocol::RegisterMessages_##file(MsgRegistry& registry) { LIST(CLIENT_MESSAGE_ADD) }
