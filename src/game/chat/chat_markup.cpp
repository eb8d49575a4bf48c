/*
 * Turns raw chat text into markup in which only checked tokens stay elements, and turns clicked
 * links back into checked values. Content finds brace pairs, passes each body to Token and escapes
 * what Token refuses; OnLinkClick reads positions and items through ReadPoint and ReadItem. Both
 * directions share CheckPoint and ItemNumbers, so a change to a field rule there affects drawing
 * and clicking alike.
 */
#include "game/chat/chat_markup.h"

#include <charconv>
#include <vector>

#include "base/log.h"
#include "config/core/scene_list.h"
#include "game/chat/chat_ctrl.h"
#include "game/guaji/guaji_ctrl.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"

namespace {

using RichTextUtil::EscapeRichText;

constexpr size_t kItemNumbers = 17;  // the item id and sixteen fields
constexpr size_t kMaxDigits = 18;    // fits an int64 with room for a sign

bool IsHex6(std::string_view s) {
  if (s.size() != 6) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
  return true;
}

// Accepts a number only if it fills the whole view: no blanks, no plus sign, no trailing text. A
// lone "-" fails, and the length limit counts the sign. For int, "300000000000" passes the digit
// test but from_chars reports it out of range, so the result is still empty.
template <class T>
std::optional<T> Whole(std::string_view s, bool allow_sign) {
  if (s.empty() || s.size() > kMaxDigits) return std::nullopt;
  size_t i = 0;
  if (allow_sign && s[0] == '-') i = 1;
  if (i == s.size()) return std::nullopt;
  for (size_t k = i; k < s.size(); ++k)
    if (s[k] < '0' || s[k] > '9') return std::nullopt;
  T v{};
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

// Keeps empty pieces: "a::b" gives "a", "" and "b", and an empty view gives one empty piece, which
// is why Token may read f[0] without a check. The pieces point into s and must not outlive its
// text.
std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  size_t start = 0;
  for (;;) {
    size_t p = s.find(sep, start);
    out.push_back(s.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
    if (p == std::string_view::npos) break;
    start = p + 1;
  }
  return out;
}

// All or nothing: a wrong count or a single bad number rejects the whole list. Negative numbers
// are accepted.
std::optional<std::vector<int64_t>> ItemNumbers(std::string_view params) {
  const auto parts = Split(params, ':');
  if (parts.size() != kItemNumbers) return std::nullopt;
  std::vector<int64_t> out;
  for (auto p : parts) {
    auto v = Whole<int64_t>(p, true);
    if (!v) return std::nullopt;
    out.push_back(*v);
  }
  return out;
}

// Coordinates and scene id may have no sign, and the scene needs a row in the scene list. The map
// name is carried along unchecked; a click walks by scene id and coordinates.
std::optional<ChatMarkup::PointLink> CheckPoint(std::string_view map, std::string_view x, std::string_view y,
                                                std::string_view scene) {
  auto px = Whole<int>(x, false), py = Whole<int>(y, false), ps = Whole<int>(scene, false);
  if (!px || !py || !ps || !FindSceneListRow(*ps)) return std::nullopt;
  return ChatMarkup::PointLink{std::string(map), *px, *py, *ps};
}

// The token body between the braces as markup, or nothing when it is not a well-formed token.
std::optional<std::string> Token(std::string_view body) {
  // A ';' inside a text field raises the piece count, so such a token is refused by the size tests
  // below.
  const auto f = Split(body, ';');
  // The number must have exactly two digits: "07" passes, "7" and "123" do not. The size test
  // stands before the read of f[1].
  if (f[0] == "face" && f.size() == 2 && f[1].size() == 2 && Whole<int>(f[1], false))
    return "{face;" + std::string(f[1]) + "}";
  // The numbers have passed the digit check and are copied as they are; the map name is free text
  // and has to be escaped.
  if (f[0] == "point" && f.size() == 5 && CheckPoint(f[1], f[2], f[3], f[4]))
    return "{point;" + EscapeRichText(f[1]) + ";" + std::string(f[2]) + ";" + std::string(f[3]) + ";" +
           std::string(f[4]) + "}";
  if (f[0] == "i" && f.size() == 4 && IsHex6(f[1]) && ItemNumbers(f[3]))
    return "{i;" + std::string(f[1]) + ";" + EscapeRichText(f[2]) + ";" + std::string(f[3]) + "}";
  return std::nullopt;
}

}  // namespace

namespace ChatMarkup {

std::string Name(std::string_view name) { return EscapeRichText(name); }

std::string Content(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 8);
  size_t plain = 0;  // start of the text not yet written
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '{') continue;
    // A token has no brace inside; the first '}' or '{' after this one decides.
    const size_t end = s.find_first_of("{}", i + 1);
    // An unclosed or nested brace counts as plain text. In "{a{face;01}" the first brace is
    // skipped and the scan goes on to the second, so the inner token is still found.
    if (end == std::string_view::npos || s[end] != '}') continue;
    auto tok = Token(s.substr(i + 1, end - i - 1));
    // A refused token stays in the unwritten run and is escaped with it later.
    if (!tok) continue;
    // For "hi{face;01}!" i is 2 and end is 10: "hi" is escaped, the token is appended, and plain
    // becomes 11, so the final append adds "!".
    out += EscapeRichText(s.substr(plain, i - plain));
    out += *tok;
    plain = end + 1;
    i = end;
  }
  out += EscapeRichText(s.substr(plain));
  return out;
}

std::optional<PointLink> ReadPoint(const RichRun& run) {
  // The tag is not among the fields, so four fields here match the five pieces in Token.
  if (run.tag != "point" || run.fields.size() != 4) return std::nullopt;
  return CheckPoint(run.fields[0], run.fields[1], run.fields[2], run.fields[3]);
}

std::optional<ItemRecord> ReadItem(const RichRun& run) {
  if (run.tag != "i" || run.fields.size() != 3 || !IsHex6(run.fields[0])) return std::nullopt;
  auto n = ItemNumbers(run.fields[2]);
  if (!n) return std::nullopt;
  const std::vector<int64_t>& v = *n;
  // The id is rejected rather than clamped, since a clamped id would name another item. The
  // remaining int fields are clamped by small.
  if (v[0] <= 0 || v[0] > INT32_MAX) return std::nullopt;
  ItemRecord r;
  auto small = [](int64_t x) { return static_cast<int>(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX)); };
  // id, quality, strengthen_level, durability, durability_max, num, flag, hand_pos, expJadeValue,
  // star, use_time, smith_1 to smith_5, lucky_value
  r.item_id = static_cast<int>(v[0]);
  r.quality = small(v[1]);
  r.strengthen_level = small(v[2]);
  r.durability = v[3];
  r.durability_max = v[4];
  r.num = v[5];
  r.hand_pos = small(v[7]);
  r.expJadeValue = v[8];
  r.star = small(v[9]);
  r.use_time = v[10];
  r.smith_1 = v[11];
  r.smith_2 = v[12];
  r.smith_3 = v[13];
  r.smith_4 = v[14];
  r.smith_5 = v[15];
  r.lucky_value = v[16];
  return r;
}

void OnLinkClick(const RichRun& run) {
  if (run.tag == "point") {
    if (auto p = ReadPoint(run); p && GuajiCtrl::Instance) GuajiCtrl::Instance->MoveToPos(p->scene_id, p->x, p->y, 1);
    return;
  }
  if (run.tag == "i") {
    if (auto item = ReadItem(run); item && ItemTipService::Instance)
      ItemTipService::Instance->OpenItem(ViewValue::Object(*item));
    return;
  }
  if (run.tag == "rolename") {
    // Field 0 is the colour and field 1 the name, as in the "{rolename;00ff00;...}" that chat
    // lines build.
    if (run.fields.size() >= 2 && !run.fields[1].empty() && ChatCtrl::Instance)
      ChatCtrl::Instance->AddPrivateRequset(run.fields[1]);
    return;
  }
  DebugLog("ChatMarkup: link ", run.tag, " has no action");
}

void InstallLinkHandler() { RichTextUtil::SetLinkHandler(&OnLinkClick); }
void RemoveLinkHandler() { RichTextUtil::SetLinkHandler(nullptr); }

}  // namespace ChatMarkup
