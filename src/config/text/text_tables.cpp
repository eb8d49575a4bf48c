/*
 * Implements lookups with fallbacks in the global text tables, replacement of their contents and
 * the loading of held-back modules at first read. A constructor announces its module or family
 * path to table_globals; a read then passes through BeforeRead into LoadHeldBack before the tree
 * is searched. Changes build or adopt another root and swap root_, so nodes handed out earlier
 * stay as they were.
 */
#include "config/text/text_tables.h"

#include "base/log.h"
#include "base/strings.h"
#include "config/text/filter_words.h"
#include "config/text/text_modules.h"

TextTable::TextTable(std::string module, bool sections) : module_(std::move(module)), sections_(sections) {
  // A table without a module has nothing to load; BeforeRead skips it for the same reason.
  if (module_.empty()) return;
  if (sections_) table_globals::NoteFamily(module_);
  else table_globals::NoteModule(module_);
}

void TextTable::LoadHeldBack(std::initializer_list<TextKey> path) const {
  if (!sections_) {
    table_globals::LoadHeldBack(module_);
    return;
  }
  // A read of a section that is there needs nothing. One that is not: first the module named
  // after the section, then, when that did not define it (or the read is of the whole table),
  // every section module still held back, as the table would have been after a full load.
  const bool by_name = path.size() != 0 && !path.begin()->is_index;
  if (by_name && root_->Child(*path.begin())) return;
  // With nothing held back under the path, a missing section is simply missing and the caller gets
  // its fallback.
  if (!table_globals::HeldBackUnder(module_)) return;
  if (by_name) {
    // The name is appended to module_ with no separator added. The lookup after it must start from
    // root_ again, because a load that fills this table swaps the root.
    table_globals::LoadHeldBack(Str(module_, path.begin()->name));
    if (root_->Child(*path.begin())) return;
  }
  table_globals::LoadHeldBackUnder(module_);
}

std::string TextTable::TextAt(std::initializer_list<TextKey> path, std::string_view fallback) const {
  TextNode::Ptr n = FindAt(path);
  // A number is not converted: it yields the fallback just as an absent entry does.
  if (!n || !n->IsText()) return std::string(fallback);
  return n->text();
}

int64_t TextTable::IntAt(std::initializer_list<TextKey> path, int64_t fallback) const {
  TextNode::Ptr n = FindAt(path);
  return n ? n->Int(fallback) : fallback;
}

size_t TextTable::CountAt(std::initializer_list<TextKey> path) const {
  TextNode::Ptr n = FindAt(path);
  return n ? n->Count() : 0;
}

std::vector<std::string> TextTable::ListAt(std::initializer_list<TextKey> path) const {
  TextNode::Ptr n = FindAt(path);
  return n ? n->Texts() : std::vector<std::string>{};
}

void TextTable::SetMembers(const TextNode::Ptr& top) {
  // Anything but a map leaves the table untouched here, whereas ReplaceAll empties the table for
  // it.
  if (!top || !top->IsMap()) return;
  TextNode::Mutable next = root_->ShallowCopy();
  top->ForEachIndex([&](int64_t k, const TextNode::Ptr& v) { next->Set(TextKey(k), v); });
  top->ForEachName([&](const std::string& k, const TextNode::Ptr& v) { next->Set(TextKey(std::string_view(k)), v); });
  root_ = std::move(next);
}

void TextTable::ReplaceAll(const TextNode::Ptr& top) {
  // Adopts the caller's tree without copying it; later edits go to copies, so that tree stays
  // unchanged.
  root_ = top && top->IsMap() ? top : TextNode::MakeMap();
}

// ---------------------------------------------------------------------------------------------

#define TEXT_TABLE(T, ...)                                                                          \
  T::T() : TextTable(__VA_ARGS__), Singleton(this, "[" #T "] attempt to create singleton twice!") {} \
  T::~T() = default;

TEXT_TABLE(Language, std::string(text_modules::kLanguage))
TEXT_TABLE(ErrorInfo, std::string(text_modules::kErrorCode))
TEXT_TABLE(ItemDesc, std::string(text_modules::kItemDesc))
TEXT_TABLE(ItemGetWay, std::string(text_modules::kItemGetWay))
TEXT_TABLE(SystemNotice, std::string(text_modules::kSystemNotice))
TEXT_TABLE(Lang, std::string(text_modules::kServerTextDir), /*sections=*/true)
#undef TEXT_TABLE

TextTables::TextTables()
    : Singleton(this, "[TextTables] attempt to create singleton twice!"),
      config_chatfilter_list(std::string(text_modules::kChatFilter)),
      config_usernamefilter_list(std::string(text_modules::kUserNameFilter)) {}
// Defined here because the header only declares FilterWordList.
TextTables::~TextTables() = default;

bool Language::SetPhrase(int index, std::string_view text) {
  TextNode::Ptr chat = FindAt({"Chat"});
  TextNode::Ptr list = chat ? chat->Child("Phrase") : nullptr;
  // Count() bounds the index, so a default at 0 or an entry beyond a gap cannot be edited. Testing
  // index < 1 first keeps a negative number from turning into a huge size_t.
  if (!list || index < 1 || static_cast<size_t>(index) > list->Count()) return false;

  std::string cut;
  size_t chars = 0;
  Utf8ForEach(text, [&](std::string_view ch) {
    // Counts whole characters, not bytes, so the cut cannot split a multi-byte one; characters
    // after the 60th are walked but dropped.
    if (chars++ < kPhraseMaxChars) cut.append(ch);
  });

  // Copy the path from the root to the list and swap the root: whoever holds the old tree keeps
  // an unchanged one, and every other group stays shared.
  TextNode::Mutable new_list = list->ShallowCopy();
  new_list->Set(TextKey(index), TextNode::MakeText(std::move(cut)));
  TextNode::Mutable new_chat = chat->ShallowCopy();
  new_chat->Set("Phrase", std::move(new_list));
  TextNode::Mutable new_root = root_->ShallowCopy();
  new_root->Set("Chat", std::move(new_chat));
  root_ = std::move(new_root);
  return true;
}

std::string ItemDesc::Desc(int64_t item_id, std::optional<int> profession) const {
  TextNode::Ptr entry = FindAt({item_id});
  if (!entry) return {};
  // A plain text applies to every profession, so the argument matters only for a map entry.
  if (entry->IsText()) return entry->text();
  if (!entry->IsMap()) return {};
  TextNode::Ptr one = entry->Child(TextKey(profession.value_or(1)));
  return one && one->IsText() ? one->text() : std::string();
}
