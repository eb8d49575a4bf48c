#pragma once
// The record lines of the hunts (the treasure hunt's and the rune hunt's windows): the own line of
// a drawn item and the world lines of another player's draw, made from a hunt's text section.
//
// An item's colour is the table's six hex digits, or its quality's colour when the table's is
// not six hex digits. Its grade text is empty unless the item is equipment (type 0 to 9) with a
// level or circle use condition; the later of the two in the list wins.
//
// A world entry is measured on its plain width text (the section's Txt2: role name, item name)
// and split where it passes the width: one line Txt3 (role name, grade, colour, item name) when
// it fits, else Txt3 with the item name's head and Txt1 (colour, the rest). The role name and
// every piece cut from the width text are escaped before they go into markup, so a player's name
// shows as text and never becomes a link. A split inside the role's part leaves the whole item
// name to the second line, so no text shows twice. An item without config is reported with the
// section's tag and makes no line.
#include <string>
#include <vector>

struct ItemConfigRecord;

// One record line: its markup and the item a tap on it shows.
struct ExploreRecordLine {
  std::string text;
  int item_id = 0;
};

// Where a hunt's record texts are: the Language section with Txt1 to Txt4, the section and keys
// of the two grade texts, and the report's text for an item without config.
struct ExploreRecordTexts {
  const char* section;
  const char* grade_section;
  const char* level_key;
  const char* circle_key;
  const char* no_config_report;
};

// The treasure hunt's texts.
inline constexpr ExploreRecordTexts kXunBaoRecordTexts{"XunBao", "Explore", "grade_level", "grade_circle",
                                                       "[ExploreView:FlushWorldRecord]no id:"};
// The rune hunt's texts.
inline constexpr ExploreRecordTexts kRuneRecordTexts{"RuneXunBao", "RuneXunBao", "UseLevel", "UseCircle",
                                                     "[ExploreRuneView:FlushWorldRecord]no id:"};

std::string ExploreRecordGrade(const ItemConfigRecord& cfg, const ExploreRecordTexts& texts);
// The own line of a drawn item; empty text without the item's config.
ExploreRecordLine ExploreOwnRecordLine(int item_id, const ExploreRecordTexts& texts);
// The world lines of one entry (none without the item's config).
std::vector<ExploreRecordLine> ExploreWorldRecordLines(const std::string& role_name, int item_id,
                                                       const ExploreRecordTexts& texts, float width, float font_size);
