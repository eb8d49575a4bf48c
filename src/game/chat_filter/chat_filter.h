#pragma once
// ChatFilter: what other players must not read in chat. Banned words of the chat list become one
// "*" per character; a text with more than a few digits has its ASCII letters and digits starred
// after its third digit. Inline tokens ("{face;..}", "{point;..}", "{i;..}": from a "{" to the
// nearest "}" after it) are left alone by both: a banned word inside an item's name stays in the
// link, and digits inside a token are neither counted nor starred, the token keeping its place.
//
// The lists are the global word tables (TextTables); a list that is not loaded bans nothing.
// Role creation tests typed names with IsIllegal (name list) without a filter object, so the
// list checks are static. The chat controller makes the one filter object first of its members.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/module_object.h"

class FilterWordList;

class ChatFilter : public Singleton<ChatFilter> {
 public:
  struct Match {
    std::string match;  // the banned word
    size_t len = 0;     // its characters (Utfstrlen)
  };

  ChatFilter();
  ~ChatFilter();

  // Exemption, digits, then banned words.
  std::string Filter(std::string_view content);
  static std::string NumberFilter(std::string_view content);
  // An entry of the role-name list (is_username) or of the chat list occurs in content.
  static bool IsIllegal(std::string_view content, bool is_username);
  // Every entry of the list that occurs, in list order; nothing without a list.
  static std::vector<Match> GetMatchList(std::string_view content, const FilterWordList* filter_list);
  // Every occurrence of each word starred, longest words first.
  static std::string ReplaceMatch(std::vector<Match> match_list, std::string content);
  // Characters by lead byte; a sequence cut short by the end counts as one.
  static size_t Utfstrlen(std::string_view str);
  // false: every inline token cut out into filter_link_list, "#link#" in its place; true: each
  // remembered token back in place of the first "#link#" left, then the list is emptied.
  std::string LinkHandler(std::string content, bool is_replace);
  // 1 for an empty text, 2 for one with a banned word or any white space, nothing otherwise.
  static std::optional<int> IsIllegalStr(std::string_view str, bool is_username);

  static const FilterWordList* filter_list();
  static const FilterWordList* usernamefilter_list();

  std::vector<std::string> filter_link_list;

 private:
  static bool IsExempt(std::string_view content);
};
