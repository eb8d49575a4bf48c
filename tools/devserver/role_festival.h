#pragma once
// The devserver's festival activities (host views CommonNewActivityView1 to 27 that the server
// drives), scripted, with no game rules. Each role holds the scenario's "festival" section (or
// the default one):
//
// "festival": {
//   "views": {"CommonNewActivityView1": {"nState": 1, "end_s": 259200, "open_day": 1,
//                                         "records": {"2": {"kind": "ChargeTurnTable", "fields": {...}},
//                                                     "3": {"raw_hex": "90"}}}},
//   "replies": [{"view": "CommonNewActivityView1", "n_type": 2, "n_parm_1": 1, "n_parm_2": 1,
//                "records": {"2": {...}}, "send": [{"msg": "...", "fields": {...}}]}]
// }
//
// - A listed view's State goes out after the main role's information (again after every
//   reconnection): `nState`, the end `end_s` seconds from the server's now (Unix seconds).
// - A view's request with n_type 0 is answered by its Info of type 0 with every held record and
//   the view's `open_day`. Any other request is answered first by the first reply that matches
//   its view and n_type and, where the reply gives them, n_parm_1 and n_parm_2: the reply's
//   records replace the held ones and go out, one Info per server type, then its sends; without
//   a matching reply, by the Info of that type with the held record as it is.
// A record is its page kind's fields ({"kind": <page type name>, "fields"}, through the encoders
// of protocol/festival_records.h) or its bytes ({"raw_hex"}, for a wrong-shaped one).
//
// Without a section no view is listed, so nothing opens a festival window: every view is held
// closed with a development record set (open for three days on day 1 when opened; view 1's
// recharge wheel with draws left), and /dev/festival opens, changes and closes them by name.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/raw_record.h"

class MsgTable;

struct RoleFestival {
  struct View {
    int32_t nState = 1;
    int64_t end_s = 3 * 86400;
    std::optional<int32_t> open_day;
    std::map<int32_t, RawRecord> records;
    bool listed = true;  // its State goes out at entry
  };
  struct Reply {
    std::string view;
    int32_t n_type = 0;
    std::optional<int32_t> n_parm_1;
    std::optional<int32_t> n_parm_2;
    std::map<int32_t, RawRecord> records;
    std::vector<std::string> send;  // frames
  };
  struct Section {
    std::map<std::string, View> views;
    std::vector<Reply> replies;
  };

  // The scenario's section, checked whole (throws naming the field that does not fit); without
  // one, the default section.
  static Section Read(const std::optional<nlohmann::json>& section, const MsgTable& table);

  static RoleFestival Starting(const Section& section);

  // The State of every listed view; `now_unix` the server's Unix seconds.
  std::vector<std::string> StateFrames(int64_t now_unix) const;
  // The answer to one of the festival requests; nothing for any other message.
  std::optional<std::vector<std::string>> Handle(const std::string& name, const nlohmann::json& fields,
                                                 const Section& section);
  // Merges `fields` ({"<view name>": {"nState", "end_s", "open_day", "records"}}) into the held
  // views (throws naming the field that does not fit, changing nothing) and gives, per named
  // view, its State and its Info of type 0.
  std::vector<std::string> Merge(const nlohmann::json& fields, int64_t now_unix);

  std::map<std::string, View> views;
};
