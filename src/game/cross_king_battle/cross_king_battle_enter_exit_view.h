#pragma once
// The transfer screen shown while the client hops to (type 1) or back from (type 2) a cross
// server: a modal full-screen window that takes every touch and does nothing with it. Over the
// loading background it shows the logo, the bar frame with the bar filling in one second, the
// version text and the tip of the direction. It has no layout: it makes its nodes itself, and
// an opening makes again any that is gone. It is destroyed on close.
#include <memory>
#include <string>

#include "game/common/xui_base_view.h"

class ProgressBar;

class CrossKingBattleEnterExitCrossView : public XuiBaseView {
 public:
  static constexpr int kShowEnter = 1;  // into the cross server
  static constexpr int kShowExit = 2;   // back home
  // Above the feature windows and their dialogs, below the end-game prompts.
  static constexpr int kZOrder = 900;
  static constexpr float kBarY = 112;
  static constexpr float kTipY = 80;
  static constexpr float kTipFontSize = 20;
  static constexpr double kBarSeconds = 1;
  static constexpr const char* kBarTail = "res/xui/login/loading_tail.png";

  CrossKingBattleEnterExitCrossView();
  ~CrossKingBattleEnterExitCrossView() override;

  // Also while the screen shows (a hop back that starts before the screen of the hop there
  // closed). The return (type 2) closes a fight's result window still open.
  void SetType(int show_type);
  int GetShowType() const { return show_type_; }
  ProgressBar* GetBar() const { return bar_.get(); }

  // The full-screen background: the channel's own when its adapter names one, else the
  // platform's when the package ships it, else the client's.
  static std::string GetLoadingBgPath();
  // The logo: the channel's own when its adapter names one, else the client's.
  static std::string GetLogoPath();
  // Language.CrossKingBattle.EnterCenterServer (type 1) or ExitCenterServer (type 2); empty for
  // any other type.
  static std::string TipText(int show_type);

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ReleaseCallBack() override;

 private:
  // Makes each node that is not there.
  void BuildNodes();
  void ShowTip();
  int show_type_ = kShowEnter;
  std::unique_ptr<ProgressBar> bar_;
};
