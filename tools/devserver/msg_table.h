#pragma once
// Every protocol message by class name: scenario files name messages and their fields, and the
// devserver turns them into frames and received frames back into named fields. The entries are
// the message registry's (protocol/msg_registry.h).
#include <cstdint>
#include <string_view>

#include "protocol/msg_registry.h"

using MsgCodecEntry = protocol::MsgInfo;

class MsgTable {
 public:
  MsgTable();
  const MsgCodecEntry* ByName(std::string_view name) const { return registry_.ByName(name); }
  const MsgCodecEntry* ByType(uint16_t type) const { return registry_.ByType(type); }

 private:
  const protocol::MsgRegistry& registry_;
};
