#pragma once
// EquipStarCtrl: the equipment star feature. It owns the star model (`data`), the star window
// (`view`, under ViewName::EquipStarView) and the get-way popup (`equipStarGetWayView`, which
// has no view name: only OpenGetWay opens it). The feature sends and handles no message; the
// star total is read by other features through `data`.
#include <memory>

#include "game/common/base_controller.h"
#include "game/equip_star/equip_star_data.h"

class EquipStarView;
class EquipStarGetWayView;

class EquipStarCtrl : public BaseController, public Singleton<EquipStarCtrl> {
 public:
  EquipStarCtrl();
  ~EquipStarCtrl() override;

  // Records the total of the moment as data->lastEquipStar.
  static void UpdateEquipStar();
  static void OpenGetWay();
  void RegisterAllProtocls() {}

  std::unique_ptr<EquipStarData> data;
  std::unique_ptr<EquipStarView> view;
  std::unique_ptr<EquipStarGetWayView> equipStarGetWayView;
};
