#pragma once
// BubblePointCtrl: the experience bubble activity. It owns the model (BubblePointData) and the
// marker window (BubblePointView, ViewName::BubblePoint), opens the window while the player's
// scene is the activity's and walks the player to the area the server names
// (SCGoToExpBubblePointArea), across scenes when it lies in another one. The walk follows the
// server's word as it is: the server is the authority on where the areas are.
#include <memory>

#include "game/common/base_controller.h"

class BubblePointData;
class BubblePointView;
struct SCGoToExpBubblePointArea;

class BubblePointCtrl : public BaseController, public Singleton<BubblePointCtrl> {
 public:
  static constexpr int kBlockedScene = 193;
  static constexpr int kBlockedFlyScene = 3, kBlockedFlyNpc = 24;

  BubblePointCtrl();
  ~BubblePointCtrl() override;

  BubblePointData* GetData() const { return data_.get(); }
  BubblePointView* GetView() const { return view_.get(); }

  // Whether a teleport to the NPC of the scene may go: not to NPC 24 of scene 3 while the player
  // stands in scene 193.
  static bool IsCanFlyToScene(int scene_id, int npc_id);

 private:
  void OnGoToExpBubblePointArea(const SCGoToExpBubblePointArea& msg);
  void OnSceneLoading();

  std::unique_ptr<BubblePointData> data_;
  std::unique_ptr<BubblePointView> view_;
};
