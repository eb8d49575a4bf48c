/*
 * Turns a section and entry reference into its text, preferring the key when both key and index
 * are set; a missing Lang instance or a reference with neither ends in the same logged error and
 * empty text.
 */
#include "config/server/lang_ref.h"

#include "base/log.h"
#include "config/text/text_tables.h"

std::string ResolveLangRef(const LangRef& ref, const std::string& where) {
  std::string text;
  std::string entry;
  if (ref.key) {
    entry = Str(".", *ref.key);
    if (Lang::Instance) text = Lang::Instance->Text(ref.Lang, *ref.key);
  } else if (ref.index) {
    // Index 3 is logged as [3] after the section name, while a key is logged after a dot.
    entry = Str("[", *ref.index, "]");
    if (Lang::Instance) text = Lang::Instance->Text(ref.Lang, *ref.index);
  }
  if (text.empty()) ErrorLog("[ServerConfig] ", where, " Lang.", ref.Lang, entry, " has no text");
  return text;
}
