#pragma once
// LevelGiftCtrl: the pop-up level gift's controller: the model, the popup (view name LevelGift),
// the claim states' message and the role's level changes. A level reached with an unclaimed gift
// opens the popup; the server decides what a claim gives.
#include <memory>

#include "game/common/base_controller.h"
#include "game/level_gift/level_gift_data.h"

struct SCFetchLevelGiftSucc;
class LevelGiftView;

class LevelGiftCtrl : public BaseController, public Singleton<LevelGiftCtrl> {
 public:
  LevelGiftCtrl();
  ~LevelGiftCtrl() override;
  static void SendLevelGiftAward();
  // Replaces the claim states; an open popup closes.
  void OnSCFetchLevelGiftSucc(const SCFetchLevelGiftSucc& msg);
  LevelGiftView* GetView() const { return view_.get(); }

  std::unique_ptr<LevelGiftData> data;

 private:
  void OnLevelChange(int level);
  std::unique_ptr<LevelGiftView> view_;
};
