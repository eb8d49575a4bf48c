#pragma once
// MibaoFuBenShowItemView: the secret-treasure dungeon's chest preview. It has no view name: only FubenCtrl
// opens, flushes and closes it.
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include "game/common/xui_base_view.h"

class MibaoFuBenShowItemView : public XuiBaseView {
 public:
  MibaoFuBenShowItemView();
  ~MibaoFuBenShowItemView() override;
};
