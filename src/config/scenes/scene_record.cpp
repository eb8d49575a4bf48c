/*
 * Answers which scene ids ship a table and which of those are full-form, both from two lists of
 * inclusive id ranges: the catalogue is the union of the lists, while the full-form test uses the
 * second list alone.
 */
#include "config/scenes/scene_record.h"

#include <utility>

#include "base/text.h"

namespace {

using Range = std::pair<int32_t, int32_t>;  // both ends inclusive

constexpr Range kEarlyRanges[] = {{1, 4}, {10, 35}, {100, 406}, {410, 417}, {420, 434}};
// The last is the three-versus-three fight's scene on the cross server.
constexpr Range kFullFormRanges[] = {{5, 9},     {44, 56},   {58, 58},   {60, 60},    {435, 449},
                                     {461, 463}, {470, 476}, {478, 567}, {1500, 1500}};

bool InRanges(int32_t id, const auto& ranges) {
  for (const auto& [lo, hi] : ranges)
    if (id >= lo && id <= hi) return true;
  return false;
}

}  // namespace

std::string SceneModulePath(int32_t scene_id) { return Str("scripts/config/scenes/scene_", scene_id); }

bool IsFullFormScene(int32_t scene_id) { return InRanges(scene_id, kFullFormRanges); }

const std::vector<int32_t>& SceneCatalogueIds() {
  static const std::vector<int32_t> ids = [] {
    std::vector<int32_t> out;
    // Walking the ids upward gives an ascending list without duplicates; a range reaching past
    // 1500 would be cut off by this bound.
    for (int32_t id = 1; id <= 1500; ++id)
      if (InRanges(id, kEarlyRanges) || InRanges(id, kFullFormRanges)) out.push_back(id);
    return out;
  }();
  return ids;
}
