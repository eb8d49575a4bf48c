#pragma once
// The text modules and their loaders. A module is the file assets/<module path>.json; loading it
// applies it to its global table the way that table's file does: `Language`, `SystemNotice`,
// `ErrorInfo` and the `Lang` sections set their parts into the existing table, `ItemDesc` and
// `ItemGetWay` replace the whole table, and a filter list is built into its automaton once.
#include <string>
#include <string_view>
#include <vector>

#include "config/text/text_node.h"

namespace text_modules {
inline constexpr std::string_view kLanguage = "scripts/config/language/language";
inline constexpr std::string_view kItemDesc = "scripts/config/language/itemdesc";
inline constexpr std::string_view kItemGetWay = "scripts/config/language/itemgetway";
inline constexpr std::string_view kSystemNotice = "scripts/config/language/systemnotice";
inline constexpr std::string_view kErrorCode = "scripts/config/errorcode";
inline constexpr std::string_view kChatFilter = "scripts/config/config_chatfilter";
inline constexpr std::string_view kUserNameFilter = "scripts/config/config_usernamefilter";
// Followed by a section module name ("Guild", "MailTitle", ...).
inline constexpr std::string_view kServerTextDir = "scripts/config/server/language/Zh-CN/";
}  // namespace text_modules

bool IsTextModule(std::string_view module_path);

// Applies an already read tree to the module's table (TextTables::Instance must exist). False,
// with a log line and nothing changed, when the path is no text module or the tree has the wrong
// form for it.
bool ApplyTextModule(std::string_view module_path, const TextNode::Ptr& root);

// Reads assets/<module path>.json and applies it. A missing or malformed file logs the path and
// the reason and changes nothing.
bool LoadTextModule(std::string_view module_path);

// Every shipped text module, in load order: the filter lists, the server sections (by name), the
// error texts, then the four client tables.
std::vector<std::string> ShippedTextModules();
// Loads them all; false when any failed (the others are still loaded).
bool LoadAllTextModules();
