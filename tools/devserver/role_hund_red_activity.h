#pragma once
// The devserver's hundred-server activity, scripted, with no game rules. Each role holds the
// scenario's "hundred" section over the development default:
//
// "hundred": {"state": 1, "end_s": 259200, "charge_count": 0,
//             "records": {fields of HunRedActDataList by name: "LoginGiftType": {"canGet": 1}, ...}}
//
// The default is the activity open for three days, the login gift claimable, 250 recharged today
// (two surprise gifts at the shipped 100 a gift), a ranking of three entries (one name carries
// rich-text markup, which the client must show as text), the fashion rows' purchases left and
// every bundle at its first step; a record the section names replaces the default's.
//
// - With the section, SCHunRedActState goes out after the main role's information (the end
//   `end_s` seconds from now in the message time unit); without it nothing is sent and the
//   activity stays closed until a state comes by /dev/send (the role holds the development
//   default all the same, so a window opened that way finds its records).
// - CSReqHunRedActInfo {t} is answered by SCHunRedActInfo with that type's record (0: every
//   record), whatever the state.
// - CSHunRedActReq {t, index, grade} changes the record of type t as scripted and answers with
//   its info: login canGet 2; surprise today_charge_count 0; continuous recharge day `grade` of
//   grade `index` from 1 to 2; ranking canGet 1 to 2; fashion row `index` one purchase less (not
//   below 0); bundle `index` one step on; a boss exchange answers with the boss collection's
//   (empty) info. Nothing checks money or items.
//
// The type ids are those of the shipped HundredSerActConfig.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/hund_red_activity_msg.h"

struct RoleHundRedActivity {
  struct Types {
    int32_t login = 0, surprise = 0, con_recharge = 0, rank = 0, fashion = 0, gift_shop = 0, boss = 0;
  };
  struct Section {
    Types types;
    int32_t state = 1;
    int64_t end_s = 3 * 86400;
    int64_t charge_count = 0;
    HunRedActDataList records;
    bool announced = true;  // its state goes out after the main role's information
  };

  // The section over the development default, checked whole (throws naming what does not fit);
  // without one, the development default, not announced. The type ids come from the table under
  // `assets_dir` (none read when it is empty).
  static Section Read(const std::optional<nlohmann::json>& section, const std::string& assets_dir);
  static Types ReadTypes(const std::string& assets_dir);
  static HunRedActDataList DevelopmentRecords();

  static RoleHundRedActivity Starting(const Section& section);

  // What follows the main role's information: the state and every record, when the role has the
  // activity.
  std::vector<std::string> LoginFrames(int64_t now_mini, double mini_per_second) const;
  // The answer to one of the activity's requests; nothing for any other message.
  std::optional<std::vector<std::string>> Handle(const std::string& name, const nlohmann::json& fields);

  Section held;

 private:
  std::string InfoFrame(int32_t type) const;
};
