#pragma once
// EquipSysCtrl: the refinement controller. It owns the refinement model (`data`, the one
// EquipSysData) and the workshop's one model (`data_compose`, EquipmentData, which the workshop
// and the compose screens reach through EquipmentData::Instance), handles the refinement
// messages, sends the refinement requests and counts the refinement reminders, recounting them
// when the bag, the worn equipment or the role change. It reaches the refinement window by its
// view name (flushes, opening, IsOpen) and through EquipSysWindow for the two things a flush
// cannot do.
//
// Messages of several kinds are turned into the kind they are before the model sees them; a
// kind the controller cannot read (a param other than 0 and 1, a country or page outside 1 to 4,
// a single attach-soul change without its entry) is logged and changes nothing, and the recount
// runs as for any message.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/common/base_controller.h"
#include "game/common/common_struct.h"
#include "game/equip/equip_sys_data.h"
#include "runtime/models/callback_list.h"
#include "runtime/models/role_data.h"
#include "runtime/view/view_value.h"

class AdvanceEquipSelectView;
class AdvancePreviewView;
class AdvanceSuccessView;
class AdvanceTipsView;
class EquipData;
class EquipMoHuaTip;
class EquipChooseView;
class EquipSysView;
class EquipmentComposeView;
class EquipmentData;
class StrengthMaster;
class ItemData;
class ThreeCountriesData;
struct SCEquipstrengthenInfo;
struct SCEquipstrengthenResult;
struct SCEquipPosStrongSendAppear;
struct SCComposeResult;
struct SCEquipAdvanceInfo;
struct SCEquipAdvanceResult;
struct SCEquipJueXingInfo;
struct SCEquipMoHuaInfo;
struct SCEquipStrongSuit;
struct SCGMAttachSoulInfo;

// The refinement window's popups, opened by name with their parameters (the advance preview and
// confirmation have no name: the controller opens them through its members).
namespace ViewName {
inline constexpr const char* AdvanceEquipSelectView = "AdvanceEquipSelectView";
inline constexpr const char* AdvanceSuccessView = "AdvanceSuccessView";
inline constexpr const char* EquipMoHuaTipView = "EquipMoHuaTipView";
inline constexpr const char* StrengthMaster = "StrengthMaster";
inline constexpr const char* EquipmentChooseView = "EquipmentChooseView";
}  // namespace ViewName

namespace RemindGroupName {
// The HUD icon of the refinement window: the window's six tab reminders.
inline constexpr const char* EquipSysStrengthGroup = "EquipSysStrengthGroup";
// The HUD icon of the compose window: the reminders of the compose tabs 1 to 6 it shows dots for.
inline constexpr const char* ComposeGroup = "ComposeGroup";
}  // namespace RemindGroupName

namespace RemindName {
inline constexpr const char* EquipmentQiangHuaHc = "EquipmentQiangHuaHc";
}  // namespace RemindName

// What the controller asks of the refinement window beyond flushes.
class EquipSysWindow {
 public:
  virtual ~EquipSysWindow() = default;
  // Plays the UI effect once at (x, y) and calls on_stop when it ends; false when nothing plays
  // (the window is not loaded), and then on_stop is never called.
  virtual bool SetShowPlayEff(int effect_id, double x, double y, std::function<void()> on_stop) = 0;
  // Decides again which of the awakening, demonizing and attach-soul tabs show.
  virtual void SetJueXingAndMoHuaVisible() = 0;
};

// The strengthening suit message in the model's terms.
struct SuitWholeList {
  std::map<int, int> suits;
};
struct SuitOneGroup {
  int group = 0;
  int lit = 0;
};
using StrongSuitInfo = std::variant<SuitWholeList, SuitOneGroup>;

// The view parameters of the advance popups (ViewValue objects).
struct AdvanceSelectParam {
  std::vector<ItemRecord> list;  // copies of the candidates' bag records
  int slot = 0;
};
struct AdvanceTipsParam {
  int slot = 0;
  int equipType = 0;
};
struct AdvanceSuccessParam {
  int slot = 0;
  int level = 0;
  uint32_t flag = 0;
  int newAttrIdx = 0;
};

class EquipSysCtrl : public BaseController, public Singleton<EquipSysCtrl> {
 public:
  static constexpr int kAdvanceStone = 107;
  static constexpr int kSoulStones[] = {2929, 2930, 2931};
  static constexpr int kComposeTabs = 12;

  EquipSysCtrl();
  ~EquipSysCtrl() override;

  EquipmentData* GetEquipmentData() const { return data_compose.get(); }
  // The refinement window and the strength master popup this controller made.
  EquipSysView* GetView() const { return view_.get(); }
  StrengthMaster* GetStrengthMaster() const { return strength_master_.get(); }
  // The one compose window (view name EquipmentCompose): the workshop and the collection screen
  // open and flush it by name.
  EquipmentComposeView* GetComposeView() const { return compose_view.get(); }
  // The advance popups, made once.
  AdvancePreviewView* GetAdvancePreviewView() const { return advancePreviewView.get(); }
  AdvanceEquipSelectView* GetAdvanceEquipSelectView() const { return advanceEquipSelectView.get(); }
  AdvanceTipsView* GetAdvanceTipsView() const { return advanceTipsView.get(); }
  EquipChooseView* GetChooseEquipView() const { return choose_equip_view.get(); }
  AdvanceSuccessView* GetAdvanceSuccessView() const { return advanceSuccessView.get(); }
  // The demonizing suit tip (view name EquipMoHuaTipView), made once.
  EquipMoHuaTip* GetMoHuaTip() const { return mohua_tip.get(); }
  void SetWindow(EquipSysWindow* window) { window_ = window; }

  // The count of one of the refinement reminders; 0 for each while the window may not show.
  // Counting a compose tab's reminder stores its count and recounts EquipmentQiangHuaHc.
  int GetRemindNum(const std::string& remind_name);
  // The eighteen reminders the controller counts, in the order they register.
  static const std::vector<std::string>& RemindNames();
  static std::string ComposeRemindName(int tab);

  // ---- requests
  static void sendCmd(int zhuangId, int index);
  static void sendType2Cmd(int zhuangId);
  static void SendLightUp(int zhuangId);
  void ReqAdvanceInfo(int opType, int param1 = 0, int param2 = 0);
  static void ReqJueXingUpgrade(int equipType, int nIndex);
  static void EquipMoHuaReq(int onType, int countryType = 0, int slot = 0);
  static void EquipAttachSoulReq(int onType, int countryType = 0, int slot = 0);

  // ---- popups
  void OpenAdvancePreview(int slot);
  void OpenEquipSelectView(int slot);
  static void OpenAdvanceTipsView(int slot, int equipType);
  static void FlushAdvanceView();
  static void OpenChooseEquipView(const std::vector<ItemRecord>& list, const std::optional<ViewValue>& viewParam = std::nullopt);
  static void CloseChooseEquipView();

  // ---- message handlers
  void OnSCEquipstrengthenInfo(const SCEquipstrengthenInfo& msg);
  void OnEquipstrengthenResult(const SCEquipstrengthenResult& msg);
  void OnEquipstrengthenWaiGuang(const SCEquipPosStrongSendAppear& msg);
  void OnComposeResult(const SCComposeResult& msg);
  void OnSCEquipAdvanceInfo(const SCEquipAdvanceInfo& msg);
  void OnSCEquipAdvanceResult(const SCEquipAdvanceResult& msg);
  void OnSCEquipJueXingInfo(const SCEquipJueXingInfo& msg);
  void OnSCEquipMoHuaInfo(const SCEquipMoHuaInfo& msg);
  void OnSCEquipStrongSuit(const SCEquipStrongSuit& msg);
  void OnSCGMAttachSoulInfo(const SCGMAttachSoulInfo& msg);

  // The kinds of the two messages that come in several; nothing for a kind that cannot be read.
  static std::optional<StrongSuitInfo> SuitKind(const SCEquipStrongSuit& msg);
  static std::optional<SoulInfo> SoulKind(const SCGMAttachSoulInfo& msg);

  // ---- change handlers
  void OnBagChange(int change_type, std::optional<int> item_id);
  void EquipmentDataChangeCallback();
  void RoleDataChangeCallback(OBJ_ATTR key);
  void OnRoleOtherAttrChange(OTHER_OBJ_ATTR key);
  // The three-countries state changed: the awakening and demonizing counts again, and the
  // window's sub-tabs shown or hidden by it.
  void OnThreeCountriesChange();
  // Every one of the eighteen again: when the window's gate may have changed its answer.
  void RecountAll();

  std::unique_ptr<EquipSysData> data;
  int curZhuang = 1;

 private:
  void Subscribe();
  static void Recount(const std::string& name);
  static void FlushWindow(int tab, const std::string& key = "all");
  static bool WindowOpen();
  void OpenAdvanceSuccess(const SCEquipAdvanceResult& msg);

  std::unique_ptr<EquipmentData> data_compose;
  std::unique_ptr<EquipSysView> view_;
  std::unique_ptr<StrengthMaster> strength_master_;
  std::unique_ptr<EquipmentComposeView> compose_view;
  std::unique_ptr<AdvancePreviewView> advancePreviewView;
  std::unique_ptr<AdvanceEquipSelectView> advanceEquipSelectView;
  std::unique_ptr<AdvanceTipsView> advanceTipsView;
  std::unique_ptr<AdvanceSuccessView> advanceSuccessView;
  std::unique_ptr<EquipMoHuaTip> mohua_tip;
  std::unique_ptr<EquipChooseView> choose_equip_view;
  EquipSysWindow* window_ = nullptr;
  ThreeCountriesData* three_owner_ = nullptr;
  std::shared_ptr<std::function<void()>> three_sub_;
  ItemData* bag_owner_ = nullptr;
  // Held here: the bag keeps its listeners weakly.
  std::shared_ptr<std::function<void(int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>)>> bag_fn_;
  CallbackHandle bag_handle_ = 0;
  EquipData* worn_owner_ = nullptr;
  CallbackHandle worn_handle_ = 0;
  RoleData* attr_owner_ = nullptr;
  std::shared_ptr<RoleData::AttrChangeFn> attr_fn_;
  std::shared_ptr<RoleData::OtherAttrChangeFn> other_attr_fn_;
};
