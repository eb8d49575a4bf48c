#pragma once
// The loading screen's progress: one bar fed by the preload of the common resources and by the
// download of the first scene's files, announcing LOADING_COMPLETED when the bar is full and
// closing the login window (SCENE_LOADING_STATE_QUIT) once the bar is full and the scene has
// entered loading, in whichever order the two come.
//
// The window owns one; it forwards the bar driver's completion, the resource manager's file
// callbacks and the preloader's progress, and supplies what the screen does (hooks).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/random.h"

class LoadingProgress {
 public:
  // Bytes of scene files that give 0.1 of the bar to the download.
  static constexpr int64_t kBytesPerTenth = 524288;
  static constexpr double kMinResWeight = 0.1;
  static constexpr double kMaxResWeight = 0.8;

  struct Hooks {
    std::function<void(double percent)> set_bar;    // the bar moves towards it
    std::function<void(const std::string&)> set_text;  // the text under the bar
    std::function<void()> show_fail_alert;          // first failed file of this layout
    std::function<void()> close_window;             // the login window closes
    std::function<void()> first_enter_scene;        // AgentAdapter:OnFirstEnterGameScene
  };

  explicit LoadingProgress(Hooks hooks = {}) : hooks_(std::move(hooks)) {}

  // The layout was built: every field to its start value.
  void InitLoadingView();

  // A role logs in (again): the scene's files to fetch and the preload's progress now (the
  // preloader's callback carries it on from there). A second
  // opening in one login restarts the bar: the bytes counted and the bar's completion of the
  // earlier opening are dropped, so the bar neither runs past 100 % nor lets the window close
  // before this load is done. Whether the scene has entered loading is kept: that happens once.
  void OpenLoading(int64_t res_total_size, int perload_percent_now);
  // A random entry of Language.MapLoading.Tips ("" when there is none).
  static std::string PickTip(RandomSource& rng);

  double CalcPercent() const;
  void UpdateLoading(double percent);

  // A file arrived (size > 0) or failed (size <= 0). False for a failure.
  bool LoadResCallback(const std::string& path, int64_t size);
  void PerloadCallback(int percent);
  void LoadingBarComplete();
  void OnEnterSceneSucc();

  // "正在下载文件：" and the loaded share, cut to two decimals in its shortest form.
  std::string ResLoadingText() const;

  bool GetIsLoadingFinish() const { return is_loading_finish_; }
  bool is_loading_bar_complete() const { return is_loading_bar_complete_; }
  bool is_enter_scene_succ() const { return is_enter_scene_succ_; }
  bool is_done_on_all_ready() const { return is_done_on_all_ready_; }
  bool has_fail_alert() const { return has_fail_alert_; }
  double res_weight() const { return res_weight_; }
  int perload_percent() const { return perload_percent_; }
  int64_t res_loaded_size() const { return res_loaded_size_; }

 private:
  void CompleteLoading();
  void CloseOnAllReady();

  Hooks hooks_;
  int perload_percent_ = 0;
  int64_t res_loaded_size_ = 0;
  int64_t res_tatol_size_ = 0;
  double res_weight_ = 0;
  bool is_loading_finish_ = false;
  bool is_loading_bar_complete_ = false;
  bool is_enter_scene_succ_ = false;
  bool is_done_on_all_ready_ = false;
  bool has_fail_alert_ = false;
};
