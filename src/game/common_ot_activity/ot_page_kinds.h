#pragma once
// The operation framework's page kinds: one row per page kind id (the `viewID` of a tab row),
// holding everything that differs by kind — the server entry type and its decoder, the config
// type, the record builder, the red-dot counter, the page class — so that the framework reads a
// column where it would otherwise branch on a kind id. A kind is added with its name; the file
// that builds a kind fills its columns, each once, from its registration function
// (RegisterOtKindTypes, RegisterOtCounter, RegisterOtPage of ot_page_kinds_typed.h), and
// ot_page_kinds.cpp calls those functions from one list, the only place that names them all.
//
// The typed columns (entry, config, builder and the steps around them) are filled by one
// registration template, so a builder that reads another kind's entry or config type does not
// compile; here they are held type-erased (KindValuePtr), and readers take them back with As<T>().
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/raw_record.h"
#include "game/common/kind_registry.h"

class ActServerTable;
class CommonOTActivityData;
class CommonOTActivityBaseRender;
struct OtTabRow;

// The named page kind ids the framework and the pages compare a kind with.
namespace ACT_ITEM {
inline constexpr int OnLineAward = 23;
inline constexpr int OTOnlineRedPacket = 12;
inline constexpr int BOSSKillAct = 47;
inline constexpr int TotalRechargeRank = 37;
inline constexpr int TotalConsumeRank = 38;
// The target list shown by TotalConsumeView with the recharge wording (ours among the five).
inline constexpr int TotalRechargeView2 = 41;
}  // namespace ACT_ITEM

// The activity-info record of one sub-activity (host view, act type): shared and never changed
// once stored; a new entry replaces it whole. The framework's fields are separate members, so a
// builder's fields of the same names never hide them.
struct OtActivityInfo {
  std::string view_name;
  int32_t view_type = 0;  // the page kind id of the tab
  int32_t act_type = 0;
  KindValuePtr act_data;    // the server entry (typed), or none
  KindValuePtr act_config;  // the tab's config list (typed, keeping its table alive), or none
  std::optional<int32_t> tabIndex;
  KindValuePtr fields;  // what the kind's builder returned, or none
  // Counted up at every store: a page tells the record that answers its own request from a
  // redraw of an earlier one.
  uint64_t entry_number = 0;

  template <class T>
  const T* Fields() const {
    return fields.As<T>();
  }
  template <class T>
  const T* Entry() const {
    return act_data.As<T>();
  }
  template <class T>
  const T* Config() const {
    return act_config.As<T>();
  }
};
using OtActivityInfoPtr = std::shared_ptr<const OtActivityInfo>;

// What a builder reads besides the entry and the config.
struct OtBuildArgs {
  const std::string& view_name;
  int32_t view_type = 0;
  int32_t act_type = 0;
  const CommonOTActivityData& model;
};

// A page as the host window owns it: its release hook runs once before it goes
// (ot_base_render.h).
struct OtPageDeleter {
  void operator()(CommonOTActivityBaseRender* page) const;
};
using OtPagePtr = std::unique_ptr<CommonOTActivityBaseRender, OtPageDeleter>;

// What a counter's count follows besides its record: it is recounted when that changes.
enum OtRecountOn : uint32_t { kOtRecountOnBag = 1u, kOtRecountOnGold = 2u };

struct OtKindRow {
  const char* page_class = nullptr;  // the page class of ACT_ITEM [id]

  // What the framework itself reads of a kind (set with its name).
  bool clock_recount = false;  // its dot follows the clock: recounted every 180 s
  bool boss_jump = false;      // the boss-kill tab that JudgeBossToJump opens

  // ---- the typed columns (RegisterOtKindTypes)
  KindType entry;  // unset: no entry type yet
  // The entry from its bytes, with the gear written into it when given, completed by the
  // kind's step on receipt; none with the codec's reason when the bytes do not fit.
  std::function<KindValuePtr(const RawRecord&, std::optional<int32_t> gear, std::string& reason)> decode;
  std::function<KindValuePtr()> empty_entry;  // a default entry of the type
  std::function<std::optional<int32_t>(const KindValuePtr&)> gear_of;
  std::function<std::optional<int64_t>(const KindValuePtr&)> end_time_of;      // entries with endTime
  std::function<std::optional<int32_t>(const KindValuePtr&)> monster_flag_of;  // entries with monsterFlag
  KindType config;  // unset: no config type yet
  // The config list `key` of `table` read into the config type (once per loaded table); none with
  // the reason given the first time when it does not read.
  std::function<KindValuePtr(const std::shared_ptr<const ActServerTable>& table, std::string_view key,
                             std::optional<std::string>& first_error)>
      read_config;
  // The builder: (args, entry or none, config or none) -> the kind's record fields, or none.
  std::function<KindValuePtr(const OtBuildArgs&, const KindValuePtr& entry, const KindValuePtr& config)> build;
  // Run once per received entry after its record is stored (a spin's flush, a result event).
  std::function<void(const OtActivityInfo&)> on_stored;
  // A draw record's effects (item id -> effect id) for the draw-result popup: the builder fields'
  // `effect`, when the kind's fields have one.
  std::function<std::map<int32_t, int32_t>(const OtActivityInfo&)> draw_effect;
  // Item ids whose bag change rebuilds the stored record (a dice board's die).
  std::function<std::vector<int32_t>(const OtActivityInfo&)> rebuild_items;
  // The pages read the entry's own fields and the record's as one record.
  bool entry_is_record = false;

  // ---- the counter (RegisterOtCounter): a count, or none (counted 0)
  std::function<std::optional<int>(const OtActivityInfo&, const std::string& red_name)> count;
  uint32_t recount_on = 0;  // OtRecountOn bits

  // ---- the page (RegisterOtPage): a page for (view name, tab index, row)
  std::function<OtPagePtr(const std::string&, int, const OtTabRow&)> make_page;

  void Fill(const OtKindRow& part, KindColumnFill& f);
};

class OtPageKinds : public KindRegistry<OtKindRow> {
 public:
  OtPageKinds() : KindRegistry("operation page kinds") {}
  // The shipped table, complete: every registration function of the list has run.
  static const OtPageKinds& Shipped();
  bool complete() const { return complete_; }
  void MarkComplete() { complete_ = true; }

 private:
  bool complete_ = false;
};

// Adds every page kind of the framework with its name and page class (the ids with a builder or
// a counter fixed, the others ours from 101 up); the kinds' own files fill their columns.
void RegisterOtKindNames(OtPageKinds& kinds);
// The reward-list kinds (common_ot_activity_reward_lists.cpp).
void RegisterRewardListKinds(OtPageKinds& kinds);
// The staged-list and ranking kinds (common_ot_activity_stage_kinds.cpp).
void RegisterStageAndRankKinds(OtPageKinds& kinds);
// The shop, gift and exchange kinds (common_ot_activity_shops.cpp).
void RegisterShopKinds(OtPageKinds& kinds);
// The draw kinds (common_ot_activity_draw_kinds.cpp).
void RegisterDrawKinds(OtPageKinds& kinds);
// The board and turntable kinds (common_ot_activity_board_kinds.cpp).
void RegisterBoardKinds(OtPageKinds& kinds);
// The red-dot counters of every kind that has one (common_ot_activity_counters.cpp).
void RegisterOtCounters(OtPageKinds& kinds);
// The page classes built so far, in the page column of their kinds (ot_pages.cpp).
void RegisterOtPages(OtPageKinds& kinds);
