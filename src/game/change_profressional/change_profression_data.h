#pragma once
// ChangeProfressionData: the profession transfer's model. It keeps the server's offer flag and
// reads the transfer table: the attributes each profession adds (as display lines of two), the
// skills it brings and the effect shown for each of those skills. Professions are 1 to 3.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/server/transfer_table.h"
#include "game/common/role_attr_format.h"

class ChangeProfressionData : public Singleton<ChangeProfressionData> {
 public:
  static constexpr int kProfessions = 3;
  static constexpr int kSkillsShown = 4;
  // The UI effect of each profession's skill, by profession and skill position (1-based).
  static constexpr std::array<std::array<int, kSkillsShown>, kProfessions> Effect{
      {{814, 815, 816, 817}, {818, 819, 820, 821}, {822, 823, 824, 825}}};

  // One display line: the first attribute and, when there is one, the second.
  struct AttrLine {
    AttrShowRow attr1;
    std::optional<AttrShowRow> attr2;
  };

  ChangeProfressionData();

  // The effect of the profession's skill at the position; 0 outside the table.
  static int GetEffect(int profession, int position);

  void SetOpenData(int flag) { isOpen = flag; }
  bool IsActOpen() const { return isOpen == 1; }
  // Offered, and the profession awakening (which follows the transfer) not open yet.
  bool IsOpen() const;
  static const TransferTable* getConfig() { return TransferConfig.get(); }
  // The profession's attribute rows in table order, formatted, paired two per line.
  std::vector<AttrLine> GetProfAddAttr(int profession) const;
  // The profession's skills in display order; empty for an unknown profession.
  std::vector<int> GetProfSkillList(int profession) const;
  // One rich line per level of the skill, level 1 first: the level in green, then what the
  // skill does at that level.
  static std::vector<std::string> GetSkillDescList(int skill_id);

  std::optional<int> isOpen;  // the last flag from the server; none until the first
};
