/*
 * Holds four lists of numbers for a role's god equipment and encodes each list as its own message.
 * Scenario JSON fills the lists through ReadAll, at the start or later through Replace, and Handle
 * raises or sets single entries on request. The frames are built from the lists each time, so they
 * show the current state. Slots count from 1 in requests and from 0 in the lists.
 */
#include "role_god_equip.h"

#include <stdexcept>

#include "frame.h"
#include "protocol/god_equip_msg.h"

namespace {

bool IsSlot(int slot) { return slot >= 1 && slot <= RoleGodEquip::kSlots; }

// A list of whole numbers of at most `size` entries into `out` (the rest stays as it is).
void ReadLevels(const nlohmann::json& j, const char* member, std::vector<int>& out) {
  if (!j.contains(member)) return;
  const nlohmann::json& list = j[member];
  // The size limit keeps every write below inside `out`. A shorter list changes only the first
  // entries: [5, 6] sets slots 1 and 2 and leaves the other eight.
  if (!list.is_array() || list.size() > out.size())
    throw std::runtime_error(std::string("god_equip.") + member + " is not a list of at most " +
                             std::to_string(out.size()) + " levels");
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i].is_number_integer())
      throw std::runtime_error(std::string("god_equip.") + member + " holds a value that is not a whole number");
    out[i] = list[i].get<int>();
  }
}

// Writes member by member, so a throw can leave `r` partly changed. Callers pass an object they
// can drop.
void ReadAll(const nlohmann::json& j, RoleGodEquip& r) {
  if (!j.is_object()) throw std::runtime_error("god_equip is not an object");
  ReadLevels(j, "strengthen", r.strengthen);
  ReadLevels(j, "advanced", r.advanced);
  ReadLevels(j, "god_cast", r.god_cast);
  ReadLevels(j, "appearance", r.appearance);
}

}  // namespace

const std::vector<int>& RoleGodEquip::Positions() {
  // Indexed by slot - 1, so slot 1 is position 19 and slot 9 is 124. It must hold kSlots entries,
  // as StrengthenFrame reads that many.
  static const std::vector<int> positions = {19, 20, 21, 22, 23, 24, 25, 26, 124, 125};
  return positions;
}

RoleGodEquip RoleGodEquip::Starting(const std::optional<nlohmann::json>& god_equip) {
  RoleGodEquip r;
  if (god_equip) ReadAll(*god_equip, r);
  return r;
}

std::vector<std::string> RoleGodEquip::Replace(const nlohmann::json& lines) {
  if (!lines.is_object() || !lines.contains("god_equip")) return {};
  // The lines are read into a copy, so one that does not fit leaves the whole state as it was and
  // answers with no frames. Members that are not named carry over from the current state.
  RoleGodEquip next = *this;
  try {
    ReadAll(lines["god_equip"], next);
  } catch (const std::runtime_error&) {
    return {};
  }
  *this = std::move(next);
  return LoginFrames();
}

std::vector<std::string> RoleGodEquip::LoginFrames() const {
  return {StrengthenFrame(), AdvancedFrame(), GodCastFrame(), AppearanceFrame(1)};
}

std::string RoleGodEquip::StrengthenFrame() const {
  SCGodEquipstrengthenInfo info;
  // This message pairs each level with its worn position: slot 9 at level 3 becomes {124, 3}. The
  // advance and god-cast messages send bare levels in slot order.
  for (int slot = 1; slot <= kSlots; ++slot)
    info.strengthen_list.push_back({Positions()[static_cast<size_t>(slot - 1)], strengthen[static_cast<size_t>(slot - 1)]});
  return Frame(info);
}

std::string RoleGodEquip::AdvancedFrame() const {
  SCGodEquipsAdvancedInfo info;
  info.advanced_list.assign(advanced.begin(), advanced.end());
  return Frame(info);
}

std::string RoleGodEquip::GodCastFrame() const {
  SCGodEquipPosGodCast info;
  info.tLevel.assign(god_cast.begin(), god_cast.end());
  return Frame(info);
}

std::string RoleGodEquip::AppearanceFrame(int model_index) const {
  SCGodEquipAppeaShowData data;
  data.tMondelType.assign(appearance.begin(), appearance.end());
  data.modelIndex = model_index;
  return Frame(data);
}

// An empty optional means the name is not handled here. A known request with a bad slot still gets
// its info frame, with nothing changed.
std::optional<std::vector<std::string>> RoleGodEquip::Handle(const std::string& name, const nlohmann::json& f) {
  if (name == "CSGodEquipStrengthen") {
    const int slot = f.value("index", 0);
    if (f.value("type", 0) == 1 && IsSlot(slot)) ++strengthen[static_cast<size_t>(slot - 1)];
    return std::vector<std::string>{StrengthenFrame()};
  }
  if (name == "CSGodEquipAdvanced") {
    const int slot = f.value("index", 0);
    if (f.value("type", 0) == 1 && IsSlot(slot)) ++advanced[static_cast<size_t>(slot - 1)];
    return std::vector<std::string>{AdvancedFrame()};
  }
  if (name == "CSEquipPosGodCast") {
    const int slot = f.value("nPos", 0);
    // Unlike the two requests above, this one has no type field to test, so a valid slot is enough
    // to raise the level.
    if (IsSlot(slot)) ++god_cast[static_cast<size_t>(slot - 1)];
    return std::vector<std::string>{GodCastFrame()};
  }
  if (name == "CSGodEquipAppeaOper") {
    // ShowFlag 1 shows model `index` as the slot's first model, 0 hides it.
    const int index = f.value("index", 0);
    // The stored value is the model's own index, not a flag: showing index 2 stores 2 in the
    // second entry and hiding it stores 0. Any other index changes nothing but is still echoed in
    // the answer.
    if (index == 1 || index == 2) appearance[static_cast<size_t>(index - 1)] = f.value("ShowFlag", 0) ? index : 0;
    return std::vector<std::string>{AppearanceFrame(index)};
  }
  return std::nullopt;
}
