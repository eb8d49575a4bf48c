#include "game/legend_road/legend_road_ctrl.h"

LegendRoadCtrl::LegendRoadCtrl() : Singleton(this, "[LegendRoadCtrl]:Attempt to create singleton twice!") {}
