// MainUiIconbar: the fold of the top area (by the arrow, by a target head, by the HUD's
// states), recording and restoring it, and the shields dungeons and cross-server scenes use.
//
// The hidden flag follows every request, whether or not the fold changes: a fold of a folded
// bar still sets it, an unfold that is refused (the cross-server battlefield) still clears it,
// so the next re-layout shows the top area by the rule of the state asked for.
#include "config/core/config_global.h"
#include "config/tables/mainui_icon_table.h"
#include "game/common/view_def.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "runtime/models/scene.h"

void MainUiIconbar::OnClickArrow() {
  if (is_arrow_up) {
    HideIconBar();
  } else {
    ShowIconBar(false);
  }
  MainUiIconbar::SetFreePanelVisible(true);
}

void MainUiIconbar::OnSetIconVisible(bool visible) {
  if (visible) {
    ShowIconBar(false);
  } else {
    HideIconBar();
  }
  MainUiIconbar::SetFreePanelVisible(true);
}

void MainUiIconbar::ShowIconBar(bool from_passive) {
  is_active_hide = false;
  if (CrossKingBattleCtrl::Instance && CrossKingBattleCtrl::Instance->IsInBattlefieldScene()) return;
  if ((from_passive && IsMultiGuaJi()) || is_arrow_up || !cfg_) return;
  if (MainuiHeadBar* head = view_ ? view_->GetHeadbar() : nullptr) head->SetBossLayoutVisible(false);
  is_arrow_up = true;
  if (Node* a = arrow_.get()) a->setScaleY(-1);
  layout_top2_->setVisible(true);
  for (MainUiIcon* icon : top2_list_) {
    const FunIconCfg& row = *icon->GetRow();
    icon->SetVisible(CanShow(row) && !InList(cfg_->MainViewTop2AreaOnlyHideShowList, row.view_name));
  }
  const bool activity = ActivityShown();
  if (Node* cell = boss_cell_.get()) cell->setVisible(CanShowView(ViewName::Boss));
  HandleTop2IconListShow(activity);
  if (MainuiSmallParts* small = view_ ? view_->GetSmallparts() : nullptr) small->VisibleBtnBack(false);
}

void MainUiIconbar::HideIconBar() {
  is_active_hide = true;
  if (!is_arrow_up || !cfg_) return;
  is_arrow_up = false;
  if (Node* a = arrow_.get()) a->setScaleY(1);
  if (MainuiHeadBar* head = view_ ? view_->GetHeadbar() : nullptr) head->SetBossLayoutVisible(true);
  // The fold also counts the scenes of MainViewSpHandleSceneId, which the re-layout does not.
  const int scene_id = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  auto sp = Config.MainViewSpHandleSceneId.find(scene_id);
  const bool boss_scene = IsBossScene() || (sp != Config.MainViewSpHandleSceneId.end() && sp->second);
  for (MainUiIcon* icon : top2_list_) {
    const FunIconCfg& row = *icon->GetRow();
    icon->SetVisible(InList(cfg_->MainViewTop2AreaHideShowList, row.view_name) && !boss_scene && CanShow(row));
  }
  if (Node* cell = boss_cell_.get()) cell->setVisible(false);
  const bool activity = ActivityShown();
  if (MainuiSmallParts* small = view_ ? view_->GetSmallparts() : nullptr) small->isShowMultiGuajiIcon();
  HandleTop2IconListShow(activity);
}

void MainUiIconbar::OnPassiveChangeState(bool is_show) {
  if (is_show) {
    HideIconBar();
    return;
  }
  const bool simplified = simplifyMode || (view_ && view_->GetSimplifyMode());
  if (is_active_hide && !simplified) ShowIconBar(true);
}

// ---- record and restore ----

void MainUiIconbar::RecordShowMenu() {
  blayout_top2 = layout_top2_ && layout_top2_->isVisible();
  blayout_top4 = layout_top4_ && layout_top4_->isVisible();
}

void MainUiIconbar::SimplifyMode(bool is_record) {
  if (is_record) RecordShowMenu();
  HideIconBar();
  if (layout_top4_) layout_top4_->setVisible(false);
  simplifyMode = true;
  SetChangeProfressionVisible();
  SetProfAwakenVisible();
}

void MainUiIconbar::ResetShowState() {
  if (blayout_top2.value_or(false)) {
    ShowIconBar(false);
  } else {
    HideIconBar();
  }
  if (layout_top4_) layout_top4_->setVisible(blayout_top4.value_or(false));
  simplifyMode = false;
  SetChangeProfressionVisible();
  SetProfAwakenVisible();
}

// ---- shields ----

void MainUiIconbar::SetFubenShieldVisible(bool visible) {
  if (layout_top2_) layout_top2_->setVisible(visible);
  is_active_hide = !visible;
}

void MainUiIconbar::SetFubenShieldVisibleTwo(bool visible) {
  if (Node* n = arrow_.get()) n->setVisible(visible);
  if (Node* n = arrow_bg_.get()) n->setVisible(visible);
}

void MainUiIconbar::SetFubenShieldVisibleThree(bool visible) {
  MainUiIconbar::SetFubenShieldVisibleTwo(visible);
  SetChangeProfressionVisible(visible);
  SetProfAwakenVisible(visible);
}

void MainUiIconbar::SetMapLayoutVisble(bool visible) {
  if (layout_top3_) layout_top3_->setVisible(visible);
}

void MainUiIconbar::SetOtherIconVisible(bool visible) {
  if (daily_icon_) daily_icon_->SetVisible(visible);
  if (liveness_icon_) liveness_icon_->SetVisible(visible);
}
