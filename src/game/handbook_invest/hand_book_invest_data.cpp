/*
 * Answers questions about the card-book gears from two sources: the configuration, which says what
 * days a gear has, and the server's records, which say what is open, unlocked and claimed.
 * SetSeverInfo replaces the records and expands their words into flag lists; the claim checks and
 * the reminder count read those lists on each call, so no derived state can go stale. GetIsOpen
 * and GetDefIndex also consult the QunXiong and turn-back models, as the window serves all three
 * funds.
 */
#include "game/handbook_invest/hand_book_invest_data.h"

#include <algorithm>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/handbook_invest/hand_book_invest_ctrl.h"
#include "game/open_service_grow_up_gift/open_service_grow_up_gift_ctrl.h"

namespace {

const QunXiongInvestData* QunXiong() { return QunXiongInvestData::Instance; }

const OpenServiceGrowUpGiftData* TurnBack() {
  return OpenServiceGrowUpGiftCtrl::Instance ? OpenServiceGrowUpGiftCtrl::Instance->data.get() : nullptr;
}

}  // namespace

HandBookInvestData::HandBookInvestData() : Singleton(this, "[HandBookInvestData] Attemp to create a singleton twice !") {}

namespace {

// The one place that ties tab, gear and reminder together; the tab list and the reminder lookup
// are derived from it. A new gear also needs kGears raised, or its record is dropped on arrival.
const std::map<int, HandBookInvestData::TabInfo>& GearTable() {
  static const std::map<int, HandBookInvestData::TabInfo> table = {
      {TabIndex::hand_book_invest1, {1, RemindName::HandBookInvestView1}},
      {TabIndex::hand_book_invest2, {2, RemindName::HandBookInvestView2}},
      {TabIndex::hand_book_invest3, {3, RemindName::HandBookInvestView3}},
      {TabIndex::hand_book_invest4, {4, RemindName::HandBookInvestView4}},
  };
  return table;
}

}  // namespace

const std::map<int, HandBookInvestData::TabInfo>& HandBookInvestData::GetHandBookInfo() const { return GearTable(); }

// Both lists are built on first use and kept.
const std::vector<int>& HandBookInvestData::GetHandBookTabList() const {
  static const std::vector<int> tabs = [] {
    std::vector<int> t;
    for (const auto& [tab, info] : GearTable()) t.push_back(tab);
    // In gear order: the tabs' numbers are not.
    std::sort(t.begin(), t.end(), [](int a, int b) { return GearTable().at(a).nGear < GearTable().at(b).nGear; });
    return t;
  }();
  return tabs;
}

const std::map<std::string, HandBookInvestData::GearOfRemind>& HandBookInvestData::GetHandBookRemindList() const {
  static const std::map<std::string, GearOfRemind> list = [] {
    std::map<std::string, GearOfRemind> m;
    // Reminder names must be distinct: with a shared name the later tab would replace the earlier
    // one.
    for (const auto& [tab, info] : GearTable()) m[info.nRemind] = {info.nGear, tab};
    return m;
  }();
  return list;
}

HandBookInvestData::TabInfo HandBookInvestData::GetHandBookTabInfo(int tab_index) const {
  const auto& table = GetHandBookInfo();
  auto it = table.find(tab_index);
  // An unknown tab gives gear 0 and a null reminder name, so test nGear before using nRemind as a
  // string.
  return it != table.end() ? it->second : TabInfo{};
}

const ImageInvestGearRow* HandBookInvestData::GetHandBookGearCfg(int nGear) const {
  const ImageInvestTable* cfg = ImageInvestConfig.get();
  // Gears count from 1 and the rows from 0: gear 1 is row 0. The limit is the size of the loaded
  // table, so a gear without a row gives null.
  if (!cfg || nGear < 1 || nGear > static_cast<int>(cfg->investConfig.size())) return nullptr;
  return &cfg->investConfig[static_cast<size_t>(nGear - 1)];
}

int HandBookInvestData::GetDayCount(int nGear) const {
  const ImageInvestGearRow* row = GetHandBookGearCfg(nGear);
  // Ten configured days give 7, five give 5, and a gear without a row gives 0.
  return row ? std::min(static_cast<int>(row->list.size()), kMaxDays) : 0;
}

const ImageInvestDayRow* HandBookInvestData::GetDayCfg(int nGear, int day) const {
  // This check also covers the row pointer used below: without a row the day count is 0 and no day
  // passes.
  if (day < 1 || day > GetDayCount(nGear)) return nullptr;
  return &GetHandBookGearCfg(nGear)->list[static_cast<size_t>(day - 1)];
}

const HandBookGearRecord* HandBookInvestData::GetGear(int gear) const {
  auto it = gears_.find(gear);
  return it != gears_.end() ? &it->second : nullptr;
}

// Word 5 has bits 0 and 2 set, so the list starts 1, 0, 1 and FlagAt is true for indexes 1 and 3.
// Only the low 32 bits are kept.
std::vector<int> HandBookInvestData::FlagList(int64_t word) {
  std::vector<int> list(32);
  for (size_t i = 0; i < list.size(); ++i) list[i] = static_cast<int>((static_cast<uint64_t>(word) >> i) & 1u);
  return list;
}

void HandBookInvestData::SetSeverInfo(const std::map<int32_t, HandBookGearInfo>& nInfo) {
  // The message is the full state: a gear it leaves out is closed afterwards.
  gears_.clear();
  for (const auto& [gear, info] : nInfo) {
    if (gear < 1 || gear > kGears) {
      Log("[HandBookInvestData] gear ", gear, " is not a card-book gear; its record is ignored");
      continue;
    }
    HandBookGearRecord rec;
    // Copies the message's fields into the base part of the record; the two flag lists are then
    // built from its words.
    static_cast<HandBookGearInfo&>(rec) = info;
    rec.receiveList = FlagList(info.rewardList);
    rec.freereceiveList = FlagList(info.freeList);
    gears_[gear] = std::move(rec);
  }
}

bool HandBookInvestData::IsPaidClaimed(int nGear, int day) const {
  const HandBookGearRecord* g = GetGear(nGear);
  return g && FlagAt(g->receiveList, day);
}

bool HandBookInvestData::GetFreeRewardState(int nGear) const {
  const HandBookGearRecord* g = GetGear(nGear);
  // A day past the configured ones has no free reward either.
  if (!g || g->nOpenDay <= 0 || !GetHandBookGearCfg(nGear) || g->nOpenDay > GetDayCount(nGear)) return true;
  return FlagAt(g->freereceiveList, g->nOpenDay);
}

// Counts today's free reward plus each unlocked, unclaimed paid day. With seven days, nOpenDay 3,
// freeList 3, buyFlag 4 and rewardList 3, day 3's free reward counts 1 and paid days 3 and 4 count
// 2, giving 3.
int HandBookInvestData::GetHandBookRed(const std::string& remind_name) const {
  const auto& list = GetHandBookRemindList();
  auto it = list.find(remind_name);
  if (it == list.end()) return 0;
  const int gear = it->second.nGear;
  const HandBookGearRecord* g = GetGear(gear);
  if (!g) return 0;
  int n = 0;
  if (GetHandBookGearCfg(gear) && !GetFreeRewardState(gear)) ++n;
  // Days the gear does not have count nothing, however many the server unlocked.
  const int unlocked = std::min(g->buyFlag, GetHandBookGearCfg(gear) ? GetDayCount(gear) : kMaxDays);
  for (int day = 1; day <= unlocked; ++day)
    if (!FlagAt(g->receiveList, day)) ++n;
  return n;
}

// The map is sorted by gear, so its first key is the lowest. 0 can stand for none because only
// gears 1 to 4 are stored.
int HandBookInvestData::GetHandBookOpen() const { return gears_.empty() ? 0 : gears_.begin()->first; }

bool HandBookInvestData::GetIsOpen() const {
  if (const QunXiongInvestData* q = QunXiong(); q && q->IsOpen()) return true;
  if (const OpenServiceGrowUpGiftData* t = TurnBack(); t && t->GetZSIsOpen()) return true;
  return GetHandBookOpen() != 0;
}

// The first match wins: the lowest open gear, the QunXiong kind, the turn-back fund, then the
// first tab. With gears 2 and 4 open, gear 2 leads to tab 6.
int HandBookInvestData::GetDefIndex() const {
  if (const int gear = GetHandBookOpen(); gear != 0)
    for (const auto& [tab, info] : GetHandBookInfo())
      if (info.nGear == gear) return tab;
  const int names = Language::Instance ? static_cast<int>(Language::Instance->List("QunXiongInvest", "tabName").size()) : 0;
  if (const QunXiongInvestData* q = QunXiong()) {
    // Type 1 gives tab 2; type 0 gives 1, which is a card-book tab, and is passed over. Without
    // the language table names is 0 and no position fits.
    const int pos = q->GetInvestType() + 1;
    if (pos >= 2 && pos <= names - 1) return pos;
  }
  if (const OpenServiceGrowUpGiftData* t = TurnBack(); t && t->GetZSIsOpen()) return TabIndex::turn_back_invest;
  return TabIndex::hand_book_invest1;
}
