/*
 * Holds what the hunt's messages set and answers questions by combining it with the configuration
 * table. Most answers are computed anew on each call, so they follow the latest record and bag
 * without any refresh step. While the table is not loaded, lookups give null, zero or empty lists
 * instead of failing. Awards, buttons and libraries are numbered from 1, and the same numbers go
 * out in requests.
 */
#include "game/ling_long_explore/ling_long_explore_model.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "game/bag/item_data.h"
#include "game/explore/explore_ctrl.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"

namespace {

// Looks up a position counted from 1 and gives null outside the list. The lower bound is tested
// first, so a negative index is never cast to a huge unsigned one. The pointer leads into the list
// itself and lives only as long as that list is unchanged.
template <class T>
const T* LingLongAt(const std::vector<T>& list, int index) {
  return index >= 1 && static_cast<size_t>(index) <= list.size() ? &list[static_cast<size_t>(index) - 1] : nullptr;
}

int64_t LingLongBagCount(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }

}  // namespace

LingLongExploreModel::LingLongExploreModel(TableGlobal<LingLongTreasureTable>& config, bool by_library, const char* login_remind)
    : config_(config), by_library_(by_library), login_remind_(login_remind) {}

LingLongExploreModel::~LingLongExploreModel() = default;

bool LingLongExploreModel::GetIsOpen() {
  if (tiao_zhuan_) {
    tiao_zhuan_ = false;
    return false;
  }
  return IsActivityOpen();
}

bool LingLongExploreModel::IsActivityOpen() const { return is_open_ && !IsServerMaxCount(); }

int64_t LingLongExploreModel::GetRemainTime() const {
  if (end_time_ == 0 || !TimeService::Instance) return 0;
  // The end is in the message time unit; the countdown counts seconds.
  const TimeService& t = *TimeService::Instance;
  // Rounded down below: 59.9 seconds left shows 59, and the last fraction of a second already
  // shows 0.
  const double left = t.MiniToUnix(static_cast<double>(end_time_)) - t.GetServerTime();
  return left > 0 ? static_cast<int64_t>(std::floor(left)) : 0;
}

void LingLongExploreModel::SetAllPlayFindItemInfo(MsgLingLongExploreRecord record) {
  // Read before the record is moved away on the next line. A record without an index leaves the
  // previous library in place.
  if (by_library_ && record.lib_index) lib_index_ = *record.lib_index;
  record_ = std::move(record);
  has_record_ = true;
}

const LingLongXunbaoAct* LingLongExploreModel::GetAllPlayFindItemCfg() const {
  const LingLongTreasureTable* t = config_.get();
  return t ? &t->xunbaoAct : nullptr;
}

const LingLongLib* LingLongExploreModel::GetAllPlayFindItemCfgTwo() const {
  const LingLongXunbaoAct* act = GetAllPlayFindItemCfg();
  if (!act) return nullptr;
  const LingLongLib* lib = LingLongAt(act->Libs, lib_index_);
  // The insert succeeds only the first time an index is met, so a bad index is logged once however
  // often the window redraws.
  if (!lib && bad_libs_logged_.insert(lib_index_).second)
    ErrorLog("[LingLongExploreData] lib_index ", lib_index_, " names no library of ", act->Libs.size(), ": no prizes shown");
  return lib;
}

// The one place that decides where prizes come from: the indexed library for one hunt, the table's
// single library for the other.
const LingLongPrizeLib* LingLongExploreModel::PrizeLib() const {
  if (by_library_) {
    const LingLongLib* lib = GetAllPlayFindItemCfgTwo();
    return lib ? &lib->treasureLib : nullptr;
  }
  const LingLongXunbaoAct* act = GetAllPlayFindItemCfg();
  return act ? &act->treasureLib : nullptr;
}

std::vector<int32_t> LingLongExploreModel::GetNeedConsume2() const {
  std::vector<int32_t> out;
  if (const LingLongXunbaoAct* act = GetAllPlayFindItemCfg())
    for (const LingLongConsumeRow& r : act->needConsume2) out.push_back(r.count);
  return out;
}

// An absent value means the button has no row, which callers must tell apart from a row whose
// count is 0.
std::optional<int32_t> LingLongExploreModel::GetNeedConsume1(int button) const {
  const LingLongXunbaoAct* act = GetAllPlayFindItemCfg();
  const LingLongConsumeRow* row = act ? LingLongAt(act->needConsume1, button) : nullptr;
  if (!row) return std::nullopt;
  return row->count;
}

int32_t LingLongExploreModel::GetKeyItemId() const {
  const LingLongXunbaoAct* act = GetAllPlayFindItemCfg();
  return act ? act->Itemid : 0;
}

int32_t LingLongExploreModel::GetServerMaxCount() const {
  const LingLongXunbaoAct* act = GetAllPlayFindItemCfg();
  return act ? act->serverMaxCount.value_or(0) : 0;
}

// With a cap of 100, a count of 99 is below it and 100 has reached it. Before the table loads both
// sides are 0, which also counts as capped, so IsActivityOpen stays false until then.
bool LingLongExploreModel::IsServerMaxCount() const { return GetServerMaxCount() <= record_.cur_find_count.value_or(0); }

// Builds copies of the rows, joins them with the server's counts by number, and sorts last.
std::vector<LingLongPrize> LingLongExploreModel::GetAllServerLibData() const {
  std::vector<LingLongPrize> out;
  const LingLongPrizeLib* lib = PrizeLib();
  if (!lib) return out;
  const std::vector<int32_t> empty;
  const std::vector<int32_t>& counts = record_.treasure_count_list ? *record_.treasure_count_list : empty;
  const int64_t prof = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF) : 0;
  int number = 0;
  for (const std::vector<LingLongPrizeRow>& group : *lib) {
    for (const LingLongPrizeRow& row : group) {
      LingLongPrize p;
      p.row = row;
      // Numbering runs on across groups and must happen before the sort, since the server's counts
      // follow table order. With groups of 3 and 2 rows, the first row of the second group is
      // number 4 and takes the fourth count.
      p.number = ++number;
      if (static_cast<size_t>(number) <= counts.size()) p.curCount = counts[static_cast<size_t>(number) - 1];
      // Professions count from 1. One outside the row's list, or no role data at all (0), keeps
      // the row's own id.
      if (row.jobSelectId && prof >= 1 && static_cast<size_t>(prof) <= row.jobSelectId->size())
        p.row.id = (*row.jobSelectId)[static_cast<size_t>(prof) - 1];
      out.push_back(std::move(p));
    }
  }
  std::stable_sort(out.begin(), out.end(), [](const LingLongPrize& a, const LingLongPrize& b) { return a.row.sort < b.row.sort; });
  return out;
}

const LingLongAwardRow* LingLongExploreModel::GetAwardRow(int index) const {
  const LingLongXunbaoAct* act = GetAllPlayFindItemCfg();
  return act ? LingLongAt(act->xunbaoAward, index) : nullptr;
}

int32_t LingLongExploreModel::GetAwardCount(int index) const {
  const LingLongAwardRow* row = GetAwardRow(index);
  return row ? row->count : 0;
}

bool LingLongExploreModel::IsAwardClaimable(int index) const {
  if (!record_.flag_list || index < 1 || static_cast<size_t>(index) > record_.flag_list->size()) return false;
  // A flag of 0 marks an award not yet claimed; any other value rules it out.
  if ((*record_.flag_list)[static_cast<size_t>(index) - 1] != 0) return false;
  // The threshold itself is enough: for an award at 50, a count of 50 qualifies and 49 does not.
  return GetAwardCount(index) <= record_.my_has_count.value_or(0);
}

int LingLongExploreModel::GetLotteryTimesAward() const {
  if (!has_record_ || !record_.flag_list) return 0;
  int n = 0;
  // Runs over the record's flags rather than the table's rows, passing positions from 1 as
  // IsAwardClaimable expects.
  for (size_t i = 1; i <= record_.flag_list->size(); ++i) n += IsAwardClaimable(static_cast<int>(i)) ? 1 : 0;
  return n;
}

int LingLongExploreModel::GetTreasureRemindNum() const {
  if (!has_record_) return 0;
  int n = GetLotteryTimesAward();
  if (ExploreCtrl::Instance && ExploreCtrl::Instance->data)
    n += ExploreCtrl::Instance->data->GetXuYuanRemindNum() + ExploreCtrl::Instance->data->IsRemindShop();
  return n;
}

std::vector<LingLongRecycle> LingLongExploreModel::GetRecycleList() const {
  std::vector<LingLongRecycle> out;
  const LingLongTreasureTable* t = config_.get();
  if (!t) return out;
  for (size_t i = 0; i < t->recoveryYb.size(); ++i) {
    const LingLongRecycleRow& row = t->recoveryYb[i];
    // The position is stored before sorting because the recycle request names the row by it, not
    // by its place on screen.
    out.push_back({.row = row, .index = static_cast<int>(i) + 1, .hasNum = LingLongBagCount(row.needItem.id)});
  }
  // Only held or not held matters, not the amount. With rows 1, 2 and 3 and only the third item in
  // the bag, the order is 3, 1, 2.
  std::stable_sort(out.begin(), out.end(), [](const LingLongRecycle& a, const LingLongRecycle& b) {
    const bool ha = a.hasNum > 0, hb = b.hasNum > 0;
    if (ha != hb) return ha;
    return a.index < b.index;
  });
  return out;
}

bool LingLongExploreModel::IsRecycleItem(int item_id) const {
  if (!recycle_items_) {
    const LingLongTreasureTable* t = config_.get();
    // Built once the table is there; asked before, nothing is a recycle item yet.
    if (!t) return false;
    // Creates the set even when the table has no recycle rows, so that empty result is kept and
    // not rebuilt on each call.
    recycle_items_.emplace();
    for (const LingLongRecycleRow& row : t->recoveryYb) recycle_items_->insert(row.needItem.id);
  }
  return recycle_items_->count(item_id) > 0;
}

void LingLongExploreModel::SetFirstLogin() {
  // Cleared before the recount, which reads this marker through GetFirstLogin.
  first_open_ = 0;
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(login_remind_);
}
