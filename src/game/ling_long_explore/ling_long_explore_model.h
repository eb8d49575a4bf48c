#pragma once
// LingLongExploreModel: the model of a time-limited library hunt, written once for both hunts
// (LingLongExploreData and LingLongExploreTwoData are its two instances). It keeps the open flag
// and end time of the hunt's state message, the last information record whole, the one-shot jump
// flag of the wish button, the first-open marker and, for the second hunt, the prize library's
// index. Everything it derives from the table (prizes with their counts, recycle rows with the
// bag's counts) goes into records of its own: the table is never written.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "config/core/table_global.h"
#include "config/server/ling_long_treasure_tables.h"
#include "protocol/ling_long_explore_msg.h"

// The request kinds both hunts send (`n_type`).
namespace LingLongExploreReqType {
inline constexpr int REQ_XUN_INFO = 1;       // a draw of button `n_index` (1 to 3)
inline constexpr int REQ_EXCHANGE_INFO = 2;  // the claim of cumulative award `n_index` (from 1)
inline constexpr int REQ_DATA_INFO = 3;      // the information record
inline constexpr int REQ_YB_RECYCLE = 4;     // the recycle row of `index` `n_index`
}  // namespace LingLongExploreReqType

// A prize as the window shows it: the table row copied with `id` resolved for the profession,
// its number from 1 across the library's groups and the server's count of it (absent when the
// record's list is shorter).
struct LingLongPrize {
  LingLongPrizeRow row;
  int number = 0;
  std::optional<int32_t> curCount;
  // What is left of the stock; 0 while the server's count is absent.
  int32_t Left() const { return curCount ? row.maxCount - *curCount : 0; }
};

// A recycle row as the window shows it: its configuration position `index` (from 1) and the
// bag's count of its item.
struct LingLongRecycle {
  LingLongRecycleRow row;
  int index = 0;
  int64_t hasNum = 0;
};

class LingLongExploreModel {
 public:
  // `by_library`: the prizes come from `Libs` at the record's `lib_index` (the second hunt);
  // `login_remind`: the reminder SetFirstLogin recounts.
  LingLongExploreModel(TableGlobal<LingLongTreasureTable>& config, bool by_library, const char* login_remind);
  virtual ~LingLongExploreModel();
  LingLongExploreModel(const LingLongExploreModel&) = delete;
  LingLongExploreModel& operator=(const LingLongExploreModel&) = delete;

  // Whether the hunt runs and is not at its cap (`IsActivityOpen`), except that a set jump flag
  // answers false once and is cleared. Only the treasure hunt window's check asks this: the
  // flag is set for it alone.
  bool GetIsOpen();
  // Whether the hunt runs and is not at its cap; never touches the jump flag. What every other
  // caller asks (the hunt's own window check, the HUD, the item-source popup, the dungeon panel).
  bool IsActivityOpen() const;
  void SetTiaoZhuan(bool flag) { tiao_zhuan_ = flag; }
  bool GetTiaoZhuan() const { return tiao_zhuan_; }

  // The end in the message time unit; 0 none.
  void SetOverTime(int64_t end_time) { end_time_ = end_time; }
  // 0 closes, any other value opens.
  void SetActState(int state) { is_open_ = state != 0; }
  bool GetActState() const { return is_open_; }
  // Whole seconds left; 0 without an end time and once it has passed.
  int64_t GetRemainTime() const;

  // Keeps the record whole; the second hunt also takes its `lib_index` when the record has one.
  void SetAllPlayFindItemInfo(MsgLingLongExploreRecord record);
  const MsgLingLongExploreRecord& GetAllPlayFindItemInfo() const { return record_; }
  bool HasRecord() const { return has_record_; }
  // The library the second hunt draws from: 1 until a record names one.
  int GetLibIndex() const { return lib_index_; }

  // The hunt's record of the table; null before the table loaded.
  const LingLongXunbaoAct* GetAllPlayFindItemCfg() const;
  // The second hunt's library at the library index; null when it names no entry (logged once).
  const LingLongLib* GetAllPlayFindItemCfgTwo() const;
  // Gold prices by draw button.
  std::vector<int32_t> GetNeedConsume2() const;
  // Keys by draw button; absent for a missing row.
  std::optional<int32_t> GetNeedConsume1(int button) const;
  int32_t GetKeyItemId() const;
  int32_t GetServerMaxCount() const;
  // At the cap: `serverMaxCount` (0 absent) at most `cur_find_count` (0 absent).
  bool IsServerMaxCount() const;

  // The prizes sorted by `sort` (equal sorts in table order).
  std::vector<LingLongPrize> GetAllServerLibData() const;

  // Cumulative award `index` (from 1): its threshold (0 without a row), claimed or claimable.
  int32_t GetAwardCount(int index) const;
  const LingLongAwardRow* GetAwardRow(int index) const;
  bool IsAwardClaimable(int index) const;
  int GetLotteryTimesAward() const;
  // Claimable awards plus the treasure hunt's wish and points-shop reminders; 0 without a record.
  int GetTreasureRemindNum() const;

  // The recycle rows: those whose item the bag holds first, each part by `index`.
  std::vector<LingLongRecycle> GetRecycleList() const;
  bool IsRecycleItem(int item_id) const;

  // 1 until the hunt window has opened in this run, then 0.
  int GetFirstLogin() const { return first_open_.value_or(1); }
  // Marks the window opened and recounts the login reminder.
  void SetFirstLogin();

 private:
  const LingLongPrizeLib* PrizeLib() const;

  TableGlobal<LingLongTreasureTable>& config_;
  bool by_library_;
  const char* login_remind_;
  bool is_open_ = false;
  int64_t end_time_ = 0;
  MsgLingLongExploreRecord record_;
  bool has_record_ = false;
  bool tiao_zhuan_ = false;
  std::optional<int> first_open_;
  int lib_index_ = 1;
  mutable std::set<int> bad_libs_logged_;
  mutable std::optional<std::unordered_set<int32_t>> recycle_items_;
};
