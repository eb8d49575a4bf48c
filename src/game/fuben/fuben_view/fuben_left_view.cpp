/*
 * Runs the side panel shown inside a dungeon: time left, kill progress, rewards, claiming and
 * leaving. InitView rebuilds it from the scene's dungeon id and the record kept by FubenData, then
 * a one-second timer redraws the time. JudgeFuBenIsPass ends that phase: VIP boss dungeons go to a
 * pass or fail screen with its own countdown, other kinds get claim or leave buttons and an
 * automatic claim. Claims and exits go out through FubenCtrl. The timers share labels and the
 * dungeon state, so each change of phase has to stop the timer before it.
 */
#include "game/fuben/fuben_view/fuben_left_view.h"

#include "game/fuben/fuben_view/common_left_view.h"

#include <algorithm>
#include <string>

#include "config/core/config_global.h"
#include "config/server/fuben_table.h"
#include "config/text/text_tables.h"
#include "game/bag/bag_view.h"
#include "game/common/alert.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/explore/explore_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/ling_long_explore/ling_long_explore_ctrl.h"
#include "game/primordial_gift/primordial_gift_data.h"
#include "game/time/time_util.h"
#include "game/vip_free/vip_free_ctrl.h"
#include "game/vip_free/vip_free_view.h"
#include "config/core/vip_boss_fail_icon.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/time_service.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {
constexpr Color3B kLeftTextColor{0xFF, 0xE9, 0xB9};
constexpr float kFontSize = 16;
constexpr float kSideCellWidth = 65;
constexpr float kPassCellWidth = 70;
constexpr float kFailIconShift = 50;
constexpr int kStampZOrder = 100;
// Where the normal claim stands beside the gold claim, and alone.
constexpr float kPairLeftX = 10;
constexpr float kSingleX = 75;

// Falls back to the key itself when the language table is not there, so a label still shows
// something. LangFmt does the same and drops its arguments.
std::string LangText(const char* section, const char* key) {
  return Language::Instance ? Language::Instance->Text(section, key) : std::string(key);
}

template <class... A>
std::string LangFmt(const char* section, const char* key, A&&... args) {
  return Language::Instance ? Language::Instance->Format(section, key, std::forward<A>(args)...) : std::string(key);
}

void SetLeftRich(Node* node, const std::string& text, bool centre = false) {
  if (auto* rich = dynamic_cast<RichText*>(node)) {
    RichTextUtil::ParseRichText(rich, text, kFontSize, kLeftTextColor);
    if (centre) XUI::RichTextSetCenter(rich);
  }
}

void SetLeftShown(Node* node, bool visible) {
  if (node) node->setVisible(visible);
}

// Every end time in this panel is an absolute second on this clock, so a remaining time is the
// stored end minus Now().
int64_t Now() { return TimeService::DeviceWholeSeconds(); }

FubenCtrl* Ctrl() { return FubenCtrl::Instance; }
}  // namespace

FuBenLeftView::FuBenLeftView() : XuiBaseView(ViewName::FuBenLeftView) {
  texture_path_list = {"res/xui/fuben_left.png"};
  config_tab = {{"fuben_left_ui_cfg", 1, {0}},
                {"fuben_left_ui_cfg", 15, {0}, false},
                {"fuben_left_ui_cfg", 19, {0}, false}};
  zorder = -3;
  can_penetrate = true;
  isAdaptNotch = true;
  // This question about remaining drops is owned by the panel, unlike the gold and exit alerts,
  // which are borrowed from FubenCtrl.
  drop_alert_ = std::make_unique<Alert>();
}

FuBenLeftView::~FuBenLeftView() {
  if (drop_alert_) drop_alert_->DeleteMe();
  DeleteMe();
}

// ---- the controller's operations

void FuBenLeftView::SetFubenID(int fuben_id) {
  fuben_id_ = fuben_id;
  // Setting the id also restarts the automatic exit count from the table, which is why InitView
  // saves and restores it around this call for a passed dungeon.
  auto_exit_time_ = GetCompletFubenAddTimeByID(fuben_id);
}

// Stored as an end time, not a duration: 60 seconds given at second 1000 is kept as 1060.
void FuBenLeftView::SetFubenRestTime(int seconds) { fuben_rest_time_ = seconds + Now(); }

int FuBenLeftView::GetNeedKillNum() const {
  const FuBenRow* row = fuben_id_ > 0 ? FuBenRowOf(fuben_id_) : nullptr;
  if (!row) return 0;
  // The largest count among the pass conditions is the goal, not their sum: counts of 3 and 10
  // give 10. An unknown dungeon or one without conditions gives 0, which JudgeFuBenIsPass treats
  // as nothing to judge.
  int need = 0;
  for (const FuBenPassCond& c : row->passCfg.passConds) need = std::max(need, static_cast<int>(c.count));
  return need;
}

int FuBenLeftView::GetCompletFubenAddTimeByID(int fuben_id) {
  const FuBenRow* row = fuben_id > 0 ? FuBenRowOf(fuben_id) : nullptr;
  return row && row->fbCompleteAddTime ? *row->fbCompleteAddTime : kDefaultAutoExitTime;
}

int FuBenLeftView::GetGoldDrawPrice(int fuben_id) {
  const FuBenRow* row = fuben_id > 0 ? FuBenRowOf(fuben_id) : nullptr;
  // The second entry of getAwardsType is the gold claim and its first consume is the price. A
  // missing entry or an empty consume list gives 0, and OnGoldDraw then claims without asking.
  if (!row || row->passCfg.getAwardsType.size() < 2) return 0;
  const ConsumeList& consumes = row->passCfg.getAwardsType[1].consumes;
  return consumes.empty() ? 0 : consumes.front().count;
}

// ---- loading and rebuilding

void FuBenLeftView::LoadCallBack(int /*index*/, int /*loaded_times*/) {
  const int fb_id = Scene::Instance ? Scene::Instance->GetCurFbId() : 0;
  if (fb_id <= 0) {
    // Outside a dungeon: the kind and the end time follow the record.
    if (FubenData* model = FubenData::Instance)
      if (const auto& record = model->GetCommonLeftViewData()) fuben_type_ = record->viewType;
    // The id is 0 or below here, which keeps the claim and leave handlers idle. InitView is not
    // run, so no timer starts on this path.
    fuben_id_ = fb_id;
    SetRestTimeFromRecord();
  } else {
    InitView();
  }
  // The controls are wired on every first load, also outside a dungeon: each does nothing while
  // the id is 0, and a panel loaded before the dungeon id is known must not stay dead.
  WireControls();
  SetAdaptation();
}

void FuBenLeftView::WireControls() {
  // Guards against attaching the handlers twice. If the main layout is missing, wired_ stays false
  // and a later load tries again.
  if (wired_ || !GetWidget("layout_fuben_left")) return;
  wired_ = true;
  if (Node* arrow = GetWidget("img_on_off")) XUI::AddClickEventListener(arrow, [this] { ChangeViewVis(); });
  if (Node* b = GetWidget("btn_leave_fuben")) XUI::AddClickEventListener(b, [this] { OnLeave(); }, true);
  if (Node* b = GetWidget("btn_common_draw")) XUI::AddClickEventListener(b, [this] { OnCommonDraw(); }, true);
  if (Node* b = GetWidget("btn_gold_draw")) XUI::AddClickEventListener(b, [this] { OnGoldDraw(); }, true);
  for (const char* name : {"btn_pass_sure", "btn_out"})
    if (Node* b = GetWidget(name)) XUI::AddClickEventListener(b, [this] { OnVipExit(); }, true);
}

// Both result screens start hidden at each opening; only the VIP boss branch of JudgeFuBenIsPass
// brings one up.
void FuBenLeftView::OpenCallBack() { ShowScreens(false, false); }

void FuBenLeftView::ShowScreens(bool pass, bool fail) {
  SetLeftShown(GetWidget("layout_pass"), pass);
  SetLeftShown(GetWidget("layout_fail"), fail);
}

void FuBenLeftView::OnFlush(const XuiFlushParam& param_t, int /*index*/) {
  // A flush with this key only judges the kills and leaves the panel as built. Any other flush
  // rebuilds it through InitView.
  if (param_t.count("JudgeFuBenIsPass")) {
    JudgeFuBenIsPass();
    return;
  }
  InitView();
}

void FuBenLeftView::SetRestTimeFromRecord() {
  FubenData* model = FubenData::Instance;
  if (!model) return;
  const auto& record = model->GetCommonLeftViewData();
  if (!record) return;
  // Takes off the time that has passed since the record arrived. With remainTime 300, scTime 1000
  // and Now() 1040, 260 seconds are left and the end is 1300, the same end whenever this runs.
  // Without scTime the remaining time counts from this call.
  const int64_t left = record->scTime ? record->remainTime - (Now() - *record->scTime) : record->remainTime;
  fuben_rest_time_ = left + Now();
}

void FuBenLeftView::InitView() {
  FubenData* model = FubenData::Instance;
  // Without the layout or the data there is nothing to draw or judge, so both timers stop rather
  // than run on from an earlier state.
  if (!GetWidget("layout_fuben_left") || !model) {
    time_timer_.Reset();
    exit_timer_.Reset();
    return;
  }
  const std::shared_ptr<CommonLeftViewData> record = model->GetCommonLeftViewData();
  const int fb_id = Scene::Instance ? Scene::Instance->GetCurFbId() : 0;
  // A rebuild for the dungeon already shown keeps its kills and, once passed, its claim buttons,
  // stamp and running exit countdown: an entry-count message after the pass must not bring back
  // the leave button and stop the automatic claim. Only another dungeon starts over.
  const bool same_dungeon = fb_id > 0 && fb_id == fuben_id_;
  const bool keep_pass = same_dungeon && passed_;
  time_timer_.Reset();
  // After a pass the exit countdown keeps running through a rebuild; resetting it here would
  // cancel the automatic claim.
  if (!keep_pass) exit_timer_.Reset();

  if (Node* badge = GetWidget("img_score")) badge->setLocalZOrder(10);
  if (!keep_pass) {
    SetLeftShown(GetWidget("btn_common_draw"), false);
    SetLeftShown(GetWidget("btn_gold_draw"), false);
    SetLeftShown(GetWidget("btn_leave_fuben"), true);
    SetLeftShown(complete_stamp_.get(), false);
  }
  // SetFubenID reloads the exit count from the table. Restoring it keeps a countdown that has
  // reached 12 at 12 instead of starting it over.
  const int keep_exit_time = auto_exit_time_;
  // This overwrites fuben_id_, so the comparison for same_dungeon has to be made before it.
  SetFubenID(fb_id);
  if (keep_pass) auto_exit_time_ = keep_exit_time;
  SetFubenType(record ? record->viewType : 0);
  if (!same_dungeon) {
    kill_count_ = 0;
    passed_ = false;
    // Unset means not yet known, so the first VIP boss tick sees a change and builds the matching
    // rewards.
    bPrefectTime_.reset();
  }
  // Comes after the kind is set and the kills are reset, since the text depends on both.
  RefreshKillText();
  SetLeftShown(GetWidget("img_score"), fuben_type_ == FuBenType::VipBoss);
  if (fuben_id_ > 0) {
    // OnTimeTick compares against nPrefectTime_ and the end time, so both are filled before the
    // first tick below.
    if (fuben_type_ == FuBenType::VipBoss) nPrefectTime_ = model->GetVipBossPrefectTime(fuben_id_);
    SetRestTimeFromRecord();
  }
  SetLeftShown(GetWidget("img_reward_bg"), fuben_type_ != FuBenType::BossFuben);
  // A passed dungeon shows the exit countdown in the same label, so the ordinary time timer is not
  // started again for it.
  if (!keep_pass) {
    time_timer_ = GlobalTimerQuest::AddRunQuest([this] { OnTimeTick(); }, 1.0);
    // Draws the time at once instead of leaving the label stale for the first second.
    OnTimeTick();
  }
  CreateRewardGrid();
  if (Node* gold = GetWidget("btn_gold_draw")) XUI::SetButtonEffect(gold, true);
  SetTitle();
}

void FuBenLeftView::RefreshKillText() {
  int need = GetNeedKillNum();
  int kills = kill_count_;
  const char* exact = "FubenNeedKillMonText1";
  const char* other = "FubenNeedKillMonText2";
  // For a VIP boss the kills come from the record's params, not from the counter kept by the
  // panel. The value is written back to kill_count_, so JudgeFuBenIsPass has to call this before
  // it compares.
  if (fuben_type_ == FuBenType::VipBoss) {
    need = 1;
    const auto* model = FubenData::Instance;
    const auto& record = model ? model->common_left_view_data : nullptr;
    kills = record ? static_cast<int>(ParamInt(record->params, 1)) : 0;
    kill_count_ = kills;
  }
  if (fuben_type_ == FuBenType::BossFuben || fuben_type_ == FuBenType::VipBoss) {
    exact = "FubenNeedKillBossText1";
    other = "FubenNeedKillBossText2";
  } else if (fuben_type_ != FuBenType::MaterialFuBen) {
    // Kinds other than material and boss dungeons have one wording, used whether or not the goal
    // is reached.
    other = exact;
  }
  SetLeftRich(GetWidget("rich_tips"), LangFmt("MaterialFB", kills == need ? exact : other, kills, need));
}

void FuBenLeftView::OnTimeTick() {
  int64_t t = fuben_rest_time_ - Now();
  const char* key = "FubenTimeText";
  if (fuben_type_ == FuBenType::VipBoss) {
    // The perfect period lasts while more than nPrefectTime_ seconds remain. With 120 as the
    // limit, 300 seconds left shows 180 with the perfect badge, while 120 left already counts as
    // normal and shows 120.
    const bool inside = nPrefectTime_ < t;
    if (inside) {
      t -= nPrefectTime_;
      key = "FubenTimeText2";
    }
    if (auto* badge = dynamic_cast<ImageView*>(GetWidget("img_score")))
      badge->loadTexture(ResPath::GetFubenLeft(inside ? "img_perfret" : "img_normal"));
    // The rewards depend on the perfect state, so the grid is rebuilt only when that state changes
    // and not at every tick.
    if (!bPrefectTime_ || *bPrefectTime_ != inside) {
      bPrefectTime_ = inside;
      CreateRewardGrid();
    }
  }
  if (t < 0) t = 0;
  SetLeftRich(GetWidget("rich_fuben_time"), LangFmt("MaterialFB", key, TimeUtil::FormatSecond(t, 2)));
}

// ---- the pass

void FuBenLeftView::JudgeFuBenIsPass() {
  const int need = GetNeedKillNum();
  // A goal of 0 means no table row or no pass conditions. Without this check, zero kills would
  // count as a pass.
  if (need <= 0 || kill_count_ < 0) return;
  RefreshKillText();
  if (kill_count_ < need) return;
  // Stopping the tick also freezes bPrefectTime_, so the result screen uses the state that held at
  // the pass.
  time_timer_.Reset();
  if (fuben_type_ == FuBenType::VipBoss) {
    const VipFreeData* vip = VipFreeCtrl::Instance ? VipFreeCtrl::Instance->vip_free_data.get() : nullptr;
    const int challenges = vip ? vip->GetCurVipBoss().challengeCount : 0;
    // The fail screen needs both a challenge count above 0 and a finish outside the perfect
    // period. With a count of 0, or without VIP data, the pass screen appears either way.
    if (challenges > 0 && !bPrefectTime_.value_or(false)) ShowFailScreen();
    else ShowPassScreen();
    return;
  }
  // InitView reads this flag to keep the claim buttons, stamp and countdown on a rebuild of the
  // same dungeon.
  passed_ = true;
  Node* common = GetWidget("btn_common_draw");
  SetLeftShown(common, true);
  SetLeftShown(GetWidget("btn_leave_fuben"), false);
  // Material dungeons offer both claims side by side. Boss dungeons offer neither and get the
  // leave button back. The remaining kinds show the normal claim alone, moved to its single
  // position.
  if (fuben_type_ == FuBenType::MaterialFuBen) {
    SetLeftShown(GetWidget("btn_gold_draw"), true);
    if (common) common->setPositionX(kPairLeftX);
  } else if (fuben_type_ == FuBenType::BossFuben) {
    SetLeftShown(common, false);
    SetLeftShown(GetWidget("btn_gold_draw"), false);
    SetLeftShown(GetWidget("btn_leave_fuben"), true);
  } else {
    SetLeftShown(GetWidget("btn_gold_draw"), false);
    if (common) common->setPositionX(kSingleX);
  }
  // Judging can run again after the pass; a countdown already pending is left alone so that it
  // does not start a new interval.
  if (!exit_timer_.pending()) exit_timer_ = GlobalTimerQuest::AddRunQuest([this] { OnExitCountdown(); }, 1.0);
  // The stamp is created once and kept by reference. InitView hides it for a new dungeon, and the
  // line after this block shows it again.
  if (!complete_stamp_) {
    if (Node* info = GetWidget("layout_info_view")) {
      auto stamp = ImageView::create(ResPath::GetFCommon("complete_2"));
      const Size s = info->getContentSize();
      stamp->setPosition(Vec2(s.width / 2, s.height / 2));
      stamp->setName("img_complete");
      complete_stamp_ = NodeRef(info->addChild(std::move(stamp), kStampZOrder));
    }
  }
  SetLeftShown(complete_stamp_.get(), true);
}

void FuBenLeftView::OnExitCountdown() {
  // Both timers write rich_fuben_time, so the ordinary one is stopped before the countdown text
  // goes in.
  time_timer_.Reset();
  --auto_exit_time_;
  SetLeftRich(GetWidget("rich_fuben_time"),
          LangFmt("MaterialFB", "AutoLeavrFubenTimeText", TimeUtil::FormatSecond(std::max(auto_exit_time_, 0), 2)));
  // With a count of 3 the ticks show 2, 1 and 0, and the third one claims. The timer is reset
  // first so that the claim is sent once. Since the count is then 0, Claim skips its question
  // about drops.
  if (auto_exit_time_ <= 0 && fuben_id_ > 0) {
    exit_timer_.Reset();
    OnCommonDraw();
  }
}

// ---- VIP boss screens

void FuBenLeftView::ShowPassScreen() {
  ShowScreens(true, false);
  const bool perfect = bPrefectTime_.value_or(false);
  SetLeftRich(GetWidget("rich_pass_top"), LangText("MaterialFB", perfect ? "VIPTip0" : "VIPTip1"), true);
  // An absolute end time, so the countdown stays right even when ticks come late.
  vip_auto_exit_time_ = Now() + kVipAutoExitTime;
  std::vector<FubenAwardItem> rewards;
  const FubenData* model = FubenData::Instance;
  const auto& record = model ? model->common_left_view_data : nullptr;
  // When the record's otherParam holds 1 at this position, a finish outside the perfect period
  // earns nothing. The list stays empty and MakeGrid returns null, which also clears an earlier
  // pass grid.
  const bool withheld = record && ParamInt(record->otherParam, 2) == 1 && !perfect;
  if (!withheld && Ctrl()) rewards = Ctrl()->GetFuBenAwardById(fuben_id_, !perfect).value_or(std::vector<FubenAwardItem>{});
  pass_grid_ = MakeGrid(rewards, "ph_pass_award_list", "layout_pass_view", kPassCellWidth);
  vip_exit_timer_ = GlobalTimerQuest::AddRunQuest([this] { OnVipExitCountdown(); }, 1.0);
  // Fills the countdown texts at once; the timer's first call comes a second later.
  OnVipExitCountdown();
}

void FuBenLeftView::ShowFailScreen() {
  ShowScreens(false, true);
  vip_auto_exit_time_ = Now() + kVipAutoExitTime;
  FillFailIcons();
  // A countdown already running is kept, and it picks up the new end time because each tick reads
  // vip_auto_exit_time_.
  if (!vip_exit_timer_.pending()) vip_exit_timer_ = GlobalTimerQuest::AddRunQuest([this] { OnVipExitCountdown(); }, 1.0);
  OnVipExitCountdown();
}

void FuBenLeftView::OnVipExitCountdown() {
  const int64_t left = std::max<int64_t>(vip_auto_exit_time_ - Now(), 0);
  // OnVipExit resets the timer, so the exit is sent once by the countdown. The texts below are
  // still written, with a time of 0.
  if (left == 0) OnVipExit();
  const std::string time = TimeUtil::FormatSecond(left, 2);
  SetLeftRich(GetWidget("rich_pass_tips"), LangFmt("MaterialFB", "VIPTip3", time), true);
  SetLeftRich(GetWidget("rich_fuben_time"), LangFmt("MaterialFB", "AutoLeavrFubenTimeText", time));
  // The button label keeps only what follows the first colon: a time written 00:09 becomes 09.
  // Text without a colon is used whole.
  const size_t colon = time.find(':');
  SetLeftRich(GetWidget("rich_btn_tip"),
          LangFmt("MaterialFB", "VIPTip6", colon == std::string::npos ? time : time.substr(colon + 1)));
}

void FuBenLeftView::OnVipExit() {
  if (Ctrl()) Ctrl()->SendComLeftViewBtnEvent(FuBenType::VipBoss, 1);
  // The page opens a second after the exit request. The callback uses nothing of the panel, and
  // closing the panel does not reset vip_open_timer_.
  vip_open_timer_ = GlobalTimerQuest::AddDelayTimer(
      [] {
        if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::VipFree);
      },
      1.0);
  vip_exit_timer_.Reset();
}

void FuBenLeftView::FillFailIcons() {
  bool gift_hidden = false;
  int n = 0;
  std::vector<Node*> filled;
  const bool library_open = LingLongExploreCtrl::Instance && LingLongExploreCtrl::Instance->data->IsActivityOpen();
  for (const VipBossFailIconRow& row : VipBossFailIcon()) {
    // Of the Explore and LingLongExplore rows only one kind is kept, depending on whether the
    // activity is open.
    if (row.view_name == ViewName::Explore && library_open) continue;
    if (row.view_name == ViewName::LingLongExplore && !library_open) continue;
    // The slot number advances only for rows that were not skipped, so the icons fill the slots
    // without gaps.
    auto* slot = dynamic_cast<ImageView*>(GetWidget("img_fail_" + std::to_string(++n)));
    if (!slot) continue;
    slot->loadTexture("res/xui/mainui/icon_" + row.res + ".png");
    slot->setVisible(true);
    // Copied so that the click handler holds its own values and does not depend on the loop's row.
    const std::string view = row.view_name;
    const int index = row.view_index;
    XUI::AddClickEventListener(slot, [view, index] {
      if (ViewManager::Instance) ViewManager::Instance->Open(view, index);
    });
    filled.push_back(slot);
    if (row.view_name == ViewName::PrimordialGiftView && PrimordialGiftData::Instance) {
      const PrimordialGiftData& gift = *PrimordialGiftData::Instance;
      // The gift icon goes away only when all three entries report a nonzero value; one remaining
      // 0 keeps it visible.
      if (gift.GetBuyDataByIndex(TabIndex::primordial_gift_mabi) != 0 &&
          gift.GetBuyDataByIndex(TabIndex::primordial_gift_gongsu) != 0 &&
          gift.GetBuyDataByIndex(TabIndex::primordial_gift_zhenshang) != 0) {
        slot->setVisible(false);
        gift_hidden = true;
      }
    }
  }
  // Slots past the rows show nothing.
  for (int k = n + 1; Node* slot = GetWidget("img_fail_" + std::to_string(k)); ++k) slot->setVisible(false);
  if (gift_hidden)
    for (Node* slot : filled) slot->setPositionX(slot->getPositionX() + kFailIconShift);
}

// ---- buttons

void FuBenLeftView::OnCommonDraw() {
  if (fuben_id_ <= 0) return;
  Claim(FuBenDrawType::CommonDraw);
}

void FuBenLeftView::OnGoldDraw() {
  if (fuben_id_ <= 0) return;
  const int price = GetGoldDrawPrice(fuben_id_);
  Alert* alert = Ctrl() ? Ctrl()->GetFubenLeftViewAlret() : nullptr;
  // A price of 0 or a missing alert leaves nothing to confirm, so the claim goes ahead directly.
  if (price <= 0 || !alert) {
    Claim(FuBenDrawType::GoldDraw);
    return;
  }
  alert->SetLableString(LangFmt("Fuben", "AlertStr", price));
  alert->SetCancelString(LangText("Common", "Cancel"));
  alert->SetOkString(LangText("Common", "Confirm"));
  alert->SetShowCheckBox(true);
  // The price is fixed when the question opens, but the gold is read on confirming, so gold spent
  // in between counts. Without role data the gold is 0 and the player gets the shortage tip.
  alert->SetOkFunc([this, price] {
    const int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
    if (gold < price) {
      CommonFunc::ShowNotEnoughTips();
      return;
    }
    Claim(FuBenDrawType::GoldDraw);
  });
  alert->Open();
}

void FuBenLeftView::Claim(int draw_type) {
  const FubenData* model = FubenData::Instance;
  // Asks first only while the exit count is above 0 and the model reports drops for this kind; an
  // answer without a value counts as no. The automatic claim arrives with a count of 0 and so
  // never waits for a click.
  const bool drops_left = auto_exit_time_ > 0 && model && model->IsNeedFallIteem(fuben_type_).value_or(false);
  if (!drops_left || !drop_alert_) {
    DoClaim(draw_type);
    return;
  }
  drop_alert_->SetLableString(LangText("Fuben", "PerseonBossTips"));
  drop_alert_->SetCancelString(LangText("Common", "Cancel"));
  drop_alert_->SetOkString(LangText("Common", "Confirm"));
  drop_alert_->SetShowCheckBox(true);
  drop_alert_->SetOkFunc([this, draw_type] { DoClaim(draw_type); });
  drop_alert_->Open();
}

void FuBenLeftView::DoClaim(int draw_type) {
  if (!Ctrl()) return;
  // VIP boss dungeons finish through the button event and not through an award request, so
  // draw_type has no effect for them.
  if (fuben_type_ == FuBenType::VipBoss) {
    Ctrl()->SendComLeftViewBtnEvent(FuBenType::VipBoss, 1);
    return;
  }
  Ctrl()->DrawFubenAwardAsk(fuben_id_, draw_type);
  ReopenMaterialList();
}

void FuBenLeftView::OnLeave() {
  if (fuben_id_ <= 0 || !Ctrl()) return;
  Alert* alert = Ctrl()->GetExitFubenAlert();
  if (fuben_type_ == FuBenType::VipBoss) {
    if (!alert) return;
    alert->SetLableString(LangText("Fuben", "ExitFubenAlert"));
    // Looks the controller up again on confirming and captures nothing of the panel.
    alert->SetOkFunc([] {
      if (FubenCtrl::Instance) FubenCtrl::Instance->SendComLeftViewBtnEvent(FuBenType::VipBoss, 1);
    });
    alert->Open();
    return;
  }
  // A boss dungeon whose kill goal is reached is left without a question; before that, leaving
  // asks for confirmation like the other kinds.
  if (fuben_type_ == FuBenType::BossFuben && kill_count_ >= GetNeedKillNum()) {
    DoLeave();
    return;
  }
  if (!alert) return;
  alert->SetLableString(LangText("Fuben", "ExitFubenAlert"));
  alert->SetOkFunc([this] { DoLeave(); });
  alert->Open();
}

void FuBenLeftView::DoLeave() {
  if (!Ctrl()) return;
  Ctrl()->ExitMaterialFubenAsk(fuben_id_);
  ReopenMaterialList();
}

void FuBenLeftView::ReopenMaterialList() {
  // Only material dungeons return to a list. It opens one second after the claim or exit request,
  // and a further call replaces the pending timer.
  if (fuben_type_ != FuBenType::MaterialFuBen) return;
  reopen_timer_ = GlobalTimerQuest::AddDelayTimer(
      [] {
        if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::MaterialFbView);
      },
      1.0);
}

// ---- grids, collapse, title and notch

std::unique_ptr<BaseGrid> FuBenLeftView::MakeGrid(const std::vector<FubenAwardItem>& rewards, const char* placeholder,
                                                  const char* parent, float cell_w) {
  Node* host = GetWidget(parent);
  auto ph = ph_list.find(placeholder);
  // No rewards, no parent layout or no placeholder gives a null grid, which the reward counts
  // report as 0.
  if (rewards.empty() || !host || ph == ph_list.end()) return nullptr;
  const Rect& at = ph->second;
  BaseCell::RegisterItemType<FubenAwardItem>();
  auto grid = std::make_unique<BaseGrid>();
  BaseGrid::CellsParam p;
  p.cell_count = static_cast<int>(rewards.size());
  p.col = p.cell_count;
  p.row = 1;
  p.w = cell_w;
  p.h = at.size.height;
  p.show_has_data_cell = true;
  grid->CreateCells(p);
  grid->SetGridName(GRID_TYPE_BAG);
  const float width = cell_w * p.cell_count;
  // Centres the single row in the placeholder: three cells of 65 take 195, so in a width of 260
  // the row starts 32.5 in. A row wider than the placeholder sticks out equally on both sides.
  grid->AddTo(host, at.origin.x + (at.size.width - width) / 2, at.origin.y, 10);
  std::vector<ViewValue> list;
  for (const FubenAwardItem& r : rewards) list.push_back(ViewValue::Object(r));
  grid->SetDataList(list);
  // Runs after the cells have been created and filled, since it sets the background on each
  // existing cell.
  for (int k = 0; k < grid->GetCellCount(); ++k)
    if (auto* cell = dynamic_cast<BaseCell*>(grid->GetCell(k))) cell->SetCellBg(ResPath::GetFCommon("img_item_003"));
  return grid;
}

void FuBenLeftView::CreateRewardGrid() {
  // The old grid goes first, so two grids never overlap and a missing controller leaves the area
  // empty.
  reward_grid_.reset();
  if (!Ctrl()) return;
  // An unset perfect state counts as not perfect. Only VIP boss ticks ever set it, so other kinds
  // normally ask with true here.
  const auto rewards = Ctrl()->GetFuBenAwardById(fuben_id_, !bPrefectTime_.value_or(false));
  reward_grid_ = MakeGrid(rewards.value_or(std::vector<FubenAwardItem>{}), "ph_award_list", "layout_info_view",
                          kSideCellWidth);
}

int FuBenLeftView::SideRewardCount() const { return reward_grid_ ? reward_grid_->GetCellCount() : 0; }
int FuBenLeftView::PassRewardCount() const { return pass_grid_ ? pass_grid_->GetCellCount() : 0; }

void FuBenLeftView::ChangeViewVis() {
  viewIsVis_ = !viewIsVis_;
  SetLeftShown(GetWidget("layout_info_view"), viewIsVis_);
  if (Node* arrow = GetWidget("img_on_off")) arrow->setScaleX(viewIsVis_ ? 1.f : -1.f);
}

void FuBenLeftView::SetTitle() {
  auto* title = dynamic_cast<ImageView*>(GetWidget("img_title"));
  if (!title) return;
  // Set for every kind, because the same image may still carry the 0.8 scale of a material dungeon
  // shown before.
  title->setScale(fuben_type_ == FuBenType::MaterialFuBen ? 0.8f : 1.f);
  const bool treasure = ExploreCtrl::Instance && ExploreCtrl::Instance->data->GetIsXunbaoFuben(fuben_id_);
  title->loadTexture(ResPath::GetFubenLeft(treasure ? std::string("fun_ben_title_3_ex")
                                                    : "fun_ben_title_" + std::to_string(fuben_type_)));
}

void FuBenLeftView::SetAdaptation() { LeftViewNotch::Apply(GetRootNode(), real_x_); }

void FuBenLeftView::RefreshAdaptNotchPos() { SetAdaptation(); }

void FuBenLeftView::CloseCallBack() {
  // The dungeon is over for the panel: no countdown may claim or leave for it once it is closed,
  // and a later entry into the same dungeon starts over.
  fuben_id_ = 0;
  // Together with the cleared id this makes InitView treat the next entry as a new dungeon, so the
  // pass state is not carried over.
  passed_ = false;
  kill_count_ = 0;
  time_timer_.Reset();
  exit_timer_.Reset();
  vip_exit_timer_.Reset();
}

void FuBenLeftView::ReleaseCallBack() {
  fuben_rest_time_ = 0;
  auto_exit_time_ = kDefaultAutoExitTime;
  fuben_id_ = 0;
  fuben_type_ = 0;
  kill_count_ = 0;
  passed_ = false;
  // The handlers belonged to the released widgets; clearing the flag lets the next load wire the
  // new ones.
  wired_ = false;
  // The stamp was a child of the released layout, so the reference is dropped and the next pass
  // creates another.
  complete_stamp_.reset();
  time_timer_.Reset();
  exit_timer_.Reset();
  vip_exit_timer_.Reset();
  // The grids sit inside the layout being released; once they are gone both reward counts read 0
  // until the next build.
  reward_grid_.reset();
  pass_grid_.reset();
}
