#pragma once
// KFMustBuyData: the open-server must-buy gift, bought in stages (the rows of
// OpenServerGiftCfg). Its bought flags are the director-gift word of DirectGiftType::OpenGift:
// stage i is bought while index i of its flag list is 1. A stage whose flag is missing (before
// the word arrives) reads as bought to the window, yet counts as not bought for the entry,
// which shows while the server's icon bit GmGift is on and any stage's flag is not 1.
//
// While the bit is on and this role's device flag (share value OpenFlagKey) is not 1, each ask
// of the entry arms the first-sight tip at the HUD icon 2 s later (a later ask moves it on).
//
// The tab dots remember on the device which tabs the role has looked at: the store's text
// TabKey(n) is "1" once tab n was selected; a tab never selected has a dot.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/server/recharge_gift_tables.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class KFMustBuyData : public Singleton<KFMustBuyData> {
 public:
  static constexpr int kTabs = 3;
  // The first-sight tip's delay after an ask of the entry.
  static constexpr double kFirstTipDelay = 2;

  KFMustBuyData();
  int32_t GetDirectType() const;
  bool IsOpen();
  // 0 for sale, 1 bought; 1 when the flag is missing.
  int GetChargeState(int index) const;
  // Row `index`, or row 1 when there is none (null without a table).
  const BreakShieldGiftRow* GetCurCfg(int index) const;
  // The stage's price in yuan; nothing for a missing row or a row without one.
  std::optional<int64_t> GetMustBuyRmb(int index) const;
  std::vector<int32_t> GetRightFashionId(int index) const;
  int GetStageCount() const;
  // Marks tab `index` as seen on this device.
  void IsClickTabbar(int index);
  // Rebuilds the tab dot counts (empty while no role is chosen).
  void GetMustBuyRed();
  int GetRedList(int i) const;
  void SetIsFirstLogin(int state);
  int GetIsFirstLogin() const { return isLogin; }
  // The first task of the task tracker's list: nothing without a list, 0 for an empty one.
  std::optional<int> GetCurMainTaskId() const;

  // The device flag's key: the platform name, "gmmust_open_flag" and the role's id.
  static std::string OpenFlagKey();
  // A tab's device key: the chosen role's id, "must_buy_tabbar" and the tab number; "" while no
  // role is chosen.
  static std::string TabKey(int n);
  // Whether this role's first-sight tip was shown on this device (a value that is not a
  // number counts as not shown).
  static bool FirstTipShown();

  int isLogin = 1;
  std::vector<int> red_list;

 private:
  FunOpenCheck fun_open_check_{ViewName::MustBuyView, [this] { return IsOpen(); }};
};
