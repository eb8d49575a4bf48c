#pragma once
// HallowCtrl: the hallow screens. It owns the model (HallowData) and the hallow window
// (HallowView, under ViewName::Hallow) and answers the four hallow reminders for RemindManager
// (group RemindGroupName::HallowGroup, the HUD icon's dot). The feature has no messages of its
// own: a synthesis goes out through EqComposeCtrl.
//
// The counts follow while the window is closed: every bag change recounts all four, a change
// of the worn god-hat slot recounts the bamboo hat, a profession or sex change the three
// synthesis reminders and a new server time all four (they read the open-server day).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/common/base_controller.h"
#include "runtime/models/callback_list.h"
#include "runtime/models/role_data.h"

class EquipData;
class HallowData;
class HallowView;
class ItemData;

class HallowCtrl : public BaseController, public Singleton<HallowCtrl> {
 public:
  HallowCtrl();
  ~HallowCtrl() override;

  HallowData* GetData() const { return data_.get(); }
  HallowView* GetView() const { return view_.get(); }

  void RegisterAllProtocols() {}
  // The counting function of the four hallow reminders; 0 for any other name.
  int GetRemindNum(const std::string& remind_name);

 private:
  void Subscribe();
  void RecountSynthesis();
  void RecountAll();

  std::unique_ptr<HallowView> view_;
  std::unique_ptr<HallowData> data_;
  ItemData* bag_owner_ = nullptr;
  std::shared_ptr<std::function<void(int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>)>> bag_fn_;
  CallbackHandle bag_handle_ = 0;
  EquipData* worn_owner_ = nullptr;
  CallbackHandle worn_handle_ = 0;
  RoleData* attr_owner_ = nullptr;
  std::shared_ptr<RoleData::AttrChangeFn> attr_fn_;
};
