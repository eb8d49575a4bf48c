#pragma once
// The devserver's operation activities (host views CommonNewActivityView28 to 35), scripted, with
// no game rules. Each role holds the scenario's "operation" section (or the default one):
//
// "operation": {
//   "views": {"CommonNewActivityView28": {"nState": 1, "end_s": 259200, "rankType": 1, "open_day": 1,
//                                          "gear": 1, "entries": {"1": {"kind": 1, "fields": {...}},
//                                                                 "2": {"raw_hex": "90"}}}},
//   "replies": [{"view": "CommonNewActivityView28", "act_type": 2, "param1": 1, "param2": 0,
//                "entries": {"2": {...}}, "send": [{"msg": "...", "fields": {...}}]}],
//   "festival_records": {"info": [{"name": "路人", "itemId": 1001}], "record": 3}
// }
//
// - A listed view's State goes out after the main role's information (again after every
//   reconnection): `nState`, the end `end_s` seconds from the server's now, `rankType` when given.
// - A view's request with act_type 0 is answered by its Info with every held entry (selector 0,
//   the view's `open_day` and `gear`). Any other request is answered first by the first reply
//   that matches its view and act_type and, where the reply gives them, param1 and param2: the
//   reply's entries replace the held ones and go out, one Info per act type, then its sends;
//   without a matching reply, by the Info of that act type with the held entry as it is.
// - CSFestitalTurnTableReq is answered by the section's festival records.
// An entry is the kind's fields ({"kind": <page kind id>, "fields"}, through the encoders of
// protocol/ot_entries.h) or its bytes ({"raw_hex"}). Without a section every view is open for
// three days, on open day 1 with gear 1 and rank type 1, with an entry for each act type its
// shipped server table names: the reward lists and rankings that its tab rows show (by the
// shipped page configuration) carry amounts, claim flags and three ranked players; the others
// are empty.
// CSFirstPageDataReq (the treasure hunt's front page, asked at every host window's opening) is
// recorded and answered by nothing: the hunt's own answers are not scripted here.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/raw_record.h"

class MsgTable;

struct RoleOtActivity {
  struct View {
    int32_t nState = 1;
    int64_t end_s = 3 * 86400;
    std::optional<int32_t> rankType;
    std::optional<int32_t> open_day;
    std::optional<int32_t> gear;
    std::map<int32_t, RawRecord> entries;
  };
  struct Reply {
    std::string view;
    int32_t act_type = 0;
    std::optional<int32_t> param1;
    std::optional<int32_t> param2;
    std::map<int32_t, RawRecord> entries;
    std::vector<std::string> send;  // frames
  };
  struct Section {
    std::map<std::string, View> views;
    std::vector<Reply> replies;
    nlohmann::json festival_records = nlohmann::json::object();
  };

  // The scenario's section, checked whole (throws naming the field that does not fit); without
  // one, the default section over the shipped server tables under `assets_dir`.
  static Section Read(const std::optional<nlohmann::json>& section, const MsgTable& table, const std::string& assets_dir);

  // A role starts with the section's views.
  static RoleOtActivity Starting(const Section& section);

  // The State of every held view; `now_mini` the server time in the message unit and
  // `mini_per_second` that unit.
  std::vector<std::string> StateFrames(int64_t now_mini, double mini_per_second) const;
  // The answer to one of the operation requests; nothing for any other message.
  std::optional<std::vector<std::string>> Handle(const std::string& name, const nlohmann::json& fields,
                                                 const Section& section);

  std::map<std::string, View> views;
};
