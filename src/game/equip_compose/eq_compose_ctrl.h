#pragma once
// EqComposeCtrl: equipment synthesis. It owns the model (EqComposeData) and the synthesis
// window (EqComposeView, under ViewName::EqCompose), handles the synthesis answer and is the
// only sender of the synthesis request, which the hallow screens use too.
//
// It counts the three synthesis reminders (tabs 1, 3 and 4) for RemindManager and recounts them
// on every bag change, so the HUD icon's dot and the window's tab dots follow the bag while the
// window is closed, and on a profession change. Tab 2's reminder has no counting function.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/common/base_controller.h"
#include "runtime/models/callback_list.h"
#include "runtime/models/role_data.h"

class EqComposeData;
class EqComposeView;
class ItemData;
struct SCComposeEquipResult;

namespace ViewName {
inline constexpr const char* EqCompose = "EqCompose";
}  // namespace ViewName

class EqComposeCtrl : public BaseController, public Singleton<EqComposeCtrl> {
 public:
  EqComposeCtrl();
  ~EqComposeCtrl() override;

  EqComposeData* GetData() const { return data_.get(); }
  EqComposeView* GetView() const { return view_.get(); }

  void RegisterAllProtocals();
  void OnComposeEquipResult(const SCComposeEquipResult& msg);
  // Sends the six values unchanged; the callers have checked the material.
  static void SendComposeEquipGem(int compose_type, int compose_index, int item_index, int stone_type, int item_id,
                                  int is_onekey_compose);
  // The counting function of the three synthesis reminders; 0 for any other name.
  int GetRemindEqComposeSign(const std::string& remind_name);
  // The three counted reminders, in tab order.
  static const char* const* CountedReminds();
  static constexpr int kCountedReminds = 3;

 private:
  void Subscribe();
  void RecountReminds();

  std::unique_ptr<EqComposeData> data_;
  std::unique_ptr<EqComposeView> view_;
  ItemData* bag_owner_ = nullptr;
  // Held here: the bag keeps its listeners weakly.
  std::shared_ptr<std::function<void(int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>)>> bag_fn_;
  CallbackHandle bag_handle_ = 0;
  RoleData* attr_owner_ = nullptr;
  std::shared_ptr<RoleData::AttrChangeFn> attr_fn_;
};
