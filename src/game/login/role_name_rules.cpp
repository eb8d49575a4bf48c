/*
 * Counts the characters of a UTF-8 text and masks chat-filter words in it, using whatever word
 * list the text tables hold.
 */
#include "game/login/role_name_rules.h"

#include "base/strings.h"
#include "config/text/filter_words.h"
#include "config/text/text_tables.h"

size_t Utf8CharCount(std::string_view text) { return Utf8Len(text); }

std::string ChatFilterText(std::string_view text) {
  const TextTables* t = TextTables::Instance;
  if (!t || !t->config_chatfilter_list) return std::string(text);
  return t->config_chatfilter_list->Mask(text);
}

