/*
 * Keeps a role's packs and offers in plain members, sets them up from scenario JSON and turns them
 * into encoded protocol frames. A request changes the members first and then builds its frame from
 * them, so the answer shows the state after the change. Gold costs and new expiry times go back to
 * the caller in an Answer, as nothing here touches the role's attributes. The offer tabs also need
 * end times, which the first OfferFrames call fixes for the later ones.
 */
#include "role_gift_pack.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "activity_section.h"
#include "base/fields_json.h"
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
    // `lowest` is 1 where the keys are cards and 0 for prices, where key 0 stands for the bundle.
    if (card < lowest || card > RoleGiftPack::kCards) throw std::runtime_error(where + "." + key + " is not a card");
    // The type is tested before the value is read, so a string or a fraction is reported with its
    // place in the scenario.
    if (!value.is_number_integer() || value.get<int64_t>() < 0)
      throw std::runtime_error(where + "." + key + " is not a whole number of 0 or more");
    out[card] = value.get<int64_t>();
  }
  return out;
}

}  // namespace

// Starts from the member defaults and overlays each object that is given. The month card comes
// last because its absence returns early, so the reading of any further object must go above that
// return.
RoleGiftPack RoleGiftPack::Starting(const std::optional<nlohmann::json>& month_card,
                                    const std::optional<nlohmann::json>& god_packet,
                                    const std::optional<nlohmann::json>& kfhd_special) {
  RoleGiftPack r;
  if (kfhd_special) {
    const nlohmann::json& k = *kfhd_special;
    if (!k.is_object()) throw std::runtime_error("kfhd_special is not an object");
    auto read = [&](const char* key, auto& out) {
      // A const JSON object must not be indexed by a key it lacks, so this test has to come first.
      // An absent tab keeps its default.
      if (!k.contains(key)) return;
      if (!k[key].is_object()) throw std::runtime_error(std::string("kfhd_special.") + key + " is not an object");
      refl::FromJson(k[key], out, std::string("kfhd_special.") + key);
    };
    read("limit_gift", r.limit_gift);
    read("discount", r.discount);
    read("shop", r.shop);
  }
  if (god_packet) {
    const nlohmann::json& g = *god_packet;
    if (!g.is_object()) throw std::runtime_error("god_packet is not an object");
    if (g.contains("claimed")) {
      if (!g["claimed"].is_array()) throw std::runtime_error("god_packet.claimed is not a list of pack indexes");
      for (const nlohmann::json& i : g["claimed"]) {
        if (!i.is_number_integer() || i.get<int64_t>() < 1 || i.get<int64_t>() > kMaxPacket)
          throw std::runtime_error("god_packet.claimed holds " + i.dump() + ", not a pack index of 1 to 32");
        const size_t at = i.get<size_t>();
        // The list grows only as far as the index needs: claimed [10] extends the default 8
        // entries to 10, leaves the ninth at 0 and sets the tenth. A repeated index sets the same
        // entry again.
        if (r.god_packet.info.size() < at) r.god_packet.info.resize(at, 0);
        r.god_packet.info[at - 1] = 1;
      }
    }
    if (g.contains("consume")) {
      if (!g["consume"].is_object()) throw std::runtime_error("god_packet.consume is not an object of packs");
      for (const auto& [key, value] : g["consume"].items()) {
        const int32_t index = activity_section::WholeKey(key, "god_packet.consume", "a pack index");
        if (!value.is_number_integer() || value.get<int64_t>() < 0)
          throw std::runtime_error("god_packet.consume." + key + " is not a whole number of 0 or more");
        r.packet_consume[index] = value.get<int64_t>();
      }
    }
  }
  if (!month_card) return r;
  const nlohmann::json& j = *month_card;
  if (!j.is_object()) throw std::runtime_error("month_card is not an object");
  // Only the cards named here and in "claimed" are written, while "prices" replaces its whole map.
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

std::string RoleGiftPack::LevelGiftFrame() const { return GiftPackFrame(SCFetchLevelGiftSucc{level_gift_flag}); }

std::string RoleGiftPack::LevelGiftClaim(const std::vector<int32_t>& row_levels, int64_t level) {
  // Gives each table row a flag before the loop reads it; flags already set are kept. With rows
  // {10, 10, 20} and level 10, the first claim gives {1, 0, 0}, the second {1, 1, 0}, and a third
  // changes nothing. Without the break, one claim would take both rows.
  level_gift_flag.resize(row_levels.size(), 0);
  for (size_t i = 0; i < row_levels.size(); ++i)
    if (row_levels[i] == level && level_gift_flag[i] == 0) {
      level_gift_flag[i] = 1;
      break;
    }
  return LevelGiftFrame();
}

namespace {

// Seconds from now to an end in the message time unit; 0 once passed.
int64_t SecondsLeft(int64_t end, int64_t now_mini, double mini_per_second) {
  // The scale test guards the division below. With end 1000, now 400 and scale 60 the result is
  // 10; at now 450 the 9.16 is cut to 9.
  if (end <= now_mini || mini_per_second <= 0) return 0;
  return static_cast<int64_t>(static_cast<double>(end - now_mini) / mini_per_second);
}

// The inverse of SecondsLeft: 10 seconds at now 400 and scale 60 end at 1000. A duration of 0 or
// less gives 0, the mark of a tab that does not run.
int64_t EndOf(int64_t seconds, int64_t now_mini, double mini_per_second) {
  return seconds > 0 ? now_mini + static_cast<int64_t>(static_cast<double>(seconds) * mini_per_second) : 0;
}

}  // namespace

std::vector<std::string> RoleGiftPack::OfferFrames(int64_t now_mini, double mini_per_second) {
  // The optional tells an end not yet fixed from an end of 0, so a tab that does not run is not
  // worked out again. Once set, an end stays, and a later change to a duration no longer moves it.
  if (!limit_end) limit_end = EndOf(limit_gift.activity_remain_time, now_mini, mini_per_second);
  if (!discount_end) discount_end = EndOf(discount.activity_remain_time, now_mini, mini_per_second);
  if (!shop_end) shop_end = EndOf(shop.shop_time, now_mini, mini_per_second);
  // Copies are encoded so that the members keep their starting durations in seconds.
  SCKFHDSpecialData gifts = limit_gift;
  gifts.activity_remain_time = SecondsLeft(*limit_end, now_mini, mini_per_second);
  SCSpecialDiscountMoneyData money = discount;
  money.activity_remain_time = SecondsLeft(*discount_end, now_mini, mini_per_second);
  SCLimitBuyShopInfo s = shop;
  // The shop message carries the end itself, where the two above carry the seconds left, so it
  // stays the same from one send to the next.
  s.shop_time = *shop_end;
  return {GiftPackFrame(gifts), GiftPackFrame(money), GiftPackFrame(s)};
}

std::vector<std::string> RoleGiftPack::OfferBuy(const std::string& name, const nlohmann::json& fields, int64_t now_mini,
                                                double mini_per_second) {
  const int index = fields.value("index", 0);
  auto raise = [&](std::vector<KFHDShopRecord>& list) {
    // Positions count from 1. An index of 0 would pass the size test alone and then wrap to a huge
    // subscript, so the lower bound is needed too.
    if (index < 1 || static_cast<size_t>(index) > list.size()) {
      std::fprintf(stderr, "devserver: %s of row %d refused: no such row\n", name.c_str(), index);
      return false;
    }
    ++list[static_cast<size_t>(index - 1)].count;
    return true;
  };
  if (name == "CSKFHDSpecialReq") {
    if (!raise(limit_gift.limit_shop_list)) return {};
    // The subscripts 0, 1 and 2 in these branches rely on the order in which OfferFrames lists its
    // frames. If no offer frame was built before, this call also fixes the ends of all three tabs.
    return {OfferFrames(now_mini, mini_per_second)[0]};
  }
  if (name == "CSSpecialDiscountMoneyReq") {
    if (!raise(discount.discount_money_list)) return {};
    return {OfferFrames(now_mini, mini_per_second)[1]};
  }
  if (name == "CSReqLimitBuyShop") {
    ++shop.info[index];
    return {OfferFrames(now_mini, mini_per_second)[2]};
  }
  return {};
}

std::string RoleGiftPack::GodPacketFrame() const { return GiftPackFrame(god_packet); }

RoleGiftPack::Answer RoleGiftPack::GodPacketReward(const nlohmann::json& fields) {
  Answer a;
  const int index = fields.value("index", 0);
  if (index < 1 || index > kMaxPacket) {
    std::fprintf(stderr, "devserver: level pack claim of %d refused: no such pack\n", index);
    return a;
  }
  // Packs 9 to 32 have no entry by default, so the list is lengthened before the write.
  if (god_packet.info.size() < static_cast<size_t>(index)) god_packet.info.resize(static_cast<size_t>(index), 0);
  god_packet.info[static_cast<size_t>(index - 1)] = 1;
  ++god_packet.count;
  auto it = packet_consume.find(index);
  a.gold_cost = it == packet_consume.end() ? 0 : it->second;
  a.frames = {GiftPackFrame(god_packet)};
  return a;
}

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
    // A renewal adds to the time still left: expiry 500 at now 300 counts from 500, expiry 200
    // from 300. A buy counts from now even while the card is running.
    const int64_t from = op == 2 && it != expiry.end() ? std::max(it->second, now_mini) : now_mini;
    card_state.cardState[card] = 1;
    a.expiry[card] = from + month;
    // A renewal leaves the cost at 0.
    if (op == 1) a.gold_cost = price(card);
  } else if (op == 3 && is_card) {
    card_gift.cardGift[card].receiveType = 1;
  } else if (op == 4) {
    // The bundle ignores the card number and changes no single card's state or expiry.
    card_state.isBuyAllConcVip = 1;
    a.gold_cost = price(0);
  } else {
    // A refusal returns before the frames are filled, so the caller gets no frames, no expiry and
    // no cost.
    std::fprintf(stderr, "devserver: month-card operation {%d, %d} refused: no such operation\n", card, op);
    return a;
  }
  a.frames = LoginFrames();
  return a;
}
