#pragma once
// The experience bubble activity: the server sends the player to an area.
#include <cstdint>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  SCGoToExpBubblePointArea = 6094,
};
}  // namespace msg_type

// Walk to the tile (posX, posY) of scene_id, across scenes when it is another one.
struct SCGoToExpBubblePointArea {
  MSG_CLASS(SCGoToExpBubblePointArea)
  int32_t scene_id = 0;
  int32_t posX = 0;
  int32_t posY = 0;
  FIELDS(scene_id, posX, posY)
};

// The messages of this header, each named once: bubble_point_msg.cpp registers them and bubble_point_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define BUBBLE_POINT_MESSAGES(X) \
  X(SCGoToExpBubblePointArea)
BUBBLE_POINT_MESSAGES(MSG_CODEC_EXTERN)
