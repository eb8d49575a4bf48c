/*
 * Sets up and feeds the stage on which the operation framework's tests run. A test first fills
 * kinds in the kinds table, then has a page configuration resolved against that table and the
 * server tables, and the result goes into the controller's model. Entries, states and injected
 * messages then act on that model, and recording windows note the flushes that reach them. The
 * JSON helpers patch shipped text, so a test spells out just the parts it changes.
 */
#include "ot_host.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "base/settings.h"
#include "config/server/backstage_act_tables.h"
#include "config/server/combine_act_tables.h"
#include "config/server/server_paths.h"
#include "config/tables/table_paths.h"
#include "game/time/time_ctrl.h"
#include "game/common/view_def.h"
#include "game/common_ot_activity/ot_host_views.h"
#include "game/common_ot_activity/ot_page_kinds_typed.h"
#include "support/table_rows.h"

namespace {

std::optional<OtFxFields> BuildFixture(const OtBuildArgs&, const OtFxEntry* e, const OtFxConfig* c) {
  // The count runs on through the whole process, across kinds and tests, so compare two readings
  // instead of expecting a fixed number.
  static int builds = 0;
  OtFxFields f;
  f.builds = ++builds;
  // A null entry still counts as a build and gives fields with nothing claimable, not an empty
  // optional.
  if (!e) return f;
  // A target equal to the value is reached: with value 50, targets 10, 50 and 80 and the first row
  // taken, claimable is 1. A null config gives no rows.
  for (const OtFxRow& row : c ? *c : OtFxConfig{})
    if (row.targetVal <= e->value && std::find(e->taken.begin(), e->taken.end(), row.index) == e->taken.end())
      ++f.claimable;
  // The key is the text's length, so "ab", "cd" and "xyz" give {2: 7, 3: 7}.
  for (const std::string& r : e->records) f.effect[static_cast<int32_t>(r.size())] = 7;
  return f;
}

std::vector<int32_t> DiceOf(const OtActivityInfo& record) {
  std::vector<int32_t> dice;
  if (const OtFxConfig* c = record.Config<OtFxConfig>())
    for (const OtFxRow& row : *c) dice.insert(dice.end(), row.dice.begin(), row.dice.end());
  return dice;
}

}  // namespace

OtFlushWindow::OtFlushWindow(std::string name) : XuiBaseView(std::move(name)) { is_async_load = false; }
// Called here, while the object is still an OtFlushWindow; in the base's destructor virtual calls
// would no longer reach this class.
OtFlushWindow::~OtFlushWindow() { DeleteMe(); }
void OtFlushWindow::OnFlush(const XuiFlushParam& param, int) {
  ++deliveries;
  for (const auto& [key, value] : param) keys.push_back(key);
}

namespace {
// The one opening row the tests read: view 30 opens at level 60.
constexpr const char* kOtFunOpen = R"({"funopen_list": {
  "CommonNewActivityView30": {"view_name": "CommonNewActivityView30", "ui_type": 1, "trigger_param": 60}}})";
}  // namespace

OtHost::OtHost() : FunOpenHost(kOtFunOpen) {
  // The landed typed tables of views 28 and 30 and the merged-server selector, as the client's
  // boot reads them on first use.
  for (std::string_view path : {server_path::kBackstageAct1Config, server_path::kBackstageAct4Config, server_path::kCombineActConfig})
    EXPECT_TRUE(ModuleRegistry::Instance->Require(ServerModule(path))) << path;
  gate();
  hints_ = std::make_unique<SystemHint>();
  kinds_ = std::make_unique<OtPageKinds>();
  // Only the names go in here; the typed columns are filled later, by FixtureKind or a test's own
  // registrations, and before UsePageConfig.
  RegisterOtKindNames(*kinds_);
  kinds_->MarkComplete();
  ctrl_ = std::make_unique<CommonOTActivityCtrl>();
  Level(60);
}

OtHost::~OtHost() {
  // The controller goes first, while the windows, hints, kinds and tables still exist. After
  // DropCtrl this does nothing.
  ctrl_.reset();
  windows_.clear();
  hints_.reset();
  BackstageAct1Config.reset();
  BackstageAct4Config.reset();
  CombineActConfig.reset();
}

void OtHost::FixtureKind(int id, uint32_t recount_on, Count count) {
  RegisterOtKindTypes<OtFxEntry, OtFxConfig, OtFxFields>(
      *kinds_, id, "fixture", {.build = &BuildFixture, .rebuild_items = &DiceOf});
  RegisterOtCounter(
      *kinds_, id, "fixture",
      [count](const OtActivityInfo& r, const std::string&) -> std::optional<int> {
        // A given count has the last word: if it returns nothing, claimable is not used in its
        // place.
        if (count) return count(r);
        const OtFxFields* f = r.Fields<OtFxFields>();
        return f ? std::optional<int>(f->claimable) : std::nullopt;
      },
      recount_on);
}

bool OtHost::UsePageConfig(const CommonOTActivityCfgTable* raw) {
  errors_.clear();
  std::shared_ptr<const CommonOTActivityCfgTable> shipped;
  if (!raw) {
    // The shared pointer keeps the shipped rows alive while raw points into them.
    shipped = ConfigManager::Instance->GetConfigAs<CommonOTActivityCfgTable>(std::string(table_path::kCommonOTActivityCfg));
    if (!shipped) {
      errors_.push_back("the shipped page configuration does not read");
      return false;
    }
    raw = shipped.get();
  }
  // The callback owns this copy, so a later change to table_override needs another UsePageConfig
  // call.
  auto overrides = table_override;
  auto cfg = OtPageConfig::Resolve(*raw, *kinds_,
                                   [overrides](const OtHostView& h) -> std::shared_ptr<const ActServerTable> {
                                     auto it = overrides.find(h.view_name);
                                     // An override that holds null counts as found and hides the
                                     // shipped table.
                                     if (it != overrides.end()) return it->second;
                                     return h.table ? h.table() : nullptr;
                                   },
                                   errors_);
  // On failure the model is left as it was, with any configuration installed earlier.
  if (!cfg) return false;
  data().SetPageConfig(cfg);
  return true;
}

std::shared_ptr<const ActServerTable> OtHost::Table(const std::string& module_text) {
  std::string error;
  auto t = ActServerTable::ReadModule(module_text, error);
  EXPECT_TRUE(t) << error;
  return t;
}

std::shared_ptr<const ActServerTable> OtHost::ShippedTableWith(const std::string& name, const std::string& members) {
  std::ifstream in(Settings::AssetsDir() + "/" + std::string(server_path::kRoot) + std::string(server_path::kOTActivityFolder) +
                   name + ".json");
  std::stringstream text;
  text << in.rdbuf();
  // A file that did not open leaves the text empty, and the parse throws.
  nlohmann::ordered_json j = nlohmann::ordered_json::parse(text.str());
  const nlohmann::ordered_json put = nlohmann::ordered_json::parse(members);
  // Each member is replaced whole, not merged into the old value; a new key goes to the end.
  for (const auto& [k, v] : put.items()) j[name][k] = v;
  return Table(j.dump());
}

CommonOTActivityCfgTable OtHost::ReadConfig(const std::string& text) { return RowsFromJson<CommonOTActivityCfgTable>(text); }

CommonOTActivityCfgTable OtHost::FixtureConfig(const std::map<std::string, std::string>& views) {
  std::ifstream in(Settings::AssetsDir() + "/" + std::string(table_path::kCommonOTActivityCfg) + ".json");
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json j = nlohmann::json::parse(text.str());
  for (const auto& [name, entry] : views) j["OT_View_cfg"][name] = nlohmann::json::parse(entry);
  return ReadConfig(j.dump());
}

RawRecord OtHost::Entry(const OtFxEntry& e) {
  RawRecord r;
  netcodec::EncodeBody(e, r.bytes);
  return r;
}

RawRecord OtHost::Bytes(const std::string& hex) {
  RawRecord r;
  EXPECT_TRUE(raw_record::FromHex(hex, r.bytes)) << hex;
  return r;
}

void OtHost::State(const std::string& view_name, int32_t nState, int64_t seconds, std::optional<int32_t> rank) {
  OtState s;
  s.nState = nState;
  // Relative to the server clock at this call, so negative seconds give an end already past.
  s.nEndTime = static_cast<int64_t>(TimeCtrl::GetServerMiniTime()) + seconds;
  s.rankType = rank;
  data().SetActivityState(view_name, s);
}

OtFlushWindow& OtHost::Window(const std::string& view_name) {
  auto& w = windows_[view_name];
  if (!w) {
    // The recorder stands in for the host window of that name.
    ViewManager::Instance->UnRegisterView(view_name);
    w = std::make_unique<OtFlushWindow>(view_name);
    w->Open();
    // Flushes delivered during these frames are already in the window's record when the caller
    // first sees it.
    RunFrames(2);
  }
  return *w;
}
