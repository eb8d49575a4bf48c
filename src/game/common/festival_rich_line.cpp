/*
 * Collects the fields in call order and fills the template only in Str, which changes nothing and
 * so can be called again.
 */
#include "game/common/festival_rich_line.h"

#include <charconv>

#include "base/format.h"
#include "runtime/ui/rich_text_util.h"

FestivalRichLine& FestivalRichLine::Text(std::string_view text) {
  fields_.push_back({false, 0, RichTextUtil::EscapeRichText(text)});
  return *this;
}

FestivalRichLine& FestivalRichLine::Number(int64_t number) {
  fields_.push_back({true, number, {}});
  return *this;
}

// Goes in unescaped, since the text is this code's own hex digits and not the server's.
FestivalRichLine& FestivalRichLine::Color(C3b color) {
  fields_.push_back({false, 0, C3b2Str(color)});
  return *this;
}

std::string FestivalRichLine::Str() const {
  std::vector<FmtArg> args;
  args.reserve(fields_.size());
  for (const Field& f : fields_) {
    if (f.is_number) args.emplace_back(f.number);
    else args.emplace_back(std::string_view(f.text));
  }
  return FormatTextArgs(tmpl_, args.data(), args.size());
}

C3b FestivalRichLine::QualityColor(int quality) {
  if (std::optional<C3b> c = ITEM_COLOR[quality]) return *c;
  return *ITEM_COLOR[GameEnum::ITEM_COLOR_WHITE];
}

C3b FestivalRichLine::QualityColor(std::string_view quality) {
  int q = 0;
  const char* end = quality.data() + quality.size();
  auto [p, ec] = std::from_chars(quality.data(), end, q);
  // The whole text has to be the number: "3" reads as 3, while "", "3x" and " 3" all give white.
  if (quality.empty() || ec != std::errc() || p != end) return QualityColor(GameEnum::ITEM_COLOR_WHITE);
  return QualityColor(q);
}
