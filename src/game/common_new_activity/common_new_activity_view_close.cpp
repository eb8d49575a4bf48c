// The festival host window: closing, the spring festival's title, and the release.
#include "game/common/res_path.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/common_new_activity_view.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/tabbar.h"

// Runs the festival host window's end of life: closing tells the open tab's page to stop, and
// release drops the tab bar, the pages and the 1 s tick. On close the first stop row for the
// current tab decides which call its page gets, and without a page nothing is called.
// ShowIndexCallBack only dresses the spring festival's window.
void CommonNewActivityView::CloseCallBack() {
  const CommonNewActivityData* store = Store();
  const std::vector<FestivalStop>* stops = store ? store->GetCloseStopList(view_name) : nullptr;
  if (!stops) return;
  for (const FestivalStop& stop : *stops) {
    if (stop.tab != tab_index) continue;
    CommonActivityRender* page = GetActivityRender(view_name, tab_index);
    if (!page) return;
    if (stop.call == FestivalStopCall::DirectStopTurn) {
      page->DirectStopTurn();
    } else {
      page->OnFlushRoleDice();
    }
    return;
  }
}

void CommonNewActivityView::ShowIndexCallBack(int /*index*/) {
  Node* title = titleImg.get();
  if (!title || FestivalViewNumber(view_name) != kSpringFestivalView) return;
  title->setPosition(kSpringTitleX, kSpringTitleY);
  if (auto* painting = dynamic_cast<ImageView*>(GetWidget("img_autoname_2"))) {
    // The laid-out size is put back after the load, so the new texture's own size cannot change
    // the painting's box.
    const Size keep = painting->getContentSize();
    painting->loadTexture(ResPath::GetFBigPainting("spring_festival_gift_pack_bg"));
    painting->setContentSize(keep);
  }
}

void CommonNewActivityView::ReleaseCallBack() {
  tabbar = nullptr;
  tabbar_.reset();
  ClearViewData();
  GlobalTimerQuest::CancelQuest(actTime_timer);
  // InitCommonActivityRemainTime starts a tick only at zero, so an old id left here would keep the
  // countdown from starting again.
  actTime_timer = 0;
  tab_index = 0;
  last_tab_view = nullptr;
}

void CommonNewActivityView::ClearViewData() {
  for (PageSlots& slots : render)
    for (auto& page : slots) {
      if (!page) continue;
      page->DeleteMe();
      page.reset();
    }
}
