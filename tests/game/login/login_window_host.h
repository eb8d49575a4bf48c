#pragma once
// The login road with its real windows: the login host plus a headless stage, the shipped
// layout tables, the window manager and the node cleaner. The controller's windows are the real
// ones (LoginView, AgentLoginView, the role windows and the dialogs on Alert).
#include <memory>
#include <optional>

#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "game/common/ui_layout_modules.h"
#include "game/login/agent_login_view.h"
#include "game/login/login_host.h"
#include "game/login/login_view.h"
#include "game/login/login_windows.h"
#include "platform/host/image_source.h"
#include "platform/host/platform_host.h"
#include "runtime/main_loop.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/node_cleaner.h"
#include "runtime/view/view_manager.h"

class LoginWindowHost : public LoginHost {
 public:
  LoginWindowHost() : LoginHost(XuiLoginWindows()), registry_(Settings::AssetsDir()) {
    platform_ = std::make_unique<PlatformHost>(screen_w(), screen_h(), std::make_unique<MemoryImageSource>());
    hook_actions_ = core().loop().AddStageHook(FrameStage::Actions, "platform", [this](double dt) { platform_->Step(dt); });
    hook_draw_ = core().loop().AddStageHook(FrameStage::Draw, "platform", [this](double) { platform_->Draw(); });
    RegisterUiLayoutModules(registry_);
    config_ = std::make_unique<ConfigManager>();
    views_ = std::make_unique<ViewManager>();
    role_ = std::make_unique<RoleData>();
    cleaner_ = std::make_unique<NodeCleaner>();
  }
  ~LoginWindowHost() override {
    // The windows go before the stage they stand on.
    ctrl.reset();
    RunFrames(1);
    cleaner_.reset();
    role_.reset();
    views_.reset();
    config_.reset();
    core().loop().RemoveStageHook(hook_actions_);
    core().loop().RemoveStageHook(hook_draw_);
    platform_.reset();
  }

  LoginView& login_view() { return static_cast<LoginView&>(*ctrl->GetLoginView()); }
  AgentLoginView& account_view() { return static_cast<AgentLoginView&>(*ctrl->GetAgentLoginView()); }
  Director& director() { return platform_->director(); }

  // A tap at a point of the node (its centre by default).
  void TapNode(const Node* node, std::optional<Vec2> at = std::nullopt) {
    ASSERT_NE(node, nullptr);
    const Size s = node->getContentSize();
    const Vec2 p = node->convertToWorldSpace(at.value_or(Vec2(s.width / 2, s.height / 2)));
    director().GetEventDispatcher().DispatchTouch(TouchPhase::Began, 0, {p.x, p.y});
    director().GetEventDispatcher().DispatchTouch(TouchPhase::Ended, 0, {p.x, p.y});
  }
  bool Shown(const Node* n) const { return n && n->isVisibleInTree(); }

 private:
  ModuleRegistry registry_;
  std::unique_ptr<PlatformHost> platform_;
  std::unique_ptr<ConfigManager> config_;
  std::unique_ptr<ViewManager> views_;
  std::unique_ptr<RoleData> role_;
  std::unique_ptr<NodeCleaner> cleaner_;
  int hook_actions_ = 0, hook_draw_ = 0;
};
