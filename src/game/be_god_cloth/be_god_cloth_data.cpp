/*
 * Keeps the event's decoded flags and answers the window and HUD from them and the event table.
 * Tasks, rewards and tabs are numbered from 1 while the lists start at 0, so lookups check the
 * range and subtract 1. The table may be absent; reads then give empty, zero or default values.
 * The red dot and the open rule are built on these lookups.
 */
#include "game/be_god_cloth/be_god_cloth_data.h"

#include "base/bits.h"
#include "game/charge_first/charge_first_data.h"
#include "runtime/status.h"

BeGodClothData::BeGodClothData() : Singleton(this, "[BeGodClothData] Attemp to create a singleton twice !") {}

void BeGodClothData::storeFengShenTaskState(uint32_t n) {
  bit_task_state = n;
  task_state = bit::d2b(n);
}

void BeGodClothData::storeFengShenAwardState(uint32_t n) { award_state = bit::d2b(n); }

void BeGodClothData::storeActTime(int64_t t) {
  activity_leftTime = t;
  // With the frame clock at 1000.5 and 60 received, the end is 1060.5.
  act_end_time = Status::NowTime + static_cast<double>(t);
}

int BeGodClothData::Flag(const std::vector<int>& flags, int i) {
  if (i < 1 || static_cast<size_t>(i) > flags.size()) return 0;
  return flags[static_cast<size_t>(i - 1)];
}

bool BeGodClothData::AwardUnclaimed(int k) const {
  // Not the same as AwardFlag(k) being 0: that also gives 0 for a missing flag, which would make a
  // reward look unclaimed before the first message.
  return k >= 1 && static_cast<size_t>(k) <= award_state.size() && award_state[static_cast<size_t>(k - 1)] == 0;
}

// ---- the table ----

const FengShenRewardRow* BeGodClothData::getCurAwardCfg(int k) const {
  // The result points into the table and this shared pointer ends with the call, so a caller must
  // hold its own Table() while using the row.
  auto t = Table();
  if (!t || k < 1 || static_cast<size_t>(k) > t->List.size()) return nullptr;
  return &t->List[static_cast<size_t>(k - 1)];
}

std::vector<int32_t> BeGodClothData::getCurTaskIndex(int k) const {
  auto t = Table();  // keeps the row alive while it is copied
  const FengShenRewardRow* row = getCurAwardCfg(k);
  return row ? row->task : std::vector<int32_t>{};
}

std::vector<FengShenTaskRow> BeGodClothData::getCurTaskCfg(int k) const {
  std::vector<FengShenTaskRow> out;
  auto t = Table();
  if (!t) return out;
  for (int32_t index : getCurTaskIndex(k))
    for (const FengShenTaskRow& row : t->TaskConfig)
      if (row.index == index) out.push_back(row);
  return out;
}

AwardEntry BeGodClothData::getCurAwardItem(int k) const {
  auto t = Table();
  const FengShenRewardRow* row = getCurAwardCfg(k);
  return row && !row->awards.empty() ? row->awards.front() : AwardEntry{};
}

std::vector<int32_t> BeGodClothData::getFashionCfg() const {
  auto t = Table();
  return t ? t->FashionCfg : std::vector<int32_t>{};
}

int32_t BeGodClothData::getCurFashionId(int k) const {
  auto t = Table();
  if (!t || k < 1 || static_cast<size_t>(k) > t->FashionCfg.size()) return 0;
  return t->FashionCfg[static_cast<size_t>(k - 1)];
}

int32_t BeGodClothData::getTitleIndex() const {
  auto t = Table();
  return t && t->TitleId ? *t->TitleId : 1;
}

// ---- the rules ----

int BeGodClothData::FinishedTasks(int k) const {
  int done = 0;
  // A task without a flag reads as 0 and is not counted.
  for (int32_t task : getCurTaskIndex(k)) done += TaskFlag(task) == 1 ? 1 : 0;
  return done;
}

int BeGodClothData::GetRedNum(int k) const {
  if (activity_leftTime <= 0) return 0;
  const int done = FinishedTasks(k);
  if (!AwardUnclaimed(k)) return 0;
  // The result is the number of finished tasks, not just 0 or 1. Two done give 2 on tab 1 but 0 on
  // the mount's tab, which shows 3 once three are done.
  if (k == kMountRow) return done > 2 ? done : 0;
  return done >= 2 ? done : 0;
}

// Every condition must hold. The time value is 0 before the first message, so the event starts
// closed.
bool BeGodClothData::BeGodOpen() const {
  // A negative time value is no running event either.
  if (GetBitAwardState() == kClosedTaskState || activity_leftTime <= 0) return false;
  auto t = Table();
  bool any_unclaimed = false;
  const int rows = t ? static_cast<int>(t->List.size()) : 0;
  // Stops at the first unclaimed reward. Without a table there are no rows, so the event stays
  // closed.
  for (int k = 1; k <= rows && !any_unclaimed; ++k) any_unclaimed = AwardUnclaimed(k);
  if (!any_unclaimed) return false;
  // The event also needs a nonzero flag value from the first-charge data.
  return ChargeFirstData::Instance && ChargeFirstData::Instance->GetChargeFlags() != 0;
}

// A missing flag reads as 0, so the answer is 0 until a message has brought all four.
int BeGodClothData::GetFirstChargeRemindNum() const {
  for (int k = 1; k <= 4; ++k)
    if (AwardFlag(k) != 1) return 0;
  return 1;
}
