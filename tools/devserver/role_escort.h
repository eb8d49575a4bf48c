#pragma once
// A role's cart escort as the devserver keeps it: three escorts a day and the cart's quality
// (1 at first). No game rules: no cost is taken and no run is escorted.
// - CSEscortReq {5, 0} raises the quality by one (at most 5), {5, 1} sets it to 5; each is
//   answered with SCRefreshQualityResultPost and the count message. {4, 0} (continue) and any
//   other request are logged and left unanswered.
// - CSStartEscort with escorts left takes one, then answers SCEscortMonsterHandle {1} and the
//   count message; without escorts left it is logged and left unanswered.
// The end of a run (the count message with award_index, multiple, isOutTime or name) comes
// from /dev/send.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct RoleEscort {
  static constexpr int kBestQuality = 5;
  int remain_count = 3;
  int quality = 1;
  int refreshes = 0;

  // SCEscortTodayRemainCount without the end of a run.
  std::string CountFrame() const;
  std::vector<std::string> Request(const nlohmann::json& fields);
  std::vector<std::string> Start(const nlohmann::json& fields);
};
