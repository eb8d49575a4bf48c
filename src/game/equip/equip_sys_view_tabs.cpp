// The refinement window's attach-soul tab: the steps the frame routes to. Its content is not
// built yet: each step records that it ran.
#include "game/equip/equip_sys_view.h"

// ---------------------------------------------------------------------------------- attach soul

void EquipSysView::InitAttachSoul() { RunStep("InitAttachSoul"); }
void EquipSysView::ShowAttachSoulView() { RunStep("ShowAttachSoulView"); }
void EquipSysView::FlushSoulView() { RunStep("FlushSoulView"); }
void EquipSysView::UpdateFuHunTabbarRemind() {}
void EquipSysView::UpdateAttachSoulRemind() {}
void EquipSysView::ReleaseAttachSoulCallBack() {}
