#include "game/cross_king_battle/cross_king_battle_ctrl.h"

#include <filesystem>

#include "base/log.h"
#include "base/settings.h"
#include "config/text/text_tables.h"
#include "game/login/agent_adapter.h"
#include "game/login/login_controller.h"
#include "runtime/models/scene.h"

CrossKingBattleCtrl::CrossKingBattleCtrl()
    : Singleton(this, "[CrossKingBattleCtrl] Attemp to create a singleton twice !") {
  LoginController::OpenEnterExitCrossView = [](int show_type) {
    if (Instance) Instance->OpenEnterExitCrossView(show_type);
  };
  LoginController::CloseEnterExitCrossView = [] {
    if (Instance) Instance->CloseEnterExitCrossView();
  };
}

CrossKingBattleCtrl::~CrossKingBattleCtrl() {
  LoginController::OpenEnterExitCrossView = nullptr;
  LoginController::CloseEnterExitCrossView = nullptr;
}

void CrossKingBattleCtrl::OpenEnterExitCrossView(int show_type) {
  // The cross-server feature windows and the rules window close first; none is built yet, so
  // only the screen itself is set up here.
  EnterExitCrossView& v = enter_exit_view_;
  v.show_type = show_type;
  if (auto bg = AgentAdapter::HookText(AgentAdapter::Get().GetLoadingbgName)) {
    v.background = *bg;
  } else {
    const char* platform_bg = "res/platform_res/platform_first_bg.jpg";
    std::error_code ec;
    v.background = std::filesystem::exists(Settings::AssetsDir() + "/" + platform_bg, ec) ? platform_bg
                                                                                          : "res/xui/login/loading_bg_first.jpg";
  }
  const char* tip_key = show_type == kShowExit ? "ExitCenterServer" : "EnterCenterServer";
  v.tip = Language::Instance ? Language::Instance->Text("CrossKingBattle", tip_key) : std::string();
  v.percent = 100;
  v.open = true;
  ++v.open_count;
  Log("[CrossKingBattleCtrl] transfer screen open (type ", show_type, ")");
}

void CrossKingBattleCtrl::CloseEnterExitCrossView() {
  if (!enter_exit_view_.open) return;
  enter_exit_view_.open = false;
}

bool CrossKingBattleCtrl::IsInKingBattleScene() const {
  return king_battle_scene_id != 0 && Scene::Instance && Scene::Instance->GetSceneId() == king_battle_scene_id;
}
