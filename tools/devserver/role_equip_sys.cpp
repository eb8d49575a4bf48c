/*
 * Tracks a role's equipment levels in several independent systems and raises them by one per
 * request. ReadShape takes the position groups, appearances and suit steps from a shipped table;
 * Starting sizes the state by that shape, and Apply needs the same shape again to check requests.
 * Groups, countries and keys count from 1 in messages, while the vectors behind them count from 0.
 * Apply tells three cases apart: no value for a foreign message, an answer without frames for a
 * refused one, and an answer with frames for a request carried out.
 */
#include "role_equip_sys.h"

#include "frame.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "role_items.h"
#include "runtime/models/obj_attr.h"
#include "runtime/net/protocol_pool.h"

namespace {

// Writes to the server's log only; the client gets no frame for a refused request.
void Refuse(const std::string& name, const char* why) {
  std::fprintf(stderr, "devserver: %s refused: %s\n", name.c_str(), why);
}

// JSON keys are text, the maps are keyed by number: "3" becomes 3, and a key that does not start
// with a number becomes 0.
int Key(const std::string& k) { return std::atoi(k.c_str()); }

}  // namespace

RoleEquipSys::Shape RoleEquipSys::ReadShape(const std::string& assets_dir) {
  Shape s;
  const std::string path = assets_dir + "/scripts/config/server/config/Equip/EquipPosStrongConfig.json";
  std::ifstream in(path);
  const nlohmann::json j = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  // A missing file and a malformed one end up here alike, with an empty shape. Starting then makes
  // no strength groups, so every CSEquipPosStrong is refused, while the other requests still work.
  if (!j.is_object() || !j.contains("EquipPosStrongConfig")) {
    std::fprintf(stderr, "devserver: no table %s\n", path.c_str());
    return s;
  }
  const nlohmann::json& t = j["EquipPosStrongConfig"];
  const nlohmann::json pos = t.value("EquipPos", nlohmann::json::array());
  // At most four groups are taken, however many the table lists.
  for (size_t g = 0; g < pos.size() && g < 4; ++g) s.group_pos.push_back(pos[g].get<std::vector<int>>());
  for (const auto& a : t.value("AppearanceCfg", nlohmann::json::array())) s.appear.push_back(a.value("appearId", 0));
  // The number of steps is the number of rows of that type: three rows with type 2 make
  // suit_steps[2] equal 3.
  for (const auto& r : t.value("EquiPosStrongSuitAttrCfg", nlohmann::json::array())) ++s.suit_steps[r.value("type", 0)];
  return s;
}

RoleEquipSys RoleEquipSys::Starting(const Shape& shape, const std::optional<nlohmann::json>& scenario) {
  RoleEquipSys r;
  // An absent scenario, or one that is no object, is treated as an empty object, so every read
  // below falls back to its default.
  const nlohmann::json sc = scenario && scenario->is_object() ? *scenario : nlohmann::json::object();
  const nlohmann::json levels = sc.value("strength", nlohmann::json::array());
  for (size_t g = 0; g < shape.group_pos.size(); ++g) {
    r.strength.emplace_back();
    for (size_t k = 0; k < shape.group_pos[g].size(); ++k) {
      int lv = 0;
      // Levels are matched to positions by order, not by position id. Missing ones stay 0, and
      // extra ones beyond the shape are ignored.
      if (g < levels.size() && k < levels[g].size()) lv = levels[g][k].get<int>();
      r.strength.back().push_back({shape.group_pos[g][k], lv});
    }
    // Each group gets an entry under its number from 1, so the login frame lists groups without
    // any suit step as 0.
    r.suits[static_cast<int>(g) + 1] = 0;
  }
  // Each member is kept in a local: items() walks the object it is given, not a copy.
  const nlohmann::json empty = nlohmann::json::object();
  const nlohmann::json suits = sc.value("suits", empty), advance = sc.value("advance", empty),
                       awaken = sc.value("awaken", empty), mohua = sc.value("mohua", empty), soul = sc.value("soul", empty);
  // Comes after the zeros above, so the scenario's steps replace them.
  for (const auto& [k, v] : suits.items()) r.suits[Key(k)] = v.get<int>();
  // Each value is a pair of level and flag bits; at() throws if one of the two is missing.
  for (const auto& [k, v] : advance.items()) r.advance[Key(k)] = {v.at(0).get<int>(), v.at(1).get<uint32_t>()};
  for (const auto& [k, v] : awaken.items()) r.awaken[Key(k)] = v.get<std::vector<int>>();
  for (const auto& [c, slots] : mohua.items())
    for (const auto& [s, lv] : slots.items()) r.mohua[Key(c)][Key(s)] = lv.get<int>();
  for (const auto& [p, keys] : soul.items())
    for (const auto& [k, lv] : keys.items()) r.soul[Key(p)][Key(k)] = lv.get<int>();
  return r;
}

void RoleEquipSys::StockItems(RoleItems& items, const std::optional<nlohmann::json>& scenario) {
  if (!scenario || !scenario->is_object()) return;
  const nlohmann::json none = nlohmann::json::array();
  const nlohmann::json worn = scenario->value("worn", none), bag = scenario->value("bag", none);
  for (const auto& w : worn) {
    MsgItemRecord r;
    r.item_id = w.value("item_id", 0);
    r.num = 1;
    r.is_bind = 1;
    r.quality = w.value("quality", 0);
    // Worn and bag pieces draw from the same counter, so each generated series is used once.
    r.series = items.next_series++;
    items.worn[w.value("slot", 0)] = r;
  }
  for (const auto& b : bag) {
    MsgItemRecord r;
    r.item_id = b.value("item_id", 0);
    r.num = b.value("num", int64_t{1});
    r.quality = b.value("quality", 0);
    r.series = b.contains("series") ? b["series"].get<int64_t>() : items.next_series++;
    // Taken before the push, so it equals the place the record is about to get: the first piece in
    // an empty bag has index 0.
    r.index = static_cast<int32_t>(items.bag.size());
    items.bag.push_back(r);
  }
  // The worn seal pieces: {slot, item_id}; the list reaches the highest slot named.
  for (const auto& s : scenario->value("seal_list", none)) {
    const int slot = s.value("slot", -1);
    // An entry without a slot reads as -1 and is skipped.
    if (slot < 0) continue;
    items.SetSeal(slot, s.value("item_id", 0));
  }
}

void RoleEquipSys::StartingLevel(std::map<int, int64_t>& attrs, const std::optional<nlohmann::json>& scenario) {
  if (!scenario || !scenario->is_object() || !scenario->contains("level")) return;
  const int64_t level = scenario->value("level", int64_t{0});
  // A level of 0 or below leaves the role's attribute as it is.
  if (level > 0) attrs[static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)] = level;
}

std::vector<std::string> RoleEquipSys::LoginFrames() const {
  SCEquipstrengthenInfo info;
  info.strengthen_count = static_cast<int32_t>(strength.size());
  info.strengthen_list = strength;
  SCEquipStrongSuit suit;
  // Param 0 goes with the steps of all groups; Apply sends param 1 when it reports a single group.
  suit.param = 0;
  suit.suitList = suits;
  SCEquipJueXingInfo awakening;
  awakening.equip_info = awaken;
  SCGMAttachSoulInfo souls;
  // True marks the complete list; the answer to a single raise sends false with just the changed
  // key. The advance and mohua levels are not part of the login frames and go out when the client
  // asks for them.
  souls.b_isAll = true;
  souls.level_list = soul;
  return {Frame(info), Frame(suit), Frame(awakening), Frame(souls)};
}

std::optional<RoleEquipSys::Answer> RoleEquipSys::Apply(const std::string& name, const nlohmann::json& f,
                                                        const Shape& shape, int64_t current_appearance) {
  Answer a;
  if (name == "CSEquipPosStrong") {
    const int op = f.value("opId", 0), z = f.value("zhuangId", 0), index = f.value("index", 0);
    // Checked for all three ops, because z - 1 indexes the strength groups below.
    if (z < 1 || z > static_cast<int>(strength.size())) {
      Refuse(name, "no such group");
      return a;
    }
    if (op == 1) {
      if (index < 1 || index > static_cast<int>(strength[z - 1].size())) {
        Refuse(name, "no such position key");
        return a;
      }
      // A reference, so the raise is stored in the role and the answer carries the new level.
      MsgStrengthPos& p = strength[z - 1][index - 1];
      ++p.strengthen_level;
      a.frames.push_back(Frame(SCEquipstrengthenResult{1, 1, {p}}));
    } else if (op == 2) {
      const int appear = z <= static_cast<int>(shape.appear.size()) ? shape.appear[z - 1] : 0;
      // Wearing is a switch: with appearance 5 for the group, a current 5 gives 0 and any other
      // gives 5. The result is handed back in the answer, since this struct does not keep the worn
      // appearance.
      a.appearance = current_appearance == appear ? 0 : appear;
      a.frames.push_back(Frame(SCEquipPosStrongSendAppear{}));
    } else if (op == 3) {
      auto steps = shape.suit_steps.find(z);
      // With three steps, a group at 2 may go to 3 and is refused after that. A group without rows
      // in the table has no steps at all.
      if (steps == shape.suit_steps.end() || suits[z] >= steps->second) {
        Refuse(name, "no suit step left");
        return a;
      }
      SCEquipStrongSuit one;
      one.param = 1;
      one.suitList = std::map<int32_t, int32_t>{};
      one.circle_type = z;
      one.activeFlag = ++suits[z];
      a.frames.push_back(Frame(one));
    } else {
      Refuse(name, "unknown opId");
    }
    return a;
  }
  if (name == "CSEquipAdvanceInfoReq") {
    const int op = f.value("opType", 0);
    if (op == 1) {
      a.frames.push_back(Frame(SCEquipAdvanceInfo{advance}));
    } else if (op == 2) {
      const int pos = f.value("param1", 0);
      // A position seen for the first time is created here, so its first advance gives level 1.
      MsgAdvanceState& s = advance[pos];
      ++s.level;
      // Level n sets bit n - 1: three advances from nothing give 1, 3, then 7. The flag has 32
      // bits, so above level 32 only the level rises; a wider shift would be undefined.
      if (s.level <= 32) s.flag |= 1u << (s.level - 1);  // the next soul bit
      a.frames.push_back(Frame(SCEquipAdvanceResult{pos, s.level, 1, s.flag, s.level}));
    } else {
      Refuse(name, "unknown opType");
    }
    return a;
  }
  if (name == "CSMoHuaEquip") {
    const int op = f.value("onType", 0), c = f.value("countryType", 0), slot = f.value("slot", 0);
    // Type 2 raises and then falls through to the same answer type 1 gets, the full table.
    if (op == 2) {
      if (c < 1 || c > 4) {
        Refuse(name, "country outside 1 to 4");
        return a;
      }
      // Both map levels create missing entries at 0, so the first raise of a slot gives 1.
      ++mohua[c][slot];
    } else if (op != 1) {
      Refuse(name, "unknown onType");
      return a;
    }
    a.frames.push_back(Frame(SCEquipMoHuaInfo{mohua, qx_suit, sb_suit}));
    return a;
  }
  if (name == "CSJueXingEquip") {
    const int c = f.value("equipType", 0), key = f.value("nIndex", 0);
    if (c < 1 || c > 4 || key < 1 || key > 32) {
      Refuse(name, "country or key out of range");
      return a;
    }
    std::vector<int32_t>& levels = awaken[c];
    // Grows the list to reach the key and never shortens it: key 5 on a list of two gives five
    // entries, the new ones 0 before the raise. The limit of 32 above bounds its length.
    if (levels.size() < static_cast<size_t>(key)) levels.resize(static_cast<size_t>(key), 0);
    ++levels[static_cast<size_t>(key - 1)];
    a.frames.push_back(Frame(SCEquipJueXingInfo{awaken}));
    return a;
  }
  if (name == "CSEquipGMAttachSoul") {
    const int page = f.value("n_page", 0), key = f.value("n_index", 0);
    if (f.value("type", 0) != 1 || page < 1 || page > 4 || key < 1) {
      Refuse(name, "unknown page or key");
      return a;
    }
    const int lv = ++soul[page][key];
    SCGMAttachSoulInfo one;
    one.b_isAll = false;
    one.nPage = page;
    one.nIndex = key;
    // Holds one page with one key, not the role's whole soul table, to match b_isAll being false.
    one.level_list = {{page, {{key, lv}}}};
    a.frames.push_back(Frame(one));
    return a;
  }
  // No value, unlike the empty answer of a refusal, tells the caller that the message belongs to
  // another handler.
  return std::nullopt;
}
