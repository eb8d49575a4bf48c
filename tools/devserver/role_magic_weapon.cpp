/*
 * Holds level and experience for three treasures in arrays indexed by treasure number minus one,
 * an order the tables and scenario names share. MagicWeaponShape supplies the experience bar and
 * the drop rate by level, and gives 0 for a level it has no row for. Handle applies one operation
 * and answers with the treasure's full record from InfoFrame, which LoginFrames also uses.
 * LevelAttrs turns the levels into role attributes.
 */
#include "role_magic_weapon.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "frame.h"
#include "protocol/magic_weapon_msg.h"
#include "runtime/models/obj_attr.h"

namespace {

constexpr int kTower = 1, kLight = 2, kThree = 3;
constexpr int kDoubleDropRate = 182;
// Same order as the treasure numbers: kNames[0] belongs to treasure 1.
constexpr const char* kNames[] = {"tower", "light", "three"};

nlohmann::json ReadTable(const std::string& assets_dir, const char* module, const char* root) {
  std::ifstream in(assets_dir + "/scripts/config/server/config/MagicKey/" + module + ".json");
  // A file that cannot be opened or parsed gives a discarded value, not an exception. Each key is
  // tested before it is read because `j` is const, and operator[] on a const object must not be
  // given a missing key. Any misfit ends as an empty list, so the treasure has no rows.
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.contains(root) || !j[root].contains("LevelAttrs") || !j[root]["LevelAttrs"].is_array())
    return nlohmann::json::array();
  return j[root]["LevelAttrs"];
}

}  // namespace

MagicWeaponShape MagicWeaponShape::Read(const std::string& assets_dir) {
  MagicWeaponShape s;
  const char* modules[][2] = {{"MagicKeySysConfig", "MagicKeySysConfig"},
                              {"IceLampSysConfig", "IceLampSysConfig"},
                              {"MagicThreeSysConfig", "MagicThreeSysConfig"}};
  for (size_t t = 0; t < 3; ++t)
    for (const auto& row : ReadTable(assets_dir, modules[t][0], modules[t][1])) {
      // Rows are stored by position, row 0 being level 1. A row without maxExp still adds a 0, so
      // later levels keep their places.
      s.max_exp[t].push_back(row.value("maxExp", 0));
      if (t != 0) continue;
      int64_t rate = 0;
      if (row.contains("attr") && row["attr"].is_array())
        for (const auto& a : row["attr"])
          if (a.value("type", 0) == kDoubleDropRate) rate = a.value("value", 0);
      // Pushed even when the row has no such attribute, to keep the list in step with the levels.
      // If several match, the last one counts.
      s.double_drop.push_back(rate);
    }
  return s;
}

// Level 0 has no row and gives 0, as does a level past the last: with 10 rows, level 11 gives 0.
int MagicWeaponShape::MaxExp(int treasure, int level) const {
  if (treasure < 1 || treasure > 3 || level < 1) return 0;
  const std::vector<int>& rows = max_exp[static_cast<size_t>(treasure - 1)];
  return static_cast<size_t>(level) <= rows.size() ? rows[static_cast<size_t>(level - 1)] : 0;
}

int64_t MagicWeaponShape::DoubleDrop(int level) const {
  return level >= 1 && static_cast<size_t>(level) <= double_drop.size() ? double_drop[static_cast<size_t>(level - 1)] : 0;
}

RoleMagicWeapon RoleMagicWeapon::Starting(const std::optional<nlohmann::json>& state) {
  RoleMagicWeapon r;
  // No section means the struct's own defaults; a treasure left out of a given section keeps them
  // too.
  if (!state) return r;
  if (!state->is_object()) throw std::runtime_error("magic_weapon is not an object");
  for (size_t t = 0; t < 3; ++t) {
    if (!state->contains(kNames[t])) continue;
    const nlohmann::json& pair = (*state)[kNames[t]];
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() || !pair[1].is_number_integer())
      throw std::runtime_error(std::string("magic_weapon.") + kNames[t] + " is not [level, experience]");
    r.level[t] = pair[0].get<int>();
    r.expe[t] = pair[1].get<int>();
    if (r.level[t] < 0 || r.expe[t] < 0) throw std::runtime_error(std::string("magic_weapon.") + kNames[t] + " is negative");
  }
  // Checked by hand so that the error names the key; value() below would throw the library's own
  // type error.
  for (const char* key : {"gift_flag", "show"}) {
    if (!state->contains(key)) continue;
    if (!(*state)[key].is_number_integer()) throw std::runtime_error(std::string("magic_weapon.") + key + " is not a number");
  }
  r.gift_flag = state->value("gift_flag", 0);
  r.show = state->value("show", 0);
  if (r.show < 0 || r.show > 3) throw std::runtime_error("magic_weapon.show is not 0 to 3");
  return r;
}

// The shown treasure travels only in the light's message and the gift flag only in the tower's.
// Any number other than 2 or 3 gives the tower's record.
std::string RoleMagicWeapon::InfoFrame(int treasure) const {
  if (treasure == kLight) {
    SCMagicLightInfo m;
    m.magic_light_level = level[1];
    m.magic_light_expe = expe[1];
    m.magic_show_magic_type = show;
    return Frame(m);
  }
  if (treasure == kThree) {
    SCMagicThreeInfo m;
    m.magic_three_level = level[2];
    m.magic_three_expe = expe[2];
    return Frame(m);
  }
  SCMagicWeaponInfo m;
  m.magic_weapon_level = level[0];
  m.magic_weapon_expe = expe[0];
  m.magic_weapon_gift_flag = gift_flag;
  return Frame(m);
}

std::vector<std::string> RoleMagicWeapon::LoginFrames() const {
  return {InfoFrame(kTower), InfoFrame(kLight), InfoFrame(kThree)};
}

std::map<int, int64_t> RoleMagicWeapon::LevelAttrs(const MagicWeaponShape& shape) const {
  // The tower contributes the table's rate for its level, while the other two contribute the level
  // itself.
  return {{static_cast<int>(OBJ_ATTR::PROP_ACTOR_DOUBLE_DROP_RATE), shape.DoubleDrop(level[0])},
          {static_cast<int>(OBJ_ATTR::PROP_ACTOR_ICE_LAMP_LEVEL), level[1]},
          {static_cast<int>(OBJ_ATTR::PROP_ACTOR_MAGIC_THREE_LEVEL), level[2]}};
}

std::optional<std::vector<std::string>> RoleMagicWeapon::Handle(const std::string& name, const nlohmann::json& f,
                                                                const MagicWeaponShape& shape) {
  // nullopt says the message is not for this class; an empty list says it was recognised but gets
  // no answer.
  if (name != "CSMagicWeaponUpgrade") return std::nullopt;
  const int treasure = f.value("mg_type", 0);
  const int op = f.value("op_type", 0);
  if (treasure < kTower || treasure > kThree) return std::vector<std::string>{};
  const size_t t = static_cast<size_t>(treasure - 1);
  // The bar of the level held before the operation. The range check above must come first, since
  // `t` indexes the arrays.
  const int bar = shape.MaxExp(treasure, level[t]);
  switch (op) {
    case 0: break;
    case 1:
      // Raises level 0 to 1 and leaves a higher level alone, but clears the experience either way.
      level[t] = std::max(level[t], 1);
      expe[t] = 0;
      break;
    // Adds half the bar, rounded up and at least 1, capped at the bar: with a bar of 5, experience
    // goes 0, 3, 5. With a bar of 0 it stays at 0.
    case 2: expe[t] = std::min(bar, expe[t] + std::max(1, (bar + 1) / 2)); break;
    case 3: expe[t] = bar; break;
    case 4:
      // Goes up whatever the experience is. Past the table's last row the bar is 0, so operations
      // 2 and 3 then leave the experience at 0.
      ++level[t];
      expe[t] = 0;
      break;
    case 5: {
      const int shown = f.value("param1", 0);
      show = shown >= 0 && shown <= 3 ? shown : 0;
      // Answers with the light's record whichever treasure was named, because that message carries
      // `show`.
      return std::vector<std::string>{InfoFrame(kLight)};
    }
    // The flag is set for any valid mg_type, but the answer shows it only when the tower was
    // named.
    case 6:
      // The tower treasure's purchase: bought, whatever was paid.
      gift_flag = 1;
      break;
    default: return std::vector<std::string>{};
  }
  return std::vector<std::string>{InfoFrame(treasure)};
}
