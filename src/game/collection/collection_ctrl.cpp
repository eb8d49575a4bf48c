#include "game/collection/collection_ctrl.h"

CollectionCtrl::CollectionCtrl() : Singleton(this, "[CollectionCtrl] Attemp to create a singleton twice !") {}
