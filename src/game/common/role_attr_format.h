#pragma once
// The role-attribute formatting every feature shows attribute lists with: an attribute list is a
// list of records {type (GAME_ATTRIBUTE_TYPE), value, optional job}; these turn one into display
// rows or rich text, and read the role's profession from RoleData where a call asks for it.
//
// One rule everywhere:
// - The name of a type comes from the text group RoleAttr.AttrName (by the type's number); a
//   type without a name shows as RoleAttr.UnknownAttr ("属性%d" with the number).
// - A whole value shows as its whole number (64 bits: 3000000000 shows so); a fractional value
//   as a decimal with at most four places and no trailing zeros (0.15, 0.005).
// - A row of rich text is RoleAttr.AttrRow filled with (name colour, name, value colour, value);
//   the colours are six-digit hex texts, RoleAttr's defaults when a call gives none. Rows are
//   joined by a line break.
// - A record with a job (1..3) belongs to that profession only; without one, or 0, to every one.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/server/server_rows.h"

// An attribute as windows show it.
struct AttrShowRow {
  int type = 0;
  double value = 0;
  std::string type_str;
  std::string value_str;
};
using AttrShowList = std::vector<AttrShowRow>;

// The colours of a rich-text row (hex texts such as "FFF7D8").
struct AttrStrColors {
  std::string type_str_color;
  std::string value_str_color;
};

namespace RoleAttrFormat {

std::string AttrName(int type);
std::string FormatAttrValue(double value);

// The name and value colours of RoleAttr (their defaults when the texts have none).
AttrStrColors DefaultAttrStrColors();
// One rich text with a row per record; "" for an empty list.
std::string FormatAttrContent(const AttrListF& list, const std::optional<AttrStrColors>& colors = std::nullopt);
// Display rows, one per record, in order; with a profession only the records of that profession.
AttrShowList FormatRoleAttrStr(const AttrListF& list, std::optional<int64_t> prof = std::nullopt);
// A copy with every value 0 (the level-0 preview of level 1).
AttrListF SetZeroAttrList(AttrListF list);
// A table's whole-number attribute list as the formatting takes it.
AttrListF ToAttrListF(const AttrList& list);
// Rich text with a row per record written by row_format (name, value text); rows it leaves
// empty are left out, and "" when it gives nothing.
std::string CustomAttrContent(const AttrListF& list,
                              const std::function<std::string(const std::string&, const std::string&)>& row_format);
// The current and next values side by side, a row per attribute type (current's order, then
// the next list's types the current lacks): "name：" + cur_label + current value, and with
// show_next and a next value, cur_label's partner next_label + next value in green. A type
// missing from one list reads 0 there. "" for two empty lists.
std::string FormatRoleTwoAttrContent(const AttrListF& cur, const AttrListF& next, const std::string& cur_label,
                                     const std::string& next_label, bool show_next);
// The list with every value rounded to `precision` decimal places (0: whole numbers).
AttrListF RoundAttrList(AttrListF list, int precision = 1);
// The gain from the value text a to the value text b, as a value text ("150" -> "200": "50";
// "1.5" -> "2": "0.5"); a trailing "%" on b is kept. "" when either is not a number.
std::string GetProSubtraction(const std::string& a, const std::string& b);

// The profession's share of a companion's attributes: the records whose job is absent, 0 or the
// profession, in order; without a profession, the role's own (RoleProf).
AttrListF FliteMarsAttrByJob(const AttrListF& list, std::optional<int64_t> prof = std::nullopt);

// The role's profession (1..3), 0 without a role.
int64_t RoleProf();

}  // namespace RoleAttrFormat
