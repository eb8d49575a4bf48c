#pragma once
// ResPath as one table: the image builders and the animation, map and audio builders.
#include "game/common/res_path_anim.h"
#include "game/common/res_path_ui.h"
