#pragma once
// The row shapes that the server's exported tables share: the award entry (one reward), the
// attribute entry (one attribute amount) and the consume entry (one cost). Every table of the
// server folders spells their fields this way; readers turn them into item cells, attribute
// sums and bag checks with the helpers below.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "base/fields.h"

// `type` of an award or consume entry: 0 is an item (then `id` is its item id); every other
// value is a resource kind of the server's award-type enumeration and `id` is 0. The numbers
// that the shipped tables carry are the server's; the kinds no table carries have numbers of
// our own from 201 up, so they never meet a kind that a table uses (tables also carry 2, 6, 7,
// 15, 44, 52 and 68, which no client rule names). A plain enumeration in a namespace, so code
// writes tagAwardType::qatMoney and compares it with table numbers without casts.
namespace tagAwardType {
enum : int32_t {
  qatEquipment = 0,       // a real item: the entry's id is its item id
  qatBindMoney = 3,       // bound coin
  qatMoney = 4,           // coin
  qatBindYuanbao = 5,     // bound gold
  qatYuanbao = 10,        // gold
  TIAN_DAO_COIN = 22,
  qatBabySkillPoint = 74, // the demon value
  qatExp = 201,
  qatGuildContribution = 202,
  qatOfficialPostValue = 203,
  qatActivityScore = 204,
  qatBabyPracticeVal = 205,
  qatDmkjJifen = 206,
  qatHonorPoint = 207,
  qatElementFire = 208,
  qatAchievePoint = 209,  // achievement points
};
}  // namespace tagAwardType

struct AwardEntry {
  int32_t type = 0;
  int32_t id = 0;
  int32_t count = 0;
  std::optional<int32_t> bind;         // 1 given bound, 0 unbound
  std::optional<int32_t> effect;       // UI effect the reward cell plays over the item
  std::optional<int32_t> superscript;  // corner mark of the reward cell
  // Carried for the server only.
  std::optional<int32_t> importantLevel;
  std::optional<int32_t> quality;
  std::optional<int32_t> strong;
  // Some lists offer one entry per profession (1..3); absent or 0: for every profession.
  std::optional<int32_t> job;
  FIELDS(type, id, count, bind, effect, superscript, importantLevel, quality, strong, job)

  bool IsItem() const { return type == tagAwardType::qatEquipment; }
  bool IsForJob(int32_t player_job) const { return !job || *job == 0 || *job == player_job; }
};

struct AttrEntry {
  int32_t type = 0;  // attribute kind (GAME_ATTRIBUTE_TYPE)
  int32_t value = 0;
  std::optional<int32_t> job;  // 1..3: for that profession only; absent or 0: for every one
  FIELDS(type, value, job)

  bool IsForJob(int32_t player_job) const { return !job || *job == 0 || *job == player_job; }
};

// An attribute entry whose amount may be a fraction (0.005); the tables that have them say so.
struct AttrEntryF {
  int32_t type = 0;
  double value = 0;
  std::optional<int32_t> job;
  FIELDS(type, value, job)
};

struct ConsumeEntry {
  int32_t type = 0;
  int32_t id = 0;  // item id for type 0; 0 or absent for a resource
  int32_t count = 0;
  std::optional<int32_t> bind;  // 0, 1 or -1
  FIELDS(type, id, count, bind)

  bool IsItem() const { return type == tagAwardType::qatEquipment; }
  // `{}` in a cost list: a placeholder that costs nothing.
  bool IsEmpty() const { return count == 0 && id == 0 && type == 0; }
};

using AwardList = std::vector<AwardEntry>;
using AttrList = std::vector<AttrEntry>;
using AttrListF = std::vector<AttrEntryF>;
using ConsumeList = std::vector<ConsumeEntry>;

// What a reward cell shows for an award entry.
struct AwardItemCell {
  int32_t item_id = 0;
  int32_t num = 0;
  int32_t is_bind = 0;
  int32_t effect = 0;
  int32_t superscript = 0;
  FIELDS(item_id, num, is_bind, effect, superscript)
};

// Resource kind -> the item that stands for it in a cell (the item model's virtual item ids).
using VirtualItemIdFn = std::function<int32_t(int32_t type)>;

// The cell of one entry: an item shows itself; a resource shows the display item of its kind
// (0 when no lookup is given or it knows none).
AwardItemCell ToItemCell(const AwardEntry& e, const VirtualItemIdFn& virtual_item_id = {});
// The cells of a list, in list order.
std::vector<AwardItemCell> ToItemCells(const AwardList& list, const VirtualItemIdFn& virtual_item_id = {});

// The entries for one profession: those without a profession and those for `job`.
AttrList AttrsForJob(const AttrList& list, int32_t job);
// Sums the values by kind; kinds keep the order of their first appearance. The sum is taken in
// 64 bits and held at the 32-bit limits, so a long list of large values cannot wrap around.
AttrList AddAttrs(const AttrList& a, const AttrList& b);
// The same rule for lists whose amounts may be fractions (held at the same limits).
AttrListF AddAttrs(const AttrListF& a, const AttrListF& b);

// True when the list asks for nothing: it is empty or holds only empty entries.
bool CostsNothing(const ConsumeList& list);

// The player's holdings as the bag model answers them: held(item id, 0) is the bag count of an
// item, bound and unbound together; held(0, kind) the amount of a resource kind (tagAwardType).
using HeldAmountFn = std::function<int64_t(int32_t item_id, int32_t award_type)>;

// What the player holds toward an entry of `type` and `id`: the item's bag count for an item,
// the kind's amount for a resource; 0 without a lookup.
int64_t HeldToward(int32_t type, int32_t id, const HeldAmountFn& held);

// True when the holdings cover every entry of a cost list in its count (an entry of count 0, the
// empty placeholder among them, costs nothing). Works on every entry shape that has `type`, `id`
// and `count`: tables give their cost entries fields of their own.
template <class Entry>
bool ConsumesCovered(const std::vector<Entry>& list, const HeldAmountFn& held) {
  for (const Entry& e : list)
    if (e.count > 0 && HeldToward(e.type, e.id, held) < e.count) return false;
  return true;
}
