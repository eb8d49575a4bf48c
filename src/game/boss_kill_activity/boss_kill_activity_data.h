#pragma once
// BossKillActivityData: the first-kill and first-drop lists. The display lists come once from
// BossFirstKillConfig, at their first read (each position holds its row's key: the boss's monster
// id, or the dropped item's id); the takers are the player_data of the last message of each kind, the names of
// the players who took a place, by entry key. A key without a configuration row is kept and
// drawn by nobody.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/server/server_rows.h"
#include "game/common/view_def.h"

// The growth gift window's first-kill and first-drop pages.
namespace TabIndex {
inline constexpr int boss_first_kill = 1;
inline constexpr int boss_first_burst = 2;
}  // namespace TabIndex

class BossKillActivityData : public Singleton<BossKillActivityData> {
 public:
  using PlayerData = std::map<int32_t, std::vector<std::string>>;
  // The configuration row of an entry, whichever list it is on (sceneid 0 on first drops).
  struct EntryInfo {
    int index = 0;
    int sceneid = 0;
    int MaxCount = 0;
    AwardList Award;
  };

  BossKillActivityData();

  // The page's keys in display order (TabIndex::boss_first_kill or boss_first_burst).
  const std::vector<int>& GetDataList(int tab) const;
  // The entry's name and its colour (RRGGBB): a boss's entity name in FF3C3C, or the item's
  // name and colour; empty for an item without a configuration.
  std::pair<std::string, std::string> GetDataName(int tab, int key) const;
  std::optional<EntryInfo> GetDataInfo(int tab, int key) const;
  // The takers' names, or null when the last message named nobody for the entry.
  const std::vector<std::string>* GetDataPlayerInfo(int tab, int key) const;
  // Places left: MaxCount minus the takers (below 0 when the server names more).
  int GetPlacesLeft(int tab, int key) const;

  void SetFirstKillData(PlayerData data) { kill_data_ = std::move(data); }
  void SetFirstDropData(PlayerData data) { drop_data_ = std::move(data); }

 private:
  // Built by the first GetDataList, so the boot does not read the table.
  void BuildLists() const;
  mutable bool lists_built_ = false;
  mutable std::vector<int> kill_list_, drop_list_;
  PlayerData kill_data_, drop_data_;
};
