/*
 * Holds the last card-state and gift messages in maps keyed by card type and answers the window's
 * and the reminder's questions from them. Each message replaces its whole map, so a card absent
 * from the newest message has no entry. Expiry is read from the role's attributes at each call,
 * while prices and daily gifts come from VipConcCfg. The window's timer drives cardMaturity
 * through SetMaturity, which triggers a reminder recount when a card is first seen to run out.
 */
#include "game/month_card/month_card_data.h"

#include <algorithm>
#include <cmath>

#include "config/text/text_tables.h"
#include "game/common/common_func.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/other_data.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"

namespace {

bool IsCard(int type) { return type >= 1 && type <= MonthCardData::kCards; }

constexpr OBJ_ATTR kExpiry[MonthCardData::kCards] = {OBJ_ATTR::ACTOR_VIP_EXPIRE_TIME, OBJ_ATTR::ACTOR_VIP_EXPIRETIME2_VALUE,
                                                     OBJ_ATTR::ACTOR_VIP_EXPIRETIME3_VALUE};

}  // namespace

MonthCardData::MonthCardData() : Singleton(this, "[MonthCardData] attempt to create singleton twice!") {}

MonthCardData::~MonthCardData() { cardMaturity = {0, 0, 0}; }

void MonthCardData::SetMonthCardState(const SCMonthCardState& msg) {
  cardState.clear();
  for (const auto& [type, state] : msg.cardState)
    if (IsCard(type)) cardState[type] = state;
  isBuyAllConcVip = msg.isBuyAllConcVip;
}

void MonthCardData::SetMonthCardGift(const SCMonthCardGift& msg) {
  cardGift.clear();
  for (const auto& [type, gift] : msg.cardGift)
    if (IsCard(type)) cardGift[type] = gift;
}

int MonthCardData::GetMonthCardStateByType(int type) const {
  auto it = cardState.find(type);
  return it == cardState.end() ? 0 : it->second;
}

MonthCardGiftRecord MonthCardData::GetMonthCardGift(int type) const {
  auto it = cardGift.find(type);
  return it == cardGift.end() ? MonthCardGiftRecord{} : it->second;
}

int64_t MonthCardData::GetMonthCardTimeByType(int type, bool isMonthView) const {
  if (!IsCard(type) || !RoleData::Instance) return 0;
  // Types 1, 2, 3 read entries 0, 1, 2 in the normal order and 2, 1, 0 in the reverse one; the
  // IsCard test above keeps the index in range.
  const int at = isMonthView ? type - 1 : kCards - type;
  return RoleData::Instance->GetAttr(kExpiry[at]);
}

std::optional<VipConcCardRow> MonthCardData::GetMonthCardConfigByType(int type) const {
  // The upper bound is the table's size, not kCards.
  if (!VipConcCfg || type < 1 || static_cast<size_t>(type) > VipConcCfg->Vips.size()) return std::nullopt;
  VipConcCardRow row = VipConcCfg->Vips[static_cast<size_t>(type - 1)];
  for (AwardEntry& a : row.dailyVipGift)
    if (a.bind) a.bind = 0;
  return row;
}

bool MonthCardData::IsMaturity(int type) const {
  // The comparison is strict, so a card is over at the very moment of its expiry. A type outside 1
  // to 3 has an expiry of 0.
  return TimeCtrl::GetServerMiniTime() < static_cast<double>(GetMonthCardTimeByType(type, true));
}

void MonthCardData::SetMaturity(int type, bool isMaturity) {
  if (!IsCard(type)) return;
  int& n = cardMaturity[static_cast<size_t>(type - 1)];
  // Reports of true, true, false, true give counts of 1, 2, 0, 1: the reminder is recounted on the
  // first and the last, not on each second a card stays run out.
  n = isMaturity ? n + 1 : 0;
  if (n == 1 && RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::MonthCard);
}

int MonthCardData::GetMaturityCount(int type) const {
  return IsCard(type) ? cardMaturity[static_cast<size_t>(type - 1)] : 0;
}

int MonthCardData::GetMonthCardRemindNum() const {
  for (int type = 1; type <= kCards; ++type) {
    auto it = cardGift.find(type);
    // A gap ends the walk: with records for cards 1 and 3 only, card 3 is not looked at.
    if (it == cardGift.end()) break;
    if (it->second.receiveType == 0 && GetMonthCardStateByType(type) != 0 && IsMaturity(type)) return 1;
  }
  return GetIsFirstLogin();
}

int64_t MonthCardData::GetBuyGiftNeedYB() const {
  if (!VipConcCfg) return 0;
  // With a full price of 1000 and cards of 300 and 400 bought, the bundle costs 300; if the bought
  // cards add up to more than the full price, it costs 0.
  int64_t need = VipConcCfg->BuyPerpetualGift.buyGiftNeedYB;
  for (size_t i = 0; i < VipConcCfg->Vips.size(); ++i)
    if (GetMonthCardStateByType(static_cast<int>(i + 1)) == 1) need -= VipConcCfg->Vips[i].buyNeedYB;
  return std::max<int64_t>(need, 0);
}

int MonthCardData::GetNeedOpenServerDay() const {
  if (!VipConcCfg) return kDefaultNeedOpenServerDay;
  return VipConcCfg->BuyPerpetualGift.needOpenServerDay.value_or(kDefaultNeedOpenServerDay);
}

std::string MonthCardData::EndedText() {
  return Language::Instance ? Language::Instance->TextAt({"OpenServiceAcitivity", "ActivityCloseLab"}) : std::string();
}

std::string MonthCardData::GetAllBuyTimeLabal() const {
  const int d = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const int n = GetNeedOpenServerDay();
  if (n > 0 && d <= n) {
    const double now = TimeCtrl::GetServerTime();
    // With n = 3 and d = 2 the offer ends 86400 s after today's end; with d = 3 it ends with
    // today.
    const int64_t end = CommonFunc::GetNowDayTimeEnd(now) + static_cast<int64_t>(n - d) * 86400;
    if (now < static_cast<double>(end)) {
      const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(static_cast<int64_t>(std::floor(end - now)));
      if (Language::Instance)
        return Language::Instance->FormatAt({"MonthCard", "ActivityOpenLab"}, t.day, t.hour, t.min, t.s);
    }
  }
  return EndedText();
}
