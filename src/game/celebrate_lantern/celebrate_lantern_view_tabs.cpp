// The celebration's cheap gift boxes and flash sale tabs. Their layouts show; their
// drawing is not built yet, so their entry points do nothing (each is safe for a tab never built).
#include "game/celebrate_lantern/celebrate_lantern_view.h"

void CelebrateLanternView::InitMidAutumnView() {}
void CelebrateLanternView::OnFlushMidAutumnView() {}
void CelebrateLanternView::ReleaseMidAutumnCallBack() {}
void CelebrateLanternView::InitDiscountShopView() {}
void CelebrateLanternView::OnFlushDiscountShop() {}
void CelebrateLanternView::ReleaseDiscountShopCallBack() {}
void CelebrateLanternView::UpdateXunBaoTine(const TimeUtil::DHMS&) {}
