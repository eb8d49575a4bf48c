#pragma once
// The treasure hunt's warehouse cell is the draw warehouses' one cell.
#include "game/common/bag_cell_render.h"

using ExploreBagCellRender = BagCellRender;
