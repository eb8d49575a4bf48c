/*
 * Gives the cell the common picture item_bg2 as its background.
 */
#include "game/explore/explore_bag_cell_render.h"

#include "game/common/res_path.h"

ExploreBagCellRender::ExploreBagCellRender() { SetSkinStyle({.bg = ResPath::GetFCommon("item_bg2")}); }
