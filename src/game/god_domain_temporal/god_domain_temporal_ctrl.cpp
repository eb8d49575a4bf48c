#include "game/god_domain_temporal/god_domain_temporal_ctrl.h"

GodDomainTemporalCtrl::GodDomainTemporalCtrl()
    : Singleton(this, "[GodDomainTemporalCtrl] Attemp to create a singleton twice !") {}
