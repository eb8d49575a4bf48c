// The mount window's soul infusion tab: its page is a placeholder for now.
#include "game/mounts/mounts_view.h"

void MountsView::InitMountsZhuHun() {}
void MountsView::FlushMountsZhuHun() {}
void MountsView::ReleaseMountsZhuHun() {}
