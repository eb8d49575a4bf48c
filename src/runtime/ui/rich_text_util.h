#pragma once
// Rich-text markup: plain text with elements in braces, a tag and its fields separated by
// semicolons: "{wordcolor;ff2828;不可再增加}". Elements:
//   wordcolor (RRGGBB or palette key; text)   color (AARRGGBB; text)   newline
//   rolename (RRGGBB; name)   channel_img (channel)   face (two-digit number)
//   point (map; x; y; scene)   i (item id; further item fields)   r (role id; name; n)
//   btn (type; label; p1; p2)   onlyLink (text; params...)   taskLink (text; task id...)
//   commonImg (image path)   flag (n)   star (lit; total)
// "\n" in the text breaks the line. An unknown tag or an unclosed brace shows as written.
//
// Player text (role and guild names, chat lines, anything a server broadcast quotes from a
// player) must pass through EscapeRichText before it is put into markup, also into a field of
// an element: escaped text always shows as plain text and can never open, close or split an
// element, so a player cannot make a link or a button. The callers that must escape: chat
// (every channel, private chat, the HUD chat previews), role / guild / team / friend names in
// notices and lists, mail written by players, server broadcasts that carry player names, and
// auction or trade listings. Texts of the client's own tables are markup and are not escaped.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/rich_text.h"

struct RichRun {
  enum class Kind { Text, Image, NewLine, Link, Button };
  Kind kind = Kind::Text;
  std::string tag;  // the element's tag; "" for plain text
  std::string text;
  Color3B color = kWhite3B;
  uint8_t opacity = 255;
  std::string image;
  std::vector<std::string> fields;  // the element's fields after the tag, unescaped
  bool operator==(const RichRun&) const = default;
};

namespace RichTextUtil {

// Escapes '\\', '{', '}' and ';' with a backslash.
std::string EscapeRichText(std::string_view player_text);

std::vector<RichRun> Parse(std::string_view text, Color3B default_color);

// The same markup in one colour (RRGGBB): every coloured element (wordcolor, color, rolename)
// takes that colour and plain text is wrapped in it; the texts, the other elements and the
// escapes stay as they were. Greys out a row whose texts carry their own colours.
std::string ReplaceRichTextColor(std::string_view text, std::string_view rrggbb);

// Replaces the node's elements with the parsed text and lays it out. Links and buttons take
// clicks and report them to the link handler.
void ParseRichText(RichText* node, std::string_view text, float font_size = 20, Color3B default_color = kWhite3B);
// A one-line clickable text; the click calls `on_click`.
std::unique_ptr<RichText> CreateLinkText(std::string_view text, float font_size, Color3B color,
                                         std::function<void()> on_click = nullptr);

// What a click on a link or button does (chat installs this); without one the click is
// logged at debug level.
using LinkHandler = std::function<void(const RichRun&)>;
void SetLinkHandler(LinkHandler handler);
// Palette keys of wordcolor (the colour tables install this); without one only hex works.
void SetPaletteLookup(std::function<std::optional<Color3B>(std::string_view key)> lookup);
// The shown name and colour of an item link (the item model installs this).
void SetItemNameLookup(std::function<std::optional<std::pair<std::string, Color3B>>(int item_id)> lookup);

// A chat link's request to open a view, read and cleared by the window it names.
extern std::string openViewType;

}  // namespace RichTextUtil
