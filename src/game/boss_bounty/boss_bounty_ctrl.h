#pragma once
// BossBountyCtrl: the bounty guide panel's controller. After each scene change it opens the panel
// unless the scene keeps it closed, the offer window may not show, the client is on the cross
// server or the player asked for no hints; a change of the bounty or of the scene's boss
// positions redraws the panel and, while the bounty is unfinished, opens it the same way. The
// HUD's bounty icon is told every time. It registers no message.
#include <memory>

#include "game/boss_bounty/boss_bounty_data.h"
#include "game/boss_bounty/boss_bounty_view.h"
#include "game/common/base_controller.h"

class BossBountyCtrl : public BaseController, public Singleton<BossBountyCtrl> {
 public:
  BossBountyCtrl();
  // The automatic opening, then the HUD's flush in every case.
  void AutoOpen();
  // The redraw, the automatic opening while a group is left, and the HUD's flush.
  void OnBountyChange();
  std::unique_ptr<BossBountyData> data = std::make_unique<BossBountyData>();
  std::unique_ptr<BossBountyView> view = std::make_unique<BossBountyView>();
};
