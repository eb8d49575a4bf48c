#pragma once
// OtherCtrl: owns OtherData, the server-wide facts (opening and merge times) that TimeCtrl fills
// from the server's time message and the features gate on.
#include <memory>

#include "game/common/base_controller.h"
#include "runtime/models/other_data.h"

class OtherCtrl : public BaseController, public Singleton<OtherCtrl> {
 public:
  OtherCtrl();
  OtherData* data() { return data_.get(); }

 private:
  std::unique_ptr<OtherData> data_;
};
