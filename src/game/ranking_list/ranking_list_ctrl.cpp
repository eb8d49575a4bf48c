/*
 * Defines the constructor, which passes this object and its duplicate-creation message to the
 * Singleton base.
 */
#include "game/ranking_list/ranking_list_ctrl.h"

RankingListCtrl::RankingListCtrl() : Singleton(this, "[RankingListCtrl] Attemp to create a singleton twice !") {}
