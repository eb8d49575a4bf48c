// The festival host's set-up (see festival_host.h).
#include "festival_host.h"

#include "game/common_new_activity/common_new_activity_view.h"

#include "config/server/server_tables.h"
#include "runtime/time_service.h"

// Config.GqygTiem is process-wide, so its value is kept here and put back in the destructor for
// the tests that follow. The stage is made before the windows and controllers and published
// through HandleRenderUnit, a plain pointer that owns nothing.
FestivalHost::FestivalHost() : saved_trailer_(Config.GqygTiem) {
  remind_ = std::make_unique<RemindManager>();
  scene_ = std::make_unique<Scene>();
  stage_ = std::make_unique<RenderUnit>();
  stage_->InitAsMainStage();
  HandleRenderUnit = stage_.get();
  hud_ = std::make_unique<RecordingWindow>(ViewName::MainUi);
  // The festival tables the handlers and the request road read.
  RegisterServerTables(registry());
  hundred_ = std::make_unique<HundRedActivityCtrl>();
  explore_ = std::make_unique<ExploreCtrl>();
}

// The controllers and windows go while the stage, the scene and the reminder manager still exist,
// and HandleRenderUnit is cleared before the stage it points at is destroyed.
FestivalHost::~FestivalHost() {
  host_window_.reset();
  ctrl_.reset();
  explore_.reset();
  hundred_.reset();
  hud_.reset();
  HandleRenderUnit = nullptr;
  stage_.reset();
  scene_.reset();
  remind_.reset();
  Config.GqygTiem = saved_trailer_;
}

void FestivalHost::MakeCtrl() {
  ctrl_ = std::make_unique<CommonNewActivityCtrl>(kinds, pages);
  if (real_host_window) return;
  // The controller has registered its own window under this name, so that one is taken off before
  // the recording window is made with the same name.
  ViewManager::Instance->UnRegisterView(kView1, ctrl_->GetView());
  host_window_ = std::make_unique<RecordingWindow>(kView1);
}

void FestivalHost::SetPageList(int view, const std::vector<int>& types) {
  FestivalActEntry entry;
  for (int type : types) {
    FestivalActRow row;
    row.ui = {LooseValue("common_activity_ui_cfg"), LooseValue(4)};
    row.ActType = std::string(kinds.Name(type));
    row.TabRes = CommonNewActivityData::TabRes::DailyRecharge;
    entry.ui_cfg.push_back(std::move(row));
  }
  (*pages)[std::string(FestivalViewName(view))] = std::move(entry);
}

std::vector<RecordingWindow::FlushCall> FestivalHost::TakeHostFlushes() {
  if (!host_window_) return {};
  // A moved-from vector has no promised content, so it is cleared for the next call to start from
  // nothing.
  std::vector<RecordingWindow::FlushCall> out = std::move(host_window_->flushes);
  host_window_->flushes.clear();
  return out;
}

std::vector<std::string> FestivalHost::TakeHostFlushKeys() {
  std::vector<std::string> keys;
  for (const auto& f : TakeHostFlushes()) keys.push_back(f.key);
  return keys;
}

// Counts since the HUD window was made; unlike TakeHostFlushes it removes nothing.
int FestivalHost::IconPosFlushes() const {
  int n = 0;
  for (const auto& f : hud_->flushes) n += f.key == "icon_pos";
  return n;
}

void FestivalHost::SetServerClock(double unix, int zone_east) {
  TimeService::Instance->SetServerZoneOffset(zone_east);
  TimeService::Instance->SyncServerTime(unix);
}

FestivalPageKinds FestivalHost::ShippedEdited(const std::function<void(int, FestivalPageKind&)>& edit) {
  const FestivalPageKinds& shipped = FestivalPageKinds::Shipped();
  FestivalPageKinds out;
  for (int id : shipped.Ids()) {
    out.Declare(id, std::string(shipped.Name(id)));
    // The row is a copy, so an edit leaves the shared shipped kinds as they are.
    FestivalPageKind row = *shipped.Find(id);
    edit(id, row);
    out.Fill(id, row);
  }
  return out;
}
