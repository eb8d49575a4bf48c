#pragma once
// HundRedActivityCtrl: the hundred-server activity's controller. It keeps the server's state and
// records in its model, flushes the window's tabs and recounts the five reminders when they
// change, watches the bag for the boss collection's items, and sends the activity's two
// requests, which the festival framework's host window of the same activity sends too. Requests
// are never refused here: the server decides, and its next record shows the outcome.
#include <memory>
#include <optional>
#include <string>

#include "game/bag/item_data.h"
#include "game/common/base_controller.h"
#include "game/common/paid_request_gate.h"
#include "game/hundred_activity/hund_red_activity_data.h"

class HundRedActivityView;

class HundRedActivityCtrl : public BaseController, public Singleton<HundRedActivityCtrl> {
 public:
  static constexpr const char* kRemindNames[] = {RemindName::HundRedActLoginAward, RemindName::HundRedActSurpriseGift,
                                                 RemindName::HundRedActContinueRecharge,
                                                 RemindName::HundRedActConsumerRank, RemindName::HundRedActBossJiZi};

  HundRedActivityCtrl();
  ~HundRedActivityCtrl() override;

  void RegisterAllProtocols();
  // Asks for the records of sub-activity `actType` (0: all of them), open or not.
  void CSReqHunRedActInfo(int actType);
  // An action of sub-activity `actType` on row `index` at tier `grade` (0 when not given).
  void CSHunRedActReq(int actType, std::optional<int> index = std::nullopt, std::optional<int> grade = std::nullopt);
  // The boss-collection exchange through its paid-request gate: one request out until the next
  // record of the boss collection.
  void SendBossJiziExchange(int index);
  PaidRequestGate& BossJiziGate() { return boss_jizi_gate_; }
  // A fashion purchase of row `index` through its gate, opened by the next fashion record.
  void SendFashionBuy(int index);
  // A bundle purchase of bundle `index` through its gate, opened by the next bundle record.
  void SendGiftShopBuy(int index);

  void OnSCHunRedActInfo(const SCHunRedActInfo& msg);
  void OnSCHunRedActState(const SCHunRedActState& msg);
  // The bag watch: a whole-bag reload, or a change of an item some exchange row needs, redraws
  // the boss-collection tab and recounts its reminder.
  void CollectBossCallBack(int change_type, std::optional<int> item_id);
  int GetRemindNum(const std::string& remind_name) const;

  HundRedActivityView* GetView() const { return view_.get(); }

  std::unique_ptr<HundRedActivityData> data;

 private:
  std::unique_ptr<HundRedActivityView> view_;
  std::shared_ptr<ItemData::ChangeFn> bag_fn_;
  ItemData* bag_owner_ = nullptr;
  PaidRequestGate boss_jizi_gate_{"[HundRedActivity] boss collection exchange"};
  PaidRequestGate fashion_gate_{"[HundRedActivity] fashion purchase"};
  PaidRequestGate gift_shop_gate_{"[HundRedActivity] bundle purchase"};
};
