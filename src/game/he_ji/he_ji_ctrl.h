#pragma once
// HeJiCtrl: the joint-skill suits. It has no messages of its own: it turns bag changes, seal
// changes and skill upgrades into flushes of the companion window's joint-skill tab (Mars at
// mars_heji), and owns HeJiData.
//
//   a bag change naming an item id  -> "add" {itemId}
//   ITEM_EQUIP_CHANGE (bound directly) -> "rightUp"
//   ITEM_EQUIP_CHANGE (at most once per frame clock value) -> "cell"
//   UPGRADE_SKILL (at most once per frame clock value) -> "skill"
#include <memory>
#include <optional>

#include "game/bag/item_data.h"
#include "game/common/base_controller.h"
#include "game/he_ji/he_ji_data.h"
#include "runtime/event_system.h"

class HeJiCtrl : public BaseController, public Singleton<HeJiCtrl> {
 public:
  HeJiCtrl();
  ~HeJiCtrl() override;
  HeJiData* GetData() const { return data.get(); }

  void ItemDataChangeCallback(int change_type, std::optional<int> item_id);
  void OnFuWenEquipChange();
  void OnItemEquipChange();
  void OnSkillLevelChange();

 private:
  std::shared_ptr<ItemData::ChangeFn> itemdata_change_callback;
  ScopedEvent fu_wen_equip_event_;
  std::unique_ptr<HeJiData> data;
};
