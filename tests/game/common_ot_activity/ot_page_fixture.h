#pragma once
// The operation page fixture: the operation framework's host (ot_host.h) with its host windows
// opened headless at a tab, the records stored through the real model so builders and counters
// run, frames stepped on the manual clock, widgets read by name and the requests read from the
// message sink. Pages are fixture kinds: RecordingPage writes what reaches it into a shared log.
// Every page's tests stand on it.
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common_ot_activity/common_ot_activity_view.h"
#include "game/common_ot_activity/ot_base_render.h"
#include "game/explore/explore_ctrl.h"
#include "ot_host.h"

// What a recording page saw, in order: "InitData", "InitView", "OnFlush", "Update",
// "PlayTurnTable 3", "OpenTrunTableView", "OpenLickMan", ..., "ReleaseCallBack", each with the
// page's tab ("3:OnFlush").
class RecordingPage : public CommonOTActivityBaseRender {
 public:
  using CommonOTActivityBaseRender::CommonOTActivityBaseRender;
  static std::vector<std::string>& Log();
  void Update() override { Note("Update"); }
  void PlayTurnTable(int slot) override { Note("PlayTurnTable " + std::to_string(slot)); }
  void OpenTrunTableView(const ViewValue&) override { Note("OpenTrunTableView"); }
  void OpenLickMan() override { Note("OpenLickMan"); }
  void ChangeLickMan() override { Note("ChangeLickMan"); }
  void CloseLickMan() override { Note("CloseLickMan"); }

 protected:
  void InitData() override { Note("InitData"); }
  void InitView() override { Note("InitView"); }
  void OnFlush() override { Note(record() ? "OnFlush record" : "OnFlush"); }
  void ReleaseCallBack() override { Note("ReleaseCallBack"); }

 private:
  void Note(const std::string& what) { Log().push_back(std::to_string(tabbar_index) + ":" + what); }
};

class OtPageFixture : public OtHost {
 public:
  OtPageFixture();
  ~OtPageFixture() override;

  // The shipped page configuration with `edit` applied to its JSON, every tab's page made by
  // RecordingPage from the layout ("ot_activity_ui_cfg", 1) unless the edit names another;
  // installed in the model (false with the failures in errors()).
  bool UseFixturePages(const std::function<void(nlohmann::json&)>& edit = {});
  // The host window of a view, opened (at a tab, or none) and stepped until it has loaded and
  // shown a tab; null when it does not.
  CommonOTActivityView* OpenView(const std::string& view_name, std::optional<int> tab = std::nullopt);
  CommonOTActivityView* View(const std::string& view_name);
  // Frames until the window has been released (5 s after its close).
  void CloseAndRelease(const std::string& view_name);
  // A record for (view, act type) built from no entry, with a red dot counted `dot`.
  void StoreDotted(const std::string& view_name, int32_t act_type, int dot);
  std::vector<std::string> PageLog(int tab) const;
  // How often the page of a tab saw `what`.
  int HookCount(int tab, const std::string& what) const;

 private:
  std::unique_ptr<ExploreCtrl> explore_ = std::make_unique<ExploreCtrl>();  // the hunt's front-page request
  std::set<int> kinds_filled_;           // the kinds given the recording page
  std::set<int> counted_;                // the kinds given the fixture counter
  std::map<std::string, int> dots_;     // red-dot name -> count
};
