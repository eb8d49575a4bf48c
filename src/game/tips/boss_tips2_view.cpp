/*
 * Configures a modal window from the tips layout that closes on any click.
 */
#include "game/tips/boss_tips2_view.h"

#include "game/common/view_def.h"

BossTips2View::BossTips2View() : XuiBaseView(ViewName::BossTips2) {
  is_modal = true;
  is_any_click_close = true;
  zorder = 10;
  config_tab = {{kLayout, 2, {0}}};
}

BossTips2View::~BossTips2View() { DeleteMe(); }
