#pragma once
// CrossKingBattleCtrl: the cross-server battle's controller. The login road uses its transfer
// screen, shown while the client hops to or from a cross server: modal, ignoring clicks, a full
// bar over the loading background with the version and a tip for the direction. The screen's
// state is kept here; the cross-server features draw it once they exist.
#include <string>

#include "game/common/base_controller.h"

class CrossKingBattleCtrl : public BaseController, public Singleton<CrossKingBattleCtrl> {
 public:
  static constexpr int kShowEnter = 1;  // into the cross server
  static constexpr int kShowExit = 2;   // back home

  CrossKingBattleCtrl();
  ~CrossKingBattleCtrl() override;

  void OpenEnterExitCrossView(int show_type);
  void CloseEnterExitCrossView();

  // What the transfer screen shows.
  struct EnterExitCrossView {
    bool open = false;
    int show_type = 0;
    std::string background;
    std::string tip;
    double percent = 0;
    int open_count = 0;
  };
  const EnterExitCrossView& GetEnterExitCrossView() const { return enter_exit_view_; }

 private:
  EnterExitCrossView enter_exit_view_;
};
