// The skill bar host's set-up and teardown, compiled once for its tests (see skill_bar_host.h).
#include "skill_bar_host.h"

#include "config/core/config_manager.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/open_service_treasure/open_service_treasure_ctrl.h"
#include "game/setting/setting_ctrl.h"
#include "game/shape_shift/shape_shift_ctrl.h"
#include "game/xinfa/xinfa_ctrl.h"
#include "runtime/models/skill_data.h"

// Builds what the skill bar reads from the bottom up: layouts and config manager, then a
// seven-skill table for profession 1, the controllers, and finally the scene with its main role.
// The table and the cast hook live in statics of SkillData, so the destructor has to clear them.
// It drops the HUD first, then releases the controllers in reverse order of their making.
SkillBarHost::SkillBarHost() : registry_(Settings::AssetsDir()) {
  RegisterUiLayoutModules(registry_);
  config_ = std::make_unique<ConfigManager>();
  auto table = std::make_shared<SkillTableData>();
  auto skill = [](int id, int prof, int spell = SKILL_SPELL_TYPE::TARGET) {
    SkillCfg c;
    c.id = id;
    c.name = "技能" + std::to_string(id);
    c.prof = prof;
    c.iconId = id;
    c.skillSpellType = spell;
    c.cd = 3;
    return c;
  };
  table->skills = {skill(sb::kSkill, 1), skill(sb::kArea, 1, SKILL_SPELL_TYPE::AREA), skill(sb::kOtherProf, 2),
                   skill(sb::kSwitch, 1), skill(sb::kBadSwitch, 1), skill(sb::kHeJi, 0), skill(sb::kXf, 0)};
  // Positions count into the list above: 3 is kSwitch and 4 is kBadSwitch, so a skill inserted
  // before them shifts these flags.
  table->skills[3].hasGuaJiLock = true;
  table->skills[3].clientIndex = 3;
  table->skills[4].hasGuaJiLock = true;
  SkillGuaJiLists lists;
  lists.prof = 1;
  lists.ONE_TARGET = {sb::kSwitch, 1};
  lists.MANY_TARGET = {99, 1};
  table->guaji = {lists};
  table->HeJiSkillId = sb::kHeJi;
  SkillData::SetConfig(table);
  SkillData::Instance->SetProf(1);
  // The hook is static and captures this host; the destructor clears it so that no later cast
  // writes into a dead vector.
  SkillData::use_skill_hook = [this](int id) { casts.push_back(id); };
  settings_ = std::make_unique<SettingCtrl>();
  xinfa_ = std::make_unique<XinfaCtrl>();
  shape_ = std::make_unique<ShapeShiftCtrl>();
  treasure_ = std::make_unique<OpenServiceTreasureCtrl>();
  fuben_ = std::make_unique<FubenCtrl>();
  SceneCtrlEntry& entry = UseSceneEntry();
  entry.scene.ChangeScene(1, 0, "新手村");
  MainRoleVo vo;
  vo.obj_id = vo.role_id = 1;
  vo.pos_x = vo.pos_y = 10;
  // The scene takes ownership; role_ only points at the object it holds.
  role_ = static_cast<MainRole*>(entry.scene.AddObj(std::make_unique<MainRole>(vo)));
}
SkillBarHost::~SkillBarHost() {
  DropHud();
  SkillData::use_skill_hook = nullptr;
  SkillData::SetConfig(nullptr);
  fuben_.reset();
  treasure_.reset();
  shape_.reset();
  xinfa_.reset();
  settings_.reset();
  config_.reset();
}
