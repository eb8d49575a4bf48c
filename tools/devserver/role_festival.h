#pragma once
// The devserver's festival activities (host views CommonNewActivityView1 to 27 that the server
// drives), scripted, with no game rules. Each role holds the scenario's "festival" section (or
// the default one):
//
// "festival": {
//   "views": {"CommonNewActivityView1": {"nState": 1, "end_s": 259200, "open_day": 1,
//                                         "records": {"2": {"kind": "ChargeTurnTable", "fields": {...}},
//                                                     "3": {"raw_hex": "90"}},
//                                         "draws": {"2": {"kind": "ChargeTurnTable", "fields": {...},
//                                                         "slots": [{"LibID": 1, "pos": 3, "index": 3}],
//                                                         "log": ["name|reward|quality"]}}}},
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
// A view's draws script a draw page (see Draw); a draw request of that server type is answered
// by the script before the replies are looked at.
//
// Without a section no view is listed, so nothing opens a festival window: every view is held
// closed with a development record set (open for three days on day 1 when opened; the scripted
// wheels of views 1 and 4, the bento of 14 and the consumption wheel of 22), and /dev/festival
// opens, changes and closes them by name.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/raw_record.h"

class MsgTable;
struct RoleExplore;

struct RoleFestival {
  // A scripted draw page (a wheel, the bento, the consumption wheel, the lantern, the marble
  // board): its record by fields, the slots its draws win in turn and the log its collects
  // carry. A draw (1, n) is answered with the spin record (`val` 1 and the next won slot's
  // `m_nIndex` and `m_nPos`; the consumption wheel's `m_nIndex` the slot's index), the draws
  // left lowered by n (never below 0); a collect (2, n) with the collect record (`type` n,
  // `awardString` grown by the won indexes, `records` the log), the consumption wheel's awards
  // in SCConsumeTurntableAwards. No game rules: the script decides.
  //
  // The hunts and the dice board: the limited hunt's draw (1) is answered with the record and
  // the next slot's `index` as `nIndex` (not stored), its collect (2) with that slot's flag 2 and
  // a record line (the first `log` text as the name, the slot's item); the Qixi hunt's draw (2,
  // k) with `nActorCount` up by one, the next slot's item as `tRareAwards` and `bIsPlayEffect` 1,
  // the item going into the warehouse (its claims (1, k) go to the replies); the dragon
  // treasure's roll (1) with the next slot's `face` and `cell` as `nDiceNum` and `nCellIndex`
  // and `nLeftTimes` lowered by one, its take-reward (2) with `nDiceNum` 0.
  //
  // The fishing page's cast (1, n) raises `nFishTimes` by n and names no slot (the page plays its
  // own animation); its collect is the wheels'. The Christmas search answers a search (2, k) as
  // the Qixi hunt does. The rebate wheel's start (1) is answered with the record, `val` 1 and the
  // next slot's `index` as `m_nIndex` (not stored), its collect (2) with that slot's flag 2 and a
  // draw in `tMyRecords` and in `tRecords` (the first `log` text as the name). The Halloween
  // page's entry (0) raises `nEnterTimes` by one; the dungeon's own messages decide the rest.
  struct Slot {
    int32_t LibID = 0, pos = 0, index = 0;
    int32_t type = 0, id = 0;
    int64_t count = 1;
    int32_t face = 0, cell = 0;  // a dice roll's face and the cell it reaches
  };
  struct Draw {
    std::string kind;
    nlohmann::json fields = nlohmann::json::object();
    std::vector<Slot> slots;
    std::vector<std::string> log;
    size_t next = 0;
    std::vector<Slot> pending;  // won by the last draw, until collected
  };
  struct View {
    int32_t nState = 1;
    int64_t end_s = 3 * 86400;
    std::optional<int32_t> open_day;
    std::map<int32_t, RawRecord> records;
    std::map<int32_t, Draw> draws;  // by server type; each also holds its record above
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
  // The development set's consumption ranking of view 6 (type 3) names the role: its own entry
  // (with its id, second) and another player's of the same name with another id (third), so the
  // client's own rank is told by the id and not by the last name match.
  void RankRole(const std::string& name, int64_t role_id);

  // The State of every listed view; `now_unix` the server's Unix seconds.
  std::vector<std::string> StateFrames(int64_t now_unix) const;
  // The answer to one of the festival requests; nothing for any other message. A Qixi draw
  // puts its scripted items into `explore`'s warehouse.
  std::optional<std::vector<std::string>> Handle(const std::string& name, const nlohmann::json& fields,
                                                 const Section& section, RoleExplore* explore = nullptr);
  // Merges `fields` ({"<view name>": {"nState", "end_s", "open_day", "records"}}) into the held
  // views (throws naming the field that does not fit, changing nothing) and gives, per named
  // view, its State and its Info of type 0.
  std::vector<std::string> Merge(const nlohmann::json& fields, int64_t now_unix);

  std::map<std::string, View> views;
};
