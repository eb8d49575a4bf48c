#pragma once
// MergeServerData: the merged-server celebration's client state, section by section as the
// server last sent it, and what the pages derive from it over the celebration's library.
//
// The library is picked by the merged server count (CombineActLibFor) and fetched through the
// configuration loader at every use: nothing here keeps the record past the call, so the loader
// may drop an idle library and the next call loads it again.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/server/combine_act_tables.h"
#include "protocol/merge_server_msg.h"

// The state of a claimable reward; as the server sends it, 0 means "not yet claimed".
enum class MergeDrawFlag : int32_t { CanDrawFlag = 0, ArleadyDrawFlag = 1, NoCanDrawFlag = 2 };

// The act types as the window names them (0: every section).
enum class MergeType : int32_t { other = 0, loginGift = 1, dailyCharge = 2, giftShop = 3, limitShop = 5, chargeRank = 6 };

// What a request of the special-offer shop does.
enum class MergeServerTeHuiOperType : int32_t { ReqData = 0, BuyTehui = 1 };

class MergeServerData : public Singleton<MergeServerData> {
 public:
  MergeServerData();

  // ---- stores (the controller's handlers)
  void SetServerCount(int32_t count) { server_count = count; }
  void SetLoginSection(const std::optional<int32_t>& flag);
  void SetDailyRechargeSection(const std::optional<CombineDailyRechargeInfo>& info);
  void SetLimitShopSection(const std::optional<CombineLimitShopInfo>& info);
  void SetRechargeRankSection(const std::optional<CombineRechargeRankInfo>& info);
  void SetTehuiGiftSection(const std::optional<std::vector<int32_t>>& packs);
  void SetDustSection(const std::optional<int64_t>& num);

  // ---- reads
  // The library of the merged server count; null without one (the loader logs why).
  std::shared_ptr<const CombineActLib> GetMergeCfg() const;
  int32_t GetServerCount() const { return server_count; }
  // The merged day, the day of the merge being 1; 0 before any merge.
  int GetMergeServerDay() const;
  // Seconds left of the celebration: the rest of today plus the days after it.
  int64_t GetRemainTime() const;
  // Open while the merged day lies within the library's day count.
  bool InCelebration() const;

  MergeDrawFlag GetLoginGiftFetchFlag() const { return login_gift_fetch_flag; }
  MergeDrawFlag GetDailyRechargeFetchFlag() const { return daily_recharge_fetch_flag; }
  // The server's claim flag, and for "not yet claimed" whether today's charge reaches the
  // merged day's threshold.
  MergeDrawFlag GetDailyRechargeDrawFlag() const;
  int64_t GetTodayRechargeCount() const { return today_recharge_count; }

  const std::vector<CombineLimitShopEntry>& GetLimitShopList() const { return limit_shop_list; }
  // A copy of the library's limitShop row of that index (the library is not kept).
  std::optional<CombineLimitGoods> GetOneLimitShopCfgByIndex(int32_t index) const;
  int64_t GetLimitShopRefreshTime() const { return next_fresh_limit_shop_time; }
  int32_t GetLimitShopCost() const;

  void SetMergeServerTehuiIndex(int32_t index) { teHuiShopIndex = index; }
  int32_t GetMergeServerTehuiIndex() const { return teHuiShopIndex; }
  // Offers of the special-offer shop remain.
  bool GetTehuiShopIsDone() const;
  const std::vector<int32_t>& GetMergeServerTehuiGiftData() const { return tehui_gift_data; }
  // The gift packs' login flag: set at each start, cleared by the operation pack page once the
  // player has seen its list.
  void SetTehuiGiftLoginFlag(bool flag) { tehui_gift_login_flag_ = flag; }
  bool GetTehuiGiftLoginFlag() const { return tehui_gift_login_flag_; }
  // Some gift pack still has a stage for sale.
  bool HasBuyableTehuiGift() const;

  // Boss-collection entries whose every needed item the bag holds.
  int32_t IsShowCollectBossRedDot() const;
  // Whether an item is needed by some boss-collection entry.
  bool IsBossCollectItem(int32_t item_id) const;
  int64_t GetDustNum() const { return dust_num; }

  const CombineRechargeRankInfo& GetRechargeRankList() const { return recharge_rank_list; }
  // The first three place rows of the ranking (fewer when the library has fewer).
  std::vector<CombineRankAward> RechargeRankRankAwardCfg() const;
  // The ranked player on place num (from 1): each player in rank order takes the first free
  // place whose threshold their charge reaches.
  std::optional<CombineRankRole> GetRankRoleInfoByNumber(int num) const;

  // The fields, with their start values.
  MergeDrawFlag login_gift_fetch_flag = MergeDrawFlag::NoCanDrawFlag;
  MergeDrawFlag daily_recharge_fetch_flag = MergeDrawFlag::NoCanDrawFlag;
  int64_t today_recharge_count = 0;
  std::vector<CombineLimitShopEntry> limit_shop_list;
  int64_t next_fresh_limit_shop_time = 0;
  CombineRechargeRankInfo recharge_rank_list;
  std::vector<int32_t> tehui_gift_data;
  int32_t teHuiShopIndex = 0;
  int32_t server_count = 0;
  int64_t dust_num = 0;

 private:
  bool tehui_gift_login_flag_ = true;
};

// A flag as the server sends it; a number outside the three reads as not claimable.
MergeDrawFlag ToMergeDrawFlag(int32_t v);
