#pragma once
// MibaoFuBenLeftView: the secret-treasure dungeon's side panel (keys, chests, time left).
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include "game/common/xui_base_view.h"

class MibaoFuBenLeftView : public XuiBaseView {
 public:
  MibaoFuBenLeftView();
  ~MibaoFuBenLeftView() override;

  // Whether the panel's chest part shows.
  void SetOpenShowItemViewVisible(bool is_visible) {
    show_item_visible_ = is_visible;
    Flush();
  }
  bool IsShowItemVisible() const { return show_item_visible_; }

 private:
  bool show_item_visible_ = true;
};
