#pragma once
// GoldenBodyCtrl: the golden body. It owns the model (GoldenBodyData) and the three windows for
// the whole run: GoldenBodyView (GoldenBody), GoldenBodyTipsView (GoldenBodyTips) and
// GoldenBodyAllRro (GoldenBodyAllRro), each reached by its view name. It handles no server
// message: the level and the circle soul arrive as role attributes, the worn pieces as
// worn-equipment changes. What it does with them:
//
// - the circle or the role level changed: the GoldenBody reminder is recounted;
// - the circle soul changed: the window's upgrade tab redraws (when shown), then the recount;
// - the golden body level changed: the recount and, on the open window, the upgrade effect and
//   the upgrade tab's redraw;
// - a worn position changed: the open window's equipment tab updates that position's cell;
//   while the window is closed a piece landing in a golden-body position opens the three-second
//   pop-up with that position marked. A whole-list reload opens nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/models/callback_list.h"
#include "game/common/base_controller.h"
#include "game/golden_body/golden_body_data.h"
#include "runtime/models/role_data.h"

class GoldenBodyView;
class GoldenBodyTipsView;
class GoldenBodyAllRro;

class GoldenBodyCtrl : public BaseController, public Singleton<GoldenBodyCtrl> {
 public:
  // The upgrade effect and where it plays in the window.
  static constexpr int kUpgradeEffect = 1000;
  static constexpr float kUpgradeEffectX = 320, kUpgradeEffectY = 420;

  GoldenBodyCtrl();
  ~GoldenBodyCtrl() override;
  GoldenBodyCtrl(const GoldenBodyCtrl&) = delete;
  GoldenBodyCtrl& operator=(const GoldenBodyCtrl&) = delete;

  // CSReqGoldenBodyInfo: activates the golden body at level 0, else raises it a level.
  static void SendGoldenBodyReq();
  // CSGoldenBodyWearEquip {series}: wears that bag piece in the golden body.
  static void SendGoldenBodyWearReq(int64_t series);
  // The GoldenBody count; 0 for any other name.
  static int GetRemindNum(const std::string& remind_name);

  void OnRoleAttrChange(OBJ_ATTR key);
  void OnEquipDataChange(int slot, int64_t series);

  std::unique_ptr<GoldenBodyData> data = std::make_unique<GoldenBodyData>();
  std::unique_ptr<GoldenBodyView> view;
  std::unique_ptr<GoldenBodyTipsView> tips_view;
  std::unique_ptr<GoldenBodyAllRro> all_attr_view;

 private:
  std::shared_ptr<RoleData::AttrChangeFn> attr_fn_;
  CallbackHandle equip_handle_;
};
