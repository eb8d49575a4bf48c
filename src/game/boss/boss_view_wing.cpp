// The boss window's wing-boss tab: single-player boss dungeons behind a level and a wing
// equipment score, with a shared number of kills a day. The selected boss shows its model (the
// window's shared display), requirement, reward preview and the kills left; the enter button
// leaves the window for the boss dungeon.
//
// The kills left arrive with the personal boss message, which flushes only the personal tab, so
// the one-second tick redraws them here.
#include <string>
#include <vector>

#include "config/server/fuben_table.h"
#include "config/server/relive_tables.h"
#include "config/tables/further_tables.h"
#include "config/text/text_tables.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_name_row_render.h"
#include "game/boss/boss_view.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/scene/main_role.h"
#include "game/wing_new/wing_new_data.h"
#include "platform/scene/label.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kWingLayout = "layout_boss_wing";
constexpr float kWingTextSize = 16;

// Borrowed pointer: BossCtrl owns the data. It is null until the controller exists, so callers
// that may run early test it.
BossData* WingModel() { return BossCtrl::Instance ? BossCtrl::Instance->data.get() : nullptr; }
Color3B Rgb(const C3b& c) { return {c.r, c.g, c.b}; }
int64_t Level() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0; }
int WingScore() { return WingNewData::Instance ? WingNewData::Instance->GetWingEquipScore() : 0; }
// A dungeon without a table row counts as level 0, which the requirement text then shows.
int MinLevel(int fuben_id) {
  const FuBenRow* fb = FuBenRowOf(fuben_id);
  return fb ? fb->minLevel : 0;
}
// An enter_point of 0 means no score is asked. Otherwise reaching the number is enough: with 500
// asked, a score of 500 passes and 499 fails.
bool ScoreEnough(int enter_point) { return enter_point == 0 || enter_point <= WingScore(); }

// A wing boss: locked behind the wing equipment score its dungeon asks.
class BossViewWingBossListRender : public BossNameRowRender {
 protected:
  std::vector<BossNameCfg> Rows(const BossData& m) const override { return m.GetWingBossNameCfgList(); }
  bool ConditionMet(const BossNameCfg& c) const override { return ScoreEnough(c.enterPoint); }
  std::string ConditionText(const BossNameCfg& c) const override {
    // Rows that ask no score return an empty text, as does a missing language table.
    return c.enterPoint > 0 && Language::Instance ? Language::Instance->Format("Boss", "WingScoreLimit", c.enterPoint) : "";
  }
};

}  // namespace

// Picks the boss the tab opens on: the last one of the unbroken run, from the top of the list,
// whose level and score the player meets. With boss levels 10, 20 and 30, no score asked and a
// player at level 25, the answer is 2. The result counts from 1, and it is 1 when the list is
// empty or when even the first boss is out of reach.
int BossView::GetWingBossJumpIndex() {
  const BossData* m = WingModel();
  if (!m) return 1;
  int index = 1;
  const auto& list = m->GetWingBossList();
  for (size_t i = 0; i < list.size(); ++i) {
    // Stops at the first boss out of reach, so the list has to be ordered by difficulty: an easier
    // boss placed after a harder one is not considered.
    if (BossLevel(list[i].bossId) > Level() || list[i].enterPoint > WingScore()) break;
    index = static_cast<int>(i) + 1;
  }
  return index;
}

// Builds the widgets that are still null and then fills them, so running it again reuses the
// existing ones. Order matters below: wingBossShowIndex is set first, then the rows, then the
// selection that reads both.
void BossView::InitBossWingView() {
  Node* parent = GetWidget(kWingLayout);
  if (parent) {
    if (!wingBossList_)
      wingBossList_ = BossList(parent, ph_list, "ph_wing_boss_list", kWingBossCellLayout, "ph_wing_boss_item",
                               [] { return std::make_unique<BossViewWingBossListRender>(); },
                               [this](int index) { OnWingBossListSelect(index); });
    if (!wingCombat_) {
      wingCombat_ = std::make_unique<NumberBar>();
      wingCombat_->SetRootPath("res/xui/ui_number/boss_zhan_");
      wingCombat_->SetSpace(-2);
      wingCombat_->SetGravity(0);
      wingCombat_->SetNumber(0);
      // The view moves into the layout's node tree while the NumberBar object stays in
      // wingCombat_, through which the number and the visibility are set later.
      if (auto v = wingCombat_->TakeView()) {
        if (auto ph = ph_list.find("ph_wing_zhanli"); ph != ph_list.end()) v->setPosition(ph->second.origin.x, ph->second.origin.y);
        parent->addChild(std::move(v), 5);
      }
    }
    if (!wingRewardGrid_) wingRewardGrid_ = RewardGrid(parent, ph_list, "ph_wing_drop_list");
  }
  for (const char* hidden : {"img_combat", "txt_time"})
    if (Node* n = TabWidget(kWingLayout, hidden)) n->setVisible(false);
  // The combat number stays hidden, although SetWingBossIndex keeps writing the selected boss's
  // value into it.
  if (wingCombat_ && wingCombat_->GetView()) wingCombat_->GetView()->setVisible(false);
  wingBossShowIndex = GetWingBossJumpIndex();
  if (wingBossList_) {
    const BossData* m = WingModel();
    // Without a model the list is given zero rows, which clears it.
    wingBossList_->SetDataList(RowIndexes(m ? m->GetWingBossList().size() : 0));
  }
  // With no argument this shows wingBossShowIndex, the boss chosen just above.
  SetWingBossIndex();
  UpdateWingBossRefreshTime();
  BossCtrl::ReqPersonalBossInfo(BossData::PersonalBossOp::ReqBossTime);
  if (auto* cond = dynamic_cast<RichText*>(TabWidget(kWingLayout, "rich_sl_condition"))) XUI::RichTextSetCenter(cond);
  // Scrolls last, once the rows are in place and the selection is made.
  if (wingBossList_) wingBossList_->JumpToIndex(wingBossShowIndex);
  if (Node* item = TabWidget(kWingLayout, "img_sl_get_item")) item->setVisible(false);
  XUI::AddClickEventListener(TabWidget(kWingLayout, "btn_goto"), [this] { EnterToWingScene(); });
  // The map-name label stays hidden and its move does nothing, so it takes no click.
}

// Resetting the pointers is also what lets InitBossWingView build again, because it creates only
// what is null.
void BossView::ReleaseBossWingView() {
  wingBossList_.reset();
  wingCombat_.reset();
  wingRewardGrid_.reset();
  ForgetAlertReward();
}

// Centres the model on its placeholder: an origin x of 100 and a width of 200 put it at x 300 -
// 100 = 200. If the layout has no such placeholder, the display keeps its former position.
void BossView::SetWingBossDisplay(int model_id) {
  BossDisplay* d = bossDisplay();
  if (!d) return;
  d->Show(model_id);
  if (auto ph = ph_list.find("ph_wing_model"); ph != ph_list.end())
    d->SetAnimPosition(ph->second.origin.x + ph->second.size.width / 2, ph->second.origin.y + ph->second.size.height / 2);
}

// Shows the boss at a position counted from 1, or the stored one when no index is given. A
// position outside the list returns before anything is changed, so the former selection stays on
// screen. Before the list is built or after its release this does nothing.
void BossView::SetWingBossIndex(std::optional<int> index) {
  if (!wingBossList_) return;
  const BossData* m = WingModel();
  const auto& list = m->GetWingBossList();
  const int i = index.value_or(wingBossShowIndex);
  if (i < 1 || i > static_cast<int>(list.size())) return;
  wingBossShowIndex = i;
  const PersonBossRow& row = list[static_cast<size_t>(i - 1)];
  if (auto* need = dynamic_cast<RichText*>(TabWidget(kWingLayout, "rich_need_level"))) {
    std::string text;
    // Two wordings: needLevel4 takes the level and the score, needLevel2 the level alone. Without
    // a language table the empty text still gets parsed, which clears the former requirement.
    if (Language::Instance)
      text = row.enterPoint > 0 ? Language::Instance->Format("Boss", "needLevel4", MinLevel(row.fubenID), row.enterPoint)
                                : Language::Instance->Format("Boss", "needLevel2", MinLevel(row.fubenID));
    RichTextUtil::ParseRichText(need, text, kWingTextSize);
  }
  wingBossList_->ChangeToIndex(i);
  auto cfg = BossData::GetMonsterCfg(row.bossId);
  // A boss without monster config passes model id 0 instead of leaving the previous boss's id in
  // use.
  SetWingBossDisplay(cfg ? cfg->resid : 0);
  if (wingCombat_) wingCombat_->SetNumber(row.combat);
  if (Node* map = TabWidget(kWingLayout, "rich_map_name")) map->setVisible(false);
  if (wingRewardGrid_) wingRewardGrid_->SetDataList(GridCells(m->GetWingBossReward(i)));
  UpdateWingBossRefreshTime();
  if (auto* name = dynamic_cast<Label*>(TabWidget(kWingLayout, "text_wing_boss_name"))) name->setString(BossName(row.bossId));
}

// The list pointer doubles as the sign that the tab is built, so a tick that comes before the
// build or after the release is dropped.
void BossView::UpdateWingBossTime() {
  if (wingBossList_) UpdateWingBossRefreshTime();
}

// The number belongs to the whole tab: GetWingBossTime takes no boss, so the text does not depend
// on the selection.
void BossView::UpdateWingBossRefreshTime() {
  const BossData* m = WingModel();
  if (!m) return;
  if (auto* cond = dynamic_cast<RichText*>(TabWidget(kWingLayout, "rich_sl_condition")))
    RichTextUtil::ParseRichText(cond, std::to_string(m->GetWingBossTime()), kWingTextSize, Rgb(COLOR3B.COLOR_FFF7D8));
}

void BossView::OnWingBossListSelect(int index) { SetWingBossIndex(index); }

// Tests the entry conditions first, so a refused click leaves the window open and the role moving.
void BossView::EnterToWingScene() {
  const BossData* m = WingModel();
  if (!m || !m->IsCanEnterWingBoss(wingBossShowIndex)) return;
  // The dungeon id is copied before Close, so the request below needs nothing more from the
  // window. The stored index counts from 1, hence the subtraction.
  const int fuben = m->GetWingBossList()[static_cast<size_t>(wingBossShowIndex - 1)].fubenID;
  Close();
  if (Scene::Instance)
    if (auto* role = dynamic_cast<MainRole*>(Scene::Instance->GetMainRole())) role->StopMove();
  FubenCtrl::EnterFubenReq(fuben);
}
