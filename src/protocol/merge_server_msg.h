#pragma once
// The merged-server celebration's messages. Its numbers are the block 7800 - 7899 of the
// recharge, offers and gift packs area: requests from 7801, server messages from 7851.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  CSCombineActInfo = 7801,
  CSReqCombineAct = 7802,
  SCCombineActInfo = 7851,
  SCMergeServerTehuiData = 7852,
};
}  // namespace msg_type

// The daily recharge section: `isFetch` the claim flag as the server keeps it (0 not yet
// claimed, 1 claimed, 2 not claimable), `today_charge_count` what the player charged today.
struct CombineDailyRechargeInfo {
  int32_t isFetch = 2;
  int64_t today_charge_count = 0;
  FIELDS(isFetch, today_charge_count)
};

// One limited-shop entry: `index` the library's limitShop row, `count` how many the player has
// bought, `shopIndex` the number a purchase sends back.
struct CombineLimitShopEntry {
  int32_t index = 0;
  int32_t count = 0;
  int32_t shopIndex = 0;
  FIELDS(index, count, shopIndex)
};

// The limited shop: the time of its next refresh (the unit of message time fields) and its
// current entries.
struct CombineLimitShopInfo {
  int64_t next_fresh_time = 0;
  std::vector<CombineLimitShopEntry> item_list;
  FIELDS(next_fresh_time, item_list)
};

// One ranked player; a player without a name, profession or sex reads "", 1 and 0.
struct CombineRankRole {
  std::string name;
  int64_t yb = 0;  // amount charged
  int32_t job = 1;
  int32_t sex = 0;
  FIELDS(name, yb, job, sex)
};

// The recharge ranking: the ranked players in rank order, the total shown and the player's own
// place (0: not ranked).
struct CombineRechargeRankInfo {
  std::vector<CombineRankRole> rank_info;
  int64_t total_money = 0;
  int32_t my_rank_index = 0;
  FIELDS(rank_info, total_money, my_rank_index)
};

// The sections of SCCombineActInfo, one optional member per sub-activity named after its act
// type in CombineActConfig, each of its own shape: a section of the wrong shape fails the whole
// message instead of being read as another kind. `LoginGift` the login gift's claim flag,
// `TeHuiGift` the stages bought per gift pack (pack 1 first), `BossJizi` carried only (its
// arrival refreshes the boss collection), `FlushMon` the monster-flush number.
struct CombineActSections {
  std::optional<int32_t> LoginGift;
  std::optional<CombineDailyRechargeInfo> DailyRecharge;
  std::optional<CombineLimitShopInfo> LimitShop;
  std::optional<CombineRechargeRankInfo> RechargeRank;
  std::optional<std::vector<int32_t>> TeHuiGift;
  std::optional<int32_t> BossJizi;
  std::optional<int64_t> FlushMon;
  FIELDS(LoginGift, DailyRecharge, LimitShop, RechargeRank, TeHuiGift, BossJizi, FlushMon)
};

// The celebration's state: `actType` 0 with every section, else the one section of that act
// type; `serverCount` how many servers were merged into this one (it picks the library).
struct SCCombineActInfo {
  int32_t actType = 0;
  CombineActSections info_list;
  int32_t serverCount = 0;
  FIELDS(actType, info_list, serverCount)
  MSG_CLASS(SCCombineActInfo)
};

// The special-offer shop: how many of its offers the player has bought.
struct SCMergeServerTehuiData {
  int32_t index = 0;
  FIELDS(index)
  MSG_CLASS(SCMergeServerTehuiData)
};

// Asks for the section of `actType` (0: every section).
struct CSCombineActInfo {
  int32_t actType = 0;
  FIELDS(actType)
  MSG_CLASS(CSCombineActInfo)
};

// An action of the celebration: a claim, purchase, refresh (`isFlush` 1) or exchange of the
// sub-activity `actType`, about the row or pack `index`.
struct CSReqCombineAct {
  int32_t actType = 0;
  int32_t index = 0;
  int32_t isFlush = 0;
  FIELDS(actType, index, isFlush)
  MSG_CLASS(CSReqCombineAct)
};

// The messages of this header, each named once: merge_server_msg.cpp registers them and
// merge_server_msg_codec.cpp compiles their codec, which every other user of this header only
// calls.
#define MERGE_SERVER_MESSAGES(X) X(SCCombineActInfo) X(SCMergeServerTehuiData) X(CSCombineActInfo) X(CSReqCombineAct)
MERGE_SERVER_MESSAGES(MSG_CODEC_EXTERN)
