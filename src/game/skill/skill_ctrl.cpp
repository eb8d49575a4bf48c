#include "game/skill/skill_ctrl.h"

SkillCtrl::SkillCtrl() : Singleton(this, "[SkillCtrl] Attemp to create a singleton twice !") {}
