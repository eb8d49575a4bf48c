// The boss window's personal-boss tab: the single-player boss dungeons with their level, lock
// and awakening requirement; the selected boss's model (the window's shared display), its
// requirement, reward preview, the day's remaining entries and the first-entry tip; the enter
// button and the entry item's shortcut.
//
// The waiting times run down by one each second while this tab is built (the window open);
// each build asks the server for them again.
#include <string>
#include <vector>

#include "base/log.h"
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
#include "game/profession_awaken/profession_awaken_ctrl.h"
#include "game/scene/main_role.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kTabLayout = "layout_boss_personal";

// The cell count has to equal columns times rows, here 3 x 2 = 6.
constexpr int kRewardCells = 6, kRewardCols = 3, kRewardRows = 2;
constexpr float kTextSize = 16;
// The enter button sits 12 higher while the first-entry tip is shown.
constexpr float kEnterX = 745, kEnterYFirst = 131, kEnterY = 119;

BossData* Model() { return BossCtrl::Instance ? BossCtrl::Instance->data.get() : nullptr; }
// May be null; StageDone and PersonalBossJumpIndex each decide what then counts as open.
const ProfessionAwakenData* Awaken() {
  return ProfessionAwakenCtrl::Instance ? ProfessionAwakenCtrl::Instance->data.get() : nullptr;
}
Color4B Opaque4(const C3b& c) { return Color4B{c.r, c.g, c.b, 255}; }
Color3B Rgb(const C3b& c) { return {c.r, c.g, c.b}; }
// Falls back to 0 without role data, so a boss of level 1 or more is then out of reach for the
// jump index.
int64_t Level() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0; }
// The level comes from the dungeon's row, not from the monster; 0 when the dungeon has no row.
int MinLevel(int fuben_id) {
  const FuBenRow* fb = FuBenRowOf(fuben_id);
  return fb ? fb->minLevel : 0;
}
std::string StageName(int limit_id) {
  return Language::Instance ? Language::Instance->TextAt({"ProfAwaken", "TabName", limit_id}) : "";
}
// Stage 0 stands for no requirement and passes even without awakening data; other stages need that
// data and their tasks complete.
bool StageDone(int limit_id) {
  const ProfessionAwakenData* a = Awaken();
  return limit_id == 0 || (a && a->IsTaskTabComplete(limit_id));
}

// A personal boss: locked behind the awakening stage its row names.
class BossViewPersonalBossListRender : public BossNameRowRender {
 protected:
  std::vector<BossNameCfg> Rows(const BossData& m) const override { return m.GetPersonalBossNameCfgList(); }
  bool ConditionMet(const BossNameCfg& c) const override { return StageDone(c.limitId); }
  // Rows without a requirement give an empty text; otherwise the stage's name is put into the
  // unlock sentence.
  std::string ConditionText(const BossNameCfg& c) const override {
    return c.limitId > 0 ? FormatText("完成%s解锁", StageName(c.limitId)) : "";
  }
};

}  // namespace

// Picks the boss to open with: the last one before the first that is above the player's level or
// still locked. With boss levels 10, 20 and 30, all unlocked, a level 25 player gets 2. The result
// counts from 1 and is 1 when there is no data or the first boss is already out of reach.
int BossView::PersonalBossJumpIndex() {
  const BossData* m = Model();
  if (!m) return 1;
  const ProfessionAwakenData* a = Awaken();
  int index = 1;
  const auto& list = m->GetPersonalBossList();
  for (size_t i = 0; i < list.size(); ++i) {
    // The unlock is asked for every boss, also one without a requirement.
    const bool unlocked = a ? a->GetTabIsUnlock(list[i].limitId) : list[i].limitId == 0;
    // Stops at the first failure instead of skipping it, so an open boss listed behind a closed
    // one is not chosen. The list is expected in the order the bosses are unlocked.
    if (BossLevel(list[i].bossId) > Level() || !unlocked) break;
    index = static_cast<int>(i) + 1;
  }
  return index;
}

// Creates the controls first, then picks the starting boss, fills the list and draws the
// selection, because SetPersonalBossIndex returns at once without a list. Controls that already
// exist are kept and merely refilled.
void BossView::InitBossPersonalView() {
  Node* parent = GetWidget(kTabLayout);
  if (parent) {
    if (!personalBossList_)
      personalBossList_ = BossList(parent, ph_list, "ph_personal_boss_list", kPersonalBossCellLayout, "ph_person_boss_item",
                                   [] { return std::make_unique<BossViewPersonalBossListRender>(); },
                                   [this](int index) { OnPersonalBossListSelect(index); });
    if (!personalCombat_) {
      personalCombat_ = std::make_unique<NumberBar>();
      personalCombat_->SetRootPath("res/xui/ui_number/boss_zhan_");
      personalCombat_->SetSpace(-2);
      personalCombat_->SetGravity(0);
      personalCombat_->SetNumber(0);
      // The view is moved into the parent, which owns it from then on; the bar keeps access
      // through GetView, used below to hide it.
      if (auto v = personalCombat_->TakeView()) {
        if (auto ph = ph_list.find("ph_zhanli"); ph != ph_list.end()) v->setPosition(ph->second.origin.x, ph->second.origin.y);
        parent->addChild(std::move(v), 5);
      }
    }
    if (!personalRewardGrid_) {
      personalRewardGrid_ = std::make_unique<BaseGrid>();
      BaseGrid::CellsParam p;
      p.cell_count = kRewardCells;
      p.col = kRewardCols;
      p.row = kRewardRows;
      p.itemRender = [] { return std::make_unique<CommonCell>(); };
      p.show_has_data_cell = true;
      personalRewardGrid_->CreateCells(p);
      Rect r(0, 0, 0, 0);
      if (auto ph = ph_list.find("ph_drop_list"); ph != ph_list.end()) r = ph->second;
      // Centres the grid on its placeholder by taking half the grid's size from the middle. With
      // an origin x of 100, a width of 300 and cells 80 wide, x is 100 + 150 - 120 = 130. A
      // missing placeholder leaves a zero rectangle, which centres the grid on the parent's
      // origin.
      personalRewardGrid_->AddTo(parent, r.origin.x + r.size.width / 2 - p.col * p.w / 2,
                                 r.origin.y + r.size.height / 2 - p.row * p.h / 2, 5);
    }
  }
  for (const char* hidden : {"img_combat", "txt_time"})
    if (Node* n = GetWidget(hidden)) n->setVisible(false);
  if (personalCombat_ && personalCombat_->GetView()) personalCombat_->GetView()->setVisible(false);
  // Must be set before SetPersonalBossIndex below, which is called without an index and so takes
  // this one.
  personalBossShowIndex = PersonalBossJumpIndex();
  if (personalBossList_) {
    const BossData* m = Model();
    // The list's data are just row numbers; the row class looks up the names and conditions itself
    // through Rows.
    personalBossList_->SetDataList(RowIndexes(m ? m->GetPersonalBossList().size() : 0));
  }
  SetPersonalBossIndex();
  UpdatePersonalBossRefreshTime();
  BossCtrl::ReqPersonalBossInfo(BossData::PersonalBossOp::ReqBossTime);
  if (auto* cond = dynamic_cast<RichText*>(TabWidget(kTabLayout, "rich_sl_condition"))) XUI::RichTextSetCenter(cond);
  if (personalBossList_) personalBossList_->JumpToIndex(personalBossShowIndex);
  XUI::AddClickEventListener(TabWidget(kTabLayout, "btn_goto"), [this] { EnterToPersonalScene(); });
  // The map-name label stays hidden and its move does nothing, so it takes no click.
  XUI::AddClickEventListener(TabWidget(kTabLayout, "img_sl_get_item"), [this] { JumpToShop(); }, true);
}

// Dropping the list also ends the countdown, since UpdatePersonalBossTime returns when there is
// none.
void BossView::ReleaseBossPersonalView() {
  personalBossList_.reset();
  personalCombat_.reset();
  personalRewardGrid_.reset();
  ForgetAlertReward();
}

// Selects a boss by its number from 1, or redraws the current one when no index is given. Init and
// a click in the list both come through here, so the panel and personalBossShowIndex stay in step.
void BossView::SetPersonalBossIndex(std::optional<int> index) {
  if (!personalBossList_) return;
  const BossData* m = Model();
  const auto& list = m->GetPersonalBossList();
  const int i = index.value_or(personalBossShowIndex);
  // Checked before the index is stored, so a refused number leaves the earlier selection and panel
  // in place. With 5 bosses 0 and 6 are refused; with an empty list every number is.
  if (i < 1 || i > static_cast<int>(list.size())) {
    DebugLog("[BossView] personal boss ", i, " outside 1 to ", list.size());
    return;
  }
  personalBossShowIndex = i;
  // Selections count from 1, the vector from 0.
  const PersonBossRow& row = list[static_cast<size_t>(i - 1)];
  if (auto* need = dynamic_cast<RichText*>(TabWidget(kTabLayout, "rich_need_level"))) {
    std::string text;
    if (Language::Instance)
      text = row.limitId > 0 ? Language::Instance->Format("Boss", "needLevel3", MinLevel(row.fubenID), StageName(row.limitId))
                             : Language::Instance->Format("Boss", "needLevel2", MinLevel(row.fubenID));
    RichTextUtil::ParseRichText(need, text, kTextSize);
  }
  // Brings the list's marked row in line when the call did not come from a click, as in
  // InitBossPersonalView.
  personalBossList_->ChangeToIndex(i);
  auto cfg = BossData::GetMonsterCfg(row.bossId);
  // The display is shared with other tabs, so the position has to be set along with the model.
  if (BossDisplay* d = bossDisplay()) {
    d->Show(cfg ? cfg->resid : 0);
    if (auto ph = ph_list.find("ph_personal_model"); ph != ph_list.end())
      d->SetAnimPosition(ph->second.origin.x + ph->second.size.width / 2, ph->second.origin.y + ph->second.size.height / 2);
  }
  if (personalCombat_) personalCombat_->SetNumber(row.combat);
  if (Node* map = TabWidget(kTabLayout, "rich_map_name")) map->setVisible(false);
  if (personalRewardGrid_) {
    std::vector<ViewValue> cells;
    // Rewards become the tables the item cells read; an entry that does not say whether it is
    // bound is passed as 0.
    for (const AwardEntry& e : m->GetPersonalBossReward(i).items)
      cells.push_back(ViewValue::Map({{"type", e.type}, {"id", e.id}, {"count", e.count}, {"bind", e.bind.value_or(0)}}));
    personalRewardGrid_->SetDataList(cells);
  }
  // Has to follow the storing of the new index above, because the waiting time is looked up by
  // personalBossShowIndex.
  UpdatePersonalBossRefreshTime();
  // One answer drives both the tip and the button's height, so they must change together.
  const bool first = m->GetPersonalBossIsFirstEnter(i);
  if (Node* tip = TabWidget(kTabLayout, "text_first_tips")) tip->setVisible(first);
  if (Node* go = TabWidget(kTabLayout, "btn_goto")) go->setPosition(kEnterX, first ? kEnterYFirst : kEnterY);
  if (auto* name = dynamic_cast<Label*>(TabWidget(kTabLayout, "text_person_boss_name"))) name->setString(BossName(row.bossId));
}

// Takes one second off the waiting time of every boss, not just the shown one, so it must be
// called once a second. A wait of 3 becomes 2; 0.5 becomes -0.5, which the display treats as
// finished. Times at or below zero are not touched again.
void BossView::UpdatePersonalBossTime() {
  if (!personalBossList_) return;
  BossData* m = Model();
  if (!m) return;
  const int n = static_cast<int>(m->GetPersonalBossList().size());
  for (int i = 1; i <= n; ++i)
    if (const double t = m->GetPersonalBossRefreshTime(i); t > 0) m->SetPersonalBossRefreshTime(i, t - 1);
  UpdatePersonalBossRefreshTime();
}

void BossView::UpdatePersonalBossRefreshTime() {
  const BossData* m = Model();
  if (!m) return;
  if (auto* time = dynamic_cast<Label*>(TabWidget(kTabLayout, "txt_time"))) {
    const double wait = m->GetPersonalBossRefreshTime(personalBossShowIndex);
    // Zero and below both mean ready, in green; anything above shows the remaining time in red,
    // with fractions of a second cut off, so 59.5 is formatted as 59.
    if (wait <= 0) {
      time->setString(Language::Instance ? Language::Instance->TextAt({"Boss", "FreshEnd"}) : "");
      time->setTextColor(Opaque4(COLOR3B.COLOR_1CF21C));
    } else {
      time->setString(Language::Instance ? Language::Instance->Format("Boss", "FreshTime",
                                                                      TimeUtil::FormatMinStr(static_cast<int64_t>(wait), true))
                                         : "");
      time->setTextColor(Opaque4(COLOR3B.COLOR_FF3934));
    }
  }
  // The number of entries left is one figure for the whole tab: it is asked for without an index
  // and does not change with the selected boss.
  if (auto* cond = dynamic_cast<RichText*>(TabWidget(kTabLayout, "rich_sl_condition")))
    RichTextUtil::ParseRichText(cond, std::to_string(m->GetPersonalBossTime()), kTextSize, Rgb(COLOR3B.COLOR_FFF7D8));
}

void BossView::OnPersonalBossListSelect(int index) { SetPersonalBossIndex(index); }

void BossView::EnterToPersonalScene() {
  const BossData* m = Model();
  // The model decides whether entry is allowed; a refusal ends here with the window still open.
  if (!m || !m->IsCanEnterPersonalBoss(personalBossShowIndex)) return;
  // Read before Close, so nothing after it depends on the window's state. The role is then stopped
  // ahead of the request, so it is not still walking when the dungeon is asked for.
  const int fuben = m->GetPersonalBossList()[static_cast<size_t>(personalBossShowIndex - 1)].fubenID;
  Close();
  if (Scene::Instance)
    if (auto* role = dynamic_cast<MainRole*>(Scene::Instance->GetMainRole())) role->StopMove();
  FubenCtrl::EnterFubenReq(fuben);
}

// The item is the same for all personal bosses, so the selection plays no part here.
void BossView::JumpToShop() { JumpToItemShop(kPersonalBossItem, "ConfirmperTips"); }
