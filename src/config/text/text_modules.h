#pragma once
// The text modules and their loaders. A module is the file assets/<module path>.json; loading it
// applies it to its global table the way that table's file does: `Language`, `SystemNotice`,
// `ErrorInfo` and the `Lang` sections set their members into the existing table, `ItemDesc` and
// `ItemGetWay` replace the whole table, and a filter list is built into its automaton once.
#include <string>
#include <string_view>
#include <vector>

#include "config/text/text_node.h"

class ModuleRegistry;

namespace text_modules {
inline constexpr std::string_view kLanguage = "scripts/config/language/language";
inline constexpr std::string_view kItemDesc = "scripts/config/language/itemdesc";
inline constexpr std::string_view kItemGetWay = "scripts/config/language/itemgetway";
inline constexpr std::string_view kSystemNotice = "scripts/config/language/systemnotice";
inline constexpr std::string_view kErrorCode = "scripts/config/errorcode";
inline constexpr std::string_view kChatFilter = "scripts/config/config_chatfilter";
inline constexpr std::string_view kUserNameFilter = "scripts/config/config_usernamefilter";
// A map whose keys exempt a chat text from the filter; not shipped.
inline constexpr std::string_view kNotFilterKey = "scripts/config/config_notfilterkey";
// Followed by a section module name ("Guild", "MailTitle", ...).
inline constexpr std::string_view kServerTextDir = "scripts/config/server/language/Zh-CN/";
}  // namespace text_modules

bool IsTextModule(std::string_view module_path);

// Applies an already read tree to the module's table (TextTables::Instance must exist). False,
// with `error` set and nothing changed, when the path is no text module or the tree has the wrong
// form for it.
bool ApplyTextModule(std::string_view module_path, const TextNode::Ptr& root, std::string& error);
// The same, logging the failure.
bool ApplyTextModule(std::string_view module_path, const TextNode::Ptr& root);

// Registers the loaders of every text module: the fixed paths and the server section family.
// Each defines its global table and yields the loaded mark.
void RegisterTextModules(ModuleRegistry& registry);

// Reads <assets root>/<module path>.json and applies it, outside the registry (it records
// nothing, so loading again applies the file again). A missing or malformed file logs the path
// and the reason and changes nothing. The assets root defaults to the settings' assets folder.
bool LoadTextModule(std::string_view module_path, const std::string& assets_root = {});

// Every shipped text module, in load order: the filter lists, the server sections (by name), the
// error texts, then the four client tables.
std::vector<std::string> ShippedTextModules(const std::string& assets_root = {});
// Loads them all; false when any failed (the others are still loaded). Through the registry when
// one exists, so its records show them as loaded.
bool LoadAllTextModules();
// Holds every shipped text module back in `registry` (ModuleRegistry::Defer) instead: each loads
// at the first read of its table (config/text/text_tables.h), and a file that does not read is
// logged then. The text tables (TextTables) must exist when they are read.
void HoldBackTextModules(ModuleRegistry& registry);
