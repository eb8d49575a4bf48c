/*
 * Answers a role's soul gear requests from the shipped tables: switching a display bit, activating
 * or upgrading a worn piece, and trading bag equipment for soul points. Each branch checks
 * everything it needs before it takes anything, so a refusal is a tip alone. Bag, worn items and
 * finished tasks are changed in place, while attribute changes are handed back in the answer for
 * the caller to apply. The tables are loaded on first use and kept for the life of the process.
 */
#include "role_holy_clothes.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "frame.h"
#include "protocol/bag_msg.h"
#include "protocol/holy_clothes_msg.h"
#include "role_items.h"
#include "runtime/models/obj_attr.h"

namespace {

constexpr int kTipFloat = 1;
// The order matters: activation takes the first of these that the bag holds.
constexpr int kAttackItems[] = {1463, 1464, 1325};
constexpr int kDefenceItem = 1326, kDefenceNeed = 5;

// Read once, with the directory of the first call; later calls get the same table whatever
// directory they pass. A missing or broken file gives an empty object, so upgrades and tasks are
// then refused with a tip.
const nlohmann::json& GodSoulTable(const std::string& assets_dir) {
  static const nlohmann::json table = [&] {
    std::ifstream in(assets_dir + "/scripts/config/server/config/GodSoul/GodSoulAwakeCfg.json");
    // With exceptions turned off, a failed parse gives a discarded value, which the is_object
    // check below catches.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object() || !j.contains("GodSoulAwakeCfg")) {
      std::fprintf(stderr, "devserver: the soul gear table GodSoulAwakeCfg is missing\n");
      return nlohmann::json::object();
    }
    return j["GodSoulAwakeCfg"];
  }();
  return table;
}

// The required (circle, level) of each item of the shipped item table.
const std::map<int, std::pair<int, int>>& ItemNeeds(const std::string& assets_dir) {
  // Also read once and kept. An item without a list of conditions is stored as {0, 0}, which
  // differs from an item absent from the table.
  static const std::map<int, std::pair<int, int>> needs = [&] {
    std::map<int, std::pair<int, int>> out;
    std::ifstream in(assets_dir + "/scripts/config/item/StdItems.json");
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object()) return out;
    for (const auto& [key, row] : j.items()) {
      std::pair<int, int> need{0, 0};
      if (row.contains("conds") && row["conds"].is_array())
        for (const auto& c : row["conds"]) {
          // Condition 1 is the level and goes second, condition 7 is the circle and goes first, to
          // match the (circle, level) pair.
          if (c.value("cond", 0) == 1) need.second = c.value("value", 0);
          if (c.value("cond", 0) == 7) need.first = c.value("value", 0);
        }
      out[row.value("id", 0)] = need;
    }
    return out;
  }();
  return needs;
}

// An attribute the role does not have counts as 0.
int64_t Held(const std::map<int, int64_t>& attrs, OBJ_ATTR key) {
  auto it = attrs.find(static_cast<int>(key));
  return it == attrs.end() ? 0 : it->second;
}

int64_t BagCount(const RoleItems& items, int item_id) {
  int64_t n = 0;
  for (const auto& r : items.bag)
    if (r.item_id == item_id) n += r.num;
  return n;
}

// Takes the count across several stacks: 5 out of stacks of 3 and 4 takes 3, then 2. The stack is
// looked up again on each round because TakeCount may change the bag. It stops quietly when no
// stack is left, so callers compare BagCount with the need first.
std::vector<std::string> TakeItems(RoleItems& items, int item_id, int64_t count) {
  std::vector<std::string> out;
  while (count > 0) {
    auto stack = std::find_if(items.bag.begin(), items.bag.end(), [item_id](const auto& r) { return r.item_id == item_id; });
    if (stack == items.bag.end()) break;
    const int64_t take = std::min<int64_t>(count, stack->num);
    for (auto& f : items.TakeCount(stack->series, take)) out.push_back(std::move(f));
    count -= take;
  }
  return out;
}

// The kind's chain for the role's profession and sex; null without one.
const nlohmann::json* ChainOf(const nlohmann::json& table, int kind, int64_t prof, int64_t sex) {
  const char* key = kind == 1 ? "WuSoul" : "DefenseSoul";
  if (!table.contains(key)) return nullptr;
  const nlohmann::json& chains = table[key];
  // Professions count from 1 and sexes from 0, so profession 2 with sex 1 is chains[1][1]. Values
  // below those starts are raised to them, which keeps the casts to an unsigned index from
  // wrapping.
  const size_t p = static_cast<size_t>(std::max<int64_t>(prof, 1) - 1), s = static_cast<size_t>(std::max<int64_t>(sex, 0));
  if (!chains.is_array() || p >= chains.size() || !chains[p].is_array() || s >= chains[p].size()) return nullptr;
  return &chains[p][s];
}

// Reads the first consume entry alone. Its count may be a number or a string of digits, so 120 and
// "120" are the same cost; -1 means no usable cost, which the upgrade refuses.
int64_t CostOf(const nlohmann::json& step) {
  if (!step.contains("consume") || !step["consume"].is_array() || step["consume"].empty()) return -1;
  const nlohmann::json& c = step["consume"][0]["count"];
  if (c.is_number_integer()) return c.get<int64_t>();
  if (c.is_string()) {
    try {
      return std::stoll(c.get<std::string>());
    } catch (const std::exception&) {
      return -1;
    }
  }
  return -1;
}

std::string WornFrame(int slot, const MsgItemRecord& record) {
  SCWornEquipChange change;
  change.slot = slot;
  change.equip = record;
  change.reason = 1;
  return Frame(change);
}

}  // namespace

// The done list goes into a set, so repeated indexes count once; a section without "done" starts
// with no task finished.
RoleHolyClothes RoleHolyClothes::Starting(const std::optional<nlohmann::json>& section) {
  RoleHolyClothes r;
  if (!section) return r;
  if (!section->is_object()) throw std::runtime_error("holy_clothes is not an object");
  if (!section->contains("done")) return r;
  const nlohmann::json& done = (*section)["done"];
  if (!done.is_array()) throw std::runtime_error("holy_clothes.done is not a list of task indexes");
  for (const auto& x : done) {
    if (!x.is_number_integer()) throw std::runtime_error("holy_clothes.done holds a value that is not a task index");
    r.done.insert(x.get<int>());
  }
  return r;
}

std::string RoleHolyClothes::TaskFrame() const {
  SCMindTaskInfo msg;
  for (int index : done) msg.mind_task_info[index] = 1;
  return Frame(msg);
}

// An answer without frames still means the request was handled; nullopt is kept for names that are
// not soul gear requests.
std::optional<RoleHolyClothes::Answer> RoleHolyClothes::Handle(const std::string& name, const nlohmann::json& f,
                                                               RoleItems& items, const std::map<int, int64_t>& attrs,
                                                               const std::string& assets_dir) {
  Answer a;
  const nlohmann::json& table = GodSoulTable(assets_dir);
  if (name == "CSWearMindReq") {
    const int kind = f.value("kind", 0);
    if (kind != 1 && kind != 2) return a;
    int64_t bits = Held(attrs, OBJ_ATTR::ACTOR_MODEL_TYPE);
    // Kind 1 is bit value 1 and kind 2 is bit value 2: from 1, setting kind 2 gives 3 and clearing
    // it again gives 1. The other bits of the attribute are kept.
    const int64_t bit = int64_t{1} << (kind - 1);
    bits = f.value("flag", 0) ? (bits | bit) : (bits & ~bit);
    a.attrs[static_cast<int>(OBJ_ATTR::ACTOR_MODEL_TYPE)] = bits;
    return a;
  }
  if (name == "CSUpgradeMindReq") {
    const int kind = f.value("kind", 0);
    // An unknown kind gets slot 0, which leaves the chain null and ends in the tip below.
    const int slot = kind == 1 ? kAttackSlot : kind == 2 ? kDefenceSlot : 0;
    const nlohmann::json* chain =
        slot ? ChainOf(table, kind, Held(attrs, OBJ_ATTR::ACTOR_PROF), Held(attrs, OBJ_ATTR::ACTOR_SEX)) : nullptr;
    if (!chain || !chain->is_array() || chain->empty()) {
      a.frames.push_back(TipFrame("心法不存在", kTipFloat));
      return a;
    }
    auto worn = items.worn.find(slot);
    // An empty slot means activation, paid with items; a worn piece means an upgrade, paid with
    // soul points.
    if (worn == items.worn.end()) {
      // The activation: the items first.
      int item = 0;
      int64_t need = 0;
      if (kind == 1) {
        for (int id : kAttackItems)
          if (BagCount(items, id) > 0) {
            item = id;
            need = 1;
            break;
          }
      } else if (BagCount(items, kDefenceItem) >= kDefenceNeed) {
        item = kDefenceItem;
        need = kDefenceNeed;
      }
      if (!item) {
        a.frames.push_back(TipFrame("激活材料不足", kTipFloat));
        return a;
      }
      a.frames = TakeItems(items, item, need);
      MsgItemRecord r;
      // The new piece draws its series from the role's item counter, so it does not reuse a number
      // the counter has already given out.
      r.series = items.next_series++;
      r.item_id = (*chain)[0].value("firstID", (*chain)[0].value("nowId", 0));
      r.num = 1;
      r.index = -1;
      items.worn[slot] = r;
      a.frames.push_back(WornFrame(slot, r));
    } else {
      const nlohmann::json* step = nullptr;
      // The worn item's id is the only record of progress: the chain row whose nowId equals it is
      // the current step.
      for (const auto& s : *chain)
        if (s.value("nowId", 0) == worn->second.item_id) step = &s;
      const int next = step ? step->value("nextLevelId", 0) : 0;
      const int64_t cost = step ? CostOf(*step) : -1;
      const int64_t soul = Held(attrs, OBJ_ATTR::PROP_ACTOR_GOD_SOUL);
      // A missing row or a next id of 0 both give the full-level tip. With a next step, an
      // unusable cost and too few points share the other tip.
      if (!next || cost < 0 || soul < cost) {
        a.frames.push_back(TipFrame(next ? "魂力不足" : "心法已满级", kTipFloat));
        return a;
      }
      // The remainder is returned as the new value, not as a difference: 500 points at a cost of
      // 120 gives 380.
      a.attrs[static_cast<int>(OBJ_ATTR::PROP_ACTOR_GOD_SOUL)] = soul - cost;
      worn->second.item_id = next;
      a.frames.push_back(WornFrame(slot, worn->second));
    }
    SCMindWearInfo info;
    info.kind = kind;
    a.frames.push_back(Frame(info));
    return a;
  }
  if (name == "CSOPMindTask") {
    const int index = f.value("index", 0);
    const nlohmann::json* task = nullptr;
    if (table.contains("TaskInfo"))
      for (const auto& t : table["TaskInfo"])
        if (t.value("index", 0) == index) task = &t;
    if (!task || done.count(index)) {
      a.frames.push_back(TipFrame(task ? "任务已完成" : "没有这个任务", kTipFloat));
      return a;
    }
    const std::vector<int> level = task->value("consumeLevel", std::vector<int>{0, 0});
    const int circle = level.size() > 0 ? level[0] : 0, lv = level.size() > 1 ? level[1] : 0;
    std::set<int> types;
    for (const auto& t : task->value("consumeType", nlohmann::json::array())) {
      // Type ids may be numbers or strings in the table; both end up as numbers in one set.
      if (t.is_number_integer()) types.insert(t.get<int>());
      else if (t.is_string()) types.insert(std::atoi(t.get<std::string>().c_str()));
    }
    const int need = task->value("consumeNum", 0);
    std::vector<int64_t> pieces;
    for (const auto& r : items.bag) {
      if (!types.count(RoleItems::ItemTypeOf(assets_dir, r.item_id))) continue;
      const auto& needs = ItemNeeds(assets_dir);
      auto it = needs.find(r.item_id);
      if (it == needs.end()) continue;
      // A task with a circle above 0 matches on the circle alone, otherwise on the level alone,
      // and both must be equal: {2, 80} takes pieces of circle 2, {0, 70} pieces of level 70.
      if (circle > 0 ? it->second.first == circle : it->second.second == lv) pieces.push_back(r.series);
    }
    // Each matching bag record counts as one piece, whatever its num, and gives up one below.
    if (static_cast<int>(pieces.size()) < need) {
      a.frames.push_back(TipFrame("装备数量不足", kTipFloat));
      return a;
    }
    pieces.resize(static_cast<size_t>(need));
    // The series were gathered beforehand because TakeCount may change the bag, which must not
    // happen while it is being walked.
    for (int64_t series : pieces)
      for (auto& fr : items.TakeCount(series, 1)) a.frames.push_back(std::move(fr));
    int64_t award = 0;
    if (task->contains("award") && (*task)["award"].is_array() && !(*task)["award"].empty())
      award = (*task)["award"][0].value("count", int64_t{0});
    a.attrs[static_cast<int>(OBJ_ATTR::PROP_ACTOR_GOD_SOUL)] = Held(attrs, OBJ_ATTR::PROP_ACTOR_GOD_SOUL) + award;
    // Marked before the frame is built, so that TaskFrame already lists this task.
    done.insert(index);
    a.frames.push_back(TaskFrame());
    return a;
  }
  return std::nullopt;
}
