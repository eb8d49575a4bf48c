#pragma once
// CommonOTActivityCtrl: the controller of the operation activities' host views 28 to 35. It owns
// their host windows, the model (`data`, also CommonOTActivityData::Instance) and the
// draw-result popup; it hands every message of the eight activities to the model, and it is the
// one road by which windows, pages and popups send requests.
//
// The State and Info messages of the eight views are handled by one State handler and one Info
// handler over the host-views table (ot_host_views.h), bound per view. The controller is on no
// reset list: what the model holds survives a reconnection until the server's next messages
// replace it. Its destruction undoes every registration and subscription it made.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/bag/item_data.h"
#include "game/common/base_controller.h"
#include "game/common_ot_activity/common_ot_activity_data.h"
#include "game/common_ot_activity/ot_item_tips_view.h"
#include "protocol/ot_activity_msg.h"
#include "runtime/models/role_data.h"
#include "runtime/view/base_view.h"

class CommonOTActivityView;
struct OtHostView;

// The carnival's first-kill reward, a member of view 32's red-dot group.
namespace RemindName {
inline constexpr const char* BossFirstKill = "BossFirstKill";
}  // namespace RemindName

class CommonOTActivityCtrl : public BaseController, public Singleton<CommonOTActivityCtrl> {
 public:
  CommonOTActivityCtrl();
  ~CommonOTActivityCtrl() override;

  // The request of a host view: its class ("CSReq" followed by the view name) with act_type and
  // the params (0 when not given). A view name without a request class sends nothing.
  void SendActivityProtocol(const std::string& view_name, int32_t act_type, std::optional<int32_t> param1 = std::nullopt,
                            std::optional<int32_t> param2 = std::nullopt);
  // View 29's request with the three fields exactly as given.
  void SendCommonNewActivityView29Req(int32_t act_type, int32_t param1, int32_t param2);
  void SendFestitalTurnTableReq();
  // Flushes the turntable window (view 29's) at tab 0 with the key and value.
  void FlushView(const std::string& key, const ViewValue& value = ViewValue::List({"all"}));

  void OnSCTurntableMultiDrawInfo(const SCTurntableMultiDrawInfo& msg);
  void OnSCFestitalTurnTableInfo(const SCFestitalTurnTableInfo& msg);
  // ---- the open-server carnival's extras
  // Buys gift nIndex's current gear (op 1) or takes first-kill reward nIndex (op 2).
  void OSCelGiftHandleReq(int32_t opType = CommonOTActivityData::CelGiftType::BossFirstKillInfo, int32_t nIndex = 0);
  // Stores the op's state, recounts the first-kill dot and redraws view 32.
  void OnSCOSCelGiftHandle(const SCOSCelGiftHandle& msg);
  // The count of the carnival's own red dots (the first kill's); none for any other name.
  std::optional<int> GetSpActRemindNum(const std::string& remind_name) const;
  // The State and the Info handlers of every host view (bound per message class).
  template <class State>
  void OnState(const State& msg);
  template <class Info>
  void OnInfo(const Info& msg);
  // A bag item changed (ItemData's coalesced notification).
  void OnItemChangeCallBack(int change_type, std::optional<int> item_id, std::optional<int> grid_index,
                            std::optional<int64_t> series, std::optional<int> reason);

  OtItemTipsView* GetTipsView() { return tips_view.get(); }
  // The eight host windows in host-view order.
  const std::vector<std::unique_ptr<CommonOTActivityView>>& GetViewList() const { return view_list_; }

  std::unique_ptr<CommonOTActivityData> data;

 private:
  // What the handlers read of every Info class.
  struct InfoFields {
    int32_t selector = 0;
    const std::map<int32_t, RawRecord>* tData = nullptr;
    std::optional<int32_t> nOpenDay;
    std::optional<int32_t> nGear;
  };
  void RegisterAllProtocols();
  void RegisterSpActProtocols();
  void RegisterSpActRed();
  template <class State, class Info>
  void RegisterView();
  void HandleState(const OtHostView& host, const OtState& state);
  void HandleInfo(const OtHostView& host, const InfoFields& info);
  const OtHostView* TurntableWindowView() const;

  std::vector<std::unique_ptr<CommonOTActivityView>> view_list_;
  std::unique_ptr<OtItemTipsView> tips_view;
  std::shared_ptr<ItemData::ChangeFn> item_change_callback_;
  ItemData* item_data_ = nullptr;  // where the callback is registered
  AttrNotifyHandle gold_handle_{};
  bool gold_registered_ = false;
  bool sp_act_red_registered_ = false;
};
