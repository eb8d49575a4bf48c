/*
 * Supplies the rows of the first-kill and first-drop pages by joining two sources on the entry
 * key: the fixed configuration table and the takers last sent by the server. The order of the rows
 * comes from the configuration alone and is worked out once, while names, awards and places left
 * are looked up at each call. In these lookups a tab other than boss_first_kill is taken as the
 * first-drop page.
 */
#include "game/boss_kill_activity/boss_kill_activity_data.h"

#include <algorithm>

#include "config/server/boss_first_kill_table.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/view_def.h"

namespace {
constexpr const char* kBossNameColour = "FF3C3C";

// The keys of a keyed table in the order of their rows' index.
template <typename Rows>
std::vector<int> KeysByIndex(const Rows& rows) {
  // Pairs of (index, key) are sorted by index alone. Key 30 with index 2 and key 50 with index 1
  // come out as 50, 30; rows with equal indexes keep the table's order.
  std::vector<std::pair<int, int>> order;
  for (const auto& [key, row] : rows) order.emplace_back(row.index, key);
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> keys;
  keys.reserve(order.size());
  for (const auto& [index, key] : order) keys.push_back(key);
  return keys;
}
}  // namespace

BossKillActivityData::BossKillActivityData()
    : Singleton(this, "[BossKillActivityData] Attemp to create a singleton twice !") {}

// Const because GetDataList calls it on first read; the lists and the flag are mutable for that.
// The flag is set before the table check, so without a table both lists stay empty and are not
// built again.
void BossKillActivityData::BuildLists() const {
  lists_built_ = true;
  if (!BossFirstKillConfig) return;
  kill_list_ = KeysByIndex(BossFirstKillConfig->BossInfo);
  drop_list_ = KeysByIndex(BossFirstKillConfig->FirstDrop);
}

const std::vector<int>& BossKillActivityData::GetDataList(int tab) const {
  if (!lists_built_) BuildLists();
  return tab == TabIndex::boss_first_kill ? kill_list_ : drop_list_;
}

std::pair<std::string, std::string> BossKillActivityData::GetDataName(int tab, int key) const {
  if (tab == TabIndex::boss_first_kill)
    return {Lang::Instance ? Lang::Instance->Text("EntityName", "m" + std::to_string(key)) : "", kBossNameColour};
  const ItemConfigRecord* cfg = ItemData::Config(key);
  if (!cfg) return {"", ""};
  return {cfg->name, cfg->color};
}

std::optional<BossKillActivityData::EntryInfo> BossKillActivityData::GetDataInfo(int tab, int key) const {
  if (!BossFirstKillConfig) return std::nullopt;
  if (tab == TabIndex::boss_first_kill) {
    auto it = BossFirstKillConfig->BossInfo.find(key);
    if (it == BossFirstKillConfig->BossInfo.end()) return std::nullopt;
    return EntryInfo{it->second.index, it->second.sceneid, it->second.MaxCount, it->second.Award};
  }
  auto it = BossFirstKillConfig->FirstDrop.find(key);
  if (it == BossFirstKillConfig->FirstDrop.end()) return std::nullopt;
  // A first drop has no scene, hence the 0.
  return EntryInfo{it->second.index, 0, it->second.MaxCount, it->second.Award};
}

const std::vector<std::string>* BossKillActivityData::GetDataPlayerInfo(int tab, int key) const {
  const PlayerData& data = tab == TabIndex::boss_first_kill ? kill_data_ : drop_data_;
  auto it = data.find(key);
  return it == data.end() ? nullptr : &it->second;
}

// A missing row counts as 0 places and missing takers as 0 names. MaxCount 5 with two names leaves
// 3; before any message the full MaxCount is left.
int BossKillActivityData::GetPlacesLeft(int tab, int key) const {
  const auto info = GetDataInfo(tab, key);
  const auto* names = GetDataPlayerInfo(tab, key);
  return (info ? info->MaxCount : 0) - (names ? static_cast<int>(names->size()) : 0);
}
