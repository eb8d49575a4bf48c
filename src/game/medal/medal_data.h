#pragma once
// MedalData: the medal book's model. It keeps the medals' levels as the server sends them (pages
// of entries in medal order) and answers the window and the reminder from the table: the next
// cost of a medal, what the role holds toward it, the attribute rows of a level, the red dots and
// the book's battle power. The window shows and raises page 1.
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "base/singleton.h"
#include "config/server/medal_book_table.h"
#include "game/four_inages/four_inages_data.h"
#include "protocol/medal_msg.h"

// The medal book's reminder and its HUD group.
namespace RemindName {
inline constexpr const char* MedalView = "MedalView";
}  // namespace RemindName
namespace RemindGroupName {
inline constexpr const char* MedalGroup = "MedalGroup";
}  // namespace RemindGroupName

class MedalData : public Singleton<MedalData> {
 public:
  // The page the window shows and raises.
  static constexpr int kShownPage = 1;

  MedalData();

  // A medal's next cost: the first cost of the level after the current one (of the top level
  // once there), and whether the medal has reached its top level. No configuration: no cost and
  // full.
  struct NextCost {
    std::optional<ConsumeEntry> cost;
    bool full = true;
  };

  void SetLevelList(const std::vector<std::vector<MsgMedalLevel>>& list);
  // The entry of the same page and index takes the new level; false (nothing changes) for an
  // entry the list does not hold.
  bool AddLevelList(const MsgMedalLevel& entry);
  const std::vector<std::vector<MsgMedalLevel>>& level_list() const { return level_list_; }

  // The level of medal `index` of page 1; 0 without an entry.
  int GetLevel(int index) const;
  // Page 1's medals; null without the table.
  static const MedalPage* GetMedaCfg();
  // The number of levels of medal `index` of page 1 (its top level); 0 without configuration.
  static int GetMaxLevel(int index);
  NextCost GetMedalUpgradeConsume(int index = 1) const;
  // What the role holds toward the medal's next cost: the unbound copies of an item, the role's
  // amount of a currency; 0 without a cost.
  int64_t MedalBagNum(int index) const;
  // The attributes of page 1's medal at `level` (level 0: level 1's kinds at 0) and at the next
  // level (none at the top).
  struct LevelAttrs {
    AttrListF cur, next;
  };
  static LevelAttrs GetMedalAttr(int index, int level);
  // The window's rows: one per current row, with the next row beside it below the top level.
  static std::vector<FourInagesAttrLine> GetMedalAttrShow(int index, int level);
  // The red dot of page 1's medal at its index: a next cost that the role holds, below the top.
  bool IsMedalUpgradable(int index) const;
  // The reminder: the medals of every page whose next level's first cost has a count above 0
  // that the role holds.
  int GetMedalNum() const;
  // The battle power of every medal's current level, each entry's score floored.
  int64_t GetTotalBattle() const;
  bool IsConsumeItemChange(int item_id) const { return consumeItemids.count(item_id) > 0; }
  // Whether some level costs the currency of that award type.
  bool IsConsumeCurrency(int award_type) const { return consumeCurrencies.count(award_type) > 0; }

  std::set<int> consumeItemids;
  std::set<int> consumeCurrencies;

 private:
  std::vector<std::vector<MsgMedalLevel>> level_list_;
};
