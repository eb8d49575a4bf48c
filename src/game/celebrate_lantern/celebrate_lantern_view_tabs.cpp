// The celebration's cheap gift boxes tab. Its layout shows; its drawing is not built yet, so its
// entry points do nothing (each is safe for a tab never built).
#include "game/celebrate_lantern/celebrate_lantern_view.h"

void CelebrateLanternView::InitMidAutumnView() {}
void CelebrateLanternView::OnFlushMidAutumnView() {}
void CelebrateLanternView::ReleaseMidAutumnCallBack() {}
