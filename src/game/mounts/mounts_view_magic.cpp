// The mount window's magic skin tab: its page is a placeholder for now.
#include "game/mounts/mounts_view.h"

void MountsView::InitMagicMountsView() {}
void MountsView::FlushMagicMountsView() {}
void MountsView::ReleaseMagicMounts() {}
