#pragma once
// QunXiongInvestData: the QunXiong fund's state as its last SCQunXiongInvestInfo gave it: the
// active kind (one of four at a time), the time the activity has left, the claimed word, the
// bought flag and the server's open day. Its rewards and claims have no table in this client, so
// it counts nothing claimable; the window's kind tabs show the remaining time alone.
#include <cstdint>
#include <optional>
#include <string>

#include "base/singleton.h"

class QunXiongInvestData : public Singleton<QunXiongInvestData> {
 public:
  // The kinds by investType.
  static constexpr int kQunXiong = 1, kDongWu = 2, kShuHan = 3, kWeiJin = 4;

  QunXiongInvestData() : Singleton(this, "[QunXiongInvestData] Attemp to create a singleton twice !") {}

  void SetAwardState(int64_t gift_flag) { gift_flag_ = gift_flag; }
  // The seconds left, as the message gave them: the end is kept on the frame clock; none
  // (the field missing) ends the activity.
  void SetActivityCloseTime(std::optional<int64_t> left_time);
  void SetIsBuyInvest(int32_t is_buy) { is_buy_ = is_buy; }
  void SetOpenServerDay(int32_t day) { open_server_day_ = day; }
  void SetInvestType(int32_t type) { invest_type_ = type; }

  // The active kind, 1 - 4; 0 for none or a kind this client does not know.
  int GetInvestType() const { return invest_type_ >= kQunXiong && invest_type_ <= kWeiJin ? invest_type_ : 0; }
  // A kind is active and the activity has time left.
  bool IsOpen() const;
  // The rich text of the time left ("" once it has passed).
  std::string GetActivityCloseTimeLabByType() const;
  // The claimable rewards: none is known to this client.
  int isCanGetAward() const { return 0; }

  int64_t GetAwardState() const { return gift_flag_; }
  int32_t GetIsBuyInvest() const { return is_buy_; }
  int32_t GetOpenServerDay() const { return open_server_day_; }
  // The activity's end on the frame clock; 0 without one.
  double GetActivityCloseTime() const { return close_time_; }

 private:
  int64_t gift_flag_ = 0;
  double close_time_ = 0;
  int32_t is_buy_ = 0;
  int32_t open_server_day_ = 0;
  int32_t invest_type_ = 0;
};
