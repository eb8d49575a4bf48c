#pragma once
// CrossKingBattleCtrl: the cross-server battle's controller. The login road uses its transfer
// screen (CrossKingBattleEnterExitCrossView), shown while the client hops to or from a cross
// server. It also answers where the role stands in the cross-server play: the state the server
// last reported and the king battle's scene.
#include <functional>
#include <memory>

#include "game/common/base_controller.h"

// Operations of CSCrossKingBattleReq.
namespace CrossKingBattleReqType {
inline constexpr int REQ_CANCEL_MATCH_GAME = 5;  // cancels the running one-on-one match
}  // namespace CrossKingBattleReqType

// The cross-server state the server reports.
enum class CrossServerState { None = 0, KingBattle = 1, Battlefield = 2, CrossTower = 3 };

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

  // The state last reported is the battlefield or the cross-server tower.
  bool IsInBattlefieldScene() const {
    return cross_server_state == CrossServerState::Battlefield || cross_server_state == CrossServerState::CrossTower;
  }
  // The role is in the king battle's scene (from its loading until another scene loads).
  bool IsInKingBattleScene() const;
  // The role is in the 3v3 scene.
  bool IsIn3v3Scene() const;
  // The companion rests whatever its state: in the one-on-one arena scene (by its scene type)
  // and in the cross-server tower.
  bool IsMarsFightRest() const;
  // The scene type of the one-on-one arena (ours: the scene list names none).
  static constexpr int k1v1ArenaSceneType = 31;
  // The one-on-one match is being sought.
  bool IsMatching() const { return is_matching; }
  // CSCrossKingBattleReq with the operation and its argument (each 0 when not given).
  static void SendCrossKingBattleReq(int op_type = 0, int index = 0);
  // The rival's offline countdown stopped: the head bar's rival portrait gets its colour back.
  void StopOffLineTime();

  static constexpr int k3v3SceneId = 1500;
  // Set while the one-on-one match timer runs.
  bool is_matching = false;

  CrossServerState cross_server_state = CrossServerState::None;
  // The king battle's scene, from its table; 0 while unknown.
  int king_battle_scene_id = 0;

 private:
  std::unique_ptr<CrossKingBattleEnterExitCrossView> enter_exit_view_;
};
