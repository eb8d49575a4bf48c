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
#include <vector>

#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/base_controller.h"
#include "runtime/models/role_data.h"

class Alert;
class EquipLunHuiView;
class EquipmentView;
struct ItemRecord;
class ViewValue;
struct MsgDecomposeRecord;
struct DecomposeRecord;
struct SCInlayResult;
struct SCEquipAppraisalInfo;
struct SCEquipAppraisalShiftInfo;
struct SCReincarnationEquipComposeInfo;
struct SCEquipDecompose;
struct SCLunHuiJingLianData;
struct SCLunHuiJingLianResult;
struct SCEquipSoulItemData;
struct SCEquipCuiLianResult;
struct SCEquipYuLingResult;
struct SCEquipSlotStrengthenInfo;
struct SCEquipSlotStrengthenResult;
struct SCEquipCuiLianInfo;
struct SCEquipYuLingInfo;
struct SCEquipHuaShenInfo;
struct SCEquipRebuildInfo;
struct SCEquipDurabilityChange;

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

class ReincarnationSelectEquip;

class EquipmentCtrl : public BaseController, public Singleton<EquipmentCtrl> {
 public:
  // The one-shot effect of a rebuild level change on the workshop window.
  static constexpr int kRebuildLevelEffect = 1000;
  static constexpr float kRebuildLevelEffectX = 290;
  static constexpr float kRebuildLevelEffectY = 400;

  EquipmentCtrl();
  ~EquipmentCtrl() override;

  // ---- requests. Each sets every field it names on the pool's request object and sends it; a
  // `slot` is a worn slot (EquipmentData::GetEquipIndex of the strengthen slot), converted by
  // the caller. Nothing is checked, kept or awaited: the answers come as server messages.
  // The state of every growth line; sent at each main-role information, once per clock value.
  static void SendEquipStrengthenInfoReq();
  // type 0 asks for the state, 1 strengthens; is_use_gold 1 buys the missing material.
  static void SendEquipStrengthen(int type, int slot, int is_use_gold);
  static void SendEquipCuiLian(int type, int slot);
  static void SendEquipYuLing(int slot);
  // The transformation panel: (1, position) raises the position, (2, 1) displays the
  // appearance and (2, 0) hides it.
  static void SendEquipHuaShen(int type, int param);
  // The injection information: no screen shows it, nothing is sent.
  static void SendEquipZhuLingInfoReq(int opType, int slot, int is_use_gold);
  // n_type: EquipmentData::RebuildOpType; n_index 0 and n_data empty when not given.
  static void SendEquipRebuild(int n_type, std::optional<int> n_index = std::nullopt,
                               std::optional<std::vector<int64_t>> n_data = std::nullopt);
  // Sends the list as passed. The series of the list that are in the decompose selection are
  // kept, in send order, until the list's reply: a successful one takes them out of the
  // selection (the server destroyed them), a failed one keeps it.
  static void SendDecompose(const std::vector<MsgDecomposeRecord>& tDecomposeList);
  // The selection's records as the request carries them.
  static std::vector<MsgDecomposeRecord> ToDecomposeList(const std::vector<DecomposeRecord>& records);
  // The rebirth refine of refine position nindex (1 .. 10).
  static void CSLunhuiJingLingReq(int nindex);
  static void SendSoulInfo();
  static void SendSoulPick(int location, int64_t llid);
  static void SCGetSoulTake(int location);
  // The god-cast of a god equipment slot (always type 1).
  static void SendGodEquipCastReq(int index);
  static void SendEquipInlayGemReq(int inlay_hole_index, int equip_pos, int64_t equip_series, int64_t gem_series);
  static void SendEquipUnloadGemReq(int inlay_hole_index, int equip_pos, int64_t equip_series);
  static void sendCompose(int type, int suit, int pos);
  // CSMaterialyCompose: composes `count` times the recipe at (type, suit, position).
  static void SendCommonCompose(int type, int suit, int pos, int count);
  static void sendHorcruxesCount(int suit, int pos, int count);
  static void sendWraithstoneCompose(int type, int suit, int pos, std::optional<int> count = std::nullopt);
  static void sendEquipAppraisal(int item_index, std::optional<int> appr_index, std::optional<int> is_use_gold,
                                 int64_t equip_series);
  // opType 2 takes the pending wash values, 1 gives them up.
  static void sendEquipAppraisalAttrReplace(int64_t equip_series, int opType);
  static void sendEquipAppraisalAttrShift(int64_t target_series, int64_t original_series, int is_use_gold);
  static void sendReincarnEquipCompose(int64_t equip_series, int suit_index, int pos_index);
  static void sendReincarnEquipAdvanced(int suit_index, int pos_index);
  static void SendEquipSpiritualCompose(int64_t oneSeries, int64_t twoSeries);
  static void SendEquipSpiritualSplit(int64_t series);

  // ---- server messages (registered in this order)
  void OnInlayResult(const SCInlayResult& msg);
  void OnEquipAppraisalInfo(const SCEquipAppraisalInfo& msg);
  void OnEquipAppraisalShiftInfo(const SCEquipAppraisalShiftInfo& msg);
  void OnReincarnationEquipComposeInfo(const SCReincarnationEquipComposeInfo& msg);
  void OnEquipDecomposeInfo(const SCEquipDecompose& msg);
  void OnLunHuiJingLianData(const SCLunHuiJingLianData& msg);
  void OnLunHuiJingLianResult(const SCLunHuiJingLianResult& msg);
  void OnEquipSoulItemData(const SCEquipSoulItemData& msg);
  void OnEquipCuiLianResult(const SCEquipCuiLianResult& msg);
  void OnEquipYuLingResult(const SCEquipYuLingResult& msg);
  // The slot strengthening's state and answer: they write the model's strengthen list and
  // flush the strengthen tab.
  void OnEquipstrengthenInfo(const SCEquipSlotStrengthenInfo& msg);
  void OnEquipstrengthenResult(const SCEquipSlotStrengthenResult& msg);
  // The temper and imbue states: they write the model's lists and, while the window is open,
  // flush their tab.
  void OnEquipCuiLiangthenInfo(const SCEquipCuiLianInfo& msg);
  void OnEquipYuLingInfo(const SCEquipYuLingInfo& msg);
  // The transformation state: at most six records of positions 1 .. 6 are stored (others are
  // dropped with a log line); the imbue tab redraws while the window is open.
  void OnSCHuaShenLevelInfo(const SCEquipHuaShenInfo& msg);
  // The rebuild commands' ticks: stored (the rows rebuilt), the rebuild tab redrawn, its
  // reminder recounted.
  void OnEquipRebuildInfo(const SCEquipRebuildInfo& msg);
  // A piece's durability_max (a fly-heaven piece's spirit level): written into the bag record of
  // that series, else the worn one, and the spiritual reminder recounted.
  void OnEquipDurabilityChange(const SCEquipDurabilityChange& msg);

  // The workshop window, made by the constructor and kept for the run.
  EquipmentView* GetView() const { return view.get(); }
  // The rebirth window, likewise.
  EquipLunHuiView* GetLunHuiView() const { return lunhui_view.get(); }
  ReincarnationSelectEquip* GetReincarnationSelect() const { return reincarnation_select.get(); }

  // The confirm dialog the appraisal panel borrows.
  Alert* GetAppraisalEquipAffirmAlert() const { return appraisal_affirm_alert.get(); }

  // ---- change reactions
  void OnStoneEquipChange();
  // The stone and set-stone tabs after a bag or worn change.
  void RefreshStonePanels();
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
  void OpenWraithstoneUpgrade(int type, int location, int trench, const std::vector<int64_t>& costs);
  // The strengthen tab, key "feisheng_fail".
  void FluseFeiShengUpgradeFaild();
  // The wash-change panel, key "all"; the item tip's actions change the model's choice first.
  void SetWashChangeEquip(const ItemRecord& data);
  void SetWashChangeEquipWearOff(const ItemRecord& data, const ViewValue& handle_param_t);

  // ---- decompose screens
  // The item tip put a record in the decompose selection, or took one out.
  void OnInputEquipmentCtrl(const ItemRecord& data);
  void OnOutputEquipmentCtrl(const ItemRecord& data);
  // A decompose screen's one-key button: the model's one-key fill, then the refresh.
  void OnOnKeyInputEquipmentCtrl();
  // The sent lists awaiting their reply (the selected series of each), oldest first.
  const std::vector<std::vector<int64_t>>& GetPendingDecomposeLists() const { return pending_decompose_; }
  // Flushes the decompose page of every open decompose screen, in the screens' fixed order.
  void FlushDecomposeViews();
  // The decompose reply: with m_nResult above 0 the decompose pages again, and after the mount
  // and wing pages their strengthen pages ("flsuh_qianghua"); otherwise nothing.
  void OnDecomposeReply(int m_nResult);

 private:
  // Registers the workshop's message handlers (equipment_ctrl_msg.cpp).
  void RegisterAllProtocols();
  // Counts the reminder again.
  static void Recount(const char* remind_name);
  // Flushes a tab of the workshop window.
  static void FlushEquipView(int tab, const std::string& key);
  // True while the model exists; else logs (once per controller) that the change was ignored.
  bool HasModel(const char* reaction);
  void WalkDecomposeViews(bool after_reply);

  // The item tip's decompose buttons: put a candidate in, take a selected record out.
  void RegisterDecomposeTipButtons();
  // The item tip's soul buttons: put a bag soul on its position, take a worn one off.
  void RegisterSoulTipButtons();
  // The wash-change panel's put-in (choose the piece) and take-off (opType 1 clears the whole
  // choice, 2 the target and the preview) actions of the item tip.
  void RegisterWashChangeTipButtons();
  // The counters of the soul, rebuild and spiritual reminders (the model's, once it exists).
  void RegisterSoulRebuildReminds();

  std::unique_ptr<EquipmentView> view;
  std::unique_ptr<EquipLunHuiView> lunhui_view;
  // The reincarnation compose's equipment picker, made with the workshop's windows; the window
  // that asks for a piece sets its type, circle and owner.
  std::unique_ptr<ReincarnationSelectEquip> reincarnation_select;
  std::unique_ptr<Alert> appraisal_affirm_alert;
  std::shared_ptr<EquipData::ChangeFn> equip_change_;
  std::shared_ptr<ItemData::ChangeFn> bag_change_;
  std::shared_ptr<RoleData::AttrChangeFn> role_data_event;
  std::shared_ptr<RoleData::OtherAttrChangeFn> other_role_data_event;
  bool absent_logged_ = false;
  std::vector<std::vector<int64_t>> pending_decompose_;
};
