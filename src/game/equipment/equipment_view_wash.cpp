// The workshop window's wash panel: what the frame runs of it without a tab, its guard on every
// tab show and the decision on the wash values the player has not accepted yet. The values come
// from the workshop model; the equipment is the panel's current one, none until a host shows
// the panel.
//
// Decision: the guard asks only while the panel has a current equipment, as the close warning
// does. Both answers act on that equipment; without one the question could change nothing and
// would come back on every tab show.
#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_enums.h"
#include "game/equipment/equipment_view.h"

namespace {

std::string EquipmentText(const char* key) {
  return Language::Instance ? Language::Instance->Text("Equipment", key) : std::string();
}

}  // namespace

bool EquipmentView::HasPendingWash() const {
  if (!EquipmentData::Instance) return false;
  const std::map<int, int64_t>& pending = EquipmentData::Instance->GetTempAppraisalAttrVal();
  for (int line = 1; line <= EQUIP_WASH_ATTR_COUNT; ++line)
    if (pending.count(line)) return true;
  return false;
}

bool EquipmentView::isCanContinueSelect() {
  if (!HasPendingWash() || !wash_.cur_wash_equip_data) return true;
  OpenWashAlert(false);
  return false;
}

void EquipmentView::OnClickChange() {
  if (!wash_.cur_wash_equip_data) return;
  EquipmentCtrl::sendEquipAppraisalAttrReplace(wash_.cur_wash_equip_data->series, 2);
}

void EquipmentView::GiveUpWashValues() {
  if (wash_.cur_wash_equip_data) EquipmentCtrl::sendEquipAppraisalAttrReplace(wash_.cur_wash_equip_data->series, 1);
  if (EquipmentData::Instance) EquipmentData::Instance->SetTempAppraisalAttrVal({});
  UpdateEquipWashAttrList();
}

void EquipmentView::OpenWashAlert(bool close_on_cancel) {
  if (!addAlert) {
    addAlert = std::make_unique<Alert>();
    addAlert->SetLableString(EquipmentText("WashRemindTips"));
    addAlert->SetOkString(EquipmentText("WashRemindOKStr"));
    addAlert->SetCancelString(EquipmentText("WashRemindCancelStr"));
  }
  // The alert lives no longer than the window (the release deletes it), so `this` outlives it.
  addAlert->SetOkFunc([this] { OnClickChange(); });
  addAlert->SetCancelFunc([this, close_on_cancel] {
    GiveUpWashValues();
    if (close_on_cancel) Close();
  });
  if (!addAlert->IsOpen()) addAlert->Open();
}

void EquipmentView::ReleaseWash() { wash_ = WashPanel{}; }
