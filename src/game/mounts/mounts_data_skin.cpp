// The magic skins and the double-ride mounts of MountsData.
#include <algorithm>
#include <cstdio>

#include "config/core/config_global.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/mounts/mounts_data.h"
#include "runtime/models/other_data.h"
#include "runtime/models/role_data.h"

namespace {

// The result points into RideConfig itself and stays valid only as long as that table does.
const RideConfigRow* RowById(int id) {
  if (!RideConfig) return nullptr;
  for (const RideConfigRow& r : *RideConfig)
    if (r.id == id) return &r;
  return nullptr;
}

// The Mounts entry of ItemOpenLimit: skins paid with an item outside `exclude` show from the
// open-server day `openDay` on.
const config_other::OpenLimit* MountsOpenLimit() { return &Config.ItemOpenLimit.Mounts; }

}  // namespace

// The lists hold pointers into RideConfig, not copies, so this has to run again whenever that
// table is replaced. Clearing first makes a repeated call harmless.
void MountsData::InitMagicCfg() {
  // Set before the table is checked: without a RideConfig the lists stay empty, and EnsureMagicCfg
  // does not try again until InitMagicCfg is called directly.
  magic_cfg_read_ = true;
  magicCfg.clear();
  tTotalMagicRide.clear();
  doubleRideCfg.clear();
  consumesList.clear();
  if (!RideConfig) return;
  RowList skins;
  for (const RideConfigRow& r : *RideConfig) {
    // Rows without isIllusion belong to neither list. tTotalMagicRide takes both kinds, including
    // skins that the show list below leaves out.
    if (r.isIllusion) {
      (r.isDouble ? doubleRideCfg : skins).push_back(&r);
      tTotalMagicRide.push_back(&r);
    }
    // This looks at each row of the table, illusion or not, and takes the first item of its first
    // level. An item id of 0 is skipped, and an item shared by two rows is entered twice.
    if (!r.Level.empty() && !r.Level.front().consumes.empty() && r.Level.front().consumes.front().id != 0)
      consumesList.push_back(r.Level.front().consumes.front().id);
  }
  // Only the listed skins show, in the list's order; an id listed twice shows twice.
  if (NeedShowRideAppear)
    for (int32_t id : *NeedShowRideAppear)
      for (const RideConfigRow* r : skins)
        if (r->id == id) {
          magicCfg.push_back(r);
          // The first row with the id wins, so one entry of the show list adds at most one skin.
          break;
        }
}

// Without a store the default record comes back, which reads as a skin not owned.
MagicMountRecord MountsData::GetMagicInfoById(int id) const { return records_ ? records_->Get(id) : MagicMountRecord{}; }

std::optional<ConsumeEntry> MountsData::GetMagicConsumeCfg(int skin_id, int level) {
  const RideConfigRow* row = RowById(skin_id);
  if (!row) return std::nullopt;
  // Level 0 is priced like level 1, so a skin not yet owned shows its activation cost. A level
  // past the row's last one gives none, which BuildList reads as nothing left to buy.
  if (level == 0) level = 1;
  if (level < 0 || static_cast<size_t>(level) > row->Level.size()) return std::nullopt;
  const ConsumeList& c = row->Level[static_cast<size_t>(level) - 1].consumes;
  if (c.empty()) return std::nullopt;
  return c.front();
}

// Joins each table row with its owned record. The full list takes each row given, while the page
// list keeps those of page magic_need_index that pass the open-day limit; skins and double-ride
// mounts share that page number.
std::vector<MagicRideRecord> MountsData::BuildList(const RowList& rows, std::vector<MagicRideRecord>& full_out) const {
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const config_other::OpenLimit* limit = MountsOpenLimit();
  const int64_t worn = GetCurMountsID();
  std::vector<MagicRideRecord> page;
  full_out.clear();
  for (const RideConfigRow* row : rows) {
    const MagicMountRecord info = GetMagicInfoById(row->id);
    MagicRideRecord rec;
    rec.row = row;
    // A skin without a record has magicid 0; falling back to the row's id lets FindListed match
    // it.
    rec.magicid = info.magicid != 0 ? info.magicid : row->id;
    rec.magiclevel = info.magiclevel;
    rec.magictime = info.end_time;
    rec.isWear = row->id == worn ? 1 : 0;
    rec.isActive = rec.magiclevel >= 1 ? 1 : 0;
    // This flag goes by the fixed Magic_MaxLevel, whereas ListedAtTop goes by the number of levels
    // in the row.
    rec.isMaxLevel = rec.magiclevel >= Magic_MaxLevel ? 1 : 0;
    full_out.push_back(rec);
    // Comes after the push into the full list, so rows of other pages are still counted by
    // GetBelongToLevel and WornAttrs.
    if (row->belongToLevel != magic_need_index) continue;
    const std::optional<ConsumeEntry> next = GetMagicConsumeCfg(rec.magicid, rec.magiclevel + 1);
    // A row with no further cost shows regardless of the day, and so does one whose next item is
    // in exclude. Otherwise, with openDay 5, it is hidden on day 4 and appears on day 5.
    const bool shown = !next || !limit || limit->exclude.contains(next->id) || limit->openDay <= day;
    if (shown) page.push_back(rec);
  }
  // The end marker has a null row, so whoever walks a full list must test row before using it.
  MagicRideRecord end;
  end.isMax = 1;
  full_out.push_back(end);
  return page;
}

// Rebuilt on each call, so levels, the worn mark and the day are current; the cost is a pass over
// the rows with a lookup for each. Callers get a copy.
std::vector<MagicRideRecord> MountsData::GetMagicTotalData(bool full) {
  EnsureMagicCfg();
  std::vector<MagicRideRecord> page = BuildList(magicCfg, magic_full_);
  return full ? magic_full_ : page;
}

std::vector<MagicRideRecord> MountsData::GetDoubleRideData(bool full) {
  EnsureMagicCfg();
  std::vector<MagicRideRecord> page = BuildList(doubleRideCfg, double_full_);
  return full ? double_full_ : page;
}

namespace {
// Positions count from 1, and 0 means not found.
int IndexIn(const std::vector<MagicRideRecord>& page, int id) {
  for (size_t i = 0; i < page.size(); ++i)
    if (page[i].row && page[i].row->id == id) return static_cast<int>(i) + 1;
  return 0;
}
}  // namespace

// Only the current page is searched: a skin on another page gives 0, as does one hidden by the day
// limit.
int MountsData::GetMagicIndexByID(int id) { return IndexIn(GetMagicTotalData(), id); }
int MountsData::GetDoubleRideIndexByID(int id) { return IndexIn(GetDoubleRideData(), id); }

// The inverse of GetMagicIndexByID for the same page; a position outside the page gives 0.
int MountsData::GetMagicIDByIndex(int position) {
  const std::vector<MagicRideRecord> page = GetMagicTotalData();
  if (position < 1 || static_cast<size_t>(position) > page.size() || !page[static_cast<size_t>(position) - 1].row)
    return 0;
  return page[static_cast<size_t>(position) - 1].row->id;
}

// The result points into page, so callers keep that list in a local variable while they use it. A
// record with magicid 0, such as the end marker, matches nothing.
const MagicRideRecord* MountsData::FindListed(const std::vector<MagicRideRecord>& page, const MagicRideRecord& rec) {
  if (rec.magicid == 0) return nullptr;
  for (const MagicRideRecord& r : page)
    if (r.row && r.magicid == rec.magicid) return &r;
  return nullptr;
}

// Level n is entry n - 1; a record that is not listed, level 0 and a level past the row all give
// an empty list.
AttrList MountsData::LevelAttr(const MagicRideRecord* listed, int level) {
  if (!listed || level <= 0 || static_cast<size_t>(level) > listed->row->Level.size()) return {};
  return listed->row->Level[static_cast<size_t>(level) - 1].attr;
}

// A row with 10 levels is at its top from level 10 on. The level is held at 0 or above because a
// negative one would turn into a huge size_t and count as top. A record that is not listed is not
// at its top.
bool MountsData::ListedAtTop(const MagicRideRecord* listed, const MagicRideRecord& rec) {
  return listed && listed->row->Level.size() <= static_cast<size_t>(std::max(rec.magiclevel, 0));
}

// The row comes from the current page, but the level comes from the caller's record, so an old
// record gives the attributes of its old level.
AttrList MountsData::GetCurMagicAttrCfg(const MagicRideRecord& rec) {
  const std::vector<MagicRideRecord> page = GetMagicTotalData();
  return LevelAttr(FindListed(page, rec), rec.magiclevel);
}

bool MountsData::IsMagicMaxLevel(const MagicRideRecord& rec) {
  const std::vector<MagicRideRecord> page = GetMagicTotalData();
  return ListedAtTop(FindListed(page, rec), rec);
}

// At level 3 of 10 this gives level 4; at the top it repeats the current attributes instead of
// returning an empty list.
AttrList MountsData::GetNextMagicAttrCfg(const MagicRideRecord& rec) {
  const std::vector<MagicRideRecord> page = GetMagicTotalData();
  const MagicRideRecord* listed = FindListed(page, rec);
  return LevelAttr(listed, ListedAtTop(listed, rec) ? rec.magiclevel : rec.magiclevel + 1);
}

// Current and next double-ride attributes both pass through ChangeDoubleMountAttr with the speed
// type, which keeps the two comparable.
AttrList MountsData::GetCurDoubleRideAttrCfg(const MagicRideRecord& rec) {
  const std::vector<MagicRideRecord> page = GetDoubleRideData();
  return CommonFunc::ChangeDoubleMountAttr(LevelAttr(FindListed(page, rec), rec.magiclevel), kSpeedAttrType);
}

bool MountsData::IsDoubleRideMaxLevel(const MagicRideRecord& rec) {
  const std::vector<MagicRideRecord> page = GetDoubleRideData();
  return ListedAtTop(FindListed(page, rec), rec);
}

AttrList MountsData::GetNextDoubleRideAttrCfg(const MagicRideRecord& rec) {
  const std::vector<MagicRideRecord> page = GetDoubleRideData();
  const MagicRideRecord* listed = FindListed(page, rec);
  return CommonFunc::ChangeDoubleMountAttr(LevelAttr(listed, ListedAtTop(listed, rec) ? rec.magiclevel : rec.magiclevel + 1),
                                           kSpeedAttrType);
}

// The first worn row decides. If its level is 0 or past the table, the result is empty and no
// later row is tried.
std::vector<MountTotalAttr> MountsData::WornAttrs(const std::vector<MagicRideRecord>& full) {
  for (const MagicRideRecord& r : full) {
    if (!r.row || r.isWear != 1) continue;
    if (r.magiclevel <= 0 || static_cast<size_t>(r.magiclevel) > r.row->Level.size()) return {};
    std::vector<MountTotalAttr> out;
    for (const AttrEntry& e : r.row->Level[static_cast<size_t>(r.magiclevel) - 1].attr) {
      MountTotalAttr a{e.type, e.value, {}, e.job};
      // The speed keeps its raw number in value and adds the text, so -150 carries "50.00%".
      if (e.type == kSpeedAttrType) {
        char buf[48];
        std::snprintf(buf, sizeof buf, "%.2f%%", SpeedPercent(e.value));
        a.value_text = buf;
      }
      out.push_back(a);
    }
    return out;
  }
  return {};
}

// Asks for the full list because the worn mount may sit on a page other than the one shown.
std::vector<MountTotalAttr> MountsData::GetTotalProperty() { return WornAttrs(GetMagicTotalData(true)); }
std::vector<MountTotalAttr> MountsData::GetDoubleRideTotalProperty() { return WornAttrs(GetDoubleRideData(true)); }

// Matches showIcon, not the item a level costs, and searches skins and double-ride mounts alike.
const RideConfigRow* MountsData::GetMagicDataByItemId(int item_id) const {
  EnsureMagicCfg();
  for (const RideConfigRow* r : tTotalMagicRide)
    if (r->showIcon == item_id) return r;
  return nullptr;
}

// The highest page number in use, at least 1: rows on pages 1, 3 and 2 give 3. The page list would
// not do, as it holds a single page.
int MountsData::GetBelongToLevel() {
  int pages = 1;
  for (const MagicRideRecord& r : GetMagicTotalData(true))
    if (r.row) pages = std::max(pages, r.row->belongToLevel);
  return pages;
}

std::tuple<int, bool, bool> MountsData::GetIsMountChangeByJob(int shape, std::optional<int> sex) {
  const ClientRideRow* row = nullptr;
  if (ClientRideConfig)
    if (auto it = ClientRideConfig->find(shape); it != ClientRideConfig->end()) row = &it->second;
  // A shape without a row, or one not split by sex, is its own resource id.
  if (!row || !row->isTwoRole) return {shape, false, false};
  const int64_t s = sex ? *sex : RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX) : 0;
  // The female model is the id after the row's own: a row with id 100 gives 101 for FEMALE and 100
  // otherwise.
  return {row->id + (s == GameEnum::FEMALE ? 1 : 0), row->isBigAnimPath.value_or(false),
          row->nIsNeedScale.value_or(false)};
}

MagicPosRow MountsData::GetMagicMountPosByShape(int shape) {
  if (RideGameConfig)
    if (auto it = RideGameConfig->MagicPosConfig.find(shape); it != RideGameConfig->MagicPosConfig.end())
      return it->second;
  return MagicPosRow{kDefaultPosX, kDefaultPosY};
}
