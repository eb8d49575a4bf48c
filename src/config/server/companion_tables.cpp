/*
 * Defines the companion globals and registers a load handler for each module. A handler receives a
 * small wrapper struct, whose one field bears the global's name, and moves the table inside it
 * into a shared constant object. PetExerciseBodyConfig needs one step more: its numbers written as
 * text are parsed before the table is published, so readers find txtValue ready.
 */
#include "config/server/companion_tables.h"

#include <charconv>
#include <memory>
#include <utility>

#include "base/log.h"
#include "config/core/table_reader.h"

// The globals the header declares.
TableGlobal<PetConfigTable> PetConfig{ServerModule(server_path::kPetConfig)};
TableGlobal<PetExerciseBodyTable> PetExerciseBodyConfig{ServerModule(server_path::kPetExerciseBodyConfig)};
TableGlobal<PetSkillTable> PetSkillConfig{ServerModule(server_path::kPetSkillConfig)};
TableGlobal<HolyBeastSysTable> HolyBeastSysConfig{ServerModule(server_path::kHolyBeastSysConfig)};
TableGlobal<DivineForceTable> DivineForceCfg{ServerModule(server_path::kDivineForceCfg)};
TableGlobal<WarriorSpiritTable> WarriorSpiritConfig{ServerModule(server_path::kWarriorSpiritConfig)};

namespace {

struct PetConfigFile {
  PetConfigTable PetConfig;
  FIELDS(PetConfig)
};
struct PetExerciseBodyFile {
  PetExerciseBodyTable PetExerciseBodyConfig;
  FIELDS(PetExerciseBodyConfig)
};
struct PetSkillFile {
  PetSkillTable PetSkillConfig;
  FIELDS(PetSkillConfig)
};
struct HolyBeastSysFile {
  HolyBeastSysTable HolyBeastSysConfig;
  FIELDS(HolyBeastSysConfig)
};
struct DivineForceFile {
  DivineForceTable DivineForceCfg;
  FIELDS(DivineForceCfg)
};
struct WarriorSpiritFile {
  WarriorSpiritTable WarriorSpiritConfig;
  FIELDS(WarriorSpiritConfig)
};

// Works for any row type with txt and txtValue. A bad text costs only its own value: the row stays
// in place with 0, so the numbering of the rows is kept.
template <class Row>
void ReadTxtRows(std::vector<Row>& rows, const char* table) {
  // The log adds 1 to the index because the table's rows count from 1.
  for (size_t i = 0; i < rows.size(); ++i) {
    if (ParseTxtNumber(rows[i].txt, rows[i].txtValue)) continue;
    ErrorLog("[ServerConfig] PetExerciseBodyConfig.", table, "[", i + 1, "].txt is no number: \"", rows[i].txt,
             "\"; it reads 0");
  }
}

}  // namespace

// Sets out to 0 first, so a caller that ignores the result still reads a defined value.
bool ParseTxtNumber(std::string_view text, double& out) {
  out = 0;
  // from_chars takes a leading minus but no plus, so "+5" is read as "5".
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be used up: "5%" parses as 5 but stops at the percent sign, so it is
  // refused and out stays 0. from_chars skips no leading blanks either, so " 5" fails too.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
  out = v;
  return true;
}

// txtValue is not among the rows' FIELDS, so this call is what fills it. Another row list with a
// txt column would have to be added here.
void ReadTxtValues(PetExerciseBodyTable& t) {
  ReadTxtRows(t.PetSpecialAttr, "PetSpecialAttr");
  ReadTxtRows(t.UseFightGodItem, "UseFightGodItem");
}

void RegisterCompanionTables(ModuleRegistry& registry) {
  RegisterGlobals<PetConfigFile>(registry, ServerModule(server_path::kPetConfig),
                                 [](const std::string&, PetConfigFile&& f) {
                                   PetConfig = std::make_shared<const PetConfigTable>(std::move(f.PetConfig));
                                 });
  RegisterGlobals<PetExerciseBodyFile>(
      registry, ServerModule(server_path::kPetExerciseBodyConfig), [](const std::string&, PetExerciseBodyFile&& f) {
        // Must run while the table is still writable; after the next line it is reachable only as
        // const.
        ReadTxtValues(f.PetExerciseBodyConfig);
        PetExerciseBodyConfig = std::make_shared<const PetExerciseBodyTable>(std::move(f.PetExerciseBodyConfig));
      });
  RegisterGlobals<PetSkillFile>(registry, ServerModule(server_path::kPetSkillConfig),
                                [](const std::string&, PetSkillFile&& f) {
                                  PetSkillConfig = std::make_shared<const PetSkillTable>(std::move(f.PetSkillConfig));
                                });
  RegisterGlobals<HolyBeastSysFile>(
      registry, ServerModule(server_path::kHolyBeastSysConfig), [](const std::string&, HolyBeastSysFile&& f) {
        HolyBeastSysConfig = std::make_shared<const HolyBeastSysTable>(std::move(f.HolyBeastSysConfig));
      });
  RegisterGlobals<DivineForceFile>(registry, ServerModule(server_path::kDivineForceCfg),
                                   [](const std::string&, DivineForceFile&& f) {
                                     DivineForceCfg = std::make_shared<const DivineForceTable>(std::move(f.DivineForceCfg));
                                   });
  RegisterGlobals<WarriorSpiritFile>(
      registry, ServerModule(server_path::kWarriorSpiritConfig), [](const std::string&, WarriorSpiritFile&& f) {
        WarriorSpiritConfig = std::make_shared<const WarriorSpiritTable>(std::move(f.WarriorSpiritConfig));
      });
}
