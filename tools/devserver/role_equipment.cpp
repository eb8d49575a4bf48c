/*
 * Keeps three workshop lines as maps from position to record and turns them into state and result
 * frames. Replace fills the lines a scenario object names, and Starting goes through it to build a
 * new role. The request methods share one path: Raise translates the worn slot and changes the
 * record, then ResultFrame wraps the copy it returns.
 */
#include "role_equipment.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "runtime/net/protocol_pool.h"

namespace {

// Worn slot -> position: the ten worn base pieces skip position 4, the decoration, which no
// worn slot holds.
constexpr int kSlotOfWorn[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10};

// A value that is not an array gives an empty map, so naming a line with null clears it. Missing
// fields count as 0, and of two entries with the same slot the later one wins.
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
  // The state frames Replace returns are dropped here; just the records are kept.
  e.Replace(*scenario);
  return e;
}

std::vector<std::string> RoleEquipment::Replace(const nlohmann::json& lines) {
  std::vector<std::string> frames;
  if (!lines.is_object()) return frames;
  if (lines.contains("strengthen")) {
    strengthen = ReadRecords(lines["strengthen"]);
    frames.push_back(StrengthenInfoFrame());
  }
  if (lines.contains("cuilian")) {
    cuilian = ReadRecords(lines["cuilian"]);
    frames.push_back(CuiLianInfoFrame());
  }
  if (lines.contains("yuling")) {
    yuling = ReadRecords(lines["yuling"]);
    frames.push_back(YuLingInfoFrame());
  }
  return frames;
}

int RoleEquipment::SlotOfWorn(int worn_slot) {
  if (worn_slot < 0 || worn_slot >= static_cast<int>(std::size(kSlotOfWorn))) return -1;
  return kSlotOfWorn[worn_slot];
}

namespace {

// Map order puts the records in ascending position order in the state messages.
std::vector<MsgEquipSlotLevel> List(const std::map<int, MsgEquipSlotLevel>& records) {
  std::vector<MsgEquipSlotLevel> out;
  for (const auto& [slot, r] : records) out.push_back(r);
  return out;
}

// Raises the position of the worn slot by one: the raised record, or none for a worn slot
// without a position.
std::optional<MsgEquipSlotLevel> Raise(std::map<int, MsgEquipSlotLevel>& records, int worn_slot, const char* what) {
  const int slot = RoleEquipment::SlotOfWorn(worn_slot);
  if (slot < 0) {
    std::fprintf(stderr, "devserver: %s of worn slot %d refused: no such position\n", what, worn_slot);
    return std::nullopt;
  }
  // The position was checked first, so a refused slot leaves no empty record behind. Worn slot 4
  // with no record yet creates one for position 5, and the answer names 5, not the sent 4. The
  // level has no upper limit here.
  MsgEquipSlotLevel& r = records[slot];
  r.slot = slot;
  ++r.strengthen_level;
  return r;
}

// Without a raised record the message goes out with its defaults, which is the failure answer.
template <class Result>
std::string ResultFrame(const std::optional<MsgEquipSlotLevel>& raised) {
  Result result;
  if (raised) {
    result.result = 1;
    result.count = 1;
    result.data_list = {*raised};
  }
  return Encode(result);
}

}  // namespace

std::string RoleEquipment::StrengthenInfoFrame() const {
  SCEquipSlotStrengthenInfo info;
  info.strengthen_list = List(strengthen);
  return Encode(info);
}

std::string RoleEquipment::CuiLianInfoFrame() const {
  SCEquipCuiLianInfo info;
  info.cuilian_list = List(cuilian);
  return Encode(info);
}

std::string RoleEquipment::YuLingInfoFrame() const {
  SCEquipYuLingInfo info;
  info.yuling_list = List(yuling);
  return Encode(info);
}

std::string RoleEquipment::Strengthen(int worn_slot) {
  return ResultFrame<SCEquipSlotStrengthenResult>(Raise(strengthen, worn_slot, "strengthen"));
}
std::string RoleEquipment::CuiLian(int worn_slot) { return ResultFrame<SCEquipCuiLianResult>(Raise(cuilian, worn_slot, "temper")); }
std::string RoleEquipment::YuLing(int worn_slot) { return ResultFrame<SCEquipYuLingResult>(Raise(yuling, worn_slot, "imbue")); }
