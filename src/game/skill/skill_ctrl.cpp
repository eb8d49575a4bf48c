#include "game/skill/skill_ctrl.h"

SkillCtrl::SkillCtrl() : Singleton(this, "SkillCtrl") {}
