#pragma once
// MagicWeaponCtrl: the magic-key treasures. It owns the treasure window (MagicWeaponView) and the
// model (MagicWeaponData) for the run,
// registers the three info messages, sends the one request (CSMagicWeaponUpgrade), keeps the
// purchase offer that gates the purchase window, counts the reminders MagicTawer, MagicLight and
// MagicThree, and flushes the treasure window (view name MagicWeapon, one tab per treasure).
//
// The display request: the window records the tab it is sent from (cur_index) and marks it
// pending (cur_op_type 5); the next light or third info answers it and flushes that tab.
//
// The windows are reached by name, so the effects and flushes go to whichever window is
// registered under MagicWeapon; a flush of a window that is not registered does nothing.
#include <memory>
#include <optional>

#include "game/bag/item_data.h"
#include "game/common/base_controller.h"
#include "game/magic_weapon/magic_weapon_data.h"
#include "runtime/models/role_data.h"

struct SCMagicWeaponInfo;
struct SCMagicLightInfo;
struct SCMagicThreeInfo;
class XuiBaseView;
class MagicWeaponBuyView;
class MagicWeaponView;

class MagicWeaponCtrl : public BaseController, public Singleton<MagicWeaponCtrl> {
 public:
  // The request's operation codes (the window's OP_TYPE).
  enum OP_TYPE : int {
    REQ_BASE_INFO = 0,
    REQ_ACTIVATE = 1,
    REQ_UPGRADE = 2,
    REQ_UPGRADE_AUTO = 3,
    REQ_ADVANCE = 4,
    REQ_DISPLAY = 5,
    // The tower treasure's purchase (the purchase window); the server's tower info answers it.
    REQ_BUY = 6,
  };
  // The effects over the treasure window: a rise, and an activation.
  static constexpr int kRiseEffect = 1000, kActiveEffect = 901;
  static constexpr float kEffectX = 290, kEffectY = 400;

  MagicWeaponCtrl();
  ~MagicWeaponCtrl() override;
  MagicWeaponCtrl(const MagicWeaponCtrl&) = delete;
  MagicWeaponCtrl& operator=(const MagicWeaponCtrl&) = delete;

  static void ReqMagicWeaponUpgrade(int mg_type, int op_type, std::optional<int> param1 = std::nullopt);
  // The display check of the shown tab: records the pending request, then sends op 5 for the
  // light treasure with the tab's treasure.
  void ReqDisplay(int tab);

  std::optional<int> GetRemindNum(const std::string& remind_name) const;
  int GetCurIndex() const { return cur_index; }
  void SetCurIndex(int index) { cur_index = index; }
  int GetCurOpType() const { return cur_op_type; }
  void SetCurOpType(int op_type) { cur_op_type = op_type; }

  void OnSCMagicWeaponInfo(const SCMagicWeaponInfo& msg);
  void OnSCMagicLightInfo(const SCMagicLightInfo& msg);
  void OnSCMagicThreeInfo(const SCMagicThreeInfo& msg);
  void RoleDataChangeCallback(OBJ_ATTR key, int64_t value, int64_t old_value);
  void OnItemChangeCallBack(std::optional<int> item_id);
  void OnPassDay();

  MagicWeaponData* GetData() const { return data_.get(); }
  MagicWeaponView* GetView() const { return view_.get(); }
  MagicWeaponBuyView* GetBuyView() const { return buy_view_.get(); }

 private:
  static bool IsViewOpen(const char* view_name);
  // The treasure window while it is open, for its effects; null otherwise.
  static XuiBaseView* OpenTreasureView();
  static void FlushTab(int tab, const std::string& key = "all");
  static void FlushIconPos();
  void AnswerDisplay(int own_tab);

  int cur_index = 1;
  int cur_op_type = 0;
  std::unique_ptr<MagicWeaponView> view_;
  std::unique_ptr<MagicWeaponBuyView> buy_view_;  // registered as MagicWeaponBuy
  std::unique_ptr<MagicWeaponData> data_;
  std::shared_ptr<RoleData::AttrChangeFn> attr_fn_;
  std::shared_ptr<ItemData::ChangeFn> bag_fn_;
};
