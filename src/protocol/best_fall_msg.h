#pragma once
// The top-drop notice: a player got a top-quality item from a monster (a broadcast to everyone).
#include <cstdint>
#include <string>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  SCBestFallInfo = 6095,
};
}  // namespace msg_type

// Who got it, where and from what. The names are players' and the server's texts: they reach
// rich text only escaped.
struct MsgBestFallTexts {
  std::string role_name;
  std::string scene_name;
  std::string monster_name;
  FIELDS(role_name, scene_name, monster_name)
};

// item_id: the item dropped.
struct SCBestFallInfo {
  MSG_CLASS(SCBestFallInfo)
  int32_t item_id = 0;
  MsgBestFallTexts str_list;
  FIELDS(item_id, str_list)
};

// The messages of this header, each named once: best_fall_msg.cpp registers them and best_fall_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define BEST_FALL_MESSAGES(X) \
  X(SCBestFallInfo)
BEST_FALL_MESSAGES(MSG_CODEC_EXTERN)
