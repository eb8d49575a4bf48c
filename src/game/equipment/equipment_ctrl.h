#pragma once
// EquipmentCtrl: the equipment workshop's controller, one for the run. It holds no game state
// (the workshop model EquipmentData, made later in start-up by the refinement controller, does);
// it turns the changes of the worn equipment, the bag and the role's attributes into flushes of
// the workshop window's tabs, reminder recounts and, for a level change, EQUIP_COMPOSE, and it is
// the one refresh point of every decompose screen of the client.
//
// The workshop window is reached by its view name: a flush to it merges into its pending table
// also while it is closed and is delivered when the tab is next shown; with no window of that
// name nothing happens. The decompose screens are flushed only while they are open, so a closed
// window is never loaded.
//
// Every binding is a scoped handle: the destructor undoes each one, so a controller that goes
// leaves nothing bound behind it. Neither the constructor nor the destructor touches the model;
// a reaction that runs while the model does not exist yet logs once and does nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/base_controller.h"
#include "runtime/models/role_data.h"

class Alert;
struct ItemRecord;
class ViewValue;

namespace RemindName {
// The workshop window's tab dots and the reminders its model recounts.
inline constexpr const char* WraithstoneView = "WraithstoneView";
inline constexpr const char* EquipmentSoul = "EquipmentSoul";
inline constexpr const char* EquipmentRebuild = "EquipmentRebuild";
inline constexpr const char* Spiritual = "Spiritual";
// The compose tabs' reminders, counted by the refinement controller.
inline constexpr const char* EQCOMPOSE1 = "EQCOMPOSE1";
inline constexpr const char* EQCOMPOSE2 = "EQCOMPOSE2";
inline constexpr const char* EQCOMPOSE3 = "EQCOMPOSE3";
inline constexpr const char* EQCOMPOSE4 = "EQCOMPOSE4";
inline constexpr const char* EQCOMPOSE5 = "EQCOMPOSE5";
}  // namespace RemindName

class EquipmentCtrl : public BaseController, public Singleton<EquipmentCtrl> {
 public:
  // The one-shot effect of a rebuild level change on the workshop window.
  static constexpr int kRebuildLevelEffect = 1000;
  static constexpr float kRebuildLevelEffectX = 290;
  static constexpr float kRebuildLevelEffectY = 400;

  EquipmentCtrl();
  ~EquipmentCtrl() override;

  // CSMaterialyCompose: composes `count` times the recipe at (type, suit, position).
  static void SendCommonCompose(int type, int suit, int pos, int count);

  // The confirm dialog the appraisal panel borrows.
  Alert* GetAppraisalEquipAffirmAlert() const { return appraisal_affirm_alert.get(); }

  // ---- change reactions
  void OnStoneEquipChange();
  void OnBagChange(int change_type, std::optional<int> change_item_id, std::optional<int> change_item_index,
                   std::optional<int64_t> series, std::optional<int> reason);
  void RoleDataChangeCallback(OBJ_ATTR key, int64_t value);
  void OtherRoleDataChangeCallback(OTHER_OBJ_ATTR key, int64_t value);

  // ---- workshop window flushes other features ask for
  // The gem tab, key "all".
  void OnFlushStone();
  // The gem tab, key "UpdateEquipView".
  void FluseEquipView();
  // The gem tab's upgrade hint; the gem tab, when it exists, opens its alert with the values.
  void OpenWraithstoneUpgrade(int type, int location, int trench, int total_number);
  // The strengthen tab, key "feisheng_fail".
  void FluseFeiShengUpgradeFaild();
  // The wash-change panel, key "all"; what they do to the panel's choice is the panel's.
  void SetWashChangeEquip(const ItemRecord& data);
  void SetWashChangeEquipWearOff(const ItemRecord& data, const ViewValue& handle_param_t);

  // ---- decompose screens
  // The item tip put a record in the decompose selection, or took one out.
  void OnInputEquipmentCtrl(const ItemRecord& data);
  void OnOutputEquipmentCtrl(const ItemRecord& data);
  // A decompose screen's one-key button.
  void OnOnKeyInputEquipmentCtrl();
  // Flushes the decompose page of every open decompose screen, in the screens' fixed order.
  void FlushDecomposeViews();
  // The decompose reply: with m_nResult above 0 the decompose pages again, and after the mount
  // and wing pages their strengthen pages ("flsuh_qianghua"); otherwise nothing.
  void OnDecomposeReply(int m_nResult);

 private:
  // Registers the workshop's message handlers.
  void RegisterAllProtocols();
  // Flushes a tab of the workshop window.
  static void FlushEquipView(int tab, const std::string& key);
  // True while the model exists; else logs (once per controller) that the change was ignored.
  bool HasModel(const char* reaction);
  void WalkDecomposeViews(bool after_reply);

  std::unique_ptr<Alert> appraisal_affirm_alert;
  std::shared_ptr<EquipData::ChangeFn> equip_change_;
  std::shared_ptr<ItemData::ChangeFn> bag_change_;
  std::shared_ptr<RoleData::AttrChangeFn> role_data_event;
  std::shared_ptr<RoleData::OtherAttrChangeFn> other_role_data_event;
  bool absent_logged_ = false;
};
