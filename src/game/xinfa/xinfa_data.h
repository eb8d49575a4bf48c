#pragma once
// XinfaData: the inner-art skills the role wears, which the skill bar's two inner-art cells
// show. The inner-art feature's messages fill it; until then nothing is worn.
#include <vector>

#include "game/common/module_object.h"
#include "game/setting/setting_data.h"

class XinfaData : public Singleton<XinfaData> {
 public:
  XinfaData() : Singleton(this, "[XinfaData] Attemp to create a singleton twice !") {}
  // The worn skills as skill-bar records, in slot order.
  const std::vector<ShortCutRecord>& GetWearSkill() const { return wear_skills_; }
  void SetWearSkill(std::vector<ShortCutRecord> skills) { wear_skills_ = std::move(skills); }

 private:
  std::vector<ShortCutRecord> wear_skills_;
};
