#pragma once
// XianjianData: the sword equipment's model. It keeps the worn pieces as the server last sent
// them (the whole set in each SCXianjianEquipInfo) and answers what the current mount window's
// sword tab reads: the pieces of a grade by slot, a grade's suit record, a slot's piece record,
// and the worn count of the grade last drawn (stored by the tab before its skill rows draw).
#include <map>

#include "base/singleton.h"
#include "config/server/xianjian_table.h"
#include "protocol/equip_set_msg.h"

class XianjianData : public Singleton<XianjianData> {
 public:
  using SlotPieces = std::map<int, XianjianEquipRecord>;  // slot 1 to 8 -> the worn piece

  XianjianData();
  ~XianjianData();

  // Replaces the worn set. A record whose grade is outside 1 to maxGrade or whose slot is
  // outside 1 to 8 is logged (once per message) and left out; a later record for a slot
  // replaces an earlier one.
  void SetEquipInfo(const SCXianjianEquipInfo& msg);
  // The worn pieces of the grade; an empty slot has no entry.
  SlotPieces EquipAry(int grade) const;
  // The grade's suit record; null outside 1 to maxGrade or without a table.
  static const XianJianSuitRow* SuitAttrCfg(int grade);
  // The piece record of grade x 1000 + slot; null without one.
  static const XianJianPieceRow* GetXianJianItemCfgData(int key);
  // A suit skill's name and description; null without a row.
  static const XianJianSkillRow* GetSkill(int skill_id);
  static int MaxGrade();
  // The worn count of the grade last drawn.
  void storeActNum(int count) { act_num_ = count; }
  int getActNum() const { return act_num_; }

 private:
  std::map<int, SlotPieces> worn_;  // grade -> its pieces
  int act_num_ = 0;
};
