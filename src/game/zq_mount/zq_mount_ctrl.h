#pragma once
// ZQMountCtrl: the current mount feature. It owns the model (ZQMountData) and the current mount
// window (ZQMountView, under ViewName::ZQMountView, kept for the run), handles the two skin
// messages, sends the skin requests (through the mount controller's senders: one sender each),
// counts the reminder ZQMount (group ZQMountGroup, the HUD icon "256") and passes redraws to
// the window's upgrade tab.
//
// The skin records live in MountsCtrl's store; a skin message therefore also refreshes the older
// mount window's skin and double-ride tabs. The records are asked for at every main role
// information, so the HUD dot is right before the window is first opened.
//
// The attribute and bag callbacks are held as shared function objects that the models keep
// weakly, and removed on destruction: nothing calls into a deleted controller.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/bag/item_data.h"
#include "game/common/base_controller.h"
#include "runtime/models/role_data.h"

class ZQMountData;
class ZQMountView;
struct SCMagicMountsInfo;
struct SCMagicMountsUpgrade;

namespace RemindName {
inline constexpr const char* ZQMount = "ZQMount";
}  // namespace RemindName

namespace RemindGroupName {
// The HUD's current mount icon ("256") shows this group.
inline constexpr const char* ZQMountGroup = "ZQMountGroup";
}  // namespace RemindGroupName

class ZQMountCtrl : public BaseController, public Singleton<ZQMountCtrl> {
 public:
  // The UI effects of a skin message: a new skin, a new level.
  static constexpr int kActiveSuccEffect = 901;
  static constexpr int kUpLevelSucc2Effect = 902;
  static constexpr float kEffectX = 400;
  static constexpr float kEffectY = 300;

  ZQMountCtrl();
  ~ZQMountCtrl() override;

  ZQMountData* GetData() const { return data_.get(); }
  ZQMountView* GetView() const { return view_.get(); }

  // ---- requests (a missing argument sends 0)
  static void ReqMagicInfo();
  static void ReqMagicMountsUpgrade(std::optional<int> skin_id = std::nullopt);
  static void ReqChangeMountsSkin(std::optional<int> skin_id = std::nullopt);
  static void ReqMountsUpgrade(std::optional<int> type = std::nullopt);

  // The count of ZQMount: 0 while the gate refuses the window; 0 for other names.
  int MountsRemindNum(const std::string& remind_name);
  // Recounts ZQMount, then redraws the upgrade tab (open or not: a closed window keeps it).
  void DoMagicRemind();
  // Redraws the sword equipment tab.
  void FlushXianjian();

  // ---- reactions
  void RoleDataChangeCallback(OBJ_ATTR key, int64_t value);
  void RoleOtherDataChangeCallback(OTHER_OBJ_ATTR key, int64_t value);
  void OnItemChange(std::optional<int> item_id);

  // The effect last played on a loaded window (0: none yet).
  int last_play_effect() const { return last_play_effect_; }

  void OnMagicMountsInfo(const SCMagicMountsInfo& msg);
  void OnMagicMountsUpgrade(const SCMagicMountsUpgrade& msg);

 private:
  void RegisterAllProtocols();
  // The upgrade tab's redraw while the window is open.
  void FlushOpenMountTab();

  std::unique_ptr<ZQMountData> data_;
  std::unique_ptr<ZQMountView> view_;
  std::shared_ptr<RoleData::AttrChangeFn> role_data_event_;
  std::shared_ptr<RoleData::OtherAttrChangeFn> role_other_data_event_;
  std::shared_ptr<ItemData::ChangeFn> item_change_event_;
  int last_play_effect_ = 0;
};
