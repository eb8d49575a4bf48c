#pragma once
// MythCtrl: the myth tower. It owns MythData and keeps the floor of each battle result.
#include <memory>

#include "game/common/base_controller.h"
#include "game/myth/myth_data.h"
#include "game/myth/myth_view.h"

struct SCMythBattleCallBack;

class MythCtrl : public BaseController, public Singleton<MythCtrl> {
 public:
  MythCtrl();
  std::unique_ptr<MythData> data = std::make_unique<MythData>();
  std::unique_ptr<MythView> view = std::make_unique<MythView>();

 private:
  void OnSCMythBattleCallBack(const SCMythBattleCallBack& msg);
};
