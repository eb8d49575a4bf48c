#pragma once
// The gift-pack tables:
// - monthCard/VipConcCfg (global VipConcCfg): the three month cards by type (Vips, from 1), each
//   with its purchase and renewal price in gold and its daily gift; the bundle of all three
//   (BuyPerpetualGift) with its full price and the last open-server day it is sold on;
// - GodPacket/GodPacketConfig (global GodPacketConfig): the eight level packs in order, each with
//   the level that unlocks it, the item whose icon stands for it, its awards and the gold its
//   claim costs (0: free);
// - KFHDSpecial/LimitedTimeGiftConfig (global LimitedTimeGiftConfig): the open-server limit gift
//   sets by name ("list" + n) and the discount treasure's rows ("discountTreasure");
// - KFHDSpecial/LimitedBuyShopConfig and KFHDSpecial/LimitedBuyShopCombineConfig: the limit-buy
//   shop tables by name ("list" + shop number), the normal and the merged-server ones.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kVipConcCfg = "monthCard/VipConcCfg";
inline constexpr std::string_view kGodPacketConfig = "GodPacket/GodPacketConfig";
inline constexpr std::string_view kLimitedTimeGiftConfig = "KFHDSpecial/LimitedTimeGiftConfig";
inline constexpr std::string_view kLimitedBuyShopConfig = "KFHDSpecial/LimitedBuyShopConfig";
inline constexpr std::string_view kLimitedBuyShopCombineConfig = "KFHDSpecial/LimitedBuyShopCombineConfig";
}  // namespace server_path

struct VipConcCardRow {
  int64_t buyNeedYB = 0;      // gold to buy the card
  int64_t renewalNeedYB = 0;  // gold to renew it
  AwardList dailyVipGift;     // the daily gift
  FIELDS(buyNeedYB, renewalNeedYB, dailyVipGift)
};
struct VipConcBundle {
  int64_t buyGiftNeedYB = 0;                // the bundle's full price in gold
  std::optional<int32_t> needOpenServerDay;  // the last open-server day it is sold on (3 when absent)
  FIELDS(buyGiftNeedYB, needOpenServerDay)
};
struct VipConcTable {
  std::vector<VipConcCardRow> Vips;  // by card type, from 1
  VipConcBundle BuyPerpetualGift;
  FIELDS(Vips, BuyPerpetualGift)
};

struct GodPacketRow {
  int32_t index = 0;
  int32_t level = 0;
  int32_t showiconId = 0;
  AwardList awards;
  int64_t ConsumeYb = 0;
  FIELDS(index, level, showiconId, awards, ConsumeYb)
};

// An offer row of the limited offers: its index (the key the server's records and the shop's
// request use), the offered item (the first award), the former price (-1: none), the price, the
// purchase limit (none: no count shown), the currency of both prices (0 or 1 one icon, any other
// the other), the VIP level shown as required and the discount flag's number (1 when absent).
struct KFHDOfferRow {
  int32_t index = 0;
  AwardList item;
  int64_t oldPrice = 0;
  int64_t price = 0;
  std::optional<int32_t> limitCount;
  int32_t type = 0;
  int32_t vipLevel = 0;
  std::optional<int32_t> discount;
  FIELDS(index, item, oldPrice, price, limitCount, type, vipLevel, discount)
};
// Row lists by name: "list1", "list2", ... (and the discount treasure's "discountTreasure").
using KFHDOfferTable = std::map<std::string, std::vector<KFHDOfferRow>>;

// The loaded globals; null until their module has loaded.
extern TableGlobal<VipConcTable> VipConcCfg;
extern TableGlobal<std::vector<GodPacketRow>> GodPacketConfig;
extern TableGlobal<KFHDOfferTable> LimitedTimeGiftConfig;
extern TableGlobal<KFHDOfferTable> LimitedBuyShopConfig;
extern TableGlobal<KFHDOfferTable> LimitedBuyShopCombineConfig;

void RegisterGiftPackTables(ModuleRegistry& registry);
