#pragma once
// The festival shop pages' data: the flash sale and the points exchange, the staged gift packs
// (discount, give-flower, the daily pack) and the New-Year shopping. Their configs as the host
// windows' tables hold them, the page records their builders make and the builders themselves
// (festival_kinds_shops.cpp); their sub-records stand with the other festival sub-records
// (protocol/festival_records.h). The server decides every purchase: the records only show what
// it sent.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "config/server/server_rows.h"
#include "game/common_new_activity/festival_page_kinds.h"
#include "protocol/festival_records.h"

// The layout table of the shop pages: each page and its row.
namespace festival_shop_ui {
inline constexpr const char* kTable = "festival_shop_ui_cfg";
inline constexpr int kFlashSale = 1;
inline constexpr int kFlashSaleRow = 2;
inline constexpr int kExchange = 3;
inline constexpr int kExchangeRow = 4;
inline constexpr int kDiscount = 5;
inline constexpr int kDiscountRow = 6;
inline constexpr int kGiveFlower = 7;
inline constexpr int kGiveFlowerRow = 8;
inline constexpr int kDailyGift = 9;
inline constexpr int kNewYearShopping = 10;
inline constexpr int kNewYearGoodsRow = 11;
inline constexpr int kNewYearDaySlot = 12;
}  // namespace festival_shop_ui

// ---- configs ----

// A flash-sale offer of the pool: the item, the full price (-1: none), the sale price, the
// purchase limit (absent: none shown), the currency (0 or more: "money_<type>", below 0 gold).
struct FlashSaleRow {
  AwardEntry item;
  int64_t oldPrice = -1;
  int64_t price = 0;
  std::optional<int32_t> limitCount;
  int32_t type = -1;
  FIELDS(item, oldPrice, price, limitCount, type)
};
// The flash sale: its pool and the gold a refresh costs.
struct FlashSaleConfig {
  std::vector<FlashSaleRow> list;
  int64_t refreshYb = 0;
  FIELDS(list, refreshYb)
};

// A points-exchange offer: the item, the price of one piece, whether it is paid in gold, the
// purchase limit (0: none).
struct ExchangeRow {
  AwardEntry item;
  int64_t needPoint = 0;
  bool isYB = false;
  int32_t limitCount = 0;
  FIELDS(item, needPoint, isYB, limitCount)
};
using ExchangeConfig = std::vector<ExchangeRow>;

// A stage of a staged gift pack: its rewards and its price in gold; a pack is its stages in
// order.
struct GiftStage {
  std::vector<AwardEntry> awards;
  int64_t yb = 0;
  FIELDS(awards, yb)
};
using GiftPack = std::vector<GiftStage>;
using GiftDiscountConfig = std::vector<GiftPack>;

// A level of the daily pack: its rewards, full price and sale price; the config by activity day,
// each day its levels in order.
struct GiftBuyLevel {
  std::vector<AwardEntry> awards;
  int64_t clientYb = 0;
  int64_t yb = 0;
  FIELDS(awards, clientYb, yb)
};
using GiftBuyConfig = std::vector<std::vector<GiftBuyLevel>>;

// A New-Year good: the item, the purchases allowed to the player, the full and the special
// price, the purchases at the special price; a day: its featured item and its goods.
struct NewYearGood {
  AwardEntry item;
  int32_t personLimit = 0;
  int64_t oldPrice = 0;
  int64_t newPrice = 0;
  int32_t discountCount = 0;
  FIELDS(item, personLimit, oldPrice, newPrice, discountCount)
};
struct NewYearDay {
  AwardEntry item;
  std::vector<NewYearGood> ItemList;
  FIELDS(item, ItemList)
};
using NewYearShoppingConfig = std::vector<NewYearDay>;

// ---- page records ----

// A flash-sale row: a copy of its pool row with the purchases made, the server's number of the
// offer and the host view.
struct FlashSaleItem : FlashSaleRow {
  int32_t count = 0;
  int32_t nNum = 0;
  std::string view_name;
};
struct ShopDiscountPageRecord {
  int64_t nNextTime = 0;
  std::vector<FlashSaleItem> tAwardList;
  std::vector<FlashSaleRow> tConfigList;
};

// An exchange row: its config row with the purchases made, the server's number, the host view
// and the player's points.
struct ExchangeItem : ExchangeRow {
  int32_t nCount = 0;
  int32_t nNum = 0;
  std::string view_name;
  int64_t nJiFen = 0;
};
struct ShopDiscountThreePageRecord {
  int64_t nMycount = 0;
  std::vector<ExchangeItem> tAwardList;
};

// A staged pack as a row: its stages, the host view and the stages bought; `index` its config
// position (from 1), which its purchase names.
struct GiftPackItem {
  GiftPack stages;
  std::string view_name;
  int32_t nStatus = 0;
  int index = 0;
};
struct GiftDiscountPageRecord {
  std::vector<GiftPackItem> tListDiscount;
  int64_t nQuestVal = 0;  // the give-flower page's quest progress and target
  int64_t nQuestCfg = 0;
  bool has_quest = false;  // a record is stored: the quest line is drawn
};

struct GiftBuyPageRecord {
  GiftBuyConfig config;  // empty before the window's first config
  int32_t day = 1;
  int32_t level = 0;
};

struct NewYearGoodItem {
  NewYearGood cfg;
  int32_t buyCount = 0;
  int32_t discountBuyCount = 0;
};
struct NewYearShoppingPageRecord {
  int32_t openDay = 0;
  std::vector<NewYearGoodItem> itemData;
  std::vector<AwardEntry> itemShow;
};
// A day slot's data: the day's featured item and today's day.
struct NewYearDayShow {
  AwardEntry item;
  int32_t openDay = 0;
};

namespace festival_shops {
FestivalPageRecord ShopDiscount(const FestivalCall& call, const FestivalShopDiscountRecord* r, const FlashSaleConfig* c);
FestivalPageRecord ShopDiscountThree(const FestivalCall& call, const FestivalShopDiscountThreeRecord* r, const ExchangeConfig* c);
int ShopDiscountThreeCount(const FestivalCall& call, const FestivalShopDiscountThreeRecord* r, const ExchangeConfig* c);
FestivalPageRecord GiftDiscount(const FestivalCall& call, const FestivalGiftDiscountRecord* r, const GiftDiscountConfig* c);
FestivalPageRecord GiveFlower(const FestivalCall& call, const FestivalGiftDiscountRecord* r, const GiftDiscountConfig* c);
FestivalPageRecord GiftBuy(const FestivalCall& call, const FestivalGiftBuyRecord* r, const GiftBuyConfig* c);
FestivalPageRecord NewYearShopping(const FestivalCall& call, const FestivalNewYearShoppingRecord* r,
                                   const NewYearShoppingConfig* c);
// The seven days the showcase shows.
inline constexpr int kShowcaseDays = 7;
}  // namespace festival_shops
