#pragma once
// Every protocol message by class name: scenario files name messages and their fields, and the
// devserver turns them into frames and received frames back into named fields.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

struct MsgCodecEntry {
  uint16_t type = 0;
  std::string name;
  // Named fields -> a whole frame; throws std::runtime_error naming the field that does not fit.
  std::function<std::string(const nlohmann::json&)> to_frame;
  // A body -> named fields; nothing with `reason` when it does not decode.
  std::function<std::optional<nlohmann::json>(std::string_view body, std::string& reason)> from_body;
};

class MsgTable {
 public:
  MsgTable();
  const MsgCodecEntry* ByName(std::string_view name) const;
  const MsgCodecEntry* ByType(uint16_t type) const;

 private:
  std::map<std::string, MsgCodecEntry, std::less<>> by_name_;
  std::map<uint16_t, const MsgCodecEntry*> by_type_;
};
