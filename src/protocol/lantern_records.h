#pragma once
// The lantern celebration's six sub-activity records: what its Info message carries under the
// server type of each sub-activity (the type numbers stand in LanternFestivalConfig). The client
// decodes each entry by the record type of the sub-activity its type names; the devserver writes
// them by these names. A record is the server's answer as it came.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/msg_codec_decl.h"

// The login gift: `nStatus` its claim state (the common claim states, reward_states.h).
struct LanternLoginRecord {
  int32_t nStatus = 0;
  FIELDS(nStatus)
};

// The cheap gift boxes: `gift_list` per box, by position, the number of its stages bought.
struct LanternCheapGiftRecord {
  std::vector<int32_t> gift_list;
  FIELDS(gift_list)
};

// One goods record of the flash sale: `nNum` the server's goods number, `nCount` bought.
struct LanternFlashSaleGoods {
  int32_t nNum = 0;
  int32_t nCount = 0;
  FIELDS(nNum, nCount)
};
// The flash sale: the goods on offer, by position (position i is row i of the config's
// flashSaleCfg.list), and `nextTime` the next refresh of the goods in server mini time.
struct LanternFlashSaleRecord {
  std::vector<LanternFlashSaleGoods> tBuyData;
  std::optional<int64_t> nextTime;
  FIELDS(tBuyData, nextTime)
};

// The cumulative recharge: `total_recharge` the amount recharged during the celebration,
// `flag_list` per reward row, by position, its claim state.
struct LanternRechargeRecord {
  int64_t total_recharge = 0;
  std::vector<int32_t> flag_list;
  FIELDS(total_recharge, flag_list)
};

// The lantern draw: `xi_qi_zhi` the festive value that pays for draws, `lantern_list` kept as
// it came, `surplusCount` the draws still open to the player, `awardString` the won award
// indexes joined by "|" (the latest last), `type` how many of them the last draw operation won.
struct LanternTurnTableRecord {
  int64_t xi_qi_zhi = 0;
  std::vector<int32_t> lantern_list;
  int32_t surplusCount = 0;
  std::optional<std::string> awardString;
  int32_t type = 0;
  FIELDS(xi_qi_zhi, lantern_list, surplusCount, awardString, type)
};

// One goods row of the brocade shop: `nCount` bought.
struct LanternBrocadeGoods {
  int32_t nCount = 0;
  FIELDS(nCount)
};
// The brocade shop: per goods row of the config's yunJinShop, by position, what was bought.
struct LanternBrocadeRecord {
  std::vector<LanternBrocadeGoods> tBuyData;
  FIELDS(tBuyData)
};

// The record type of each sub-activity by its name; the devserver's scenarios name records
// {"kind": name, "fields": {...}} with them.
#define LANTERN_RECORD_KINDS(X)                                                                        \
  X(LanternLoginRecord) X(LanternCheapGiftRecord) X(LanternFlashSaleRecord) X(LanternRechargeRecord) \
  X(LanternTurnTableRecord) X(LanternBrocadeRecord)

// Their codec is compiled once, in lantern_msg_codec.cpp.
LANTERN_RECORD_KINDS(MSG_CODEC_EXTERN)

// Registers the named-field encoder of every lantern record (base/raw_record.h); the message
// registry calls it with the lantern messages.
void RegisterLanternRecordEncoders();
