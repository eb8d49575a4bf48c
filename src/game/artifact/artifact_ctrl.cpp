#include "game/artifact/artifact_ctrl.h"

ArtifactCtrl::ArtifactCtrl() : Singleton(this, "[ArtifactCtrl]:Attempt to create singleton twice!") {}
