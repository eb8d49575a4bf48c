// The refinement window's compose, awakening, demonizing and attach-soul tabs: the steps
// the frame routes to. Their content is not built yet: each step records that it ran, and the
// compose tab takes the pending compose selection once, at its next load.
#include "game/equip/equip_sys_view.h"

// ---------------------------------------------------------------------------------- compose

void EquipSysView::LoadCallBack_Compose() { RunStep("LoadCallBack_Compose"); }

void EquipSysView::ApplyPendingCompose() {
  if (!cps_index_1 || !cps_index_2) return;
  RunStep("ApplyPendingCompose");
  cps_index_1.reset();
  cps_index_2.reset();
}

void EquipSysView::OnFlushCompose(const XuiFlushParam& param_t) {
  if (param_t.count("remind")) FlushComposeRemind();
}

void EquipSysView::FlushComposeRemind() {}
void EquipSysView::ReleaseCallBack_Compose() {}

// ---------------------------------------------------------------------------------- awakening

void EquipSysView::InitJueXingView() { RunStep("InitJueXingView"); }
void EquipSysView::ShowJueXingView() { RunStep("ShowJueXingView"); }
void EquipSysView::UpdateJueXingView() { RunStep("UpdateJueXingView"); }
void EquipSysView::UpdateJueXingRemind() {}
void EquipSysView::UpdateJueXingTabbarRemind() {}
void EquipSysView::ReleaseJueXingView() {}

// ---------------------------------------------------------------------------------- demonizing

void EquipSysView::InitMoHuaView() { RunStep("InitMoHuaView"); }
void EquipSysView::ShowMoHuaView() { RunStep("ShowMoHuaView"); }
void EquipSysView::UpdateMoHuaView() { RunStep("UpdateMoHuaView"); }
void EquipSysView::UpdateMoHuaRemind() {}
void EquipSysView::UpdateMoHuaTabbarRemind() {}
void EquipSysView::ReleaseMoHuaView() {}

// ---------------------------------------------------------------------------------- attach soul

void EquipSysView::InitAttachSoul() { RunStep("InitAttachSoul"); }
void EquipSysView::ShowAttachSoulView() { RunStep("ShowAttachSoulView"); }
void EquipSysView::FlushSoulView() { RunStep("FlushSoulView"); }
void EquipSysView::UpdateFuHunTabbarRemind() {}
void EquipSysView::UpdateAttachSoulRemind() {}
void EquipSysView::ReleaseAttachSoulCallBack() {}
