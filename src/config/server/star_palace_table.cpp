/*
 * Publishes the star palace table when its module loads and answers lookups into it. The nested
 * lookups hand one of the table's libraries, or null when there is no table, to a shared helper
 * that picks the outer row and then the inner one. What they return points into the table, so a
 * caller must keep that table alive while it uses the result.
 */
#include "config/server/star_palace_table.h"

#include <utility>

#include "config/core/table_list.h"
#include "config/core/table_reader.h"

// The global the header declares.
TableGlobal<StarPalaceTable> StarPalaceCfg{ServerModule(server_path::kStarPalaceCfg)};

namespace {

struct StarPalaceFile {
  StarPalaceTable StarPalaceCfg;
  FIELDS(StarPalaceCfg)
};

template <class T>
const T* At(const std::vector<std::vector<T>>* lib, int32_t outer, int32_t inner) {
  const std::vector<T>* row = lib ? Nth(*lib, outer) : nullptr;
  return row ? Nth(*row, inner) : nullptr;
}

}  // namespace

int32_t StarPalaceMaxLevel(const StarPalaceTable* t) {
  // Chapters may differ in length, so the sizes are added up: chapters of 10, 10 and 5 levels give
  // 25.
  int32_t sum = 0;
  if (t)
    for (const auto& chapter : t->LevelAttrLib) sum += static_cast<int32_t>(chapter.size());
  return sum;
}

const AttrList* StarPalaceLevelAttrs(const StarPalaceTable* t, int32_t chapter, int32_t position) {
  return At(t ? &t->LevelAttrLib : nullptr, chapter, position);
}

const ConsumeList* StarPalaceLevelCost(const StarPalaceTable* t, int32_t chapter, int32_t position) {
  return At(t ? &t->LevelConsumeLib : nullptr, chapter, position);
}

const AttrList* StarPalaceSkillAttrs(const StarPalaceTable* t, int32_t skill, int32_t level) {
  return At(t ? &t->SkillAttrLib : nullptr, skill, level);
}

const ConsumeList* StarPalaceSkillCost(const StarPalaceTable* t, int32_t skill, int32_t level) {
  return At(t ? &t->SkillConsumeLib : nullptr, skill, level);
}

const StarPalaceShowRow* StarPalaceShow(const StarPalaceTable* t, int32_t skill, int32_t level) {
  if (!t) return nullptr;
  for (const StarPalaceShowRow& r : t->Show)
    if (r.index == skill && r.Level == level) return &r;
  return nullptr;
}

int32_t StarPalaceSkillItem(const StarPalaceTable* t, int32_t skill) {
  // An empty cost list gives 0 just as a missing skill does.
  const ConsumeList* first = StarPalaceSkillCost(t, skill, 1);
  return first && !first->empty() ? first->front().id : 0;
}

void RegisterStarPalaceTable(ModuleRegistry& registry) {
  RegisterGlobals<StarPalaceFile>(registry, ServerModule(server_path::kStarPalaceCfg),
                                  [](const std::string&, StarPalaceFile&& f) {
                                    // The table is complete before the global receives it, and
                                    // const from then on.
                                    StarPalaceCfg = std::make_shared<const StarPalaceTable>(std::move(f.StarPalaceCfg));
                                  });
}
