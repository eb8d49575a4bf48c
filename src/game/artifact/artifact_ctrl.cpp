#include "game/artifact/artifact_ctrl.h"

ArtifactCtrl::ArtifactCtrl() : Singleton(this, "ArtifactCtrl") {}
