#pragma once
// FestivalRichLine: one log row of a festival or operation page, a rich-text template of the
// client's text table filled with the fields of a server message. Every text field is escaped
// (RichTextUtil::EscapeRichText) before it goes into the markup, so a player's name or a reward
// text the server quotes always shows as plain text and can never open a link or a button; a
// number goes in as a number and a colour as six hex digits. The template is filled by the one
// checked formatter (FormatText): a placeholder without a fitting field stays as written.
//
//   FestivalRichLine(tmpl).Text(name).Color(QualityColor(quality)).Text(reward).Str()
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/color_tables.h"

class FestivalRichLine {
 public:
  explicit FestivalRichLine(std::string_view tmpl) : tmpl_(tmpl) {}

  FestivalRichLine& Text(std::string_view text);
  FestivalRichLine& Number(int64_t number);
  FestivalRichLine& Color(C3b color);
  // The markup.
  std::string Str() const;

  // The colour of an item quality as a log row shows it: ITEM_COLOR at the quality, or the
  // table's lowest quality's colour for a quality it does not hold.
  static C3b QualityColor(int quality);
  // The same for a quality as a message's text carries it: one that does not read as a whole
  // number takes the default colour.
  static C3b QualityColor(std::string_view quality);

 private:
  struct Field {
    bool is_number = false;
    int64_t number = 0;
    std::string text;
  };
  std::string tmpl_;
  std::vector<Field> fields_;
};
