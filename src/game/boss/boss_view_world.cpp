// The boss window's world-boss tab: the world bosses with their level and state icon on the
// left; for the selected boss its model (the tab's own display, above the layout's background),
// the refresh countdown, the join and kill counts, the count recovery, the join and kill reward
// previews, the help text, the enter button and the entry item's shortcut.
//
// The position in BossData::GetWorldBossList is the boss index of every request and lookup.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/tables/further_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_view.h"
#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/models/role_data.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr const char* kTabLayout = "layout_boss_world";

// The cell count has to stay equal to columns times rows, here 3 x 2 = 6, since the grid gets all
// three numbers.
constexpr int kRewardCells = 6, kRewardCols = 3, kRewardRows = 2;
constexpr float kCountFontSize = 16;

// Borrowed from BossCtrl, and null while there is no controller.
BossData* Model() { return BossCtrl::Instance ? BossCtrl::Instance->data.get() : nullptr; }

Color4B Opaque4(const C3b& c) { return Color4B{c.r, c.g, c.b, 255}; }
Color3B WorldRgb(const C3b& c) { return {c.r, c.g, c.b}; }

// Looks up with find, so an unknown name gives null and adds no entry to the list. Callers wrap
// the result in dynamic_cast, which also turns null into null, so one test covers a missing node
// and a node of another type.
Node* NodeOf(XuiNodeList& nodes, const char* name) {
  auto it = nodes.find(name);
  return it == nodes.end() ? nullptr : it->second.get();
}

std::string BossText(const char* key) { return Language::Instance ? Language::Instance->TextAt({"Boss", key}) : ""; }

// An unknown monster counts as level 0, so WorldBossJumpIndex passes over it instead of stopping
// there.
int MonsterLevel(int boss_id) {
  auto cfg = BossData::GetMonsterCfg(boss_id);
  return cfg ? cfg->level : 0;
}

// A world boss: its data is the boss index.
class BossViewWorldBossRender : public BaseRender {
 protected:
  // Draws the whole row from the index it holds. Text colour and background both depend on
  // IsSelect, so a change of selection needs this to run again. Data that is no number, or an
  // index outside the list, leaves the row as it was.
  void OnFlush() override {
    const BossData* m = Model();
    if (!m || !data_.IsNumber()) return;
    const auto& list = m->GetWorldBossList();
    const int index = static_cast<int>(data_.AsInt());
    if (index < 1 || index > static_cast<int>(list.size())) return;
    const WorldBossRow& row = list[static_cast<size_t>(index - 1)];
    auto cfg = BossData::GetMonsterCfg(row.bossId);
    const Color4B colour = Opaque4(IsSelect() ? COLOR3B.COLOR_FFF7D8 : COLOR3B.COLOR_9A7F5B);
    if (auto* lv = dynamic_cast<Label*>(NodeOf(node_t_list, "text_lv"))) {
      lv->setString(Language::Instance ? Language::Instance->Format("Boss", "BossLv", cfg ? cfg->level : 0) : "");
      lv->setTextColor(colour);
    }
    if (auto* name = dynamic_cast<Label*>(NodeOf(node_t_list, "text_name"))) {
      name->setString(cfg ? cfg->name : "");
      name->setTextColor(colour);
    }
    if (Node* extra = NodeOf(node_t_list, "text_1")) extra->setVisible(false);
    if (auto* bg = dynamic_cast<ImageView*>(NodeOf(node_t_list, "img_bg")))
      bg->loadTexture(ResPath::GetBoss(IsSelect() ? "boss_bg_select" : "boss_bg_normal"));
    UpdateIcon();
  }
  // Left empty because OnFlush shows the selection itself, by colour and background, and no extra
  // effect node is wanted.
  void CreateSelectEffect() override {}
  void OnSelectChange(bool) override { Flush(); }

 public:
  // Lock while the area condition fails, waiting while the refresh time is ahead, else alive.
  void UpdateIcon() {
    // Public and apart from OnFlush so that UpdateWorldBossTime can renew the icon on each tick
    // without rewriting the row's texts.
    const BossData* m = Model();
    auto* icon = dynamic_cast<ImageView*>(NodeOf(node_t_list, "img_icon"));
    if (!m || !icon || !data_.IsNumber()) return;
    const std::string name = BossView::WorldBossIconOf(static_cast<int>(data_.AsInt()));
    // The lock picture is found under the common path and the two state icons under the boss path,
    // so a new icon name has to be sorted to the right one here.
    icon->loadTexture(name == "lock_01" ? ResPath::GetCommon(name) : ResPath::GetBoss(name));
  }
};

// Turns table rewards into the value maps the cells take. An entry that does not say whether it is
// bound gets 0.
std::vector<ViewValue> ToCells(const RewardList0& list) {
  std::vector<ViewValue> cells;
  for (const AwardEntry& e : list.items)
    cells.push_back(ViewValue::Map({{"type", e.type}, {"id", e.id}, {"count", e.count}, {"bind", e.bind.value_or(0)}}));
  return cells;
}

// Makes a grid of three by two cells, sized to its placeholder and centred in it. Without a
// placeholder the rectangle stays zero, the cell size keeps its default and the grid is centred on
// the parent's origin.
std::unique_ptr<BaseGrid> MakeRewardGrid(Node* parent, const XuiPhList& phs, const char* ph_name) {
  auto grid = std::make_unique<BaseGrid>();
  BaseGrid::CellsParam p;
  p.cell_count = kRewardCells;
  p.col = kRewardCols;
  p.row = kRewardRows;
  p.itemRender = [] { return std::make_unique<CommonCell>(); };
  p.show_has_data_cell = true;
  Rect r(0, 0, 0, 0);
  // The size below is the smallest of the standard cell, a third of the width and half of the
  // height, rounded down. A place of 240 by 140 gives 80 and 70, so cells are 70 wide unless the
  // standard size is smaller still.
  if (auto it = phs.find(ph_name); it != phs.end()) r = it->second;
  // The cells fit the place the layout gives the grid (two rows of three in a strip of reward).
  if (r.size.width > 0 && r.size.height > 0)
    p.w = p.h = std::floor(std::min({BaseCell::kSize, r.size.width / static_cast<float>(p.col), r.size.height / static_cast<float>(p.row)}));
  grid->CreateCells(p);
  if (parent) {
    // The grid is placed by its lower corner, so half its size is taken off the centre. With
    // 70-wide cells in a place 240 wide it starts 120 - 105 = 15 to the right of the placeholder's
    // origin.
    const float cx = r.origin.x + r.size.width / 2, cy = r.origin.y + r.size.height / 2;
    grid->AddTo(parent, cx - p.col * p.w / 2, cy - p.row * p.h / 2, 5);
  }
  return grid;
}

}  // namespace

// Gives the icon name for a boss position counted from 1. The area condition is tested before the
// refresh time, so a boss that is both locked and waiting shows the lock. A missing model or a
// position outside the list falls back to the alive icon.
std::string BossView::WorldBossIconOf(int index) {
  const BossData* m = Model();
  if (!m) return "icon_01";
  const auto& list = m->GetWorldBossList();
  if (index < 1 || index > static_cast<int>(list.size())) return "icon_01";
  if (!m->IsCanEnterArea(list[static_cast<size_t>(index - 1)].sceneId)) return "lock_01";
  // The comparison is strict: a boss whose refresh time equals the server's time already counts as
  // alive.
  return m->GetWorldBossRefreshTime(index) > TimeCtrl::GetServerMiniTime() ? "icon_02" : "icon_01";
}

// Walks the list from the top and stops at the first boss above the player's level. Levels 60, 80
// and 100 with a player at 90 give 2. The list therefore has to rise by level. The result is 1
// when no boss fits, and the area condition plays no part.
int BossView::WorldBossJumpIndex() {
  const BossData* m = Model();
  if (!m) return 1;
  const int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  int index = 1;
  const auto& list = m->GetWorldBossList();
  for (size_t i = 0; i < list.size(); ++i) {
    if (MonsterLevel(list[i].bossId) > level) break;
    index = static_cast<int>(i) + 1;
  }
  return index;
}

// Sets the boss index before anything else, because both the list refill and the selection below
// read it. Widgets are made only where the pointer is null, so a second call fills the existing
// ones again.
void BossView::InitBossWorldView() {
  worldBossShowIndex = WorldBossJumpIndex();
  Node* parent = GetWidget(kTabLayout);
  if (parent) {
    if (!worldBossList_)
      worldBossList_ = BossList(parent, ph_list, "ph_world_boss_list", kWorldBossCellLayout, "ph_world_boss_list_cell",
                                [] { return std::make_unique<BossViewWorldBossRender>(); },
                                [this](int index) { OnWorldBossListSelect(index); });
    if (!worldJoinGrid_) worldJoinGrid_ = MakeRewardGrid(parent, ph_list, "ph_world_join_reward_list");
    if (!worldKillGrid_) worldKillGrid_ = MakeRewardGrid(parent, ph_list, "ph_world_kill_reward_list");
    if (!worldDisplay_) {
      // Unlike the wing tab, this tab owns its display, so ReleaseBossWorldView has to drop it
      // along with the list and the grids.
      worldDisplay_ = std::make_unique<BossDisplay>(parent);
      worldDisplay_->GetModel()->SetZOrder(1);
    }
  }
  // Asks for fresh times, but the lines below do not wait for the reply: they draw what the model
  // holds now.
  BossCtrl::ReqWorldBossInfo(BossData::WorldBossOp::ReqBossTime);
  UpdateWorldBossList();
  SetWorldBossIndex();
  for (const char* name : {"rich_recover_time", "rich_update_time"})
    if (auto* rich = dynamic_cast<RichText*>(GetWidget(name))) XUI::RichTextSetCenter(rich);
  XUI::AddClickEventListener(TabWidget(kTabLayout, "btn_tips"), [this] { OpenTips(); });
  XUI::AddClickEventListener(TabWidget(kTabLayout, "btn_enter"), [this] { EnterToWorldBossScene(); });
  XUI::AddClickEventListener(TabWidget(kTabLayout, "img_sl_get_item"), [this] { JumpToShop2(); }, true);
  if (worldBossList_) worldBossList_->JumpToIndex(worldBossShowIndex);
}

// Clearing the pointers makes SetWorldBossIndex and the tick return early, and lets the next
// InitBossWorldView build everything anew.
void BossView::ReleaseBossWorldView() {
  worldBossList_.reset();
  worldJoinGrid_.reset();
  worldKillGrid_.reset();
  worldDisplay_.reset();
  ForgetAlertReward();
}

// Refills the rows and then puts the selection back on worldBossShowIndex, so new data does not
// lose the player's place.
void BossView::UpdateWorldBossList() {
  if (!worldBossList_) return;
  const BossData* m = Model();
  worldBossList_->SetDataList(RowIndexes(m ? m->GetWorldBossList().size() : 0));
  worldBossList_->ChangeToIndex(worldBossShowIndex);
}

// Makes one boss the shown one and redraws all that depends on it. Without an argument it redraws
// the stored one, which is how the first display is made.
void BossView::SetWorldBossIndex(std::optional<int> index) {
  if (!worldBossList_) return;
  const BossData* m = Model();
  const int count = m ? static_cast<int>(m->GetWorldBossList().size()) : 0;
  const int i = index.value_or(worldBossShowIndex);
  // Without a model count is 0 and any index is refused here, so m can be used below without a
  // further test. A refused index is logged and the former selection stays.
  if (i < 1 || i > count) {
    DebugLog("[BossView] world boss ", i, " outside 1 to ", count);
    return;
  }
  // Has to be stored before UpdateWorldBossTime runs below, since that reads the member to find
  // whose countdown to write.
  worldBossShowIndex = i;
  worldBossList_->ChangeToIndex(i);
  const WorldBossRow& row = m->GetWorldBossList()[static_cast<size_t>(i - 1)];
  auto cfg = BossData::GetMonsterCfg(row.bossId);
  if (worldDisplay_) {
    worldDisplay_->Show(cfg ? cfg->resid : 0);
    if (auto ph = ph_list.find("ph_world_model"); ph != ph_list.end())
      worldDisplay_->SetAnimPosition(ph->second.origin.x + ph->second.size.width / 2,
                                     ph->second.origin.y + ph->second.size.height / 2);
  }
  if (worldJoinGrid_) worldJoinGrid_->SetDataList(ToCells(m->GetWorldBossTakeReward(i)));
  if (worldKillGrid_) worldKillGrid_->SetDataList(ToCells(m->GetWorldBossKillReward(i)));
  UpdateWorldBossTime();
  WriteWorldBossCounts();
  if (auto* recover = dynamic_cast<RichText*>(TabWidget(kTabLayout, "rich_recover_time"))) {
    // The recovery line needs both a count still to come back and a time for it. Otherwise the
    // text stays empty, and parsing it wipes the line of the former state. The tick does not
    // rewrite this line; it is written when a boss is set.
    const auto [left, time] = m->GetWorldBossRecoverCount();
    std::string text;
    if (left > 0 && time > 0 && Language::Instance)
      text = Language::Instance->Format(
          "Boss", "RecoverKillNum",
          TimeUtil::FormatMinStr(SecondsUntil(time), true), left);
    RichTextUtil::ParseRichText(recover, text, kCountFontSize);
  }
  if (auto* name = dynamic_cast<Label*>(TabWidget(kTabLayout, "text_world_boss_name"))) {
    name->setString(cfg ? cfg->name : "");
    // The name has to lie above its background, which gets 9 below.
    name->setLocalZOrder(10);
  }
  if (Node* bg = TabWidget(kTabLayout, "img_name_bg")) bg->setLocalZOrder(9);
  if (Node* need = TabWidget(kTabLayout, "rich_need_lv")) need->setVisible(false);
}

// Writes the join and kill counts, green while some are left and red at 0 or below. The colour
// string is passed into the language text as its first argument, with "ff" in front as full
// opacity.
void BossView::WriteWorldBossCounts() {
  const BossData* m = Model();
  if (!m || !Language::Instance) return;
  // The pair comes with the kill count first and the join count second; swapping the names would
  // swap the two texts.
  const auto [kill, take] = m->GetWorldBossTakeNum();
  // The colour markup reads AARRGGBB.
  auto colour = [](int n) { return "ff" + std::string(n > 0 ? COLOR3B_STR.GREEN : COLOR3B_STR.RED); };
  if (auto* t = dynamic_cast<RichText*>(TabWidget(kTabLayout, "rich_take_num")))
    RichTextUtil::ParseRichText(t, Language::Instance->Format("Boss", "TakeCount", colour(take), take), kCountFontSize);
  if (auto* k = dynamic_cast<RichText*>(TabWidget(kTabLayout, "rich_kill_num")))
    RichTextUtil::ParseRichText(k, Language::Instance->Format("Boss", "killCount", colour(kill), kill), kCountFontSize);
}

// Runs on the tick and on each selection. It renews the selected boss's countdown, the counts and
// the icons of the rows, and does nothing while the list is not built.
void BossView::UpdateWorldBossTime() {
  if (!worldBossList_) return;
  const BossData* m = Model();
  if (!m) return;
  // With a refresh time of 1000 and a server time of 940 the rest is 60 and the countdown shows.
  // At 1000 it is 0, so the text stays empty and the line is cleared.
  const double remaining = m->GetWorldBossRefreshTime(worldBossShowIndex) - TimeCtrl::GetServerMiniTime();
  WriteWorldBossCounts();
  if (auto* refresh = dynamic_cast<RichText*>(TabWidget(kTabLayout, "rich_update_time"))) {
    std::string text;
    if (remaining > 0 && Language::Instance)
      text = Language::Instance->Format("Boss", "RefreshTime", "ff" + std::string(COLOR3B_STR.RED),
                                        TimeUtil::FormatSecond2Str(SecondsUntil(m->GetWorldBossRefreshTime(worldBossShowIndex))));
    RichTextUtil::ParseRichText(refresh, text, 20, WorldRgb(COLOR3B.RED));
  }
  // All rows are visited, not just the selected one, because each boss has its own refresh time
  // and lock. Rows count from 1, and the cast skips positions that yield no row of this type.
  for (int i = 1; i <= worldBossList_->GetCount(); ++i)
    if (auto* r = dynamic_cast<BossViewWorldBossRender*>(worldBossList_->GetItemAt(i))) r->UpdateIcon();
}

void BossView::OnWorldBossListSelect(int index) { SetWorldBossIndex(index); }

// Sends the position in the list, not the monster id. The window is not closed here.
void BossView::EnterToWorldBossScene() {
  BossCtrl::ReqWorldBossInfo(BossData::WorldBossOp::ReqEnterScene, worldBossShowIndex);
}

void BossView::OpenTips() {
  if (DescTipService::Instance) DescTipService::Instance->SetContent(BossText("TipsDesc"), BossText("TipsTitle"));
}

void BossView::JumpToShop2() { JumpToItemShop(kWorldBossItem, "ConfirmWorldTips"); }

// Shared by the entry items of several tabs. If the bag lacks the item, the window closes and the
// shop opens; otherwise an alert asks, with the text under confirm_key, whether to use one.
void BossView::JumpToItemShop(int item_id, const char* confirm_key) {
  if (!ItemData::Instance || !ItemData::Instance->GetOneItem(item_id)) {
    Close();
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Shop);
    return;
  }
  // The window's one reward alert is reused, so texts and handler are all set again for this item
  // before it opens.
  Alert* alert = GetAlertReward();
  alert->SetLableString(BossText(confirm_key));
  alert->SetOkString(Language::Instance ? Language::Instance->TextAt({"Common", "Confirm"}) : "");
  alert->SetCancelString(Language::Instance ? Language::Instance->TextAt({"Common", "Cancel"}) : "");
  // Keeps the item id rather than the record, and looks the item up again on confirming, because
  // the bag can change while the alert is open. If the item is gone by then, nothing is sent and
  // the alert just closes.
  alert->SetOkFunc([alert, item_id] {
    if (const ItemRecord* item = ItemData::Instance ? ItemData::Instance->GetItem(item_id) : nullptr)
      BagCtrl::SendUseItem(item->series, 0, 1);
    alert->Close();
  });
  alert->Open();
}
