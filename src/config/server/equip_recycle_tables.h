#pragma once
// The equipment recycle tables: what each equipment family yields by grade, the cap of one
// request and the recycle tasks (the global EquipRecycleConfig), and the settings screen's
// pages, areas and tick boxes (EquipRecycleSetConfig). What a ticked box selects and how an
// item is judged are the bag model's; this side answers families, yields, previews, box
// positions and task lines from arguments.
//
// Two modules assign EquipRecycleConfig, each as a whole table: Equip/EquipRecycle (an older
// table: openLvl, maxRecycleCount and the expTable rows) and Equip/EquipRecycleConfig (the
// recycle table every reader uses). The later load replaces the earlier; the load list has the
// older one first, so the global ends as the recycle table. Held back at boot, the global's first
// read loads the recycle table, whose load runs the older module first.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/core/keyed_rows.h"
#include "base/fields.h"
#include "config/server/equip_piece.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kEquipRecycle = "Equip/EquipRecycle";
inline constexpr std::string_view kEquipRecycleConfig = "Equip/EquipRecycleConfig";
inline constexpr std::string_view kEquipRecycleSetConfig = "Equip/EquipRecycleSetConfig";
}  // namespace server_path

// ---- recycle table

// A row of the older table; its fields have no names in the export and no reader.
struct RecycleExpRow {
  int32_t field1 = 0;
  int32_t field2 = 0;
  KeyedRows<int32_t, int32_t> field3;
  std::string field4;  // a server text, taken while the module loads
  int32_t field5 = 0;
  int32_t field6 = 0;
};

// What one piece yields: awardCount of currency awardType (above 0), or of item id (awardType 0).
struct RecycleGradeRow {
  int32_t grade = 0;
  int32_t awardType = 0;
  int32_t awardCount = 0;
  int32_t id = 0;
  FIELDS(grade, awardType, awardCount, id)
};
using RecycleGradeList = KeyedRows<int32_t, RecycleGradeRow>;  // by grade key

struct RecycleListRow {
  std::vector<int32_t> equipTypeList;  // item types
  std::string tabName;                 // the member of the table that holds their grade list
  FIELDS(equipTypeList, tabName)
};
struct RecycleTaskRow {
  int32_t needCount = 0;
  int32_t grade = 0;
  int32_t luckyCfgIndex = 0;
  FIELDS(needCount, grade, luckyCfgIndex)
};

struct EquipRecycleTable {
  // The older table's own fields.
  std::optional<int32_t> openLvl;
  std::vector<RecycleExpRow> expTable;

  int32_t maxRecycleCount = 0;  // the most pieces one request carries
  std::vector<RecycleListRow> RecycleList;
  KeyedRows<std::string, RecycleGradeList> grade_lists;  // the table's grade lists by member name
  std::vector<RecycleTaskRow> TaskList;
  // Item type -> its family's grade-list name, built at load. A type listed twice and a family
  // naming no list are left out (logged): such pieces are not recyclable.
  KeyedRows<int32_t, std::string> family_of_type;
};

// The grade-list name of an item type; null: not recyclable.
const std::string* RecycleFamily(const EquipRecycleTable& t, int32_t item_type);
// The grade key of a piece: three-countries equipment country × 1000 + grade (country =
// nGodDemonType / 1000), zodiac equipment sign × 100 + grade (sign = nGodDemonType), else grade.
int32_t RecycleYieldKey(const ItemConfigRecord& cfg);
// The yield of one piece; null when its family or its grade key has no row.
const RecycleGradeRow* RecycleYield(const EquipRecycleTable& t, const ItemConfigRecord& cfg);

// The money icon of a currency yield: 33 for coin (award type 4), else the money kind that the
// item model's award map gives; none for a kind without one.
std::optional<int32_t> RecycleMoneyIcon(int32_t award_type);

struct RecyclePreview {
  struct Money {
    int32_t awardType = 0;
    int64_t count = 0;
    std::optional<int32_t> icon;
  };
  struct Item {
    int32_t id = 0;
    int64_t count = 0;
  };
  std::vector<Money> money;  // by award type, in first-seen order
  std::vector<Item> items;   // by item id, in first-seen order
};
// The reward of the selected pieces' yields (one entry per piece; null entries are skipped):
// currency summed per award type and multiplied by 1 + the VIP recycle bonus rate, rounded
// down; items summed per id, not multiplied. Sums are 64-bit.
RecyclePreview RecycleRewardPreview(const std::vector<const RecycleGradeRow*>& yields, double vip_rate);

// The most pieces one recycle request carries (the table's maxRecycleCount; 999 when it gives
// none). A larger selection goes out in several requests of at most this many.
inline constexpr int32_t kRecycleDefaultMaxCount = 999;
int32_t RecycleMaxCount(const EquipRecycleTable& t);
// The count of the first request for `pieces` pieces.
int32_t RecycleRequestCount(const EquipRecycleTable& t, int64_t pieces);

struct RecycleTaskLine {
  int32_t needCount = 0;
  int32_t grade = 0;
  int64_t progress = 0;   // the server's, in TaskList order; 0 when it sent none
  int64_t remaining = 0;  // the day's remaining count of the task's lucky-star row
};
std::vector<RecycleTaskLine> RecycleTaskLines(const EquipRecycleTable& t, const std::vector<int64_t>& progress,
                                              const std::function<int64_t(int32_t lucky_index)>& remaining);

// ---- settings table

struct RecycleAreaRow {
  int32_t page = 0;
  int32_t area = 0;
  std::string areaName;
  std::optional<std::vector<int32_t>> itemTypeList;
  std::optional<std::vector<int32_t>> itemIdList;
  std::optional<int32_t> tType;                        // a three-countries country
  std::optional<std::vector<int32_t>> tDemonTypeList;  // zodiac signs
  FIELDS(page, area, areaName, itemTypeList, itemIdList, tType, tDemonTypeList)
};
struct RecycleBoxRow {
  int32_t key = 0;  // page × 10000 + area × 100 + entry
  std::string boxName;
  std::vector<int32_t> gradeSection;  // {lowest, highest}, both included
  int32_t job = 0;                    // 0, or a profession 1 to 3
  std::optional<int32_t> tDemonType;  // a zodiac sign
  FIELDS(key, boxName, gradeSection, job, tDemonType)
};
struct EquipRecycleSetTable {
  std::vector<RecycleAreaRow> SettingAreaCfg;
  std::vector<RecycleBoxRow> SettingListCfg;  // a page's rows together, by area in area order
  FIELDS(SettingAreaCfg, SettingListCfg)
};

inline constexpr int32_t kRecyclePageLen = 10000;
inline constexpr int32_t kRecycleAreaLen = 100;
inline constexpr int32_t kRecycleBoxesPerWord = 64;  // the server keeps one 64-bit word per page

inline constexpr int32_t RecycleKeyPage(int32_t key) { return key / kRecyclePageLen; }
inline constexpr int32_t RecycleKeyArea(int32_t key) {
  return (key - RecycleKeyPage(key) * kRecyclePageLen) / kRecycleAreaLen;
}
// Box position p (from 1) is bit p − 1 of its page's word; positions outside 1..64 have no bit.
inline constexpr std::optional<int32_t> RecycleBoxBit(int32_t position) {
  if (position < 1 || position > kRecycleBoxesPerWord) return std::nullopt;
  return position - 1;
}
inline constexpr uint64_t RecycleBoxMask(int32_t position) {
  const std::optional<int32_t> bit = RecycleBoxBit(position);
  return bit ? uint64_t{1} << *bit : 0;
}

// The number of pages: the `page` of the last area row (0 without rows).
int32_t RecycleSettingPages(const EquipRecycleSetTable& t);
const RecycleAreaRow* RecycleSettingArea(const EquipRecycleSetTable& t, int32_t page, int32_t area);
// A box's position among its page's rows, from 1; nothing for a key without a row.
std::optional<int32_t> RecycleBoxPosition(const EquipRecycleSetTable& t, int32_t key);
// The boxes of a page in position order.
std::vector<const RecycleBoxRow*> RecyclePageBoxes(const EquipRecycleSetTable& t, int32_t page);

struct RecycleBoxAt {
  const RecycleAreaRow* area = nullptr;  // null when the key's page and area have no area row
  const RecycleBoxRow* box = nullptr;    // null past the page's boxes
};
// The box at a position of a page with its area; a box without its area row selects nothing.
RecycleBoxAt RecycleBoxAtPosition(const EquipRecycleSetTable& t, int32_t page, int32_t position);

// The loaded globals; null until their module has loaded.
extern TableGlobal<EquipRecycleTable> EquipRecycleConfig;
extern TableGlobal<EquipRecycleSetTable> EquipRecycleSetConfig;

void RegisterEquipRecycleTables(ModuleRegistry& registry);
