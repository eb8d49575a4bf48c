#pragma once
// BossIllustratedCtrl: the boss card manual's controller. It owns the model, handles the manual's
// info message (the manual rebuilt, the day's figure kept, the bag rescanned, the window
// flushed) and sends the three requests. The reminder BossIllustrated (HUD group
// BossIllustratedGroup) counts the slots with a red dot; it is recounted after every bag scan,
// and the bag is rescanned on every change of a card in it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/bag/item_data.h"
#include "game/boss_illustrated/boss_illustrated_data.h"
#include "game/common/base_controller.h"
#include "game/common/paid_request_gate.h"
#include "protocol/boss_illustrated_msg.h"

namespace ViewName {
inline constexpr const char* BossIllustratedView = "BossIllustratedView";
}  // namespace ViewName

class BossIllustratedView;
class BossPreviewView;
class BossSuitTips;
class BossDevourTips;

class BossIllustratedCtrl : public BaseController, public Singleton<BossIllustratedCtrl> {
 public:
  BossIllustratedCtrl();
  ~BossIllustratedCtrl() override;

  std::unique_ptr<BossIllustratedData> data;
  std::unique_ptr<BossIllustratedView> view;
  std::unique_ptr<BossPreviewView> preview_view;
  std::unique_ptr<BossSuitTips> suit_tips;
  std::unique_ptr<BossDevourTips> devour_tips;

  // ---- requests ----
  // The argument is not sent: the request has no field.
  static void SendBossIllustratedReqInfo(int index = 0);
  static void SendBossIllustratedReqPutOn(int64_t series);
  // A missing slot is sent as 0, a missing list as an empty list.
  static void SendBossIllustratedReqUpgrade(std::optional<int> nGroup, std::optional<int> nIndex,
                                            const std::vector<MsgBossIllustratedItem>& tBossList = {});

  int GetRemindNum(const std::string& remind_name) const;
  // The bag changed: a whole-list change or a change of a card rescans it.
  void ItemChangeCallBack(int change_type, std::optional<int> item_id, std::optional<int> grid_index,
                          std::optional<int64_t> series, std::optional<int> reason);

  // The player's put-on and devour: one at a time, the next after the manual's answer, so a
  // double tap does not send the same cards twice.
  bool RequestPutOn(int64_t series);
  bool RequestUpgrade(int group, int index, const std::vector<MsgBossIllustratedItem>& list);

  // Each tip opens first and takes its data after, so an open tip is redrawn with the new data.
  void OpenSuitTips(int type, int group);
  void OpenBossDevourView(const BossIllustratedCard& card);
  void CloseTips();
  // The card picker; nothing in the client's screens calls this.
  void OpenBossPreviewView();
  void RegisterAllEvents() {}

 private:
  void OnSCBossIllustratedInfo(const SCBossIllustratedInfo& msg);
  void RegisterTipButtons();
  PaidRequestGate put_on_gate_{"[BossIllustrated] put on"};
  PaidRequestGate upgrade_gate_{"[BossIllustrated] devour"};
  std::shared_ptr<ItemData::ChangeFn> bag_change_;
  ItemData* bag_owner_ = nullptr;
};
