#pragma once
// The global text tables: `Language` (interface texts by group and key), `ItemDesc` and
// `ItemGetWay` (by item id), `SystemNotice` (the update notice), `ErrorInfo` (server error and
// result numbers) and `Lang` (the server's text sections). They are loaded once and read-only
// for the run; the one writable entry is the chat window's quick-phrase list.
//
// The client's boot holds their modules back in the module registry (ModuleRegistry::Defer), and
// a table's first read loads it: a whole table loads its one module; `Lang` loads the section
// module named after the section that is read ("Guild" from .../Zh-CN/Guild) and, when that
// does not define it, every section module still held back. Without a registry holding them back
// (tests, tools) a table reads as whatever was loaded into it.
//
// Readers never crash on a missing entry: a missing group, key, index or id yields the fallback
// the caller names (most often ""). Templates are filled only by FormatText, which leaves a
// placeholder without an argument as written and never reads past the arguments.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/format.h"
#include "base/singleton.h"
#include "config/core/table_global.h"
#include "config/text/text_node.h"

class TextTable {
 public:
  // The whole tree as it is now. A holder keeps it valid through later reloads and edits.
  TextNode::Ptr root() const {
    BeforeRead({});
    return root_;
  }

  TextNode::Ptr FindAt(std::initializer_list<TextKey> path) const {
    BeforeRead(path);
    return TextFind(root_, path);
  }
  std::string TextAt(std::initializer_list<TextKey> path, std::string_view fallback = "") const;
  int64_t IntAt(std::initializer_list<TextKey> path, int64_t fallback = 0) const;
  size_t CountAt(std::initializer_list<TextKey> path) const;
  std::vector<std::string> ListAt(std::initializer_list<TextKey> path) const;
  // The template at `path` filled with `args`; "" when there is no text there.
  template <class... A>
  std::string FormatAt(std::initializer_list<TextKey> path, const A&... args) const {
    TextNode::Ptr n = FindAt(path);
    if (!n || !n->IsText()) return {};
    return FormatText(n->text(), args...);
  }

  // Each member of `top` is set whole: an existing member of that name is replaced, the others
  // stay: a file that adds groups, rows or sections to whatever is already loaded.
  void SetMembers(const TextNode::Ptr& top);
  // The file sets the whole table.
  void ReplaceAll(const TextNode::Ptr& top);

 protected:
  // `module`: the text module that fills the table, loaded by the first read when the boot held
  // it back. `sections`: the table is filled by a family of modules, `module` being their common
  // path, one per top-level section.
  explicit TextTable(std::string module = {}, bool sections = false);

  TextNode::Ptr root_ = TextNode::MakeMap();

 private:
  // Loads what the read of `path` needs when the boot held it back (nothing otherwise).
  void BeforeRead(std::initializer_list<TextKey> path) const {
    if (table_globals::held_back > 0 && !module_.empty()) LoadHeldBack(path);
  }
  void LoadHeldBack(std::initializer_list<TextKey> path) const;

  std::string module_;
  bool sections_ = false;
};

class Language : public TextTable, public Singleton<Language> {
 public:
  // Longest quick phrase the chat input takes, in characters.
  static constexpr size_t kPhraseMaxChars = 60;

  Language();
  ~Language();
  Language(const Language&) = delete;
  Language& operator=(const Language&) = delete;

  TextNode::Ptr Get(std::string_view group, const TextKey& key) const { return FindAt({group, key}); }
  std::string Text(std::string_view group, const TextKey& key, std::string_view fallback = "") const {
    return TextAt({group, key}, fallback);
  }
  template <class... A>
  std::string Format(std::string_view group, const TextKey& key, const A&... args) const {
    return FormatAt({group, key}, args...);
  }
  size_t Count(std::string_view group, const TextKey& key) const { return CountAt({group, key}); }
  std::vector<std::string> List(std::string_view group, const TextKey& key) const { return ListAt({group, key}); }

  // The chat window's quick phrases (`Phrase` of `Chat`), edits included.
  std::vector<std::string> Phrases() const { return List("Chat", "Phrase"); }
  // Replaces the phrase at `index` (1..count) with `text` cut to kPhraseMaxChars characters.
  // Lives in memory only: nothing stores it, so it is gone after a restart. False (and no change)
  // for an index that has no phrase.
  bool SetPhrase(int index, std::string_view text);
};

class ErrorInfo : public TextTable, public Singleton<ErrorInfo> {
 public:
  ErrorInfo();
  ~ErrorInfo();
  ErrorInfo(const ErrorInfo&) = delete;
  ErrorInfo& operator=(const ErrorInfo&) = delete;

  bool Has(int64_t number) const { return FindAt({number}) != nullptr; }
  // Failures and results are looked up alike; the table does not tell them apart.
  std::string Text(int64_t number, std::string_view fallback = "") const { return TextAt({number}, fallback); }
};

class ItemDesc : public TextTable, public Singleton<ItemDesc> {
 public:
  ItemDesc();
  ~ItemDesc();
  ItemDesc(const ItemDesc&) = delete;
  ItemDesc& operator=(const ItemDesc&) = delete;

  // The description of an item for a role of `profession`; an entry that differs by profession
  // is a list, and without a role (nullopt) its first text is taken. "" when there is no entry or
  // no text for that profession. A description is shown as it is, never filled as a template.
  std::string Desc(int64_t item_id, std::optional<int> profession) const;
};

class ItemGetWay : public TextTable, public Singleton<ItemGetWay> {
 public:
  // What an item without a source line shows.
  static constexpr std::string_view kNoWay = "空！！";
  ItemGetWay();
  ~ItemGetWay();
  ItemGetWay(const ItemGetWay&) = delete;
  ItemGetWay& operator=(const ItemGetWay&) = delete;

  std::string GetWay(int64_t item_id) const { return TextAt({item_id}, kNoWay); }
};

class SystemNotice : public TextTable, public Singleton<SystemNotice> {
 public:
  SystemNotice();
  ~SystemNotice();
  SystemNotice(const SystemNotice&) = delete;
  SystemNotice& operator=(const SystemNotice&) = delete;

  std::string Title() const { return TextAt({"Title"}); }
  std::string Content() const { return TextAt({"Content"}); }
};

class Lang : public TextTable, public Singleton<Lang> {
 public:
  Lang();
  ~Lang();
  Lang(const Lang&) = delete;
  Lang& operator=(const Lang&) = delete;

  // Server texts keep the server's markup and conversions; the client shows them as they are.
  std::string Text(std::string_view section, const TextKey& key, std::string_view fallback = "") const {
    return TextAt({section, key}, fallback);
  }
  bool HasSection(std::string_view section) const { return FindAt({section}) != nullptr; }
  // `MailTitle` is a list: MailTitle(7) is the seventh title.
  std::string MailTitle(int index) const { return TextAt({"MailTitle", index}); }
};

// Owns the text tables for one run of the client (and for each test). Creating it makes every
// table exist, empty; the loaders fill them. Destroying it is what a restart does to them.
class FilterWordList;
class TextTables : public Singleton<TextTables> {
 public:
  TextTables();
  ~TextTables();
  TextTables(const TextTables&) = delete;
  TextTables& operator=(const TextTables&) = delete;

  Language language;
  ErrorInfo error_info;
  ItemDesc item_desc;
  ItemGetWay item_get_way;
  SystemNotice system_notice;
  Lang lang;
  // The chat and role-name word lists; shared, never copied by their readers. Each loads its
  // module at its first read when the boot held it back.
  TableGlobal<FilterWordList> config_chatfilter_list;
  TableGlobal<FilterWordList> config_usernamefilter_list;
  // The chat filter's exemption texts (the keys of NotFilterKey); null when no table provides
  // them, and then nothing is exempt. None ships.
  std::shared_ptr<const std::vector<std::string>> NotFilterKey;
};
