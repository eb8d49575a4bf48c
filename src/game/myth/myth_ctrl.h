#pragma once
// MythCtrl: the myth tower. It owns MythData and keeps the floor of each battle result; its
// store request is what the tournament's score shop buys through.
#include <memory>

#include "game/common/base_controller.h"
#include "game/myth/myth_data.h"
#include "game/myth/myth_view.h"

struct SCMythBattleCallBack;

class MythCtrl : public BaseController, public Singleton<MythCtrl> {
 public:
  MythCtrl();
  // CSBuyItemMythShop with the store kind, the row's id and the count (each 0 when not given);
  // the caller handles no reply.
  static void BuyItemFromStore(int buy_type = 0, int buy_id = 0, int buy_count = 0);
  std::unique_ptr<MythData> data = std::make_unique<MythData>();
  std::unique_ptr<MythView> view = std::make_unique<MythView>();

 private:
  void OnSCMythBattleCallBack(const SCMythBattleCallBack& msg);
};
