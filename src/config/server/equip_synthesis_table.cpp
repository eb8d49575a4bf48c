/*
 * Publishes the synthesis recipes when their module loads and reports the rows nothing can be made
 * from. The loader runs SynthesisNonRecipes on the fresh data, logs its finds in one line and then
 * stores the table with those rows still in it, so readers have to ask IsRecipe themselves.
 */
#include "config/server/equip_synthesis_table.h"

#include <memory>
#include <utility>

#include "base/log.h"
#include "config/core/table_list.h"
#include "config/core/table_reader.h"

// The global the header declares.
TableGlobal<EquipSynthesisTable> EquipSynthesisConfig{ServerModule(server_path::kEquipSynthesisConfig)};

namespace {

struct EquipSynthesisFile {
  EquipSynthesisTable EquipSynthesisConfig;
  FIELDS(EquipSynthesisConfig)
};

}  // namespace

const std::vector<SynthesisEntry>* SynthesisTab(const EquipSynthesisTable& t, int tab) { return Nth(t, tab); }

std::vector<std::string> SynthesisNonRecipes(const EquipSynthesisTable& t) {
  std::vector<std::string> out;
  for (size_t tab = 0; tab < t.size(); ++tab)
    for (size_t e = 0; e < t[tab].size(); ++e)
      for (const auto& [prof, recipes] : t[tab][e].synthesis)
        for (size_t k = 0; k < recipes.size(); ++k)
          if (!recipes[k].IsRecipe())
            out.push_back(Str(tab + 1, ".", e + 1, ".", prof, ".", k + 1));
  return out;
}

void RegisterEquipSynthesisTable(ModuleRegistry& registry) {
  RegisterGlobals<EquipSynthesisFile>(registry, ServerModule(server_path::kEquipSynthesisConfig),
                                      [](const std::string& path, EquipSynthesisFile&& f) {
                                        // Has to run before the move below empties the table; the
                                        // result holds its own strings.
                                        const std::vector<std::string> bad = SynthesisNonRecipes(f.EquipSynthesisConfig);
                                        if (!bad.empty()) {
                                          std::string list;
                                          for (const std::string& b : bad) list += (list.empty() ? "" : ", ") + b;
                                          ErrorLog(path, ": recipes without material or product (tab.entry.profession.key): ", list);
                                        }
                                        EquipSynthesisConfig =
                                            std::make_shared<const EquipSynthesisTable>(std::move(f.EquipSynthesisConfig));
                                      });
}
