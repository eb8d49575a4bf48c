#pragma once
// A role's gift packs as the devserver keeps them: the month cards. The scenario's "month_card"
// object may give {"cards": {"<card>": state}, "bundle": 0 | 1, "claimed": {"<card>": 0 | 1},
// "prices": {"<card>": gold, "0": the bundle's gold}}; by default nothing is bought, every card's
// gift of today is unclaimed and everything costs nothing. Both month-card messages follow the
// main role's information.
//
// CSMonthCardOp is scripted state, no game rules: {c, 1} buys card c (its expiry attribute 30
// days from now), {c, 2} adds 30 days to it (from now when it has run out), {c, 3} claims its
// gift of today, {0, 4} buys the bundle; each answers with both messages; the buys and renewals
// set the expiry and the two buys charge the scenario's price (the caller sends the attributes).
// Nothing checks the gold, a day or a state.
//
// The level reward packs: SCGodPacketInfo with eight packs, none claimed (or the scenario's
// "god_packet": {"claimed": [index, ...], "consume": {"<index>": gold}}), sent after the main
// role's information. CSGetGodPacketReward {i} marks pack i claimed (1 to 32), charges the
// scenario's gold for it (none by default) and answers with the information. The level is the
// role's attribute; nothing checks it.
//
// The open-server limited offers: SCKFHDSpecialData, SCSpecialDiscountMoneyData and
// SCLimitBuyShopInfo after the main role's information; by default each tab runs three days from
// the first login with three rows (limit-gift set 1, shop 1 of the normal tables, nothing
// bought). The scenario's "kfhd_special": {"limit_gift", "discount", "shop"} gives the messages'
// fields, the times (activity_remain_time, shop_time) as seconds from the first login, 0 for a
// tab that does not run. CSKFHDSpecialReq {p} and CSSpecialDiscountMoneyReq {p} raise the count
// of the row at position p of their list, CSReqLimitBuyShop {i} the count of shop row index i;
// each answers with its tab's message. Nothing checks a price, a limit or the gold.
//
// The pop-up level gift: a claim state per row of the shipped level-gift table (none claimed),
// sent after the main role's information. CSLevelGiftAward claims the first unclaimed row of the
// role's level (none when it has no such row) and answers with the states.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/gift_pack_msg.h"

struct RoleGiftPack {
  static constexpr int kCards = 3;
  static constexpr int64_t kCardDays = 30;

  SCMonthCardState card_state;
  SCMonthCardGift card_gift = [] {
    SCMonthCardGift m;
    for (int c = 1; c <= kCards; ++c) m.cardGift[c] = {};
    return m;
  }();
  std::map<int32_t, int64_t> prices;  // by card, 0 the bundle
  static constexpr int kPackets = 8;
  static constexpr int kMaxPacket = 32;
  SCGodPacketInfo god_packet = [] {
    SCGodPacketInfo m;
    m.info.assign(kPackets, 0);
    return m;
  }();
  std::map<int32_t, int64_t> packet_consume;  // by pack index
  static constexpr int64_t kOfferSeconds = 3 * 86400;
  SCKFHDSpecialData limit_gift = [] {
    SCKFHDSpecialData m;
    m.activity_remain_time = kOfferSeconds;
    m.limit_shop_list = {{1, 0}, {2, 0}, {3, 0}};
    return m;
  }();
  SCSpecialDiscountMoneyData discount = [] {
    SCSpecialDiscountMoneyData m;
    m.activity_remain_time = kOfferSeconds;
    m.discount_money_list = {{1, 0}, {2, 0}, {3, 0}};
    return m;
  }();
  SCLimitBuyShopInfo shop = [] {
    SCLimitBuyShopInfo m;
    m.shop_time = kOfferSeconds;
    m.shop_id = 1;
    return m;
  }();
  // The tabs' ends in the message time unit, fixed at the first login (0: not running).
  std::optional<int64_t> limit_end, discount_end, shop_end;

  std::vector<int32_t> level_gift_flag;
  std::string LevelGiftFrame() const;
  std::string LevelGiftClaim(const std::vector<int32_t>& row_levels, int64_t level);

  // The scenario's object when it has one; throws std::runtime_error for one that does not fit.
  static RoleGiftPack Starting(const std::optional<nlohmann::json>& month_card,
                               const std::optional<nlohmann::json>& god_packet = std::nullopt,
                               const std::optional<nlohmann::json>& kfhd_special = std::nullopt);
  // The three offer messages at the server's time `now_mini` (message time unit, `mini_per_second`
  // a second).
  std::vector<std::string> OfferFrames(int64_t now_mini, double mini_per_second);
  // A buy of a limited offer (by its request's name): the tab's message.
  std::vector<std::string> OfferBuy(const std::string& name, const nlohmann::json& fields, int64_t now_mini,
                                    double mini_per_second);
  // The month cards' two messages.
  std::vector<std::string> LoginFrames() const;
  std::string GodPacketFrame() const;

  // What a month-card operation changes. `expiry` holds the three cards' expiry attributes
  // (message time unit); `now_mini` is the server's time in that unit and `mini_per_second`
  // its scale.
  struct Answer {
    std::vector<std::string> frames;
    std::map<int, int64_t> expiry;  // changed expiry attributes: card -> new value
    int64_t gold_cost = 0;
  };
  // The claim of a level pack: the information, and the gold it costs.
  Answer GodPacketReward(const nlohmann::json& fields);
  Answer MonthCardOp(const nlohmann::json& fields, const std::map<int, int64_t>& expiry, int64_t now_mini,
                     double mini_per_second);
};
