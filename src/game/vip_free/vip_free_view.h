#pragma once
// VipFree: the VIP boss window the VIP boss dungeon returns to. It opens and closes; its screens
// come with the free VIP's own work.
#include "game/common/xui_base_view.h"

namespace ViewName {
// The VIP boss window the VIP boss dungeon returns to.
inline constexpr const char* VipFree = "VipFree";
}  // namespace ViewName

class VipFreeView : public XuiBaseView {
 public:
  VipFreeView();
  ~VipFreeView() override;
};
