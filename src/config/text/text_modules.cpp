/*
 * Loads the JSON text files and puts their contents into the shared TextTables instance. A module
 * path is checked, its file read into a TextNode tree, and ApplyTextModule picks the table and
 * whether to merge, replace or build a word list. Loading runs either through the registry, with
 * RunTextModule as the loader, or directly through LoadTextModule. TextTables::Instance must exist
 * before anything is applied, otherwise the load fails with an error.
 */
#include "config/text/text_modules.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "base/log.h"
#include "config/core/module_registry.h"
#include "base/settings.h"
#include "base/strings.h"
#include "config/text/filter_words.h"
#include "config/text/text_reader.h"
#include "config/text/text_tables.h"

namespace {

// Module paths are written by our own code, but they still end up in a file path: only plain
// relative names are taken.
bool SafeModulePath(std::string_view p) {
  // The allowed characters leave out the dot, so neither ".." nor a file extension passes; a
  // leading slash or an empty piece, as in "a//b", is refused too.
  if (p.empty() || p.front() == '/') return false;
  for (char c : p) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
              c == '/';
    if (!ok) return false;
  }
  for (const std::string& piece : Split(p, "/"))
    if (piece.empty()) return false;
  return true;
}

// Takes exactly one name after the folder: "Guild" below it matches, while the bare folder or
// "a/Guild" does not.
bool IsServerSection(std::string_view p) {
  return StartsWith(p, text_modules::kServerTextDir) && p.size() > text_modules::kServerTextDir.size() &&
         p.substr(text_modules::kServerTextDir.size()).find('/') == std::string_view::npos;
}

// Only the run 1..count is read. An entry that is empty or not text is dropped and the later words
// move up, so a position in the finished list can be lower than the index in the file.
std::shared_ptr<const FilterWordList> BuildWordList(std::string_view path, const TextNode::Ptr& root) {
  std::vector<std::string> words;
  size_t count = root->Count();
  words.reserve(count);
  size_t skipped = 0;
  for (const TextNode::Ptr& n : root->Items()) {
    if (n->IsText() && !n->text().empty()) words.push_back(n->text());
    else ++skipped;
  }
  if (skipped) ErrorLog("filter list ", path, ": ", skipped, " entries are not words and are left out");
  if (root->Size() != count) ErrorLog("filter list ", path, ": entries outside the list 1..", count, " are left out");
  return std::make_shared<const FilterWordList>(std::move(words));
}

// Only the keys matter, the values are ignored. Number keys come first, turned back into decimal
// text, then the names.
std::shared_ptr<const std::vector<std::string>> CollectKeys(const TextNode::Ptr& root) {
  auto keys = std::make_shared<std::vector<std::string>>();
  root->ForEachIndex([&](int64_t i, const TextNode::Ptr&) { keys->push_back(std::to_string(i)); });
  root->ForEachName([&](const std::string& k, const TextNode::Ptr&) {
    if (!k.empty()) keys->push_back(k);
  });
  return keys;
}

}  // namespace

bool IsTextModule(std::string_view p) {
  using namespace text_modules;
  return p == kLanguage || p == kItemDesc || p == kItemGetWay || p == kSystemNotice || p == kErrorCode ||
         p == kChatFilter || p == kUserNameFilter || p == kNotFilterKey || IsServerSection(p);
}

bool ApplyTextModule(std::string_view p, const TextNode::Ptr& root, std::string& error) {
  using namespace text_modules;
  TextTables* t = TextTables::Instance;
  // All checks come before the first assignment, so a failed call leaves every table as it was.
  if (!t) {
    error = "the text tables do not exist yet";
    return false;
  }
  if (!IsTextModule(p)) {
    error = "not a text module";
    return false;
  }
  if (!root || !root->IsMap()) {
    error = "the file holds no table";
    return false;
  }
  // Word lists are built in full and then swapped in as a new shared pointer; a holder of the
  // previous one keeps the old list. IsTextModule has already passed, so the last branch is
  // reached by server sections alone.
  if (p == kChatFilter) t->config_chatfilter_list = BuildWordList(p, root);
  else if (p == kUserNameFilter) t->config_usernamefilter_list = BuildWordList(p, root);
  else if (p == kNotFilterKey) t->NotFilterKey = CollectKeys(root);
  else if (p == kLanguage) t->language.SetMembers(root);
  else if (p == kItemDesc) t->item_desc.ReplaceAll(root);
  else if (p == kItemGetWay) t->item_get_way.ReplaceAll(root);
  else if (p == kSystemNotice) t->system_notice.SetMembers(root);
  else if (p == kErrorCode) t->error_info.SetMembers(root);
  else t->lang.SetMembers(root);
  return true;
}

bool ApplyTextModule(std::string_view p, const TextNode::Ptr& root) {
  std::string error;
  if (ApplyTextModule(p, root, error)) return true;
  ErrorLog("text table ", p, ": ", error);
  return false;
}

namespace {

// Registry loader for every text module. The data goes into TextTables, so the value returned on
// success is just a mark; failure returns an empty value with the reason in error.
ModuleValue RunTextModule(const ModuleSource& src, std::string& error) {
  if (!SafeModulePath(src.path)) {
    error = "not a module path";
    return {};
  }
  TextReadResult r = ReadTextFile(src.file);
  if (!r.root) {
    error = r.error;
    return {};
  }
  if (!ApplyTextModule(src.path, r.root, error)) return {};
  return ModuleValue::LoadedMark();
}

}  // namespace

void RegisterTextModules(ModuleRegistry& registry) {
  using namespace text_modules;
  for (std::string_view p : {kLanguage, kItemDesc, kItemGetWay, kSystemNotice, kErrorCode, kChatFilter, kUserNameFilter, kNotFilterKey})
    registry.Register(std::string(p), RunTextModule);
  registry.RegisterPrefix(std::string(kServerTextDir), RunTextModule);
}

bool LoadTextModule(std::string_view p, const std::string& assets_root) {
  if (!SafeModulePath(p)) {
    ErrorLog("text table ", p, ": not a module path");
    return false;
  }
  // Checked before the file is opened, so a path that is no text module costs no read.
  if (!IsTextModule(p)) {
    ErrorLog("text table ", p, ": not a text module");
    return false;
  }
  std::string file = Str(assets_root.empty() ? Settings::AssetsDir() : assets_root, "/", p, ".json");
  TextReadResult r = ReadTextFile(file);
  if (!r.root) {
    ErrorLog("text table ", p, " (", file, "): ", r.error);
    return false;
  }
  return ApplyTextModule(p, r.root);
}

std::vector<std::string> ShippedTextModules(const std::string& assets_root) {
  using namespace text_modules;
  std::vector<std::string> out = {std::string(kChatFilter), std::string(kUserNameFilter)};
  std::vector<std::string> sections;
  std::error_code ec;
  std::filesystem::path dir = std::filesystem::path(assets_root.empty() ? Settings::AssetsDir() : assets_root) / std::string(kServerTextDir);
  // With the error code passed in, a missing folder gives an empty loop instead of an exception,
  // and the list then holds just the fixed modules.
  for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
    if (e.path().extension() != ".json") continue;
    std::string name = e.path().stem().string();
    // A stem with a dot or a space is passed over: "Guild.bak.json" has the stem "Guild.bak".
    if (SafeModulePath(name)) sections.push_back(Str(kServerTextDir, name));
  }
  // Directory order is unspecified; sorting makes the load order repeatable.
  std::sort(sections.begin(), sections.end());
  out.insert(out.end(), sections.begin(), sections.end());
  for (std::string_view p : {kErrorCode, kLanguage, kItemDesc, kItemGetWay, kSystemNotice}) out.emplace_back(p);
  return out;
}

bool LoadAllTextModules() {
  bool ok = true;
  if (ModuleRegistry* reg = ModuleRegistry::Instance) {
    // The loaders are registered together, so finding the language module stands for all of them.
    if (!reg->HasModule(text_modules::kLanguage)) RegisterTextModules(*reg);
    // The load stands left of && so that it still runs after an earlier failure; with ok first,
    // one bad file would skip the rest.
    for (const std::string& p : ShippedTextModules(reg->assets_root())) ok = static_cast<bool>(reg->Require(p)) && ok;
    return ok;
  }
  for (const std::string& p : ShippedTextModules()) ok = LoadTextModule(p) && ok;
  return ok;
}

void HoldBackTextModules(ModuleRegistry& registry) {
  if (!registry.HasModule(text_modules::kLanguage)) RegisterTextModules(registry);
  for (const std::string& p : ShippedTextModules(registry.assets_root())) registry.Defer(p);
}
