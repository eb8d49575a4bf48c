#pragma once
// ActBossLeftView: the side panel of the activity world boss.
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include "game/common/xui_base_view.h"

class ActBossLeftView : public XuiBaseView {
 public:
  ActBossLeftView();
  ~ActBossLeftView() override;

  // Opens the panel and fills it.
  void OpenView();
  // Refreshes an open panel from the stored ranking.
  void OnFlushData() { Flush(); }
  // Closes the panel (its timers stop with it).
  void CloseAndSetVisible() { Close(); }
};
