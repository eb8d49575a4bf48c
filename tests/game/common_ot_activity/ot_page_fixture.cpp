/*
 * Swaps recording pages into the shipped page configuration, drives the host windows frame by
 * frame and reads back what each tab's page saw. UseFixturePages has to install the configuration
 * before OpenView can find a view. The pages write to one static log shared by the whole process,
 * so it is emptied at both ends of a fixture's life. Red-dot counts take a separate path:
 * StoreDotted puts them in dots_, where the registered counters look them up.
 */
#include "ot_page_fixture.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "config/core/module_registry.h"
#include "config/tables/table_paths.h"
#include "game/common/ui_layout_modules.h"
#include "game/common_ot_activity/ot_page_kinds_typed.h"

std::vector<std::string>& RecordingPage::Log() {
  static std::vector<std::string> log;
  return log;
}

OtPageFixture::OtPageFixture() {
  RecordingPage::Log().clear();
  // The host windows and the pages read their layouts from the shipped layout tables.
  RegisterUiLayoutModules(*ModuleRegistry::Instance);
}
OtPageFixture::~OtPageFixture() { RecordingPage::Log().clear(); }

bool OtPageFixture::UseFixturePages(const std::function<void(nlohmann::json&)>& edit) {
  std::ifstream in(Settings::AssetsDir() + "/" + std::string(table_path::kCommonOTActivityCfg) + ".json");
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json j = nlohmann::json::parse(text.str());
  std::set<int> kinds;
  for (auto& [name, view] : j["OT_View_cfg"].items())
    for (auto& row : view["ui_cfg"]) {
      row["ui_cfg_id"] = 1;
      kinds.insert(row["viewID"].get<int>());
    }
  // Runs after the layout ids are set, so an edit can override them, but also after the kinds are
  // collected: a viewID that only the edit introduces gets no recording page here.
  if (edit) edit(j);
  // A repeated call in one test registers only kinds not yet filled.
  for (int id : kinds)
    if (!kinds_filled_.count(id)) {
      RegisterOtPage(this->kinds(), id, "fixture", &MakeOtPage<RecordingPage>);
      kinds_filled_.insert(id);
    }
  const CommonOTActivityCfgTable raw = ReadConfig(j.dump());
  return UsePageConfig(&raw);
}

CommonOTActivityView* OtPageFixture::View(const std::string& view_name) {
  for (const auto& v : ctrl().GetViewList())
    if (v->GetViewName() == view_name) return v.get();
  return nullptr;
}

CommonOTActivityView* OtPageFixture::OpenView(const std::string& view_name, std::optional<int> tab) {
  CommonOTActivityView* v = View(view_name);
  if (!v) return nullptr;
  v->Open(tab);
  for (int i = 0; i < 30 && !(v->IsOpen() && v->GetTabbar() && v->IsLoadedIndex(v->GetShowIndex())); ++i) RunFrames(1);
  RunFrames(2);  // the flushes of the shown tab
  return v->IsOpen() && v->GetTabbar() ? v : nullptr;
}

void OtPageFixture::CloseAndRelease(const std::string& view_name) {
  CommonOTActivityView* v = View(view_name);
  if (!v) return;
  v->Close();
  // Half a second beyond the delay, so the pending release comes due.
  Step(XuiBaseView::kReleaseDelay + 0.5);
  RunFrames(2);
}

void OtPageFixture::StoreDotted(const std::string& view_name, int32_t act_type, int dot) {
  const OtTabRow* row = data().GetUICfg(view_name, act_type);
  // A failed assertion returns from this helper only; the calling test runs on.
  ASSERT_TRUE(row) << view_name << " act " << act_type;
  data().SetActivityInfo(view_name, act_type, {});
  dots_[CommonOTActivityData::RemindName(view_name, row->viewID, act_type)] = dot;
  if (!counted_.count(row->viewID)) {
    counted_.insert(row->viewID);
    // One counter serves every act type sharing the viewID, because it finds the count by name at
    // call time; later calls just change dots_.
    RegisterOtCounter(kinds(), row->viewID, "fixture", [this](const OtActivityInfo&, const std::string& name) -> std::optional<int> {
      auto it = dots_.find(name);
      return it == dots_.end() ? std::nullopt : std::optional<int>(it->second);
    });
  }
  reminds().DoRemind(CommonOTActivityData::RemindName(view_name, row->viewID, act_type));
}

std::vector<std::string> OtPageFixture::PageLog(int tab) const {
  std::vector<std::string> out;
  // The colon keeps tab 1 from matching "11:OnFlush".
  const std::string prefix = std::to_string(tab) + ":";
  for (const std::string& line : RecordingPage::Log())
    if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
  return out;
}

// Matches whole entries: "OnFlush" does not count "OnFlush record".
int OtPageFixture::HookCount(int tab, const std::string& what) const {
  const std::vector<std::string> log = PageLog(tab);
  return static_cast<int>(std::count(log.begin(), log.end(), what));
}
