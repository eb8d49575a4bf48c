#pragma once
// A role's lantern celebration as the devserver keeps it, scripted, with no game rules: the open
// state and the six sub-activity records by server type (the numbers of the shipped
// LanternFestivalConfig: 1 login gift, 2 cheap gift boxes, 3 flash sale, 4 cumulative recharge,
// 5 lantern draw, 6 brocade shop). The State and then the Info of type 0 go out after the main
// role's information (so again after a reconnection).
//
// The scenario's "lantern" object sets any of:
//   {"nState": 1, "openDay": 1,
//    "records": {"5": {"kind": "LanternTurnTableRecord", "fields": {...}}, "3": {"raw_hex": "90"}},
//    "replies": [{"act_type": 1, "param1": 1, "param2": 0, "records": {"1": {...}}}],
//    "once_value": 100, "draw_script": [3, 8, 5], "flash_refresh_s": 3600}
// A record is named by its type in protocol/lantern_records.h or given as its bytes. Absent, the
// celebration is held closed with a development record set: the login gift unclaimed, three
// flash-sale goods, 300 recharged against three unclaimed rows, a festive value of 250 with two
// draws open, empty boxes and brocade; /dev/lantern opens, changes and closes it.
//
// CSReqCommonActivityView35 {act_type, param1, param2} is answered by the first reply matching
// its act_type and, where the reply gives them, param1 and param2 (its records replace the held
// ones and go out, one Info per server type); else the lantern draw's script answers a draw
// (5, 1, n) with the held record and `type` 0, and a collect (5, 2, n) with the festive value
// lowered by n x once_value, the draws open lowered by n (never below 0), `awardString` grown by
// the script's next n indexes (in turn) and `type` n; the login claim (1, 1, 0) marks the login
// gift received (1), a recharge claim (4, p, 1) marks row p received (1), a brocade purchase
// (6, i, 1) counts one more bought of row i; the flash sale's paid refresh (3, 1, 0) renews its
// goods (new goods numbers, none bought) with the next refresh flash_refresh_s ahead, a purchase
// (3, 2, n) counts one more bought of goods n, and its automatic refresh (3, 3, 0) answers the
// held record as it is (a script's reply may give a new one); any other request by the Info of its act_type with
// the held record as it is.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/raw_record.h"

struct RoleLantern {
  static constexpr int32_t kDrawType = 5;

  struct Reply {
    int32_t act_type = 0;
    std::optional<int32_t> param1, param2;
    std::map<int32_t, RawRecord> records;
  };

  int32_t nState = 0;
  std::optional<int32_t> openDay;
  std::map<int32_t, RawRecord> records;
  std::vector<Reply> replies;
  int64_t once_value = 100;
  int64_t flash_refresh_s = 3600;
  // The development flash sale's refresh time is set at its first login, flash_refresh_s ahead;
  // a scenario's own flash-sale record is sent as it is.
  bool flash_time_unset = true;
  std::vector<int32_t> draw_script{3, 8, 5};
  size_t next_award = 0;

  // The development record set, merged with the scenario's object, checked whole: a member that
  // does not fit throws std::runtime_error.
  static RoleLantern Starting(const std::optional<nlohmann::json>& section);
  // Merges the keys of a scenario's object into the held state (records replace those of their
  // server type); throws std::runtime_error for a member that does not fit, leaving it as it was.
  void Merge(const nlohmann::json& fields);
  // Gives the development flash sale its refresh time (once).
  void StampFlashTime(int64_t now_mini);
  // The State and the Info of type 0.
  std::vector<std::string> LoginFrames() const;
  // The answers to a request by name; nothing for another request.
  // `now_mini` is the server's mini time, from which the paid refresh counts its next time.
  std::optional<std::vector<std::string>> Handle(const std::string& name, const nlohmann::json& fields, int64_t now_mini);
};
