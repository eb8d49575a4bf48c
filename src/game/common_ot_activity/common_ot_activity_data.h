#pragma once
// CommonOTActivityData: the model of the operation activities' host views 28 to 35. Per host
// view it keeps the open flag, the end time, the open day and the rank type the server pushes,
// and per host view and act type the activity-info record of the sub-activity, built by the
// page kind of its tab (ot_page_kinds.h) and counted by one red dot. It answers the
// function-opening gate for views 28 to 35 (and the fireworks window, which opens with view 34),
// how long a tab has left, which tabs are inside their day windows, and keeps the little page
// state that outlives a page (the festival turntable's records, the skip switch, the tabs seen).
//
// One class over several files: the core here (common_ot_activity_data.cpp), the records and red
// dots (common_ot_activity_records.cpp); the builders, the counters and the carnival's extras
// come in their own files. Nothing resets the model during a run: what it holds changes only as
// new messages arrive.
//
// The page configuration is read at the first need (the kinds are complete by then); tests
// install their own with SetPageConfig.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "game/common_new_activity/marble_record.h"
#include "game/common_new_activity/wheel_draw_config.h"
#include "game/common_ot_activity/ot_page_cfg.h"
#include "game/common_ot_activity/ot_page_kinds.h"
#include "game/guide/fun_open_checks.h"
#include "protocol/ot_activity_msg.h"
#include "runtime/timer_quest.h"

// The open state of a host view as its State message carries it.
struct OtState {
  int32_t nState = 0;
  int64_t nEndTime = 0;
  std::optional<int32_t> rankType;
};

class CommonOTActivityData : public Singleton<CommonOTActivityData> {
 public:
  // Every 180 s the dots that follow the clock are recounted.
  static constexpr double kDataTimerSeconds = 180;

  CommonOTActivityData();
  ~CommonOTActivityData();
  CommonOTActivityData(const CommonOTActivityData&) = delete;
  CommonOTActivityData& operator=(const CommonOTActivityData&) = delete;

  // ---- open state, countdowns, open days (the core)
  // Stores the open flag (nState 1), the end time and the rank type when given, then has the
  // HUD re-lay its icons.
  void SetActivityState(const std::string& view_name, const OtState& state);
  void SetIsOpen(const std::string& view_name, int32_t nState);
  // View 32 asks the carnival's rule; the others their flag and their opening row's level.
  bool IsOpen(const std::string& view_name) const;
  // The carnival view's rule: its flag and level, or a carnival reward still to take.
  bool IsSpActOpen() const;
  void SetCountdown(const std::string& view_name, int64_t end_time);
  // Seconds left, never below 0; without a tab the view's own end counts.
  int64_t GetCountdown(const std::string& view_name, std::optional<int32_t> tab_index = std::nullopt) const;
  void SetOpenDay(const std::string& view_name, int32_t day);
  int32_t GetOpenDay(const std::string& view_name) const;
  void SetActTypeAry(const std::string& view_name, int32_t rank_type);
  std::optional<int32_t> GetActTypeAry(const std::string& view_name) const;
  // By tab position from 1 (element 0 is tab 1): shown, hidden, or absent (the tab keeps its
  // visibility). Empty for a view without day windows.
  std::vector<std::optional<bool>> ActTabbarState(const std::string& view_name) const;
  void SetFestitalRecord(const SCFestitalTurnTableInfo& msg);
  const std::vector<FestitalTurnTableRecord>& GetFestitalInfo() const { return festital_info; }
  int32_t GetFestitalrecord() const { return festital_record.value_or(1); }
  bool GetIsSkipAni() const { return isSkipAni; }
  void SetIsSkipAni(bool flag) { isSkipAni = flag; }
  void SetLoginRemind(const std::string& red_name, bool flag) { loginRemind[red_name] = flag; }
  std::optional<bool> GetLoginRemind(const std::string& red_name) const;
  // Opens the host window at a boss-kill tab whose boss is ready, else shows the hint.
  void JudgeBossToJump();

  // ---- records and red dots (common_ot_activity_records.cpp)
  // The tab row of the first row of the view that carries the act type; null for none.
  const OtTabRow* GetUICfg(const std::string& view_name, int32_t act_type) const;
  OtActivityInfoPtr GetActivityInfo(const std::string& view_name, int32_t tab_index) const;
  OtActivityInfoPtr GetActivityInfoByActType(const std::string& view_name, int32_t act_type) const;
  // Builds the record of (view, act type) from the entry (typed, or none) through its tab's
  // page kind, stores it whole, registers its red dot on first sight, recounts it and flushes
  // the host window. `received`: the entry came in a message now (not a rebuild), so the kind's
  // after-store step runs.
  void SetActivityInfo(const std::string& view_name, int32_t act_type, KindValuePtr entry, bool received = false);
  // One entry of an Info message: decoded into the entry type of the act type's page kind (the
  // gear written into it when given), then stored. An act type without a row is ignored; a
  // wrong-shaped entry is refused with one error line and leaves the stored record as it was.
  // False when the entry was refused.
  bool ReceiveEntry(const std::string& view_name, int32_t act_type, const RawRecord* raw, std::optional<int32_t> gear);
  // The count of a red-dot name "<view>_<kind>_<act type>"; 0 for anything else.
  int GetRemindNum(const std::string& red_name) const;
  // The same, with none where the counter counts nothing (none is 0 at the manager).
  std::optional<int> CountRemind(const std::string& red_name) const;
  // A bag item changed: rebuilds the records whose die it is (see common_ot_activity_records.cpp).
  void OnItemChange(int32_t item_id);
  // The bag or the gold changed: the dots that follow it are recounted, once per name per frame.
  void OnRecountTrigger(uint32_t trigger);
  // The first award (item id, count) of each drawn row of a multi-draw kind, in draw order; an
  // index without a row is skipped (common_ot_activity_draw.cpp).
  std::vector<std::pair<int32_t, int64_t>> MultiDrawAwards(const OtMultiDraw& draw,
                                                           const std::vector<int32_t>& items) const;
  // ---- the draws' award lookups (common_ot_activity_draw_kinds.cpp), over a gear's award
  // library, for a role (the main role's sex and transfer job by default)
  // The role's shown slots: the gear's server.lib [1], or personal.lib [1] when that is empty.
  WheelAwardList GetCommonChargeTurnTableAward(const WheelDrawConfig* gear_table, DrawRole role = OtDrawRole()) const;
  // One shown slot per won index text that names one, in the order won.
  WheelAwardList GetCommonChargeTurnTablePersonRecods(const WheelDrawConfig* gear_table,
                                                      const std::vector<std::string>& index_texts,
                                                      DrawRole role = OtDrawRole()) const;
  // The award index a draw answer names by library and place: personal libraries first, the
  // last match winning; -1 for none.
  int GetCommonChargeTurnTableAwardIndex(int lib_id, int pos, const WheelDrawConfig* gear_table) const;
  // The marble board's holes 1 to 11 (hole 10 as item 380, hole 11 as item 4731, effect 45).
  WheelAwardList GetCommonMarbleAward(const WheelDrawConfig* gear_table) const;
  // The personal slots of the last n won indexes; empty when n exceeds them.
  WheelAwardList GetCommonMarbleAwardList(const WheelDrawConfig* gear_table, const std::vector<std::string>& index_texts,
                                          std::optional<int> n) const;
  // Whether slot `index` of the rebate wheel of (view, act type) has been drawn; false without
  // a record.
  bool GetYbDoubleState(int index, const std::string& view_name, int32_t act_type) const;
  // The main role as the operation draws filter by it: its sex and transfer job.
  static DrawRole OtDrawRole();
  // The operation marble board's big-prize holes.
  static constexpr MarbleShownItems kMarbleShownItems{380, 4731, 45};

  // The generated red-dot name of a record's sub-activity.
  static std::string RemindName(const std::string& view_name, int32_t kind, int32_t act_type);

  // ---- the configuration
  // The page configuration (read at the first call); null when it does not resolve.
  const OtPageConfig* page_config() const;
  void SetPageConfig(std::shared_ptr<const OtPageConfig> cfg) {
    page_cfg_ = std::move(cfg);
    page_cfg_read_ = true;
  }
  const OtViewCfg* ViewCfg(const std::string& view_name) const;
  // The typed config of a tab row of the view (what its page reads as act_cfg); none when the
  // kind has no config type or the list does not read.
  KindValuePtr GetTabConfig(const std::string& view_name, const OtTabRow& row) const;

  // The open-server carnival's boss map: teleport 28 leads to scene 129.
  static constexpr int BossKillMapInfo[2] = {28, 129};
  static bool IsSpActBoss(int scene_id) { return scene_id == BossKillMapInfo[1]; }

  // ---- the open-server carnival's extras (common_ot_activity_cel_gift.cpp): gift packs of
  // several gears bought one after another, and a reward per boss's first kill. Their state comes
  // only in SCOSCelGiftHandle, each message replacing its own op's, and lives as long as the model
  // (a dropped connection keeps it).
  struct CelGiftType {
    static constexpr int32_t BuyCelGift = 1;
    static constexpr int32_t BossFirstKillInfo = 2;
  };
  // A first-kill row as the page shows it: 1 not killed yet, 2 killed with the reward to take,
  // 3 taken; `tabIndex` the wild-boss entry its go button selects.
  struct CelFirstKillRow {
    int32_t bossIndex = 0;
    std::string bossName;
    AwardList awards;
    int32_t tabIndex = 5;
    int32_t awardStatus = 1;
  };
  // The state of one op: the bought flags of each gift by gear (op 1), or the first-kill rows
  // in display order (op 2).
  struct CelGiftEntry {
    std::vector<std::vector<int32_t>> gears;
    std::vector<CelFirstKillRow> kills;
  };
  // Stores the op's state; false (one error line naming the op and the codec's reason, the state
  // of both ops kept) for an unknown op or an nInfo of another shape.
  bool HandleOSCelGiftData(const SCOSCelGiftHandle& msg);
  // The op's state; null before its first message.
  const CelGiftEntry* GetCelGiftData(int32_t op_type) const;
  // The gears of gift `gift` (from 1) in the carnival's table; 0 without an index or a row.
  int GetGerNumByIndex(std::optional<int32_t> gift) const;
  // (current gear, highest bought gear): the first gear not bought (the last when all are) and
  // the end of the leading run of bought ones; (0, 0) for a gift without flags.
  std::pair<int, int> GetSpActnGear(int32_t gift) const;
  // Every gear bought; also true for a gift without flags, false without an index.
  bool IsSpActAllBuy(std::optional<int32_t> gift) const;
  // The price and awards of the gift's current gear; 0 and none without one.
  int64_t GetZSNum(int32_t gift) const;
  AwardList GetSpActAwards(int32_t gift) const;
  // 1 while a first kill has its reward to take (op 2); 0 otherwise and for op 1.
  int GetCelGiftRedNum(int32_t op_type) const;
  // Nothing left to take for the op (true without its state).
  bool IsCelGiftAllClear(int32_t op_type) const;
  static bool IsSpActView(const std::string& view_name);

 private:
  // The red dot of one sub-activity; its name is formed only where RemindManager needs it.
  struct RemindKey {
    std::string view_name;
    int32_t kind = 0;
    int32_t act_type = 0;
    friend bool operator==(const RemindKey&, const RemindKey&) = default;
  };
  struct RemindKeyHash {
    size_t operator()(const RemindKey& k) const;
  };

  bool OpenByState(const std::string& view_name) const;
  // The carnival's server table (OSCelActivityConfig); null when it cannot be had.
  std::shared_ptr<const ActServerTable> CelTable() const;
  // The page kind of a record (its view_type) in the configuration's kinds table.
  const OtKindRow* KindOf(const OtActivityInfo& record) const;
  // The gear of a record's entry, when it has one.
  std::optional<int32_t> GearOf(const OtActivityInfoPtr& record) const;
  bool TabShown(const OtActivityInfo& record) const;
  void RegisterRemind(const RemindKey& key, const std::string& name);
  void UpdateFunc();
  void RecountPending();
  // The config of a row, read through its kind from the view's server table; none when the kind
  // has no config type or the list does not read (logged once).
  KindValuePtr RowConfig(const OtViewCfg& view, const OtTabRow& row) const;

  std::unordered_map<std::string, bool> IsOpenList;
  std::unordered_map<std::string, int64_t> countdownArt;
  std::unordered_map<std::string, int32_t> actOpenDayAry;
  std::unordered_map<std::string, int32_t> actTypeAry;
  std::unordered_map<std::string, std::unordered_map<int32_t, OtActivityInfoPtr>> all_activity_info;
  std::unordered_map<std::string, bool> loginRemind;
  std::vector<FestitalTurnTableRecord> festital_info;
  std::optional<int32_t> festital_record;
  bool isSkipAni = false;

  uint64_t entry_numbers_ = 0;
  std::unordered_set<RemindKey, RemindKeyHash> registered_;
  std::vector<std::string> registered_names_;  // to unregister at destruction
  std::unordered_set<int32_t> untyped_kinds_logged_;
  uint32_t pending_triggers_ = 0;
  ScopedQuest recount_quest_;
  ScopedQuest data_timer_;
  mutable std::shared_ptr<const OtPageConfig> page_cfg_;
  mutable bool page_cfg_read_ = false;
  std::vector<FunOpenCheck> fun_open_checks_;
  std::optional<CelGiftEntry> cel_gears_;  // op 1
  std::optional<CelGiftEntry> cel_kills_;  // op 2
};
