/*
 * Notes the tab and key of each flush asked of the window, then passes it on to the base view.
 */
#include "game/boss_reward/boss_reward_view.h"

TreasureBountyView::TreasureBountyView() : XuiBaseView(ViewName::OpenserviceTreasure) {}

TreasureBountyView::~TreasureBountyView() { DeleteMe(); }

void TreasureBountyView::Flush(int index, const std::string& key, const ViewValue& value) {
  flushes_.emplace_back(index, key);
  XuiBaseView::Flush(index, key, value);
}
