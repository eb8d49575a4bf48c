#pragma once
// MountsData: the mounts as the item display reads them: the magic mounts (each shown by an
// item) and the ride rows of ClientRideConfig (two-role mounts, big animations); and what the
// mount windows gate on. Ride equipment opens once the ride-hole limits are known and reached:
// the general mount active (its level above 0), the open-server day, and the circle and level of
// the limits.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

struct MagicMountRow {
  int32_t id = 0;
  int32_t showIcon = 0;  // the item that shows the mount
  int32_t shape = 0;     // the mount id of its look
};

struct ClientRideRow {
  int32_t id = 0;
  bool isTwoRole = false;  // a male and a female look, ids id and id + 1
  std::optional<bool> isBigAnimPath;
  std::optional<bool> nIsNeedScale;
};
// The ride rows by mount id. Null until loaded, which counts as empty.
inline std::shared_ptr<const std::map<int32_t, ClientRideRow>> ClientRideConfig;

struct RideHoleLimit {
  int32_t OpenServerDays = 0;
  std::vector<int32_t> CircleLevels;  // {circle, level}
};

class MountsData {
 public:
  void SetMagicMountList(std::vector<MagicMountRow> rows) { magic_list_ = std::move(rows); }
  // The magic mount the item shows, or nothing.
  std::optional<MagicMountRow> GetMagicDataByItemId(int item_id) const;
  // (resource id, big, needs scale) of a mount; sex: the given one, else the role's.
  static std::tuple<int, bool, bool> GetIsMountChangeByJob(int mount_id, std::optional<int> sex = std::nullopt);

  bool IsOpenRideEquip() const;
  // The ride equipment position of the item (its type counted from the armour's, from 1); -1
  // for other items and items without a config.
  static int GetRideEquipPosByItemId(int item_id);

  std::optional<RideHoleLimit> ride_hole;  // empty until the ride-hole table is loaded
  int general_mount_level = 0;

 private:
  std::vector<MagicMountRow> magic_list_;
  FunOpenCheck fun_open_check_{ViewName::Mounts, {"mounts_qianghua_view", "mounts_decompose_view"},
                               [this](const std::string&, std::optional<int>) {
                                 return CanShowResult{IsOpenRideEquip(), ""};
                               }};
};
