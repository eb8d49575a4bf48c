#pragma once
// Auction house: the market lists (world, guild, region) and the player's own bids and listings,
// the changes the server pushes to them, the trade records, the watch setting and its notices,
// and the player's bids, purchases, listings and withdrawals. The server holds every listing and
// settles every sale; the client only asks.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "protocol/bag_msg.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // trading and player lookup: the auction house
  CSConsignInfoReq = 5101,
  CSConsignAuctionReq = 5102,
  CSConsignBuyReq = 5103,
  CSConsignCancelReq = 5104,
  CSConsignSellItemReq = 5105,
  CSConsignRecord = 5106,
  CSConsignSetGuanZhu = 5107,
  SCConsignItemList = 5151,
  SCConsignUpdateItem = 5152,
  SCConsignRecordList = 5153,
  SCConsignGuanZhuItem = 5154,
  SCConsignRedNotice = 5155,
};
}  // namespace msg_type

// One listing. item: the listed item (its series is the listing's identity in every request and
// update); price: the current price of the whole listed count (the bid price); sell_time: when
// the listing ends, in the message time unit; role_id: the seller; bid_role_id: the highest
// bidder, 0 while nobody has bid. remain_time (seconds left) and buyType (the bid and buy
// dialog's mode) are the client's own and are not sent.
struct ConsignItem {
  MsgItemRecord item;
  int64_t price = 0;
  int64_t sell_time = 0;
  int64_t role_id = 0;
  int64_t bid_role_id = 0;
  int64_t remain_time = 0;
  int32_t buyType = 0;
  FIELDS(item, price, sell_time, role_id, bid_role_id)
};

// The item of a trade record: its id and how many changed hands.
struct ConsignRecordGoods {
  int32_t id = 0;
  int64_t count = 0;
  FIELDS(id, count)
};

// One trade. item; op_time: when it took place (message time unit); price: the amount paid.
struct ConsignRecordItem {
  ConsignRecordGoods item;
  int64_t op_time = 0;
  int64_t price = 0;
  FIELDS(item, op_time, price)
};

// ---- requests ----

// A page of a list. op_type: the list (0 world, 1 guild, 2 own bids, 3 own listings, 4 region);
// consign_type: 0 equipment, 1 other items; sort_type: 0 remaining time, 1 price, 2 fixed
// price; is_asc: 1 ascending; grade: the tier value (0 any); equip_type: the equipment position
// (0 any); last_item_guid: the series of the last listing held, for the page after it (0: the
// first page).
struct CSConsignInfoReq {
  MSG_CLASS(CSConsignInfoReq)
  int32_t op_type = 0;
  int32_t consign_type = 0;
  int32_t sort_type = 0;
  int32_t is_asc = 0;
  int32_t grade = 0;
  int32_t equip_type = 0;
  int64_t last_item_guid = 0;
  FIELDS(op_type, consign_type, sort_type, is_asc, grade, equip_type, last_item_guid)
};

// A bid. item_guid: the listing; expect_price: the price the player saw (the server refuses the
// bid when the listing moved on meanwhile; the amount of the bid is the server's).
struct CSConsignAuctionReq {
  MSG_CLASS(CSConsignAuctionReq)
  int64_t item_guid = 0;
  int64_t expect_price = 0;
  FIELDS(item_guid, expect_price)
};

// A purchase at the fixed price. item_guid: the listing; expect_price: the fixed price the
// player saw (refused by the server when it differs).
struct CSConsignBuyReq {
  MSG_CLASS(CSConsignBuyReq)
  int64_t item_guid = 0;
  int64_t expect_price = 0;
  FIELDS(item_guid, expect_price)
};

// Withdraws an own listing. item_guid: the listing.
struct CSConsignCancelReq {
  MSG_CLASS(CSConsignCancelReq)
  int64_t item_guid = 0;
  FIELDS(item_guid)
};

// Lists a bag item. item_guid: the bag item's series; count: how many of the stack; is_guild: 1
// the guild market, 0 the world market.
struct CSConsignSellItemReq {
  MSG_CLASS(CSConsignSellItemReq)
  int64_t item_guid = 0;
  int64_t count = 0;
  int32_t is_guild = 0;
  FIELDS(item_guid, count, is_guild)
};

// The trade records of a page (1 own, 2 guild, 3 server) and kind (1 bought, 2 sold, 3 bid).
struct CSConsignRecord {
  MSG_CLASS(CSConsignRecord)
  int32_t record_page = 0;
  int32_t record_type = 0;
  FIELDS(record_page, record_type)
};

// The watch setting. value: bit i - 1 for each watched position row i, the tier row less one
// from bit 16 on.
struct CSConsignSetGuanZhu {
  MSG_CLASS(CSConsignSetGuanZhu)
  int64_t value = 0;
  FIELDS(value)
};

// ---- server messages ----

// A list. op_type: which list; is_add: above 0 for a further page to append (empty: the list's
// end); list: the listings, in the server's order.
struct SCConsignItemList {
  MSG_CLASS(SCConsignItemList)
  int32_t op_type = 0;
  int32_t is_add = 0;
  std::vector<ConsignItem> list;
  FIELDS(op_type, is_add, list)
};

// One listing changed. update_type: 0 removed (item_guid names it), 1 added, 2 changed (item is
// the listing as it now stands).
struct SCConsignUpdateItem {
  MSG_CLASS(SCConsignUpdateItem)
  int32_t update_type = 0;
  int64_t item_guid = 0;
  ConsignItem item;
  FIELDS(update_type, item_guid, item)
};

// The trade records of one page and kind (see CSConsignRecord), replacing those held.
struct SCConsignRecordList {
  MSG_CLASS(SCConsignRecordList)
  int32_t record_page = 0;
  int32_t record_type = 0;
  std::vector<ConsignRecordItem> list;
  FIELDS(record_page, record_type, list)
};

// A new listing that matches the player's watch setting.
struct SCConsignGuanZhuItem {
  MSG_CLASS(SCConsignGuanZhuItem)
  ConsignItem item;
  FIELDS(item)
};

// News in a market. is_guid_red: 0 world, 1 guild, 2 region.
struct SCConsignRedNotice {
  MSG_CLASS(SCConsignRedNotice)
  int32_t is_guid_red = 0;
  FIELDS(is_guid_red)
};

// The messages of this header, each named once: auction_msg.cpp registers them and
// auction_msg_codec.cpp compiles their codec, which every other user of this header only calls.
#define AUCTION_MESSAGES(X)                                                                                   \
  X(CSConsignInfoReq) X(CSConsignAuctionReq) X(CSConsignBuyReq) X(CSConsignCancelReq) X(CSConsignSellItemReq) \
  X(CSConsignRecord) X(CSConsignSetGuanZhu) X(SCConsignItemList) X(SCConsignUpdateItem) X(SCConsignRecordList)  \
  X(SCConsignGuanZhuItem) X(SCConsignRedNotice)
AUCTION_MESSAGES(MSG_CODEC_EXTERN)
