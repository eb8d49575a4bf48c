/*
 * Builds the star model before the two windows and guards both static entry points, which do
 * nothing while the controller or the member they need is absent.
 */
#include "game/equip_star/equip_star_ctrl.h"

#include "game/equip_star/equip_star_view.h"

EquipStarCtrl::EquipStarCtrl()
    : Singleton(this, "[EquipStarCtrl]:Attempt to create singleton twice!"),
      data(std::make_unique<EquipStarData>()),
      view(std::make_unique<EquipStarView>()),
      equipStarGetWayView(std::make_unique<EquipStarGetWayView>()) {
  RegisterAllProtocls();
}

EquipStarCtrl::~EquipStarCtrl() {
  // Windows go before the model they read.
  equipStarGetWayView.reset();
  view.reset();
  data.reset();
}

void EquipStarCtrl::UpdateEquipStar() {
  if (Instance && Instance->data) Instance->data->lastEquipStar = Instance->data->GetEquipStarByType();
}

void EquipStarCtrl::OpenGetWay() {
  if (Instance && Instance->equipStarGetWayView) Instance->equipStarGetWayView->Open();
}
