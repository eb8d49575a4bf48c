/*
 * Holds one role's investment funds and heaven-gift list and turns requests into ready-to-send
 * frames. Starting lays the scenario's sections over the built-in defaults and throws when a
 * section has the wrong shape. Afterwards Apply changes the fund state and answers with the whole
 * state message, while NextHeavenOffer walks the offer list through a cursor. No purse is kept
 * here: a purchase only reports its price to the caller.
 */
#include "role_invest.h"

#include <cmath>
#include <stdexcept>

#include "frame.h"
#include "json_merge.h"

namespace {

RoleInvest Defaults() {
  RoleInvest r;
  r.hand_book.nInfo[1] = HandBookGearInfo{1, 0, 0, 0};
  r.turn_back.isOpen = 1;
  r.turn_back.ruleList = {{1, 0}, {2, 0}};
  // Rule 1 gets seven rows and rule 2 five, twelve in all; only index 1 of each starts with status
  // 1, the rest with 0.
  for (int32_t rule = 1; rule <= 2; ++rule)
    for (int32_t i = 1; i <= (rule == 1 ? 7 : 5); ++i) r.turn_back.rewardList.push_back({rule, i, i == 1 ? 1 : 0});
  return r;
}

template <class M>
M Read(const nlohmann::json& fields, const char* where) {
  M m;
  refl::FromJson(fields, m, where);
  return m;
}

// A missing or non-integer field reads as 0, so a malformed request falls through the matching
// below instead of throwing.
int32_t Int(const nlohmann::json& f, const char* key) {
  return f.contains(key) && f[key].is_number_integer() ? f[key].get<int32_t>() : 0;
}

}  // namespace

RoleInvest RoleInvest::Starting(const std::optional<nlohmann::json>& funds, const std::optional<nlohmann::json>& heaven_gift) {
  RoleInvest r = Defaults();
  if (funds) {
    if (!funds->is_object()) throw std::runtime_error("funds is not an object");
    if (funds->contains("hand_book")) {
      const nlohmann::json& hb = (*funds)["hand_book"];
      if (!hb.is_object()) throw std::runtime_error("funds.hand_book is not an object of gears");
      // The section replaces the built-in gears rather than adding to them: {"3": {...}} leaves
      // gear 3 alone, without gear 1.
      r.hand_book.nInfo.clear();
      for (const auto& [key, gear] : hb.items()) {
        int32_t g = 0;
        try {
          g = std::stoi(key);
        } catch (const std::exception&) {
          throw std::runtime_error("funds.hand_book: gear " + key + " is not a number");
        }
        r.hand_book.nInfo[g] = Read<HandBookGearInfo>(gear, "funds.hand_book");
      }
    }
    // Read fills a fresh message, so a field left out of this section or of turn_back does not
    // keep its value from Defaults().
    if (funds->contains("qun_xiong")) r.qun_xiong = Read<SCQunXiongInvestInfo>((*funds)["qun_xiong"], "funds.qun_xiong");
    if (funds->contains("turn_back")) r.turn_back = Read<SCGetInvestment>((*funds)["turn_back"], "funds.turn_back");
    if (funds->contains("turn_back_price")) {
      if (!(*funds)["turn_back_price"].is_number_integer()) throw std::runtime_error("funds.turn_back_price is not a whole number");
      r.turn_back_price = (*funds)["turn_back_price"].get<int64_t>();
    }
  }
  if (heaven_gift) {
    if (!heaven_gift->is_array()) throw std::runtime_error("heaven_gift is not a list of offers");
    r.heaven.clear();
    for (const nlohmann::json& o : *heaven_gift) {
      if (!o.is_object() || !o.contains("family") || !o["family"].is_number_integer() || !o.contains("offer") ||
          !o["offer"].is_number_integer() || !o.contains("seconds") || !o["seconds"].is_number_integer())
        throw std::runtime_error("heaven_gift: an offer needs a whole family, offer and seconds");
      r.heaven.push_back({o["family"].get<int32_t>(), o["offer"].get<int32_t>(), o["seconds"].get<int64_t>()});
    }
  }
  return r;
}

std::vector<std::string> RoleInvest::FundFrames() const { return {Frame(hand_book), Frame(qun_xiong), Frame(turn_back)}; }

std::vector<std::string> RoleInvest::Apply(const std::string& name, const nlohmann::json& f, int64_t* gold_cost) {
  if (gold_cost) *gold_cost = 0;
  if (name == "CSGetJijinData") return FundFrames();
  if (name == "CSHandBookInvestReq") {
    const int32_t type = Int(f, "nType"), day = Int(f, "nIndex"), gear = Int(f, "nGear");
    auto it = hand_book.nInfo.find(gear);
    // Days 1 to 32 map to bits 0 to 31, so claiming day 3 ORs in 4, and claiming it again changes
    // nothing.
    if (it != hand_book.nInfo.end() && day >= 1 && day <= 32) {
      int64_t& word = type == 1 ? it->second.freeList : it->second.rewardList;
      if (type == 1 || type == 2) word |= int64_t{1} << (day - 1);
    }
    return {Frame(hand_book)};
  }
  if (name == "CSGetJijinDataReward") {
    const int32_t rule = Int(f, "buyType"), index = Int(f, "index");
    for (InvestmentRewardState& r : turn_back.rewardList)
      if (r.investmentType == rule && r.index == index) r.status = 2;
    return {Frame(turn_back)};
  }
  if (name == "CSBuyJijinType") {
    const int32_t rule = Int(f, "buyType");
    turn_back.isBuy = 1;
    bool found = false;
    for (InvestmentRuleState& r : turn_back.ruleList)
      if (r.investmentType == rule) {
        found = true;
        r.flat = 1;
      }
    if (!found) turn_back.ruleList.push_back({rule, 1});
    // The price is only reported; the caller has to take it.
    if (gold_cost) *gold_cost = turn_back_price;
    return {Frame(turn_back)};
  }
  if (name == "CSQunXiongInvestReq") {
    qun_xiong_claims.push_back(Int(f, "index"));
    return {};
  }
  return {};
}

// A gear not yet in the map is created here with its other fields at their defaults.
std::string RoleInvest::SetHandBookBought(int32_t gear, int32_t days) {
  hand_book.nInfo[gear].buyFlag = days;
  return Frame(hand_book);
}

std::string RoleInvest::NextHeavenOffer(int64_t now_mini, double scale) {
  SCHeavenGoodGiftInfo m;
  if (heaven_next < heaven.size()) {
    const HeavenOffer& o = heaven[heaven_next++];
    m.flag = 1;
    // The seconds are scaled before rounding: 60 seconds at a scale of 10 expire at now_mini +
    // 600.
    m.expireTime = now_mini + static_cast<int64_t>(std::llround(static_cast<double>(o.seconds) * scale));
    m.giftSub = o.family;
    m.giftGear = o.offer;
  } else {
    // One past the size means the closing message has gone out, while the size itself means only
    // that the last offer has.
    heaven_next = heaven.size() + 1;
    m.flag = 0;
  }
  return Frame(m);
}
