/*
 * Keeps which gem item sits in which hole and answers gem requests with the frames that tell the
 * client. Starting builds the positions; Pick and Take check the request first, then change the
 * hole and the bag together, and PosFrame reports the position as changed. The set stones are only
 * stored and listed.
 */
#include "role_wraithstone.h"

#include "frame.h"

#include <cstdio>

#include "role_items.h"
#include "runtime/net/protocol_pool.h"

namespace {

// Works for an answer type that has these three fields. It copies the position as it stands, so
// the hole must be changed before the call.
template <class Answer>
std::string PosFrame(const MsgWraithstonPos& p) {
  Answer a;
  a.posIndex = p.location;
  a.stone_solt = p.smith;
  a.total_level = p.total_level;
  return Frame(a);
}

// The handlers pass -1 for a missing field, which fails here. This must run before positions or
// smith is indexed: {10, 7} is the last pair accepted, {11, 0} is refused.
bool InRange(int location, int trench, const char* what) {
  if (location >= 0 && location < RoleWraithstone::kPositions && trench >= 0 && trench < RoleWraithstone::kHoles)
    return true;
  std::fprintf(stderr, "devserver: gem %s at {%d, %d} refused: out of range\n", what, location, trench);
  return false;
}

}  // namespace

RoleWraithstone RoleWraithstone::Starting(const std::optional<nlohmann::json>& scenario_list,
                                          const std::optional<nlohmann::json>& set_stone_list) {
  RoleWraithstone r;
  if (set_stone_list && set_stone_list->is_array()) {
    for (const auto& j : *set_stone_list) {
      MsgSetStoneSlot slot;
      slot.location = j.value("location", 0);
      if (j.contains("stones") && j["stones"].is_array())
        for (const auto& st : j["stones"]) slot.stones.push_back({st.value("item_id", 0), st.value("pos", 0)});
      r.set_stones.push_back(std::move(slot));
    }
  }
  // One entry per location in rising order, so that positions[location] is that location's record.
  // The holes start at 0, which means empty.
  for (int location = 0; location < kPositions; ++location) {
    MsgWraithstonPos p;
    p.location = location;
    p.smith.assign(kHoles, 0);
    r.positions.push_back(p);
  }
  if (scenario_list && scenario_list->is_array()) {
    for (const auto& j : *scenario_list) {
      const int location = j.value("location", -1);
      if (location < 0 || location >= kPositions) continue;
      MsgWraithstonPos& p = r.positions[static_cast<size_t>(location)];
      const auto smith = j.value("smith", std::vector<int32_t>{});
      // A short list leaves the remaining holes empty, and values past the eighth are dropped.
      for (size_t k = 0; k < smith.size() && k < static_cast<size_t>(kHoles); ++k) p.smith[k] = smith[k];
      p.total_level = j.value("total_level", 0);
    }
  }
  return r;
}

std::string RoleWraithstone::ListFrame() const {
  SCGetWraithstonList list;
  list.wraithston_list = positions;
  return Frame(list);
}

std::string RoleWraithstone::SetStoneFrame() const {
  SCGetSetStoneList list;
  list.set_stone_list = set_stones;
  return Frame(list);
}

std::vector<std::string> RoleWraithstone::Pick(const nlohmann::json& f, RoleItems& items) {
  const int location = f.value("location", -1), trench = f.value("trench", -1);
  const int64_t llid = f.value("llid", int64_t{0});
  if (!InRange(location, trench, "pick")) return {};
  int gem = 0;
  // The request names the bag record by its series, while the hole stores the item id found there;
  // 0 after the loop means no record matched.
  for (const MsgItemRecord& r : items.bag)
    if (r.series == llid) gem = r.item_id;
  if (gem == 0) {
    std::fprintf(stderr, "devserver: gem pick of series %lld refused: not in the bag\n", static_cast<long long>(llid));
    return {};
  }
  std::vector<std::string> out = items.TakeOne(gem);
  MsgWraithstonPos& p = positions[static_cast<size_t>(location)];
  // Read before the hole is overwritten, or the old gem could not go back to the bag.
  const int replaced = p.smith[static_cast<size_t>(trench)];
  p.smith[static_cast<size_t>(trench)] = gem;
  out.push_back(PosFrame<SCGetWraithstonPick>(p));
  // A gem the new one replaces goes back to the bag.
  if (replaced != 0)
    for (auto& frame : items.AddItem(replaced, 1)) out.push_back(std::move(frame));
  return out;
}

std::vector<std::string> RoleWraithstone::Take(const nlohmann::json& f, RoleItems& items) {
  const int location = f.value("location", -1), trench = f.value("trench", -1);
  if (!InRange(location, trench, "take")) return {};
  MsgWraithstonPos& p = positions[static_cast<size_t>(location)];
  const int gem = p.smith[static_cast<size_t>(trench)];
  if (gem == 0) {
    std::fprintf(stderr, "devserver: gem take at {%d, %d} refused: the hole is empty\n", location, trench);
    return {};
  }
  // Emptied before PosFrame runs, so the answer shows the hole as 0.
  p.smith[static_cast<size_t>(trench)] = 0;
  std::vector<std::string> out{PosFrame<SCGetWraithstonTake>(p)};
  for (auto& frame : items.AddItem(gem, 1)) out.push_back(std::move(frame));
  return out;
}
