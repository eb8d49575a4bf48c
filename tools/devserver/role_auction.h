#pragma once
// The auction house as the devserver keeps it: one per game server, shared by every session of
// that server. Scripted state, no game rules beyond these:
//
//   CSConsignInfoReq  the listings of the market (op_type 0 world, 1 guild, 4 region) of the
//                     kind asked (consign_type 0 equipment: item type below 100; 1 other items),
//                     of the position (equip_type, the item's nGodDemonType; 0 any) and the tier
//                     (grade, the item's circle condition; 0 any), sorted by sort_type (0 the end
//                     time, 1 the price, 2 the fixed price) and is_asc, ties by series; the page
//                     after last_item_guid (is_add 1 then; an empty page when none is left).
//   CSConsignAuctionReq  when the listing exists, is not the bidder's own, its price equals
//                     expect_price and the bidder's activity score covers the bid: a listing
//                     without bidder is bid at its price, one with a bidder at its price plus
//                     the step (onceAddPrice x count, which the price then rises by); the bidder
//                     pays, the earlier bidder gets the amount back, and the listing as it now
//                     stands goes to every session (update kind 2). Otherwise a refusal (the
//                     reason as a tip) and the listing as it stands (kind 2, or kind 0 when it is
//                     gone), to the bidder alone.
//
//   CSConsignBuyReq   when the listing exists, is not the buyer's own, has a fixed price equal to
//                     expect_price and the buyer's score covers it: the listing leaves (kind 0 to
//                     every session), the buyer pays, the seller is paid, the item joins the
//                     buyer's bag and the trade is kept (buyer page 1 type 1, seller page 1 type
//                     2, server page 3 type 2). Otherwise a refusal and the listing as it stands.
//   CSConsignSellItemReq  an unbound bag item priced in the activity score, 1 <= count <= its
//                     num, fewer than 10 listings held: the count leaves the bag, a listing at
//                     dealPrice x count joins the world (is_guild 0) or guild market.
//   CSConsignCancelReq  an own listing leaves and its items return to the bag.
//   CSConsignRecord   the kept records of (page, type): page 1 the role's own, 2 the guild's, 3
//                     the server's.
//   CSConsignInfoReq op_type 2 / 3  the listings the role is the bidder of / the role's own.
//
// A scenario's "auction" object: "page_size" (10 by default) and "listings", which replace the
// defaults: [{"market", "item", "count", "price", "seconds" (left), "seller", "bidder"}]. The
// defaults: twelve world listings (one without a fixed price, one of the first role the
// devserver makes, one already bid on), three in the guild market and three in the region's.
// /dev/auction adds a listing as another seller (the same keys) and announces its market; with
// "series" it changes that listing's "price" (kind 2 to every session) or, with "remove", takes
// it away (kind 0).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/auction_msg.h"

class AuctionHouse {
 public:
  // The first role the devserver makes: the default listing of the player's own.
  static constexpr int64_t kFirstRole = 900001;
  static constexpr int64_t kFirstSeries = 7001;
  static constexpr int64_t kNoFixedPrice = 999999999;

  struct ItemInfo {
    int type = 0;
    int pos = 0;     // nGodDemonType
    int circle = 0;  // the circle condition (7)
    int64_t fixed = 0;
    int64_t step = 0;
    int deal_type = 0;
    int64_t deal_price = 0;
  };
  struct Listing {
    int market = 0;
    ConsignItem rec;
  };
  // What a bid does: the frames for the bidder alone, or the update for every session and the
  // activity score moves (role -> new amount).
  struct BidAnswer {
    std::optional<std::string> refusal;
    std::string update_frame;
    std::map<int64_t, int64_t> scores;
  };

  // The defaults, or the scenario's listings (throws std::runtime_error naming a field that does
  // not fit). now_mini and mini_scale: the server's message time now and its units a second.
  static AuctionHouse Starting(const std::optional<nlohmann::json>& scenario, int64_t now_mini, double mini_scale,
                               const std::string& assets_dir);
  // role: the asker (the own-bids and own-listings queries are its own).
  SCConsignItemList Query(const nlohmann::json& fields, int64_t now_mini, int64_t role = 0) const;
  // score_of: the activity score of a role.
  BidAnswer Bid(int64_t bidder, const nlohmann::json& fields, const std::map<int64_t, int64_t>& scores_now,
                int64_t now_mini);
  // A new listing from the control's fields; its market.
  int Add(const nlohmann::json& fields, int64_t now_mini, double mini_scale);

  // The activity score (the only listing currency).
  static constexpr int kScoreType = 4;
  static constexpr int kMaxListings = 10;
  static constexpr int64_t kListingSeconds = 86400;
  // A purchase's checks; the refusal's reason, or none when it may go ahead.
  std::optional<std::string> CheckBuy(int64_t buyer, int64_t series, int64_t expect, int64_t score, int64_t now_mini) const;
  // A listing taken away (bought, withdrawn, removed by the control).
  std::optional<Listing> Remove(int64_t series);
  const Listing* Find(int64_t series) const;
  int64_t FixedPriceOf(int64_t series) const;
  // Whether the item may be listed: priced in the activity score.
  bool Sellable(int item_id) const;
  size_t ListingsOf(int64_t seller) const;
  // A new own listing of `item` x `count` by the seller; the listing as made.
  const Listing& List(int64_t seller, int item_id, int64_t count, bool guild, int64_t now_mini, double mini_scale);
  // The control's price change: the listing as it now stands, or none.
  std::optional<ConsignItem> SetPrice(int64_t series, int64_t price);
  // Keeps a trade: page 1 records are the role's own, pages 2 and 3 everyone's.
  void Keep(int64_t role, int page, int type, const ConsignRecordItem& record);
  SCConsignRecordList Records(int64_t role, int page, int type) const;
  // Whether a watch setting (ACTOR_CONSIGN_GUAN_ZHU) takes in the listing's item: its position
  // row ticked and its tier chosen, or every tier.
  bool Watches(int64_t setting, int item_id) const;
  // The red notice's value of a market: 0 world, 1 guild, 2 region.
  static int NoticeOf(int market) { return market == 4 ? 2 : market; }
  const std::vector<Listing>& listings() const { return listings_; }

 private:
  Listing Make(const nlohmann::json& row, int64_t now_mini, double mini_scale);
  ItemInfo Info(int item_id) const;
  int64_t FixedPrice(const ConsignItem& r) const;

  std::vector<Listing> listings_;
  std::map<std::tuple<int64_t, int, int>, std::vector<ConsignRecordItem>> records_;
  std::vector<int> tiers_;  // the zhuan of the tier rows after "全部"

  std::map<int, ItemInfo> items_;
  int page_size_ = 10;
  int64_t next_series_ = kFirstSeries;
};
