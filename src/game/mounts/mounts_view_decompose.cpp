// The mount window's equipment decompose tab: its page is a placeholder for now.
#include "game/mounts/mounts_view.h"

void MountsView::initMountsDecompose() {}
void MountsView::FlushDecompose() {}
void MountsView::ReleaseMountsDecompose() {}
