#pragma once
// The operation framework on the function-opening gate's stage (the managers the model reads,
// the message layer over a sink, the gate over an opening table whose one row opens view 30 at
// level 60, the HUD recorder), with the shipped server tables and page configuration, floating
// hints, the controller with its model, and a kinds table of the shipped kinds whose columns the
// tests fill with small fixture types. Its set-up is compiled once, in ot_host.cpp.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../guide/fun_open_host.h"
#include "base/fields.h"
#include "config/server/act_server_table.h"
#include "config/tables/ot_activity_cfg_table.h"
#include "game/common/xui_base_view.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/common_ot_activity_data.h"
#include "game/common_ot_activity/ot_page_cfg.h"
#include "game/common_ot_activity/ot_page_kinds.h"
#include "game/time/time_ctrl.h"
#include "runtime/ui/system_hint.h"

// The fixture entry of the tests' kinds: a progress value against the config's targets, the
// rows taken, an end time, a boss flag and a list of texts (a field of each wire kind).
struct OtFxEntry {
  int32_t value = 0;
  std::vector<int32_t> taken;
  std::optional<int64_t> endTime;
  std::optional<int32_t> monsterFlag;
  std::vector<std::string> records;
  std::optional<int32_t> nGear;  // the controller's, not on the wire
  FIELDS(value, taken, endTime, monsterFlag, records)
};
struct OtFxRow {
  int32_t index = 0;
  int32_t targetVal = 0;
  std::vector<int32_t> dice;  // a dice board's die items
  FIELDS(index, targetVal, dice)
};
using OtFxConfig = std::vector<OtFxRow>;
// What the fixture builder makes: the rows reached and not taken, and a draw's effects.
struct OtFxFields {
  int32_t claimable = 0;
  int32_t builds = 0;  // the builder's count of calls so far, to see rebuilds
  std::map<int32_t, int32_t> effect;
};

// A window that records its flushes (opened, loading at once, so flushes reach OnFlush).
class OtFlushWindow : public XuiBaseView {
 public:
  explicit OtFlushWindow(std::string name);
  ~OtFlushWindow() override;
  std::vector<std::string> keys;  // every key delivered, in order
  int deliveries = 0;             // OnFlush calls

 protected:
  void OnFlush(const XuiFlushParam& param, int) override;
};

// The host views' names, as the tests write them.
inline constexpr const char* kView28 = "CommonNewActivityView28";
inline constexpr const char* kView29 = "CommonNewActivityView29";
inline constexpr const char* kView30 = "CommonNewActivityView30";
inline constexpr const char* kView31 = "CommonNewActivityView31";
inline constexpr const char* kView32 = "CommonNewActivityView32";
inline constexpr const char* kView33 = "CommonNewActivityView33";
inline constexpr const char* kView34 = "CommonNewActivityView34";
inline constexpr const char* kView35 = "CommonNewActivityView35";

class OtHost : public FunOpenHost {
 public:
  OtHost();
  ~OtHost() override;

  // Fills the typed columns and the counter of kind `id` in kinds() with the fixture types: the
  // builder counts the reached rows, the counter returns them (or what `count` says).
  using Count = std::function<std::optional<int>(const OtActivityInfo&)>;
  void FixtureKind(int id, uint32_t recount_on = 0, Count count = {});
  // Resolves the page configuration (the shipped one, or `raw`) with kinds() and the tables
  // (the shipped ones, or those of table_override) and installs it in the controller's model;
  // false with the failures in errors().
  bool UsePageConfig(const CommonOTActivityCfgTable* raw = nullptr);
  // A server table from its module text, for table_override.
  static std::shared_ptr<const ActServerTable> Table(const std::string& module_text);
  // The shipped OTActivity table `name` with `members` (JSON object text) put over its own.
  static std::shared_ptr<const ActServerTable> ShippedTableWith(const std::string& name, const std::string& members);
  // A page configuration from JSON text (every view must be there: see FixtureConfig).
  static CommonOTActivityCfgTable ReadConfig(const std::string& text);
  // The shipped configuration's text with `views` (view name -> entry) in place of its entries.
  static CommonOTActivityCfgTable FixtureConfig(const std::map<std::string, std::string>& views);

  // An entry's bytes.
  static RawRecord Entry(const OtFxEntry& e);
  static RawRecord Bytes(const std::string& hex);

  template <class SC>
  void In(const SC& msg) {
    sink().Inject(msg);
    Step(0);
  }
  void Level(int level) { Role(0, level); }
  // The server's State of a view: open (nState 1) or not, ending `seconds` from now.
  void State(const std::string& view_name, int32_t nState, int64_t seconds = 86400, std::optional<int32_t> rank = {});

  CommonOTActivityCtrl& ctrl() { return *ctrl_; }
  // Tears the controller down, and builds a new one.
  void DropCtrl() { ctrl_.reset(); }
  void MakeCtrl() { ctrl_ = std::make_unique<CommonOTActivityCtrl>(); }
  CommonOTActivityData& data() { return *ctrl_->data; }
  OtPageKinds& kinds() { return *kinds_; }
  const std::vector<std::string>& errors() const { return errors_; }
  // A recording window under a host view's name, made on first use.
  OtFlushWindow& Window(const std::string& view_name);

  std::map<std::string, std::shared_ptr<const ActServerTable>> table_override;  // by view name

 private:
  std::unique_ptr<SystemHint> hints_;
  std::map<std::string, std::unique_ptr<OtFlushWindow>> windows_;
  std::unique_ptr<OtPageKinds> kinds_;
  std::unique_ptr<CommonOTActivityCtrl> ctrl_;
  std::vector<std::string> errors_;
};
