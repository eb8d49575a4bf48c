#pragma once
// MountsCtrl: the controller of the older mount feature. It owns the skin store that both mount
// models read and the model MountsData; its eight server messages store into the model and
// flush the mount window (view name Mounts) or recount the mount reminders; its twelve requests
// leave from here; it reacts to the role's ride attributes and to the bag; it gives the item
// tip two use checks (the experience pills need an active mount, the mount pill asks first) and
// answers double-ride invitations with a dialog of their own.
//
// Every binding is held by the controller (the attribute and bag callbacks as owned functions,
// the use checks as a handle, the login binding and the handlers in the base), so deleting it
// leaves nothing that calls into it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/bag/item_data.h"
#include "game/common/base_controller.h"
#include "game/mounts/magic_mount_records.h"
#include "game/mounts/mounts_data.h"
#include "game/tips/tips_ctrl.h"
#include "runtime/models/role_data.h"

class Alert;
class MountsView;
struct SCMountsDailyFreeCount;
struct SCRideEquipBodyInfos;
struct SCRideEquipTakeOnInfo;
struct SCRideEquipTakeOffInfo;
struct SCRideEquipQHInfos;
struct SCRideEquipQHResult;
struct SCRideZhuHunLevel;
struct SCDoubleRideInvate;

// The mount reminders (the mount window's tab buttons show them).
namespace RemindName {
inline constexpr const char* MountsGeneral = "MountsGeneral";
inline constexpr const char* MountsMagic = "MountsMagic";
inline constexpr const char* MountsZhuHun = "MountsZhuHun";
inline constexpr const char* MountsDouble = "MountsDouble";
}  // namespace RemindName

namespace RemindGroupName {
// The function grid's mount icon ("14") shows this group.
inline constexpr const char* MountsGroup = "MountsGroup";
}  // namespace RemindGroupName

class MountsCtrl : public BaseController, public Singleton<MountsCtrl> {
 public:
  // The UI effects played on the mount window.
  static constexpr int kActiveSuccEffect = 901;
  static constexpr int kUpLevelSucc2Effect = 902;
  // The mount pill (asks before use) and the experience pills (need an active general mount).
  static constexpr int kMountsDanItem = 3389;
  static constexpr int kExpItem1 = 3390;
  static constexpr int kExpItem2 = 3391;

  MountsCtrl();
  ~MountsCtrl() override;
  MountsData* GetData() const { return data.get(); }
  MountsView* GetView() const { return view.get(); }
  MagicMountRecords& GetMagicMountRecords() { return magic_records_; }

  // ---- requests (a missing argument sends 0)
  static void ReqGeneralMountsUpgrade(std::optional<int> type = std::nullopt);
  static void ReqChangeMountsSkin(std::optional<int> skin_id = std::nullopt);
  static void ReqMagicInfo();
  static void ReqMagicMountsUpgrade(std::optional<int> skin_id = std::nullopt);
  static void SendTakeOnRideEquip(std::optional<int64_t> series = std::nullopt);
  static void SendTakeOffRideEquip(std::optional<int64_t> series = std::nullopt);
  static void SendUpgradeRideEquip(std::optional<int> position = std::nullopt);
  static void SendRideEquipQHInfos();
  static void SendRideEquipInfos();
  static void SendUpgradeRideZhuHun();
  // Without a role id nothing is sent (a developer line says so): there is no one to invite.
  static void SendDoubleRideReq(std::optional<int64_t> role_id);
  static void SendDoubleRideSureReq(std::optional<int64_t> role_id = std::nullopt);

  // ---- refreshes of the window (whether it is open or not)
  void DoGeneralRemind();
  void DoMagicRemind();
  void DoDoubleRideRemind();

  // ---- the item tip's use checks
  bool IsCanUse(int item_id);
  bool CheckIsUse(int handle_type, const ItemRecord& record, const ViewValue& handle_param = ViewValue(),
                  const std::string& from_view = "");

  // ---- the reminders: 1 while the tab has something to do (see the .cpp)
  int GetRemindNum(const std::string& remind_name);

  // ---- reactions
  void RoleDataChangeCallback(OBJ_ATTR key, int64_t value);
  void OnItemChange(std::optional<int> item_id);

  // The two dialogs (none until first needed).
  Alert* GetConfirmAlert() const { return confirmAert.get(); }
  Alert* GetInviteAlert() const { return inviteAlert.get(); }
  bool isShowAgain = false;  // set by the construction; nothing reads it
  // The effect last played on the loaded window (0: none yet).
  int last_play_effect() const { return last_play_effect_; }

 private:
  // The skin store, made before the model that reads it (members are made in this order).
  MagicMountRecords magic_records_;

 public:
  std::unique_ptr<MountsData> data;
  std::unique_ptr<MountsView> view;

 private:
  void RegisterAllProtocols();
  void OnMountsDailyFreeCount(const SCMountsDailyFreeCount& msg);
  void OnRideEquipBodyInfos(const SCRideEquipBodyInfos& msg);
  void OnRideEquipTakeOnInfo(const SCRideEquipTakeOnInfo& msg);
  void OnRideEquipTakeOffInfo(const SCRideEquipTakeOffInfo& msg);
  void OnRideEquipQHInfos(const SCRideEquipQHInfos& msg);
  void OnRideEquipQHResult(const SCRideEquipQHResult& msg);
  void OnRideZhuHunLevel(const SCRideZhuHunLevel& msg);
  void OnSCDoubleRideInvate(const SCDoubleRideInvate& msg);
  void PlayEffect(int effect_id);
  void SetTabVisibility();

  std::unique_ptr<Alert> confirmAert;
  std::unique_ptr<Alert> inviteAlert;
  std::shared_ptr<RoleData::AttrChangeFn> role_data_event;
  std::shared_ptr<ItemData::ChangeFn> item_change_event;
  ItemUseCheckHandle use_check_;
  int last_play_effect_ = 0;
};
