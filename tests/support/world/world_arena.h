#pragma once
// The arena window from its HUD icon "165", as a new role of the cross-server scenario reaches it:
// the welcome, the function-opening tips and the better helmet's quick wear passed, the bounty
// panel put away, the icon tapped where it shows. True once the window is open with its tab strip.
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/cross_king_battle/cross_king_battle_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

inline bool OpenArenaFromHud(WorldFixture& w) {
  if (!w.PassWelcome() || !w.PassFuncOpenTips() || !w.PassBetterHelmet()) return false;
  ViewManager::Instance->Close("BossBountyView");
  if (!w.RunUntil([] {
        MainUiIcon* icon = MainuiCtrl::Instance->GetUiIcon("165");
        return icon && icon->IsVisible();
      }))
    return false;
  TapHud(w, MainuiCtrl::Instance->GetUiIcon("165")->GetView()->TextureLayout());
  CrossKingBattleView& arena = *CrossKingBattleCtrl::Instance->GetView();
  if (!w.RunUntil([&] { return arena.IsOpen() && arena.IsLoaded() && arena.GetTabbar(); })) return false;
  w.Step();
  return true;
}
