#pragma once
// Registration of one header's messages, for that header's own source file only (it
// instantiates the codec and the JSON form of each class it names):
//
//   // bag_msg.cpp
//   #include "protocol/bag_msg.h"
//   #include "protocol/msg_registration.h"
//   CLIENT_MESSAGES(bag_msg, CSUseItemReq, CSGetBagListReq, SCRoleBagItemList)
//
// The first argument is the file's name without .cpp; CMake generates the call of every
// *_msg.cpp's registration from the file names, so a new header adds its .cpp and nothing else.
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

template <class... T>
void AddMessages(MsgRegistry& registry) {
  (registry.Add(MakeMsgInfo<T>()), ...);
}

}  // namespace protocol

#define CLIENT_MESSAGES(file, ...)                                           \
  namespace protocol {                                                       \
  void RegisterMessages_##file(MsgRegistry& registry);                       \
  }                                                                          \
  void protocol::RegisterMessages_##file(MsgRegistry& registry) { AddMessages<__VA_ARGS__>(registry); }
