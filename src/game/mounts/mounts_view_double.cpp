// The mount window's double-ride tab: its page is a placeholder for now.
#include "game/mounts/mounts_view.h"

void MountsView::InitDoubleMountsView() {}
void MountsView::FlushDoubleMountsView() {}
void MountsView::ReleaseDoubleMounts() {}
