/*
 * Builds the recycle lookup tables at load and answers questions about them from plain arguments.
 * Two modules write the same global; the loader of the newer one has the older run first, then
 * replaces its table whole. A piece's yield is found in two steps: item type to family through an
 * index built at load, then family and grade key to a row. The settings functions number a page's
 * boxes by their order in the list, so lookups in both directions depend on that order. Returned
 * pointers point into the table passed in, so the caller must keep it alive.
 */
#include "config/server/equip_recycle_tables.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "base/log.h"
#include "base/text.h"
#include "config/server/lang_ref.h"
#include "config/server/mixed_table.h"
#include "config/server/positional_row.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"
#include "config/tables/item_config.h"

// The globals the header declares.
TableGlobal<EquipRecycleTable> EquipRecycleConfig{ServerModule(server_path::kEquipRecycleConfig)};
TableGlobal<EquipRecycleSetTable> EquipRecycleSetConfig{ServerModule(server_path::kEquipRecycleSetConfig)};

namespace {

// The fields stand in the same order as those of RecycleExpRow, which DefineOldRecycle fills by
// position; a change to either struct must be matched there.
struct OldExpFileRow {
  int32_t field1 = 0;
  int32_t field2 = 0;
  KeyedRows<int32_t, int32_t> field3;
  LangRef field4;
  int32_t field5 = 0;
  int32_t field6 = 0;
  FIELDS(field1, field2, field3, field4, field5, field6)
};
struct OldRecycleFileTable {
  int32_t openLvl = 0;
  int32_t maxRecycleCount = 0;
  std::vector<Positional<OldExpFileRow>> expTable;
  FIELDS(openLvl, maxRecycleCount, expTable)
};
struct OldRecycleFile {
  OldRecycleFileTable EquipRecycleConfig;
  FIELDS(EquipRecycleConfig)
};

// Leaves RecycleList, grade_lists and family_of_type empty, so while this table is the global,
// RecycleFamily returns null for every item type.
void DefineOldRecycle(const std::string& path, OldRecycleFile&& f) {
  OldRecycleFileTable& src = f.EquipRecycleConfig;
  EquipRecycleTable t;
  t.openLvl = src.openLvl;
  t.maxRecycleCount = src.maxRecycleCount;
  for (size_t i = 0; i < src.expTable.size(); ++i) {
    OldExpFileRow& r = src.expTable[i].row;
    t.expTable.push_back(RecycleExpRow{r.field1, r.field2, std::move(r.field3),
                                       ResolveLangRef(r.field4, Str(path, ": expTable row ", i + 1)), r.field5,
                                       r.field6});
  }
  EquipRecycleConfig = std::make_shared<const EquipRecycleTable>(std::move(t));
}

// Item type -> family, from RecycleList. A type listed twice could belong to either family and
// a family without its grade list yields nothing; both are logged and left out.
void IndexFamilies(const std::string& path, EquipRecycleTable& t) {
  // Repeated types are erased after the loop, not as they are met: with a type listed three times,
  // an early erase would let the third listing back in. Rows skipped for a missing grade list
  // don't count as a listing.
  std::set<int32_t> twice;
  for (const RecycleListRow& row : t.RecycleList) {
    if (!t.grade_lists.count(row.tabName)) {
      ErrorLog("[ServerConfig] ", path, ": RecycleList names \"", row.tabName, "\", which the table does not hold");
      continue;
    }
    for (int32_t type : row.equipTypeList)
      if (!t.family_of_type.emplace(type, row.tabName).second) twice.insert(type);
  }
  for (int32_t type : twice) {
    ErrorLog("[ServerConfig] ", path, ": RecycleList lists item type ", type, " twice; it is not recyclable");
    t.family_of_type.erase(type);
  }
}

ModuleValue LoadRecycleConfig(const ModuleSource& src, std::string& error) {
  using namespace table_reader;
  // The older module assigns the global first, as in the load list (when the boot held it back).
  table_globals::BeforeRead(ServerModule(server_path::kEquipRecycle));
  EquipRecycleTable t;
  bool ok = ReadFileWith(src.file, error, [&t](od::value& root, Failure& f) {
    return ReadObjectFields(root, f, [&](std::string_view key, od::value& v) {
      if (key != "EquipRecycleConfig") return true;
      return ReadObjectFields(v, f, [&](std::string_view member, od::value& mv) {
        if (member == "maxRecycleCount") return Read(mv, t.maxRecycleCount, f);
        if (member == "RecycleList") return Read(mv, t.RecycleList, f);
        if (member == "TaskList") return Read(mv, t.TaskList, f);
        if (member == "openLvl") return Read(mv, t.openLvl, f);
        // Every other object member is a grade list that RecycleList may name.
        od::json_type type;
        // A value that is not an object is passed over, so an unknown number or text member
        // doesn't fail the load.
        if (mv.type().get(type) != simdjson::SUCCESS || type != od::json_type::object) return true;
        return Read(mv, t.grade_lists[std::string(member)], f);
      });
    });
  });
  // A failed read returns before the assignment below, so the global keeps what it held, which may
  // be the older module's table.
  if (!ok) return {};
  IndexFamilies(src.path, t);
  EquipRecycleConfig = std::make_shared<const EquipRecycleTable>(std::move(t));
  return ModuleValue::LoadedMark();
}

struct RecycleSetFile {
  EquipRecycleSetTable EquipRecycleSetConfig;
  FIELDS(EquipRecycleSetConfig)
};

}  // namespace

const std::string* RecycleFamily(const EquipRecycleTable& t, int32_t item_type) {
  auto it = t.family_of_type.find(item_type);
  return it == t.family_of_type.end() ? nullptr : &it->second;
}

// The integer division drops the last three digits before the grade is added: nGodDemonType 2005
// with grade 7 gives 2007. Zodiac sign 3 with grade 7 gives 307.
int32_t RecycleYieldKey(const ItemConfigRecord& cfg) {
  if (cfg.type == ItemType::itThreeCountries) return cfg.nGodDemonType / 1000 * 1000 + cfg.grade;
  if (cfg.type == ItemType::itShenXiaoEquipItem) return cfg.nGodDemonType * 100 + cfg.grade;
  return cfg.grade;
}

const RecycleGradeRow* RecycleYield(const EquipRecycleTable& t, const ItemConfigRecord& cfg) {
  const std::string* family = RecycleFamily(t, cfg.type);
  if (!family) return nullptr;
  auto list = t.grade_lists.find(*family);
  if (list == t.grade_lists.end()) return nullptr;
  auto row = list->second.find(RecycleYieldKey(cfg));
  return row == list->second.end() ? nullptr : &row->second;
}

std::optional<int32_t> RecycleMoneyIcon(int32_t award_type) {
  if (award_type == tagAwardType::qatMoney) return 33;
  return AwardType[award_type];
}

// The bonus applies to each currency's sum, not to each piece: three yields of 35 at rate 0.1 give
// 105 × 1.1 = 115.5, so 115, whereas rounding per piece would give 3 × 38 = 114.
RecyclePreview RecycleRewardPreview(const std::vector<const RecycleGradeRow*>& yields, double vip_rate) {
  RecyclePreview p;
  for (const RecycleGradeRow* y : yields) {
    if (!y) continue;
    if (y->awardType > 0) {
      auto it = std::find_if(p.money.begin(), p.money.end(), [&](const auto& m) { return m.awardType == y->awardType; });
      // The iterator is taken from insert because growing the vector can invalidate the old one.
      if (it == p.money.end()) it = p.money.insert(p.money.end(), {y->awardType, 0, RecycleMoneyIcon(y->awardType)});
      it->count += y->awardCount;
    } else {
      auto it = std::find_if(p.items.begin(), p.items.end(), [&](const auto& i) { return i.id == y->id; });
      if (it == p.items.end()) it = p.items.insert(p.items.end(), {y->id, 0});
      it->count += y->awardCount;
    }
  }
  // The small allowance keeps a product that is whole on paper (100 × 1.13) from losing one to
  // binary rounding.
  for (RecyclePreview::Money& m : p.money)
    m.count = static_cast<int64_t>(std::floor(static_cast<double>(m.count) * (1.0 + vip_rate) + 1e-6));
  return p;
}

int32_t RecycleMaxCount(const EquipRecycleTable& t) {
  return t.maxRecycleCount > 0 ? t.maxRecycleCount : kRecycleDefaultMaxCount;
}

// The clamp works in 64 bits before the cast, so a huge count can't wrap: with a cap of 200, 450
// gives 200 and -1 gives 0.
int32_t RecycleRequestCount(const EquipRecycleTable& t, int64_t pieces) {
  return static_cast<int32_t>(std::clamp<int64_t>(pieces, 0, RecycleMaxCount(t)));
}

std::vector<RecycleTaskLine> RecycleTaskLines(const EquipRecycleTable& t, const std::vector<int64_t>& progress,
                                              const std::function<int64_t(int32_t lucky_index)>& remaining) {
  std::vector<RecycleTaskLine> lines;
  for (size_t i = 0; i < t.TaskList.size(); ++i) {
    const RecycleTaskRow& r = t.TaskList[i];
    // A missing progress entry or an empty callback yields 0, so each task gets its line even when
    // nothing has been reported for it.
    lines.push_back({r.needCount, r.grade, i < progress.size() ? progress[i] : 0,
                     remaining ? remaining(r.luckyCfgIndex) : 0});
  }
  return lines;
}

// Looks at the last row alone, so the area rows must keep the highest page at the end.
int32_t RecycleSettingPages(const EquipRecycleSetTable& t) {
  return t.SettingAreaCfg.empty() ? 0 : t.SettingAreaCfg.back().page;
}

const RecycleAreaRow* RecycleSettingArea(const EquipRecycleSetTable& t, int32_t page, int32_t area) {
  for (const RecycleAreaRow& r : t.SettingAreaCfg)
    if (r.page == page && r.area == area) return &r;
  return nullptr;
}

std::vector<const RecycleBoxRow*> RecyclePageBoxes(const EquipRecycleSetTable& t, int32_t page) {
  std::vector<const RecycleBoxRow*> out;
  for (const RecycleBoxRow& r : t.SettingListCfg)
    if (RecycleKeyPage(r.key) == page) out.push_back(&r);
  return out;
}

// Positions come from counting, not from the key: with keys 10101, 10102 and 10201, all on page 1,
// key 10201 is at position 3. Inserting a row shifts the later ones of that page, and with them
// the bits RecycleBoxBit gives.
std::optional<int32_t> RecycleBoxPosition(const EquipRecycleSetTable& t, int32_t key) {
  int32_t position = 0;
  for (const RecycleBoxRow& r : t.SettingListCfg) {
    if (RecycleKeyPage(r.key) != RecycleKeyPage(key)) continue;
    ++position;
    if (r.key == key) return position;
  }
  return std::nullopt;
}

RecycleBoxAt RecycleBoxAtPosition(const EquipRecycleSetTable& t, int32_t page, int32_t position) {
  RecycleBoxAt at;
  const std::vector<const RecycleBoxRow*> boxes = RecyclePageBoxes(t, page);
  // Must come before the subtraction below, where position 0 would turn into a huge index.
  if (position < 1 || position > static_cast<int32_t>(boxes.size())) return at;
  at.box = boxes[static_cast<size_t>(position - 1)];
  // The area number is taken from the key: for 10201, 201 / 100 gives area 2.
  at.area = RecycleSettingArea(t, page, RecycleKeyArea(at.box->key));
  return at;
}

void RegisterEquipRecycleTables(ModuleRegistry& registry) {
  // Only the recycle table's load reads the older module: the boot may hold it back.
  table_globals::NoteModule(ServerModule(server_path::kEquipRecycle));
  RegisterGlobals<OldRecycleFile>(registry, ServerModule(server_path::kEquipRecycle), DefineOldRecycle);
  registry.Register(ServerModule(server_path::kEquipRecycleConfig), LoadRecycleConfig);
  RegisterGlobals<RecycleSetFile>(registry, ServerModule(server_path::kEquipRecycleSetConfig),
                                  [](const std::string&, RecycleSetFile&& f) {
                                    EquipRecycleSetConfig =
                                        std::make_shared<const EquipRecycleSetTable>(std::move(f.EquipRecycleSetConfig));
                                  });
}
