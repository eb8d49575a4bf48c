// The boss window's YueLing tab and the steps it shares with the ShenXiao tab: an accordion of
// boss-scene groups (a group opens once the player's YueLing tower floor reaches its scene's)
// whose boss rows count down to each boss's refresh; the selected boss shows its model (the
// window's shared display), name, the floor it asks, the fights left and up to six rewards.
// The enter button asks the server into the boss; the item image uses the YueLing item or,
// without one, leaves for the shop.
//
// Every flush (each SCCrossBossInfo of the kind) sets the groups again and selects the default
// boss, so a boss picked by hand gives way to it; the list scrolls to its top once per build.
#include <string>

#include "base/log.h"
#include "config/server/boss_scene_tables.h"
#include "config/server/relive_tables.h"
#include "config/tables/further_tables.h"
#include "config/text/text_tables.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_view.h"
#include "game/boss/boss_view_group_tab.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/scene/main_role.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "game/yue_ling/yue_ling_data.h"
#include "platform/scene/label.h"
#include "runtime/models/scene.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/accordion_custom.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kLayout = "layout_boss_yueling";
constexpr float kTextSize = 16;
// Place of the red dot on a group row: 15 from the left and 12 below the top edge, so y is 38 on a
// row 50 high.
constexpr float kRemindX = 15, kRemindBelowTop = 12;

BossData* YuelingModel() { return BossCtrl::Instance ? BossCtrl::Instance->data.get() : nullptr; }
Color4B YuelingOpaque4(const C3b& c) { return Color4B{c.r, c.g, c.b, 255}; }
Color3B YuelingRgb(const C3b& c) { return {c.r, c.g, c.b}; }

// The tower floor a scene asks for. A missing model, a scene without a row and a scene without a
// floor condition all give 0, which Locked treats as open.
int TowerFloorOf(int scene_id) {
  const BossData* m = YuelingModel();
  const TeleportSceneRow* area = m ? m->GetAreaInfo(scene_id) : nullptr;
  return area ? area->enterCond.ymTowerFloor.value_or(0) : 0;
}

// A YueLing group is open once the player's tower floor reaches its scene's.
class YueLingAccordionItemRender : public BossGroupItemRender {
 protected:
  // A scene asking floor 5 is locked at floor 4 and open at 5. Without YueLing data the player
  // counts as floor 0, so any scene that asks a floor stays locked.
  bool Locked(int scene_id) const override {
    const int floor = YueLingData::Instance ? YueLingData::Instance->GetCurrTowerFloor() : 0;
    return floor < TowerFloorOf(scene_id);
  }
  void ShowLockHints(int scene_id) const override {
    if (SystemHint::Instance && Language::Instance)
      SystemHint::Instance->FloatingTopRightText(Language::Instance->Format("Boss", "needLevel5", TowerFloorOf(scene_id)));
  }
};

}  // namespace

// ---------------------------------------------------------------------------------- shared rows

std::vector<ViewValue> BossGroupRows(const std::vector<BossGroupText>& groups) {
  // Builds the accordion's nested data: one map per group, with its boss rows in a table under
  // "child". The "group" key exists on group rows alone and "row" on boss rows alone, and the
  // renderer tells the two kinds apart by that, so neither key may be added to the other kind.
  std::vector<ViewValue> rows;
  for (const BossGroupText& g : groups) {
    ViewValue kids = ViewValue::EmptyTable();
    // Child keys start at 1 because k is raised before use. A group without bosses keeps an empty
    // table instead of lacking the key.
    int64_t k = 0;
    for (const BossGroupChild& c : g.child)
      kids.Set(++k, ViewValue::Map({{"bossId", c.bossId}, {"name", c.name}, {"row", ViewValue::Object(c)}}));
    rows.push_back(ViewValue::Map({{"name", g.name}, {"child", kids}, {"group", ViewValue::Object(g)}}));
  }
  return rows;
}

// Also serves as the test for the row's kind: null means a boss row, or data that is no table.
const BossGroupText* GroupOfRow(const ViewValue& data) { return data.IsTable() ? data["group"].AsObject<BossGroupText>() : nullptr; }
const BossGroupChild* ChildOfRow(const ViewValue& data) { return data.IsTable() ? data["row"].AsObject<BossGroupChild>() : nullptr; }

std::string BossMonsterName(int monster_id) {
  auto cfg = BossData::GetMonsterCfg(monster_id);
  return cfg ? cfg->name : "";
}

// A missing node or one that is no image view is ignored, so callers need not test it.
void LoadRowImage(Node* node, const std::string& image) {
  if (auto* v = dynamic_cast<ImageView*>(node)) v->loadTexture(image);
}

// Puts a highlight over the middle of the row, above its other children. It returns an empty
// reference when there is no view or the image cannot be made, and callers have to cope with that.
NodeRef CreateBossRowSelectEffect(Node* view) {
  if (!view) return {};
  auto image = XUI::CreateImageView(0, 0, ResPath::GetBoss("boss_mohua_select"));
  if (!image) {
    Log("BaseRender:CreateSelectEffect fail");
    return {};
  }
  const Size s = view->getContentSize();
  image->setAnchorPoint({0.5f, 0.5f});
  image->setPosition(s.width / 2, s.height / 2);
  image->setName("select_effect");
  return view->addChild(std::move(image), 999);
}

Node* BossGroupItemRender::NodeNamed(const char* name) {
  auto it = node_t_list.find(name);
  return it == node_t_list.end() ? nullptr : it->second.get();
}

// One renderer serves both levels of the accordion, so the data decides which half is drawn.
void BossGroupItemRender::OnFlush() {
  if (!HasData()) return;
  if (GroupOfRow(data_)) FlushParent();
  else FlushChild();
}

// Writes the countdown at once, so a new row need not wait for the next tick. FlushChildExtra
// comes last and can add to what was drawn here.
void BossGroupItemRender::FlushChild() {
  UpdateTime();
  if (auto* title = dynamic_cast<Label*>(NodeNamed("text_title")))
    title->setString(BossMonsterName(static_cast<int>(data_["bossId"].AsInt())));
  FlushChildExtra();
}

// Applies the selection look first, so a redrawn group has the right colour and background for its
// current state.
void BossGroupItemRender::FlushParent() {
  const BossGroupText* g = GroupOfRow(data_);
  OnSelectChange(IsSelect());
  if (auto* title = dynamic_cast<Label*>(NodeNamed("text_title"))) title->setString(g->name);
  // A snapshot for drawing; CanSelect works it out afresh when the player clicks.
  locked_ = Locked(g->sceneId);
  const BossData* m = YuelingModel();
  SetRemind(m && m->GetChildrenRed(*g), kRemindX, GetHeight() - kRemindBelowTop);
}

// Serves both kinds of row. The effect exists on boss rows only, and a row without an "img9_item"
// background stops after it, keeping its title colour.
void BossGroupItemRender::OnSelectChange(bool selected) {
  if (Node* effect = effect_.get()) effect->setVisible(selected);
  Node* bg = NodeNamed("img9_item");
  if (!bg) return;
  if (auto* title = dynamic_cast<Label*>(NodeNamed("text_title")))
    title->setTextColor(YuelingOpaque4(selected ? COLOR3B.COLOR_FFF7D8 : COLOR3B.COLOR_9A7F5B));
  LoadRowImage(bg, ResPath::GetTabbarBtn(selected ? "btn_015_select" : "btn_015_normal"));
}

// Group rows show their selection by background and colour, so they get no effect. The test of
// effect_ keeps a second call from stacking another highlight on the row.
void BossGroupItemRender::CreateSelectEffect() {
  if (!HasData() || GroupOfRow(data_) || effect_) return;
  effect_ = CreateBossRowSelectEffect(GetView());
}

// TickGroupTab calls this on group rows too, hence the test for the kind here.
void BossGroupItemRender::UpdateTime() {
  auto* time = dynamic_cast<Label*>(NodeNamed("text_time"));
  if (!time || !HasData() || GroupOfRow(data_)) return;
  const auto [text, colour] = BossView::CrossRefreshText(static_cast<int>(data_["bossId"].AsInt()));
  time->setString(text);
  time->setTextColor(Color4B{colour.r, colour.g, colour.b, 255});
}

// The lock is worked out again on each try, so a floor reached since the last flush opens the
// group without a redraw. A locked group tells what it asks and refuses. Boss rows have no lock
// test of their own, and a row without data can be selected only if ignore_data_to_select is set.
bool BossGroupItemRender::CanSelect() {
  if (const BossGroupText* g = GroupOfRow(data_)) {
    locked_ = Locked(g->sceneId);
    if (locked_) {
      ShowLockHints(g->sceneId);
      return false;
    }
  }
  return HasData() || ignore_data_to_select;
}

// Gives the text and colour for a boss's state. Server time 940 against a refresh at 1000 gives a
// red countdown; from 1000 on it is the green FreshEnd text. Without a model the time is 0, which
// also reads as refreshed.
std::pair<std::string, Color3B> BossView::CrossRefreshText(int boss_id) {
  const BossData* m = YuelingModel();
  const double r = m ? m->GetCrossBossRefreshTime(boss_id) : 0;
  const double now = TimeCtrl::GetServerMiniTime();
  if (r <= now) return {Language::Instance ? Language::Instance->TextAt({"Boss", "FreshEnd"}) : "", YuelingRgb(COLOR3B.GREEN)};
  return {TimeUtil::FormatSecond(SecondsUntil(r), 3), YuelingRgb(COLOR3B.RED)};
}

// ---------------------------------------------------------------------------------- shared steps

void BossView::BuildGroupTab(const GroupTab& t) {
  *t.show_index = t.default_item();
  *t.first = true;
  // The default position was stored first because JumpGroupTab below reads it through
  // t.show_index, and the flag was raised to allow one scroll to the top for this build. Widgets
  // that already exist are kept.
  Node* parent = GetWidget(t.layout);
  if (parent) {
    if (!*t.list)
      if (auto ph = ph_list.find(t.list_ph); ph != ph_list.end()) {
        const Rect r = ph->second;
        auto list = std::make_unique<AccordionCustom>();
        // The first layout is for group rows and the second for boss rows, while the same factory
        // makes the renderers of both.
        list->Create(r.origin.x, r.origin.y, r.size.width, r.size.height, t.factory, 0,
                     {RowLayout(kCrossGroupCellLayout, ph_list, t.group_ph)}, RowLayout(t.boss_layout, ph_list, t.boss_ph));
        list->AddTo(parent, 999);
        // Set before JumpGroupTab selects the default row, as a selection made earlier could not
        // reach the callback.
        list->SetSelectCallBack(t.on_select);
        *t.list = std::move(list);
      }
    if (!*t.combat) {
      auto bar = std::make_unique<NumberBar>();
      bar->SetRootPath("res/xui/ui_number/boss_zhan_");
      bar->SetSpace(-2);
      bar->SetGravity(0);
      bar->SetNumber(0);
      // The layout takes the view, and the bar object is kept through t.combat so the view can
      // still be hidden below.
      if (auto v = bar->TakeView()) {
        if (auto ph = ph_list.find(t.zhanli_ph); ph != ph_list.end()) v->setPosition(ph->second.origin.x, ph->second.origin.y);
        parent->addChild(std::move(v), 5);
      }
      *t.combat = std::move(bar);
    }
    if (!*t.rewards) *t.rewards = RewardGrid(parent, ph_list, t.drop_ph);
  }
  for (const char* hidden : {"img_combat", "txt_time"})
    if (Node* n = TabWidget(t.layout, hidden)) n->setVisible(false);
  if (*t.combat && (*t.combat)->GetView()) (*t.combat)->GetView()->setVisible(false);
  JumpGroupTab(t);
  BossCtrl::ReqPersonalBossInfo(BossData::PersonalBossOp::ReqBossTime);
  if (auto* cond = dynamic_cast<RichText*>(TabWidget(t.layout, "rich_sl_condition"))) XUI::RichTextSetCenter(cond);
  // Copies t into the handler. The caller's GroupTab is a temporary that is gone when the button
  // is clicked, while the pointers inside the copy still lead to the window's members.
  XUI::AddClickEventListener(TabWidget(t.layout, "btn_goto"), [this, t] { EnterGroupTab(t); });
  // Sent last, when the list is there to take the flush the reply causes.
  BossCtrl::ReqCrossBossInfo(BossData::CrossBossOpType::GetCrossBossData, t.kind);
}

// Sets the rows again from the model and selects the stored default position, which it does not
// work out anew. With no list or no model it leaves the tab as it is.
void BossView::JumpGroupTab(const GroupTab& t) {
  AccordionCustom* list = t.list->get();
  const BossData* m = YuelingModel();
  if (!list || !m) return;
  list->SetData(BossGroupRows(m->GetBossGroupText(t.group_key)));
  list->JumpItemByID(*t.show_index);
  ArmGroupJumpTop(t);
}

// Schedules the one scroll to the top. A pending timer is cancelled first, so several calls in a
// row leave a single timer and merely start the wait over.
void BossView::ArmGroupJumpTop(const GroupTab& t) {
  GlobalTimerQuest::CancelQuest(*t.delay);
  // The pointers are taken out of t because t may be gone when the timer fires; they point at
  // members of the window.
  QuestHandle* delay = t.delay;
  bool* first = t.first;
  std::unique_ptr<AccordionCustom>* list = t.list;
  *delay = GlobalTimerQuest::AddDelayTimer(
      [delay, first, list] {
        *delay = 0;
        // Once the scroll is done, later flushes arm the timer but end here, so the player's
        // scroll position is kept. The test of *list covers a list that was released meanwhile.
        if (!*first || !*list) return;
        if (ScrollView* view = (*list)->GetView()) view->jumpToTop();
        *first = false;
      },
      kJumpTopDelay);
}

void BossView::TickGroupTab(const GroupTab& t) {
  if (!*t.list) return;
  // The list holds group and boss rows alike; UpdateTime sorts out the groups.
  for (AccordionCustomItemRender* row : (*t.list)->GetItemList())
    if (auto* r = dynamic_cast<BossGroupItemRender*>(row)) r->UpdateTime();
}

// Draws everything that depends on the chosen boss. The id is stored before the model is tested,
// so EnterGroupTab acts on it even if nothing could be drawn.
void BossView::ShowGroupBoss(const GroupTab& t, int boss_id) {
  *t.selected = boss_id;
  const BossData* m = YuelingModel();
  if (!m) return;
  // A boss without config counts as scene 0, and the condition text is then made for that scene.
  const CrossBossRow* row = m->GetCrossBossConfig(boss_id);
  const int scene = row ? row->sceneId : 0;
  if (auto* need = dynamic_cast<RichText*>(TabWidget(t.layout, "rich_need_level")))
    RichTextUtil::ParseRichText(need, t.condition(scene), kTextSize);
  auto cfg = BossData::GetMonsterCfg(boss_id);
  // A tab that has its own display uses it; a null own_display means the one shared by the window.
  BossDisplay* display = t.own_display ? t.own_display->get() : bossDisplay();
  if (display) {
    display->Show(cfg ? cfg->resid : 0);
    if (auto ph = ph_list.find(t.model_ph); ph != ph_list.end())
      display->SetAnimPosition(ph->second.origin.x + ph->second.size.width / 2, ph->second.origin.y + ph->second.size.height / 2);
  }
  if (Node* map = TabWidget(t.layout, "rich_map_name")) map->setVisible(false);
  if (*t.rewards) (*t.rewards)->SetDataList(GridCells(m->GetCrossBossReward(boss_id)));
  // The fights left are asked by boss id, so this has to be written on each selection, unlike the
  // wing tab's single number.
  if (auto* cond = dynamic_cast<RichText*>(TabWidget(t.layout, "rich_sl_condition")))
    RichTextUtil::ParseRichText(cond, std::to_string(m->GetYueLingBossTime(boss_id)), kTextSize, YuelingRgb(COLOR3B.COLOR_FFF7D8));
  // The label name is fixed while the layout varies, so a layout using these steps needs a label
  // called exactly this.
  if (auto* name = dynamic_cast<Label*>(TabWidget(t.layout, "text_yueling_boss_name"))) name->setString(cfg ? cfg->name : "");
}

// An id of 0 means no boss has been chosen yet, and nothing is sent. The window is not closed
// here, unlike in EnterToWingScene.
void BossView::EnterGroupTab(const GroupTab& t) {
  if (*t.selected == 0) return;
  if (Scene::Instance)
    if (auto* role = dynamic_cast<MainRole*>(Scene::Instance->GetMainRole())) role->StopMove();
  BossCtrl::ReqCrossBossInfo(BossData::CrossBossOpType::EnterCrossBoss, *t.selected);
}

void BossView::ReleaseGroupTab(const GroupTab& t) {
  t.list->reset();
  t.combat->reset();
  t.rewards->reset();
  if (t.own_display) t.own_display->reset();
  ForgetAlertReward();
  // The pending timer holds raw pointers to members of the window, so it has to be cancelled here,
  // or it could fire after the window is gone.
  GlobalTimerQuest::CancelQuest(*t.delay);
  *t.delay = 0;
}

// ---------------------------------------------------------------------------------- YueLing

BossView::GroupTab BossView::YueLingTab() {
  // Filled by position, so the order has to match the fields of GroupTab; several neighbours share
  // a type and a swap would still compile. Each call makes a new value, but its pointers lead to
  // the same members, so all copies share one state. The nullptr stands for own_display.
  return GroupTab{kLayout,
                  "ph_yueling_boss_list",
                  "ph_yueling_boss_item_1",
                  "ph_yueling_boss_item_2",
                  "ph_yueling_zhanli",
                  "ph_yueling_drop_list",
                  "ph_yueling_model",
                  "YueLingBossGroup",
                  BossData::CrossBossType::YueLingBoss,
                  kCrossBossCellLayout,
                  &yueLingBossShowIndex,
                  &isYueLingFirst,
                  &selectCurYuelingBossId,
                  &yuelingBossList_,
                  &yuelingRewardList_,
                  &yuelingCombatNum_,
                  &delay_yueling_jump_top_,
                  nullptr,
                  [] { return std::make_unique<YueLingAccordionItemRender>(); },
                  [] {
                    const BossData* m = YuelingModel();
                    return m ? m->GetYueLingBossSelMaxItem() : 2;
                  },
                  [this](AccordionCustomItemRender* item) { OnYuelingBossListSelect(item); },
                  [](int scene_id) {
                    // A scene that asks no floor is shown as asking floor 1, though Locked treats
                    // it as open.
                    const int floor = TowerFloorOf(scene_id);
                    return Language::Instance ? Language::Instance->Format("Boss", "needLevel5", floor == 0 ? 1 : floor)
                                              : std::string();
                  }};
}

// The shared build wires the enter button; the item image is wired here because its shop and item
// belong to this tab.
void BossView::InitBossYueLingView() {
  BuildGroupTab(YueLingTab());
  // The map-name label stays hidden and its move does nothing, so it takes no click.
  XUI::AddClickEventListener(TabWidget(kLayout, "img_sl_get_item"), [this] { JumpToYueLingShop(); });
}

void BossView::ReleaseBossYueLingView() { ReleaseGroupTab(YueLingTab()); }

void BossView::SetYueLingJumpIndex() { JumpGroupTab(YueLingTab()); }

// Run on a flush: it rebuilds the rows and selects the default boss, then arms the scroll, which
// has an effect only if this build has not scrolled yet.
void BossView::UpdateYueLingBossView() {
  SetYueLingJumpIndex();
  DelayYueLingJumpToTop();
}

void BossView::DelayYueLingJumpToTop() { ArmGroupJumpTop(YueLingTab()); }

void BossView::UpdateYueLingBossTime() { TickGroupTab(YueLingTab()); }

// Passes on the boss id held by the row rather than its position, since positions in the accordion
// count group rows as well.
void BossView::OnYuelingBossListSelect(AccordionCustomItemRender* item) {
  if (!item || !item->HasData()) return;
  SetYueLingBossIndex(static_cast<int>(item->GetData()["bossId"].AsInt()));
}

// Without an argument the boss chosen last is drawn again.
void BossView::SetYueLingBossIndex(std::optional<int> boss_id) {
  ShowGroupBoss(YueLingTab(), boss_id.value_or(selectCurYuelingBossId));
}

void BossView::EnterToYueLingScene() { EnterGroupTab(YueLingTab()); }

// Uses the same flow as the world tab's entry item, with this tab's own item and question.
void BossView::JumpToYueLingShop() { JumpToItemShop(kYueLingItem, "ConfirmperYuelingTips"); }
