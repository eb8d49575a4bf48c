#include "game/secret_collection/secret_collection_ctrl.h"

SecretCollectionCtrl::SecretCollectionCtrl()
    : Singleton(this, "[SecretCollectionCtrl] Attemp to create a singleton twice !") {}
