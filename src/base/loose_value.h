#pragma once
// LooseValue: a member that holds nil, a whole number, a fraction or a text, whichever the peer
// sent. The server fills some lists of the dungeon layer with numbers and texts mixed (a side
// panel's params, a dungeon's free-form extra information, positional ranking rows); each reader
// knows what a position means and reads it as a number or as a text.
//
// Reads never fail: a number read of a value that is no number gives the caller's default. A
// text counts as a number when it reads as one: an optional sign, digits and at most one point,
// with at least one digit ("-12", "3.5", "+7", ".5"), nothing before or after.
//
// Lists are read from 1, as the server numbers the positions: ParamInt(params, 1) is the first.
// The wire form is documented with the codec (runtime/net/msg_codec.h).
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class LooseValue {
 public:
  LooseValue() = default;
  LooseValue(std::nullptr_t) {}
  LooseValue(int v) : v_(int64_t{v}) {}
  LooseValue(int64_t v) : v_(v) {}
  LooseValue(double v) : v_(v) {}
  LooseValue(std::string v) : v_(std::move(v)) {}
  LooseValue(const char* v) : v_(std::string(v)) {}

  // What the peer sent.
  bool IsNil() const { return v_.index() == 0; }
  bool IsWhole() const { return v_.index() == 1; }
  bool IsFraction() const { return v_.index() == 2; }
  bool IsText() const { return v_.index() == 3; }
  // A number, or a text that reads as one.
  bool IsNumber() const;

  // The number rounded toward zero (a fraction, or a text holding one, loses its part after the
  // point); `def` for nil, a text that is no number and a number beyond the 64-bit range.
  int64_t AsInt(int64_t def = 0) const;
  double AsNumber(double def = 0) const;
  // A text as it is, a number written out ("12", "3.5"), "" for nil.
  std::string AsText() const;

  // The stored parts, for the codec and the JSON form.
  int64_t whole() const { return std::get<1>(v_); }
  double fraction() const { return std::get<2>(v_); }
  const std::string& text() const { return std::get<3>(v_); }

  // Makes this value nil, that number or that text (a text reusing the memory of the text it
  // already holds).
  void SetNil() { v_.emplace<std::monostate>(); }
  void SetWhole(int64_t v) { v_.emplace<int64_t>(v); }
  void SetFraction(double v) { v_.emplace<double>(v); }
  void SetText(std::string_view t) {
    if (auto* s = std::get_if<std::string>(&v_)) s->assign(t);
    else v_.emplace<std::string>(t);
  }

  friend bool operator==(const LooseValue&, const LooseValue&) = default;

 private:
  std::variant<std::monostate, int64_t, double, std::string> v_;
};

using LooseList = std::vector<LooseValue>;
// Free-form extra information keyed by name.
using LooseMap = std::map<std::string, LooseValue>;

// The i-th value (from 1) of a list as a whole number; `def` when the list is shorter or the
// value is no number.
int64_t ParamInt(const LooseList& list, size_t i, int64_t def = 0);
// The i-th value (from 1) as a text; "" when the list is shorter or the value is nil.
std::string ParamText(const LooseList& list, size_t i);
// The list has a value other than nil at position i (from 1).
bool HasParam(const LooseList& list, size_t i);
