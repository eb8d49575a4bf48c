#include "role_equipment.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "runtime/net/protocol_pool.h"

namespace {

// Worn slot -> position: the ten worn base pieces skip position 4, the decoration, which no
// worn slot holds.
constexpr int kSlotOfWorn[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10};

std::map<int, MsgEquipSlotLevel> ReadRecords(const nlohmann::json& list) {
  std::map<int, MsgEquipSlotLevel> out;
  if (!list.is_array()) return out;
  for (const auto& r : list) {
    MsgEquipSlotLevel rec;
    rec.slot = r.value("slot", 0);
    rec.strengthen_level = r.value("strengthen_level", 0);
    rec.strengthen_exp = r.value("strengthen_exp", 0);
    out[rec.slot] = rec;
  }
  return out;
}

template <class Msg>
std::string Encode(const Msg& msg) {
  std::string frame;
  ProtocolPool::EncodeFrame(msg, frame);
  return frame;
}

}  // namespace

RoleEquipment RoleEquipment::Starting(const std::optional<nlohmann::json>& scenario) {
  RoleEquipment e;
  if (!scenario || !scenario->is_object()) return e;
  if (scenario->contains("strengthen")) e.strengthen = ReadRecords((*scenario)["strengthen"]);
  return e;
}

std::vector<std::string> RoleEquipment::Replace(const nlohmann::json& lines) {
  std::vector<std::string> frames;
  if (!lines.is_object()) return frames;
  if (lines.contains("strengthen")) {
    strengthen = ReadRecords(lines["strengthen"]);
    frames.push_back(StrengthenInfoFrame());
  }
  return frames;
}

int RoleEquipment::SlotOfWorn(int worn_slot) {
  if (worn_slot < 0 || worn_slot >= static_cast<int>(std::size(kSlotOfWorn))) return -1;
  return kSlotOfWorn[worn_slot];
}

std::string RoleEquipment::StrengthenInfoFrame() const {
  SCEquipSlotStrengthenInfo info;
  for (const auto& [slot, r] : strengthen) info.strengthen_list.push_back(r);
  return Encode(info);
}

std::string RoleEquipment::Strengthen(int worn_slot) {
  SCEquipSlotStrengthenResult result;
  const int slot = SlotOfWorn(worn_slot);
  if (slot < 0) {
    std::fprintf(stderr, "devserver: strengthen of worn slot %d refused: no such position\n", worn_slot);
    return Encode(result);
  }
  MsgEquipSlotLevel& r = strengthen[slot];
  r.slot = slot;
  ++r.strengthen_level;
  result.result = 1;
  result.count = 1;
  result.data_list = {r};
  return Encode(result);
}
