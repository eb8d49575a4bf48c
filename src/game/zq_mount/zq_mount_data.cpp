/*
 * Joins the ride tables with the owned skin records to make the mount window's lists, costs and
 * attributes. The first list call builds the display order once; each later call makes new view
 * records from it, the skin store and the role's current mount. Positions, attributes and
 * top-level checks all work on the shown list, while the reminder looks at the whole list.
 * Messages write to the skin store, which belongs to another controller, so the changes are seen
 * there too.
 */
#include "game/zq_mount/zq_mount_data.h"

#include <algorithm>

#include "base/log.h"
#include "config/core/config_global.h"
#include "game/bag/item_data.h"
#include "protocol/mounts_msg.h"
#include "runtime/models/other_data.h"
#include "runtime/models/role_data.h"

namespace {

// Returns a pointer into the table, or null when the table is not loaded or has no such id.
const RideConfigRow* RowById(int id) {
  if (!RideConfig) return nullptr;
  for (const RideConfigRow& r : *RideConfig)
    if (r.id == id) return &r;
  return nullptr;
}

int64_t Attr(OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// A level as a row index: a level above the skin's rows reads as its last row.
const RideLevelRow* LevelRow(const RideConfigRow* row, int level) {
  // Level 0 means a skin not owned, so it has no row and no attributes.
  if (!row || level <= 0 || row->Level.empty()) return nullptr;
  // Levels count from 1 and rows from 0. With 5 rows, level 3 reads row 2, and level 7 is cut to 5
  // and reads row 4.
  return &row->Level[static_cast<size_t>(std::min<int>(level, static_cast<int>(row->Level.size()))) - 1];
}

}  // namespace

ZQMountData::ZQMountData(MagicMountRecords* records)
    : Singleton(this, "[ZQMountData] Attemp to create a singleton twice !"), records_(records) {}

// Runs once, since the flag is set before the table is checked; the ride tables must therefore be
// loaded before the first list call. magicCfg keeps pointers into RideConfig, so its rows must
// stay in place while the model lives.
void ZQMountData::BuildLists() {
  lists_built_ = true;
  if (!RideConfig) return;
  std::vector<const RideConfigRow*> candidates;
  for (const RideConfigRow& r : *RideConfig) {
    // Only single-rider illusion skins can be listed, but the cost items below are collected from
    // every row, listed or not.
    if (r.isIllusion && !r.isDouble) candidates.push_back(&r);
    if (!r.Level.empty() && !r.Level.front().consumes.empty() && r.Level.front().consumes.front().id != 0)
      consumesList.push_back(r.Level.front().consumes.front().id);
  }
  // The vector may name an item twice when two skins share a cost; the set holds it once and makes
  // the lookup for bag changes quick.
  watched_.insert(consumesList.begin(), consumesList.end());
  // Display order; a candidate the display list does not name is not listed.
  if (NeedShowRideAppear)
    for (int32_t id : *NeedShowRideAppear)
      for (const RideConfigRow* r : candidates)
        if (r->id == id) magicCfg.push_back(r);
}

ZQMountData::~ZQMountData() = default;

int64_t ZQMountData::GetCurMountsID() const { return Attr(OBJ_ATTR::ACTOR_DEFAULT_RIDE); }
int64_t ZQMountData::GetCurMountsShape() const { return Attr(OBJ_ATTR::ACTOR_MOUNT_APPEARANCE); }
int64_t ZQMountData::GetCurMountsState() const {
  return RoleData::Instance ? RoleData::Instance->GetOtherAttr(OTHER_OBJ_ATTR::ACTOR_RIDE_CLIENT_STATE) : 0;
}

// Only reports: the callers store the record whether or not a row is found.
void ZQMountData::CheckKnown(int32_t magicid) {
  if (RowById(magicid) || unknown_logged_.contains(magicid)) return;
  unknown_logged_.insert(magicid);
  ErrorLog("[ZQMountData] magicData: skin ", magicid, " has no RideConfig row; kept, shown nowhere");
}

void ZQMountData::SetMagicMountsInfo(const SCMagicMountsInfo& msg) {
  // A missing list is ignored, but a list that is present and empty replaces the records and so
  // clears them.
  if (!msg.magicData || !records_) return;
  for (const MagicMountInfo& info : *msg.magicData) CheckKnown(info.magicid);
  records_->Set(*msg.magicData);
}

void ZQMountData::SetMagicMountsUpgradeInfo(const SCMagicMountsUpgrade& msg) {
  if (!msg.magicData || !records_) return;
  CheckKnown(msg.magicData->magicid);
  records_->MergeLevel(*msg.magicData);
}

MagicMountRecord ZQMountData::GetMagicInfoById(int id) const { return records_ ? records_->Get(id) : MagicMountRecord{}; }

std::optional<ConsumeEntry> ZQMountData::GetMagicConsumeCfg(int skin_id, int level) {
  const RideConfigRow* row = RowById(skin_id);
  if (!row) return std::nullopt;
  // Levels 0 and 1 both read the first row.
  if (level == 0) level = 1;
  // No clamping here, unlike LevelRow: with 10 rows, level 10 reads the last one and level 11
  // gives none. Callers rely on that to see that a skin has no next level to pay for.
  if (level < 0 || static_cast<size_t>(level) > row->Level.size()) return std::nullopt;
  const ConsumeList& c = row->Level[static_cast<size_t>(level) - 1].consumes;
  if (c.empty()) return std::nullopt;
  // Only the first cost entry of a level is used.
  return c.front();
}

std::vector<MagicRideRecord> ZQMountData::GetMagicTotalData(bool whole) const {
  // Without OtherData the server counts as open for 0 days, so a limit above 0 still hides skins.
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const config_other::OpenLimit& limit = Config.ItemOpenLimit.Mounts;
  const int64_t worn = GetCurMountsID();
  std::vector<MagicRideRecord> out;
  EnsureLists();
  out.reserve(magicCfg.size());
  for (const RideConfigRow* row : magicCfg) {
    const MagicMountRecord info = GetMagicInfoById(row->id);
    MagicRideRecord rec;
    rec.row = row;
    rec.magicid = row->id;
    // A negative stored level is read as 0, which makes the skin inactive.
    rec.magiclevel = std::max(info.magiclevel, 0);
    rec.magictime = info.end_time;
    rec.isWear = row->id == worn ? 1 : 0;
    rec.isActive = rec.magiclevel >= 1 ? 1 : 0;
    // Compares with the shared Magic_MaxLevel, while IsMagicMaxLevel counts the skin's own rows;
    // the two can differ for a skin with another number of levels.
    rec.isMaxLevel = rec.magiclevel >= Magic_MaxLevel ? 1 : 0;
    // The whole list skips both the group check and the open-day limit.
    if (whole) {
      out.push_back(rec);
      continue;
    }
    if (row->belongToLevel != magic_need_index) continue;
    const std::optional<ConsumeEntry> next = GetMagicConsumeCfg(rec.magicid, rec.magiclevel + 1);
    // A skin is shown when it has no next cost, when its cost item is excluded from the limit, or
    // when enough days have passed. With openDay 7, a skin whose item is not excluded is hidden on
    // day 6 and shown on day 7.
    if (!next || limit.exclude.contains(next->id) || limit.openDay <= day) out.push_back(rec);
  }
  return out;
}

// The position depends on the current list, so it can shift when a hidden skin becomes shown.
int ZQMountData::GetMagicIndexByID(int id) const {
  const std::vector<MagicRideRecord> shown = GetMagicTotalData();
  for (size_t i = 0; i < shown.size(); ++i)
    if (shown[i].row->id == id) return static_cast<int>(i) + 1;
  return 0;
}

int ZQMountData::GetMagicIDByIndex(int position) const {
  const std::vector<MagicRideRecord> shown = GetMagicTotalData();
  if (position < 1 || static_cast<size_t>(position) > shown.size()) return 0;
  return shown[static_cast<size_t>(position) - 1].row->id;
}

// Matches by skin id, because the given record may come from an earlier list. The result points
// into the caller's vector and is valid only as long as that vector.
const MagicRideRecord* ZQMountData::FindShown(const std::vector<MagicRideRecord>& shown,
                                              const MagicRideRecord& rec) const {
  if (rec.magicid == 0) return nullptr;
  for (const MagicRideRecord& r : shown)
    if (r.magicid == rec.magicid) return &r;
  return nullptr;
}

// The row is looked up again through the shown list, so a skin not on it gives an empty list.
AttrList ZQMountData::LevelAttr(const MagicRideRecord& rec, int level) const {
  const std::vector<MagicRideRecord> shown = GetMagicTotalData();
  const MagicRideRecord* listed = FindShown(shown, rec);
  const RideLevelRow* lv = LevelRow(listed ? listed->row : nullptr, level);
  return lv ? lv->attr : AttrList{};
}

AttrList ZQMountData::GetCurMagicAttrCfg(const MagicRideRecord& rec) const { return LevelAttr(rec, rec.magiclevel); }

AttrList ZQMountData::GetNextMagicAttrCfg(const MagicRideRecord& rec) const {
  // At the top the current level is repeated: with 10 rows, level 4 gives level 5, and level 10
  // gives level 10 again.
  return LevelAttr(rec, IsMagicMaxLevel(rec) ? rec.magiclevel : rec.magiclevel + 1);
}

bool ZQMountData::IsMagicMaxLevel(const MagicRideRecord& rec) const {
  if (rec.magicid == 0 || rec.magiclevel <= 0) return false;
  const std::vector<MagicRideRecord> shown = GetMagicTotalData();
  const MagicRideRecord* listed = FindShown(shown, rec);
  // With 10 rows, level 9 is not the top, while 10 and anything above it are.
  return listed && listed->row->Level.size() <= static_cast<size_t>(rec.magiclevel);
}

bool ZQMountData::IsNeedRemindItem(const MagicRideRecord* rec) {
  if (!rec || !rec->row || !ItemData::Instance) return false;
  const std::optional<ConsumeEntry> c = GetMagicConsumeCfg(rec->magicid, rec->magiclevel + 1);
  // Having exactly the needed count is enough: a cost of 5 with 5 in the bag gives true. A skin at
  // its last level has no next cost and gives false, as does a cost that is not an item.
  return c && c->IsItem() && c->id != 0 && ItemData::Instance->GetItemNumInBagById(c->id) >= c->count;
}

int ZQMountData::GetMountsMagicRemindNum() const {
  for (const MagicRideRecord& r : GetMagicTotalData(true))
    if (IsNeedRemindItem(&r)) return 1;
  return 0;
}

int ZQMountData::IsActive(int item_id) const {
  // The argument is compared with the row's showIcon, not with the skin id.
  for (const MagicRideRecord& r : GetMagicTotalData())
    if (r.row->showIcon == item_id && r.isActive == 1) return 1;
  return 0;
}
