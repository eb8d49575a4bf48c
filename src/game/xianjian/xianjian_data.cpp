/*
 * Rebuilds the worn sword pieces, grouped by grade and slot, from each server message and looks up
 * suit, piece and skill rows in the config table.
 */
#include "game/xianjian/xianjian_data.h"

#include "base/log.h"

XianjianData::XianjianData() : Singleton(this, "[XianjianData] Attemp to create a singleton twice !") {}

XianjianData::~XianjianData() = default;

int XianjianData::MaxGrade() {
  const auto t = XianJianConfig.get();
  return t ? t->maxGrade : 0;
}

void XianjianData::SetEquipInfo(const SCXianjianEquipInfo& msg) {
  worn_.clear();
  // Without a table this is 0, so every record is out of range and the worn set ends up empty.
  const int top = MaxGrade();
  bool logged = false;
  for (const XianjianEquipRecord& r : msg.tEquipList) {
    if (r.grade < 1 || r.grade > top || r.slot < 1 || r.slot > kXianJianSlots) {
      if (!logged)
        ErrorLog("[XianjianData] SCXianjianEquipInfo: tEquipList record grade ", r.grade, " slot ", r.slot,
                 " is out of range; left out");
      logged = true;
      continue;
    }
    worn_[r.grade][r.slot] = r;
  }
}

// Returns a copy, which a later SetEquipInfo doesn't change.
XianjianData::SlotPieces XianjianData::EquipAry(int grade) const {
  auto it = worn_.find(grade);
  return it == worn_.end() ? SlotPieces{} : it->second;
}

const XianJianSuitRow* XianjianData::SuitAttrCfg(int grade) {
  const auto t = XianJianConfig.get();
  // Checked against both maxGrade and the row count, since the list may be shorter; grade 1 is
  // index 0.
  if (!t || grade < 1 || grade > t->maxGrade || static_cast<size_t>(grade) > t->SuitAttrCfg.size()) return nullptr;
  return &t->SuitAttrCfg[static_cast<size_t>(grade) - 1];
}

// Grade 3, slot 2 has the key 3002.
const XianJianPieceRow* XianjianData::GetXianJianItemCfgData(int key) {
  const XianJianTable* t = XianJianConfig.get();
  if (!t) return nullptr;
  auto it = t->ItemCfg.find(key);
  return it == t->ItemCfg.end() ? nullptr : &it->second;
}

const XianJianSkillRow* XianjianData::GetSkill(int skill_id) {
  const XianJianTable* t = XianJianConfig.get();
  if (!t) return nullptr;
  auto it = t->SkillList.find(skill_id);
  return it == t->SkillList.end() ? nullptr : &it->second;
}
