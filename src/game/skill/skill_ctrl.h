#pragma once
// SkillCtrl: the skill controller. It owns the skill model (SkillData), hands it the shipped
// skill table, gives it the main role's profession when the role's information arrives (its
// auto-battle lists follow), and fills the learned skills from SCSkillList.
#include <memory>

#include "game/common/base_controller.h"
#include "runtime/models/skill_data.h"

struct SCSkillList;
struct ItemConfigRecord;

class SkillCtrl : public BaseController, public Singleton<SkillCtrl> {
 public:
  SkillCtrl();
  ~SkillCtrl() override;

  std::unique_ptr<SkillData> data;

  // CSUpSkillReq: learns the skill.
  static void UpSkillReq(int skill_id);
  // A skill book (item type 115): the skill it teaches (SkillBoolConfig) is learnt when the book
  // has no profession condition (21) or its profession is the role's transfer profession, else the
  // hint "ProfErr" shows; a book that teaches nothing shows "SkillBook". True for every skill book
  // (the book is handled here, never used as an item), false for anything else.
  static bool IsUseSkillBook(const ItemConfigRecord* cfg);

 private:
  void OnSkillList(const SCSkillList& msg);
  void OnMainRoleInfo();
};
