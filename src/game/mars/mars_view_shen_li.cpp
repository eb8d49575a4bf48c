// The companion window's divine power tab. Its page is a placeholder layout until the feature comes; its
// build, redraw and release have nothing to do yet.
#include "game/mars/mars_view.h"

void MarsView::InitMarsShenLiView() {}
void MarsView::FlushMarsShenLiView() {}
void MarsView::ReleaseMarsShenLiView() {}
