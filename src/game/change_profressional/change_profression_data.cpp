/*
 * Turns the transfer and skill tables into lists ready for display. The tables are read on each
 * call and no result is kept. A missing transfer table or an unknown profession gives an empty
 * list or 0, not an error. The server's offer flag affects only whether the transfer counts as
 * open.
 */
#include "game/change_profressional/change_profression_data.h"

#include "base/format.h"
#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/profession_awaken/profession_awaken_ctrl.h"
#include "runtime/models/skill_data.h"

ChangeProfressionData::ChangeProfressionData()
    : Singleton(this, "[ChangeProfressionData] Attemp to create a singleton twice !") {}

int ChangeProfressionData::GetEffect(int profession, int position) {
  // Checked before the casts, because a negative index would turn into a huge unsigned one.
  // Profession 2 at position 3 reads Effect[1][2], which is 820.
  if (profession < 1 || profession > kProfessions || position < 1 || position > kSkillsShown) return 0;
  return Effect[static_cast<size_t>(profession - 1)][static_cast<size_t>(position - 1)];
}

bool ChangeProfressionData::IsOpen() const {
  // A missing awakening controller or model counts as not open.
  const bool awaken = ProfessionAwakenCtrl::Instance && ProfessionAwakenCtrl::Instance->data &&
                      ProfessionAwakenCtrl::Instance->data->IsOpen();
  return IsActOpen() && !awaken;
}

std::vector<ChangeProfressionData::AttrLine> ChangeProfressionData::GetProfAddAttr(int profession) const {
  std::vector<AttrLine> lines;
  const TransferTable* cfg = getConfig();
  if (!cfg) return lines;
  AttrListF rows;
  for (const AttrEntry& e : cfg->attr)
    if (e.job && *e.job == profession) rows.push_back({e.type, static_cast<double>(e.value), e.job});
  const AttrShowList shown = RoleAttrFormat::FormatRoleAttrStr(rows);
  // Steps by two over the formatted rows: five rows give three lines, the last without attr2.
  for (size_t i = 0; i < shown.size(); i += 2) {
    AttrLine line{shown[i], std::nullopt};
    if (i + 1 < shown.size()) line.attr2 = shown[i + 1];
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<int> ChangeProfressionData::GetProfSkillList(int profession) const {
  const TransferTable* cfg = getConfig();
  // Bounded by the table's own size, not by kProfessions.
  if (!cfg || profession < 1 || profession > static_cast<int>(cfg->TransferSkill.size())) return {};
  const auto& list = cfg->TransferSkill[static_cast<size_t>(profession - 1)];
  return {list.begin(), list.end()};
}

std::vector<std::string> ChangeProfressionData::GetSkillDescList(int skill_id) {
  std::vector<std::string> lines;
  const std::string green = C3b2Str(COLOR3B.GREEN);
  const std::string ji = Language::Instance ? Language::Instance->TextAt({"Common", "Ji"}) : std::string();
  const int top = SkillData::GetSkillMaxLevel(skill_id);
  for (int level = 1; level <= top; ++level) {
    const SkillLvCfg* lv = SkillData::GetSkillLvCfg(skill_id, level);
    // A level without a config entry still gets its line, with an empty description, so line n
    // stays level n.
    lines.push_back(FormatText("{wordcolor;%s;%s:} %s", green, std::to_string(level) + ji, lv ? lv->desc : std::string()));
  }
  return lines;
}
