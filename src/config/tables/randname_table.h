#pragma once
// The random name table (module randname_auto) and the draw of a suggested role name.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "base/random.h"

struct RandomNameCfg {
  std::vector<std::string> common_first;
  std::vector<std::string> male_first;
  std::vector<std::string> female_first;
  std::vector<std::string> common_middle;
  std::vector<std::string> common_last;
  std::vector<std::string> male_last;
  std::vector<std::string> female_last;
  std::vector<std::string> reserve;  // no reader
  FIELDS(common_first, male_first, female_first, common_middle, common_last, male_last, female_last,
         reserve)
};

struct RandNameTable {
  std::vector<RandomNameCfg> random_name;  // one record
  FIELDS(random_name)
};

// A suggested name is shorter than this many bytes.
inline constexpr size_t kRandomNameMaxBytes = 16;
// Draws tried before giving up, so a table that can only give long or empty names never hangs
// the role creation screen.
inline constexpr int kRandomNameMaxDraws = 200;

struct RandomNameResult {
  std::string name;
  // No draw gave a usable name: the name is empty and the player must type one.
  bool must_edit = false;
};

// The chat word filter the suggestion passes through; the identity when none is given.
using NameFilter = std::function<std::string(std::string_view)>;

// sex 0 is male. Each draw: front part (common with even chance, else by sex: male_first for
// sex 0 when it has entries, else female_first), an optional middle part, a back part likewise;
// a draw with neither front nor back, or of 16 bytes or more, is drawn again.
RandomNameResult DrawRandomName(const RandomNameCfg& cfg, int32_t sex, RandomSource& rng,
                                const NameFilter& filter = {});
// Whether some name the draw can reach for `sex` is short enough (the table's invariant).
bool RandomNameDrawable(const RandomNameCfg& cfg, int32_t sex);

class ModuleRegistry;
// Registers the loader of the random name table with the module registry.
void RegisterRandNameTable(ModuleRegistry& registry);
