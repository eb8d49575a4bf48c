#pragma once
// NumberOrList: a member whose wire kind depends on another field of its message: a whole
// number for most operations, a list of whole numbers (item series) for others. The codec packs
// it as the MessagePack integer or array it holds and reads it by the kind that arrives; the
// JSON form is a number or an array. Anything else in its place is a field of the wrong kind.
#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

class NumberOrList {
 public:
  NumberOrList() = default;
  NumberOrList(int v) : v_(int64_t{v}) {}
  NumberOrList(int64_t v) : v_(v) {}
  NumberOrList(std::vector<int64_t> list) : v_(std::move(list)) {}

  bool IsList() const { return v_.index() == 1; }
  // The number, 0 while a list is held.
  int64_t number() const { return IsList() ? 0 : std::get<0>(v_); }
  // The list, empty while a number is held.
  const std::vector<int64_t>& list() const {
    static const std::vector<int64_t> kEmpty;
    return IsList() ? std::get<1>(v_) : kEmpty;
  }
  void SetNumber(int64_t v) { v_.emplace<int64_t>(v); }
  // The list to decode into, kept (with its memory) when one is held already.
  std::vector<int64_t>& MutableList() {
    if (!IsList()) v_.emplace<std::vector<int64_t>>();
    return std::get<1>(v_);
  }

  friend bool operator==(const NumberOrList&, const NumberOrList&) = default;

 private:
  std::variant<int64_t, std::vector<int64_t>> v_{int64_t{0}};
};
