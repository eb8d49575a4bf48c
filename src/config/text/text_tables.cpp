#include "config/text/text_tables.h"

#include "base/log.h"
#include "base/strings.h"
#include "config/text/filter_words.h"

std::string TextTable::TextAt(std::initializer_list<TextKey> path, std::string_view fallback) const {
  TextNode::Ptr n = FindAt(path);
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
  if (!top || !top->IsMap()) return;
  TextNode::Mutable next = root_->ShallowCopy();
  top->ForEachIndex([&](int64_t k, const TextNode::Ptr& v) { next->Set(TextKey(k), v); });
  top->ForEachName([&](const std::string& k, const TextNode::Ptr& v) { next->Set(TextKey(std::string_view(k)), v); });
  root_ = std::move(next);
}

void TextTable::ReplaceAll(const TextNode::Ptr& top) {
  root_ = top && top->IsMap() ? top : TextNode::MakeMap();
}

// ---------------------------------------------------------------------------------------------

#define TEXT_SINGLETON(T)                                                    \
  T::T() : Singleton(this, "[" #T "] attempt to create singleton twice!") {} \
  T::~T() = default;

TEXT_SINGLETON(Language)
TEXT_SINGLETON(ErrorInfo)
TEXT_SINGLETON(ItemDesc)
TEXT_SINGLETON(ItemGetWay)
TEXT_SINGLETON(SystemNotice)
TEXT_SINGLETON(Lang)
TEXT_SINGLETON(TextTables)

#undef TEXT_SINGLETON

bool Language::SetPhrase(int index, std::string_view text) {
  TextNode::Ptr chat = FindAt({"Chat"});
  TextNode::Ptr list = chat ? chat->Child("Phrase") : nullptr;
  if (!list || index < 1 || static_cast<size_t>(index) > list->Count()) return false;

  std::string cut;
  size_t chars = 0;
  Utf8ForEach(text, [&](std::string_view ch) {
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
  if (entry->IsText()) return entry->text();
  if (!entry->IsMap()) return {};
  TextNode::Ptr one = entry->Child(TextKey(profession.value_or(1)));
  return one && one->IsText() ? one->text() : std::string();
}
