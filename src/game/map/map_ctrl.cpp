#include "game/map/map_ctrl.h"

MapCtrl::MapCtrl() : Singleton(this, "[MapCtrl] attempt to create singleton twice!") {}

MapCtrl::~MapCtrl() = default;
