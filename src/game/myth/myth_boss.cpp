// The myth window's boss tab: the cross-server bosses of the active season. For the chosen boss
// it shows the model, the name, the break points the season asks, the drops, the refresh state
// with the fight count and the player's season score; the enter button sends the player to the
// boss, and the ticket link uses or buys the feature's ticket item.
//
// The list, the refresh data and the enter request are the boss feature's: this tab reads its
// model and calls its controller, whose answer to the kind-5 data request flushes the tab. The
// server judges every entry: the client checks nothing before sending it.
#include <charconv>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/server/relive_tables.h"
#include "config/tables/further_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/boss/boss_view.h"
#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/myth/myth_ctrl.h"
#include "game/myth/myth_view.h"
#include "game/scene/main_role.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "game/wing_new/wing_new_data.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

// BossWidget puts this path and a dot before a widget's name. Found by itself, it also tells
// UpdateWingBossRefreshTime whether the tab is loaded.
constexpr const char* kBossRoot = "layout_myth_boss";
constexpr float kTopListGap = 6;
constexpr float kBossTextSize = 16;
constexpr float kGradeDigitSpace = -2;
constexpr int kShopTab = 1;

// The boss feature owns this model and the pointer is borrowed. It is null until that feature's
// controller exists, and the methods below then leave the tab unchanged.
BossData* BossModel() { return BossCtrl::Instance ? BossCtrl::Instance->data.get() : nullptr; }
MythData* SeasonModel() { return MythCtrl::Instance ? MythCtrl::Instance->data.get() : nullptr; }
Color3B Rgb(const C3b& c) { return {c.r, c.g, c.b}; }
// The colour tables used here have no alpha, so labels get full opacity.
Color4B Rgba(const C3b& c) { return {c.r, c.g, c.b, 255}; }

Rect BossPh(const XuiPhList& phs, const char* name) {
  auto it = phs.find(name);
  return it == phs.end() ? Rect(0, 0, 0, 0) : it->second;
}

// The row's own record comes first; a row without one is looked up by its boss id through
// BossView. The name below follows the same rule, so level and name come from the same source.
int BossLevelOf(const BossNameCfg& c) { return c.cfg ? c.cfg->level : BossView::BossLevel(c.bossId); }
std::string BossNameOf(const BossNameCfg& c) { return c.cfg ? c.cfg->name : BossView::BossName(c.bossId); }

// The season's boss at a place of the list (from 1), or null.
const BossNameCfg* BossAt(const std::vector<BossNameCfg>& rows, int place) {
  // Places count from 1, so place 1 is rows[0]; 0, a negative place and one past the end give
  // null. The pointer leads into the vector passed in, which is why callers hold the rows in a
  // local variable as long as they use it.
  return place >= 1 && place <= static_cast<int>(rows.size()) ? &rows[static_cast<size_t>(place - 1)] : nullptr;
}

// Whether the boss stands refreshed: its refresh time (0 without data) is not after the server
// time in message units.
bool IsRefreshed(const BossData& m, int boss_id) { return BossView::SecondsUntil(m.GetCrossBossRefreshTime(boss_id)) <= 0; }

// A text of an array of the myth texts at a number, filled with one value; "" without an entry.
std::string MythTipAt(const char* key, int at, int value) {
  return Language::Instance ? Language::Instance->FormatAt({"Myth", key, at}, value) : "";
}

// The ticket item's id: the myth texts keep it as a text; 0 for a text that is not a whole
// number.
int TicketItemId() {
  const std::string text = Language::Instance ? Language::Instance->Text("Myth", "CostId") : "";
  int id = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, id);
  // The whole text must be one positive number. "12a" stops before the end, "-3" is read but is
  // not above 0, and a number too large for an int reports an error; all three give 0, which
  // JumpToShop takes as no ticket.
  return ec == std::errc() && ptr == end && id > 0 ? id : 0;
}

}  // namespace

// ---------------------------------------------------------------------------------- renders

void MythBossListRender::OnFlush() {
  // A row's data is nothing but its place in the list. The boss is looked up in the model at each
  // flush, so the row must be flushed again when the model's list changes.
  const BossData* m = BossModel();
  if (!m || !data_.IsNumber()) return;
  const std::vector<BossNameCfg> rows = m->GetMythBossNameCfgList();
  const BossNameCfg* c = BossAt(rows, static_cast<int>(data_.AsInt()));
  if (!c) return;
  const C3b& colour = IsSelect() ? COLOR3B.COLOR_FFE9B9 : COLOR3B.COLOR_9A7F5B;
  if (auto* t = dynamic_cast<Label*>(node_t_list["text_tips"].get())) {
    t->setString(Language::Instance ? Language::Instance->Format("Boss", "BossLv", BossLevelOf(*c)) : "");
    t->setTextColor(Rgba(colour));
  }
  if (auto* t = dynamic_cast<Label*>(node_t_list["text_area_name"].get())) {
    t->setString(BossNameOf(*c));
    t->setTextColor(Rgba(colour));
  }
  if (Node* icon = node_t_list["img_icon"].get()) icon->setVisible(false);
  if (auto* limit = dynamic_cast<Label*>(node_t_list["text_limit"].get())) {
    limit->setString(MythTipAt("BossTips1", MythData::GetSaiJiStage(), c->enterPoint));
    // A boss that asks for no points shows no limit line, although its text has been set.
    limit->setVisible(c->enterPoint > 0);
  }
  if (Node* fresh = node_t_list["img_isfresh"].get()) fresh->setVisible(IsRefreshed(*m, c->bossId));
  if (auto* bg = dynamic_cast<ImageView*>(node_t_list["img_bg"].get()))
    bg->loadTexture(ResPath::GetBoss(IsSelect() ? "boss_bg_select" : "boss_bg_normal"));
}

void MythBossTopListRender::OnFlush() {
  if (!data_.IsNumber()) return;
  const int number = static_cast<int>(data_.AsInt());
  // The number picks both the picture and the dot: row 1, when selected, loads
  // "myth_top_boss1_select" and shows its dot if the model counts any reminder for tab 1.
  const std::string n = "myth_top_boss" + std::to_string(number);
  if (auto* title = dynamic_cast<ImageView*>(node_t_list["img_title"].get()))
    title->loadTexture(ResPath::GetMyth(n + (IsSelect() ? "_select" : "_normal")));
  const BossData* m = BossModel();
  if (Node* dot = node_t_list["img_remind"].get()) dot->setVisible(m && m->GetRemindNumByTabIndex(number) > 0);
}

// ---------------------------------------------------------------------------------- build

Node* MythView::BossWidget(const std::string& name) const { return GetWidget(std::string(kBossRoot) + "." + name); }

// Builds the widgets once per load and then asks the boss feature for its data. The boss list
// stays empty here: OnFlushMythBoss fills it by way of the top list's select callback.
void MythView::InitMythBossView() {
  Node* root = GetWidget(kBossRoot);
  if (!root) return;
  if (!topListView) {
    const LayoutRecord row = RowLayout(kBossTopRow, ph_list, "ph_top_item");
    const Rect r = BossPh(ph_list, "ph_top_list");
    topListView = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                   [] { return std::make_unique<MythBossTopListRender>(); }, &row);
    topListView->SetItemsInterval(kTopListGap);
    topListView->SetSelectCallBack([this](BaseRender* r, int place) { OnTopBossListSelect(r, place); });
    topListView->AddTo(root, 1);
  }
  if (!mythBossList) {
    const LayoutRecord row = RowLayout(kBossListRow, ph_list, "ph_myth_boss_item");
    const Rect r = BossPh(ph_list, "ph_myth_boss_list");
    mythBossList = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                    [] { return std::make_unique<MythBossListRender>(); }, &row);
    mythBossList->SetItemsInterval(0);
    mythBossList->SetJumpDirection(ListView::Top);
    mythBossList->SetSelectCallBack([this](BaseRender* r, int place) { OnMythBossListSelect(r, place); });
    mythBossList->AddTo(root, 1);
  }
  if (!wingRewardList) wingRewardList = BossView::RewardGrid(root, ph_list, "ph_myth_drop_list");
  if (!bossDisplay) bossDisplay = std::make_unique<BossDisplay>(root);
  if (!myth_boss_grade) {
    myth_boss_grade = std::make_unique<NumberBar>();
    myth_boss_grade->SetRootPath(ResPath::GetFUINumberRoot() + "sjnum_");
    myth_boss_grade->SetSpace(kGradeDigitSpace);
    myth_boss_grade->SetGravity(0);
    const Rect r = BossPh(ph_list, "ph_myth_boss_grade");
    if (Node* v = root->addChild(myth_boss_grade->TakeView(), 5)) v->setPosition(r.origin.x, r.origin.y);
  }
  // Both choices go back to the first place on each call, before a flush uses them.
  // ReleaseMythBossView need not reset them for that reason.
  top_index = 1;
  wingBossShowIndex = 1;
  BossCtrl::ReqPersonalBossInfo(BossData::PersonalBossOp::ReqBossTime);
  // Guards against binding the two click handlers twice; the release clears the flag, as the next
  // load brings new widgets.
  if (!boss_buttons_bound_) {
    boss_buttons_bound_ = true;
    XUI::AddClickEventListener(BossWidget("btn_goto"), [this] { EnterToWingScene(); }, true);
    XUI::AddClickEventListener(BossWidget("img_sl_get_item"), [this] { JumpToShop(); }, true);
  }
  // Sent after all the widgets have been made, since the answer leads to the flush that fills
  // them.
  BossCtrl::ReqCrossBossInfo(BossData::CrossBossOpType::GetCrossBossData, 0, BossData::CrossBossType::MythBoss);
}

// Starts the chain that fills the tab: selecting the one top row runs OnTopBossListSelect, which
// fills the boss list and ends in SetWingBossIndex. Before the top list is built a flush does
// nothing.
void MythView::OnFlushMythBoss() {
  if (!topListView) return;
  topListView->SetDataList({ViewValue(1)});
  topListView->SelectIndex(top_index);
}

void MythView::OnTopBossListSelect(BaseRender* /*row*/, int place) {
  const BossData* m = BossModel();
  if (!m) return;
  top_index = place;
  const std::vector<BossNameCfg> rows = m->GetMythBossNameCfgList();
  // The place is worked out afresh each time, so a flush moves the choice back to the boss the
  // player's level and points reach, whichever one was chosen by hand before.
  wingBossShowIndex = GetWingBossJumpIndex(rows);
  // The list gets its rows before SetWingBossIndex runs, because that moves the list's selection
  // and needs the place to exist.
  if (mythBossList) mythBossList->SetDataList(BossView::RowIndexes(rows.size()));
  SetWingBossIndex();
}

void MythView::OnMythBossListSelect(BaseRender* /*row*/, int place) { SetWingBossIndex(place); }

// Goes through the bosses in order and stops at the first one whose level or points are too high,
// so the rows are expected to rise. With levels 100, 120 and 150, points 0, 500 and 900, and a
// player at level 130 with 400 points, the second boss stops the search and the result is 1. The
// result is also 1 when not even the first boss is reached or the list is empty.
int MythView::GetWingBossJumpIndex(const std::vector<BossNameCfg>& rows) {
  const int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  const int64_t score = WingNewData::Instance ? WingNewData::Instance->GetWingEquipScore() : 0;
  int place = 1;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (BossLevelOf(rows[i]) > level || rows[i].enterPoint > score) break;
    place = static_cast<int>(i) + 1;
  }
  return place;
}

// Draws everything about one boss. OnMythBossListSelect passes the place clicked; without an
// argument the stored place is used. If there is no boss at that place, the place is stored all
// the same and the panel keeps its former content.
void MythView::SetWingBossIndex(std::optional<int> place_arg) {
  const BossData* m = BossModel();
  if (!m || !mythBossList) return;
  const int place = place_arg.value_or(wingBossShowIndex);
  // Stored before UpdateWingBossRefreshTime is called further down, since that method and
  // EnterToWingScene find their boss by this field.
  wingBossShowIndex = place;
  const std::vector<BossNameCfg> rows = m->GetMythBossNameCfgList();
  const BossNameCfg* c = BossAt(rows, place);
  if (!c) return;
  // ChangeToIndex is used and not SelectIndex, because this method is itself reached from the
  // list's select callback and selecting would lead back here. The jump then brings the row into
  // sight, which matters when the place was computed and not clicked.
  mythBossList->ChangeToIndex(place);
  mythBossList->JumpToIndex(place);
  // A boss without a monster row shows no model.
  auto monster = BossData::GetMonsterCfg(c->bossId);
  SetWingBossDisplay(monster ? monster->resid : 0);
  if (auto* need = dynamic_cast<RichText*>(BossWidget("rich_need_level")))
    RichTextUtil::ParseRichText(need, MythTipAt("BossTips2", MythData::GetActSeason(), c->enterPoint), kBossTextSize);
  // The drops are asked for by place and not by boss id, so the place must be one in
  // GetMythBossNameCfgList, the list the rows were made from.
  if (wingRewardList) wingRewardList->SetDataList(BossView::GridCells(m->GetMythBossReward(place)));
  UpdateWingBossRefreshTime();
  if (auto* name = dynamic_cast<Label*>(BossWidget("text_boss_name"))) name->setString(BossNameOf(*c));
  if (auto* pf = dynamic_cast<ImageView*>(BossWidget("img_pf_boss")))
    pf->loadTexture(ResPath::GetMyth("img_pf" + std::to_string(MythData::GetActSeason())));
  if (const MythData* s = SeasonModel(); s && myth_boss_grade) myth_boss_grade->SetNumber(s->GetFIreEquipScore());
}

// An id of 0, passed for a boss without a monster row, hides the display, so the previous boss's
// model does not stay beside the new name. The model is placed at the middle of its placeholder: x
// 200 with width 300 gives 350.
void MythView::SetWingBossDisplay(int model_id) {
  if (!bossDisplay) return;
  bossDisplay->SetVisible(model_id > 0);
  bossDisplay->Show(model_id);
  const Rect r = BossPh(ph_list, "ph_myth_boss_model");
  bossDisplay->SetAnimPosition(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
}

// Renews just the refresh text and the fight count. It can run often without touching the chosen
// row, the model or the drops, and does nothing while the boss list is not built.
void MythView::UpdateWingBossTime() {
  if (mythBossList) UpdateWingBossRefreshTime();
}

// Finds the boss by wingBossShowIndex, so it follows the last place SetWingBossIndex stored. The
// test for the root node covers calls made while the tab's layout is not loaded.
void MythView::UpdateWingBossRefreshTime() {
  const BossData* m = BossModel();
  if (!m || !GetWidget(kBossRoot)) return;
  const std::vector<BossNameCfg> rows = m->GetMythBossNameCfgList();
  const BossNameCfg* c = BossAt(rows, wingBossShowIndex);
  if (!c) return;
  if (auto* t = dynamic_cast<Label*>(BossWidget("text_refresh_time"))) {
    // A remaining time of 0 or less counts as refreshed, the same limit IsRefreshed uses for the
    // mark in the list, so the row and the panel follow one rule. Above 0 the time left is written
    // out in red.
    const int64_t left = BossView::SecondsUntil(m->GetCrossBossRefreshTime(c->bossId));
    if (left <= 0) {
      t->setString("已刷新");
      t->setTextColor(Rgba(C3b{0x00, 0xff, 0x00}));
    } else {
      const std::string when = TimeUtil::FormatSecond(left, 3);
      t->setString("刷新时间:" + when);
      t->setTextColor(Rgba(C3b{0xff, 0x00, 0x00}));
    }
  }
  // The fight count is shown whether or not the boss is refreshed, so it stands outside the
  // branches above.
  if (auto* count = dynamic_cast<RichText*>(BossWidget("rich_sl_condition")))
    RichTextUtil::ParseRichText(count, std::to_string(m->GetCrossBossFightCount(c->bossId)), kBossTextSize,
                                Rgb(COLOR3B.COLOR_FFF7D8));
}

// ---------------------------------------------------------------------------------- actions

void MythView::EnterToWingScene() {
  const BossData* m = BossModel();
  if (!m) return;
  const std::vector<BossNameCfg> rows = m->GetMythBossNameCfgList();
  const BossNameCfg* c = BossAt(rows, wingBossShowIndex);
  if (!c) return;
  // The id is copied out before Close(), so nothing that follows needs the window's own state.
  const int boss_id = c->bossId;
  Close();
  // The role is stopped before the request goes out. A missing scene or role skips the stop, and
  // the request is sent all the same.
  if (Scene::Instance)
    if (auto* role = dynamic_cast<MainRole*>(Scene::Instance->GetMainRole())) role->StopMove();
  BossCtrl::ReqCrossBossInfo(BossData::CrossBossOpType::EnterCrossBoss, boss_id);
}

void MythView::JumpToShop() {
  // Three outcomes follow: an unusable id is logged and ends here, a bag without the ticket leads
  // to the shop, and a bag with it asks for confirmation before one is used.
  const int item_id = TicketItemId();
  if (item_id == 0) {
    ErrorLog("[MythView] the ticket item id is not a whole number");
    return;
  }
  if (!ItemData::Instance || !ItemData::Instance->GetOneItem(item_id)) {
    Close();
    if (ViewManager::Instance) {
      // The shop takes the flush of the tab it shows: it opens at the tab where the item is sought.
      ViewManager::Instance->Open(ViewName::Shop, kShopTab);
      ViewManager::Instance->FlushView(ViewName::Shop, kShopTab, "find_item", ViewValue::Map({{"item_id", item_id}}));
    }
    return;
  }
  // The box is made at the first need and kept for later calls. Its texts and its confirm function
  // are set each time, so it acts on the item id just read.
  if (!alertReward) alertReward = std::make_unique<Alert>();
  Alert* alert = alertReward.get();
  alert->SetLableString(Language::Instance ? Language::Instance->Text("Boss", "ConfirmperMythTips") : "");
  alert->SetOkString(Language::Instance ? Language::Instance->Text("Common", "Confirm") : "");
  alert->SetCancelString(Language::Instance ? Language::Instance->Text("Common", "Cancel") : "");
  // The item is looked up again when the player confirms, because it may have left the bag or
  // changed its place while the box stood open. If it is gone nothing is sent, but the box still
  // closes. The plain pointer to the box is enough, as alertReward owns it and the function is
  // kept by the box itself.
  alert->SetOkFunc([alert, item_id] {
    if (const ItemRecord* item = ItemData::Instance ? ItemData::Instance->GetOneItem(item_id) : nullptr)
      BagCtrl::SendUseItem(item->series, 0, 1);
    alert->Close();
  });
  alert->Open();
}

// ---------------------------------------------------------------------------------- release

void MythView::ReleaseMythBossView() {
  bossDisplay.reset();
  mythBossList.reset();
  wingRewardList.reset();
  if (alertReward) {
    // DeleteMe comes before reset, while the box object still exists. As the box is made on
    // demand, there may be none to release.
    alertReward->DeleteMe();
    alertReward.reset();
  }
  topListView.reset();
  myth_boss_grade.reset();
  boss_buttons_bound_ = false;
}
