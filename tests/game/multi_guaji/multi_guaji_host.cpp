/*
 * Sets up the tables, clock, services and role attributes, then the controller and last the HUD,
 * so each step finds what was made before it. The senders turn a short call into one
 * SCMultiGuaJiInfo and inject it; the readers fetch text and visibility back from the HUD's nodes.
 */
#include "multi_guaji_host.h"

#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/tables/client_tables.h"
#include "game/boss/boss_data.h"
#include "game/common/ui_layout_modules.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_small_parts.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/time_service.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "support/test_paths.h"

std::string GuaJiRich(const Node* node) {
  std::string out;
  // The cast yields null for a null node as well as for another type, so both give "".
  if (const auto* rich = dynamic_cast<const RichText*>(node))
    for (const auto& e : rich->getElements()) out += e.text;
  return out;
}

std::string GuaJiLabel(const Node* node) {
  const auto* l = dynamic_cast<const Label*>(node);
  return l ? l->getString() : "";
}

MultiGuaJiHost::MultiGuaJiHost() : registry_(std::make_unique<ModuleRegistry>(std::string(test_paths::AssetsDir()))) {
  RegisterClientTables(*registry_);
  RegisterUiLayoutModules(*registry_);
  config_ = std::make_unique<ConfigManager>();
  ConnectSink();
  TimeService::Instance->SetMiniTimeUnit(0, 1);
  TimeService::Instance->SyncServerTime(kServerNow);
  // An existing service is reused. The pointer then stays null, and the destructor's reset leaves
  // the other owner's instance alone.
  if (!SystemHint::Instance) hint_ = std::make_unique<SystemHint>();
  if (!DescTipService::Instance) desc_ = std::make_unique<DescTipService>();
  boss_ = std::make_unique<BossData>();
  // Tests count on these starting values: level 50 decides the default map, and a liveness above 0
  // lets the window open.
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 50);
  SetAttr(OBJ_ATTR::ACTOR_TOTAL_ACTIVITY, 120);
  ctrl_ = std::make_unique<MultiGuaJiCtrl>();
  BuildHud();
}

MultiGuaJiHost::~MultiGuaJiHost() {
  // The controller goes first, while the data and services created before it still exist.
  ctrl_.reset();
  boss_.reset();
  desc_.reset();
  hint_.reset();
  config_.reset();
}

MultiGuajiCfg MultiGuaJiHost::SevenPoints(std::vector<int> levels) {
  MultiGuajiCfg cfg;
  cfg.sceneId = 301;
  cfg.fubenId = 301;
  // Monsters of the shipped table whose levels are 2, 10, 20, 30, 40, 50 and 60.
  const int monsters[] = {1, 105, 235, 365, 495, 625, 755};
  for (size_t i = 0; i < levels.size(); ++i) {
    MultiGuajiMonsterCfg row;
    row.needLevel = levels[i];
    // Wraps round, so an eighth level reuses monster 1.
    row.monsterId = monsters[i % 7];
    row.harvestRate = 100 * static_cast<int64_t>(i + 1);
    // The two indexes start from different bases, so a request that swapped them would show: row 2
    // has 12 here and 22 below.
    row.index = static_cast<int>(i) + 11;
    row.monsterIndex = static_cast<int>(i) + 21;
    cfg.monsterCfg.push_back(row);
  }
  return cfg;
}

void MultiGuaJiHost::Info(int type, int state, int64_t time_or_exp) {
  SCMultiGuaJiInfo m;
  m.protoType = type;
  m.guajiState = state;
  if (type == 1) {
    m.time = time_or_exp;
    // Type 1 carries the flag set each time; a test that needs it off fills in its own message.
    m.experienceSkill = 1;
  }
  // For types other than 1 and 2 the number is dropped.
  if (type == 2) m.exp = time_or_exp;
  Inject(m);
}

void MultiGuaJiHost::Ended(int64_t total_exp, int64_t seconds) {
  SCMultiGuaJiInfo m;
  m.protoType = 3;
  m.totalExp = total_exp;
  m.guajiTime = seconds;
  Inject(m);
}

void MultiGuaJiHost::Point(int state, int map, int monster) {
  SCMultiGuaJiInfo m;
  m.protoType = 4;
  m.guajiState = state;
  m.sceneId = map;
  // A monster id from the table, such as 365, not a row number.
  m.bossId = monster;
  Inject(m);
}

void MultiGuaJiHost::OpenWindow() {
  window().Open();
  // Without liveness the dialog opens in the window's place, so either one ends the wait.
  RunUntil([&] { return window().IsBuilt() || liveness_dialog().IsOpen(); }, 5);
  RunFrames(3);
}

std::string MultiGuaJiHost::HudText(const char* name) { return GuaJiLabel(view().GetSmallparts()->GetTopRightNode(name)); }

bool MultiGuaJiHost::HudShown(const char* name) {
  const Node* n = view().GetSmallparts()->GetTopRightNode(name);
  // A node is seen only if its whole chain of parents is visible. A null node skips the loop and
  // gives false below.
  for (const Node* p = n; p; p = p->getParent())
    if (!p->isVisible()) return false;
  return n != nullptr;
}

bool MultiGuaJiHost::SkillIconShown() {
  auto [icon, bg] = view().GetSkillbar()->GetSkillIcon();
  return icon && bg && icon->IsVisible() && bg->IsVisible();
}
