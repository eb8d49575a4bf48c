#include "game/mainui/mainui_task.h"

#include "config/core/config_global.h"
#include "game/common/res_path.h"
#include "game/common/xui_base_view.h"
#include "game/login_cross/login_cross_ctrl.h"
#include "game/mainui/mainui_multi_layout.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/task_data.h"
#include "runtime/ui/xui.h"

MainuiTask::MainuiTask(MainuiView* view) : view_(view) { Instance = this; }

MainuiTask::~MainuiTask() {
  if (panel_) panel_->removeFromParent();
  if (Instance == this) Instance = nullptr;
}

void MainuiTask::Init(MainuiMultiLayout& root) {
  const Size screen = MainuiScreenSize();
  panel_ = MainuiMultiLayout::CreateMultiLayout(0, screen.height - OffsetY, {0, 1}, kSize, &root, kPanelZ);
  bottom_y_ = screen.height - OffsetY - kSize.height;
  if (Layout* tex = panel_->TextureLayout()) {
    auto bg = XUI::CreateImageViewScale9(0, 0, kSize.width, kSize.height, ResPath::GetMainui("task_bg"));
    bg->setAnchorPoint({0, 0});
    tex->addChild(std::move(bg));
  }
  RefreshAdaptNotchPos(true);
}

void MainuiTask::RefreshAdaptNotchPos(bool /*is_normal_view*/) {
  if (panel_) panel_->setPositionX(GetAdaptNotchUIOff(Config.MainUIOffDir.Left));
}

const std::vector<TaskVo>* MainuiTask::GetTaskList() const {
  return TaskData::Instance ? &TaskData::Instance->GetTaskList() : nullptr;
}

void MainuiTask::SetFubenShieldVisible(bool is_visible) {
  if (is_visible && LoginCrossCtrl::Instance && LoginCrossCtrl::Instance->IsInCrossServer()) is_visible = false;
  if (panel_) panel_->setVisible(is_visible);
  GlobalEventSystem::Fire(MainUIEventType::SHOW_MAINUI_TASK, is_visible);
}
