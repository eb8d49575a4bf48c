#pragma once
// XianjianCtrl: the sword equipment. It owns the model (XianjianData), keeps it from
// SCXianjianEquipInfo and sends CSXianjianEquipOn. Its window is the sword tab of the current
// mount window, which it redraws through ZQMountCtrl::FlushXianjian after every worn set and
// every change of the role's current mount (the tab's tick follows the mount).
#include <cstdint>
#include <memory>

#include "game/common/base_controller.h"
#include "runtime/models/role_data.h"

class XianjianData;
struct SCXianjianEquipInfo;

class XianjianCtrl : public BaseController, public Singleton<XianjianCtrl> {
 public:
  XianjianCtrl();
  ~XianjianCtrl() override;

  XianjianData* GetData() const { return data_.get(); }

  // The sword equipment request: op_type 0 with a grade in series makes that grade's mount the
  // current mount; op_type 1 puts on the piece of that instance.
  static void CSXianjianEquipOn(int op_type, int64_t series);

  void OnXianjianEquipInfo(const SCXianjianEquipInfo& msg);

 private:
  void RoleDataChangeCallback(OBJ_ATTR key);

  std::unique_ptr<XianjianData> data_;
  std::shared_ptr<RoleData::AttrChangeFn> role_data_event_;
};
