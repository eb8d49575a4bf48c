#pragma once
// MountsData: the mounts as the item display reads them: the magic mounts (each shown by an
// item) and the ride rows of ClientRideConfig (two-role mounts, big animations).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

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

class MountsData {
 public:
  void SetMagicMountList(std::vector<MagicMountRow> rows) { magic_list_ = std::move(rows); }
  // The magic mount the item shows, or nothing.
  std::optional<MagicMountRow> GetMagicDataByItemId(int item_id) const;
  // (resource id, big, needs scale) of a mount; sex: the given one, else the role's.
  static std::tuple<int, bool, bool> GetIsMountChangeByJob(int mount_id, std::optional<int> sex = std::nullopt);

 private:
  std::vector<MagicMountRow> magic_list_;
};
