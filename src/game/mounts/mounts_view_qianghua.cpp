// The mount window's ride-equipment strengthen tab: its page is a placeholder for now.
#include "game/mounts/mounts_view.h"

void MountsView::initMountsQianghua() {}
void MountsView::ShowFirstCell() {}
void MountsView::UpdateQianghuaCells(bool, std::optional<int>, std::optional<int>, const std::string&) {}
void MountsView::UpdateShowData(std::optional<int>) {}
void MountsView::ReleaseMountsQianghua() {}
