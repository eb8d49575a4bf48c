#pragma once
// LuckyTurntableData: the lucky turntable as the server's last state, record lists and the
// table's rows of the current term. The server picks every drawn cell and says which cells are
// taken (awardFlag); the model only keeps and reads.
//
// A claim (GetReward) sent for the pending cell is remembered until the next state message, so
// a window that loads again before the claim's answer neither turns nor claims a second time.
#include <cstdint>
#include <optional>
#include <vector>

#include "base/singleton.h"
#include "config/server/lucky_turntable_table.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "protocol/offer_state_msg.h"

class LuckyTurntableData : public Singleton<LuckyTurntableData> {
 public:
  // The request kinds of CSLuckyTurntableReq.
  enum ReqType { Draw = 1, GetReward = 2, ServerRecord = 3, PersonalRecord = 4 };
  static constexpr int kCellCount = 8;

  LuckyTurntableData();

  bool GetActOpenState() const { return openFlag == 1; }

  // Stores a state message's seven fields (the claim sent for the pending cell is answered).
  void SetState(const SCLuckyTurntableInfo& msg);

  // The cells of the term's wheel (empty without the table or for a term without cells).
  std::vector<LuckyTurntableCell> GetRewardList() const;
  int64_t GetScore() const { return score; }
  const std::vector<MsgLuckyTurntableRecord>& GetServerRecord() const { return serverRecord; }
  // The price of the draw after `count` draws (entry count + 1 of the price list); 0 past it.
  int64_t GetDrawPrice(int count) const;
  // The draws a wheel allows: the length of the price list.
  int GetMaxTime() const;
  // Whether cell i (1 - 8) is taken; bits beyond the wheel mean nothing.
  bool IsCellTaken(int cell) const;
  // The taken cells among the wheel's draws.
  int GetTakenCount() const;
  // The Unix time at which the term ends (the end of its last open-server day), or nothing once
  // that day has passed or before the open-server day is known.
  std::optional<int64_t> GetEndTime() const;
  // The red dot: 1 when a draw can be made now (free, or affordable with draws left), else 0.
  int GetRemindNum() const;
  // The table row of the current term: min(rows, nTerm), row 1 while nTerm is absent.
  int GetTermRow(int rows) const;

  // The pending cell's claim went out; cleared by the next state message.
  void SetClaimSent() { claim_sent_ = true; }
  bool IsClaimSent() const { return claim_sent_; }

  int32_t openFlag = 0;
  int32_t randIdx = 1;
  int32_t resetCount = 0;
  int64_t score = 0;
  int64_t awardFlag = 0;
  std::optional<double> charge;
  std::optional<int32_t> nTerm;
  std::vector<MsgLuckyTurntableRecord> serverRecord;
  std::vector<MsgLuckyTurntableRecord> personalRecord;

 private:
  bool claim_sent_ = false;
  FunOpenCheck fun_open_check_{ViewName::LuckyTurntableView, [this] { return GetActOpenState(); }};
};
