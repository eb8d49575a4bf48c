#pragma once
// MountsCtrl: the mounts' controller: its model and the ride-equipment request.
#include <cstdint>
#include <memory>

#include "game/common/base_controller.h"
#include "game/mounts/mounts_data.h"

class MountsCtrl : public BaseController, public Singleton<MountsCtrl> {
 public:
  MountsCtrl();
  ~MountsCtrl() override;
  MountsData* GetData() const { return data.get(); }
  // CSTakeOnRideEquip: puts on the ride equipment of that instance.
  static void SendTakeOnRideEquip(int64_t series);

  std::unique_ptr<MountsData> data;
};
