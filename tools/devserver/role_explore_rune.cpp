/*
 * Runs one role's scripted rune hunt. Read checks the scenario section, Starting copies it into a
 * role, and draws, moves to the bag and claims then change that copy and return the frames to
 * send. Draw fills the warehouse under fresh series, and MoveToBag takes items out by those
 * series.
 */
#include "role_explore_rune.h"

#include <stdexcept>

#include "base/bits.h"
#include "base/fields_json.h"
#include "frame.h"
#include "role_items.h"
#include "server_table.h"

RoleExploreRune::Section RoleExploreRune::Read(const std::optional<nlohmann::json>& section) {
  Section out;
  if (!section) return out;
  refl::FromJson(*section, out, "rune");
  for (const auto& [kind, lists] : out.draws)
    if (kind < 1 || kind > 3) throw std::runtime_error("rune.draws." + std::to_string(kind) + " is not a draw kind (1 to 3)");
  for (size_t k = 0; k < out.warehouse.size(); ++k) {
    MsgExploreItemRecord& w = out.warehouse[k];
    if (w.item_id <= 0 || w.num < 0)
      throw std::runtime_error("rune.warehouse[" + std::to_string(k) + "] names no item or a negative count");
    // A zero count is accepted and becomes one, so no starting entry is empty.
    if (w.num == 0) w.num = 1;
  }
  return out;
}

RuneTable RoleExploreRune::ReadTable(const std::string& assets_dir) {
  RuneTable t;
  devserver::ReadServerTable(assets_dir, server_path::kRuneCfg, "RuneCfg", t);
  return t;
}

RoleExploreRune RoleExploreRune::Starting(const Section& section) {
  RoleExploreRune r;
  r.lib_index = section.lib_index;
  r.my_records = section.my_records;
  r.world_records = section.world_records;
  r.total_times = section.total_times;
  r.reward_flag = section.reward_flag;
  r.draws = section.draws;
  for (MsgExploreItemRecord w : section.warehouse) {
    // Any series in the scenario is overwritten: starting items get 900000, 900001 and so on, and
    // later draws continue from there.
    w.series = r.next_series++;
    r.warehouse.push_back(w);
  }
  return r;
}

std::string RoleExploreRune::StoreFrame() const {
  SCRuneStoreData m;
  m.storage_list = warehouse;
  return Frame(m);
}

std::string RoleExploreRune::LibIndexFrame() const { return Frame(SCRuneLibIndex{.lib_index = lib_index}); }

std::string RoleExploreRune::RecordFrame() const {
  SCRuneAllRecord m;
  m.record_per_list = my_records;
  m.record_ser_list = world_records;
  return Frame(m);
}

std::string RoleExploreRune::RewardInfoFrame(int64_t day_end) const {
  return Frame(SCRuneRewardInfo{.end_time = day_end, .reward_flag = reward_flag, .total_times = total_times});
}

std::vector<std::string> RoleExploreRune::Draw(int kind, const RuneTable& table, const std::string& role_name, int64_t day_end) {
  // Kinds count from 1 and rows from 0, so kind 2 reads cost[1]. A kind outside the table has no
  // row and counts as one draw.
  const RuneCostRow* row = kind >= 1 && static_cast<size_t>(kind) <= table.cost.size() ? &table.cost[static_cast<size_t>(kind) - 1] : nullptr;
  const int num = row && row->num > 0 ? row->num : 1;
  size_t& done = draws_done[kind];
  std::vector<int32_t> ids;
  if (auto it = draws.find(kind); it != draws.end() && done < it->second.size()) {
    // An empty scripted list wins nothing, yet still uses up its turn and raises total_times.
    ids = it->second[done];
  } else {
    // The default: `num` prizes from the library's first show list, in order.
    const size_t lib = lib_index >= 1 && static_cast<size_t>(lib_index) <= table.clientShow.size() ? static_cast<size_t>(lib_index) - 1 : 0;
    const std::vector<int32_t>* show =
        lib < table.clientShow.size() && !table.clientShow[lib].empty() ? &table.clientShow[lib][0] : nullptr;
    // The start moves on by one for each earlier draw of this kind, scripted ones included. With
    // num 10 and 12 prizes, done 4 gives positions 4 to 11, then 0 and 1.
    for (int k = 0; k < num && show && !show->empty(); ++k) ids.push_back((*show)[(done + static_cast<size_t>(k)) % show->size()]);
  }
  ++done;
  SCRuneXunBaoResult result;
  for (int32_t id : ids) {
    MsgExploreItemRecord r;
    r.item_id = id;
    r.num = 1;
    r.series = next_series++;
    r.index = static_cast<int32_t>(warehouse.size());
    warehouse.push_back(r);
    result.treasures.push_back(r);
    my_records.push_back({id});
    world_records.push_back({id, role_name});
  }
  // The size test must come first, since on a shorter list end() - kRecordLines would lie before
  // begin(). A list of 53 loses its oldest 3.
  if (my_records.size() > kRecordLines) my_records.erase(my_records.begin(), my_records.end() - kRecordLines);
  if (world_records.size() > kRecordLines) world_records.erase(world_records.begin(), world_records.end() - kRecordLines);
  total_times += num;
  return {Frame(result), RewardInfoFrame(day_end)};
}

std::vector<std::string> RoleExploreRune::MoveToBag(int64_t series, RoleItems& items) {
  SCRuneMoveToBag moved;
  std::vector<MsgExploreItemRecord> kept, gone;
  // A series that matches nothing leaves `gone` empty, and the reply is one frame with an empty
  // list.
  for (const MsgExploreItemRecord& r : warehouse) (series == 0 || r.series == series ? gone : kept).push_back(r);
  warehouse = std::move(kept);
  for (const MsgExploreItemRecord& r : gone) moved.item_list.push_back(r.series);
  std::vector<std::string> out{Frame(moved)};
  for (const MsgExploreItemRecord& r : gone)
    for (std::string& f : items.AddItem(r.item_id, r.num, r.is_bind)) out.push_back(std::move(f));
  return out;
}

// Only the flag changes: no item is handed out, and repeating a claim leaves the flags as they
// were.
std::string RoleExploreRune::ClaimReward(int index, int64_t day_end) {
  reward_flag = bit::SetBitByIndex(reward_flag, index, true);
  return RewardInfoFrame(day_end);
}
