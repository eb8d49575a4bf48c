#pragma once
// The devserver's merged-server celebration, scripted, with no game rules. The scenario's section
//
// "merge": {"day": 2, "server_count": 2, "login": 0, "daily": {"isFetch": 0,
//           "today_charge_count": 0}, "shop_lists": [[{index, count, shopIndex}, ...], ...],
//           "fresh_in": 3600, "rank": {rank_info, total_money, my_rank_index},
//           "gifts": [stages bought per pack], "flush_mon": 3, "tehui_index": 0, "daily_need": 0}
//
// gives every role's starting state (each member optional, the defaults as shown; the first of
// "shop_lists" is the shop's first list, the ranking two players, one named with markup). "day"
// is the merged day the server is on: without the clock's own combind_server_time, the merge
// time is set so that the devserver's first day is that day. Without the section the server was
// never merged, and the requests are answered from the default state. A server time message
// sent by /dev/send sets the merge time of the later ones too (until the bare /dev/time).
//
// After the main role's information nothing is sent of its own accord: the client asks. The
// daily recharge, ranking and gift sections of an SCCombineActInfo sent by /dev/send, and the
// index of an SCMergeServerTehuiData, become the role's.
// CSCombineActInfo {0} → SCCombineActInfo with every section, {n} → that section;
// CSReqCombineAct (1, 0, 0) → the login flag 1 and the section; (2, 0, 0) → isFetch 1 and the
// section, unless today_charge_count is below the scripted "daily_need" (then the section as it
// was); (5, 0, 1) → the next scripted list with its counts 0 and the refresh time moved on by
// "fresh_in"; (5, shopIndex, 0) → that entry's count + 1; (7, pack, 0) → that pack's count + 1;
// (8, index, 0) → the BossJizi section; (100, 0, 0) → SCMergeServerTehuiData with the index;
// (100, 1, 0) → the index + 1 and the message. No money, stock or items are checked.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/merge_server_msg.h"

struct RoleMergeServer {
  // The act types of the shipped CombineActConfig.
  enum : int32_t { LoginGift = 1, DailyRecharge = 2, LimitShop = 5, RechargeRank = 6, TeHuiGift = 7, BossJizi = 8,
                   FlushMon = 9, TeHuiShop = 100 };

  int32_t day = 2;
  int32_t server_count = 2;
  int32_t login = 0;
  CombineDailyRechargeInfo daily{0, 0};
  std::vector<std::vector<CombineLimitShopEntry>> shop_lists;
  size_t shop_at = 0;
  std::vector<CombineLimitShopEntry> shop;
  int64_t fresh_in = 3600;
  int64_t next_fresh_time = 0;
  CombineRechargeRankInfo rank;
  std::vector<int32_t> gifts;
  int64_t flush_mon = 3;
  int32_t tehui_index = 0;
  int64_t daily_need = 0;

  // The section checked whole (throws naming the member that does not fit); `now_mini` is the
  // message time the shop's first refresh counts from.
  static RoleMergeServer Starting(const nlohmann::json& section, int64_t now_mini);
  // The merged day the section names (2 without one).
  static int32_t DayOf(const nlohmann::json& section);

  std::string InfoFrame(int32_t act_type) const;
  // Takes what a message sent by /dev/send sets: the daily recharge, ranking and gift sections
  // of an SCCombineActInfo, the index of an SCMergeServerTehuiData (a message that does not
  // decode changes nothing).
  void Keep(const std::string& name, const nlohmann::json& fields);
  // The answers of the celebration's requests; nothing for another request.
  std::optional<std::vector<std::string>> Handle(const std::string& name, const nlohmann::json& fields);
};
