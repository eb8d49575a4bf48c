#pragma once
// MedalCtrl: the medal book. It owns the model (MedalData) and the window (MedalView), keeps the
// levels SCMedalInfo pushes, counts the MedalView reminder (HUD group MedalGroup) and sends the
// upgrade request. The reminder is recounted, and the window redrawn, after every SCMedalInfo,
// every bag change of an item some level costs, and every change of the role attribute of a
// currency some level costs. Every subscription is undone with the controller.
#include <memory>
#include <optional>
#include <string>

#include "game/bag/item_data.h"
#include "game/common/base_controller.h"
#include "game/medal/medal_data.h"
#include "runtime/models/role_data.h"

class MedalView;

class MedalCtrl : public BaseController, public Singleton<MedalCtrl> {
 public:
  MedalCtrl();
  ~MedalCtrl() override;
  MedalCtrl(const MedalCtrl&) = delete;
  MedalCtrl& operator=(const MedalCtrl&) = delete;

  static void SendMedalUpgrade(int page, int index);
  void OnMedalInfo(const SCMedalInfo& msg);
  // The MedalView count; 0 for any other name.
  int GetRemindNum(const std::string& remind_name) const;
  void OnItemChange(int change_type, std::optional<int> item_id);

  MedalData& data() { return *data_; }
  MedalView* view() const { return view_.get(); }

 private:
  void Recount() const;
  void OnCurrencyChange(bool other, int key);

  std::unique_ptr<MedalView> view_;
  std::unique_ptr<MedalData> data_;
  std::shared_ptr<ItemData::ChangeFn> bag_fn_;
  ItemData* bag_owner_ = nullptr;
  std::shared_ptr<RoleData::AttrChangeFn> attr_fn_;
  std::shared_ptr<RoleData::OtherAttrChangeFn> other_attr_fn_;
  RoleData* attr_owner_ = nullptr;
};
