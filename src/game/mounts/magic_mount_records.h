#pragma once
// MagicMountRecords: the mount skins the role owns, as the skin messages tell them: one store
// that both mount models read, so a skin levelled in either window reads the same in both. The
// mount controller owns it (made before the current-mount controller exists).
//
// magictime is kept as the server sends it, in the message time unit (below 0: no time limit);
// beside it, end_time is that moment on the frame clock, worked out once when the record
// arrives, which the skin tabs' countdowns compare with Status::NowTime.
#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/mounts_msg.h"  // MagicMountInfo, one skin as the skin messages carry it


struct MagicMountRecord {
  int32_t magicid = 0;
  int32_t magiclevel = 0;
  double magictime = -1;
  std::optional<double> end_time;  // the limit's end on the frame clock; none without a limit
};

class MagicMountRecords {
 public:
  // Replaces every record.
  void Set(const std::vector<MagicMountInfo>& list);
  // One record: the level (and time) of the record with that id, or the record appended.
  void Merge(const MagicMountInfo& info);
  // The record of a skin; an empty record (magicid 0, level 0, no limit) when there is none.
  // One upgrade: the record with that id takes the new level and keeps its time limit; a skin
  // without a record gets the whole record appended.
  void MergeLevel(const MagicMountInfo& info);
  MagicMountRecord Get(int32_t magicid) const;
  const std::vector<MagicMountRecord>& All() const { return records_; }

  // A message time on the frame clock: NowTime + (magictime - the server's time now in the
  // message unit) in seconds. None for a value below 0 (no limit).
  static std::optional<double> EndOnFrameClock(double magictime);

 private:
  static MagicMountRecord FromInfo(const MagicMountInfo& info);
  std::vector<MagicMountRecord> records_;
};
