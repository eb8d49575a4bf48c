#pragma once
// The draw config of the wheel pages (the recharge, bento and lantern wheels, the marble board,
// the fishing page, and the operation framework's draw pages): the sub-table of a host window's
// server config that comes with the page's record. It is a loaded table, so it is read only:
// the slot lookups hand out pointers into it, and the marble board's table is built from a copy.
#include <cstdint>
#include <optional>
#include <vector>

#include "base/fields.h"
#include "config/server/server_rows.h"

// One slot of a slot library: `index` its place on the wheel (1 to 8 on the eight-slot wheels),
// `pos` its place in its library, `LibID` the library's id (read from a library's first entry),
// the reward (`type`, `id`, `count`), `prob` for the slot cell, `sex` and `job` (absent or 0:
// every role, otherwise only that sex or profession), `effect` the cell effect of a marble slot.
struct WheelSlotEntry {
  int32_t index = 0;
  int32_t pos = 0;
  int32_t LibID = 0;
  int32_t type = 0;
  int32_t id = 0;
  int64_t count = 0;
  int32_t prob = 0;
  std::optional<int32_t> sex;
  std::optional<int32_t> job;
  std::optional<int32_t> effect;
  FIELDS(index, pos, LibID, type, id, count, prob, sex, job, effect)
};

// A list of slot libraries; the first is the shown one.
struct WheelSlotLibs {
  std::vector<std::vector<WheelSlotEntry>> lib;
  FIELDS(lib)
};

// A joy rule of the lantern draw: a single recharge of `onceAddValCond` adds `onceAddVal`.
struct JoyfulValueRow {
  int64_t onceAddValCond = 0;
  int64_t onceAddVal = 0;
  FIELDS(onceAddValCond, onceAddVal)
};

// `onceValue` the amount that earns one draw (the lantern: the joy value a draw costs),
// `clientShowAward` the rewards shown as possible, `server` the shown slot libraries,
// `personal` the fallback and searched ones; the lantern's `JoyfulValueInfo`, its three joy rules.
struct WheelDrawConfig {
  int64_t onceValue = 0;
  std::vector<AwardEntry> clientShowAward;
  WheelSlotLibs server;
  WheelSlotLibs personal;
  std::vector<JoyfulValueRow> JoyfulValueInfo;
  FIELDS(onceValue, clientShowAward, server, personal, JoyfulValueInfo)
};

// The lantern draws a festive value pays for, a fraction (25 at 10 a draw is 2.5): what the
// festival's lantern page, the operation framework's and the lantern celebration test a draw of
// `n` against. A draw that costs nothing or less is a config fault: no draw is affordable then.
inline double LanternDrawsAffordable(int64_t value, int64_t once_value) {
  return once_value > 0 ? static_cast<double>(value) / static_cast<double>(once_value) : 0;
}
inline bool LanternCanDraw(int64_t value, int64_t once_value, int n) { return LanternDrawsAffordable(value, once_value) >= n; }

// The consumption wheel's config: `needValue` the spending that earns a draw, `AwardList` whose
// first element is the slot list, `clientShowAwards` the rewards shown as possible.
struct ConsumeWheelConfig {
  int64_t needValue = 0;
  std::vector<std::vector<WheelSlotEntry>> AwardList;
  std::vector<AwardEntry> clientShowAwards;
  FIELDS(needValue, AwardList, clientShowAwards)
};

// The role a slot list is for: the main role's sex and profession.
struct DrawRole {
  int64_t sex = 0;
  int64_t prof = 0;
  // The main role's, from RoleData (0 and 0 without one).
  static DrawRole Current();
};

// The awards of a collect answer as the award popup gets them: copies of the slot entries.
using WheelAwardList = std::vector<WheelSlotEntry>;
