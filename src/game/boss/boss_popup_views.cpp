#include "game/boss/boss_popup_views.h"

namespace {
constexpr const char* kBossAtlas = "res/xui/boss.png";
constexpr const char* kBossUi = "boss_ui_cfg";
}  // namespace

WorldBossResultView::WorldBossResultView() : XuiBaseView(ViewName::WorldBossResultView) {
  SetModal(true);
  texture_path_list = {kBossAtlas};
  config_tab = {{kBossUi, 7, {0}}};
}
WorldBossResultView::~WorldBossResultView() { DeleteMe(); }

ShenShouBossTipsView::ShenShouBossTipsView() : XuiBaseView(ViewName::ShenShouBossTipsView) {
  SetModal(true);
  texture_path_list = {"res/xui/f_npc_dialog.png"};
  config_tab = {{kBossUi, 10, {0}}};
}
ShenShouBossTipsView::~ShenShouBossTipsView() { DeleteMe(); }

ShenShouBossResultView::ShenShouBossResultView() : XuiBaseView(ViewName::ShenShouBossResultView) {
  SetModal(true);
  texture_path_list = {kBossAtlas};
  config_tab = {{kBossUi, 9, {0}}};
}
ShenShouBossResultView::~ShenShouBossResultView() { DeleteMe(); }

BossKillRecordView::BossKillRecordView() {
  SetModal(true);
  texture_path_list = {kBossAtlas};
  config_tab = {{kBossUi, 11, {0}}};
}
BossKillRecordView::~BossKillRecordView() { DeleteMe(); }

// A bar over the scene: the scene keeps the touches outside it.
BossCountdownView::BossCountdownView() {
  texture_path_list = {kBossAtlas};
  config_tab = {{kBossUi, 13, {0}}};
  can_penetrate = true;
}
BossCountdownView::~BossCountdownView() { DeleteMe(); }

PersonalBossResultView::PersonalBossResultView() {
  texture_path_list = {"res/xui/fuben_left.png"};
  config_tab = {{"fuben_left_ui_cfg", 15, {0}}};
}
PersonalBossResultView::~PersonalBossResultView() { DeleteMe(); }

BossCrossRefreshTipsView::BossCrossRefreshTipsView() {
  texture_path_list = {kBossAtlas};
  config_tab = {{kBossUi, 17, {0}}};
  can_penetrate = true;
}
BossCrossRefreshTipsView::~BossCrossRefreshTipsView() { DeleteMe(); }
