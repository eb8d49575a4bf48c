#pragma once
// The devserver's lucky turntable, scripted, with no game rules: per role the state (open flag,
// term, score, taken cells, recharge amount, the drawn cell awaiting its claim) and the record
// lists. The scenario's section
//
// "turntable": {"open": 1, "term": 1, "score": 500, "award_flag": 0, "charge": 0,
//               "draws": [3, 6, 1, 8, 2, 5, 7, 4],
//               "server_records": [{"itemId": 703, "roleName": "..."}],
//               "personal_records": [{"itemId": 703}]}
//
// gives every role's start (every key optional). Only a scenario with the section sends the state
// after the main role's information; the requests are answered with or without it. A state sent
// through /dev/send is kept, so draws go on from it. CSLuckyTurntableReq answers:
// - {1} draw: the drawn cell is the next cell of `draws` not taken (the list read round from where
//   the last draw stopped; a cell still awaiting its claim is drawn again), then the state; a full
//   wheel, or no scripted cell left untaken, sends the state unchanged;
// - {2} claim: the drawn cell's bit set, the score lowered by the price of the draw (the shipped
//   table's consumeScore by the count taken before), randIdx 0, then the state; nothing drawn:
//   the state unchanged;
// - {3}: the server-wide records (kind 2); {4}: the role's records (kind 3).
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/offer_state_msg.h"

struct RoleLuckyTurntable {
  struct Section {
    int32_t open = 1;
    int32_t term = 1;
    int64_t score = 500;
    int64_t award_flag = 0;
    double charge = 0;
    std::vector<int32_t> draws = {3, 6, 1, 8, 2, 5, 7, 4};
    std::vector<MsgLuckyTurntableRecord> server_records;
    std::vector<MsgLuckyTurntableRecord> personal_records;
  };
  // Checked whole at load (throws naming the entry that does not fit).
  static Section Read(const nlohmann::json& section);
  static RoleLuckyTurntable Starting(const Section& section);

  SCLuckyTurntableInfo state;
  std::vector<int32_t> draws;
  size_t next_draw = 0;
  std::vector<MsgLuckyTurntableRecord> server_records;
  std::vector<MsgLuckyTurntableRecord> personal_records;

  std::string StateFrame() const;
  // `prices` the shipped consumeScore.
  std::vector<std::string> Handle(int reqType, const std::vector<int32_t>& prices);
  // Keeps a state the role was sent through the development controls (kind 1 only).
  void Keep(const nlohmann::json& fields);
};
