/*
 * Matches the server's state to the loaded offer tables and words the countdown of the current
 * tab. The gift and discount lookups return pointers into the shared table, while the shop keeps
 * row copies because counts are stored beside them. The countdown depends on cur_show_index, so
 * that has to be set for a tab before its text is asked for.
 */
#include "game/kfhd_teshu/kfhd_teshu_data.h"

#include <cmath>

#include "config/text/text_tables.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "runtime/status.h"

namespace {

const KFHDOfferRow* FindOfferRow(const KFHDOfferTable* table, const std::string& list, int index) {
  if (!table) return nullptr;
  auto it = table->find(list);
  if (it == table->end()) return nullptr;
  for (const KFHDOfferRow& r : it->second)
    if (r.index == index) return &r;
  return nullptr;
}

}  // namespace

KFHDSpecialData::KFHDSpecialData() : Singleton(this, "[KFHDSpecialData] Attemp to create a singleton twice !") {}

void KFHDSpecialData::SetLimitBuyShopListInfo(const SCLimitBuyShopInfo& msg) {
  buyShopList_tiem = msg.shop_time;
  buyShopList_id = msg.shop_id;
  if (msg.is_combine == 0 || msg.is_combine == 1) {
    const KFHDOfferTable* table = msg.is_combine == 0 ? LimitedBuyShopConfig.get() : LimitedBuyShopCombineConfig.get();
    // Cleared before the lookup, so a missing table or list leaves no rows instead of those of the
    // previous shop.
    limit_buy_shop_list.clear();
    if (table)
      if (auto it = table->find("list" + std::to_string(msg.shop_id)); it != table->end())
        for (const KFHDOfferRow& r : it->second) limit_buy_shop_list.push_back({r, 0});
  }
  // Runs for kept rows too: if info holds only index 3 with count 2, that row gets 2 and the
  // others fall back to 0.
  for (ShopRow& r : limit_buy_shop_list) {
    auto it = msg.info.find(r.row.index);
    r.count = it == msg.info.end() ? 0 : it->second;
  }
}

const KFHDOfferRow* KFHDSpecialData::GetOneLimitShopCfgByIndex(int index) const {
  return FindOfferRow(LimitedTimeGiftConfig.get(), "list" + std::to_string(shopItemsFromDay), index);
}

const KFHDOfferRow* KFHDSpecialData::GetOneDiscountMoneyCfgByIndex(int index) const {
  return FindOfferRow(LimitedTimeGiftConfig.get(), "discountTreasure", index);
}

std::string KFHDSpecialData::GetActivityCloseTimeLabByType() const {
  double end = 0, now = 0;
  switch (cur_show_index) {
    case kLimitGift:
      end = activity_close_time;
      now = Status::NowTime;
      break;
    case kDiscountMoney:
      end = discount_act_time;
      now = Status::NowTime;
      break;
    case kLimitShop:
      end = static_cast<double>(buyShopList_tiem);
      now = TimeCtrl::GetServerMiniTime();
      break;
    default:
      return "";
  }
  if (end <= now || !Language::Instance) return "";
  // Rounds down: 59.9 seconds left counts as 59, and the last fraction of a second still yields a
  // text built from 0.
  const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(static_cast<int64_t>(std::floor(end - now)));
  return Language::Instance->FormatAt({"KFHDSpecial", "ActivityOpenLab"}, t.day, t.hour, t.min, t.s);
}
