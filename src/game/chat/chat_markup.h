#pragma once
// The markup of a stored chat message. A message's text comes from another player's client, so
// nothing in it may become an element the player could not type through our own pickers: only
// well-formed face, position and item tokens stay elements, with their text fields escaped;
// everything else, and every player name put into a rolename field, is escaped and shows as
// written. The stored record keeps the raw text; only what is drawn is rebuilt here.
//
// The link handler installed by ChatCtrl makes the three kinds of chat link do something: a
// position walks the role there, an item opens its tip, a role name asks for a private chat. A
// link whose fields do not check out does nothing.
#include <optional>
#include <string>
#include <string_view>

#include "game/common/common_struct.h"

struct RichRun;

namespace ChatMarkup {

// The content as markup (see above).
std::string Content(std::string_view content);
// A player name for a rolename field (or any other field).
std::string Name(std::string_view name);

// A checked position token: scene in the client scene list, whole-number coordinates.
struct PointLink {
  std::string map_name;
  int x = 0, y = 0, scene_id = 0;
};
std::optional<PointLink> ReadPoint(const RichRun& run);
// The item record an item link stands for.
std::optional<ItemRecord> ReadItem(const RichRun& run);

// What a click on a chat link does; other links are logged at debug level.
void OnLinkClick(const RichRun& run);
void InstallLinkHandler();
void RemoveLinkHandler();

}  // namespace ChatMarkup
