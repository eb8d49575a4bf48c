/*
 * Turns attribute records into display text in two steps: each record gets a name from the
 * language texts and a value text, then the pieces are filled into row formats and joined by line
 * breaks. FormatRoleAttrStr yields plain rows, which the two comparison functions pair up, while
 * FormatAttrList yields coloured rows through AddToAttrList. Nothing is kept between calls; the
 * language texts and the role's profession are read from their global instances when needed, and
 * both may be absent.
 */
#include "game/common/role_attr_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "base/format.h"
#include "config/text/text_tables.h"
#include "runtime/models/role_data.h"

namespace {

constexpr const char* kGroup = "RoleAttr";
constexpr const char* kDefaultTypeColor = "FFF7D8";
constexpr const char* kDefaultValueColor = "1CF21C";

// Without a language instance the fallback is used, so formatting works before the texts exist.
std::string Text(std::string_view key, std::string_view fallback) {
  return Language::Instance ? Language::Instance->Text(kGroup, std::string(key), fallback) : std::string(fallback);
}

// A missing job and job 0 both mean a shared record, which passes for any profession.
bool ForProf(const AttrEntryF& a, int64_t prof) { return !a.job || *a.job == 0 || *a.job == prof; }

// A decimal text: the leading number of the text (sign, digits, one point); false when it has none.
bool ParseNumber(std::string_view text, double& out) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  // from_chars skips no leading blanks, hence the loop above. It stops at the first character that
  // is not part of the number, so "12%" reads as 12.
  const char* first = text.data() + i;
  const char* last = text.data() + text.size();
  auto [end, ec] = std::from_chars(first, last, out);
  return ec == std::errc() && end != first;
}

}  // namespace

namespace RoleAttrFormat {

std::string AttrName(int type) {
  if (Language::Instance) {
    // An empty text counts as a missing name and leads to the numbered fallback below.
    std::string name = Language::Instance->TextAt({kGroup, "AttrName", std::to_string(type)});
    if (!name.empty()) return name;
  }
  return FormatText(Text("UnknownAttr", "属性%d"), type);
}

std::string FormatAttrValue(double value) {
  if (!std::isfinite(value)) return "0";
  // The bound keeps the cast inside the 64-bit range, beyond which the conversion would be
  // undefined.
  if (value == std::floor(value) && std::fabs(value) < 9.2e18) return std::to_string(static_cast<int64_t>(value));
  char buf[64];
  // Four places, then trimming: 0.15 prints as "0.1500" and ends as "0.15"; 2.00001 prints as
  // "2.0000" and ends as "2". The point stops the zero trimming, so zeros of the whole part stay.
  std::snprintf(buf, sizeof buf, "%.4f", value);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A tiny negative such as -0.00001 prints as "-0.0000" and is trimmed to "-0".
  return s == "-0" ? "0" : s;
}

AttrStrColors DefaultAttrStrColors() { return {Text("TypeColor", kDefaultTypeColor), Text("ValueColor", kDefaultValueColor)}; }

std::string FormatAttrContent(const AttrListF& list, const std::optional<AttrStrColors>& colors) {
  std::string out;
  for (const std::string& row : FormatAttrList(list, colors).rows) {
    if (!out.empty()) out += '\n';
    out += row;
  }
  return out;
}

AttrTextList FormatAttrList(const AttrListF& list, const std::optional<AttrStrColors>& colors, std::optional<int64_t> prof) {
  AttrTextList out;
  // The colours stay in the result, so rows added later match these.
  out.colors = colors ? *colors : DefaultAttrStrColors();
  out.rows.reserve(list.size());
  for (const AttrEntryF& a : list)
    if (!prof || ForProf(a, *prof)) AddToAttrList(out, AttrName(a.type), FormatAttrValue(a.value));
  return out;
}

void AddToAttrList(AttrTextList& list, const std::string& label, const std::string& value) {
  const std::string row = Text("AttrRow", "{wordcolor;%s;%s：}{wordcolor;%s;%s}");
  list.rows.push_back(FormatText(row, list.colors.type_str_color, label, list.colors.value_str_color, value));
}

std::string DifferFormatRoleAttrContent(const AttrListF& cur, const AttrListF& next, const std::string& two_format,
                                        const std::string& three_format, bool show_next) {
  const int64_t prof = RoleProf();
  const AttrShowList cur_rows = FormatRoleAttrStr(cur, prof);
  // With show_next off this list is empty, so each current record takes two_format and the second
  // loop adds nothing.
  const AttrShowList next_rows = show_next ? FormatRoleAttrStr(next, prof) : AttrShowList{};
  // Finds the first record of a type. The pointer stays valid because next_rows is not changed
  // afterwards.
  const auto next_of = [&](int type) -> const AttrShowRow* {
    for (const AttrShowRow& n : next_rows)
      if (n.type == type) return &n;
    return nullptr;
  };
  std::string out;
  const auto line = [&](std::string text) {
    if (!out.empty()) out += '\n';
    out += text;
  };
  for (const AttrShowRow& r : cur_rows) {
    const AttrShowRow* n = next_of(r.type);
    line(n ? FormatText(three_format, r.type_str, r.value_str, n->value_str) : FormatText(two_format, r.type_str, r.value_str));
  }
  for (const AttrShowRow& n : next_rows) {
    // With current {1: 10} and next {1: 20, 2: 5}, the first loop writes type 1 as 10 and 20, and
    // this one writes type 2 as 0 and 5.
    const bool in_cur = std::any_of(cur_rows.begin(), cur_rows.end(), [&](const AttrShowRow& r) { return r.type == n.type; });
    // A type the next list names twice gets one line, for its first record.
    if (!in_cur && next_of(n.type) == &n) line(FormatText(three_format, n.type_str, FormatAttrValue(0), n.value_str));
  }
  return out;
}

AttrShowList FormatRoleAttrStr(const AttrListF& list, std::optional<int64_t> prof) {
  AttrShowList out;
  out.reserve(list.size());
  for (const AttrEntryF& a : list) {
    if (prof && !ForProf(a, *prof)) continue;
    out.push_back(AttrShowRow{a.type, a.value, AttrName(a.type), FormatAttrValue(a.value), a.job});
  }
  return out;
}

AttrListF SetZeroAttrList(AttrListF list) {
  for (AttrEntryF& a : list) a.value = 0;
  return list;
}

AttrListF ToAttrListF(const AttrList& list) {
  AttrListF out;
  out.reserve(list.size());
  for (const AttrEntry& e : list) out.push_back({e.type, static_cast<double>(e.value), e.job});
  return out;
}

std::string CustomAttrContent(const AttrListF& list,
                              const std::function<std::string(const std::string&, const std::string&)>& row_format) {
  std::string out;
  // Calling an empty std::function would throw, so a missing formatter gives an empty text.
  if (!row_format) return out;
  for (const AttrEntryF& a : list) {
    std::string row = row_format(AttrName(a.type), FormatAttrValue(a.value));
    if (row.empty()) continue;
    if (!out.empty()) out += '\n';
    out += row;
  }
  return out;
}

AttrListF RoundAttrList(AttrListF list, int precision) {
  // With precision 1, 1.25 becomes 12.5, rounds to 13 and ends as 1.3; halves go away from zero. A
  // negative precision counts as 0.
  const double scale = std::pow(10.0, precision < 0 ? 0 : precision);
  for (AttrEntryF& a : list) a.value = std::round(a.value * scale) / scale;
  return list;
}

std::string GetProSubtraction(const std::string& a, const std::string& b) {
  double from = 0, to = 0;
  // From "10%" to "12.5%" the numbers are 10 and 12.5, and the result is "2.5%". The sign comes
  // from b alone.
  if (!ParseNumber(a, from) || !ParseNumber(b, to)) return "";
  // Rounded to the four places a value text shows, so 0.3 - 0.1 reads 0.2.
  std::string gain = FormatAttrValue(std::round((to - from) * 10000) / 10000);
  if (!b.empty() && b.back() == '%') gain += '%';
  return gain;
}

// Without a role the 0 returned here matches no real profession, so filtering by it leaves only
// the shared records.
int64_t RoleProf() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF) : 0; }

std::string FormatRoleTwoAttrContent(const AttrListF& cur, const AttrListF& next, const std::string& one_format,
                                     const std::string& two_format, AttrProfession which) {
  // The own-role flag wins over a given number. AttrProfession(false) sets neither, which leaves
  // the optional empty and turns filtering off.
  const std::optional<int64_t> prof = which.own ? std::optional<int64_t>(RoleProf()) : which.prof;
  const AttrShowList cur_rows = FormatRoleAttrStr(cur, prof);
  const AttrShowList next_rows = FormatRoleAttrStr(next, prof);
  std::string out;
  for (size_t i = 0; i < cur_rows.size(); ++i) {
    if (i > 0) out += "\n";
    const AttrShowRow& r = cur_rows[i];
    // Pairing by index relies on both lists keeping the same order after the profession filter.
    out += i < next_rows.size() ? FormatText(two_format, r.type_str, r.value_str, next_rows[i].value_str)
                                : FormatText(one_format, r.type_str, r.value_str);
  }
  return out;
}

AttrListF FliteMarsAttrByJob(const AttrListF& list, std::optional<int64_t> prof) {
  // Resolved once, before the loop, so that all records are tested against the same profession.
  const int64_t p = prof ? *prof : RoleProf();
  AttrListF out;
  for (const AttrEntryF& e : list)
    if (IsMarsAttrForJob(e.job, p)) out.push_back(e);
  return out;
}

// The same rule as ForProf, except that a missing profession means the role's own instead of no
// filter.
bool IsMarsAttrForJob(std::optional<int32_t> job, std::optional<int64_t> prof) {
  return !job || *job == 0 || *job == (prof ? *prof : RoleProf());
}

}  // namespace RoleAttrFormat
