// The festival host's set-up (see festival_host.h).
#include "festival_host.h"

#include "runtime/time_service.h"

FestivalHost::FestivalHost() : saved_trailer_(Config.GqygTiem) {
  remind_ = std::make_unique<RemindManager>();
  scene_ = std::make_unique<Scene>();
  stage_ = std::make_unique<RenderUnit>();
  stage_->InitAsMainStage();
  HandleRenderUnit = stage_.get();
  host_window_ = std::make_unique<RecordingWindow>(kView1);
  hud_ = std::make_unique<RecordingWindow>(ViewName::MainUi);
}

FestivalHost::~FestivalHost() {
  ctrl_.reset();
  festival_host_views::Clear();
  hud_.reset();
  host_window_.reset();
  HandleRenderUnit = nullptr;
  stage_.reset();
  scene_.reset();
  remind_.reset();
  Config.GqygTiem = saved_trailer_;
}

void FestivalHost::MakeCtrl() { ctrl_ = std::make_unique<CommonNewActivityCtrl>(kinds); }

std::vector<RecordingWindow::FlushCall> FestivalHost::TakeHostFlushes() {
  std::vector<RecordingWindow::FlushCall> out = std::move(host_window_->flushes);
  host_window_->flushes.clear();
  return out;
}

std::vector<std::string> FestivalHost::TakeHostFlushKeys() {
  std::vector<std::string> keys;
  for (const auto& f : TakeHostFlushes()) keys.push_back(f.key);
  return keys;
}

int FestivalHost::IconPosFlushes() const {
  int n = 0;
  for (const auto& f : hud_->flushes) n += f.key == "icon_pos";
  return n;
}

void FestivalHost::SetServerClock(double unix, int zone_east) {
  TimeService::Instance->SetServerZoneOffset(zone_east);
  TimeService::Instance->SyncServerTime(unix);
}
