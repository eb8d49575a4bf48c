#pragma once
// Constants of the render core: animation loops, frame times, camera and tile zones.
#include "game/common/frame_time.h"
#include "platform/host/animate_sprite.h"
#include "platform/host/game_map.h"

namespace COMMON_CONSTS {
// A loop count the animated sprite plays without end.
inline constexpr int MAX_LOOPS = AnimateSprite::kEndlessLoops;
// A z-order above everything a window or the HUD puts beside it.
inline constexpr int ZORDER_MAX = 100000;
// The world camera's zoom while a scene is shown.
inline constexpr double SCENE_SCALE = 1.25;
// How far above the main role's tile centre the camera looks, in world pixels, so the role
// stands a little below the middle of the screen.
inline constexpr double SCENE_CAMERA_OFFSET_Y = 50;
}  // namespace COMMON_CONSTS

// Zone values of a map tile, as the map files carry them.
namespace ZoneType {
inline constexpr int ZONE_TYPE_BLOCK = GameMap::ZONE_BLOCK_BIT;
inline constexpr int ShadowDelta = GameMap::ZONE_SHADOW_BIT;
}  // namespace ZoneType
