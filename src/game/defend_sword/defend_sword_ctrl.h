#pragma once
// DefendSwordCtrl: the flying-sword suit feature. It owns the model (`data`) and the suit window
// (`view`, under ViewName::DefendSwordView), counts the reminder RemindName::DefendSword (the
// HUD's flying-sword icon shows its group), redraws the window when the ride attributes or the
// flying-sword pieces of the bag change, and sends the one request of the feature: the ride
// appearance change.
#include <memory>

#include "game/bag/item_data.h"
#include "game/common/base_controller.h"
#include "game/defend_sword/defend_sword_data.h"
#include "runtime/models/role_data.h"

class DefendSwordView;

namespace RemindName {
inline constexpr const char* DefendSword = "DefendSword";
}  // namespace RemindName

namespace RemindGroupName {
// The HUD's flying-sword icon ("39") shows this group.
inline constexpr const char* FlyingSwordGroup = "FlyingSwordGroup";
}  // namespace RemindGroupName

class DefendSwordCtrl : public BaseController, public Singleton<DefendSwordCtrl> {
 public:
  DefendSwordCtrl();
  ~DefendSwordCtrl() override;

  // Sends CSRideMountChangeAppear with the appearance id (0 when none).
  static void ReqChangeSkin(int skinid = 0);
  void RoleDataChangeCallback(OBJ_ATTR key, int64_t value);
  // A flying-sword piece added, changed or removed, or a full bag list: the reminder is
  // recounted and the window redrawn.
  void OnItemChangeCallBack(int change_type, std::optional<int> item_id);
  int GetRemind(const std::string& remind_name) const;
  void RegisterAllProtocols() {}

  std::unique_ptr<DefendSwordData> data;
  std::unique_ptr<DefendSwordView> view;

 private:
  void Recount();
  void FlushView();
  std::shared_ptr<ItemData::ChangeFn> item_change_call_back;
  std::shared_ptr<RoleData::AttrChangeFn> role_data_event_;
};
