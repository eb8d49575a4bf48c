// The current mount window's sword equipment tab: its page is a placeholder until the sword
// equipment feature it reads exists; build, redraw and release have nothing to do yet.
#include "game/zq_mount/zq_mount_view.h"

void ZQMountView::InitXianjian() {}
void ZQMountView::FlushXianjian() {}
void ZQMountView::ReleaseXianjian() {}
