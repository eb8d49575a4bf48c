#pragma once
// The full-package reward: the download window's progress and pause button, and the one-time
// claim once the full package is downloaded.
#include <functional>
#include <memory>
#include <string>

#include "game/common/base_controller.h"
#include "game/comp_pack/comp_pack_data.h"
#include "protocol/comp_pack_msg.h"

// CompPackView's state: what its widgets show. Progress events reach it also while it is closed;
// the widgets show the last values once they are built.
class CompPackView {
 public:
  // The first load of the layout.
  void LoadCallBack();
  // Releasing the layout.
  void ReleaseCallBack() { widgets_built_ = false; }
  void UpdateDownLoadProg(int64_t done, int64_t total);
  // The button: pause or resume the download, or claim the reward. True when a claim is due.
  bool OnClickAward();

  bool IsOpen() const { return open_; }
  void Open() {
    open_ = true;
    if (!widgets_built_) LoadCallBack();
  }
  void Close() { open_ = false; }

  // "%0.2f%%" of done ÷ total (0 for a total of 0).
  static std::string PercentText(int64_t done, int64_t total);

  bool percent_visible() const { return percent_visible_; }
  const std::string& percent_text() const { return percent_text_; }
  double bar_percent() const { return bar_percent_; }
  const std::string& button_image() const { return button_image_; }
  bool loading_visible() const { return loading_visible_; }
  bool loading_finish_visible() const { return loading_finish_visible_; }

 private:
  void RefreshButton();
  void ShowProgress();

  bool open_ = false;
  bool widgets_built_ = false;
  int64_t nDownSize = 0;
  int64_t nTotalSize = 0;
  bool percent_visible_ = false;
  std::string percent_text_;
  double bar_percent_ = 0;
  std::string button_image_;
  bool loading_visible_ = false;
  bool loading_finish_visible_ = false;
};

class CompPackCtrl : public BaseController, public Singleton<CompPackCtrl> {
 public:
  CompPackCtrl();
  ~CompPackCtrl() override;

  CompPackView& view() { return *view_; }
  CompPackData& data() { return *data_; }
  // The button of the window.
  void OnClickAward();
  void OnCompPackGetAwardRet(const SCCompPackGetAwardRet& msg);
  // What the HUD does on the flush key "icon_pos" (lays its icons out again).
  void SetHudFlush(std::function<void()> fn) { hud_flush_ = std::move(fn); }

 private:
  std::unique_ptr<CompPackData> data_;
  std::unique_ptr<CompPackView> view_;
  std::function<void()> hud_flush_;
};
