#pragma once
// CrossKingBattleCtrl: the cross-server battle's controller. The login road uses its transfer
// screen (CrossKingBattleEnterExitCrossView), shown while the client hops to or from a cross
// server.
#include <memory>

#include "game/common/base_controller.h"

class CrossKingBattleEnterExitCrossView;

class CrossKingBattleCtrl : public BaseController, public Singleton<CrossKingBattleCtrl> {
 public:
  static constexpr int kShowEnter = 1;  // into the cross server
  static constexpr int kShowExit = 2;   // back home

  CrossKingBattleCtrl();
  ~CrossKingBattleCtrl() override;

  // Closes the cross-server windows (type 2 also the result window) and opens the transfer
  // screen for the direction.
  void OpenEnterExitCrossView(int show_type);
  // Closes the transfer screen when it is open.
  void CloseEnterExitCrossView();

  CrossKingBattleEnterExitCrossView* GetEnterExitCrossView() const { return enter_exit_view_.get(); }

 private:
  std::unique_ptr<CrossKingBattleEnterExitCrossView> enter_exit_view_;
};
