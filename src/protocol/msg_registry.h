#pragma once
// The registry of every message class: its number, its name, and plain functions for its codec
// and its JSON form. Each message header registers its own classes from a source file of its
// own (bag_msg.h from bag_msg.cpp, with CLIENT_MESSAGES of protocol/msg_registration.h), so
// nothing compiles every message at once; what walks every message (the devserver's name table,
// the registration test, the fuzz target) reads Messages().
//
//   for (const protocol::MsgInfo& m : protocol::Messages().All()) m.register_in(pool);
//   const protocol::MsgInfo* m = protocol::Messages().ByName("SCRoleListAck");
//   std::string frame = m->to_frame({{"account_id", 7}});
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class ProtocolPool;

namespace protocol {

struct MsgInfo {
  uint16_t type = 0;
  std::string_view name;
  // Registers the class in a pool; the type number, or < 0 when the pool refuses it.
  int (*register_in)(ProtocolPool& pool) = nullptr;
  // Named fields -> a whole frame (header and body); throws std::runtime_error naming the field
  // that does not fit. Absent fields keep their defaults; null stands for no fields.
  std::string (*to_frame)(const nlohmann::json& fields) = nullptr;
  // A body -> named fields; nothing, with `reason`, when it does not decode.
  std::optional<nlohmann::json> (*from_body)(std::string_view body, std::string& reason) = nullptr;
};

class MsgRegistry {
 public:
  // Throws std::runtime_error naming both classes when the number or the name is taken already.
  void Add(const MsgInfo& info);
  const MsgInfo* ByName(std::string_view name) const;
  const MsgInfo* ByType(uint16_t type) const;
  // In registration order: the headers by file name, each header's classes as it lists them.
  const std::vector<MsgInfo>& All() const { return all_; }
  size_t size() const { return all_.size(); }

 private:
  std::vector<MsgInfo> all_;
  std::map<std::string_view, size_t, std::less<>> by_name_;
  std::map<uint16_t, size_t> by_type_;
};

// Every message of every header, filled on first use (a duplicate throws from here).
const MsgRegistry& Messages();

}  // namespace protocol
