/*
 * Draws a random role name from a front, middle and back part, and can tell beforehand whether a
 * short enough name is reachable. DrawRandomName and RandomNameDrawable follow the same choice of
 * lists, so a change to how parts are picked has to be made in both. Lengths are counted in bytes,
 * not characters.
 */
#include "config/tables/randname_table.h"

#include "config/core/module_registry.h"
#include "config/core/table_reader.h"
#include "config/tables/table_paths.h"

#include <algorithm>

#include "base/log.h"

namespace {

// Null means the list has no entries, which callers treat as a missing part. The upper bound is
// size - 1 because Range can return both of its ends.
const std::string* Pick(const std::vector<std::string>& list, RandomSource& rng) {
  if (list.empty()) return nullptr;
  return &list[static_cast<size_t>(rng.Range(0, static_cast<int64_t>(list.size()) - 1))];
}

const std::string* PickPart(const std::vector<std::string>& common, const std::vector<std::string>& male,
                            const std::vector<std::string>& female, int32_t sex, RandomSource& rng) {
  // An empty common list sends both outcomes of the coin to the by-sex lists. The reverse does not
  // hold: when the by-sex list is empty, that outcome gives no part even if common has entries.
  if (rng.Range(0, 1) == 0 && !common.empty()) return Pick(common, rng);
  if (sex == 0 && !male.empty()) return Pick(male, rng);
  return Pick(female, rng);
}

size_t Shortest(const std::vector<std::string>& list) {
  size_t best = SIZE_MAX;
  for (const std::string& s : list) best = std::min(best, s.size());
  return best;
}

}  // namespace

RandomNameResult DrawRandomName(const RandomNameCfg& cfg, int32_t sex, RandomSource& rng,
                                const NameFilter& filter) {
  for (int i = 0; i < kRandomNameMaxDraws; ++i) {
    const std::string* front = PickPart(cfg.common_first, cfg.male_first, cfg.female_first, sex, rng);
    const std::string* middle = Pick(cfg.common_middle, rng);
    const std::string* back = PickPart(cfg.common_last, cfg.male_last, cfg.female_last, sex, rng);
    // A middle part alone does not make a name.
    if ((!front || front->empty()) && (!back || back->empty())) continue;
    std::string name = (front ? *front : "") + (middle ? *middle : "") + (back ? *back : "");
    if (name.size() >= kRandomNameMaxBytes) continue;
    if (filter) name = filter(name);
    return RandomNameResult{std::move(name), false};
  }
  ErrorLog("[randname] no name shorter than ", kRandomNameMaxBytes, " bytes after ", kRandomNameMaxDraws,
           " draws for sex ", sex);
  return RandomNameResult{"", true};
}

bool RandomNameDrawable(const RandomNameCfg& cfg, int32_t sex) {
  // Stands for "none" yet leaves room for the sums below: two of these added together are still
  // only half of SIZE_MAX and do not wrap.
  constexpr size_t kNone = SIZE_MAX / 4;
  struct Side {
    size_t any;        // shortest part the draw can give, "" and no part counting 0
    size_t non_empty;  // shortest non-empty part, kNone when there is none
  };
  auto side = [&](const std::vector<std::string>& common, const std::vector<std::string>& male,
                  const std::vector<std::string>& female) {
    // Must choose the same list as PickPart does once the common list is ruled out.
    const std::vector<std::string>& by_sex = sex == 0 && !male.empty() ? male : female;
    Side out{kNone, kNone};
    for (const auto* list : {&common, &by_sex})
      for (const std::string& s : *list) {
        out.any = std::min(out.any, s.size());
        if (!s.empty()) out.non_empty = std::min(out.non_empty, s.size());
      }
    if (by_sex.empty()) out.any = 0;  // the by-sex branch then gives no part
    return out;
  };
  Side front = side(cfg.common_first, cfg.male_first, cfg.female_first);
  Side back = side(cfg.common_last, cfg.male_last, cfg.female_last);
  size_t middle = cfg.common_middle.empty() ? 0 : Shortest(cfg.common_middle);
  // One side has to be non-empty while the other may be empty, so both arrangements are tried. If
  // front parts have lengths 0 and 6 and back parts only 4, this is min(6 + 4, 0 + 4) = 4; a
  // middle of 3 makes 7, which is below 16.
  size_t best = std::min(front.non_empty + back.any, front.any + back.non_empty);
  return best + middle < kRandomNameMaxBytes;
}

void RegisterRandNameTable(ModuleRegistry& registry) {
  RegisterTable<RandNameTable>(registry, std::string(table_path::kAutoFolder) + std::string(table_path::kRandName));
}
