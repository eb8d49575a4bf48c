#include "game/boss_bounty/boss_bounty_ctrl.h"

BossBountyCtrl::BossBountyCtrl() : Singleton(this, "[BossBountyCtrl] Attemp to create a singleton twice !") {}
