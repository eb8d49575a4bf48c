#pragma once
// CrossKillBossEnterView (view name CrossKillBossEnterView): the demon-boss instance's entry, one
// door per layer of the boss list, opened by the expedition window's go button. A door shows its
// layer's images and effect and the first point condition its area row sets (the needed points
// green when the player's score of that kind reaches them, red otherwise); a touch on the door
// asks to enter that layer whatever the condition says: the server decides. The dungeon layer
// closes the window once the role stands in a demon-boss scene.
//
// FuBenRender: one door (a CrossKillBossDoor as ViewValue::Object).
#include <memory>
#include <string>

#include "game/common/xui_base_view.h"
#include "runtime/ui/base_render.h"

class ListView;

namespace cross_kill_boss_view {
inline constexpr const char* kLayout = "cross_kill_boss_ui_cfg";
inline constexpr const char* kAtlas = "res/xui/cross_kill_boss.png";
}  // namespace cross_kill_boss_view

// A door: the layer (from 1) and its scene.
struct CrossKillBossDoor {
  int layer = 0;
  int sceneId = 0;
};

class FuBenRender : public BaseRender {
 public:
  FuBenRender() = default;
  ~FuBenRender() override;
  // The door's condition line: the first point kind the scene's area row sets, formatted with the
  // needed points, green when the player's score of that kind reaches them, else red; "" when
  // the row sets none.
  static std::string ScoreText(int scene_id);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  int effect_layer_ = 0;
};

class CrossKillBossEnterView : public XuiBaseView {
 public:
  static constexpr float kDoorSpace = 12;

  CrossKillBossEnterView();
  ~CrossKillBossEnterView() override;
  ListView* GetDoorList() const { return list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
};
