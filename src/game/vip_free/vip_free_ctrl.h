#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/vip_free/vip_free_data.h"

class VipFreeView;

class VipFreeCtrl : public BaseController, public Singleton<VipFreeCtrl> {
 public:
  VipFreeCtrl();
  ~VipFreeCtrl() override;

  std::unique_ptr<VipFreeData> vip_free_data;
  // The tab the free-VIP window opens at.
  int GetShowIndex() const { return show_index; }
  int show_index = 1;
  // Closes the free-VIP window.
  void CloseView();
  // The VIP boss window (view name VipFree).
  std::unique_ptr<VipFreeView> view;
};
