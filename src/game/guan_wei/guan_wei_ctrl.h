#pragma once
// GuanWeiCtrl: the official post and the item-equipment list. It owns the model (GuanWeiData) and
// the official post window GuanWeiView for the whole run. The server pushes the state by itself:
//
//   SCGuanWeiInfo        the level: stored, the upgrade tab redrawn while the window is open, the
//                        GuanWei reminder recounted
//   SCAllItemEquipList   the whole item-equipment list: stored; the heart-method equipment, the
//                        worn-equipment model's item-equipment suit level and the equipment star
//                        total are told. No redraw, recount or event
//   SCItemEquipList      one slot: the special-ring suits are told first; the entry is set where
//                        the stored list reaches (a slot below 0 is logged and dropped); the seal
//                        tab redrawn while open, GuanYinSys recounted, the heart-method equipment
//                        and the suit level told, then ITEM_EQUIP_CHANGE fired (also when no
//                        entry changed)
//   SCIsFightAndNum      the fight flags when the message carries them (the seal tab redrawn
//                        while open); GuanYinSys recounted in every case
//
// Every item-equipment family's put-on leaves from SendGuanYinEquipPutOnReq, through the wear
// service: the request goes out only from its callback. No request is checked for cost, opening
// level or fight count; the server answers what it allows.
//
// Gold and official post value changes redraw the upgrade tab while the window is open; every
// other-attribute change recounts GuanWei. Both reminders read 0 while the window may not be
// shown; the HUD icon's group (OfficialGroup) is both of them.
#include <cstdint>
#include <memory>
#include <string>

#include "game/common/base_controller.h"
#include "game/common/common_struct.h"
#include "game/guan_wei/guan_wei_data.h"
#include "runtime/models/role_data.h"

class GuanWeiView;
struct SCAllItemEquipList;
struct SCItemEquipList;
struct SCGuanWeiInfo;
struct SCIsFightAndNum;

class GuanWeiCtrl : public BaseController, public Singleton<GuanWeiCtrl> {
 public:
  GuanWeiCtrl();
  ~GuanWeiCtrl() override;
  GuanWeiCtrl(const GuanWeiCtrl&) = delete;
  GuanWeiCtrl& operator=(const GuanWeiCtrl&) = delete;

  void OnSCGuanWeiInfo(const SCGuanWeiInfo& msg);
  void OnAllItemEquipList(const SCAllItemEquipList& msg);
  void OnItemEquipList(const SCItemEquipList& msg);
  void OnSCIsFightAndNum(const SCIsFightAndNum& msg);

  // CSGuanWeiDataReq: one level up (from level 0: the activation).
  static void sendLevelUpCmd();
  // Puts on a piece of any item-equipment family: CSPutOnItemEquip {series}, sent from the wear
  // service's callback once the record passes its check; nothing is sent otherwise.
  static void SendGuanYinEquipPutOnReq(const ItemRecord& record);
  static void SendGuanYinEquipTookOffReq(int item_id);
  // Takes off every seal of the group (1 to 5).
  static void SendTakeOffAllEquipReq(int group);
  // Sets the group fighting (true) or stops it.
  static void SendFightReq(int group, bool is_fight);

  // The counter of GuanWei and GuanYinSys; 0 for either while the window may not be shown, 0 for
  // any other name.
  int GetRemind(const std::string& remind_name);

  std::unique_ptr<GuanWeiData> data;
  std::unique_ptr<GuanWeiView> view;
  // The fitting seals of the seal group the seal tab shows (the seal tab keeps it).
  int isJihuo = 0;

 private:
  void OnAttrChange(OBJ_ATTR key, int64_t value, int64_t old_value);
  void OnOtherAttrChange(OTHER_OBJ_ATTR key, int64_t value, int64_t old_value);
  void FlushOpen(int tab_index) const;

  // Held here only: the role model holds them weakly, so none outlives the controller.
  std::shared_ptr<RoleData::AttrChangeFn> attr_fn_;
  std::shared_ptr<RoleData::OtherAttrChangeFn> other_attr_fn_;
};
