#pragma once
// The player's settings kept by the server: the hot-key slots (skill bar cells, the automatic
// skill switches, the once-only guide bits), each named by its key.
#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // the player's settings (from 2701 up, requests first)
  CSChangeHotkeyReq = 2701,
  SCHotKeyInfo = 2751,
  SCHotKeyChange = 2752,
};
}  // namespace msg_type

// One slot: key, the slot's name (HOT_KEY, game/setting/setting_data.h); type, what a bar slot
// holds (SKILL_BAR_TYPE; 0 for slots that carry a plain number); value, the skill or item id of
// a bar slot, else the slot's number. A bar slot with value 0 is empty.
struct HotKeyVo {
  std::string key;
  int32_t type = 0;
  int64_t value = 0;
  FIELDS(key, type, value)
};

// Every slot the player has set, sent after the main role's information; slots left out are
// empty.
struct SCHotKeyInfo {
  MSG_CLASS(SCHotKeyInfo)
  std::vector<HotKeyVo> slots;
  FIELDS(slots)
};

// The player changes one slot.
struct CSChangeHotkeyReq {
  MSG_CLASS(CSChangeHotkeyReq)
  HotKeyVo slot;
  FIELDS(slot)
};

// The slot as the server now keeps it, answering CSChangeHotkeyReq.
struct SCHotKeyChange {
  MSG_CLASS(SCHotKeyChange)
  HotKeyVo slot;
  FIELDS(slot)
};

// The messages of this header, each named once: setting_msg.cpp registers them and setting_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define SETTING_MESSAGES(X) \
  X(SCHotKeyInfo) X(CSChangeHotkeyReq) X(SCHotKeyChange)
SETTING_MESSAGES(MSG_CODEC_EXTERN)
