/*
 * Sets the cell's background at construction, ahead of its first draw.
 */
#include "game/common/bag_cell_render.h"

#include "game/common/res_path.h"

BagCellRender::BagCellRender() { SetSkinStyle({.bg = ResPath::GetFCommon("item_bg2")}); }
