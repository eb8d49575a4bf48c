#pragma once
// MergeServerCtrl: the merged-server celebration's traffic. It asks for the celebration's state
// when the main role arrives, stores each section the server sends in MergeServerData, flushes
// the celebration window's tab of that section and recounts its reminders, forwards the
// player's claims, purchases and exchanges, and answers the function-opening gate for the
// celebration window and the special-offer shop.
#include <memory>
#include <optional>
#include <string>

#include "game/bag/item_data.h"
#include "game/common/base_controller.h"
#include "game/common/paid_request_gate.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "game/merge_server/merge_server_data.h"
#include "runtime/event_system.h"

struct SCCombineActInfo;
struct SCMergeServerTehuiData;
class MergeServerView;
class MergeServerTeHuiView;

namespace RemindName {
inline constexpr const char* MargeServerLogin = "MargeServerLogin";
inline constexpr const char* MargeServerRecharge = "MargeServerRecharge";
inline constexpr const char* MargeServerBossCollect = "MargeServerBossCollect";
inline constexpr const char* MargeServerTehuiGift = "MargeServerTehuiGift";
}  // namespace RemindName

namespace MergeServerEvent {
// The special-offer gift packs' purchase list changed (a TeHuiGift section that differs from the
// one held before).
inline constexpr EventId<> MERGE_SERVER_TEHUI_CHANGE{"MERGE_SERVER_TEHUI_CHANGE"};
}  // namespace MergeServerEvent

namespace RemindGroupName {
// The HUD icon's group: the login, recharge and boss-collection reminders.
inline constexpr const char* MergeServerGroup = "MergeServerGroup";
}  // namespace RemindGroupName

class MergeServerCtrl : public BaseController, public Singleton<MergeServerCtrl> {
 public:
  MergeServerCtrl();
  ~MergeServerCtrl() override;

  // Asks for the section of actType (0: every section).
  void OnCSCombineActInfo(int32_t actType = 0);
  // Sends a claim, purchase, refresh or exchange; nothing for an absent or non-positive act type.
  void OnCSReqCombineAct(std::optional<int32_t> actType, std::optional<int32_t> index = std::nullopt,
                         std::optional<int32_t> isFlush = std::nullopt);
  // The same through the gate of its kind: one request out until the section's next message.
  void SendPaidCombineAct(int32_t actType, int32_t index, int32_t isFlush = 0);

  void OnSCCombineActInfo(const SCCombineActInfo& msg);
  void OnMergeServerTehuiData(const SCMergeServerTehuiData& msg);

  // Within the celebration's day count after the merge; otherwise closes the celebration window.
  bool GetMergeServerIconOpen();
  // In that period with special offers left; otherwise closes the offer window and answers why.
  CanShowResult GetMergeServerTehuiIconOpen();

  int GetLoginRemindNum(const std::string& remind_name) const;
  int GetRechargeRemindNum(const std::string& remind_name) const;
  int GetBossCollectRemindNum(const std::string& remind_name) const;
  int GetTehuiGiftRemindNum(const std::string& remind_name) const;

  MergeServerView* GetView() const { return view_.get(); }
  MergeServerTeHuiView* GetTeHuiView() const { return tehui_view_.get(); }
  // The gates of the paid requests: limited-shop purchase, its refresh, boss exchange, gift
  // pack purchase, special-offer purchase.
  PaidRequestGate& LimitBuyGate() { return limit_buy_gate_; }
  PaidRequestGate& LimitRefreshGate() { return limit_refresh_gate_; }
  PaidRequestGate& BossGate() { return boss_gate_; }
  PaidRequestGate& TehuiGiftGate() { return tehui_gift_gate_; }
  PaidRequestGate& TehuiShopGate() { return tehui_shop_gate_; }

  std::unique_ptr<MergeServerView> view_;
  std::unique_ptr<MergeServerTeHuiView> tehui_view_;
  std::unique_ptr<MergeServerData> data;

 private:
  void OnRecvMainRoleInfo();
  void OnBagChange(int change_type, std::optional<int> item_id);

  PaidRequestGate limit_buy_gate_{"[MergeServer] limit shop buy"};
  PaidRequestGate limit_refresh_gate_{"[MergeServer] limit shop refresh"};
  PaidRequestGate boss_gate_{"[MergeServer] boss collect"};
  PaidRequestGate tehui_gift_gate_{"[MergeServer] gift pack buy"};
  PaidRequestGate tehui_shop_gate_{"[MergeServer] special offer buy"};
  std::shared_ptr<ItemData::ChangeFn> bag_change_;
  FunOpenCheck merge_check_{ViewName::MergeServerView, [this] { return GetMergeServerIconOpen(); }};
  FunOpenCheck tehui_check_{ViewName::MergeServerTeHuiView, {},
                            [this](const std::string&, std::optional<int>) { return GetMergeServerTehuiIconOpen(); }};
};
