#pragma once
// DecomposeItemConfig: the equipment decomposition table the decompose model and the item kinds
// read; its rows and loader live with the server tables.
#include "config/server/decompose_item_tables.h"
