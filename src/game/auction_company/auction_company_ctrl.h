#pragma once
#include "game/common/base_controller.h"

class AuctionCompanyCtrl : public BaseController, public Singleton<AuctionCompanyCtrl> {
 public:
  AuctionCompanyCtrl();
};
