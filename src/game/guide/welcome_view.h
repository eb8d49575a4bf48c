#pragma once
// WelcomeView: greets a new role. The guide controller opens it once per run of the client for
// a role of level 1 and pauses the automatic battle while it shows. A tap on its root, its
// start button or its close button is a click; left alone it clicks itself after
// AutoCloseTimer seconds. A click runs the callback (when one is set), cancels the auto-close
// timer and closes the window; the callback stays set after use.
#include <functional>

#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class WelcomeView : public XuiBaseView, public Singleton<WelcomeView> {
 public:
  static constexpr const char* kLayoutName = "welcome_ui_cfg";
  static constexpr double AutoCloseTimer = 5;
  static constexpr int kStartEffect = 147;

  WelcomeView();
  ~WelcomeView() override;

  void SetClickCallBack(std::function<void()> fn) { call_back = std::move(fn); }
  void ClickHandler();
  bool IsAutoClosing() const { return close_timer.pending(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ReleaseCallBack() override;

 private:

  std::function<void()> call_back;
  ScopedQuest close_timer;
};
