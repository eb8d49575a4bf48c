// AchieveData: construction, the achievement flags and counts, and the group lists.
#include "game/achieve/achieve_data.h"

#include <algorithm>
#include <tuple>

#include "base/log.h"
#include "config/server/strength_index.h"
#include "protocol/achieve_msg.h"

namespace {

// Display order of a group: not claimed before claimed (any non-zero reward is claimed), of two
// not claimed the finished one first, then ascending id.
auto DisplayKey(const AchieveRecord& r) {
  const int claimed = r.rewards != 0 ? 1 : 0;
  // A claimed record gets 0 here whether finished or not, so claimed ones are ordered by id alone.
  // Finished id 12 gives (0, 0, 12), unfinished id 3 gives (0, 1, 3) and claimed id 1 gives (1, 0,
  // 1), so they show as 12, 3, 1.
  const int unfinished = claimed ? 0 : (r.finishs != 0 ? 0 : 1);
  return std::make_tuple(claimed, unfinished, r.index_id);
}

// Empty lists that live as long as the program, so the getters can return a reference for an
// unknown group too.
const std::vector<AchieveRecord> kNoRecords;
const std::vector<std::shared_ptr<const AchieveTable>> kNoTables;

}  // namespace

// With -1 the loop over the tables runs no turn and has_table_ gets size 0, so no id is known.
int AchieveData::MaxAcheve() { return AchieveParam ? AchieveParam->max : -1; }

int AchieveData::Group() { return AchieveGroups ? static_cast<int>(AchieveGroups->size()) : 0; }

AchieveData::AchieveData() : Singleton(this, "[AchieveData] attempt to create singleton twice!") {}

AchieveData::~AchieveData() = default;

std::shared_ptr<const AchieveTable> AchieveData::GetAchieveConfig(int achieve_id) { return LoadAchieveConfig(achieve_id); }

std::shared_ptr<const AchieveEventTable> AchieveData::GetAchieveEventConfig() { return LoadAchieveEventConfig(); }

// The first matching row wins. The pointer leads into the table EquipStoveCfg holds, so it must
// not outlive that table.
const BadgeUpgradeRow* AchieveData::GetConfigData(int item_id) {
  const EquipStoveCfgTable* cfg = EquipStoveCfg.get();
  if (!cfg) return nullptr;
  for (const BadgeUpgradeRow& row : cfg->BadgeUpgrade)
    if (row.award.id == item_id) return &row;
  return nullptr;
}

std::optional<int> AchieveData::GetEquipIndex(int tab_index) {
  if (tab_index == TabIndex::achieve_medal) return STRENGTH_INDEX::Decoration;
  return std::nullopt;
}

void AchieveData::SetTotalConfigAchieveData() {
  // Set before the work, so an EnsureConfig reached during the build returns at once instead of
  // starting it again.
  config_read_ = true;
  const int max_id = MaxAcheve();
  const int groups = Group();
  // The two liveness lists point at rows inside these tables, so they are emptied together with
  // them. reward_flag_t is kept: the new records start with both flags 0 and take theirs from it
  // at the next recount.
  tables_.clear();
  active_list.clear();
  active_prize.clear();
  total_group.clear();
  has_table_.assign(static_cast<size_t>(std::max(max_id + 1, 0)), false);
  // One list more than AchieveGroups has entries, since groups count from 0 to Group: 8 entries
  // make the 9 groups 0 to 8.
  achieve_data.assign(static_cast<size_t>(groups + 1), {});
  single_group_config.assign(static_cast<size_t>(groups + 1), {});
  event_table_ = GetAchieveEventConfig();

  for (int id = 0; id <= max_id; ++id) {
    std::shared_ptr<const AchieveTable> table = GetAchieveConfig(id);
    const AchieveRow* row = table ? table->Nth(1) : nullptr;
    if (!row) continue;
    // Marked before the checks below, so an achievement left out of the lists still counts as
    // known and can take flags from messages.
    has_table_[static_cast<size_t>(id)] = true;
    if (!row->isDelete) {
      DebugLog("[AchieveData] achievement ", id, " has no isDelete: left out");
      continue;
    }
    if (*row->isDelete) continue;
    if (!row->conds || row->conds->empty()) {
      DebugLog("[AchieveData] achievement ", id, " has no conds: left out");
      continue;
    }
    // showPos 0 goes to an achievement group and showPos 2 to the liveness window, where groupId 0
    // is a task and another value a prize. Rows with other positions are not kept.
    if (row->showPos == 0) {
      if (row->groupId < 0 || row->groupId > groups) {
        DebugLog("[AchieveData] achievement ", id, " names group ", row->groupId, ", which does not exist: left out");
        continue;
      }
      const AchieveCond& cond = row->conds->front();
      const size_t g = static_cast<size_t>(row->groupId);
      single_group_config[g].push_back(table);
      achieve_data[g].push_back({row->name, id, cond.eventId, cond.count, 0, 0});
      total_group[id] = {row->groupId};
    } else if (row->showPos == 2) {
      (row->groupId == 0 ? active_list : active_prize).push_back(row);
    } else {
      continue;
    }
    // Keeps the table alive for the raw row pointers stored above; moving the shared pointer does
    // not move the table.
    tables_.push_back(std::move(table));
  }
  // Stable, so prizes that need the same points stay in ascending id order, the order in which the
  // loop added them.
  std::stable_sort(active_prize.begin(), active_prize.end(),
                   [this](const AchieveRow* a, const AchieveRow* b) { return GetPrizeNeedPoints(*a) < GetPrizeNeedPoints(*b); });
}

void AchieveData::SetAchieveData(const SCAchieveInfo& msg) {
  if (!msg.reward_flag_t && !msg.type_flag_t) {
    DebugLog("[AchieveData] SCAchieveInfo without flags and counts: nothing changed");
    return;
  }
  EnsureConfig();
  const int max_id = MaxAcheve();
  if (msg.reward_flag_t) {
    const std::vector<uint32_t>& flags = *msg.reward_flag_t;
    for (size_t k = 0; k < flags.size(); ++k) {
      for (int j = 0; j < 4; ++j) {
        // Each entry carries four ids in its low eight bits, two bits per id, finished first and
        // claimed second. Entry 2 with the value 13 (binary 1101) makes id 8 finished and not
        // claimed, id 9 finished and claimed, and ids 10 and 11 neither.
        const int64_t id = static_cast<int64_t>(k) * 4 + j;
        if (id > max_id) break;
        reward_flag_t[static_cast<int>(id)] = {static_cast<int32_t>((flags[k] >> (2 * j)) & 1u),
                                               static_cast<int32_t>((flags[k] >> (2 * j + 1)) & 1u)};
      }
      // The break above leaves only the inner loop; this one stops reading entries whose first id
      // already lies past the highest.
      if (static_cast<int64_t>(k) * 4 > max_id) break;
    }
  }
  // Events the message does not name keep the count they had.
  if (msg.type_flag_t)
    for (const MsgAchieveEventCount& c : *msg.type_flag_t) achieve_id_need[c.eventid] = {c.counts};

  const size_t groups = achieve_data.size();
  // Sizing these two lists is what marks the first full state as received: until then they are
  // empty and all group flags read 0.
  data_number_tab.assign(groups, 0);
  data_index_tab.assign(groups, 0);
  for (size_t g = 0; g < groups; ++g) {
    const int n = RecountGroup(static_cast<int>(g));
    data_number_tab[g] = n;
    data_index_tab[g] = n > 0 ? 1 : 0;
  }
}

int AchieveData::RecountGroup(int group) {
  EnsureConfig();
  if (group < 0 || static_cast<size_t>(group) >= achieve_data.size()) return 0;
  std::vector<AchieveRecord>& list = achieve_data[static_cast<size_t>(group)];
  int claimable = 0;
  for (AchieveRecord& r : list) {
    // A record whose id has no stored flags keeps the values it has.
    if (auto it = reward_flag_t.find(r.index_id); it != reward_flag_t.end()) {
      r.finishs = it->second.finish;
      r.rewards = it->second.reward;
    }
    if (r.finishs == 1 && r.rewards == 0) ++claimable;
  }
  // The id is part of the key and is unique within a group, so the order is fully determined
  // without a stable sort.
  std::sort(list.begin(), list.end(), [](const AchieveRecord& a, const AchieveRecord& b) { return DisplayKey(a) < DisplayKey(b); });
  return claimable;
}

void AchieveData::RecountOne(int achieve_id) {
  EnsureConfig();
  auto it = total_group.find(achieve_id);
  // Only group achievements are in total_group. For a liveness row the caller has already changed
  // the stored flag, and there is no group to recount.
  if (it == total_group.end()) return;
  const int group = it->second.group;
  const int n = RecountGroup(group);
  // Before the first full state the counts stay unset.
  if (static_cast<size_t>(group) < data_index_tab.size()) {
    data_number_tab[static_cast<size_t>(group)] = n;
    data_index_tab[static_cast<size_t>(group)] = n > 0 ? 1 : 0;
  }
}

bool AchieveData::IsKnownId(int achieve_id) const {
  EnsureConfig();
  // The sign is checked before the cast, which would turn a negative id into a huge index.
  return achieve_id >= 0 && static_cast<size_t>(achieve_id) < has_table_.size() && has_table_[static_cast<size_t>(achieve_id)];
}

void AchieveData::SetSuccessData(const SCFinishOneAchieve& msg) {
  if (!IsKnownId(msg.achieve_id)) {
    DebugLog("[AchieveData] SCFinishOneAchieve for achievement ", msg.achieve_id, ", which has no table: ignored");
    return;
  }
  // Creates the entry when the id had none, with reward 0; an existing claimed mark is left as it
  // is.
  reward_flag_t[msg.achieve_id].finish = 1;
  badge_id = msg.badge_id;
  RecountOne(msg.achieve_id);
}

void AchieveData::SetRewardResultData(const SCAchieveRewardResult& msg) {
  if (!IsKnownId(msg.achieve_id)) {
    DebugLog("[AchieveData] SCAchieveRewardResult for achievement ", msg.achieve_id, ", which has no table: ignored");
    return;
  }
  // Changes the claimed mark alone. The recount then moves the record behind the unclaimed ones of
  // its group.
  reward_flag_t[msg.achieve_id].reward = msg.result;
  RecountOne(msg.achieve_id);
}

void AchieveData::SetTouchEvent(const SCAchieveFinishEventtRigger& msg) {
  // The message's count also for an event seen for the first time: the server's number is the
  // progress, so the tracker shows it at once.
  achieve_id_need[msg.eventid] = {msg.achieve_count};
}

void AchieveData::SetBadgeListData(const SCAchieveBadgeList& msg) { badge_list = msg.badge_list; }

AchieveFlag AchieveData::GetAwardType(int achieve_id) const {
  // Searched with find, so asking about an id adds no entry to the map.
  auto it = reward_flag_t.find(achieve_id);
  return it == reward_flag_t.end() ? AchieveFlag{} : it->second;
}

AchieveEventCount AchieveData::GetEventCount(int event_id) const {
  auto it = achieve_id_need.find(event_id);
  return it == achieve_id_need.end() ? AchieveEventCount{} : it->second;
}

std::vector<std::string> AchieveData::GetAchieveNameList() const {
  std::vector<std::string> names;
  if (!AchieveGroups) return names;
  for (const AchieveGroupRow& row : *AchieveGroups) {
    if (names.size() >= 9) break;
    names.push_back(row.name);
  }
  return names;
}

const std::vector<AchieveRecord>& AchieveData::GetAchieveListData(int group) const {
  EnsureConfig();
  if (group < 0 || static_cast<size_t>(group) >= achieve_data.size()) return kNoRecords;
  // This is the stored list itself: the next recount of the group reorders it, and a rebuild
  // replaces it, so callers should not hold iterators or records across messages.
  return achieve_data[static_cast<size_t>(group)];
}

const std::vector<std::shared_ptr<const AchieveTable>>& AchieveData::GetGroupData(int group) const {
  EnsureConfig();
  if (group < 0 || static_cast<size_t>(group) >= single_group_config.size()) return kNoTables;
  return single_group_config[static_cast<size_t>(group)];
}

int AchieveData::GetAchievementData() const {
  // Before the first full state the list is empty and the answer is 0.
  for (int v : data_index_tab)
    if (v == 1) return 1;
  return 0;
}

int AchieveData::GroupFlag(int group) const {
  // The size check also covers the time before the first full state, when no group has a flag yet.
  if (group < 0 || static_cast<size_t>(group) >= data_index_tab.size()) return 0;
  return data_index_tab[static_cast<size_t>(group)] == 1 ? 1 : 0;
}

void AchieveData::SetTabbarIndex(std::optional<int> achieve_id) {
  if (!achieve_id) {
    tabbar_index = 0;
    return;
  }
  // Group 0 is the one the window shows anyway: it is not searched.
  EnsureConfig();
  // An id found in none of these groups leaves tabbar_index at its earlier value.
  for (size_t g = 1; g < achieve_data.size(); ++g)
    for (const AchieveRecord& r : achieve_data[g])
      if (r.index_id == *achieve_id) {
        tabbar_index = static_cast<int>(g);
        return;
      }
}
