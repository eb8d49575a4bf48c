// CommonOTActivityView: closing and release.
#include "game/common_ot_activity/common_ot_activity_view.h"
#include "game/common_ot_activity/ot_base_render.h"
#include "runtime/ui/tabbar.h"

// Closing cancels the pending tab choice but keeps the bar, pages and tick, which only the release
// drops.
void CommonOTActivityView::CloseCallBack() {
  choice_pending_ = false;
  choice_request_.reset();
  if (CommonOTActivityBaseRender* dice = ShownDiceBoard()) dice->CloseLickMan();
}

void CommonOTActivityView::ReleaseCallBack() {
  tabbar = nullptr;
  tabbar_.reset();
  tick_.Reset();
  // Cleared before pages_, which owns the page it points to.
  cur_page_ = nullptr;
  pages_.clear();
  choice_pending_ = false;
  choice_request_.reset();
  def_index = 1;
}
