#pragma once
// ZQMountData: the model of the current mount window. It lists the mount skins (the RideConfig
// rows marked as illusions, not double-ride, in the order of NeedShowRideAppear) and reads the
// owned levels from the one skin store (MagicMountRecords, owned by MountsCtrl) that the older
// mount window reads too.
//
// Every list call evaluates afresh: the rows stay as loaded and each call makes view records of
// this model (MagicRideRecord), so nothing another model computes shows here. The shown list is
// group 1 without the skins the open-day limit hides; the whole list is every skin.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "game/mounts/mounts_data.h"

struct SCMagicMountsInfo;
struct SCMagicMountsUpgrade;

class ZQMountData : public Singleton<ZQMountData> {
 public:
  // records: the skin store; none reads as no skin owned (and messages are dropped).
  explicit ZQMountData(MagicMountRecords* records = nullptr);
  ~ZQMountData();

  // ---- the role's mount
  int64_t GetCurMountsID() const;     // ACTOR_DEFAULT_RIDE
  int64_t GetCurMountsState() const;  // ACTOR_RIDE_CLIENT_STATE (other attribute); 0: on foot
  int64_t GetCurMountsShape() const;  // ACTOR_MOUNT_APPEARANCE

  // ---- the records
  // A message without magicData changes nothing; otherwise the records become its list.
  void SetMagicMountsInfo(const SCMagicMountsInfo& msg);
  // The record with the message's id takes the new level (its time limit stays); a skin
  // without a record gets the message's record.
  void SetMagicMountsUpgradeInfo(const SCMagicMountsUpgrade& msg);
  MagicMountRecord GetMagicInfoById(int id) const;

  // ---- the lists
  // The shown list; with whole, every skin.
  std::vector<MagicRideRecord> GetMagicTotalData(bool whole = false) const;
  // The cost of reaching `level` (0 counts as 1); none without the row or the level.
  static std::optional<ConsumeEntry> GetMagicConsumeCfg(int skin_id, int level);
  // Positions on the shown list, from 1; 0 when not there.
  int GetMagicIndexByID(int id) const;
  int GetMagicIDByIndex(int position) const;
  AttrList GetCurMagicAttrCfg(const MagicRideRecord& rec) const;
  AttrList GetNextMagicAttrCfg(const MagicRideRecord& rec) const;
  // True when the skin has no level above the record's (a level above its rows counts as the
  // top). A skin off the shown list is not at its top.
  bool IsMagicMaxLevel(const MagicRideRecord& rec) const;
  // The bag pays the record's next level (level 1 for a skin not active).
  static bool IsNeedRemindItem(const MagicRideRecord* rec);
  // 1 when any skin of the whole list can be paid, else 0.
  int GetMountsMagicRemindNum() const;
  // 1 when a shown skin has that showIcon and is active.
  int IsActive(int item_id) const;
  const std::vector<int32_t>& GetMountItemConsumesList() const {
    EnsureLists();
    return consumesList;
  }
  bool IsWatchedItem(int item_id) const {
    EnsureLists();
    return watched_.contains(item_id);
  }
  int GetMagicListIndex() const { return magic_list_index; }
  void SetMagicListIndex(int position) { magic_list_index = position; }
  int GetMagicNeedIndex() const { return magic_need_index; }

  // The rules the older mount model keeps (one definition, there).
  static std::pair<std::string, std::string> ParseAttrData(const AttrShowRow* row) { return MountsData::ParseAttrData(row); }
  static std::tuple<int, bool, bool> GetIsMountChangeByJob(int shape, std::optional<int> sex = std::nullopt) {
    return MountsData::GetIsMountChangeByJob(shape, sex);
  }
  static MagicPosRow GetMagicMountPosByShape(int shape) { return MountsData::GetMagicMountPosByShape(shape); }

 private:
  const MagicRideRecord* FindShown(const std::vector<MagicRideRecord>& shown, const MagicRideRecord& rec) const;
  AttrList LevelAttr(const MagicRideRecord& rec, int level) const;
  // One developer line per skin id that has no RideConfig row.
  void CheckKnown(int32_t magicid);

  // The lists below, from the ride tables at the first call that reads them (the boot reads no
  // ride table). The model itself is never const, so a const reader may build them.
  void BuildLists();
  void EnsureLists() const {
    if (!lists_built_) const_cast<ZQMountData*>(this)->BuildLists();
  }

  MagicMountRecords* records_;
  bool lists_built_ = false;
  std::vector<const RideConfigRow*> magicCfg;  // the skins in display order
  std::vector<int32_t> consumesList;           // the first-level cost items of every row
  std::set<int32_t> watched_;                  // the same items, once each
  std::set<int32_t> unknown_logged_;
  int magic_list_index = 1;
  int magic_need_index = 1;
};
