/*
 * Keeps a role's recharge records and turns requests, purchases and later server messages into
 * changes of them, each change answered by a whole message encoded from the record. Starting
 * builds the records from the scenario, throwing on parts that do not fit; LoginFrames and
 * CarnivalFrames then send what is held. Apply handles the recharge and gift claims, CarnivalAct
 * the carnival's own requests, and Keep takes over messages sent by other routes, so that a later
 * login repeats them. The optional daily families stay silent at login until a scenario, a claim
 * or a kept message fills them.
 */
#include "role_recharge.h"

#include "protocol/chop_kill_msg.h"

#include "activity_section.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "json_merge.h"
#include "runtime/net/protocol_pool.h"

namespace {

template <class M>
std::string Frame(const M& msg) {
  std::string frame;
  ProtocolPool::EncodeFrame(msg, frame);
  return frame;
}

// One bit per day from bit 0: with three days this is (1 << 3) - 1 = 7.
constexpr uint32_t kAllDays = (1u << RoleRecharge::kDays) - 1;

// The parts of the carnival info `from` carries (all for type 0) replace those of `into`.
void KeepCarnivalParts(SCCrossRanKingInfo& into, const SCCrossRanKingInfo& from) {
  // Type 0 passes every test below, while another type moves just its own part: type 3 replaces
  // the two day fields and leaves the lists alone. The type itself is not copied, because
  // CarnivalInfoFrame sets it on sending.
  const int32_t t = from.nType;
  into.nOpenDay = from.nOpenDay;
  if (t == 0 || t == 1) into.login_gift_fetch_flag = from.login_gift_fetch_flag;
  if (t == 0 || t == 2) into.daily_recharge_fetch_flag = from.daily_recharge_fetch_flag;
  if (t == 0 || t == 3) {
    into.cur_get_day = from.cur_get_day;
    into.cur_charge_day = from.cur_charge_day;
  }
  if (t == 0 || t == 4) into.data_recharge = from.data_recharge;
  if (t == 0 || t == 5) into.consume_rank_list = from.consume_rank_list;
  // An optional part that the message lacks leaves the held one in place, even for type 0.
  if ((t == 0 || t == 6) && from.christmas_list) into.christmas_list = from.christmas_list;
  if (t == 0 || t == 7) into.limit_shop_list = from.limit_shop_list;
  if (t == 0 || t == 8) into.discounts_count_list = from.discounts_count_list;
  if ((t == 0 || t == 9) && from.data_liveness) into.data_liveness = from.data_liveness;
}

}  // namespace

RoleRecharge RoleRecharge::Starting(const std::optional<nlohmann::json>& first_charge,
                                    const std::optional<nlohmann::json>& charge_state,
                                    const std::optional<nlohmann::json>& director,
                                    const std::optional<nlohmann::json>& daily_charge,
                                    const std::optional<nlohmann::json>& direct_buy,
                                    const std::optional<nlohmann::json>& carnival) {
  RoleRecharge r;
  if (carnival) {
    const nlohmann::json& c = *carnival;
    if (!c.is_object()) throw std::runtime_error("carnival is not an object");
    if (c.contains("nState")) {
      if (!c["nState"].is_number_integer()) throw std::runtime_error("carnival.nState is not a whole number");
      r.carnival_state.nState = c["nState"].get<int32_t>();
    }
    if (c.contains("end_s")) {
      if (!c["end_s"].is_number_integer() || c["end_s"].get<int64_t>() < 0)
        throw std::runtime_error("carnival.end_s is not a whole number of seconds");
      r.carnival_end_s = c["end_s"].get<int64_t>();
    }
    if (c.contains("info")) {
      if (!c["info"].is_object()) throw std::runtime_error("carnival.info is not an object");
      refl::FromJson(c["info"], r.carnival, "carnival.info");
      // The held info stands for all sub-activities, so a type given by the scenario is dropped.
      r.carnival.nType = 0;
    }
  }
  if (first_charge) {
    if (!first_charge->is_object()) throw std::runtime_error("first_charge is not an object");
    refl::FromJson(*first_charge, r.first_charge, "first_charge");
  }
  if (charge_state) {
    if (!charge_state->is_object()) throw std::runtime_error("charge_state is not an object");
    refl::FromJson(*charge_state, r.charge_state, "charge_state");
  }
  // Seeding the four known types with 0 makes the table frame list them even when the scenario has
  // no word for them. The scenario's words are read afterwards and overwrite these zeros.
  for (int32_t type : {DirectGiftType::GodLuxury, DirectGiftType::GodLuxury2, DirectGiftType::BreakShield,
                       DirectGiftType::OpenGift})
    r.director[type] = 0;
  if (director) {
    if (!director->is_object()) throw std::runtime_error("director is not an object");
    for (const char* part : {"words", "prices"}) {
      if (!director->contains(part)) continue;
      const nlohmann::json& m = (*director)[part];
      if (!m.is_object()) throw std::runtime_error(std::string("director.") + part + " is not an object of types");
      for (const auto& [key, value] : m.items()) {
        const std::string where = std::string("director.") + part + "." + key;
        const int32_t type = activity_section::WholeKey(key, std::string("director.") + part, "a gift type");
        // The upper bound lets a word fit its uint32_t without losing bits; prices go through the
        // same check although they are stored in 64 bits.
        if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > 0xffffffffLL)
          throw std::runtime_error(where + " is not a whole number of 32 bits");
        // The first letter tells "words" from "prices", the two parts the loop visits.
        if (part[0] == 'w') r.director[type] = value.get<uint32_t>();
        else r.director_price[type] = value.get<int64_t>();
      }
    }
  }
  if (daily_charge) {
    const nlohmann::json& d = *daily_charge;
    if (!d.is_object()) throw std::runtime_error("daily_charge is not an object");
    // Fills one optional family from its key. An absent key leaves the optional empty, and
    // LoginFrames then skips that family.
    auto read = [&](const char* key, auto& out) {
      if (!d.contains(key)) return;
      if (!d[key].is_object()) throw std::runtime_error(std::string("daily_charge.") + key + " is not an object");
      out.emplace();
      refl::FromJson(d[key], *out, std::string("daily_charge.") + key);
    };
    read("every_day", r.every_day);
    // The gift does not go through the helper because the scenario's object holds the fields of
    // the message's inner ary, not those of the message.
    if (d.contains("gift")) {
      if (!d["gift"].is_object()) throw std::runtime_error("daily_charge.gift is not an object");
      r.gift.emplace();
      refl::FromJson(d["gift"], r.gift->ary, "daily_charge.gift");
    }
    read("three_day", r.three_day);
    // Both families use the same message and are told apart by actType alone, in Keep and in
    // Apply. The three-day one is therefore forced to 1, and a single-gear one that claims 1 is
    // moved to 2.
    if (r.three_day) r.three_day->actType = kThreeDayActType;
    read("single_gear", r.single_gear);
    if (r.single_gear && r.single_gear->actType == kThreeDayActType) r.single_gear->actType = kThreeDayActType + 1;
    read("multi_stage", r.multi_stage);
  }
  if (direct_buy) {
    if (!direct_buy->is_object()) throw std::runtime_error("direct_buy is not an object");
    refl::FromJson(*direct_buy, r.direct_buy, "direct_buy");
  }
  return r;
}

std::vector<std::string> RoleRecharge::LoginFrames() const {
  // The director table, the direct purchases and the change-name state are sent at every login.
  // The first-recharge record, the charge state and the carnival have their own frame methods and
  // are not included.
  std::vector<std::string> out{DirectorTableFrame()};
  if (every_day) out.push_back(Frame(*every_day));
  if (gift) out.push_back(Frame(*gift));
  if (three_day) out.push_back(Frame(*three_day));
  if (single_gear) out.push_back(Frame(*single_gear));
  if (multi_stage) out.push_back(Frame(*multi_stage));
  out.push_back(DirectBuyFrame());
  out.push_back(Frame(change_name));
  return out;
}

std::string RoleRecharge::SetChangeNameBought() {
  change_name.buy_flag = 1;
  return Frame(change_name);
}

std::string RoleRecharge::DirectBuyFrame() const { return Frame(direct_buy); }

std::string RoleRecharge::SetDirectBuy(int32_t type, int index) {
  // Every type other than 1 lands in the weekly word.
  int64_t& word = type == 1 ? direct_buy.nDailyState : direct_buy.nWeekState;
  // Index 3 adds 1 << 2 = 4. The shift is done in 64 bits, so index 32 sets bit 31 without
  // touching a sign bit. An index outside 1 to 32 changes nothing, and the state is still
  // returned.
  if (index >= 1 && index <= 32) word |= int64_t{1} << (index - 1);
  return DirectBuyFrame();
}

std::string RoleRecharge::DirectorTableFrame() const {
  SCDirectorGiftInfo m;
  for (const auto& [type, word] : director) m.gift_info[type] = word;
  return Frame(m);
}

std::string RoleRecharge::DirectorChangeFrame(int32_t type) const {
  SCDirectorGiftInfo m;
  // A receiveType of 1 marks the one-type form, which fills nType and buy_state instead of the
  // gift_info table.
  m.receiveType = 1;
  m.nType = type;
  auto it = director.find(type);
  // The lookup uses find, so asking about an unknown type reports 0 without adding it to the
  // table.
  m.buy_state = it == director.end() ? 0 : it->second;
  return Frame(m);
}

std::string RoleRecharge::SetDirectorStage(int32_t type, int stage) {
  // Stage 3 sets 1 << 2 = 4, and setting a bit twice has no further effect. A type not yet in the
  // map gets an entry here, so later table frames list it too.
  if (stage >= 1 && stage <= 32) director[type] |= 1u << (stage - 1);
  return DirectorChangeFrame(type);
}

void RoleRecharge::Keep(const std::string& name, const nlohmann::json& fields) {
  // A message that does not fit is logged and goes no further, so a bad scenario reply does not
  // stop the server. Names not listed here pass through without effect.
  try {
    if (name == "SCCrossRanKingState") {
      refl::FromJson(fields, carnival_state, name);
      return;
    }
    if (name == "SCCrossRanKingInfo") {
      // The info is read into a message of its own first, because its nType decides which held
      // parts it may replace. A read that throws thus leaves the carnival as it was.
      SCCrossRanKingInfo m;
      refl::FromJson(fields, m, name);
      KeepCarnivalParts(carnival, m);
      return;
    }
    // Calling emplace starts from a fresh message, so nothing of the family's earlier state is
    // carried over.
    if (name == "SCEveryDayChargeDataRet") refl::FromJson(fields, every_day.emplace(), name);
    else if (name == "SCRechargeGiftInfo") refl::FromJson(fields, gift.emplace(), name);
    else if (name == "SCMultiStageChargeInfo") refl::FromJson(fields, multi_stage.emplace(), name);
    else if (name == "SCNewRechargeGiftInfo") {
      // The slot can be chosen only after reading, since the act type is inside the message.
      SCNewRechargeGiftInfo m;
      refl::FromJson(fields, m, name);
      (m.actType == kThreeDayActType ? three_day : single_gear) = m;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "devserver: %s not kept: %s\n", name.c_str(), e.what());
  }
}

std::string RoleRecharge::InfoFrame() const { return Frame(first_charge); }
std::string RoleRecharge::StateFrame() const { return Frame(charge_state); }

int64_t RoleRecharge::Charge(int64_t yuan, int open_day) {
  // Six yuan are worth 6 * 100 = 600 units, which join the running count and are returned to the
  // caller.
  const int64_t units = yuan * kRmbToZsRate;
  first_charge.charge_count += units;
  // Only the first recharge passes this test, so later ones keep its open day and do not reopen an
  // offer already at 2.
  if (first_charge.nChargeFlags == 0) {
    first_charge.nChargeFlags = 1;
    first_charge.nChargeOpenDay = open_day;
  }
  return units;
}

// An empty result means a refused request or one that is not handled here. The three
// first-recharge requests at the end share one answer, the record's frame; the other branches
// return their own.
std::vector<std::string> RoleRecharge::Apply(const std::string& name, const nlohmann::json& fields, int64_t* gold_cost) {
  if (name == "CSBuyDirectorGiftReq") {
    const int32_t type = fields.value("onType", 0);
    if (type != DirectGiftType::GodLuxury && type != DirectGiftType::GodLuxury2) {
      std::fprintf(stderr, "devserver: director gift buy of type %d refused: not a luxury gift\n", type);
      return {};
    }
    // The caller's cost is written in this branch alone, so it must be set beforehand for other
    // requests. The count test keeps a type without a price from gaining an entry.
    if (gold_cost) *gold_cost = director_price.count(type) ? director_price[type] : 0;
    return {SetDirectorStage(type, 1)};
  }
  if (name == "CSDirectBuyGiftStateReq") {
    direct_buy.nFreeState = 1;
    return {DirectBuyFrame()};
  }
  if (name == "CSEveryDayChargeDrawAwardReq") {
    // A claim on a family the role does not hold creates it, and LoginFrames sends it from then
    // on.
    SCEveryDayChargeDataRet& m = every_day ? *every_day : every_day.emplace();
    const int i = fields.value("index", 0);
    if (i < 1 || i > 64) return {};
    // The list grows just far enough to hold entry i: claiming grade 3 on an empty list gives 0,
    // 0, 1. A longer list keeps its length.
    if (m.every_day_grade_list.size() < static_cast<size_t>(i)) m.every_day_grade_list.resize(static_cast<size_t>(i), 0);
    m.every_day_grade_list[static_cast<size_t>(i - 1)] = 1;
    return {Frame(m)};
  }
  if (name == "CSRechargeGiftReq") {
    SCRechargeGiftInfo& m = gift ? *gift : gift.emplace();
    const int i = fields.value("index", 0);
    if (i < 1 || i > 12) return {};
    if (m.ary.statsAry.size() < static_cast<size_t>(i)) m.ary.statsAry.resize(static_cast<size_t>(i), 0);
    m.ary.statsAry[static_cast<size_t>(i - 1)] = 1;
    return {Frame(m)};
  }
  if (name == "CSNewRechargeGiftReq") {
    const int32_t type = fields.value("actType", 0);
    // Act type 1 picks the three-day family and any other value, including the 0 of an absent
    // field, the single-gear one. The reference lets the claim fill whichever slot was chosen.
    auto& family = type == kThreeDayActType ? three_day : single_gear;
    SCNewRechargeGiftInfo& m = family ? *family : family.emplace();
    m.actType = type;
    const int i = fields.value("index", 0);
    if (i < 0 || i > 31) return {};
    // Bits follow the index directly from 0, unlike the claims around it that count from 1: index
    // 0 sets bit 0.
    m.nGetFlag |= 1u << i;
    return {Frame(m)};
  }
  if (name == "CSMultiStageRechargeReq") {
    SCMultiStageChargeInfo& m = multi_stage ? *multi_stage : multi_stage.emplace();
    const int stage = fields.value("onType", 0), day = fields.value("onDay", 0);
    if (stage < 1 || stage > 16 || day < 1 || day > 32) return {};
    if (m.reward_flag.size() < static_cast<size_t>(stage)) m.reward_flag.resize(static_cast<size_t>(stage), 0);
    // Each stage has a word with one bit per day: stage 2, day 3 on an empty list gives 0, 4.
    m.reward_flag[static_cast<size_t>(stage - 1)] |= 1u << (day - 1);
    return {Frame(m)};
  }
  if (name == "CSGetFirstChargeGiftReq") {
    const int day = fields.value("nIndex", 0);
    if (day < 1 || day > kDays) {
      std::fprintf(stderr, "devserver: first-recharge claim of day %d refused: no such day\n", day);
      return {};
    }
    first_charge.nChargeIndexFlags |= 1u << (day - 1);
    // Masking compares the three day bits alone. Days 1 and 3 make 5, and day 2 completes 7, which
    // ends the offer.
    if ((first_charge.nChargeIndexFlags & kAllDays) == kAllDays) first_charge.nChargeFlags = 2;
  } else if (name == "CSReqGetOne") {
    const int gear = fields.value("index", 0), day = fields.value("day", 0);
    if (gear < 1 || gear > 2 || day < 1 || day > kDays) {
      std::fprintf(stderr, "devserver: further-gear claim {%d, %d} refused: no such gear or day\n", gear, day);
      return {};
    }
    // The gears share one word, three bits each: gear 1 uses bits 0 to 2, and gear 2, day 1 sets
    // bit (2 - 1) * 3 + 1 - 1 = 3.
    first_charge.getState |= 1u << ((gear - 1) * kDays + day - 1);
  } else if (name == "CSSendSetChargeMode") {
    first_charge.nChargeClicked = fields.value("nType", 0);
  } else {
    return {};
  }
  return {InfoFrame()};
}

SCCrossRanKingInfo RoleRecharge::DefaultCarnival() {
  SCCrossRanKingInfo m;
  m.nOpenDay = 1;
  m.cur_charge_day = 1;
  m.christmas_list = CrossRanKingChristmas{};
  // Filling the optional list gives the liveness claims something to mark, since they do nothing
  // without it.
  m.data_liveness = std::vector<CrossRanKingLivenessTask>{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
  return m;
}

std::vector<std::string> RoleRecharge::CarnivalFrames(int64_t now_mini, double scale) {
  // The end is worked out once: after that nEndTime is no longer 0, and a reconnection repeats the
  // same end. With 259200 s, a scale of 10 and a clock at 500 it becomes 2592500. A closed state
  // keeps its 0.
  if (carnival_state.nEndTime == 0 && carnival_state.nState != 0 && carnival_end_s > 0)
    carnival_state.nEndTime = now_mini + static_cast<int64_t>(static_cast<double>(carnival_end_s) * scale);
  return {Frame(carnival_state), CarnivalInfoFrame(0)};
}

std::string RoleRecharge::CarnivalInfoFrame(int32_t type) const {
  // The type is set on a copy, so the held info stays at type 0. Every part is sent whatever the
  // type.
  SCCrossRanKingInfo m = carnival;
  m.nType = type;
  return Frame(m);
}

std::vector<std::string> RoleRecharge::CarnivalAct(const nlohmann::json& fields) {
  const int32_t type = fields.value("n_type", 0);
  const int32_t index = fields.value("n_index", 0);
  // A case that ends in break is answered by the info of its type, changed or not; a return of
  // nothing refuses the request.
  switch (type) {
    case 1: carnival.login_gift_fetch_flag = 1; break;
    case 2:
      // Only a flag of 1 moves on to 2, so a repeated claim or one made too early changes nothing.
      if (carnival.daily_recharge_fetch_flag == 1) carnival.daily_recharge_fetch_flag = 2;
      break;
    case 3: carnival.cur_get_day = carnival.cur_charge_day; break;
    case 4: {
      if (index < 1 || index > 64) return {};
      std::vector<int32_t>& ary = carnival.data_recharge.ary;
      if (ary.size() < static_cast<size_t>(index)) ary.resize(static_cast<size_t>(index), 0);
      ary[static_cast<size_t>(index - 1)] = 1;
      break;
    }
    case 5: break;
    case 6: {
      // The wishing tree: (6, 2, n) draws n times (the count rises, the draws left fall, the
      // warehouse holds the prizes) and reports success as operation result 22; (6, 1, i) marks
      // milestone i claimed.
      const int32_t parm = fields.value("n_parm", 0);
      CrossRanKingChristmas& tree = carnival.christmas_list ? *carnival.christmas_list : carnival.christmas_list.emplace();
      if (index == 2 && parm > 0) {
        tree.nActorCount += parm;
        // The draws left stop at 0 while the count rises by the full number: 3 left and 10 drawn
        // give 0 left and 10 more counted.
        tree.nRestCnt = std::max<int64_t>(0, tree.nRestCnt - parm);
        tree.nStoreFlag = 1;
        SCOpResult result;
        result.opType = kWishTreeOpType;
        result.nResult = 1;
        // The info goes before the result, so the new counts are already there when success is
        // reported.
        return {CarnivalInfoFrame(type), Frame(result)};
      }
      // Index 2 without a positive draw count ends here as well, and the bound of 64 limits how
      // far a request can grow the list.
      if (index != 1 || parm < 1 || parm > 64) return {};
      if (tree.tAwardsTag.size() < static_cast<size_t>(parm)) tree.tAwardsTag.resize(static_cast<size_t>(parm), 0);
      tree.tAwardsTag[static_cast<size_t>(parm - 1)] = 1;
      break;
    }
    case 7:
    case 8: {
      // A purchase: the good's (7) or the slot's (8) bought count rises by one.
      std::vector<CrossRanKingBought>& list = type == 7 ? carnival.limit_shop_list : carnival.discounts_count_list;
      auto it = std::find_if(list.begin(), list.end(), [index](const CrossRanKingBought& b) { return b.index == index; });
      // The first purchase of an index appends it with count 1, and a second makes it 2.
      if (it == list.end()) list.push_back({index, 1});
      else ++it->count;
      break;
    }
    case 9:
      // An unknown task type marks nothing and is still answered with the info.
      if (carnival.data_liveness)
        for (CrossRanKingLivenessTask& task : *carnival.data_liveness)
          if (task.type == index) task.flag = 1;
      break;
    default: return {};
  }
  return {CarnivalInfoFrame(type)};
}
