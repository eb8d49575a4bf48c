// The red envelope, envelope-per-day and question-bank pages: their records and red dots.
#include <cmath>

#include "config/text/text_tables.h"
#include "game/common/reward_states.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_envelope_rebate_records.h"
#include "game/common_new_activity/festival_page_kinds_typed.h"

namespace {

using Data = CommonNewActivityData;

// An amount of gold as its text: at most two decimals, no trailing zeros.
std::string EnvelopeAmount(double amount) {
  // Works on whole hundredths so that the decimals come from integer digits: 12.5 becomes 1250 and
  // reads 12.5, 3.05 leaves rest 5 and reads 3.05, and 3 has no rest and gets no point.
  const long long hundredths = std::llround(amount * 100);
  std::string text = std::to_string(hundredths / 100);
  const long long rest = std::llabs(hundredths % 100);
  if (rest != 0) {
    text += '.';
    text += static_cast<char>('0' + rest / 10);
    if (rest % 10) text += static_cast<char>('0' + rest % 10);
  }
  return text;
}

int EnvelopeState(const FestivalRedEnvelopeRecord& r, size_t k) {
  // An envelope the server's list does not reach reads as not opened.
  return k < r.serverInfo.size() ? r.serverInfo[k].isGet : GameEnum::SERVER_UNRECEIVED;
}

// The envelope of the window's open day, from 1; nothing when no envelope has that number.
std::optional<size_t> EnvelopeOfDay(const FestivalCall& call, size_t count) {
  // Without a store the day is 0, which falls out of range like any other day that has no
  // envelope. The result still counts from 1, so callers subtract 1 before indexing.
  const int day = call.store ? call.store->GetOpenDay(call.view_name) : 0;
  if (day < 1 || static_cast<size_t>(day) > count) return std::nullopt;
  return static_cast<size_t>(day);
}

}  // namespace

// Picks the first envelope not yet received as the current one and describes it. nFlag is 1 when
// all are received, 2 when today's charge reaches the current envelope's amount, and 0 when it
// does not.
FestivalPageRecord CommonNewActivityData::GetCommonRedEnvelope(const FestivalCall&, const FestivalRedEnvelopeRecord* r,
                                                              const RedEnvelopeConfig* c) {
  RedEnvelopePageRecord out;
  if (!r || !c || c->rechargeRand.empty()) return KindValuePtr::Make(std::move(out));
  out.tRechargeRandList = c->rechargeRand;
  const size_t n = c->rechargeRand.size();
  size_t current = 0;
  // The config's length bounds the scan, not the server's. With three envelopes and a server list
  // of two received ones, the third reads as not opened and becomes current, so current is 3.
  for (size_t k = 0; k < n; ++k)
    if (EnvelopeState(*r, k) != GameEnum::SERVER_ALREADYRECEIVED) {
      current = k + 1;
      break;
    }
  // Envelopes count from 1 here, so 0 can only mean that the scan found none left; the page then
  // stays on the last one.
  if (current == 0) {
    out.nSelectIndex = static_cast<int>(n);
    out.nFlag = 1;
    out.desc = Language::Instance ? Language::Instance->Text("Yuandan", "myFinish") : "";
    return KindValuePtr::Make(std::move(out));
  }
  out.nSelectIndex = static_cast<int>(current);
  const int64_t need = c->rechargeRand[current - 1];
  out.nFlag = r->myDayChargeCount >= need ? 2 : 0;
  // The percentages apply to the needed amount: for need 1000, the pair 10 and 20 gives 100 to
  // 200, and a single 10 gives 100 to 100. An envelope without a pair shows 0 for both ends.
  std::vector<double> range = current <= c->YBBackPercent.size() ? c->YBBackPercent[current - 1] : std::vector<double>{};
  // A pair with one value uses it for both ends.
  const double low = range.empty() ? 0 : range[0], high = range.size() > 1 ? range[1] : low;
  if (Language::Instance)
    out.desc = Language::Instance->Format("Yuandan", "myredPacket", r->myDayChargeCount, need, current,
                                          EnvelopeAmount(static_cast<double>(need) * low / 100),
                                          EnvelopeAmount(static_cast<double>(need) * high / 100));
  return KindValuePtr::Make(std::move(out));
}

int CommonNewActivityData::GetCommonRedEnvelopeNum(const FestivalCall&, const FestivalRedEnvelopeRecord* r,
                                                  const RedEnvelopeConfig* c) {
  if (!r || !c) return 0;
  // The dot follows the server's states alone, not the charge comparison that sets the page's
  // nFlag. One claimable envelope is enough, and further ones do not raise the count.
  for (const FestivalEnvelopeState& s : r->serverInfo)
    if (s.isGet == GameEnum::SERVER_CANRECEIVED) return 1;
  return 0;
}

FestivalPageRecord CommonNewActivityData::GetCommonRedEnvelopeTwo(const FestivalCall& call,
                                                                 const FestivalRedEnvelopeTwoRecord* r,
                                                                 const RedEnvelopeTwoConfig* c) {
  RedEnvelopeTwoPageRecord out;
  if (!r || !c) return KindValuePtr::Make(std::move(out));
  // Each configured pack gets a row even if the server's flags are fewer; a pack without a flag
  // has status 0.
  for (size_t k = 0; k < c->PackAward.size(); ++k)
    out.tAwardList.push_back({c->PackAward[k], k < r->flag_list.size() ? r->flag_list[k] : 0});
  // When the open day matches no pack, the page falls back to selecting the first one with nFlag 1
  // and a need of 0, so no row is indexed with a bad day.
  const std::optional<size_t> today = EnvelopeOfDay(call, out.tAwardList.size());
  out.nSelectIndex = today ? static_cast<int>(*today) : 1;
  out.nFlag = today ? out.tAwardList[*today - 1].nStatus : 1;
  const int64_t need = today ? out.tAwardList[*today - 1].row.needYB : 0;
  if (Language::Instance)
    out.desc = Language::Instance->Format("CommonActivityTab", "RedEnvelopeTwoTips", r->total_recharge, need);
  return KindValuePtr::Make(std::move(out));
}

int CommonNewActivityData::GetCommonRedEnvelopeTwoNum(const FestivalCall& call, const FestivalRedEnvelopeTwoRecord* r,
                                                     const RedEnvelopeTwoConfig* c) {
  if (!r || !c) return 0;
  const std::optional<size_t> today = EnvelopeOfDay(call, c->PackAward.size());
  // Only the open day's pack can light the dot; a claimable pack of another day does not. The flag
  // list may be shorter than the config, so its size is tested before it is indexed.
  return today && *today <= r->flag_list.size() && r->flag_list[*today - 1] == GameEnum::SERVER_CANRECEIVED ? 1 : 0;
}

FestivalPageRecord CommonNewActivityData::GetCommonQuestionBankLucky(const FestivalCall&, const FestivalQuestionBankRecord* r,
                                                                    const WheelDrawConfig* c) {
  // Without data there is no record at all: the page shows nothing and refuses draws.
  if (!r || !c) return {};
  // The record holds its own copy of the whole config beside the draws left.
  return KindValuePtr::Make(QuestionBankPageRecord{*c, r->surplusCount});
}

int CommonNewActivityData::GetCommonQuestionBankLuckyNum(const FestivalCall&, const FestivalQuestionBankRecord* r,
                                                        const WheelDrawConfig*) {
  // This is the number of draws left itself, not just 0 or 1, and it needs no config.
  return r ? r->surplusCount : 0;
}

void RegisterRedEnvelopeKinds(FestivalPageKinds& kinds) {
  using T = CommonNewActivityData::CommonTabType;
  FESTIVAL_PAGE_TYPE(kinds, RedEnvelope);
  FESTIVAL_PAGE_TYPE(kinds, RedEnvelopeTwo);
  FESTIVAL_PAGE_TYPE(kinds, QuestionBankLucky);
  FillFestivalKind<FestivalRedEnvelopeRecord, RedEnvelopeConfig>(
      kinds, T::RedEnvelope, {.build = &Data::GetCommonRedEnvelope, .count = &Data::GetCommonRedEnvelopeNum});
  FillFestivalKind<FestivalRedEnvelopeTwoRecord, RedEnvelopeTwoConfig>(
      kinds, T::RedEnvelopeTwo, {.build = &Data::GetCommonRedEnvelopeTwo, .count = &Data::GetCommonRedEnvelopeTwoNum});
  FillFestivalKind<FestivalQuestionBankRecord, WheelDrawConfig>(
      kinds, T::QuestionBankLucky, {.build = &Data::GetCommonQuestionBankLucky, .count = &Data::GetCommonQuestionBankLuckyNum});
  // This names a type already filled above, so it relies on fills adding up rather than replacing
  // each other.
  kinds.Fill(T::QuestionBankLucky, {.takes_open_turn_table = true});
}
