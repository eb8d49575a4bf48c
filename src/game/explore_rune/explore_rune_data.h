#pragma once
// ExploreRuneData: the rune hunt's model, one for the whole run: the rune warehouse, the rune
// library, the own and world draw records, the target rewards' taken flags and the draws counted
// toward them. Each message replaces its part whole, except a move to the bag, which takes the
// moved entries out; nothing resets it on a reconnection or a day change.
//
// Target rewards: row k of the table's timesAwardCfg is reached at its `times` total draws and
// taken when flag k of the server's bit set is 1 (flag k is bit k - 1, the lowest first). The
// display (GetCurExpRuneReward) walks the rows: the first reached row not taken is claimable;
// else the row after the last taken and reached row (the last row itself once all are taken);
// else row 1.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/server/rune_table.h"
#include "protocol/explore_rune_msg.h"

class ExploreRuneData : public Singleton<ExploreRuneData> {
 public:
  // A warehouse page: 13 columns of 5 rows.
  struct EXPLORE_GRID_BAG {
    static constexpr int COL = 13;
    static constexpr int ROW = 5;
  };
  // The warehouse's cells: 8 pages.
  static constexpr int MaxBagCell = 520;
  // The rune key, counted bound and unbound together.
  static constexpr int RuneKeyId = 1241;

  struct RecordList {
    std::vector<MsgXunBaoRecordLine> my_record_list;
    std::vector<MsgXunBaoSerRecordLine> world_record_list;
  };
  // What the target display shows of its row: whether it can be claimed now and its first award.
  struct RewardData {
    bool get_reward = false;
    AwardEntry item;  // an empty record (id 0) when the row has no award
  };
  struct CurReward {
    int stage = 0;  // the row shown, from 1; 0 without rows
    int target = 0;
    RewardData reward_data;
  };

  ExploreRuneData();

  // The table's parts; none without the table.
  std::optional<std::vector<RuneCostRow>> GetExploreRuneCostCfg() const;
  std::optional<std::vector<RuneTimesAward>> GetExploreTargetRewardCfg() const;
  std::optional<std::vector<int32_t>> GetExploreOpenWeekCfg() const;
  // The prize ids (list prof_index - 1) and effect ids (list prof_index) of library `lib_index`,
  // prof_index being the profession times 2; two empty lists without the table or the library.
  std::pair<std::vector<int32_t>, std::vector<int32_t>> GetExploreRewardCfg(int lib_index, int prof_index) const;
  // Today, by the server's clock in the server's zone, is an open weekday.
  bool GetExploreRuneCanShow() const;

  void SetRuneStoreData(const SCRuneStoreData& msg) { rune_storage_list = msg.storage_list; }
  const std::vector<MsgExploreItemRecord>& GetRuneStoreData() const { return rune_storage_list; }
  // Takes out the entries of the listed series (series not held change nothing); the number
  // taken out.
  size_t SetRuneXunBaoBag(const SCRuneMoveToBag& msg);
  void SetRuneLibIndex(const SCRuneLibIndex& msg) { rune_lib_index = msg.lib_index; }
  int GetRuneLibIndex() const { return rune_lib_index; }
  void SetRuneXunBaoRecord(const SCRuneAllRecord& msg);
  const RecordList& GetRuneXunBaoRecord() const { return rune_record_list; }
  void SetRuneRewardInfo(const SCRuneRewardInfo& msg);
  const std::vector<int>& GetRuneRewardFlagList() const { return rune_reward_flag_list; }
  int GetRuneTotalTimes() const { return rune_total_times; }

  CurReward GetCurExpRuneReward() const;
  // Whether the display counts as received: only once it shows the last row, and that row is
  // taken.
  bool GetIsGetReward(int stage) const;
  // 1 when some row is reached and not taken, else 0.
  int GetRuneRewardRemindNum() const;
  // 1 while the warehouse holds anything, else 0.
  int GetRuneBagRemindNum() const { return rune_storage_list.empty() ? 0 : 1; }

 private:
  // Row k's taken flag (a position past the list reads 0).
  int Taken(int k) const;

  std::vector<MsgExploreItemRecord> rune_storage_list;
  int rune_lib_index = 1;
  RecordList rune_record_list;
  std::vector<int> rune_reward_flag_list;
  int rune_total_times = 0;
};

namespace RemindName {
// A target reward can be claimed.
inline constexpr const char* ExploreRuneReward = "ExploreRuneReward";
// The rune warehouse holds something.
inline constexpr const char* ExploreRuneBag = "ExploreRuneBag";
}  // namespace RemindName

namespace RemindGroupName {
// The HUD's rune hunt icon.
inline constexpr const char* ExploreRuneGroup = "ExploreRuneGroup";
}  // namespace RemindGroupName
