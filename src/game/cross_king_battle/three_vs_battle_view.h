#pragma once
// ThreeVsBattleView: the three-versus-three team HP window (no view name), made by the arena
// controller, opened when the loading bar completes in the three-versus-three scene and closed
// on entering any other scene. Not modal; released 5 s after closing.
//
// Six TvTPlayerHpRender slots stand on their placeholders, anchored at their centres: the
// player's side in slots 1 to 3, the other side in 4 to 6. Each starts with a full bar, its black
// cover and offline label hidden. Every load flushes the window: slot i draws entry i of the
// arena model's GetPlayerInfoData (its name and, while the fighter stands in the scene, its hit
// points on the bar); a slot without an entry keeps its look. No roster reaches this client, so
// the slots keep their starting look; a fighter state draws nothing extra. No timer.
#include <memory>
#include <vector>

#include "game/common/xui_base_view.h"
#include "runtime/ui/base_render.h"

class LoadingBar;

class TvTPlayerHpRender : public BaseRender {
 public:
  LoadingBar* bar() const;
  Node* cover() const;
  Node* offline() const;
  Label* name() const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  Node* Named(const char* n) const;
};

class ThreeVsBattleView : public XuiBaseView {
 public:
  static constexpr int kSlots = 6;

  ThreeVsBattleView();
  ~ThreeVsBattleView() override;
  // Slot 1..6; null before the first load or after a release.
  TvTPlayerHpRender* GetSlot(int i) const;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  std::vector<std::unique_ptr<TvTPlayerHpRender>> slots_;
};
