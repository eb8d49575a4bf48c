// The workshop window's wash panel: what the frame runs of it without a tab, its guard on every
// tab show and the decision on the wash values the player has not accepted yet. The values come
// from the workshop model; the equipment is the panel's current one, none until a host shows
// the panel.
//
// The guard asks whenever the pending list holds a line, as the grids' select guard does. Both
// answers act on the panel's equipment, else on the pending state's own equipment, so that a
// decision can always be made and the question does not come back at every tab show. Taking the
// values (OK) and giving them up (cancel, or closing the alert) both empty the pending list.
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
  if (!HasPendingWash()) return true;
  OpenWashAlert(false);
  return false;
}

int64_t EquipmentView::WashDecisionSeries() const {
  if (wash_.cur_wash_equip_data) return wash_.cur_wash_equip_data->series;
  return EquipmentData::Instance ? EquipmentData::Instance->GetTempAppraisalEquipSeries() : 0;
}

void EquipmentView::OnClickChange() {
  const int64_t series = WashDecisionSeries();
  if (series == 0) return;
  EquipmentCtrl::sendEquipAppraisalAttrReplace(series, 2);
  if (EquipmentData::Instance) EquipmentData::Instance->SetTempAppraisalAttrVal({});
  UpdateEquipWashAttrList();
}

void EquipmentView::GiveUpWashValues() {
  if (const int64_t series = WashDecisionSeries(); series != 0) EquipmentCtrl::sendEquipAppraisalAttrReplace(series, 1);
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
  // Closing the alert keeps the old lines, as cancel does, but leaves the window as it is.
  addAlert->SetCloseFunc([this] { GiveUpWashValues(); });
  if (!addAlert->IsOpen()) addAlert->Open();
}

void EquipmentView::ReleaseWash() { wash_ = WashPanel{}; }
