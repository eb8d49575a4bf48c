#pragma once
// ChargeFirstData: the first recharge as the server last told it (SCFirstChargeInformation and
// SCChargeState), one instance at a time; ChargeFirstCtrl makes it and replaces it by a fresh one
// on reset. It answers the function-opening gate for the first-recharge window and the reads of
// many other features:
// - GetChargeFlags: 0 before the first recharge, 1 while the day awards are being claimed, 2
//   once the offer is over (0 before any message);
// - GetFirstChargeIconOpen: the offer is not over (recharge buttons lead to it while true);
// - IsChargeFirstOpen: the icon bit FIFFirstCharge is on and not all three day awards are taken;
// - GetFirstChargeRemindNum: 1 while a reached day award waits to be claimed.
//
// The first-recharge days count from the open-server day of the first recharge (day 1); the
// further gears' days from the open-server day on which each gear began counting. A day award
// is claimable while its day is reached and it is not claimed; nothing here changes a claim:
// every change comes with the server's next information message.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "game/common/common_func.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

struct SCFirstChargeInformation;
struct FirstChargeGearDay;

class ChargeFirstData : public Singleton<ChargeFirstData> {
 public:
  // The number of first-recharge day awards.
  static constexpr int TOTAL_DAY = 3;
  // The showcase kinds of show_effect.
  enum SHOW_TYPE : int {
    TypeEffect = 1,
    TypeMonster = 2,
    TypePic = 3,
    TypeHead = 4,
    TypeBubble = 5,
    TypeWeapon = 6,
    TypeCloth = 7,
  };
  // One showcase element: an id and its kind.
  struct ShowPair {
    int id = 0;
    int type = 0;
    friend bool operator==(const ShowPair&, const ShowPair&) = default;
  };
  // GetFirstChargeStatus: not claimable, claimed, claimable.
  static constexpr int kDayLocked = 0, kDayClaimed = 1, kDayClaimable = 2;
  // GetFirstChargeOnesStatus: day locked, recharge too low, claimable, claimed.
  static constexpr int kGearLocked = 0, kGearShort = 1, kGearClaimable = 2, kGearClaimed = 3;
  // getChargeMoneyState: day locked, claimable, claimed.
  static constexpr int kMoneyLocked = 0, kMoneyClaimable = 1, kMoneyClaimed = 2;

  ChargeFirstData();

  // ---- the two messages ----
  // The offer's own fields: the charge flags, the mode, the claimed days as their flag list,
  // the open day of the first recharge, the tip's end and its two switches.
  void SetChargeInfo(const SCFirstChargeInformation& msg);
  // The further gears' fields: the counted recharge, their claim word and their start days.
  void SetGearInfo(const SCFirstChargeInformation& msg);
  void SetChargeState(int64_t end_time, int state);

  // ---- what other features read ----
  int GetChargeFlags() const { return nChargeFlags; }
  bool GetFirstChargeIconOpen() const { return nChargeFlags != 2; }
  bool IsChargeFirstOpen() const;
  int64_t GetTipTime() const { return firstChargeTipsTime; }
  int GetFirstChargeRemindNum() const;
  int GetIsFirstLogin() const { return isLogin; }
  void SetIsFirstLogin(int is_login) { isLogin = is_login; }

  // ---- days and states ----
  // The first recharge's day count (its day is 1); 0 or below before it, or for a day in the
  // future.
  int GetChargeTotalDay() const;
  // The further gears' day counts; 0 while the gear has not begun.
  int GetCharge30TotalDay() const;
  int GetCharge98TotalDay() const;
  const std::vector<int>& GetFirstChargeStatusList() const { return tChargeStatusList; }
  // A first-recharge day: kDayLocked, kDayClaimed or kDayClaimable.
  int GetFirstChargeStatus(int day) const;
  // A further gear's day with the recharge amount test (kGear...); nothing for a gear other
  // than 1 or 2. A day without a row in the table is locked.
  std::optional<int> GetFirstChargeOnesStatus(int gear, int day) const;
  // The same without the amount test (kMoney...); nothing for a gear other than 1 or 2.
  std::optional<int> getChargeMoneyState(int gear, int day) const;
  // The amount that unlocks a further gear's day; 0 without a row.
  int64_t getCurNeedMoney(int gear, int day) const;
  // A day's awards as reward cells draw them: page 1 the first-recharge day's awards, any other
  // page p further gear p's awards of that day; empty without the table or the row.
  std::vector<CommonFunc::AwardData> GetFirstChargeRewardData(int day, int page) const;
  // A further gear's awards of a day as reward cells draw them; empty without a row.
  static std::vector<CommonFunc::AwardData> GetGearRewardData(int gear, int day);
  // The day's showcase pairs, the left side's first: a new list on every call, empty when the
  // day has none. A pair short of its kind has kind 0, which shows nothing.
  std::vector<ShowPair> GetFirstShowEffectID(int day) const;
  void SetCurDayIndex(int day) { curDayIndex = day; }
  int GetCurDayIndex() const { return curDayIndex; }

  // ---- further accessors ----
  int GetChargeMode() const { return nChargeClicked; }
  bool GetIsOpenTip() const { return nIsOpenView == 1; }
  // 1 while the server has not said.
  int GetTodayFirstLogin() const { return bIsTodayFirstLogin.value_or(1); }
  bool GetIsOpen() const { return bIsOpen; }
  int64_t GetOverTime() const { return nEndTime; }
  // The charge-again offer's time left, in the message time unit (negative once it is over).
  int64_t GetRemainTime() const;
  // The tip's time left as hours, minutes and seconds (days left out) in
  // Language.MultiGuaJi.RemainTime; the text "0" once no time is left.
  std::string FlushRemainTime() const;
  // The table's parts; null without the table.
  static const std::vector<AwardList>* GetFirstChargeAwardConfig();
  static const std::vector<std::vector<FirstChargeGearDay>>* GetFirstChargeChargeAwardConfig();
  static const std::vector<std::vector<std::vector<int32_t>>>* GetFirstChargeEffectConfig();
  // The row of a further gear's day; null without one.
  static const FirstChargeGearDay* GearDayRow(int gear, int day);

  // The model's state, as its initial values say before the first message.
  int nChargeFlags = 0;
  int nChargeClicked = 0;
  std::vector<int> tChargeStatusList;
  int nChargeOpenDay = 0;
  int64_t firstChargeTipsTime = 0;
  std::optional<int> nIsOpenView;
  std::optional<int> bIsTodayFirstLogin;
  int64_t charge_count = 0;
  uint32_t getState = 0;
  int secondStateTime = 0;
  int thirdStageTime = 0;
  bool bIsOpen = false;
  int64_t nEndTime = 0;
  int curDayIndex = 1;
  int isLogin = 1;

 private:
  // Entry d (from 1) of the status list; nothing past its end.
  std::optional<int> StatusEntry(int day) const;
  // The day and claim-bit rule of a further gear's day: nothing for a gear other than 1 or 2,
  // else (day reached, claimed).
  std::optional<std::pair<bool, bool>> GearDay(int gear, int day) const;

  FunOpenCheck fun_open_check_{ViewName::ChargeFirst, [this] { return IsChargeFirstOpen(); }};
};
