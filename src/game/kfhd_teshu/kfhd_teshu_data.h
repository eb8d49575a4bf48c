#pragma once
// KFHDSpecialData: the open-server limited offers as the server last sent them, one part per tab:
// the limit gifts (the set offered, their end on the frame clock, the rows in the server's order),
// the discount treasure (its end on the frame clock, its rows) and the limit-buy shop (its end in
// the message time unit, the shop table chosen and its rows with the counts bought). The shop's
// rows are the model's copies of the table's: a loaded table is shared and never written.
//
// The window's gate answer stays true: the offers' own state never closes it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/server/gift_pack_tables.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "protocol/gift_pack_msg.h"

// The window's tab numbers by the names guides and openers use.
namespace TabIndex {
inline constexpr int kfhd_special_limit_gift = 1;
inline constexpr int kfhd_special_discount_money = 2;
inline constexpr int kfhd_special_limit_shop = 3;
}  // namespace TabIndex

class KFHDSpecialData : public Singleton<KFHDSpecialData> {
 public:
  // The window's tabs.
  enum Tab : int {
    kLimitGift = TabIndex::kfhd_special_limit_gift,
    kDiscountMoney = TabIndex::kfhd_special_discount_money,
    kLimitShop = TabIndex::kfhd_special_limit_shop
  };
  // A shop row with the count the server reported for its index (0 when it reported none).
  struct ShopRow {
    KFHDOfferRow row;
    int32_t count = 0;
  };

  KFHDSpecialData();

  void setShopItemsType(int n) { shopItemsFromDay = n; }
  int getShopType() const { return shopItemsFromDay; }
  // `t` is an end on the frame clock (0: not running).
  void SetActivityCloseTimeByType(double t) { activity_close_time = t; }
  double GetActivityCloseTimeByType() const { return activity_close_time; }
  void SetOpenServerTime(int64_t t) { openTime = t; }
  int64_t GetOpenServerTime() const { return openTime; }
  void SetLimitShopList(std::vector<KFHDShopRecord> list) { limit_shop_list = std::move(list); }
  const std::vector<KFHDShopRecord>& GetLimitShopList() const { return limit_shop_list; }
  void StoreDiscountMoneyTime(double t) { discount_act_time = t; }
  double GetDiscountMoneyTime() const { return discount_act_time; }
  void StoreDiscountMoneyList(std::vector<KFHDShopRecord> list) { discount_money_list = std::move(list); }
  const std::vector<KFHDShopRecord>& GetDiscountMoneyList() const { return discount_money_list; }
  // Keeps the shop's end and number; is_combine 0 takes "list" + shop_id of the normal table, 1
  // of the merged-server one (no rows when it has no such list), any other value the previous
  // rows; then each row's count is the message's count at its index, or 0.
  void SetLimitBuyShopListInfo(const SCLimitBuyShopInfo& msg);
  const std::vector<ShopRow>& GetLimitBuyShopList() const { return limit_buy_shop_list; }
  // The row of the limit-gift set offered (discount treasure) with that index; null for none.
  const KFHDOfferRow* GetOneLimitShopCfgByIndex(int index) const;
  const KFHDOfferRow* GetOneDiscountMoneyCfgByIndex(int index) const;
  // While the limit gifts' end is not 0.
  bool IsLimitGiftOver() const { return activity_close_time != 0; }
  // While the shop's end is above 0.
  bool IsLimitBuyShopOpen() const { return buyShopList_tiem > 0; }
  // The countdown of the tab shown: to the tab's end while it is ahead of its clock (the frame
  // clock for tabs 1 and 2, the message time for tab 3); else, and on any other tab, "".
  std::string GetActivityCloseTimeLabByType() const;
  void SetCurShowIndex(std::optional<int> index) { cur_show_index = index.value_or(kLimitGift); }
  int GetCurShowIndex() const { return cur_show_index; }
  bool setAcitvityOpen() const { return isOpen; }

  int shopItemsFromDay = 1;
  double activity_close_time = 0;
  int64_t openTime = 0;
  std::vector<KFHDShopRecord> limit_shop_list;
  double discount_act_time = 0;
  std::vector<KFHDShopRecord> discount_money_list;
  int64_t buyShopList_tiem = 0;
  int32_t buyShopList_id = 0;
  std::vector<ShopRow> limit_buy_shop_list;
  int cur_show_index = kLimitGift;
  bool isOpen = true;

 private:
  FunOpenCheck fun_open_check_{ViewName::KFHDSpecialView, [this] { return setAcitvityOpen(); }};
};
