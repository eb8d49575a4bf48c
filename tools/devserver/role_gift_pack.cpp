#include "role_gift_pack.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "activity_section.h"
#include "runtime/net/protocol_pool.h"

namespace {

template <class M>
std::string GiftPackFrame(const M& msg) {
  std::string frame;
  ProtocolPool::EncodeFrame(msg, frame);
  return frame;
}

// A map of card numbers to whole numbers: "<where>.<card>" names a place that does not fit.
std::map<int32_t, int64_t> CardMap(const nlohmann::json& j, const std::string& where, int32_t lowest) {
  if (!j.is_object()) throw std::runtime_error(where + " is not an object of cards");
  std::map<int32_t, int64_t> out;
  for (const auto& [key, value] : j.items()) {
    const int32_t card = activity_section::WholeKey(key, where, "a card");
    if (card < lowest || card > RoleGiftPack::kCards) throw std::runtime_error(where + "." + key + " is not a card");
    if (!value.is_number_integer() || value.get<int64_t>() < 0)
      throw std::runtime_error(where + "." + key + " is not a whole number of 0 or more");
    out[card] = value.get<int64_t>();
  }
  return out;
}

}  // namespace

RoleGiftPack RoleGiftPack::Starting(const std::optional<nlohmann::json>& month_card) {
  RoleGiftPack r;
  if (!month_card) return r;
  const nlohmann::json& j = *month_card;
  if (!j.is_object()) throw std::runtime_error("month_card is not an object");
  if (j.contains("cards"))
    for (const auto& [card, state] : CardMap(j["cards"], "month_card.cards", 1))
      r.card_state.cardState[card] = static_cast<int32_t>(state);
  if (j.contains("claimed"))
    for (const auto& [card, claimed] : CardMap(j["claimed"], "month_card.claimed", 1))
      r.card_gift.cardGift[card].receiveType = static_cast<int32_t>(claimed);
  if (j.contains("prices")) r.prices = CardMap(j["prices"], "month_card.prices", 0);
  if (j.contains("bundle")) {
    if (!j["bundle"].is_number_integer()) throw std::runtime_error("month_card.bundle is not 0 or 1");
    r.card_state.isBuyAllConcVip = j["bundle"].get<int32_t>();
  }
  return r;
}

std::vector<std::string> RoleGiftPack::LoginFrames() const { return {GiftPackFrame(card_state), GiftPackFrame(card_gift)}; }

RoleGiftPack::Answer RoleGiftPack::MonthCardOp(const nlohmann::json& fields, const std::map<int, int64_t>& expiry,
                                               int64_t now_mini, double mini_per_second) {
  Answer a;
  const int card = fields.value("monthType", 0), op = fields.value("opType", 0);
  const bool is_card = card >= 1 && card <= kCards;
  auto price = [&](int32_t of) {
    auto it = prices.find(of);
    return it == prices.end() ? int64_t{0} : it->second;
  };
  const int64_t month = static_cast<int64_t>(static_cast<double>(kCardDays * 86400) * mini_per_second);
  if ((op == 1 || op == 2) && is_card) {
    auto it = expiry.find(card);
    const int64_t from = op == 2 && it != expiry.end() ? std::max(it->second, now_mini) : now_mini;
    card_state.cardState[card] = 1;
    a.expiry[card] = from + month;
    a.gold_cost = price(card);
  } else if (op == 3 && is_card) {
    card_gift.cardGift[card].receiveType = 1;
  } else if (op == 4) {
    card_state.isBuyAllConcVip = 1;
    a.gold_cost = price(0);
  } else {
    std::fprintf(stderr, "devserver: month-card operation {%d, %d} refused: no such operation\n", card, op);
    return a;
  }
  a.frames = LoginFrames();
  return a;
}
