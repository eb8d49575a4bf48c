#pragma once
// The operation framework's page configuration, resolved: the shipped CommonOTActivityCfg
// (config/tables/ot_activity_cfg_table.h) with every key it names looked up once, when it is
// first read — a tab row's act-type key and config-list key in its host view's server table,
// its open test among the fixed predicates, its page kind in the kinds table; each host view's
// dispatch list (ot_host_views.h) turned into act-type numbers; the multi-draw kinds' act types.
// A key that does not resolve fails the table's check, naming the view, the row and the key, and
// the configuration is refused whole (no half-resolved view is ever read). It is read after the
// kinds table is complete, so a row can name its kind and the kind its page class.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/tables/ot_activity_cfg_table.h"

class ActServerTable;
class OtPageKinds;
struct OtHostView;
struct OtKindRow;

// The open tests that a tab row may name (isOpenFunc): the carnival's extra tabs. Each answers
// false until the carnival's rules are built, so those tabs stay hidden.
using OtOpenFunc = bool (*)();
OtOpenFunc FindOtOpenFunc(std::string_view name);

struct OtTabRow {
  int32_t viewID = 0;
  const OtKindRow* kind = nullptr;  // the row's page kind in the kinds table
  std::optional<int32_t> actType;
  std::string act_cfg;  // the config list key; empty for none
  std::string ui_cfg;
  int32_t ui_cfg_id = 0;
  std::optional<int32_t> tabIndex;
  std::optional<std::string> remindName;
  std::optional<int32_t> topBgID;
  OtOpenFunc isOpenFunc = nullptr;
  std::optional<int32_t> spActType;
  std::optional<int32_t> showType;
};

struct OtDispatch {
  int32_t act_type = 0;
  bool geared = false;
};

struct OtViewCfg {
  const OtHostView* host = nullptr;
  std::vector<std::string> res_cfg;
  std::vector<std::string> TabGrop;
  std::string titleImg;
  std::optional<OtLayoutRowCfg> spBg;
  std::optional<OtLayoutRowCfg> spBg2;
  std::optional<std::vector<int32_t>> SubActOpenDay;  // flat (also a list taken from the server table)
  std::optional<std::unordered_map<int32_t, std::vector<int32_t>>> SubActOpenDayByGear;
  std::vector<OtTabRow> ui_cfg;
  std::vector<OtDispatch> dispatch;  // the Info message's act types, in order
  std::optional<int32_t> day_consume_type;
  std::optional<int32_t> die_item;  // the shipped die and the act type it rebuilds
  std::optional<int32_t> die_act_type;  // also the page that takes the host window's dice hooks
  std::vector<int32_t> spin_act_types;  // the pages that take the window's spin flushes
  std::vector<int32_t> gear_day_act_types;  // reward lists whose config is per gear and day

  bool HasSubActOpenDay() const { return SubActOpenDay || SubActOpenDayByGear; }
  // The pair list of a gear; null when there is none.
  const std::vector<int32_t>* PairsOfGear(int32_t gear) const;
};

struct OtMultiDraw {
  std::string viewName;
  int32_t actType = 0;
  std::string cfg;
  std::optional<std::string> res1;
  std::optional<std::string> res10;
};

class OtPageConfig {
 public:
  // The server table of a host view (ot_host_views.h's by default).
  using TableSource = std::function<std::shared_ptr<const ActServerTable>(const OtHostView&)>;

  // Resolves `raw` against the kinds table and the server tables. Null, with every failure in
  // `errors` ("CommonNewActivityView29 row 4: act type key X is not in OSFestivalCelConfig"), when
  // a key does not resolve or a host view has no entry. `kinds` must outlive the result.
  static std::shared_ptr<const OtPageConfig> Resolve(const CommonOTActivityCfgTable& raw, const OtPageKinds& kinds,
                                                     const TableSource& tables, std::vector<std::string>& errors);
  // The shipped configuration over the shipped kinds; null (the failures logged) when it does
  // not resolve or the table cannot be read.
  static std::shared_ptr<const OtPageConfig> LoadShipped();

  // In host-view order.
  const std::vector<OtViewCfg>& views() const { return views_; }
  const OtViewCfg* View(std::string_view view_name) const;
  const OtMultiDraw* MultiDraw(int32_t kind) const;
  const OtPageKinds& kinds() const { return *kinds_; }
  // A host view's server table, from the source the configuration was resolved with.
  std::shared_ptr<const ActServerTable> TableOf(const OtHostView& host) const { return tables_(host); }

 private:
  TableSource tables_;
  std::vector<OtViewCfg> views_;
  std::unordered_map<int32_t, OtMultiDraw> multi_draws_;
  const OtPageKinds* kinds_ = nullptr;
};
