#pragma once
// HandBookInvestData: the card-book fund. The server sends the open gears (1 - 4) with their
// claimed words, today's free day and their bought days; a gear without a record is not open.
// Each gear runs over at most seven days: a free reward the player may claim on its day, bought
// or not, and a paid reward claimable once the day is unlocked (days 1 to buyFlag). The model
// keeps the records as received, with their flag lists, and derives every state from them.
//
// The window's tabs are positions in its bar: the card-book gears at 1, 6, 7 and 8, the four
// QunXiong kinds at 2 to 5 (kind k at k + 1) and the turn-back fund at 9.
#include <map>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/server/invest_tables.h"
#include "protocol/invest_msg.h"

namespace TabIndex {
inline constexpr int hand_book_invest1 = 1;
inline constexpr int qun_xiong_invest = 2;
inline constexpr int dong_wu_invest = 3;
inline constexpr int shu_han_invest = 4;
inline constexpr int wei_jin_invest = 5;
inline constexpr int hand_book_invest2 = 6;
inline constexpr int hand_book_invest3 = 7;
inline constexpr int hand_book_invest4 = 8;
inline constexpr int turn_back_invest = 9;
}  // namespace TabIndex

namespace RemindName {
inline constexpr const char* HandBookInvestView1 = "HandBookInvestView1";
inline constexpr const char* HandBookInvestView2 = "HandBookInvestView2";
inline constexpr const char* HandBookInvestView3 = "HandBookInvestView3";
inline constexpr const char* HandBookInvestView4 = "HandBookInvestView4";
inline constexpr const char* QunXiongInvest = "QunXiongInvest";
inline constexpr const char* DongWuInvest = "DongWuInvest";
inline constexpr const char* ShuHanInvest = "ShuHanInvest";
inline constexpr const char* WeiJinInvest = "WeiJinInvest";
}  // namespace RemindName

namespace RemindGroupName {
// The HUD's fund icon: every reminder of the three funds.
inline constexpr const char* HandBookInvestGroup = "HandBookInvestGroup";
}  // namespace RemindGroupName

// A gear as the server sent it, with the flag lists of its two words: index i (from 1) of a list
// is bit i - 1 of the word.
struct HandBookGearRecord : HandBookGearInfo {
  std::vector<int> receiveList;      // paid rewards claimed
  std::vector<int> freereceiveList;  // free rewards claimed
};

class HandBookInvestData : public Singleton<HandBookInvestData> {
 public:
  static constexpr int kGears = 4;
  static constexpr int kMaxDays = 7;  // the window has seven day slots

  struct TabInfo {
    int nGear = 0;
    const char* nRemind = nullptr;
  };
  struct GearOfRemind {
    int nGear = 0;
    int tabIndex = 0;
  };

  HandBookInvestData();

  // The gear's configuration row; null without one.
  const ImageInvestGearRow* GetHandBookGearCfg(int nGear) const;
  // The days the gear shows: its configured days, at most seven.
  int GetDayCount(int nGear) const;
  // The day's configuration row (from 1); null outside the shown days.
  const ImageInvestDayRow* GetDayCfg(int nGear, int day) const;
  // {gear, reminder} of a card-book tab; nGear 0 for any other tab.
  TabInfo GetHandBookTabInfo(int tab_index) const;
  // The fixed gear table by tab.
  const std::map<int, TabInfo>& GetHandBookInfo() const;
  const std::vector<int>& GetHandBookTabList() const;
  const std::map<std::string, GearOfRemind>& GetHandBookRemindList() const;

  int GetHandBookRed(const std::string& remind_name) const;
  // One of the three funds is open.
  bool GetIsOpen() const;
  // The lowest open gear, 0 when none is.
  int GetHandBookOpen() const;
  bool GetHandBookOpenByGear(int gear) const { return gears_.count(gear) != 0; }
  // The tab the window opens on.
  int GetDefIndex() const;

  void SetOpenState(const SCHandBookInvestState& msg) { gear_states_ = msg.nGearStateList; }
  const std::vector<int32_t>& GetOpenState() const { return gear_states_; }
  // Replaces the gear map; a gear outside 1 - 4 is dropped with a log line.
  void SetSeverInfo(const std::map<int32_t, HandBookGearInfo>& nInfo);
  const std::map<int, HandBookGearRecord>& GetSeverInfo() const { return gears_; }
  // The gear's record; null when the gear is closed.
  const HandBookGearRecord* GetGear(int gear) const;

  // True when today's free reward of the gear is claimed or there is none today.
  bool GetFreeRewardState(int nGear) const;
  // Whether the paid reward of the day was claimed.
  bool IsPaidClaimed(int nGear, int day) const;

  // The flag list of a word: index i (from 1) is bit i - 1.
  static std::vector<int> FlagList(int64_t word);
  static bool FlagAt(const std::vector<int>& list, int index) {
    return index >= 1 && index <= static_cast<int>(list.size()) && list[static_cast<size_t>(index - 1)] == 1;
  }

 private:
  std::map<int, HandBookGearRecord> gears_;
  std::vector<int32_t> gear_states_;
};
