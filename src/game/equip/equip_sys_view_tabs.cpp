// The refinement window's awakening, demonizing and attach-soul tabs: the steps the frame routes
// to. Their content is not built yet: each step records that it ran.
#include "game/equip/equip_sys_view.h"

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
