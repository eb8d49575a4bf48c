// The companion window's life stones tab. Its page is a placeholder layout until the feature comes; its
// build, redraw and release have nothing to do yet.
#include "game/mars/mars_view.h"

void MarsView::InitMarsViewLifeStoneStrong() {}
void MarsView::FlushMarsViewLifeStoneStrong() {}
void MarsView::ReleaseMarsViewLifeStoneStrong() {}
