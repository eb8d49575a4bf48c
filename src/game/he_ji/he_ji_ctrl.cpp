/*
 * Translates bag, equipment and skill changes into keyed flushes of a single tab, so that each
 * kind of change names the part to redraw. The constructor subscribes and creates the suit model;
 * the destructor undoes the direct binding and the bag callback itself.
 */
#include "game/he_ji/he_ji_ctrl.h"

#include "game/common/view_def.h"
#include "game/mars/mars_ctrl.h"
#include "runtime/event_types.h"
#include "runtime/view/view_manager.h"

namespace {

void FlushHeJi(const std::string& key, const ViewValue& value = ViewValue::List({"all"})) {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Mars, TabIndex::mars_heji, key, value);
}

}  // namespace

HeJiCtrl::HeJiCtrl() : Singleton(this, "[HeJiCtrl] Attemp to create a singleton twice !") {
  // The callback is kept in a member because the destructor must hand the same object back to
  // unregister it.
  itemdata_change_callback = std::make_shared<ItemData::ChangeFn>(
      [this](int type, std::optional<int> id, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
        ItemDataChangeCallback(type, id);
      });
  if (ItemData::Instance) ItemData::Instance->NotifyDataChangeCallBack(itemdata_change_callback);
  if (GlobalEventSystem::Instance)
    fu_wen_equip_event_ = ScopedEvent(GlobalEventSystem::Bind(OtherEventType::ITEM_EQUIP_CHANGE, [this] { OnFuWenEquipChange(); }));
  data = std::make_unique<HeJiData>();
  RegisterGlobalEvent(OtherEventType::ITEM_EQUIP_CHANGE, [this] { OnItemEquipChange(); });
  RegisterGlobalEvent(OtherEventType::UPGRADE_SKILL, [this] { OnSkillLevelChange(); });
}

HeJiCtrl::~HeJiCtrl() {
  // The bound lambda captures this, so the binding is released before the model goes.
  fu_wen_equip_event_ = ScopedEvent();
  data.reset();
  if (ItemData::Instance) ItemData::Instance->UnNotifyDataChangeCallBack(itemdata_change_callback);
}

void HeJiCtrl::ItemDataChangeCallback(int /*change_type*/, std::optional<int> item_id) {
  // A bag change without an item id has nothing to name and flushes nothing.
  if (!item_id) return;
  FlushHeJi("add", ViewValue::Map({{"itemId", *item_id}}));
}

void HeJiCtrl::OnFuWenEquipChange() { FlushHeJi("rightUp"); }

void HeJiCtrl::OnItemEquipChange() { FlushHeJi("cell"); }

void HeJiCtrl::OnSkillLevelChange() { FlushHeJi("skill"); }
