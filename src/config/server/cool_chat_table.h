#pragma once
// The chat decorations (module CoolChat/CoolChatConfig): head frames and chat bubbles that a
// player unlocks and levels up, each level adding attributes, and emoji groups unlocked by the
// emoji level. The server sends the worn decorations, their levels, the emoji level and the bit
// set of unlocked emoji groups.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/server/server_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kCoolChatConfig = "CoolChat/CoolChatConfig";
}

namespace ActiveType {
enum : int32_t { item = 1, Vip = 2, CurrentVip = 3, LevelActive = 4 };
}

// This table's attribute amounts may be fractions (0.005).
using CoolChatAttr = AttrEntryF;
using CoolChatAttrList = AttrListF;

// A head frame (headId) or a chat bubble (bubbleId).
struct CoolChatEntry {
  int32_t activeType = 0;
  std::optional<int32_t> headId;
  std::optional<int32_t> bubbleId;
  std::optional<int32_t> activeCond;   // the VIP level for ActiveType::Vip
  std::vector<ConsumeList> consumes;   // entry L: the cost of reaching level L
  std::vector<CoolChatAttrList> attr;  // by level; its length is the number of levels
  FIELDS(activeType, headId, bubbleId, activeCond, consumes, attr)
};

struct EmojiGroup {
  int32_t activeCond = 0;             // the emoji level that unlocks the group
  KeyedRows<int32_t, double> emojiIds;  // emoji id -> display scale
  FIELDS(activeCond, emojiIds)
};
struct EmojiConfigTable {
  std::vector<EmojiGroup> Group;
  std::vector<CoolChatAttrList> attr;  // by emoji level
  std::vector<ConsumeList> consumes;   // by emoji level; its length is the highest level
  FIELDS(Group, attr, consumes)
};

struct CoolChatTable {
  KeyedRows<std::string, int32_t> ActiveType;
  std::vector<CoolChatEntry> HeadIconConfig;  // position = frame index
  std::vector<CoolChatEntry> BubbleConfig;
  EmojiConfigTable EmojiConfig;
  FIELDS(ActiveType, HeadIconConfig, BubbleConfig, EmojiConfig)
};

// The loaded global; null until the module has loaded.
extern TableGlobal<CoolChatTable> CoolChatConfig;

// Item id -> entry index (from 1): the first consume entry of level 1 names the item that
// levels the entry.
std::map<int32_t, int32_t> CoolChatItemEntries(const std::vector<CoolChatEntry>& rows);
// The entry's red dot at `level`: never at the top level; else the bag holds the first consume
// entry of level min(level + 1, number of cost levels).
bool CoolChatEntryRemind(const CoolChatEntry& row, int32_t level, const std::function<int64_t(int32_t item_id)>& bag_count);
// Current attributes (level 0: level 1's at 0) and the next level's (empty at the top).
std::pair<CoolChatAttrList, CoolChatAttrList> CoolChatLevelAttrs(const CoolChatEntry& row, int32_t level);
// What the item preview of an entry's item shows: level 1's list.
CoolChatAttrList CoolChatItemPreview(const std::vector<CoolChatEntry>& rows, int32_t item_id);

// The emoji's group: its id divided by 1000.
inline int32_t EmojiGroupOf(int32_t emoji_id) { return emoji_id / 1000; }
bool EmojiGroupUnlocked(const EmojiConfigTable& cfg, int32_t group, int32_t emoji_level);
// Private chat goes by the server's bit set: bit group - 1.
bool EmojiSendAllowed(uint32_t unlocked_bits, int32_t emoji_id);

void RegisterCoolChatTable(ModuleRegistry& registry);
