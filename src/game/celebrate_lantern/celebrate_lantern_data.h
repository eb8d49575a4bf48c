#pragma once
// CelebrateLanternData: the lantern celebration as the server last reported it: its open state
// and end time, and the records of its six sub-activities (login gift, cheap gift boxes, flash
// sale, cumulative recharge, lantern draw, brocade shop), with the rows each tab draws and the
// three red dots. The controller stores into it; it never asks the server for anything.
//
// The rows are rebuilt at each store from the celebration's config, which is loaded once and
// never written: a row holds a pointer to its config row and the counts beside it, so a list a
// reader copied keeps the counts it was handed.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/singleton.h"
#include "config/server/server_rows.h"
#include "game/common/role_panel.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/wheel_draw_config.h"
#include "game/guide/fun_open_checks.h"
#include "protocol/lantern_records.h"

// The login gift's rewards.
struct LanternLoginCfg {
  std::vector<AwardEntry> awards;
  FIELDS(awards)
};
// A stage of a cheap gift box: its rewards and its price in gold; a box is its stages in order.
struct LanternGiftStage {
  std::vector<AwardEntry> awards;
  int64_t yb = 0;
  FIELDS(awards, yb)
};
using LanternGiftBox = std::vector<LanternGiftStage>;
// A flash-sale offer of the pool: the item, the full price (-1: none), the sale price, the
// purchase limit (absent: none shown), the currency (below 0: gold).
struct LanternFlashSaleCfgRow {
  AwardEntry item;
  int64_t oldPrice = -1;
  int64_t price = 0;
  std::optional<int32_t> limitCount;
  int32_t type = -1;
  FIELDS(item, oldPrice, price, limitCount, type)
};
// The flash sale: its pool and the gold a paid refresh costs.
struct LanternFlashSaleCfg {
  std::vector<LanternFlashSaleCfgRow> list;
  int64_t refreshYb = 0;
  FIELDS(list, refreshYb)
};
// A cumulative recharge row: the amount it needs and its rewards.
struct LanternRechargeCfgRow {
  int64_t needYB = 0;
  std::vector<AwardEntry> awards;
  FIELDS(needYB, awards)
};

// A brocade shop row: the offered item, its costs (the first is the token and its price), the
// purchase limit (absent: none), the row's own number that a purchase names.
struct LanternBrocadeCfgRow {
  AwardEntry item;
  std::vector<AwardEntry> consume;
  std::optional<int32_t> limitCount;
  int32_t index = 0;
  FIELDS(item, consume, limitCount, index)
};

// The showcase: its prize strip and its figure.
using LanternClientShow = ShowcaseConfig;

// The celebration's server table (LanternFestivalConfig) as this feature reads it: the six
// sub-activities' server types (0 when the table lacks one), their configs, and `actTime`,
// whose entries 7 to 12 are the end's year, month, day, hour, minute and second in the server's
// zone.
struct LanternFestivalCfg {
  int32_t loginAwardType = 0;
  int32_t cheapGiftType = 0;
  int32_t flashsaleShopType = 0;
  int32_t leijiRechargeType = 0;
  int32_t TurnTableType = 0;
  int32_t yunJinShopType = 0;
  LanternLoginCfg loginGiftCfg;
  std::vector<LanternGiftBox> cheapGiftCfg;
  LanternFlashSaleCfg flashSaleCfg;
  std::vector<LanternRechargeCfgRow> totalRechargeCfg;
  WheelDrawConfig RechargeTurntableCfg;
  std::vector<LanternBrocadeCfgRow> yunJinShop;
  LanternClientShow clientShow;
  std::vector<int64_t> actTime;

  // The shipped table, read once per loaded table; a list that does not read is logged and left
  // empty. Null while the table does not load.
  static std::shared_ptr<const LanternFestivalCfg> Shipped();
};

// A cheap gift row: its box's stages (the config row) and the stages bought.
struct LanternCheapGiftRow {
  const LanternGiftBox* cfg = nullptr;
  int32_t buyNum = 0;
};
// A flash-sale row: the server's goods record, its position in the list (from 1), the offer at
// that position of the config's pool and the purchases left.
struct LanternFlashSaleRow {
  LanternFlashSaleGoods goods;
  int32_t index = 0;
  const LanternFlashSaleCfgRow* cfg = nullptr;
  int32_t hasNum = 0;
};
// A brocade row: the config row, bought and left.
struct LanternBrocadeRow {
  const LanternBrocadeCfgRow* cfg = nullptr;
  int32_t buyCount = 0;
  int32_t hasNum = 0;
};

class CelebrateLanternData : public Singleton<CelebrateLanternData> {
 public:
  CelebrateLanternData();
  ~CelebrateLanternData();

  // The config the model reads: the shipped table unless one was set (a test's small table). The
  // model holds it for its life, so the rows' pointers into it stay valid; setting another
  // drops the rows built from the old one.
  const LanternFestivalCfg* Config() const;
  void SetConfig(std::shared_ptr<const LanternFestivalCfg> config);

  // ---- state ----
  // The end is re-read from the config at every state; the open flag is the message's nState.
  void SetActState(int32_t nState);
  bool IsActOpen() const { return isOpen == 1; }
  // The celebration's end in server mini time from the config's actTime (read as a date-time in
  // the server's zone); 0 without twelve entries or a date that does not exist.
  int64_t GetDailyStartTime() const;
  // Whole seconds to the end, never below 0; 0 before the first state.
  int64_t GetRemainTime() const;

  // ---- login gift ----
  void SetLoginRewardState(int32_t nStatus) { loginRewardState = nStatus; }
  int32_t GetLoginRewardState() const { return loginRewardState.value_or(0); }
  int GetLoginRewardRemind() const;

  // ---- cheap gift boxes ----
  void SetMidBuyInfo(const std::vector<int32_t>& gift_list);
  const std::vector<LanternCheapGiftRow>& GetMidAutumnInfo() const { return midAutumnBuyInfo; }

  // ---- flash sale ----
  void SetLimitShopList(const std::vector<LanternFlashSaleGoods>& tBuyData);
  const std::map<int32_t, LanternFlashSaleRow>& GetLimitShopList() const { return limitShopInfo; }
  void SetLimitFlushTime(std::optional<int64_t> nextTime) { limitRefreshTime = nextTime; }
  std::optional<int64_t> GetLimitFlushTime() const { return limitRefreshTime; }

  // ---- cumulative recharge ----
  void SetTotalChargeCount(int64_t amount) { totalChargeCount = amount; }
  int64_t GetTotalChargeCount() const { return totalChargeCount; }
  void SetTotalChargeFlagList(std::vector<int32_t> flag_list) { totalChargeFlags = std::move(flag_list); }
  const std::vector<int32_t>& GetTotalChargeFlagList() const { return totalChargeFlags; }
  int GetTotalChargeRemindNum() const;

  // ---- lantern draw ----
  void SetXiQingZhi(int64_t value) { n_xi_qing_zhi = value; }
  int64_t GetXiQingZhi() const { return n_xi_qing_zhi; }
  void SetLanternList(std::vector<int32_t> list) { t_lantern_list = std::move(list); }
  const std::vector<int32_t>& GetLanternList() const { return t_lantern_list; }
  void SetLanternSurplus(int32_t count) { surplus_value = count; }
  int32_t GetSurplusValue() const { return surplus_value; }
  int GetLanternRemind() const { return GetSurplusValue() > 0 ? 1 : 0; }
  // The awards of the last draw operation: the last `count` award texts, each looked up as an
  // award index in the pools of `config`'s personal.lib (the first pool's first record of that
  // index); empty when `count` exceeds the texts. A text that names no record adds nothing.
  static WheelAwardList GetCommonMarbleAwardList(const WheelDrawConfig* config, const std::vector<std::string>& texts,
                                                 int count, const LanternTurnTableRecord* record);

  // ---- brocade shop ----
  void SetLimitTwoShopBuyList(const std::vector<LanternBrocadeGoods>& tBuyData);
  const std::vector<LanternBrocadeRow>& GetLimitTwoShopBuyList() const { return limitShopTwoInfo; }

 private:
  mutable std::shared_ptr<const LanternFestivalCfg> config_;

  int64_t endTime = 0;
  int32_t isOpen = 0;
  std::optional<int32_t> loginRewardState;
  std::vector<LanternCheapGiftRow> midAutumnBuyInfo;
  std::map<int32_t, LanternFlashSaleRow> limitShopInfo;
  std::optional<int64_t> limitRefreshTime;
  int64_t totalChargeCount = 0;
  std::vector<int32_t> totalChargeFlags;
  int64_t n_xi_qing_zhi = 0;
  std::vector<int32_t> t_lantern_list;
  int32_t surplus_value = 0;
  std::vector<LanternBrocadeRow> limitShopTwoInfo;

  FunOpenCheck fun_open_check_{ViewName::CelebrateLanternView, [this] { return IsActOpen(); }};
};
