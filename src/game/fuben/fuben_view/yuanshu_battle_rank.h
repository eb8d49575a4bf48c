#pragma once
// YuanshuBattleRank: the Yuanshu battle's rewards by place. It has no view name: FubenCtrl opens
// and flushes it.
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include "game/common/xui_base_view.h"

class YuanshuBattleRank : public XuiBaseView {
 public:
  YuanshuBattleRank();
  ~YuanshuBattleRank() override;
};
