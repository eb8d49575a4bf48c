/*
 * Keeps the companion's state directly in the protocol messages that report it, so most answers
 * encode a member as it stands. Starting sets defaults and lays the scenario over them with Merge,
 * which can also change a running role's state. Handle, WarriorSpirit and HolyBeastReq each change
 * the state for their own requests. They return frames, and where needed changed attributes or a
 * reward, which the caller has to pass on. Flags that describe a single answer are set on a copy,
 * so they do not stay in the state.
 */
#include "role_mars.h"

#include <stdexcept>

#include "base/fields_json.h"
#include "frame.h"
#include "json_merge.h"
#include "runtime/models/obj_attr.h"

namespace {

constexpr int kCompanions = 2;
// Bounds the positions WarriorSpirit accepts, 1 to 6, and the length it restores when a merged
// list is shorter.
constexpr int kLiveStonePositions = 6;

}  // namespace

// Defaults come first, so a scenario needs to name only what differs. The frames and attributes
// Merge returns are dropped here; LoginFrames and ApplyAttrs carry the state of a new role.
RoleMars RoleMars::Starting(const std::optional<nlohmann::json>& scenario, int64_t now_mini) {
  RoleMars r;
  for (int id = 1; id <= kCompanions; ++id) r.list.mars_list.push_back({id, 0, 0});
  r.refine.mars_level = 0;
  r.refine.model_id = 0;
  // The illusion list is optional in the message; emplace makes it present but empty.
  r.refine.lllusion_data_list.emplace();
  r.live_stone.tLiveStoneList.assign(kLiveStonePositions, 0);
  r.zhanling_attr.tSuitAttrLevel = {{5, 1200}, {9, 80}};
  if (scenario) {
    r.Merge(*scenario, now_mini);
    // Called only for its checks: a bad list throws here, while the stones themselves are put on
    // by StockLifeStones.
    if (scenario->contains("life_stones_worn")) LifeStonesWorn((*scenario)["life_stones_worn"]);
  }
  return r;
}

std::vector<int> RoleMars::LifeStonesWorn(const nlohmann::json& ids) {
  // A shorter list, even an empty one, is accepted; the slots it does not reach get no stone.
  if (!ids.is_array() || ids.size() > static_cast<size_t>(kLifeStoneSlots))
    throw std::runtime_error("mars.life_stones_worn is no list of six item ids");
  std::vector<int> out;
  for (const auto& id : ids) {
    if (!id.is_number_integer()) throw std::runtime_error("mars.life_stones_worn holds no whole number");
    out.push_back(id.get<int>());
  }
  return out;
}

void RoleMars::StockLifeStones(RoleItems& items, const std::optional<nlohmann::json>& scenario) {
  if (!scenario || !scenario->is_object() || !scenario->contains("life_stones_worn")) return;
  const std::vector<int> ids = LifeStonesWorn((*scenario)["life_stones_worn"]);
  for (size_t i = 0; i < ids.size(); ++i) {
    // A 0 skips its slot without moving the later stones: with ids 0 and 7, item 7 goes to slot
    // 251 and slot 250 is left alone.
    if (ids[i] <= 0) continue;
    MsgItemRecord r;
    r.item_id = ids[i];
    r.num = 1;
    r.is_bind = 1;
    // Each stone draws a fresh number from the role's own counter, so it does not share a series
    // with other items numbered from it.
    r.series = items.next_series++;
    items.worn[kFirstLifeStoneSlot + static_cast<int>(i)] = r;
  }
}

// Applies the fields that are present and leaves the rest of the state as it was. A frame is added
// only for a message that changed, and settings such as refine_top or the tag maps produce none,
// since they only steer later requests.
RoleMars::Merged RoleMars::Merge(const nlohmann::json& fields, int64_t now_mini) {
  if (!fields.is_object()) throw std::runtime_error("mars is not an object");
  Merged m;
  // Reads a whole number, or gives the fallback when the key is absent. Callers that pass the
  // current value as fallback thereby keep it.
  auto whole = [](const nlohmann::json& o, const char* key, const std::string& where, int64_t fallback) {
    if (!o.contains(key)) return fallback;
    if (!o[key].is_number_integer()) throw std::runtime_error(where + "." + key + " is no whole number");
    return o[key].get<int64_t>();
  };
  // Set only by fill_furnace. It forces the holy beast frame out even when no other field of that
  // message was merged, and it decides is_new_add_furnace.
  bool holy_changed = false;
  if (fields.contains("fill_furnace")) {
    const nlohmann::json& ff = fields["fill_furnace"];
    if (!ff.is_object()) throw std::runtime_error("mars.fill_furnace is not an object");
    const int64_t pos = whole(ff, "position", "mars.fill_furnace", 1);
    if (pos < 1) throw std::runtime_error("mars.fill_furnace.position is below 1");
    // An explicit end_time wins over seconds. With now_mini 1000 and seconds 45 the furnace ends
    // at 1045; with neither key it ends 30 after now_mini.
    const int64_t end = ff.contains("end_time") ? whole(ff, "end_time", "mars.fill_furnace", 0)
                                                : now_mini + whole(ff, "seconds", "mars.fill_furnace", 30);
    const int64_t monster = whole(ff, "monster_id", "mars.fill_furnace", 0);
    std::vector<std::string>& furnaces = holy_beast.furnace_list;
    // Positions count from 1 and an empty text stands for an empty furnace. Filling position 3 of
    // an empty list leaves two empty texts before it.
    if (static_cast<int64_t>(furnaces.size()) < pos) furnaces.resize(static_cast<size_t>(pos));
    // The fields are end time, monster id and the finished reward's index, which is 0 until
    // HolyBeastReq type 3 replaces it: for example 1045|7|0.
    furnaces[static_cast<size_t>(pos - 1)] = std::to_string(end) + "|" + std::to_string(monster) + "|0";
    holy_changed = true;
  }
  if (fields.contains("holy_beast_exp")) {
    holy_beast.have_exp_val = whole(fields, "holy_beast_exp", "mars", 0);
    m.other_attrs[static_cast<int>(OTHER_OBJ_ATTR::ACTOR_HOLY_BEAST_EXP)] = holy_beast.have_exp_val;
  }
  holy_beast_top = static_cast<int>(whole(fields, "holy_beast_top", "mars", holy_beast_top));
  if (fields.contains("furnace_reward")) {
    const nlohmann::json& fr = fields["furnace_reward"];
    if (!fr.is_object()) throw std::runtime_error("mars.furnace_reward is not an object");
    furnace_reward.posIndex = static_cast<int>(whole(fr, "posIndex", "mars.furnace_reward", furnace_reward.posIndex));
    furnace_reward.id = static_cast<int>(whole(fr, "id", "mars.furnace_reward", furnace_reward.id));
    furnace_reward.count = static_cast<int>(whole(fr, "count", "mars.furnace_reward", furnace_reward.count));
  }
  if (devserver::MergeInto(fields, list, "mars")) m.frames.push_back(Frame(list));
  if (devserver::MergeInto(fields, refine, "mars")) m.frames.push_back(RefineFrame());
  if (devserver::MergeInto(fields, fight_god, "mars")) m.frames.push_back(Frame(fight_god));
  if (devserver::MergeInto(fields, holy_beast, "mars") || holy_changed) {
    // The flag goes on a copy, so later answers built from holy_beast do not announce a new
    // furnace again.
    SCHolyBeastData out = holy_beast;
    out.is_new_add_furnace = holy_changed ? 1 : 0;
    m.frames.push_back(Frame(out));
  }
  if (devserver::MergeInto(fields, live_stone, "mars")) m.frames.push_back(Frame(live_stone));
  // No frame is added for these rows; the role gets them when it asks with CSMarsZhanlingAttr.
  devserver::MergeInto(fields, zhanling_attr, "mars");
  if (devserver::MergeInto(fields, shop, "mars")) m.frames.push_back(Frame(shop));
  // Leaves the target untouched and returns false when the key is absent, so an attribute is
  // reported only when the fields set it.
  auto number = [&](const char* key, int64_t& out) {
    if (!fields.contains(key)) return false;
    if (!fields[key].is_number_integer()) throw std::runtime_error(std::string("mars.") + key + " is no whole number");
    out = fields[key].get<int64_t>();
    return true;
  };
  if (fields.contains("fight_god_open")) {
    if (!fields["fight_god_open"].is_boolean()) throw std::runtime_error("mars.fight_god_open is no boolean");
    fight_god_open = fields["fight_god_open"].get<bool>();
    // The full value depends on the role's other icon bits, which are not known here. The entry
    // only marks the attribute as changed, and ApplyAttrs has to run before it is sent.
    m.other_attrs[static_cast<int>(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG)] = 0;  // filled by ApplyAttrs
  }
  if (number("warrior_spirit_lv", warrior_spirit_lv))
    m.other_attrs[static_cast<int>(OTHER_OBJ_ATTR::ACTOR_WARRIORSPIRIT_LV)] = warrior_spirit_lv;
  if (number("fight_god_status", fight_god_status))
    m.attrs[static_cast<int>(OBJ_ATTR::PROP_ACTOR_FIGHT_GOD_STATUS)] = fight_god_status;
  // A level of 0 is stored but not reported, because it means that the role keeps its own.
  if (number("level", level) && level > 0) m.attrs[static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)] = level;
  int64_t top = refine_top;
  if (number("refine_top", top)) {
    if (top < 0) throw std::runtime_error("mars.refine_top is below 0");
    refine_top = static_cast<int>(top);
  }
  number("battle_power_per_level", battle_power_per_level);
  number("recycle_points", recycle_points);
  // Entries are added to the map or replace those with the same index; the others stay. JSON
  // object keys are text, so a key "10" with tag 3 becomes index 10 mapped to 3.
  auto tag_map = [&](const char* name, std::map<int, int>& out) {
    if (!fields.contains(name)) return;
    const nlohmann::json& a = fields[name];
    const std::string where = std::string("mars.") + name;
    if (!a.is_object()) throw std::runtime_error(where + " is not an object");
    for (const auto& [key, tag] : a.items()) {
      if (!tag.is_number_integer()) throw std::runtime_error(where + "." + key + " is no whole number");
      int index = 0;
      try {
        index = std::stoi(key);
      } catch (const std::exception&) {
        throw std::runtime_error(where + " key " + key + " is no number");
      }
      out[index] = tag.get<int>();
    }
  };
  tag_map("appearance", appearance);
  tag_map("lllusion_tag", lllusion_tag);
  return m;
}

// Writes into maps that already hold the role's attributes, so it must leave alone what the
// companion does not own.
void RoleMars::ApplyAttrs(std::map<int, int64_t>& attrs, std::map<int, int64_t>& other_attrs) const {
  const int64_t bit = int64_t{1} << kIconOpenBit;
  int64_t& flags = other_attrs[static_cast<int>(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG)];
  // Only bit 1, value 2, is touched: flags 5 become 7 when open, and 7 becomes 5 when closed. An
  // absent entry starts at 0.
  flags = fight_god_open ? (flags | bit) : (flags & ~bit);
  other_attrs[static_cast<int>(OTHER_OBJ_ATTR::ACTOR_WARRIORSPIRIT_LV)] = warrior_spirit_lv;
  other_attrs[static_cast<int>(OTHER_OBJ_ATTR::ACTOR_HOLY_BEAST_EXP)] = holy_beast.have_exp_val;
  attrs[static_cast<int>(OBJ_ATTR::PROP_ACTOR_FIGHT_GOD_STATUS)] = fight_god_status;
  if (level > 0) attrs[static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)] = level;
}

// Works on a copy so that the isUpLevel of 0 is certain whatever a merge has put into refine.
std::string RoleMars::RefineFrame() const {
  SCMarsLllusionOpInfo out = refine;
  out.isUpLevel = 0;
  return Frame(out);
}

std::vector<std::string> RoleMars::LoginFrames() const { return {Frame(list), RefineFrame()}; }

// An empty list means that the request is known but has no answer, while nullopt lets the caller
// try other handlers.
std::optional<std::vector<std::string>> RoleMars::Handle(const std::string& name, const nlohmann::json& f) {
  if (name == "CSMarsOperate") {
    const int op = f.value("opType", 0);
    if (op == 0)
      return std::vector<std::string>{Frame(list), RefineFrame(), Frame(fight_god), Frame(holy_beast), Frame(live_stone)};
    if (op != 1) return std::vector<std::string>{};
    std::vector<std::string> out;
    const int before = refine.mars_level.value_or(0);
    // At or above the top the level stays. With the defaults, level 29 becomes 30 with battle
    // power 30 * 300 = 9000, and the next request leaves both unchanged.
    const int after = before < refine_top ? before + 1 : before;
    refine.mars_level = after;
    refine.mars_battle_power = after * battle_power_per_level;
    // Holds only for the step from 0 to 1, so later refinings do not send a resting companion back
    // to fight. With refine_top 0 it never happens. Its update goes out before the refining
    // answer.
    if (before == 0 && after == 1 && !list.mars_list.empty()) {
      MarsInfo& first = list.mars_list.front();
      first.state = 1;
      SCMarsUpdate update;
      update.id = first.id;
      update.state = first.state;
      update.fight_times = first.fight_times;
      out.push_back(Frame(update));
    }
    SCMarsLllusionOpInfo answer = refine;
    answer.isUpLevel = 1;
    out.push_back(Frame(answer));
    return out;
  }
  if (name == "CSMarsLllusionOperate") {
    const int op = f.value("opType", 0), index = f.value("opIndex", 0), view_type = f.value("operViewType", 0);
    if (op == 1) {
      if (index < 1) return std::vector<std::string>{};
      // This local name hides the member list, the companions' message, within the branch. An
      // absent optional is created so that there is a vector to grow.
      std::vector<MarsLllusionData>& list = refine.lllusion_data_list ? *refine.lllusion_data_list
                                                                      : refine.lllusion_data_list.emplace();
      // Illusions count from 1: raising illusion 3 on an empty list makes three records and
      // changes only the third, to level 1 and state 1.
      if (static_cast<int>(list.size()) < index) list.resize(static_cast<size_t>(index));
      MarsLllusionData& rec = list[static_cast<size_t>(index - 1)];
      ++rec.level;
      rec.state = 1;
      SCMarsLllusionOpInfo answer = refine;
      answer.isUpLevel = 1;
      return std::vector<std::string>{Frame(answer)};
    }
    if (op != 2) return std::vector<std::string>{};
    if (index == 0) {
      refine.model_id = 0;
    } else {
      // View type 2 looks the index up among the illusions; every other value uses the appearance
      // map.
      const std::map<int, int>& tags = view_type == 2 ? lllusion_tag : appearance;
      auto it = tags.find(index);
      if (it != tags.end()) refine.model_id = it->second;
    }
    return std::vector<std::string>{RefineFrame()};
  }
  if (name == "CSGetMarsList") return std::vector<std::string>{Frame(list)};
  if (name == "CSSetMarsState") {
    // The request carries a row counted from 0 and the companions' ids start at 1, so row 0 is id
    // 1. A missing id becomes 0, which matches none of the starting companions.
    const int id = f.value("id", -1) + 1;
    for (MarsInfo& m : list.mars_list) {
      if (m.id != id) continue;
      // State 1 becomes 2 and 2 becomes 1. A companion that is not activated keeps 0, and its
      // update is still sent.
      if (m.state != 0) m.state = m.state == 1 ? 2 : 1;
      SCMarsUpdate update;
      update.id = m.id;
      update.state = m.state;
      update.fight_times = m.fight_times;
      return std::vector<std::string>{Frame(update)};
    }
    return std::vector<std::string>{};
  }
  if (name == "CSMarsSkillUse") {
    SCMarsSkillCdTime cd;
    cd.cd_time = kSkillCd;
    return std::vector<std::string>{Frame(cd)};
  }
  if (name == "CSMarsZhanlingAttr") return std::vector<std::string>{Frame(zhanling_attr)};
  return std::nullopt;
}

RoleMars::SpiritAnswer RoleMars::WarriorSpirit(const nlohmann::json& f, RoleItems& items) {
  SpiritAnswer a;
  const int op = f.value("nOperType", 0);
  // Kept as raw JSON because recycling sends a list of series here while the other operations send
  // one number. For a list, number is 0, which operations 2 and 4 reject as a position.
  const nlohmann::json index = f.value("nOperIndex", nlohmann::json(0));
  const int64_t number = index.is_number_integer() ? index.get<int64_t>() : 0;
  switch (op) {
    case 1:
      ++warrior_spirit_lv;
      a.other_attrs[static_cast<int>(OTHER_OBJ_ATTR::ACTOR_WARRIORSPIRIT_LV)] = warrior_spirit_lv;
      break;
    case 2:
      if (number >= 1 && number <= kLiveStonePositions) {
        // A merge can leave the list shorter than six, so it is filled up with zeros before the
        // position is indexed.
        if (live_stone.tLiveStoneList.size() < kLiveStonePositions) live_stone.tLiveStoneList.resize(kLiveStonePositions, 0);
        ++live_stone.tLiveStoneList[static_cast<size_t>(number - 1)];
        a.frames.push_back(Frame(live_stone));
      }
      break;
    case 3: {
      std::vector<int64_t> series;
      if (index.is_array())
        for (const auto& v : index)
          if (v.is_number_integer()) series.push_back(v.get<int64_t>());
      // Counted before Destroy takes the pieces out of the bag, since afterwards they could not be
      // found. A series that is not in the bag earns nothing: with two of three listed series
      // present and recycle_points 1, the shop gains 2 points.
      int64_t taken = 0;
      for (int64_t s : series)
        for (const MsgItemRecord& r : items.bag)
          if (r.series == s) {
            ++taken;
            break;
          }
      a.frames = items.Destroy(series);
      shop.shopPoint += taken * recycle_points;
      a.frames.push_back(Frame(shop));
      break;
    }
    case 4:
      if (number >= 1) {
        // The list grows up to the row bought, with 0 for the rows between. An index below 1
        // changes nothing, and the shop is sent all the same.
        if (static_cast<int64_t>(shop.shopIndexLimit.size()) < number) shop.shopIndexLimit.resize(static_cast<size_t>(number), 0);
        ++shop.shopIndexLimit[static_cast<size_t>(number - 1)];
      }
      a.frames.push_back(Frame(shop));
      break;
    case 5: a.frames.push_back(Frame(shop)); break;
    default: break;
  }
  return a;
}

// Every type ends in the state message, so type 1 and unknown types simply report the state. The
// caller has to act on exp_reset and reward, because neither the attribute nor the bag is touched
// here.
RoleMars::HolyAnswer RoleMars::HolyBeastReq(const nlohmann::json& f) {
  HolyAnswer a;
  const int type = f.value("nType", 0);
  const int index = f.value("index", 0);
  std::vector<std::string>& furnaces = holy_beast.furnace_list;
  // Null for a position outside the list. Unlike a merge, a request does not add furnaces.
  auto furnace = [&]() -> std::string* {
    return index >= 1 && index <= static_cast<int>(furnaces.size()) ? &furnaces[static_cast<size_t>(index - 1)] : nullptr;
  };
  switch (type) {
    case 2:
      if (holy_beast.hb_level < holy_beast_top) ++holy_beast.hb_level;
      // Stands outside the level check, so the experience also goes back to 0 at the highest
      // level.
      holy_beast.have_exp_val = 0;
      a.exp_reset = true;
      break;
    case 3:
      if (std::string* text = furnace(); text && !text->empty()) {
        // Replaces the text after the last bar with the reward's index: 1045|7|0 becomes 1045|7|1
        // with the default reward. A text without a bar gets a 0 field in between, so 1045 becomes
        // 1045|0|1.
        const size_t bar = text->rfind('|');
        *text = (bar == std::string::npos ? *text + "|0" : text->substr(0, bar)) + "|" + std::to_string(furnace_reward.posIndex);
      }
      break;
    case 4:
      // The text must not be empty, and clearing it means that a repeated request for the same
      // furnace gives no second reward.
      if (std::string* text = furnace(); text && !text->empty()) {
        text->clear();
        a.reward = std::make_pair(furnace_reward.id, furnace_reward.count);
      }
      break;
    case 5:
      if (index >= 1) {
        std::vector<int32_t>& levels = holy_beast.shen_li_level_list;
        if (static_cast<int>(levels.size()) < index) levels.resize(static_cast<size_t>(index), 0);
        ++levels[static_cast<size_t>(index - 1)];
      }
      break;
    case 6:
      ++holy_beast.have_buy_times;
      ++holy_beast.total_buy_times;
      break;
    case 7:
      // Empties the furnace as type 4 does, but sets no reward.
      if (std::string* text = furnace()) text->clear();
      break;
    default: break;
  }
  SCHolyBeastData out = holy_beast;
  // Marks the answer as holding no newly filled furnace; only a merge with fill_furnace sends 1.
  out.is_new_add_furnace = 0;
  a.frame = Frame(out);
  return a;
}
