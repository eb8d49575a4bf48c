#pragma once
// MaterialFbView: the entry screen of the material dungeons: the dungeon list beside the selected dungeon's
// detail panel. FubenCtrl passes the list selection and the fast-completion reply to it.
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include "game/common/xui_base_view.h"

class MaterialFbView : public XuiBaseView {
 public:
  MaterialFbView();
  ~MaterialFbView() override;

  // The selected dungeon (its main id; 0 while none is selected).
  void setMaterialFuBenID(int fuben_id);
  int GetMaterialFuBenID() const { return cur_fuben_id_; }
  // Shows or hides the detail panel beside the list.
  void setIntoFubenLayoutVisible(bool is_visible);
  bool IsIntoFubenLayoutVisible() const { return into_visible_; }
  // The dungeon the server reported fast-completed and whose reward waits (0 for none).
  void UpdateFastCompleteView(int pending_fuben_id);
  int GetPendingFastComplete() const { return pending_fast_complete_; }

 private:
  void ReleaseCallBack() override;
  void ShowIntoLayout();

  int cur_fuben_id_ = 0;
  int pending_fast_complete_ = 0;
  bool into_visible_ = true;
};
