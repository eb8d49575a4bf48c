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
// Without a matching reply, a claim of a row (param1 the row, param2 0) on a target list sets the
// row's claim flag (kind 14: its state 2, claimed) and answers that act type's Info; on the
// investment plan (kind 10) param1 1 takes today's free award and param1 2 with a day takes that
// day's plan award. The page kinds come from the shipped page configuration.
// The marble board of view 29 ("marble": {"slots": [{"LibID": 11, "pos": 2, "index": 2}], "log":
// ["name|item|quality"]}) answers without a matching reply: a draw (param1 1, n draws) with its
// entry naming the script's next slot (m_nIndex its LibID, m_nPos its pos), surplusCount lowered
// by n (never below 0) and type 0; a collect (2, n) with type n, awardString grown by the indexes
// of the n slots the draw won and the log lines as records; a redraw from the result popup (3, n)
// with both in one entry. The default script walks gear 1's shipped personal slots, and the
// default marble entry holds twelve draws and one log line whose player name holds markup.
// View 31's dial ten-draw (param1 10, param2 0) is answered with SCTurntableMultiDrawInfo
// {nType 1, tItems {3, 3, 9}} after its Info.
// The default entries of the draw kinds hold draws or points enough to light their tabs.
// The open-server carnival's extras ("carnival": {"gifts": [1, 1, 1], "kills": [[1, 1], [1, 0]]}:
// each gift's bought gears as bits, each first kill's {killFlag, awardFlag}) go out as
// SCOSCelGiftHandle op 1 and op 2 after the views' States; CSReqOSCelGiftHandle op 1 (gift k)
// sets gift k's next gear's bit and answers op 1, op 2 (index i) sets kill i's awardFlag and
// answers op 2. The default section carries three gifts with their first gear bought and five
// first kills, the first taken and the second claimable; a scenario's section only when it
// names them.
// The shops, gifts and turntables answer without a matching reply: the festival turntable (kind
// 42) draws (1, 0) by setting the next scripted slot in awardIndex and its bit in awardFlag, and
// its claim (2, 0) clears awardIndex; the discount shop (kind 20) refreshes (3, 0) and (1, 0)
// with the other four goods on sale, none bought, and the next refresh 7200 s ahead, and a buy
// (2, good) counts one more of that good; the daily shop (kind 6) buys (row, 0), the staged gift
// (kind 11) buys (0, 0) by moving payIndex on, the special offers (kind 19) buy (gift, 0); the
// rebate wheel (kind 26) draws (1, 0) with the next scripted slot in index and rebate_type 1 and
// collects (2, 0) by marking that slot won and moving the grade on. A
// discount entry whose `time` is 0 and a turntable or staged gift entry without `endTime` are
// timed at the first request of their view: the refresh ten seconds ahead, the ends at the view's.
// CSFirstPageDataReq (the treasure hunt's front page, asked at every host window's opening) is
// recorded and answered by nothing: the hunt's own answers are not scripted here.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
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
    std::map<int32_t, int32_t> kinds;  // act type -> page kind, by the shipped page configuration
  };
  struct Reply {
    std::string view;
    int32_t act_type = 0;
    std::optional<int32_t> param1;
    std::optional<int32_t> param2;
    std::map<int32_t, RawRecord> entries;
    std::vector<std::string> send;  // frames
  };
  // The marble board's script: the slots its draws win in turn ({LibID, pos, index}) and the
  // server-wide log lines its collects carry.
  struct MarbleSlot {
    int32_t LibID = 0;
    int32_t pos = 0;
    int32_t index = 0;
  };
  struct Marble {
    std::vector<MarbleSlot> slots;
    std::vector<std::string> log;
  };
  struct Carnival {
    std::vector<int64_t> gifts;
    std::vector<std::pair<int32_t, int32_t>> kills;  // killFlag, awardFlag
  };
  struct Section {
    std::map<std::string, View> views;
    std::vector<Reply> replies;
    nlohmann::json festival_records = nlohmann::json::object();
    Marble marble;
    std::optional<Carnival> carnival;
  };

  // The scenario's section, checked whole (throws naming the field that does not fit); without
  // one, the default section over the shipped server tables under `assets_dir`.
  static Section Read(const std::optional<nlohmann::json>& section, const MsgTable& table, const std::string& assets_dir);

  // A role starts with the section's views.
  static RoleOtActivity Starting(const Section& section);

  // The State of every held view; `now_mini` the server time in the message unit and
  // `mini_per_second` that unit.
  std::vector<std::string> StateFrames(int64_t now_mini, double mini_per_second) const;
  // The answer to one of the operation requests; nothing for any other message. `now_mini` and
  // `mini_per_second` time the red packet's cooldown.
  std::optional<std::vector<std::string>> Handle(const std::string& name, const nlohmann::json& fields,
                                                 const Section& section, int64_t now_mini = 0,
                                                 double mini_per_second = 1);

  // Sets `fields` in the held entry of (view, act type), read as page kind `kind`, and returns
  // that act type's Info; nothing when the view or the entry is not held or does not read.
  std::optional<std::string> MergeEntry(const std::string& view, int32_t act_type, int32_t kind,
                                        const nlohmann::json& fields);
  // View 29's CelInvestType act type in the shipped server table (8 when it cannot be read).
  static int32_t InvestActType(const std::string& assets_dir);

  std::map<std::string, View> views;
  std::optional<Carnival> carnival;
  size_t marble_next = 0;                 // the script's next slot
  std::vector<int32_t> marble_pending;    // won by the last draw, granted by the next collect
  size_t packet_next = 0;                 // the red packet's next scripted slot
  size_t dice_next = 0;                   // the dice board's next scripted roll
  // The last request was a dice roll: the bag gives up one die (the caller takes it).
  bool die_spent = false;
  // The last request was a tiered draw: the bag gives up one of this item (the caller takes it).
  int32_t key_spent = 0;
  size_t turn_next = 0;  // the festival turntable's next scripted slot
  size_t rebate_next = 0;  // the rebate wheel's next scripted slot
  std::map<std::string, bool> timed;  // views whose entries' times are set

 private:
  // View 29's marble board: a draw (1, n), a collect (2, n) or a redraw (3, n); nothing for any
  // other request.
  std::optional<std::string> MarbleAnswer(View& view, int32_t act, int32_t p1, int32_t p2, const Marble& script);
  // The carnival extras' state of an op as its message.
  std::string CarnivalFrame(int32_t op) const;
  std::optional<std::string> DefaultClaim(View& view, const std::string& view_name, int32_t act, int32_t p1, int32_t p2);
  // The login, milestone and online claims, the red packet's draw and collect, and the dice
  // board's roll, lap claim and arrival; nothing for any other request.
  std::optional<std::string> PageAnswer(View& view, const std::string& view_name, int32_t act, int32_t p1, int32_t p2,
                                        int64_t now_mini, double mini_per_second);
  // The shops', gifts' and turntables' answers; nothing for any other request.
  std::optional<std::string> ShopAnswer(View& view, const std::string& view_name, int32_t act, int32_t p1, int32_t p2,
                                        int64_t now_mini, double mini_per_second);
  // Times the held entries of a view whose times are left open, once per view.
  void TimeEntries(View& view, const std::string& view_name, int64_t now_mini, double mini_per_second);
};
