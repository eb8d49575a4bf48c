/*
 * Declares a singleton controller that adds only a constructor to its bases.
 */
#pragma once
#include "game/common/base_controller.h"

class RankingListCtrl : public BaseController, public Singleton<RankingListCtrl> {
 public:
  RankingListCtrl();
};
