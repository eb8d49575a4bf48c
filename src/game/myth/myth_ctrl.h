#pragma once
// MythCtrl: the myth season system's controller. It owns the model (MythData) and the myth
// window, keeps the model from the myth's five server messages, sends the myth's four requests,
// counts the four myth reminders and redraws the window's tabs when the worn item equipment, the
// bag's myth materials or the role's myth looks change. It sends nothing at login: the server
// pushes the myth's state.
#include <memory>
#include <optional>
#include <string>

#include "game/bag/item_data.h"
#include "game/common/base_controller.h"
#include "game/myth/myth_data.h"
#include "game/myth/myth_view.h"
#include "runtime/event_system.h"
#include "runtime/models/role_data.h"

struct SCMythBattleCallBack;
struct SCMythShopBuyData;
struct SCMythXianJianInfo;
struct SCShenHuaEquipJueXingInfo;
struct SCMythEquipMoHuaInfo;

namespace RemindName {
// The awakening count and the attach-soul flag (MythDuanZao is their sum).
inline constexpr const char* MythJueXing = "MythJueXing";
inline constexpr const char* MythMoHua = "MythMoHua";
}  // namespace RemindName

class MythCtrl : public BaseController, public Singleton<MythCtrl> {
 public:
  MythCtrl();
  ~MythCtrl() override;
  // CSReqMythGoTo; each value 0 when not given (the tower's next floor).
  static void SetYueLingGoTo(std::optional<int> type = std::nullopt, std::optional<int> index = std::nullopt,
                             std::optional<int> mode_type = std::nullopt);
  // CSBuyItemMythShop with the store kind, the row's id and the count (each 0 when not given);
  // the caller handles no reply.
  static void BuyItemFromStore(int buy_type = 0, int buy_id = 0, int buy_count = 0);
  // CSShenQiJueXingEquip: raise the awakening of a season's special position.
  static void ReqJueXingUpgrade(int equip_type, int index);
  // CSMythEquipMohua: type 1 raises the attach soul of (page, position index); other types send
  // the type alone.
  static void EquipAttachSoulReq(int on_type, int country_type = 0, int slot = 0);
  // The four reminders' counts; 0 for another name.
  int GetRemindNum(const std::string& remind_name) const;

  void OnSCMythBattleCallBack(const SCMythBattleCallBack& msg);
  void OnSCMythShopBuyData(const SCMythShopBuyData& msg);
  void OnSCMythXianJianInfo(const SCMythXianJianInfo& msg);
  void OnSCShenHuaEquipJueXingInfo(const SCShenHuaEquipJueXingInfo& msg);
  void OnSCMythEquipMoHuaInfo(const SCMythEquipMoHuaInfo& msg);

  std::unique_ptr<MythView> view = std::make_unique<MythView>();
  std::unique_ptr<MythData> data = std::make_unique<MythData>();

 private:
  void EquipmentDataChangeCallback();
  void ItemDataChangeCallback(std::optional<int> item_id);
  void RoleDataCallback(OBJ_ATTR key);
  static void Recount(const char* remind_name);

  ScopedEvent sishengEquipChange;
  std::shared_ptr<ItemData::ChangeFn> itemdata_change_callback;
  std::shared_ptr<RoleData::AttrChangeFn> role_data_callback;
};
