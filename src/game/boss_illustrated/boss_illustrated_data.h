#pragma once
// BossIllustratedData: the client's copy of the boss card manual. The slots come from the
// configuration (by group and index, and by every card item id that fits them); the manual as
// the windows show it is rebuilt from the slots at every info message, the server's cards put on
// the slots they name. The bag scan files the bag's cards by devour filter and by group, and
// marks the slots that show a red dot: a slot for which the bag holds a better card (or any card
// while it is locked), and, for a card the bag holds that its activated slot does not need,
// every card of its group that can still gain a level (that bag card can be devoured).
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/server/boss_manual_table.h"
#include "game/common/common_struct.h"
#include "game/common/role_attr_format.h"

// The boss card manual's reminder and its HUD group.
namespace RemindName {
inline constexpr const char* BossIllustrated = "BossIllustrated";
}  // namespace RemindName
namespace RemindGroupName {
inline constexpr const char* BossIllustratedGroup = "BossIllustratedGroup";
}  // namespace RemindGroupName

// A slot as the manual shows it: the server's card on an activated slot, or the slot's own card
// while it is locked (no nLevel, no nExp).
struct BossIllustratedCard {
  int32_t Group = 0;
  int32_t index = 0;
  int32_t itemId = 0;
  std::optional<int32_t> nLevel;
  std::optional<int64_t> nExp;
  int32_t bossId = 0;
  bool IsActivated() const { return nLevel.has_value() && nExp.has_value(); }
};

struct SCBossIllustratedInfo;

class BossIllustratedData : public Singleton<BossIllustratedData> {
 public:
  // Card qualities (the card item's show_quality).
  struct Quality {
    enum : int { Write = 0, Green = 1, Blue = 2, Purple = 3, Orange = 4, Red = 5 };
  };
  // The devour filter: t selects the cards of quality t or lower; All every card.
  struct QualityType {
    enum : int { All = 0, GreenDown = 1, BlueDown = 2, PurpleDown = 3, OrangeDown = 4, RedDown = 5 };
  };
  static constexpr int kFilters = 6;
  static constexpr int64_t kNoLimit = 999999;

  using Slot = std::pair<int, int>;  // (group, index)
  using Group = std::map<int, BossIllustratedCard>;
  struct Better {
    ItemRecord data;
    int show_quality = 0;
  };
  struct LevelSuit {
    AttrListF cur_attr, next_attr;
    int64_t level_sum = 0;
    int32_t next_need = 0, cur_need = 0;
  };
  struct QualitySuit {
    AttrListF cur_attr, next_attr;
    int32_t cur_quality = 0, next_quality = 0;
    int cur_count = 0, next_count = 0;
    int32_t cur_need = 0, next_need = 0;
  };

  BossIllustratedData();

  // ---- configuration ----
  static const BossManualTable& GetConfig();
  int64_t GetTodayTotalLimitExp() const { return GetConfig().EveryDayExp; }
  // A card item's quality (its config's show_quality); 0 without a config.
  static int CardQuality(int item_id);
  static bool IsCard(int item_id);

  // ---- the manual ----
  // Rebuilds the manual from the configured slots and the server's cards.
  void SetActivateIllustratedData(const SCBossIllustratedInfo& msg);
  int64_t GetTodayLimitExp() const { return n_limit_exp; }
  void SetTodayLimitExp(int64_t n) { n_limit_exp = n; }
  const std::map<int, Group>& GetAllConfing() const { return all_boss; }
  // The record in a slot's place; nullopt when there is none.
  std::optional<BossIllustratedCard> GetEachGroupConfing(int group, int index) const;
  // A group's records; empty for a group the manual lacks.
  const Group& GetEachGroupConfing(int group) const;
  // (slots, activated, locked) of a group.
  std::array<int, 3> GetEachGroupNum(int group) const;
  const BossManualSlotRow* GetIllustratedPosDataByID(int item_id) const;

  // ---- the bag ----
  // Rescans the bag and recounts the reminder.
  void SetIllustratedByBag();
  const std::vector<ItemRecord>& GetIllustratedByBag(int filter = QualityType::All) const;
  const std::vector<ItemRecord>& GetIllustratedByGroup(int group) const;
  // The bag cards a slot of the group may devour: those of the filter whose slot lies in the
  // group, is activated and holds a card of their quality or higher.
  std::vector<ItemRecord> GetIllustratedSameGroup(int group, int index, int filter) const;
  const Better* GetMaxBetterBossItem(int group, int index) const;
  bool GetIsShowRemindCell(int item_id) const;
  bool GetIsRemind(int group, int index) const;
  // The marked slots of a group; empty when none.
  std::set<int> GetIsRemind(int group) const;
  int GetRemindNum() const { return static_cast<int>(remind_show.size()); }

  // ---- levels and attributes ----
  bool GetIsMaxLevel(int level, int quality) const;
  int64_t GetLimitExp(int item_id) const;
  int64_t GetChangeExp(int item_id, int64_t num) const;
  AttrListF GetCurAttr(int group, int level, int item_id) const;
  LevelSuit GetGroupLevelAttr(int group) const;
  QualitySuit GetGroupQualityAttr(int group) const;
  AttrListF GetToTalAttr() const;
  // A copy of the next rows, each with its rise mark.
  struct ShownAttr {
    AttrShowRow row;
    bool b_show = false;
  };
  static std::vector<ShownAttr> GetAttrIsShow(const AttrShowList& cur, const AttrShowList& next);

 private:
  void SetIllustratedData();
  void SetIllustratedBetterByGroup(const ItemRecord& card);
  const BossIllustratedCard* Record(int group, int index) const;

  std::map<int, std::map<int, BossManualSlotRow>> all_defalut_boss;
  std::map<int, Slot> all_boss_id;
  std::map<int, Group> all_boss;
  int64_t n_limit_exp = 0;
  std::array<std::vector<ItemRecord>, kFilters> all_bag_illustrated;
  std::map<int, std::vector<ItemRecord>> all_bag_id;
  std::set<Slot> remind_show;
  std::map<int, bool> show_remind_id;
  std::map<Slot, Better> better_remind_id;
};
