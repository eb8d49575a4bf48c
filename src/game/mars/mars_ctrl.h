#pragma once
// MarsCtrl: the fighting companion's controller. Its ten server messages arrive here (each
// stores into MarsData, then flushes the companion window's tabs, recounts the companion
// reminders and refreshes the HUD), its nine requests leave from here, and it reacts to the
// role's attributes, the bag and the worn equipment. It counts the seven companion reminders
// with one function and runs a one-second furnace timer while a soul furnace refines.
//
// Every binding is held by the controller (callbacks as owned functions handed to the models,
// the timer as a scoped quest), so deleting it leaves nothing that calls into it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/number_or_list.h"
#include "game/common/base_controller.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/mars/mars_data.h"
#include "runtime/models/role_data.h"
#include "runtime/timer_quest.h"

class CommonExChange;
class CommonRecycle;
class CommonShopRecycleData;
class MarsView;
class MarsViewAllRro;
class ShengLiTips;

// The companion window's tabs. A tab's number is the number of its image pair on the tab bar
// ("mars_tab_<n>_normal"), and the bar shows them in this order.
namespace TabIndex {
inline constexpr int mars_main = 1;
inline constexpr int mars_lllusion = 2;
inline constexpr int zhan_ling = 3;
inline constexpr int life_stone_strong = 4;
inline constexpr int sheng_shou = 5;
inline constexpr int hun_lu = 6;
inline constexpr int shen_li = 7;
inline constexpr int mars_heji = 8;
}  // namespace TabIndex

namespace ViewName {
inline constexpr const char* ShenLiTip = "ShenLiTip";
inline constexpr const char* MarsAllPro = "MarsAllPro";
}  // namespace ViewName

// The companion reminders (the tab buttons of the companion window show them).
namespace RemindName {
inline constexpr const char* Mars = "Mars";
inline constexpr const char* MarsLianTi = "MarsLianTi";
inline constexpr const char* ShengShou = "ShengShou";
inline constexpr const char* ShenLi = "ShenLi";
inline constexpr const char* HunLu = "HunLu";
inline constexpr const char* MarZhanling = "MarZhanling";
inline constexpr const char* MarZhanlingUpgrade = "MarZhanlingUpgrade";
}  // namespace RemindName

namespace RemindGroupName {
// The HUD's companion icon ("06") shows this group.
inline constexpr const char* MarsView = "MarsView";
}  // namespace RemindGroupName

class MarsCtrl : public BaseController, public Singleton<MarsCtrl> {
 public:
  // The UI effects played in the companion window after an activation and after a level-up.
  static constexpr int kActiveSuccEffect = 901;
  static constexpr int kUpLevelSuccEffect = 904;
  // The fly-to-HUD animation of a new furnace: the flying effect and the one on arrival.
  static constexpr int kNewFurnaceFlyEffect = 219;
  static constexpr int kNewFurnaceArriveEffect = 220;
  static constexpr double kFurnaceTick = 1.0;

  MarsCtrl();
  ~MarsCtrl() override;
  MarsData* GetData() const { return data.get(); }
  CommonShopRecycleData* GetShopRecycleData() const { return shop_recycle_data_.get(); }
  MarsView* GetView() const { return view_.get(); }
  MarsViewAllRro* GetAllProView() const { return all_pro_view_.get(); }
  ShengLiTips* GetShenLiTip() const { return shen_li_tip_.get(); }

  // ---- requests (a missing argument sends 0)
  static void GetMarsList();
  // CSSetMarsState for the companion of that row number (the request carries it minus 1); the
  // state is not sent: the server answers with the new one.
  static void SetMarsState(int id = 0, int state = 0);
  // CSSetMarsState for the first companion.
  static void SendMarsSatte();
  static void SendMarsOperate(int opType = 0);
  static void SendMarsLianTiOperate(int opType = 0);
  static void SendMarsLllusionOperate(int opType = 0, int opIndex = 0, int operViewType = 0);
  static void SendCSHolyBeastSysReq(int nType = 0, int index = 0);
  static void SendWarriorSpiritOperate(int nOperType = 0, int64_t nOperIndex = 0);
  // Operation 3: the item series to recycle.
  static void SendWarriorSpiritOperate(int nOperType, const std::vector<int64_t>& series);
  static void SendZhanlingAttr();
  static void SendZhanlingSkillUse();

  // ---- reminders
  int GetHasActiveMars(const std::string& remind_name);

  // ---- the scene and the window
  // Refreshes the shown name of every companion monster of the main role in the scene.
  void UpdateMarsName();
  void OpenShenLiTip();
  // Opens the war-spirit recycle panel ("zhanling").
  void OpenZhanlingRecycle();
  CommonRecycle* GetRecycleView() const { return recycle_view_.get(); }
  CommonExChange* GetExChangeView() const { return exchange_view_.get(); }
  // A furnace cell's quick-refine button: the window's confirmation of furnace nIndex (from 0).
  void OnClickLianHunIndex(int nIndex, int64_t nConsume);
  // Plays the effect in the companion window (its centre) while it is open.
  void SetShowPlayEff(int effect_id);
  int last_play_effect() const { return last_play_effect_; }
  // The war-spirit invitation icon's click: asks for the war spirit's attribute rows.
  void OnOpenAnnexPro();

  // ---- the furnace timer
  void StartHunLuTime();
  void UpdateHunLuRemainTime();
  bool IsHunLuTimerRunning() const { return actTime_timer.pending(); }

  // ---- reactions
  void RoleDataChangeCallback(OBJ_ATTR key, int64_t value, int64_t old_value);
  void RoleOtherDataChangeCallback(OTHER_OBJ_ATTR key, int64_t value);
  void ItemDataChangeCallback(int change_type, std::optional<int> change_item_id);
  void EquipDataChangeCallback();
  void LoginTaskCallBack();

  std::unique_ptr<MarsData> data;

 private:
  void OnMarsList(const SCMarsList& msg);
  void OnMarsUpdate(const SCMarsUpdate& msg);
  void OnMarsLllusionOpInfo(const SCMarsLllusionOpInfo& msg);
  void OnMarsPromptBox(const SCMarsPromptBox& msg);
  void OnSCHolyBeastData(const SCHolyBeastData& msg);
  void OnSCMarsLiveStoneLevel(const SCMarsLiveStoneLevel& msg);
  void OnSCMarsLiveStoneStoneShop(const SCMarsLiveStoneStoneShop& msg);
  void OnSCMarsZhanlingAttr(const SCMarsZhanlingAttr& msg);
  void OnSCMarsSkillCdTime(const SCMarsSkillCdTime& msg);
  void OnSCUseFightGodItem(const SCUseFightGodItem& msg);
  void RegisterAllProtocols();

  static void FlushTab(int tab, const std::string& key = "all");
  static void FlushHud();
  static void Recount(const std::string& name);
  static bool IsViewOpen();
  // The main tab's red-dot image: shown while the kept refining count is above 0 (the main tab
  // of the companion window holds it; nothing while the window is closed or lacks it).
  void ShowMainRemindImage(bool shown);
  // The main tab redraws its coin line (only that: a coin change touches nothing else).
  static void FlushMoneyColor();

  std::unique_ptr<MarsView> view_;
  std::unique_ptr<ShengLiTips> shen_li_tip_;
  std::unique_ptr<MarsViewAllRro> all_pro_view_;
  std::unique_ptr<CommonShopRecycleData> shop_recycle_data_;
  std::unique_ptr<CommonRecycle> recycle_view_;
  std::unique_ptr<CommonExChange> exchange_view_;
  ScopedQuest actTime_timer;
  std::shared_ptr<RoleData::AttrChangeFn> role_data_event;
  std::shared_ptr<RoleData::OtherAttrChangeFn> role_other_data_event;
  std::shared_ptr<ItemData::ChangeFn> itemdata_change_callback;
  std::shared_ptr<EquipData::ChangeFn> equip_data_event;
  int last_play_effect_ = 0;
};
