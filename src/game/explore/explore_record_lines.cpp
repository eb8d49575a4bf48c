/*
 * Builds the markup lines for drawn items from a hunt's text section. Both line makers look up the
 * item's config first and take its grade and colour from the same helpers, so own and world lines
 * agree. World lines are measured as plain text and only then put into markup, because markup
 * characters would distort the width.
 */
#include "game/explore/explore_record_lines.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/festival_rich_line.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/text_width.h"

namespace {

// Equipment types: an item of these shows its grade before its name.
constexpr int kLastEquipType = 9;

// Gives an empty string while no Language exists, so callers need no check of their own.
template <class... A>
std::string RecordFormat(const char* section, const char* key, const A&... args) {
  return Language::Instance ? Language::Instance->Format(section, key, args...) : "";
}

const ItemConfigRecord* RecordItemConfig(int item_id) {
  return ItemData::Instance && item_id > 0 ? ItemData::Instance->GetItemConfig(item_id) : nullptr;
}

std::string RecordItemColor(const ItemConfigRecord& cfg) {
  const std::string& c = cfg.color;
  // The character is taken as unsigned char because isxdigit is undefined for negative values.
  if (c.size() == 6 && std::all_of(c.begin(), c.end(), [](unsigned char ch) { return std::isxdigit(ch) != 0; })) return c;
  const C3b q = FestivalRichLine::QualityColor(cfg.show_quality);
  // Six hex digits and the closing zero fit in the eight bytes; 255, 128, 0 becomes ff8000.
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02x%02x%02x", q.r, q.g, q.b);
  return buf;
}

}  // namespace

std::string ExploreRecordGrade(const ItemConfigRecord& cfg, const ExploreRecordTexts& texts) {
  if (cfg.type < 0 || cfg.type > kLastEquipType || !cfg.conds) return "";
  std::string grade;
  for (const ItemUseCond& c : *cfg.conds) {
    if (c.cond == UseCondition::ucLevel) grade = RecordFormat(texts.grade_section, texts.level_key, std::to_string(c.value));
    else if (c.cond == UseCondition::ucMinCircle) grade = RecordFormat(texts.grade_section, texts.circle_key, std::to_string(c.value));
  }
  return grade;
}

ExploreRecordLine ExploreOwnRecordLine(int item_id, const ExploreRecordTexts& texts) {
  ExploreRecordLine line{.item_id = item_id};
  if (const ItemConfigRecord* cfg = RecordItemConfig(item_id))
    line.text = RecordFormat(texts.section, "Txt4", ExploreRecordGrade(*cfg, texts), RecordItemColor(*cfg), cfg->name);
  return line;
}

std::vector<ExploreRecordLine> ExploreWorldRecordLines(const std::string& role_name, int item_id,
                                                       const ExploreRecordTexts& texts, float width, float font_size) {
  const ItemConfigRecord* cfg = RecordItemConfig(item_id);
  if (!cfg) {
    ErrorToPhp(texts.no_config_report, item_id);
    return {};
  }
  const std::string grade = ExploreRecordGrade(*cfg, texts);
  const std::string color = RecordItemColor(*cfg);
  // Only the markup gets the escaped name; the width text below uses the raw one, since escapes
  // would be counted as visible characters.
  const std::string name = RichTextUtil::EscapeRichText(role_name);
  const std::string width_text = RecordFormat(texts.section, "Txt2", role_name, cfg->name);
  const SubStringSplit split = SubStringWidth(width_text, width, font_size);
  if (split.rest.empty()) return {{RecordFormat(texts.section, "Txt3", name, grade, color, cfg->name), item_id}};
  const int total = static_cast<int>(SubStringGetTotalIndex(width_text));
  // Positions count from 1 and are inclusive, and the item name must be the last part of Txt2 for
  // this to hold. With 12 characters in all and a name of 5, the name starts at 12 - 5 + 1 = 8.
  const int name_from = total - static_cast<int>(SubStringGetTotalIndex(cfg->name)) + 1;
  const int rest_from = static_cast<int>(split.rest_from);
  const std::string head = SubStringUTF8(width_text, name_from, rest_from - 1);
  // Continuing with a name start of 8: a split at 10 puts characters 8 to 9 in the head and 10 to
  // 12 in the rest. A split at 5 falls in the role's part, so the head's range ends before it
  // starts and the rest is taken from 8 to 12 instead of from the split.
  const std::string rest = rest_from >= name_from ? split.rest : SubStringUTF8(width_text, name_from, total);
  return {{RecordFormat(texts.section, "Txt3", name, grade, color, RichTextUtil::EscapeRichText(head)), item_id},
          {RecordFormat(texts.section, "Txt1", color, RichTextUtil::EscapeRichText(rest)), item_id}};
}
