#include "game/fuben/fuben_view/mount_equip_fb_view.h"

#include "game/common/view_def.h"

MountEquipFBView::MountEquipFBView() : XuiBaseView(ViewName::MountEquipFBView) {
  texture_path_list = {"res/xui/fuben_left.png", "res/xui/f_npc_dialog.png"};
  config_tab = {{"mount_equip_fb", 1, {0}}};
  is_any_click_close = true;
}

MountEquipFBView::~MountEquipFBView() { DeleteMe(); }
