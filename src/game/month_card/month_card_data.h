#pragma once
// MonthCardData: the three month cards and their bundle as the server last reported them: which
// cards are bought, whether the bundle is, today's gift record of each card, and how long the
// window has seen each card run out. The expiry of each card is a role attribute in the message
// time unit; the prices and daily gifts are VipConcCfg's.
//
// A card's state is read two ways, on purpose: the buy button, the prices, the countdown and the
// bundle price count only 1 as bought; the claimed stamp, the claim glow and the reminder count
// every value but 0 as bought.
#include <array>
#include <map>
#include <optional>
#include <string>

#include "base/singleton.h"
#include "config/server/gift_pack_tables.h"
#include "protocol/gift_pack_msg.h"

namespace RemindName {
inline constexpr const char* MonthCard = "MonthCard";
}  // namespace RemindName

namespace RemindGroupName {
// The group of the month-card HUD icon.
inline constexpr const char* MonthCardGroup = "MonthCardGroup";
}  // namespace RemindGroupName

class MonthCardData : public Singleton<MonthCardData> {
 public:
  static constexpr int kCards = 3;
  static constexpr int kDefaultNeedOpenServerDay = 3;

  MonthCardData();
  ~MonthCardData();

  // Keeps the card states of cards 1 to 3 (others are ignored) and the bundle flag.
  void SetMonthCardState(const SCMonthCardState& msg);
  // Keeps the gift records of cards 1 to 3 (others are ignored).
  void SetMonthCardGift(const SCMonthCardGift& msg);
  // 0 when the card has no state.
  int GetMonthCardStateByType(int type) const;
  // An empty record (receiveType 0) when the card has none; HasMonthCardGift tells them apart.
  MonthCardGiftRecord GetMonthCardGift(int type) const;
  bool HasMonthCardGift(int type) const { return cardGift.count(type) != 0; }
  int IsBuyAllConcVip() const { return isBuyAllConcVip; }

  // The card's expiry attribute (message time unit; 0 when unset). isMonthView false reads the
  // attributes in the reverse order (type 1 the third card's).
  int64_t GetMonthCardTimeByType(int type, bool isMonthView = true) const;
  // The card's row with every daily-gift bind cleared: the gift always shows as unbound. A copy,
  // since the loaded table is shared; none for a type without a row.
  std::optional<VipConcCardRow> GetMonthCardConfigByType(int type) const;
  // While the server time is below the card's expiry.
  bool IsMaturity(int type) const;
  // The window reports each second whether it saw the card run out: true counts up, false
  // resets; the reminder is recounted when the count becomes exactly 1.
  void SetMaturity(int type, bool isMaturity);
  int GetMaturityCount(int type) const;
  // 1 when a card, walking from card 1 and stopping at the first without a gift record, has its
  // gift unclaimed, is bought (any state but 0) and runs; else the first-login flag.
  int GetMonthCardRemindNum() const;
  // The bundle's price: its full price less each card bought (state 1), never below 0.
  int64_t GetBuyGiftNeedYB() const;
  // The bundle countdown: to (N - d) days after the end of the current server day while the
  // open-server day d is at most N (GetNeedOpenServerDay) and that end is ahead; else the text
  // of an ended offer.
  std::string GetAllBuyTimeLabal() const;
  // The last open-server day the bundle is sold on (3 when the table does not say).
  int GetNeedOpenServerDay() const;
  // The text GetAllBuyTimeLabal shows once the offer has ended.
  static std::string EndedText();

  void SetIsFirstLogin(int state) { first_login_ = state; }
  int GetIsFirstLogin() const { return first_login_.value_or(0); }

  std::map<int, int> cardState;
  int isBuyAllConcVip = 0;
  std::map<int, MonthCardGiftRecord> cardGift;
  std::array<int, kCards> cardMaturity{0, 0, 0};

 private:
  std::optional<int> first_login_;
};
