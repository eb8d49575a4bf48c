#pragma once
// A role's element avatar as the devserver keeps it, from the scenario's "element_avatar"
// object ({"level", "state", "worn": [{pos, item_id}], "skins": [{index, group, show_id}]},
// every member optional; level 0 and nothing worn without one). The client sends nothing at
// login (the avatar's controller is not made at start), so the state goes out, as
// SCHuaShenBaseInfo, SCHuaShenEquipList and SCHuaShenMagicId, before the answer to the first
// avatar request. No game rules beyond these:
//
// - CSHuaShenUpgrade {1, 2}: the level goes up by one when the bag holds the step's cost (the
//   level's breakthrough row, else the first level-up row covering it, of the shipped
//   ElementAvatarConfig; none at level 0), the cost taken; {3, 4}: the action state switches;
// - CSHuaShenWearEquip {series, pos}: the bag piece into that slot (what was there back to the
//   bag); CSHuaShenOffEquip {series}: the worn piece back to the bag;
// - CSHuaShenShowPro: the level's avatar attributes; CSHuaShenWearMagic {nType 1 wear / 2 take
//   off, nIndex}: that owned skin's show id worn (or its kind's taken off);
//   CSHuaShenWearMagicShowId: the worn show ids;
// - a request that cannot be done is answered with a system tip.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/bag_msg.h"

struct RoleItems;

struct RoleElementAvatar {
  struct Skin {
    int index = 0;
    int group = 0;  // 1 arms, 2 clothes, 3 footprint
    int show_id = 0;
  };
  int level = 0;
  int state = 0;
  std::map<int, MsgItemRecord> worn;  // slot -> piece
  std::vector<Skin> skins;
  std::map<int, int> magic;  // group -> worn show id
  bool told = false;         // the state has gone out

  // The scenario's object (checked whole: a malformed one throws), or the new role's state.
  static RoleElementAvatar Starting(const std::optional<nlohmann::json>& scenario);
  // The state as the client takes it (base information, worn list, worn skins); it counts as
  // told from then on.
  std::vector<std::string> StateFrames();
  // The frames answering an avatar request; nullopt when `name` is none of them.
  std::optional<std::vector<std::string>> Handle(const std::string& name, const nlohmann::json& fields, RoleItems& items,
                                                 const std::string& assets_dir);
};
