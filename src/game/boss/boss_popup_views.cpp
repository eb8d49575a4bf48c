/*
 * Runs five boss pop-ups: two result windows that count down and then leave, a kill record list, a
 * countdown bar and a short notice that leads to a boss tab. Each takes its input from view_param,
 * builds its widgets when the layout loads and fills them again on an opening or a flush. The four
 * that count keep their repeating timer in timer_, where 0 means none is running, and its callback
 * holds the view's own pointer, so it has to be cancelled before the view goes. Lists belong to
 * the view and are dropped on release, which lets the next load build them on the new layout.
 */
#include "game/boss/boss_popup_views.h"

#include <string>
#include <vector>

#include <algorithm>
#include <cmath>

#include "config/text/text_tables.h"
#include "config/tables/further_tables.h"
#include "core/render_unit.h"
#include "game/common/color_tables.h"
#include "game/login/main_prober.h"
#include "runtime/view/view_manager.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_view.h"
#include "game/guild_help/guild_help_ctrl.h"
#include "game/time/time_ctrl.h"
#include "game/tips/tips_ctrl.h"
#include "game/boss/boss_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/time/time_util.h"
#include "runtime/models/scene.h"
#include "runtime/status.h"
#include "runtime/ui/rich_text_util.h"
#include "platform/scene/label.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"

namespace {
constexpr const char* kBossAtlas = "res/xui/boss.png";
constexpr const char* kBossUi = "boss_ui_cfg";
}  // namespace

WorldBossResultView::WorldBossResultView() : XuiBaseView(ViewName::WorldBossResultView) {
  SetModal(true);
  texture_path_list = {kBossAtlas};
  config_tab = {{kBossUi, 7, {0}}};
}
WorldBossResultView::~WorldBossResultView() {
  GlobalTimerQuest::CancelQuest(timer_);
  DeleteMe();
}

namespace {

// The spacing and the font size below also serve the personal result further down, so a change
// moves both windows.
constexpr float kResultCellSpace = 10;
constexpr float kHeadingFontSize = 16;

// An award that does not say whether it is bound goes into its cell with bind 0.
std::vector<ViewValue> AwardCells(const AwardList& list) {
  std::vector<ViewValue> cells;
  for (const AwardEntry& e : list)
    cells.push_back(ViewValue::Map({{"type", e.type}, {"id", e.id}, {"count", e.count}, {"bind", e.bind.value_or(0)}}));
  return cells;
}

// Returns null when the layout or the placeholder is missing. The view then keeps a null list,
// which DrawRewards skips and a later load tries to build again.
std::unique_ptr<ListView> RewardRow(XuiBaseView& view, const XuiPhList& phs, const char* ph_name) {
  Node* parent = view.GetWidget("layout_boss_world_result");
  auto ph = phs.find(ph_name);
  if (!parent || ph == phs.end()) return nullptr;
  const Rect r = ph->second;
  auto list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                               [] { return std::make_unique<CommonCell>(); });
  list->SetItemsInterval(kResultCellSpace);
  list->AddTo(parent, 5);
  return list;
}

}  // namespace

void WorldBossResultView::LoadCallBack(int, int) {
  // A list that is already there is kept, so a repeated load does not lay a second row over the
  // first.
  if (!takeList_) takeList_ = RewardRow(*this, ph_list, "ph_take_list");
  if (!killList_) killList_ = RewardRow(*this, ph_list, "ph_kill_list");
  const struct {
    const char* node;
    const char* key;
  } headings[] = {{"text_take_title", "TakeReward"}, {"text_kill_title", "KillReward"}};
  for (const auto& h : headings)
    if (auto* l = dynamic_cast<Label*>(GetWidget(h.node))) {
      l->setString(Language::Instance ? Language::Instance->TextAt({"Boss", h.key}) : "");
      l->setFontSize(kHeadingFontSize);
      l->setHorizontalAlignment(TextHAlign::Center);
    }
  XUI::AddClickEventListener(GetWidget("btn_exit"), [this] { Leave(); });
}

// Every opening: the new parameter's rewards and a count from 10.
void WorldBossResultView::ShowIndexCallBack(int) {
  count_ = kCountFrom;
  DrawRewards();
  // Writes the full count at once; otherwise the caption would show the last opening's number
  // until the first tick.
  WriteButton();
}

// Only the rewards are drawn again here; the count goes on from where it is.
void WorldBossResultView::OnFlush(const XuiFlushParam&, int) { DrawRewards(); }

void WorldBossResultView::DrawRewards() {
  const BossData* m = BossCtrl::Instance ? BossCtrl::Instance->data.get() : nullptr;
  // Both lists live in this function until it returns, and the rows below refer to them without
  // copying.
  const auto [take, kill] = m ? m->GetWorldBossResultReward() : std::pair<AwardList, AwardList>{};
  const int take_num = view_param.IsTable() ? static_cast<int>(view_param["takeNum"].AsInt()) : 0;
  const int kill_num = view_param.IsTable() ? static_cast<int>(view_param["killNum"].AsInt()) : 0;
  const struct {
    ListView* list;
    const AwardList& awards;
    int num;
    const char* tips;
  } rows[] = {{takeList_.get(), take, take_num, "text_take_tips"}, {killList_.get(), kill, kill_num, "text_kill_tips"}};
  for (const auto& r : rows) {
    // A row needs a positive number and awards to show. With takeNum 1 and killNum 0, the take row
    // shows its cells, while the kill row is emptied and hidden and its tip appears instead, even
    // if kill awards are configured.
    const bool shown = r.num > 0 && !r.awards.empty();
    if (r.list) {
      r.list->SetDataList(shown ? AwardCells(r.awards) : std::vector<ViewValue>{});
      if (ScrollView* v = r.list->GetView()) v->setVisible(shown);
    }
    if (Node* tips = GetWidget(r.tips)) tips->setVisible(!shown);
  }
}

void WorldBossResultView::WriteButton() {
  if (auto* btn = dynamic_cast<Button*>(GetWidget("btn_exit")))
    btn->setTitleText(Language::Instance ? Language::Instance->Format("Boss", "Sure", count_) : "");
}

void WorldBossResultView::OpenCallBack() {
  // A running timer is kept, because a second one would take two off the count at each tick.
  if (!timer_) timer_ = GlobalTimerQuest::AddRunQuest([this] { OnTick(); }, 1);
}

void WorldBossResultView::CloseCallBack() {
  GlobalTimerQuest::CancelQuest(timer_);
  // The 0 matters: OpenCallBack starts a timer only when it finds none here.
  timer_ = 0;
}

void WorldBossResultView::OnTick() {
  // Until the layout has its button the count stands still, so loading time does not use it up.
  if (!GetWidget("btn_exit")) return;
  --count_;
  // From 10, nine ticks write 9 down to 1 and the tenth leaves without writing a 0.
  if (count_ <= 0) {
    Leave();
    return;
  }
  WriteButton();
}

// Shared by the button and the count that ran out. The request to go back is sent from here and
// not from CloseCallBack, so closing the window by another route does not send it.
void WorldBossResultView::Leave() {
  Close();
  BossCtrl::ReqWorldBossBack();
}

void WorldBossResultView::ReleaseCallBack() {
  takeList_.reset();
  killList_.reset();
}

BossKillRecordView::BossKillRecordView() {
  SetModal(true);
  texture_path_list = {kBossAtlas};
  config_tab = {{kBossUi, 11, {0}}};
}
BossKillRecordView::~BossKillRecordView() { DeleteMe(); }

namespace {

// A record row; its data is the record.
class BossViewKillRecordRender : public BaseRender {
 protected:
  void OnFlush() override {
    const MsgBossKillRecord* r = data_.AsObject<MsgBossKillRecord>();
    auto it = node_t_list.find("rich_record");
    auto* rich = it == node_t_list.end() ? nullptr : dynamic_cast<RichText*>(it->second.get());
    // A row whose data is not a record, or whose layout has no text node, is left as it was.
    if (r && rich) RichTextUtil::ParseRichText(rich, BossKillRecordView::RecordText(*r), BossKillRecordView::kTextSize);
  }
  void CreateSelectEffect() override {}
};

}  // namespace

std::string BossKillRecordView::RecordText(const MsgBossKillRecord& r) {
  using RichTextUtil::EscapeRichText;
  // A time that is not a positive number, or names no day of the calendar, shows empty.
  const double unix_seconds = r.time > 0 ? TimeCtrl::GetTimeStampByMiniTime(r.time) : -1;
  // The -1 given for a bad time fails the lower bound, and a time that is not a number fails too,
  // since comparisons with it are false.
  const std::string when = unix_seconds >= 0 && unix_seconds < kLastCalendarSecond
                               ? TimeCtrl::FormatServerTime(unix_seconds, "%m-%d %H:%M")
                               : "";
  const ItemConfigRecord* item = ItemData::Config(r.itemId);
  if (!Language::Instance) return "";
  // Names are escaped so that markup characters in them show as plain text instead of being parsed
  // by the row. The time needs no escaping, as its format yields only digits, a dash, a space and
  // a colon. An item without a config shows an empty name.
  return Language::Instance->Format("Boss", "BossRecord", when, EscapeRichText(r.actorName), EscapeRichText(r.sceneName),
                                    EscapeRichText(r.monName), EscapeRichText(item ? item->name : std::string()));
}

void BossKillRecordView::CreateListView() {
  // The load may come again while the list is held; one list per layout is enough.
  if (recordList_) return;
  Node* parent = GetWidget("layout_boss_kill_record");
  auto ph = ph_list.find("ph_record_list");
  if (!parent || ph == ph_list.end()) return;
  const LayoutRecord row = BossView::RowLayout(BossView::kKillRecordCellLayout, ph_list, "ph_record_item");
  const Rect r = ph->second;
  recordList_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                 [] { return std::make_unique<BossViewKillRecordRender>(); }, &row);
  recordList_->SetItemsInterval(0);
  recordList_->SetJumpDirection(ListView::Top);
  recordList_->AddTo(parent, 10);
}

void BossKillRecordView::FillList() {
  if (!recordList_) return;
  std::vector<ViewValue> rows;
  // A parameter that holds no records gives an empty list, which clears the rows of an earlier
  // opening.
  if (const auto* records = view_param.AsObject<std::vector<MsgBossKillRecord>>())
    for (const MsgBossKillRecord& r : *records) rows.push_back(ViewValue::Object(r));
  recordList_->SetDataList(std::move(rows));
}

void BossKillRecordView::LoadCallBack(int, int) {
  // The list has to exist first, as FillList returns without doing anything when there is none.
  CreateListView();
  FillList();
  XUI::AddClickEventListener(GetWidget("btn_sure"), [this] { Close(); });
}

// An opening of the held layout lists the records again; the first opening's list is drawn by
// the load.
void BossKillRecordView::OpenCallBack() { FillList(); }

void BossKillRecordView::ReleaseCallBack() { recordList_.reset(); }

// A bar over the scene: the scene keeps the touches outside it.
BossCountdownView::BossCountdownView() {
  texture_path_list = {kBossAtlas};
  config_tab = {{kBossUi, 13, {0}}};
  can_penetrate = true;
}
BossCountdownView::~BossCountdownView() {
  StopTimer();
  DeleteMe();
}

void BossCountdownView::LoadCallBack(int, int) {
  if (auto* tips = dynamic_cast<RichText*>(GetWidget("rich_tips"))) {
    RichTextUtil::ParseRichText(tips, Language::Instance ? Language::Instance->TextAt({"Boss", "KillBossTips"}) : "", kTipsSize);
    XUI::RichTextSetCenter(tips);
  }
  XUI::AddClickEventListener(GetWidget("btn_help"), [] { GuildHelpCtrl::CSGuildReq(1, 0); });
  XUI::AddClickEventListener(GetWidget("btn_reward"), [this] {
    // The reward is read at the click, not at the load, so it is the one in the parameter at that
    // moment; without one an empty list is passed on.
    const AwardList* reward = view_param["reward"].AsObject<AwardList>();
    TipsCtrl::DisplayItem(reward ? *reward : AwardList{}, Language::Instance ? Language::Instance->TextAt({"Boss", "RewardTitle"}) : "");
  });
}

// Starts the bar afresh from the parameter. count_ is the time drawn and total_ its full length,
// while close_count_ separately decides how long the bar stays up. The old timer is stopped before
// the new one starts, so repeated flushes do not add up to several ticks at a time.
void BossCountdownView::OnFlush(const XuiFlushParam&, int) {
  count_ = Seconds(view_param["curTime"].AsNumber());
  total_ = Seconds(view_param["totalTime"].AsNumber());
  close_count_ = kCloseAfter;
  StopTimer();
  DrawTime();
  timer_ = GlobalTimerQuest::AddRunQuest([this] { OnTick(); }, 1);
}

// The server's time as whole seconds: not a number reads as 0, and the count stays within a day
// either way, so the ticks and the bar's ratio never overflow.
int BossCountdownView::Seconds(double value) {
  // This has to come before the clamp, which would let such a value through to an integer cast
  // with no defined result. Otherwise 90000 becomes 86400 and 12.9 becomes 12.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp(value, -86400.0, 86400.0));
}

float BossCountdownView::Percent() const {
  // Guards the division: a total of 0 or less draws an empty bar. A count of 30 in a total of 120
  // gives 25, a count above the total stays at 100 and a negative one at 0.
  if (total_ <= 0) return 0;
  return std::clamp(static_cast<float>(count_) / static_cast<float>(total_) * 100.f, 0.f, 100.f);
}

void BossCountdownView::DrawTime() {
  if (auto* text = dynamic_cast<Label*>(GetWidget("text_countdown"))) text->setString(TimeUtil::FormatSecond(count_, 2));
  if (auto* bar = dynamic_cast<LoadingBar*>(GetWidget("prog_bar"))) bar->setPercent(Percent());
}

// Ticks after the bar closed (until its layout is released) change nothing shown.
void BossCountdownView::OnTick() {
  if (!IsOpen()) return;
  --count_;
  --close_count_;
  DrawTime();
  // The bar closes by its own count, so it may go while the drawn time still has a way to run, or
  // stay after that time has passed below 0.
  if (close_count_ <= 0) Close();
}

void BossCountdownView::StopTimer() {
  GlobalTimerQuest::CancelQuest(timer_);
  timer_ = 0;
}

void BossCountdownView::ReleaseCallBack() { StopTimer(); }

PersonalBossResultView::PersonalBossResultView() {
  texture_path_list = {"res/xui/fuben_left.png"};
  config_tab = {{"fuben_left_ui_cfg", 15, {0}}};
}
PersonalBossResultView::~PersonalBossResultView() {
  GlobalTimerQuest::CancelQuest(timer_);
  DeleteMe();
}

namespace {
double Now() { return Status::NowTime; }
}  // namespace

// Still true for kLeaveHold after Leave, although the window has closed by then. A negative
// leave_until_ means no such hold, and the end of the hold itself no longer counts.
bool PersonalBossResultView::CountsAsOpen() const { return IsOpen() || (leave_until_ >= 0 && Now() < leave_until_); }

void PersonalBossResultView::LoadCallBack(int, int) {
  if (!rewardList_) {
    Node* parent = GetWidget("layout_pass_view");
    auto ph = ph_list.find("ph_pass_award_list");
    if (parent && ph != ph_list.end()) {
      const Rect r = ph->second;
      rewardList_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                     [] { return std::make_unique<CommonCell>(); });
      rewardList_->SetItemsInterval(kResultCellSpace);
      rewardList_->AddTo(parent, 5);
    }
  }
  for (const char* name : {"rich_pass_tips", "rich_pass_top"})
    if (auto* rich = dynamic_cast<RichText*>(GetWidget(name))) XUI::RichTextSetCenter(rich);
  XUI::AddClickEventListener(GetWidget("btn_pass_sure"), [this] { Leave(); }, true);
}

// Every opening: the enter time of the dungeon record, a count from 5 and the held result.
void PersonalBossResultView::ShowIndexCallBack(int) {
  const FubenData* fb = FubenCtrl::Instance ? FubenCtrl::Instance->GetData() : nullptr;
  const auto& record = fb ? const_cast<FubenData*>(fb)->GetCommonLeftViewData() : nullptr;
  // Without a record or a time in it the enter time is 0, and the pass time is then drawn from the
  // whole killTime.
  enter_time_ = record && record->scTime ? *record->scTime : 0;
  count_ = kCountFrom;
  std::vector<ViewValue> cells;
  if (const PersonalBossResult* r = GetResult())
    for (const MsgBossAward& e : r->rewardList)
      cells.push_back(ViewValue::Map({{"type", e.type}, {"id", e.id}, {"count", e.count}, {"bind", e.bind}}));
  // With no result the cells are empty, which also clears the rewards of the opening before.
  if (rewardList_) rewardList_->SetDataList(std::move(cells));
  WriteTexts();
}

// Runs on opening and on each counted tick. Only the first text changes with the count; the second
// is the kill time less the enter time, so 1065 and 1000 give 65 to format, and it is empty
// without a result.
void PersonalBossResultView::WriteTexts() {
  if (!Language::Instance) return;
  if (auto* tips = dynamic_cast<RichText*>(GetWidget("rich_pass_tips")))
    RichTextUtil::ParseRichText(tips, Language::Instance->Format("MaterialFB", "VIPTip3", TimeUtil::FormatSecond(count_, 2)),
                                kHeadingFontSize);
  if (auto* top = dynamic_cast<RichText*>(GetWidget("rich_pass_top"))) {
    const PersonalBossResult* r = GetResult();
    const std::string text =
        r ? Language::Instance->Format("MaterialFB", "PassTime", TimeUtil::FormatSecond(r->killTime - enter_time_, 2)) : "";
    RichTextUtil::ParseRichText(top, text, kHeadingFontSize, Color3B{0xFF, 0xF7, 0xD8});
  }
}

void PersonalBossResultView::OpenCallBack() {
  // A new opening ends the hold left by an earlier Leave, so CountsAsOpen follows the window
  // again.
  leave_until_ = -1;
  if (!timer_) timer_ = GlobalTimerQuest::AddRunQuest([this] { OnTick(); }, 1);
}

void PersonalBossResultView::OnTick() {
  if (!GetWidget("btn_pass_sure")) return;
  --count_;
  WriteTexts();
  // From 5, the fifth tick writes the text for 0 and then leaves.
  if (count_ <= 0) Leave();
}

void PersonalBossResultView::Leave() {
  // The dungeon's id is taken before anything is closed or asked, so the exit request names the
  // dungeon the role was in when leaving began; without a scene it is 0.
  const int fuben = Scene::Instance ? Scene::Instance->GetCurFbId() : 0;
  Close();
  if (FubenCtrl::Instance) FubenCtrl::Instance->ExitMaterialFubenAsk(fuben);
  leave_until_ = Now() + kLeaveHold;
}

void PersonalBossResultView::CloseCallBack() {
  GlobalTimerQuest::CancelQuest(timer_);
  timer_ = 0;
  // Emptied on closing, so what was passed for one opening does not carry over into the next.
  view_param = ViewValue();
}

void PersonalBossResultView::ReleaseCallBack() { rewardList_.reset(); }

BossCrossRefreshTipsView::BossCrossRefreshTipsView() {
  texture_path_list = {kBossAtlas};
  config_tab = {{kBossUi, 17, {0}}};
  can_penetrate = true;
}
BossCrossRefreshTipsView::~BossCrossRefreshTipsView() {
  CancelTimer();
  DeleteMe();
}

void BossCrossRefreshTipsView::LoadCallBack(int, int loaded_times) {
  // The set-up must not run twice on one root: SetAdaptation moves it from where it stands, and a
  // second run would shift it again.
  if (loaded_times > 1) return;
  UpdateBossName();
  if (auto* text = dynamic_cast<RichText*>(GetWidget("rich_boss_name"))) XUI::RichTextSetCenter(text);
  XUI::AddClickEventListener(GetWidget("btn_2"), [this] { JumpToBossView(); });
  SetAdaptation();
}

void BossCrossRefreshTipsView::SetAdaptation() {
  Node* root = GetRootNode();
  if (!root || !HandleRenderUnit) return;
  const Size screen = HandleRenderUnit->GetSize();
  // Moves the root by half of what the screen has beyond the design size. A screen 200 wider and
  // 100 taller adds 100 to x and takes 50 from y.
  const Vec2 at = root->getPosition();
  root->setPosition(Vec2{at.x + (screen.width - MainProber::GAME_DESIGN_WIDTH) / 2,
                         at.y - (screen.height - MainProber::GAME_DESIGN_HEIGHT) / 2});
}

// A notice that comes while this one is up replaces its boss name and gives it the full showing
// time again.
void BossCrossRefreshTipsView::OnFlush(const XuiFlushParam&, int) {
  count_ = kShowSeconds;
  CreateTimer();
  UpdateBossName();
}

void BossCrossRefreshTipsView::Update() {
  if (--count_ <= 0) Close();
}

void BossCrossRefreshTipsView::UpdateBossName() {
  auto* text = dynamic_cast<RichText*>(GetWidget("rich_boss_name"));
  if (!text) return;
  auto cfg = BossData::GetMonsterCfg(static_cast<int>(view_param["bossId"].AsInt()));
  // An unknown boss id leaves the name empty, and the sentence is still written around it.
  const std::string name = cfg ? cfg->name : "";
  RichTextUtil::ParseRichText(text, Language::Instance ? Language::Instance->Format("Boss", "BossReborn", name) : "", kTextSize,
                              Color3B{COLOR3B.COLOR_FFE4AD.r, COLOR3B.COLOR_FFE4AD.g, COLOR3B.COLOR_FFE4AD.b});
}

// Gives the tab a notice leads to, or 0 for none. The history flag is looked at first, so it wins
// over whatever crossBossType says.
int BossCrossRefreshTipsView::TabOfParam(const ViewValue& param) {
  if (!param.IsTable()) return 0;
  if (param["history"].AsBool()) return TabIndex::boss_history;
  switch (static_cast<int>(param["crossBossType"].AsInt())) {
    case BossData::CrossBossType::DaQian: return TabIndex::boss_daqian;
    case BossData::CrossBossType::MoHua: return TabIndex::boss_mohua;
    case BossData::CrossBossType::XianJin: return TabIndex::boss_xianjin;
    case BossData::CrossBossType::YueLingBoss: return TabIndex::boss_yueling;
    case BossData::CrossBossType::MythBoss: return TabIndex::myth_boss;
    case BossData::CrossBossType::ShenXiaoBoss: return TabIndex::boss_shenxiao;
    default: return 0;
  }
}

void BossCrossRefreshTipsView::JumpToBossView() {
  const int tab = TabOfParam(view_param);
  // This tab is opened in a view of its own; the other tabs belong to the boss view.
  if (tab == TabIndex::myth_boss) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::MythView, TabIndex::myth_boss);
    return;
  }
  // A type without a tab makes the click do nothing, and in no case does the click itself close
  // the notice.
  if (tab != 0 && ViewManager::Instance) ViewManager::Instance->Open(ViewName::Boss, tab);
}

void BossCrossRefreshTipsView::CreateTimer() {
  // The earlier timer has to go first; its id would be overwritten below, leaving it ticking with
  // no way to cancel it.
  CancelTimer();
  timer_ = GlobalTimerQuest::AddRunQuest([this] { Update(); }, 1);
}

void BossCrossRefreshTipsView::CancelTimer() {
  GlobalTimerQuest::CancelQuest(timer_);
  timer_ = 0;
}

void BossCrossRefreshTipsView::ReleaseCallBack() { CancelTimer(); }
