/*
 * Binds the second hunt's window and its two row renders to the shared hunt classes by passing
 * each the same LingLongExploreTwoCtrl::kTraits.
 */
#include "game/ling_long_explore_two/ling_long_explore_two_view.h"

#include "game/ling_long_explore/ling_long_explore_renders.h"
#include "game/ling_long_explore_two/ling_long_explore_two_ctrl.h"

LingLongExploreTwoView::LingLongExploreTwoView() : LingLongExploreHuntView(LingLongExploreTwoCtrl::kTraits) {}

AddUpRecordTwoRender::AddUpRecordTwoRender() : LingLongAddUpRender(LingLongExploreTwoCtrl::kTraits) {}

TreasureRecycleRender::TreasureRecycleRender() : LingLongRecycleRender(LingLongExploreTwoCtrl::kTraits) {}
