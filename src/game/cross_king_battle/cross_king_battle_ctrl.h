#pragma once
// CrossKingBattleCtrl: the cross-server battle's controller. The login road uses its transfer
// screen, shown while the client hops to or from a cross server: modal, ignoring clicks, a full
// bar over the loading background with the version and a tip for the direction. The screen's
// state is kept here; the cross-server features draw it once they exist. It also answers where
// the role stands in the cross-server play: the state the server last reported and the king
// battle's scene.
#include <string>

// The cross-server state the server reports.
enum class CrossServerState { None = 0, KingBattle = 1, Battlefield = 2, CrossTower = 3 };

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

  // The state last reported is the battlefield or the cross-server tower.
  bool IsInBattlefieldScene() const {
    return cross_server_state == CrossServerState::Battlefield || cross_server_state == CrossServerState::CrossTower;
  }
  // The role is in the king battle's scene (from its loading until another scene loads).
  bool IsInKingBattleScene() const;

  CrossServerState cross_server_state = CrossServerState::None;
  // The king battle's scene, from its table; 0 while unknown.
  int king_battle_scene_id = 0;

 private:
  EnterExitCrossView enter_exit_view_;
};
