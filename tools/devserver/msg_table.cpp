#include "msg_table.h"

#include "base/fields_json.h"
#include "protocol/all_messages.h"
#include "runtime/net/msg_codec.h"
#include "runtime/net/protocol_pool.h"

MsgTable::MsgTable() {
  protocol::ForEachMessage([&]<class T>() {
    MsgCodecEntry e;
    e.type = T::kMsgType;
    e.name = std::string(T::kMsgName);
    e.to_frame = [](const nlohmann::json& fields) {
      T msg;
      refl::FromJson(fields.is_null() ? nlohmann::json::object() : fields, msg);
      std::string frame;
      ProtocolPool::EncodeFrame(msg, frame);
      return frame;
    };
    e.from_body = [](std::string_view body, std::string& reason) -> std::optional<nlohmann::json> {
      T msg;
      if (!netcodec::DecodeBody(body, msg, reason)) return std::nullopt;
      return refl::ToJson(msg);
    };
    auto [it, _] = by_name_.emplace(e.name, std::move(e));
    by_type_[it->second.type] = &it->second;
  });
}

const MsgCodecEntry* MsgTable::ByName(std::string_view name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? nullptr : &it->second;
}

const MsgCodecEntry* MsgTable::ByType(uint16_t type) const {
  auto it = by_type_.find(type);
  return it == by_type_.end() ? nullptr : it->second;
}
