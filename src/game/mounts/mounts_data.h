#pragma once
// MountsData: the model of the older mount feature, one class over three files:
//   mounts_data.cpp        the general mount: stage and star of the ride level (role attribute
//                          ACTOR_RIDE_LEVEL, total stars), experience, attributes, the advance,
//                          the free upgrades of the day and the stage the general tab shows
//   mounts_data_skin.cpp   the magic skins and the double-ride mounts, listed from RideConfig
//                          with the owned levels of the one skin store (MagicMountRecords)
//   mounts_data_equip.cpp  the four ride-equipment positions with their strengthen levels, the
//                          open rule, and soul infusion
// The tables stay as loaded: a list build makes view records of this model (a row pointer with
// the evaluated fields), never writing into a row.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "base/singleton.h"
#include "config/server/mount_tables.h"
#include "game/common/common_struct.h"
#include "game/common/role_attr_format.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "game/mounts/magic_mount_records.h"

struct SCMountsDailyFreeCount;

// A skin or double-ride row as a list shows it. The end marker of a full list has no row and
// isMax 1.
struct MagicRideRecord {
  const RideConfigRow* row = nullptr;
  int32_t magicid = 0;
  int32_t magiclevel = 0;
  std::optional<double> magictime;  // the time limit's end on the frame clock
  int isWear = 0;
  int isActive = 0;
  int isMaxLevel = 0;
  int isMax = 0;
};

// A worn attribute: the speed (type 49) carries its percentage text, the others their number.
struct MountTotalAttr {
  int32_t type = 0;
  int32_t value = 0;
  std::string value_text;      // the speed's percentage text; "" for the others
  std::optional<int32_t> job;  // the table row's profession (absent or 0: every one)
};

// The value records of the ride-equipment flushes ("update_cell_general", "update_cell_qianghua").
// A field the setter does not name is absent from the flushed record.
struct RideCellFlush {
  bool is_list = false;
  std::string reason;
  std::optional<int32_t> item_id;
  std::optional<int32_t> index;
};

class MountsData : public Singleton<MountsData> {
 public:
  static constexpr int MaxLevel = 12;
  static constexpr int MaxStar = 5;
  static constexpr int Magic_MaxStar = 10;
  static constexpr int kSpeedAttrType = 49;
  // Where the skin tabs place a model without a MagicPosConfig row.
  static constexpr int kDefaultPosX = 250;
  static constexpr int kDefaultPosY = 210;

  // records: the skin store (the controller's); none reads as no skin owned.
  explicit MountsData(const MagicMountRecords* records = nullptr);
  ~MountsData();

  // ---- the general mount
  // Stage and star of a ride level: the stage is L / 5 rounded up, the star counts by the
  // stage's own number of star entries (MaxStar without a row); L = 0 is (0, 1).
  static std::pair<int, int> StageStar(int64_t ride_level);
  // The pair for outside callers: GetRideLevel gives the stage and leaves the stage's star count
  // behind for GetRideStar, which must come after it with the same level.
  int GetRideLevel(int64_t ride_level);
  int GetRideStar(int64_t ride_level) const;
  int mounts_max_star = 1;

  int GetCurMountsLevel() const;
  int GetCurMountsStar() const;
  bool IsMountsNoActive() const { return GetCurMountsLevel() == 0; }
  int64_t GetCurExpNum() const;
  int64_t GetNeedExpNum() const;
  // (percent, current, needed): floor(current / needed * 100), 0 without a need; not capped.
  std::tuple<int64_t, int64_t, int64_t> GetCurPercent();
  bool IsMaxLevel() const { return GetCurMountsLevel() >= MaxLevel; }
  bool IsMaxStar() const { return GetCurMountsStar() >= MaxStar; }
  bool IsMaxLevelStar() const { return IsMaxLevel() && IsMaxStar(); }
  bool IslayoutStar() const;
  bool isImgAdvanced() const { return is_img_advanced && !IslayoutStar(); }
  bool IsShowJinJieView() const;
  std::optional<RideLevelUpItemRow> GetUpgradeConsume() const;
  int GetUplevelDanNum() const;
  std::optional<ConsumeEntry> GetShengJieConsume() const;

  void SetDailyFreeCount(const SCMountsDailyFreeCount& msg);
  std::pair<int, int> GetDailyFreeCount() const { return {dailyLeftCount, dailyTotalCount}; }
  bool IsHasDailyLeftCount() const { return dailyLeftCount > 0; }

  // (attributes without the speed, stage mount id).
  std::pair<AttrList, int> GetCurMountsCfgs() const;
  AttrList GetNextMountsCfg() const;
  AttrList GetMountsNoActiveCfg() const;
  // MoveSpeedText with the speed percentage; the number 0 without the table or its speedValue.
  std::variant<int, std::string> GetSpeedAttrCfg() const;
  // (name, value text) of a display row; the speed as its percentage with two decimals.
  static std::pair<std::string, std::string> ParseAttrData(const AttrShowRow* row);
  // The percentage of a speed value: (450 / (v + 450) - 1) * 100.
  static double SpeedPercent(double v);

  int GetCurShowMaxLevel() const { return GetCurMountsLevel(); }
  int GetCurMountsShowLevel() const { return showingLevel ? *showingLevel : GetCurMountsLevel(); }
  void SetCurMountsShowLevel(std::optional<int> stage);
  int GetNextMountsShowLevel() const { return GetCurMountsLevel() + 1; }
  bool IsShowingMinLevel() const { return GetCurMountsShowLevel() <= 1; }
  bool IsShowingMaxLevel() const { return GetCurMountsShowLevel() >= GetCurMountsLevel(); }
  int GetSkinId() const;
  bool IsShowingWear() const { return GetCurMountsID() == GetCurMountsShowLevel(); }
  static int GetMountsShapeIdByIndex(int id);
  static const RideConfigRow& GetMountsCfgIdByIndex(int id);
  int64_t GetCurMountsID() const;
  int64_t GetCurMountsState() const;
  int64_t GetCurMountsShape() const;

  // ---- skins and double ride
  // Builds the skin lists from the ride tables as they are now; the first call that reads them
  // builds them otherwise (the boot reads no ride table).
  void InitMagicCfg();
  // The page list; the full list ending with the end marker when full is true.
  std::vector<MagicRideRecord> GetMagicTotalData(bool full = false);
  MagicMountRecord GetMagicInfoById(int id) const;
  static std::optional<ConsumeEntry> GetMagicConsumeCfg(int skin_id, int level);
  int GetMagicIndexByID(int id);
  int GetMagicIDByIndex(int position);
  AttrList GetCurMagicAttrCfg(const MagicRideRecord& rec);
  AttrList GetNextMagicAttrCfg(const MagicRideRecord& rec);
  bool IsMagicMaxLevel(const MagicRideRecord& rec);
  std::vector<MountTotalAttr> GetTotalProperty();
  // The skin or double-ride row whose item is item_id, or none.
  const RideConfigRow* GetMagicDataByItemId(int item_id) const;
  const std::vector<int32_t>& GetMountItemConsumesList() const {
    EnsureMagicCfg();
    return consumesList;
  }
  int GetMagicListIndex() const { return magic_list_index; }
  void SetMagicListIndex(int position) { magic_list_index = position; }
  int GetMagicNeedIndex() const { return magic_need_index; }
  void SetMagicNeedIndex(int page) { magic_need_index = page; }
  int GetBelongToLevel();

  std::vector<MagicRideRecord> GetDoubleRideData(bool full = false);
  int GetDoubleRideIndexByID(int id);
  static std::optional<ConsumeEntry> GetDoubleRideConsumeCfg(int id, int level) { return GetMagicConsumeCfg(id, level); }
  AttrList GetCurDoubleRideAttrCfg(const MagicRideRecord& rec);
  AttrList GetNextDoubleRideAttrCfg(const MagicRideRecord& rec);
  bool IsDoubleRideMaxLevel(const MagicRideRecord& rec);
  std::vector<MountTotalAttr> GetDoubleRideTotalProperty();
  int GetDoubleRideListIndex() const { return double_ride_list_index; }
  void SetDoubleRideListIndex(int position) { double_ride_list_index = position; }

  // (resource id, big sheets, scale) of a shape; sex: the given one, else the main role's.
  static std::tuple<int, bool, bool> GetIsMountChangeByJob(int shape, std::optional<int> sex = std::nullopt);
  static MagicPosRow GetMagicMountPosByShape(int shape);

  // ---- ride equipment and soul infusion
  static int GetRideEquipPosByType(int item_type);
  // The position of the item's type (1 to 4); -1 for other items and items without a config.
  static int GetRideEquipPosByItemId(int item_id);
  static std::optional<std::vector<std::string>> GetRideEquipName();
  static const RideHoleLevelRow* GetHolesQiangHuaInfo(int position, int level);
  // (reached tier, next tier) for the least strengthen level; none without the table.
  static std::optional<std::pair<const RideEquipSuitRow*, const RideEquipSuitRow*>> GetRideEquipSuitConfig(int least);
  int GetMinQiangHuaLevel() const;
  void SetRideGridData(std::map<int, ItemRecord> table);
  void SetTakeOnRideEquip(const ItemRecord& record);
  void SetTakeOffRideOn(const ItemRecord& record);
  const std::map<int, ItemRecord>& GetRideGridData() const { return tRideData; }
  const ItemRecord* GetOneRideGridData(int position) const;
  void SetQiangHuaLevel(std::map<int, int> table);
  void SetOneQiangHuaLevel(int position, int level);
  const std::map<int, int>& GetQiangHuaLevel() const { return tRideQHLevel; }
  int GetOneQiangHuaLevel(int position) const;
  bool IsOpenRideEquip() const;
  void SetZhuHunLevel(int level) { ride_zhuhun_level = level; }
  int GetZhuHunLevel() const { return ride_zhuhun_level; }
  static const RideSoulLevelRow* GetRideZhuHunCfg(int level);
  bool IsShowZhuHunTabbar() const;

 private:
  using RowList = std::vector<const RideConfigRow*>;
  // One list build over rows (the skin or the double-ride rows): the page list, and the full
  // list with its end marker in `full_out`.
  std::vector<MagicRideRecord> BuildList(const RowList& rows, std::vector<MagicRideRecord>& full_out) const;
  static const MagicRideRecord* FindListed(const std::vector<MagicRideRecord>& page, const MagicRideRecord& rec);
  static AttrList LevelAttr(const MagicRideRecord* listed, int level);
  static bool ListedAtTop(const MagicRideRecord* listed, const MagicRideRecord& rec);
  static std::vector<MountTotalAttr> WornAttrs(const std::vector<MagicRideRecord>& full);
  const RideRankRow* RankRow(int stage) const;
  static void FlushCells(const RideCellFlush& general, const RideCellFlush& qianghua);

  const MagicMountRecords* records_;
  std::optional<int> showingLevel;
  int dailyLeftCount = 0;
  int dailyTotalCount = 0;
  bool is_img_advanced = false;
  // The model itself is never const: the lists are what the ride tables say, so a const reader
  // may build them.
  void EnsureMagicCfg() const {
    if (!magic_cfg_read_) const_cast<MountsData*>(this)->InitMagicCfg();
  }
  bool magic_cfg_read_ = false;
  RowList magicCfg;
  RowList doubleRideCfg;
  RowList tTotalMagicRide;
  std::vector<int32_t> consumesList;
  std::vector<MagicRideRecord> magic_full_, double_full_;  // the last full lists built
  int magic_list_index = 1;
  int magic_need_index = 1;
  int double_ride_list_index = 1;

  std::map<int, ItemRecord> tRideData;
  std::map<int, int> tRideQHLevel;
  int ride_zhuhun_level = 0;

  FunOpenCheck fun_open_check_{ViewName::Mounts, {"mounts_qianghua_view", "mounts_decompose_view"},
                               [this](const std::string&, std::optional<int>) {
                                 return CanShowResult{IsOpenRideEquip(), ""};
                               }};
};
