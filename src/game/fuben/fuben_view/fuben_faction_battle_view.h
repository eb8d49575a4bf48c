#pragma once
// FubenFactionBattleView: the faction bar at the top of the camp-war, guild-demon and guild-invasion scenes,
// beneath every other window. It remembers the kind it shows and the scene it was opened for.
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include "game/common/xui_base_view.h"

class FubenFactionBattleView : public XuiBaseView {
 public:
  FubenFactionBattleView();
  ~FubenFactionBattleView() override;

  // The bar's kind (1 camp war, 2 guild demon, 3 guild invasion).
  void SetType(int kind) { kind_ = kind; }
  int GetType() const { return kind_; }
  void SetOpenSceneID(int scene_id) { open_scene_id_ = scene_id; }
  // 0 when none was set.
  int GetOpenSceneID() const { return open_scene_id_; }

 private:
  int kind_ = 0;
  int open_scene_id_ = 0;
};
