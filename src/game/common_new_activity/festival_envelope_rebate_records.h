#pragma once
// The configs and page records of the red envelope, envelope-per-day, question-bank and recharge
// rebate pages (their builders and red dots stand in festival_kinds_red_envelope.cpp and
// festival_kinds_recharge_rebate.cpp).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "config/server/server_rows.h"
#include "game/common_new_activity/wheel_draw_config.h"
#include "protocol/festival_records.h"

// dayRedpack: per envelope the day's recharge that unlocks it and the range it pays, as percents
// of that recharge ({lowest, highest}; one value stands for both ends).
struct RedEnvelopeConfig {
  std::vector<int64_t> rechargeRand;
  std::vector<std::vector<double>> YBBackPercent;
  FIELDS(rechargeRand, YBBackPercent)
};
// dayPackCfg: one envelope per event day, its recharge and its rewards.
struct PackAwardRow {
  int64_t needYB = 0;
  std::vector<AwardEntry> award;
  FIELDS(needYB, award)
};
struct RedEnvelopeTwoConfig {
  std::vector<PackAwardRow> PackAward;
  FIELDS(PackAward)
};
// YBRebateTwoCfg: the VIP level and the recharge a spin needs, and the award libraries whose
// second holds the wheel's ten slots (`index` 1 to 10, `desc` the rebate ratio).
struct ChargeRebateSlot {
  int32_t index = 0;
  double desc = 0;
  FIELDS(index, desc)
};
struct ChargeRebateLib {
  std::vector<std::vector<ChargeRebateSlot>> lib;
  FIELDS(lib)
};
struct ChargeRebateConfig {
  int32_t needVip = 0;
  int64_t needYB = 0;
  std::vector<ChargeRebateLib> Awardlib;
  FIELDS(needVip, needYB, Awardlib)
};

struct RedEnvelopePageRecord {
  int nSelectIndex = 0;  // the current envelope, from 1; 0 with no envelopes
  int nFlag = 0;         // 0 not unlocked, 2 can be opened, 1 every envelope opened
  std::string desc;
  std::vector<int64_t> tRechargeRandList;
};
struct RedEnvelopeTwoRow {
  PackAwardRow row;
  int32_t nStatus = 0;
};
struct RedEnvelopeTwoPageRecord {
  std::vector<RedEnvelopeTwoRow> tAwardList;
  int nSelectIndex = 0;
  int nFlag = 0;
  std::string desc;
};
struct QuestionBankPageRecord {
  WheelDrawConfig config;
  int64_t nCanNum = 0;
};
struct ChargeRebatePageRecord {
  int32_t nNeedVip = 0;
  int64_t nNeedYB = 0;
  std::vector<ChargeRebateSlot> tAwards;
  int32_t nLeftTimes = 0;
  int32_t nSelectIndex = 0;
  std::vector<FestivalRebateLog> tRecords;
  // The record answers a spin (its slot may be 0: the server did not spin), and the number of
  // the stored entry it was built from, which tells a new answer from one the page has seen.
  bool answers_spin = false;
  uint64_t entry = 0;
};

// A ratio as a percent text: at most two decimals, no trailing zeros (0.5 -> "50%", 1.2 -> "120%",
// 0.125 -> "12.5%").
std::string ChargeRebatePercent(double ratio);
// The spin's and the collect's request codes of host view 5's table (YBRebateType1, 2).
std::optional<int> ChargeRebateSpinType();
std::optional<int> ChargeRebateCollectType();
