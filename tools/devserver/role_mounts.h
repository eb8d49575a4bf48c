#pragma once
// A role's older-mount state as the devserver keeps it, scripted and without game rules: the
// general mount's ride level (total stars) and experience, the free upgrades of the day, the
// worn ride equipment by position, the strengthen levels by position and the soul-infusion level.
// It charges nothing.
//
// A scenario's "mounts" object sets any of it for every new role, with the keys the messages
// name their fields ("dailyLeftCount", "dailyTotalCount", "tRideEquipInfo", "tQHInfo",
// "nZhuhunLevel") and "ride_level", "mount_exp" and "exp_step" (the experience one use of the
// experience item adds, 50 by default). /dev/mounts merges the same keys into a role's state and
// sends what changed.
//
// Answers: CSRideEquipQHInfos the strengthen levels; CSRideEquipInfos the worn pieces;
// CSUpgradeGeneralMounts {0} one ride level more (a free upgrade used while one is left) as the
// attribute ACTOR_RIDE_LEVEL, then the free counts; {1} ACTOR_MOUNT_EXP raised by exp_step;
// CSTakeOnRideEquip {nSeries} the bag piece leaves the bag for its position (what was worn
// there goes back), SCRideEquipTakeOnInfo; CSTakeOffRideEquip {nSeries} SCRideEquipTakeOffInfo
// and the piece back in the bag; CSUpgradeRideEquip {nPos} the position's level + 1 and
// SCRideEquipQHResult; CSUpgradeRideZhuHun SCRideZhuHunLevel with the level + 1;
// CSDoubleRideSureReq is recorded. CSDoubleRideReq goes to another role: the server routes it.
//
// The current mount's skins: "magicData" (the skin records as SCMagicMountsInfo carries them)
// and "magic_time_left" {"<skin id>": seconds}, a time limit that ends that long after the state
// is made or merged. CSMagicMountsInfo answers SCMagicMountsInfo; CSMagicMountsUpgrade {skinid}
// raises that record's level by one (a new record at level 1) and answers SCMagicMountsUpgrade
// with it; CSRideMountReq {nOpType 1 or 2} sets the ride state (ACTOR_RIDE_CLIENT_STATE and
// ACTOR_RIDE_STATE) to 1 or 0. "role_level" sets the role's level.
//
// The sword equipment: "xianjian" {"tEquipList": [{grade, slot, activeItemId}], "rideId":
// {"<grade>": ride id}} adds those worn pieces (a record replaces the one of its grade and slot;
// activeItemId 0 takes the slot's piece off) and sets the mount each grade's box makes current.
// SCXianjianEquipInfo (the whole worn set) follows the main role's information and every change.
// CSXianjianEquipOn {op_type 0, series = grade} sets ACTOR_DEFAULT_RIDE to that grade's ride id
// (nothing for a grade without one); {1, series} wears that bag piece in the grade and slot its
// item has in the sword equipment table (the piece worn there before goes back to the bag).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/equip_set_msg.h"
#include "protocol/mounts_msg.h"

struct RoleItems;

struct RoleMounts {
  int64_t ride_level = 0;
  int64_t mount_exp = 0;
  int64_t exp_step = 50;
  SCMountsDailyFreeCount free_count;
  SCRideEquipBodyInfos worn;
  SCRideEquipQHInfos qh;
  SCRideZhuHunLevel zhuhun;
  std::vector<int64_t> accepted;  // the inviters of the CSDoubleRideSureReq received
  SCMagicMountsInfo skins;        // the current mount's skin records
  int64_t role_level = 0;         // 0: the level stays as the other state sets it
  SCXianjianEquipInfo xianjian;   // the worn sword pieces
  std::map<int, int64_t> xianjian_rides;  // grade -> the mount its box makes current

  // What a merge or a request changed: the frames that carry it and the attributes to send.
  struct Merged {
    std::vector<std::string> frames;
    std::map<int, int64_t> attrs;
    std::map<int, int64_t> other_attrs;
  };

  // The defaults (3 of 5 free upgrades, the rest empty or 0), then the scenario's "mounts"
  // object (throws std::runtime_error naming a field that does not fit).
  static RoleMounts Starting(const std::optional<nlohmann::json>& scenario);
  Merged Merge(const nlohmann::json& fields);
  // The skin keys of a scenario or a control ("magicData", "magic_time_left", "role_level"), with
  // the server's message time now and its units a second; the changed frames and attributes.
  Merged MergeSkins(const nlohmann::json& fields, int64_t now_mini, double mini_scale);
  // A new role's attributes as the state says.
  void ApplyAttrs(std::map<int, int64_t>& attrs) const;
  // After the main role's information: the free counts, the worn pieces and the sword pieces.
  std::vector<std::string> LoginFrames() const;
  // The answer of a mount request; nullopt for another name.
  std::optional<Merged> Handle(const std::string& name, const nlohmann::json& fields, RoleItems& items,
                               const std::string& assets_dir);

 private:
  // Merges the "xianjian" object; true when the worn set changed.
  bool MergeXianjian(const nlohmann::json& fields);
  // Wears the record (replacing its grade and slot's; item 0 takes it off); the piece replaced.
  std::optional<XianjianEquipRecord> WearXianjian(const XianjianEquipRecord& r);
};
