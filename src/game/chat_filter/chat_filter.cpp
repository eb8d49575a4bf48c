#include "game/chat_filter/chat_filter.h"

#include <algorithm>

#include "base/strings.h"
#include "config/text/filter_words.h"
#include "config/text/text_tables.h"

namespace {

constexpr std::string_view kLinkMark = "#link#";
constexpr int kMaxDigitMatches = 200;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiAlnum(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// fn(piece, is_token) for the text between tokens and for each token, in order. A token runs
// from a "{" to the nearest "}" after it; a "{" without one is plain text.
template <class Fn>
void ForEachPiece(std::string_view text, Fn&& fn) {
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t open = text.find('{', pos);
    const size_t close = open == std::string_view::npos ? open : text.find('}', open + 1);
    if (close == std::string_view::npos) {
      fn(text.substr(pos), false);
      return;
    }
    if (open > pos) fn(text.substr(pos, open - pos), false);
    fn(text.substr(open, close - open + 1), true);
    pos = close + 1;
  }
}

}  // namespace

ChatFilter::ChatFilter() : Singleton(this, "[ChatFilter] attempt to create singleton twice!") {}
ChatFilter::~ChatFilter() = default;

const FilterWordList* ChatFilter::filter_list() {
  return TextTables::Instance ? TextTables::Instance->config_chatfilter_list.get() : nullptr;
}

const FilterWordList* ChatFilter::usernamefilter_list() {
  return TextTables::Instance ? TextTables::Instance->config_usernamefilter_list.get() : nullptr;
}

bool ChatFilter::IsExempt(std::string_view content) {
  const auto* keys = TextTables::Instance ? TextTables::Instance->NotFilterKey.get() : nullptr;
  if (!keys) return false;
  return std::any_of(keys->begin(), keys->end(), [&](const std::string& k) { return content.find(k) != std::string_view::npos; });
}

std::string ChatFilter::Filter(std::string_view content) {
  if (IsExempt(content)) return std::string(content);
  const std::string text = NumberFilter(content);
  const FilterWordList* list = filter_list();
  if (!list || list->size() == 0) return text;
  // Words are matched only between the tokens (as LinkHandler cuts them), so no word can reach
  // into a token or into the mark that would stand in for it.
  std::string out;
  out.reserve(text.size());
  ForEachPiece(text, [&](std::string_view piece, bool is_token) {
    if (is_token) out.append(piece);
    else out.append(list->Mask(piece));
  });
  return out;
}

std::string ChatFilter::NumberFilter(std::string_view content) {
  if (content.find("Link") != std::string_view::npos || content.find("color") != std::string_view::npos)
    return std::string(content);
  // The digit scan runs on the text with its tokens cut out; the tokens go back where they were.
  struct Piece {
    bool is_token;
    size_t at;  // token: offset in content; text: offset in rest
    size_t size;
  };
  std::vector<Piece> pieces;
  std::string rest;
  rest.reserve(content.size());
  ForEachPiece(content, [&](std::string_view piece, bool is_token) {
    if (is_token) {
      pieces.push_back({true, static_cast<size_t>(piece.data() - content.data()), piece.size()});
    } else {
      pieces.push_back({false, rest.size(), piece.size()});
      rest.append(piece);
    }
  });

  // Every digit starts one match, which reaches to the end of its run: a run of L digits notes L
  // starts and adds L + (L - 1) + ... + 1 to the sum.
  size_t sum = 0, third = std::string::npos;
  int count = 0;
  size_t from = 0;
  for (int i = 0; i < kMaxDigitMatches; ++i) {
    size_t start = from;
    while (start < rest.size() && !IsDigit(rest[start])) ++start;
    if (start >= rest.size()) break;
    size_t end = start;
    while (end < rest.size() && IsDigit(rest[end])) ++end;
    ++count;
    sum += end - start;
    if (count == 3) third = start;
    from = start + 1;
  }
  if (sum >= 4 && count >= 3)
    for (size_t i = third + 1; i < rest.size(); ++i)
      if (IsAsciiAlnum(rest[i])) rest[i] = '*';

  std::string out;
  out.reserve(content.size());
  for (const Piece& p : pieces) out.append(p.is_token ? content.substr(p.at, p.size) : std::string_view(rest).substr(p.at, p.size));
  return out;
}

bool ChatFilter::IsIllegal(std::string_view content, bool is_username) {
  const FilterWordList* list = is_username ? usernamefilter_list() : filter_list();
  return list && list->Contains(content);
}

std::vector<ChatFilter::Match> ChatFilter::GetMatchList(std::string_view content, const FilterWordList* list) {
  std::vector<Match> out;
  if (!list) return out;
  for (uint32_t id : list->Occurring(content)) {
    const std::string& word = list->entries()[id];
    out.push_back({word, Utfstrlen(word)});
  }
  return out;
}

std::string ChatFilter::ReplaceMatch(std::vector<Match> match_list, std::string content) {
  std::stable_sort(match_list.begin(), match_list.end(), [](const Match& a, const Match& b) { return a.len > b.len; });
  for (const Match& m : match_list) ReplaceAll(content, m.match, std::string(m.len, '*'));
  return content;
}

size_t ChatFilter::Utfstrlen(std::string_view str) {
  size_t count = 0;
  for (size_t i = 0; i < str.size(); ++count) {
    const auto b = static_cast<unsigned char>(str[i]);
    i += b >= 252 ? 6 : b >= 248 ? 5 : b >= 240 ? 4 : b >= 224 ? 3 : b >= 192 ? 2 : 1;
  }
  return count;
}

std::string ChatFilter::LinkHandler(std::string content, bool is_replace) {
  if (is_replace) {
    for (const std::string& link : filter_link_list) {
      const size_t at = content.find(kLinkMark);
      if (at == std::string::npos) break;
      content.replace(at, kLinkMark.size(), link);
    }
    filter_link_list.clear();
    return content;
  }
  const size_t passes = static_cast<size_t>(std::count(content.begin(), content.end(), '{')) + 1;
  for (size_t i = 0; i < passes; ++i) {
    const size_t open = content.find('{');
    const size_t close = open == std::string::npos ? open : content.find('}', open + 1);
    if (close == std::string::npos) break;
    filter_link_list.push_back(content.substr(open, close - open + 1));
    content.replace(open, close - open + 1, kLinkMark);
  }
  return content;
}

std::optional<int> ChatFilter::IsIllegalStr(std::string_view str, bool is_username) {
  if (str.empty()) return 1;
  if (IsIllegal(str, is_username) || HasWhiteSpace(str)) return 2;
  return std::nullopt;
}
