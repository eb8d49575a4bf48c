#pragma once
// The bag controller over the message sink: the role, the bag fixture's item tables and small bag,
// storage and recycle tables of its own, the controller and a recorder under the bag window's
// name. What the controller's test files share; its set-up is compiled once, in bag_host.cpp.
#include <memory>
#include <utility>

#include "bag_host.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "protocol/bag_msg.h"
#include "support/net_host.h"

class BagCtrlTest : public NetHost {
 protected:
  BagCtrlTest();
  ~BagCtrlTest() override;
  template <class SC>
  void In(SC msg) {
    sink().Inject(std::move(msg));
    Step(0);
  }
  BagCtrl& ctrl() { return *ctrl_; }
  BagData& data() { return ctrl_->bag_data(); }

  TextTablesHost texts_;
  std::unique_ptr<ViewManager> views_;
  std::unique_ptr<RoleData> role_;
  std::unique_ptr<BagCtrl> ctrl_;
  std::unique_ptr<FlushRecorder> bag_view_;
};
