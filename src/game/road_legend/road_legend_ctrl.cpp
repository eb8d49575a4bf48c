/*
 * Constructs the controller; nothing beyond the singleton base is set up here.
 */
#include "game/road_legend/road_legend_ctrl.h"

RoadLegendCtrl::RoadLegendCtrl() : Singleton(this, "[RoadLegendCtrl] Attemp to create a singleton twice !") {}
