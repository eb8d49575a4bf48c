/*
 * Turns skin message entries into records held in message order and finds them again by a linear
 * search on the skin id. FromInfo is the shared way in, so a stored limit and its frame-clock end
 * come from the same entry.
 */
#include "game/mounts/magic_mount_records.h"

#include "game/time/time_ctrl.h"
#include "runtime/status.h"

// A limit 100 seconds ahead while NowTime is 50 ends at 150; one already past gives an end below
// NowTime, not an empty value.
std::optional<double> MagicMountRecords::EndOnFrameClock(double magictime) {
  if (magictime < 0) return std::nullopt;
  // Both sides in Unix seconds, so the unit of the message times is applied in one place.
  const double left = TimeCtrl::GetTimeStampByMiniTime(magictime) - TimeCtrl::GetServerTime();
  return Status::NowTime + left;
}

MagicMountRecord MagicMountRecords::FromInfo(const MagicMountInfo& info) {
  return MagicMountRecord{info.magicid, info.magiclevel, info.magictime, EndOnFrameClock(info.magictime)};
}

// An id listed twice is stored twice, and later lookups and merges reach only the first.
void MagicMountRecords::Set(const std::vector<MagicMountInfo>& list) {
  records_.clear();
  for (const MagicMountInfo& info : list) records_.push_back(FromInfo(info));
}

void MagicMountRecords::Merge(const MagicMountInfo& info) {
  for (MagicMountRecord& r : records_)
    if (r.magicid == info.magicid) {
      r = FromInfo(info);
      return;
    }
  records_.push_back(FromInfo(info));
}

void MagicMountRecords::MergeLevel(const MagicMountInfo& info) {
  for (MagicMountRecord& r : records_)
    if (r.magicid == info.magicid) {
      r.magiclevel = info.magiclevel;
      return;
    }
  records_.push_back(FromInfo(info));
}

MagicMountRecord MagicMountRecords::Get(int32_t magicid) const {
  for (const MagicMountRecord& r : records_)
    if (r.magicid == magicid) return r;
  return {};
}
