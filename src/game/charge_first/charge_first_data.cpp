/*
 * Keeps the server's last word on the first recharge and turns it into day states, reward lists
 * and countdowns. The setters overwrite the stored fields; the reads work their result out afresh
 * from those fields, the current open-server day or server time and the reward table, so a new day
 * shows without a new message. Days and gears count from 1, and a missing table, row or status
 * entry gives an empty, zero or locked result.
 */
#include "game/charge_first/charge_first_data.h"

#include <algorithm>

#include "base/bits.h"
#include "config/server/first_charge_table.h"
#include "config/text/text_tables.h"
#include "game/common/function_icon_flag.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "protocol/charge_msg.h"
#include "runtime/models/other_data.h"

namespace {

// Without OtherData the day is 0, so a start on day 3 counts as 0 - 3 + 1 = -2 and no award day is
// reached.
int OpenServerDay() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }

// The day count of something that began on open-server day `since` (from 1); 0 when it has not
// begun (or the day is not a day).
int DaysFrom(int since) { return since > 0 ? OpenServerDay() - since + 1 : 0; }

}  // namespace

ChargeFirstData::ChargeFirstData() : Singleton(this, "[ChargeFirstData] Attemp to create a singleton twice !") {}

void ChargeFirstData::SetChargeInfo(const SCFirstChargeInformation& msg) {
  nChargeFlags = msg.nChargeFlags;
  nChargeClicked = msg.nChargeClicked;
  // StatusEntry reads this list from day 1; an entry of 1 is a claimed day and 0 an unclaimed one.
  tChargeStatusList = bit::d2b(msg.nChargeIndexFlags);
  nChargeOpenDay = msg.nChargeOpenDay;
  firstChargeTipsTime = msg.firstChargeTipsTime;
  nIsOpenView = msg.nIsOpenView;
  bIsTodayFirstLogin = msg.bIsTodayFirstLogin;
}

void ChargeFirstData::SetGearInfo(const SCFirstChargeInformation& msg) {
  charge_count = msg.charge_count;
  getState = msg.getState;
  secondStateTime = msg.secondStateTime;
  thirdStageTime = msg.thirdStageTime;
}

void ChargeFirstData::SetChargeState(int64_t end_time, int state) {
  nEndTime = end_time;
  bIsOpen = state != 0;
}

std::optional<int> ChargeFirstData::StatusEntry(int day) const {
  if (day < 1 || day > static_cast<int>(tChargeStatusList.size())) return std::nullopt;
  return tChargeStatusList[static_cast<size_t>(day - 1)];
}

bool ChargeFirstData::IsChargeFirstOpen() const {
  if (!IsFunctionIconOpen(FunctionIconFlag::FIFFirstCharge)) return false;
  // A missing entry differs from 1 too, so before the first message the gate is open as long as
  // the icon bit is on.
  for (int day = 1; day <= TOTAL_DAY; ++day)
    if (StatusEntry(day) != 1) return true;
  return false;
}

int ChargeFirstData::GetFirstChargeRemindNum() const {
  if (nChargeFlags != 1) return 0;
  const int reached = GetChargeTotalDay();
  // Ends at the first missing entry or past day 3. With entries 1, 0, 0 and two days reached, day
  // 1 is passed over and day 2 returns 1.
  for (int day = 1;; ++day) {
    const std::optional<int> entry = StatusEntry(day);
    if (!entry) return 0;
    if (day > TOTAL_DAY) return 0;
    if (*entry == 0 && day <= reached) return 1;
  }
}

int ChargeFirstData::GetChargeTotalDay() const { return DaysFrom(nChargeOpenDay); }
int ChargeFirstData::GetCharge30TotalDay() const { return DaysFrom(secondStateTime); }
int ChargeFirstData::GetCharge98TotalDay() const { return DaysFrom(thirdStageTime); }

int ChargeFirstData::GetFirstChargeStatus(int day) const {
  const std::optional<int> entry = StatusEntry(day);
  if (!entry) return kDayLocked;
  // An unclaimed day turns claimable only while the flag is 1 and its day has come. Otherwise the
  // raw entry is returned, which works because 0 and 1 are also the values of kDayLocked and
  // kDayClaimed.
  if (nChargeFlags == 1 && day <= GetChargeTotalDay() && *entry == 0) return kDayClaimable;
  return *entry;
}

std::optional<std::pair<bool, bool>> ChargeFirstData::GearDay(int gear, int day) const {
  if (gear != 1 && gear != 2) return std::nullopt;
  const int reached = gear == 1 ? GetCharge30TotalDay() : GetCharge98TotalDay();
  // The claim word holds the gears one after the other: gear 1 has indexes 1 to 3, and day 1 of
  // gear 2 has (2 - 1) * 3 + 1 = 4. Changing TOTAL_DAY would move gear 2's bits.
  const bool claimed = bit::GetBitByIndex(getState, (gear - 1) * TOTAL_DAY + day) == 1;
  return std::pair{day >= 1 && day <= reached, claimed};
}

std::optional<int> ChargeFirstData::GetFirstChargeOnesStatus(int gear, int day) const {
  const auto state = GearDay(gear, day);
  if (!state) return std::nullopt;
  const FirstChargeGearDay* row = GearDayRow(gear, day);
  if (!row) return kGearLocked;
  // The amount is judged before the day, so a day not yet reached still reads kGearShort: with 100
  // needed and 60 counted the result is 1 whatever the day count.
  if (charge_count < row->needValue) return kGearShort;
  if (!state->first) return kGearLocked;
  return state->second ? kGearClaimed : kGearClaimable;
}

std::optional<int> ChargeFirstData::getChargeMoneyState(int gear, int day) const {
  const auto state = GearDay(gear, day);
  if (!state) return std::nullopt;
  // Only the gear's start day and claim bit count here; the table is not read.
  if (!state->first) return kMoneyLocked;
  return state->second ? kMoneyClaimed : kMoneyClaimable;
}

int64_t ChargeFirstData::getCurNeedMoney(int gear, int day) const {
  const FirstChargeGearDay* row = GearDayRow(gear, day);
  return row ? row->needValue : 0;
}

std::vector<CommonFunc::AwardData> ChargeFirstData::GetFirstChargeRewardData(int day, int page) const {
  if (page != 1) return GetGearRewardData(page, day);
  const std::vector<AwardList>* awards = GetFirstChargeAwardConfig();
  if (!awards || day < 1 || day > static_cast<int>(awards->size())) return {};
  return CommonFunc::ChangeDataListByParam((*awards)[static_cast<size_t>(day - 1)], true, true, true);
}

std::vector<CommonFunc::AwardData> ChargeFirstData::GetGearRewardData(int gear, int day) {
  const FirstChargeGearDay* row = GearDayRow(gear, day);
  if (!row) return {};
  return CommonFunc::ChangeDataListByParam(row->awards, true, true, true);
}

std::vector<ChargeFirstData::ShowPair> ChargeFirstData::GetFirstShowEffectID(int day) const {
  std::vector<ShowPair> pairs;
  const auto* show = GetFirstChargeEffectConfig();
  if (!show || day < 1 || day > static_cast<int>(show->size())) return pairs;
  // The order is kept because the window draws the first pair on the left and the second on the
  // right. An entry {7} becomes id 7 with kind 0.
  for (const std::vector<int32_t>& p : (*show)[static_cast<size_t>(day - 1)])
    pairs.push_back({p.empty() ? 0 : p[0], p.size() < 2 ? 0 : p[1]});
  return pairs;
}

int64_t ChargeFirstData::GetRemainTime() const { return nEndTime - static_cast<int64_t>(TimeCtrl::GetServerMiniTime()); }

std::string ChargeFirstData::FlushRemainTime() const {
  // Held at zero here, whereas GetRemainTime runs on below it.
  const int64_t left = std::max<int64_t>(0, firstChargeTipsTime - static_cast<int64_t>(TimeCtrl::GetServerMiniTime()));
  if (left == 0) return "0";
  const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(left);
  return Language::Instance ? Language::Instance->Format("MultiGuaJi", "RemainTime", t.hour, t.min, t.s) : std::string();
}

const std::vector<AwardList>* ChargeFirstData::GetFirstChargeAwardConfig() {
  return FirstChargeConfig ? &FirstChargeConfig->awards : nullptr;
}

const std::vector<std::vector<FirstChargeGearDay>>* ChargeFirstData::GetFirstChargeChargeAwardConfig() {
  return FirstChargeConfig ? &FirstChargeConfig->rechargeAwards : nullptr;
}

const std::vector<std::vector<std::vector<int32_t>>>* ChargeFirstData::GetFirstChargeEffectConfig() {
  return FirstChargeConfig ? &FirstChargeConfig->show_effect : nullptr;
}

// The pointer leads into the table itself, so it must not be kept beyond the table's life.
const FirstChargeGearDay* ChargeFirstData::GearDayRow(int gear, int day) {
  const auto* gears = GetFirstChargeChargeAwardConfig();
  if (!gears || gear < 1 || gear > static_cast<int>(gears->size())) return nullptr;
  const std::vector<FirstChargeGearDay>& days = (*gears)[static_cast<size_t>(gear - 1)];
  if (day < 1 || day > static_cast<int>(days.size())) return nullptr;
  return &days[static_cast<size_t>(day - 1)];
}
