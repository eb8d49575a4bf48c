#include "game/auction_company/auction_company_ctrl.h"

AuctionCompanyCtrl::AuctionCompanyCtrl()
    : Singleton(this, "[AuctionCompanyCtrl] Attemp to create a singleton twice !") {}
