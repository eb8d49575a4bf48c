#pragma once
// ExploreData: the treasure hunt's model, one for the whole run: the prize library, the hunt
// points the server last sent, the player's and the server's draw records, the draw warehouse,
// whether the warehouse copy is out of date, the new-in-warehouse count, the first-login value
// and the count awards' state. Every value changes only with the server's messages (and the
// window's opening for the first-login value); none is reset by a reconnection.
//
// The warehouse is a zero-based list sorted by type, item id, count and bind state: an empty
// warehouse has nothing at index 0. A record without a type sorts before every typed record, so
// the order is a strict weak ordering over any mix of records.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/server/boss_scene_tables.h"
#include "protocol/explore_msg.h"

struct DmkjShopRow;

// A reward of a draw as the hunt's reward tip shows it: an item and its count.
struct ExploreRewardItem {
  int32_t item_id = 0;
  int64_t num = 1;
  int32_t is_bind = 0;
};

class ExploreData : public Singleton<ExploreData> {
 public:
  // A warehouse page: 13 columns of 5 rows.
  struct EXPLORE_GRID_BAG {
    static constexpr int COL = 13;
    static constexpr int ROW = 5;
  };
  // The warehouse's cells: 8 pages.
  static constexpr int MaxBagCell = 520;

  struct ExploreJiFen {
    int64_t current_treasure_jifen = 0;
  };
  struct RecordList {
    std::vector<MsgXunBaoRecordLine> my_record_list;
    std::vector<MsgXunBaoSerRecordLine> world_record_list;
  };

  ExploreData();

  // Some row of bossList of XunBaoBossConfig is fought in the dungeon (a treasure-hunt boss
  // dungeon); false before the table loaded.
  static bool GetIsXunbaoFuben(int fuben_id) {
    std::shared_ptr<const XunBaoBossTable> cfg = XunBaoBossConfig;
    if (!cfg || fuben_id <= 0) return false;
    for (const XunBaoBossRow& row : cfg->bossList)
      if (row.fubenID == fuben_id) return true;
    return false;
  }

  // The library the hunt draws from; 1 before the server names one, and for a stored index
  // below 1 (library 1's board shows).
  int GetLibIndex() const { return lib_index && *lib_index >= 1 ? *lib_index : 1; }
  void SetLibIndex(int index) { lib_index = index; }

  // 1 until the hunt window has been opened in this run, then 0.
  int GetIsFirstLogin() const { return firstLogin.value_or(1); }
  // Sets 0 and recounts Explore_Loggin.
  void SetIsFirstLogin();

  const ExploreJiFen& GetXunBaoData() const { return exploredata; }
  void SetJiFen(int64_t points) { exploredata.current_treasure_jifen = points; }
  const RecordList& GetXunBaoRecord() const { return record_list; }
  void SetMyRecord(std::vector<MsgXunBaoRecordLine> list) { record_list.my_record_list = std::move(list); }
  void SetWorldRecord(std::vector<MsgXunBaoSerRecordLine> list) { record_list.world_record_list = std::move(list); }

  // The draw warehouse, from index 0.
  const std::vector<MsgExploreItemRecord>& GetWearHouseAllData() const { return storage_list; }
  // The server's whole list replaces the held one, sorted.
  void SetWearHouseData(std::vector<MsgExploreItemRecord> list);
  // Takes out the records of these series (moved into the bag) and sorts the rest; the number
  // taken out.
  size_t RemoveWearHouseItems(const std::vector<int64_t>& series);
  // The warehouse order (exposed for its test): true when a goes before b.
  static bool WarehouseLess(const MsgExploreItemRecord& a, const MsgExploreItemRecord& b);

  // Whether the warehouse copy is out of date.
  bool GetChangeData() const { return explore_change; }
  void SetChangeData(bool out_of_date) { explore_change = out_of_date; }

  // The new-in-warehouse count (none: cleared); recounts Explore_New and Explore_Exp.
  void SetRemindNum(std::optional<int> num = std::nullopt);
  int GetRemindNum() const { return remind_num.value_or(0); }

  // 1 when some points-shop row can be bought now (every row, no filter), else 0.
  int IsRemindShop() const;
  // A points-shop row can be bought now: its points 0 or reached, and its needed item held
  // (bound and unbound together; a needed item without a count needs one).
  static bool IsShopRowAffordable(const DmkjShopRow& row);
  // 1 when the wish level can be raised now, else 0 (0 without the wish model).
  int GetXuYuanRemindNum() const;
  // The treasure keys in the bag.
  int GetXunBaoRemind() const;

  void SetCountInfo(MsgXunbaoCountInfo info) { xbCountInfo = std::move(info); }
  int GetXunbaoCount() const { return xbCountInfo ? xbCountInfo->xunbao_count : 0; }
  // Count award `index` (from 1): 1 claimed, 0 otherwise (also without the flags or the entry).
  int GetXunbaoCountAwardState(int index) const;

 private:
  std::optional<int> lib_index;
  ExploreJiFen exploredata;
  RecordList record_list;
  std::vector<MsgExploreItemRecord> storage_list;
  bool explore_change = true;
  std::optional<int> remind_num;
  std::optional<int> firstLogin;
  std::optional<MsgXunbaoCountInfo> xbCountInfo;
};

namespace RemindName {
// New items in the draw warehouse (both count the same).
inline constexpr const char* Explore_New = "Explore_New";
inline constexpr const char* Explore_Exp = "Explore_Exp";
// A points-shop row can be bought.
inline constexpr const char* Explore_Shop = "Explore_Shop";
// The wish level can be raised.
inline constexpr const char* Explore_XuYuan = "Explore_XuYuan";
// The hunt window has not been opened in this run.
inline constexpr const char* Explore_Loggin = "Explore_Loggin";
// Treasure keys in the bag.
inline constexpr const char* Explore_Main = "Explore_Main";
}  // namespace RemindName

namespace RemindGroupName {
// The HUD's treasure-hunt icon.
inline constexpr const char* Explore = "Explore";
}  // namespace RemindGroupName
