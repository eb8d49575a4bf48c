#pragma once
// GhostEquipmentCtrl: the ghost equipment. It owns the model (GhostEquipmentData) and the main
// window (GhostEquipmentView) for the whole run, asks the server for the ghost levels when the main role's information arrives, mirrors
// the four server messages into the model, sends the six requests, routes bag and level/circle
// changes to the model and the feature's windows, and counts the eleven reminders that make up
// the HUD group GhostEquip (icon "98"). The windows are flushed by name: one that is not
// registered is not there to flush.
#include <memory>
#include <optional>
#include <vector>

#include "game/bag/item_data.h"
#include "game/common/base_controller.h"
#include "game/ghost_equipment/ghost_equipment_data.h"
#include "runtime/models/role_data.h"

class GhostEquipmentBag;
class GhostEquipmentExChange;
class GhostEquipmentRecoveryView;
class GhostEquipmentRecycle;
class GhostEquipmentView;
struct SCGhostEquipBaseInfo;
struct SCBeastSoulBaseInfo;
struct SCBeastSoulExchangeInfo;
struct SCGhostEquipBloodInfo;

namespace RemindName {
// Group g's better pieces (one per position) plus 100 when its ghost level can rise.
inline constexpr const char* GhostEquip1 = "GhostEquip1";
inline constexpr const char* GhostEquip2 = "GhostEquip2";
inline constexpr const char* GhostEquip3 = "GhostEquip3";
inline constexpr const char* GhostEquip4 = "GhostEquip4";
inline constexpr const char* GhostEquip5 = "GhostEquip5";
inline constexpr const char* GhostEquip6 = "GhostEquip6";
inline constexpr const char* GhostEquip7 = "GhostEquip7";
inline constexpr const char* GhostEquip8 = "GhostEquip8";
// The souls that can be raised with what the bag holds.
inline constexpr const char* GhostEquipBeastSoul = "GhostEquipBeastSoul";
// On while a worn piece was never infused and an infuse cost is held.
inline constexpr const char* GhostEquipWash = "GhostEquipWash";
// On while a vessel can be activated or raised.
inline constexpr const char* GhostEquipBlood = "GhostEquipBlood";
}  // namespace RemindName

namespace RemindGroupName {
inline constexpr const char* GhostEquip = "GhostEquip";
}  // namespace RemindGroupName

class GhostEquipmentCtrl : public BaseController, public Singleton<GhostEquipmentCtrl> {
 public:
  // The eleven reminders, groups 1 .. 8 first.
  static const std::vector<const char*>& RemindNames();
  // Where a risen vessel's effect plays on the main window.
  static constexpr float kBloodEffectX = 450;
  static constexpr float kBloodEffectY = 450;

  GhostEquipmentCtrl();
  ~GhostEquipmentCtrl() override;
  GhostEquipmentCtrl(const GhostEquipmentCtrl&) = delete;
  GhostEquipmentCtrl& operator=(const GhostEquipmentCtrl&) = delete;

  void RegisterAllProtocols();
  void OnSCGhostEquipBaseInfo(const SCGhostEquipBaseInfo& msg);
  void OnSCBeastSoulBaseInfo(const SCBeastSoulBaseInfo& msg);
  void OnSCBeastSoulExchangeInfo(const SCBeastSoulExchangeInfo& msg);
  void OnSCGhostEquipBloodInfo(const SCGhostEquipBloodInfo& msg);

  static void SendReqWearEquipInfo();
  static void SendCSGhostEquipUpgrade(int n_type);
  // One group's better map (worn position -> bag record); nothing for an empty map.
  static void SendOneKeyWearEquip(const GhostEquipmentData::BetterMap& list);
  static void SendCSBeastSoulUpgrade(std::optional<int> n_type = std::nullopt, std::optional<int> n_index = std::nullopt,
                                     std::optional<std::vector<int64_t>> series = std::nullopt);
  static void SendCSGhostEquipWashInfo(std::optional<int> open_type = std::nullopt,
                                       std::optional<int> wash_type = std::nullopt,
                                       std::optional<int64_t> guid = std::nullopt);
  static void SendCSGhostEquipBloodReq(int n_type, std::optional<int> n_index = std::nullopt);

  // Opens the recovery window at that slot group (the item-source road "RecoveryView" and the
  // slot-group tab's recovery button).
  void OpenRecovery(int page_index);

  int GetRemindNum(const std::string& remind_name) const;
  void ItemChangeCallBack(int change_type, std::optional<int> item_id, std::optional<int> grid_index);
  void RoleAttrChange(OBJ_ATTR key);

  GhostEquipmentView* GetView() const { return view.get(); }
  GhostEquipmentRecoveryView* GetRecoveryView() const { return recovery_view.get(); }
  GhostEquipmentRecycle* GetRecycleView() const { return recycle_view.get(); }
  GhostEquipmentExChange* GetExChangeView() const { return exchange_view.get(); }

  std::unique_ptr<GhostEquipmentData> data;
  std::unique_ptr<GhostEquipmentView> view;  // the main window, registered as GhostEquipment
  std::unique_ptr<GhostEquipmentBag> ghost_equipment_bag;  // registered as GhostEquipmentBag
  std::unique_ptr<GhostEquipmentRecoveryView> recovery_view;  // registered as GhostEquipRecoveryView
  std::unique_ptr<GhostEquipmentRecycle> recycle_view;        // registered as GhostEquipmentRecycle
  std::unique_ptr<GhostEquipmentExChange> exchange_view;      // registered as GhostEquipmentExChange

 private:
  static void FlushMain(int tab, const std::string& key = "all");
  static void FlushRecovery();
  static void DoRemind(const char* name);
  static void RecountGroups();

  std::shared_ptr<ItemData::ChangeFn> item_change_call_back_;
  ItemData* item_owner_ = nullptr;
  RoleData* role_owner_ = nullptr;
  AttrNotifyHandle attr_handle_{};
};
