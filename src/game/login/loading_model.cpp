/*
 * Merges two sources of progress, the preload percentage and the bytes of scene files, into one
 * loading bar and decides when the window may close. Each callback updates its own counter and
 * recomputes the percentage through CalcPercent and UpdateLoading. Closing needs two signals in
 * either order, the bar reaching its end and the scene being entered, and CloseOnAllReady joins
 * them. InitLoadingView clears everything; OpenLoading starts one run.
 */
#include "game/login/loading_model.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "config/text/text_tables.h"
#include "runtime/event_types.h"

void LoadingProgress::InitLoadingView() {
  perload_percent_ = 0;
  res_loaded_size_ = 0;
  res_tatol_size_ = 0;
  res_weight_ = 0;
  is_loading_finish_ = false;
  is_loading_bar_complete_ = false;
  is_enter_scene_succ_ = false;
  is_done_on_all_ready_ = false;
  has_fail_alert_ = false;
}

// Leaves is_enter_scene_succ_ and has_fail_alert_ as they are: a scene entry reported before the
// opening still counts, and both last until InitLoadingView.
void LoadingProgress::OpenLoading(int64_t res_total_size, int perload_percent_now) {
  is_done_on_all_ready_ = false;
  is_loading_finish_ = false;
  is_loading_bar_complete_ = false;
  res_loaded_size_ = 0;
  res_tatol_size_ = res_total_size;
  res_weight_ = 0;
  if (res_tatol_size_ > 0) {
    // The files' share of the bar grows by 0.1 for each kBytesPerTenth bytes and is then held
    // between the two limits, so neither source takes over the bar by size alone.
    res_weight_ = static_cast<double>(res_tatol_size_) / kBytesPerTenth * 0.1;
    res_weight_ = std::clamp(res_weight_, kMinResWeight, kMaxResWeight);
  }
  perload_percent_ = std::clamp(perload_percent_now, 0, 100);
  UpdateLoading(CalcPercent());
}

std::string LoadingProgress::PickTip(RandomSource& rng) {
  if (!Language::Instance) return {};
  std::vector<std::string> tips = Language::Instance->List("MapLoading", "Tips");
  if (tips.empty()) return {};
  // Range is given the last index, size minus 1, which is why an empty list has to return earlier.
  return tips[static_cast<size_t>(rng.Range(0, static_cast<int64_t>(tips.size()) - 1))];
}

double LoadingProgress::CalcPercent() const {
  if (res_tatol_size_ <= 0) return perload_percent_;
  // Returns exactly 100 because the weighted sum below could round to slightly less, and
  // UpdateLoading would then not count the bar as finished.
  if (res_loaded_size_ >= res_tatol_size_ && perload_percent_ >= 100) return 100;
  // Capped at 1 because the sizes reported may add up to more than the announced total. If the
  // weight were 0.4, a full preload with a quarter of the bytes would give 100 * 0.6 + 25 * 0.4 =
  // 70.
  double loaded = std::min(1.0, static_cast<double>(res_loaded_size_) / static_cast<double>(res_tatol_size_));
  return perload_percent_ * (1 - res_weight_) + loaded * 100 * res_weight_;
}

void LoadingProgress::UpdateLoading(double percent) {
  // A bar sent back (the scene's loads start again) is not finished any more.
  is_loading_finish_ = percent >= 100;
  if (hooks_.set_bar) hooks_.set_bar(percent);
}

bool LoadingProgress::LoadResCallback(const std::string& path, int64_t size) {
  if (size <= 0) {
    ErrorLog("[LoginView] scene file failed: ", path);
    // Later failures are logged too, but the player gets one alert until InitLoadingView clears
    // the flag.
    if (!has_fail_alert_) {
      has_fail_alert_ = true;
      if (hooks_.show_fail_alert) hooks_.show_fail_alert();
    }
    return false;
  }
  res_loaded_size_ += size;
  if (hooks_.set_text) hooks_.set_text(ResLoadingText());
  UpdateLoading(CalcPercent());
  return true;
}

std::string LoadingProgress::ResLoadingText() const {
  int64_t hundredths = 0;
  // Integer hundredths of a percent: 1 byte of 3 gives 3333 and shows "33.33", 1 of 8 gives 1250
  // and shows "12.5", 1 of 2 shows "50".
  if (res_tatol_size_ > 0) hundredths = std::min<int64_t>(res_loaded_size_, res_tatol_size_) * 10000 / res_tatol_size_;
  std::string share = Str(hundredths / 100);
  int64_t frac = hundredths % 100;
  if (frac % 10 != 0) share += Str(".", frac / 10, frac % 10);
  else if (frac != 0) share += Str(".", frac / 10);
  std::string head = Language::Instance ? Language::Instance->Text("Common", "ResLoading") : std::string();
  return head + share + "%";
}

void LoadingProgress::PerloadCallback(int percent) {
  perload_percent_ = percent;
  UpdateLoading(CalcPercent());
}

void LoadingProgress::LoadingBarComplete() {
  // One completion per opening: the bar reaching its end again announces nothing new.
  if (is_loading_finish_ && !is_loading_bar_complete_) CompleteLoading();
}

void LoadingProgress::CompleteLoading() {
  GlobalEventSystem::Fire(LoginEventType::LOADING_COMPLETED);
  // Set after the event, so a listener that reports the scene entered during it cannot close the
  // window yet; the call below does that.
  is_loading_bar_complete_ = true;
  CloseOnAllReady();
}

void LoadingProgress::OnEnterSceneSucc() {
  is_enter_scene_succ_ = true;
  CloseOnAllReady();
}

void LoadingProgress::CloseOnAllReady() {
  if (!is_loading_bar_complete_ || !is_enter_scene_succ_ || is_done_on_all_ready_) return;
  // Set before the hooks and the event run, so a nested call from one of them returns at the test
  // above and the window closes once per run.
  is_done_on_all_ready_ = true;
  if (hooks_.close_window) hooks_.close_window();
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_QUIT);
  if (hooks_.first_enter_scene) hooks_.first_enter_scene();
}
