/*
 * Keeps the turntable's last server state and answers questions about it from the config table.
 * The term picks a table row, the award bits give the number of draws made, and that number picks
 * the next price. The red dot joins these with the score. A missing table gives empty or zero
 * answers, not an error.
 */
#include "game/lucky_turntable/lucky_turntable_data.h"

#include <algorithm>

#include "base/bits.h"
#include "game/time/time_ctrl.h"
#include "runtime/models/other_data.h"

LuckyTurntableData::LuckyTurntableData() : Singleton(this, "[LuckyTurntableData]:Attempt to create singleton twice!") {}

void LuckyTurntableData::SetState(const SCLuckyTurntableInfo& msg) {
  // Fields missing from the message fall to 0 instead of keeping their old value; charge and nTerm
  // stay absent, which GetTermRow reads as row 1.
  openFlag = msg.openFlag;
  randIdx = msg.randIdx.value_or(0);
  resetCount = msg.resetCount.value_or(0);
  score = msg.score.value_or(0);
  awardFlag = msg.awardFlag.value_or(0);
  charge = msg.charge;
  nTerm = msg.nTerm;
  claim_sent_ = false;
}

// Rows count from 1, and 0 means the table has none. With 3 rows, term 5 gives row 3 and term 0
// gives row 1.
int LuckyTurntableData::GetTermRow(int rows) const {
  if (rows <= 0) return 0;
  if (!nTerm) return 1;
  return std::clamp(*nTerm, 1, rows);
}

std::vector<LuckyTurntableCell> LuckyTurntableData::GetRewardList() const {
  const LuckyTurntableActTable* t = LuckyTurntableActConfig.get();
  if (!t) return {};
  const int row = GetTermRow(static_cast<int>(t->turntableCfg.size()));
  if (row <= 0) return {};
  return t->turntableCfg[static_cast<size_t>(row - 1)];
}

int64_t LuckyTurntableData::GetDrawPrice(int count) const {
  const LuckyTurntableActTable* t = LuckyTurntableActConfig.get();
  // `count` is the number of draws already made, so 0 reads the first price.
  if (!t || count < 0 || count >= static_cast<int>(t->consumeScore.size())) return 0;
  return t->consumeScore[static_cast<size_t>(count)];
}

int LuckyTurntableData::GetMaxTime() const {
  const LuckyTurntableActTable* t = LuckyTurntableActConfig.get();
  return t ? static_cast<int>(t->consumeScore.size()) : 0;
}

bool LuckyTurntableData::IsCellTaken(int cell) const {
  if (cell < 1 || cell > kCellCount) return false;
  // The bit helper is given 32 bits, so the 64-bit flag is cut to its low half first.
  return bit::GetBitByIndex(static_cast<uint32_t>(awardFlag & 0xffffffff), cell) == 1;
}

int LuckyTurntableData::GetTakenCount() const {
  int n = 0;
  const int bits = std::min(GetMaxTime(), kCellCount);
  for (int i = 1; i <= bits; ++i) n += IsCellTaken(i) ? 1 : 0;
  return n;
}

std::optional<int64_t> LuckyTurntableData::GetEndTime() const {
  const LuckyTurntableActTable* t = LuckyTurntableActConfig.get();
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  if (!t || day <= 0) return std::nullopt;
  const int row = GetTermRow(static_cast<int>(t->actTimeCfg.size()));
  if (row <= 0) return std::nullopt;
  const std::vector<int32_t>& times = t->actTimeCfg[static_cast<size_t>(row - 1)];
  // The second entry is the term's last open-server day, so a shorter row has no end to offer.
  if (times.size() < 2) return std::nullopt;
  const int last_day = times[1];
  if (day > last_day) return std::nullopt;
  // Today counts as day 1: with last day 7, day 5 passes 3 and day 7 passes 1, while day 8 has
  // already returned nothing.
  return TimeCtrl::GetAppointEndTime(last_day - day + 1);
}

int LuckyTurntableData::GetRemindNum() const {
  if (!GetActOpenState()) return 0;
  // With no cell taken the dot shows whatever the score, before any price is read.
  if (awardFlag == 0) return 1;
  const int taken = GetTakenCount();
  // Every draw of the wheel used: nothing is left to draw, whatever the price list reads past
  // its end.
  if (taken >= GetMaxTime()) return 0;
  // After 3 draws this reads the fourth price; a score equal to it is enough.
  return GetDrawPrice(taken) <= score ? 1 : 0;
}
