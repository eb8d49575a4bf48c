#pragma once
// Rows that the export writes without field names: a JSON list whose values are a row's fields
// in order, read into a struct with FIELDS by position (the list's n-th value into the n-th
// member). HEAVY HEADER (simdjson): include it only in the .cpp files of table loaders.
//
//   struct ChipRow { int32_t equip_id = 0; int32_t chips = 0; FIELDS(equip_id, chips) };
//   std::vector<Positional<ChipRow>> rows;   // [[5000, 150], [6000, 75]]
#include <cstddef>
#include <utility>

#include "config/core/table_reader.h"

template <class T>
struct Positional {
  T row{};
};

namespace table_reader {

// Found by argument-dependent lookup from the reader's own Read calls, so a Positional member
// reads anywhere a row may stand. A shorter list leaves the last members at their defaults; a
// longer one fails: its extra values would belong to no field.
template <class T>
bool Read(od::value& v, Positional<T>& out, Failure& f) {
  od::array arr;
  if (v.get_array().get(arr) != simdjson::SUCCESS) return f.FailType(v, "a list of the row's fields");
  auto refs = refl::Tie(out.row);
  constexpr size_t kCount = T::field_names().size();
  size_t n = 0;
  for (auto item : arr) {
    od::value ev;
    if (auto e = std::move(item).get(ev)) return f.FailCode(e);
    if (n >= kCount) return f.Fail(Str("more than ", kCount, " fields"));
    bool ok = true;
    [&]<size_t... I>(std::index_sequence<I...>) {
      (void)((n == I ? (ok = Read(ev, refl::Get<I>(refs), f), true) : false) || ...);
    }(std::make_index_sequence<kCount>{});
    ++n;
    if (!ok) {
      f.AddIndex(n);
      return false;
    }
  }
  return true;
}

}  // namespace table_reader
