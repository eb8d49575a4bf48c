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
  // The record's job, kept as it was: a profession for most lists, the number of pieces a suit
  // tier needs in the suit lists (which are never filtered by profession).
  std::optional<int32_t> job;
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
// Display rows, one per record, in order, each keeping its record's job; with a profession only
// the records of that profession.
AttrShowList FormatRoleAttrStr(const AttrListF& list, std::optional<int64_t> prof = std::nullopt);
// One marked-up text per record (a RoleAttr.AttrRow each), with the colours they were made in so
// that AddToAttrList can write one more row alike.
struct AttrTextList {
  std::vector<std::string> rows;
  AttrStrColors colors;
};
// The rows of FormatAttrContent as separate texts, in order; with a profession only the records
// of that profession.
AttrTextList FormatAttrList(const AttrListF& list, const std::optional<AttrStrColors>& colors = std::nullopt,
                            std::optional<int64_t> prof = std::nullopt);
// Appends one row labelled `label` with the value text `value`, in the list's colours.
void AddToAttrList(AttrTextList& list, const std::string& label, const std::string& value);
// Current and next values in one rich text, paired by type. Both lists are read for the role's
// own profession. Each current record gives one line, in order: `three_format` (name, current
// value, next value) when `show_next` holds and the next list has a record of its type (the
// first such), else `two_format` (name, current value). With `show_next`, a line in
// `three_format` with current value 0 follows for each type that only the next list has, in the
// next list's order. Lines are joined by "\n"; an empty current list writes only those lines.
std::string DifferFormatRoleAttrContent(const AttrListF& cur, const AttrListF& next, const std::string& two_format,
                                        const std::string& three_format, bool show_next = true);
// A copy with every value 0 (the level-0 preview of level 1).
AttrListF SetZeroAttrList(AttrListF list);
// A table's whole-number attribute list as the formatting takes it.
AttrListF ToAttrListF(const AttrList& list);
// Rich text with a row per record written by row_format (name, value text); rows it leaves
// empty are left out, and "" when it gives nothing.
std::string CustomAttrContent(const AttrListF& list,
                              const std::function<std::string(const std::string&, const std::string&)>& row_format);
// The list with every value rounded to `precision` decimal places (0: whole numbers).
AttrListF RoundAttrList(AttrListF list, int precision = 1);
// The gain from the value text a to the value text b, as a value text ("150" -> "200": "50";
// "1.5" -> "2": "0.5"); a trailing "%" on b is kept. "" when either is not a number.
std::string GetProSubtraction(const std::string& a, const std::string& b);

// Which records a two-list text shows: the role's own profession (true), every record (false),
// or the records of a given profession (a number).
struct AttrProfession {
  AttrProfession(bool own_role) : own(own_role) {}
  AttrProfession(int p) : prof(p) {}
  AttrProfession(int64_t p) : prof(p) {}
  bool own = false;
  std::optional<int64_t> prof;
};
// Current and next values in one rich text. Both lists become display rows for the chosen
// profession; current row i is written with `two_format` (name, current value, next value) when
// the next rows have a row i, else with `one_format` (name, current value); lines are joined by
// "\n". Rows pair by position, not by type: a table lists a line's types in the same order at
// every level, and an empty next list (the top level) writes every row with `one_format`.
std::string FormatRoleTwoAttrContent(const AttrListF& cur, const AttrListF& next, const std::string& one_format,
                                     const std::string& two_format, AttrProfession which);

// The profession's share of a companion's attributes: the records whose job is absent, 0 or the
// profession, in order; without a profession, the role's own (RoleProf).
AttrListF FliteMarsAttrByJob(const AttrListF& list, std::optional<int64_t> prof = std::nullopt);
// Whether a record of `job` is in that share (of the role's own profession without one).
bool IsMarsAttrForJob(std::optional<int32_t> job, std::optional<int64_t> prof = std::nullopt);

// The role's profession (1..3), 0 without a role.
int64_t RoleProf();

}  // namespace RoleAttrFormat
