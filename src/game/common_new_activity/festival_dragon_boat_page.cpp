// The dragon-boat staking page.
#include "game/common_new_activity/festival_dragon_boat_page.h"

#include <algorithm>

#include "base/text.h"
#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/res_path_ui.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_page_kit.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/num_keypad.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

// Shows the two boats, the player's stake, the last winner and the countdown, and turns clicks
// into requests to the server. The picked team and the chosen amount live on the page alone until
// the stake button sends them. Redraws start from the page record in OnFlush, which takes over the
// team of a placed stake and sets the amount back to 0. Between records the countdown runs on the
// page's own copy of the remaining seconds, lowered by a timer that ReleaseCallBack stops.
constexpr const char* kDragonTab = "CommonActivityTab";

std::string DragonText(const char* key) { return Language::Instance ? Language::Instance->Text(kDragonTab, key) : ""; }
Color3B DragonColor() { return Color3B{COLOR4B.COLOR_FFE9B9.r, COLOR4B.COLOR_FFE9B9.g, COLOR4B.COLOR_FFE9B9.b}; }

// Centring comes after the parse, so it applies to the text just set. A node that is missing or is
// no RichText is skipped without a message.
void DragonRich(const XuiNodeList& nodes, const char* name, const std::string& text, bool centred) {
  auto* rich = dynamic_cast<RichText*>(KitNode(nodes, name));
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, DragonBattleRender::kFontSize, DragonColor());
  if (centred) XUI::RichTextSetCenter(rich);
}

}  // namespace

DragonBattleRender::~DragonBattleRender() { DeleteMe(); }

// Teams count from 1 and the list from 0, so team 2 reads names[1]. Index 0, which records use for
// no team, gives "", and OnFlush relies on that to blank the winner line.
std::string DragonBattleRender::TeamName(int team) {
  if (!Language::Instance || team < 1) return "";
  const std::vector<std::string> names = Language::Instance->List(kDragonTab, "DragonBattleTeam");
  return static_cast<size_t>(team) <= names.size() ? names[static_cast<size_t>(team - 1)] : "";
}

void DragonBattleRender::InitData() {
  cur_stake_num = 0;
  cur_select_team = 0;
  remain_time = 0;
}

void DragonBattleRender::InitView() {
  for (int team : {1, 2}) {
    // The boats are images rather than buttons, so touch is switched on by hand before the
    // listener is added.
    Node* boat = KitNode(node_t_list, Str("img_dragon_", team));
    if (auto* w = dynamic_cast<Widget*>(boat)) w->setTouchEnabled(true);
    XUI::AddClickEventListener(boat, [this, team] { OnClickTeam(team); });
  }
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_goto_exchange"), [this] { OnClickExchange(); }, true);
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_stake"), [this] { OnClickStake(); }, true);
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_goto_court"), [this] { OnClickCourt(); }, true);
  Node* tips = KitNode(node_t_list, "img_tips");
  if (auto* w = dynamic_cast<Widget*>(tips)) w->setTouchEnabled(true);
  XUI::AddClickEventListener(tips, [this] { OnClickRules(); });
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_max"), [this] { OnClickMax(); }, true);
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_add"), [this] { OnClickAdd(); }, true);
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_jian"), [this] { OnClickMinus(); }, true);
  Node* edit = KitNode(node_t_list, "img9_open_edit");
  if (auto* w = dynamic_cast<Widget*>(edit)) w->setTouchEnabled(true);
  XUI::AddClickEventListener(edit, [this] { OnClickEdit(); });
  DrawTeams();
}

void DragonBattleRender::OnFlush() {
  const DragonBattlePageRecord* r = GetRecord();
  if (!r) return;
  // A record without a stake leaves the player's pick alone: with boat 2 picked, a record whose
  // nTeamIndex is 0 keeps boat 2 lit.
  if (r->nTeamIndex != 0) cur_select_team = r->nTeamIndex;
  DrawTeams();
  if (auto* held = dynamic_cast<Label*>(KitNode(node_t_list, "lbl_dragon_num"))) held->setString(Str(r->nMyBoatNum));
  // An amount chosen but not yet staked is dropped by each record that is drawn.
  SetStake(0);
  const bool staked = r->nTeamIndex != 0;
  if (auto* button = dynamic_cast<Button*>(KitNode(node_t_list, "btn_stake")))
    button->loadTextures(ResPath::GetFButtonImg(staked ? "062" : "img_stake"));
  DragonRich(node_t_list, "rich_stake_info",
            staked && Language::Instance ? Language::Instance->Format(kDragonTab, "DragonBattleInfo1", TeamName(r->nTeamIndex), r->nStakeNum)
                                         : DragonText("DragonBattleInfo2"),
            true);
  const std::string winner = TeamName(r->nLastWinIndex);
  DragonRich(node_t_list, "rich_stake_prog",
            !winner.empty() && Language::Instance ? Language::Instance->Format(kDragonTab, "DragonBattleProg", winner) : "", false);
  // Each record restarts the countdown from its own, so a record after a race counts down to
  // the next one instead of the page staying on "under way" until it is released.
  if (r->nStartEndTime > 0) {
    // Drawn at once so that the text does not wait for the first tick. A record with 0 here skips
    // this block and leaves a running countdown and its text as they are.
    remain_time = r->nStartEndTime;
    DrawCountdown();
    actTime_timer = GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 1);
  }
}

void DragonBattleRender::ReleaseCallBack() {
  cur_stake_num = 0;
  cur_select_team = 0;
  actTime_timer.Reset();
  // The keypad's OK callback holds this page, so the keypad is closed and freed together with the
  // page's state.
  if (pop_num_view) pop_num_view->Close();
  pop_num_view.reset();
}

// Nothing stops the timer at zero: the value runs on below it, and DrawCountdown treats 0 and less
// alike.
void DragonBattleRender::Tick() {
  remain_time -= 1;
  DrawCountdown();
}

void DragonBattleRender::DrawCountdown() {
  if (remain_time > 0) {
    // 3725 seconds give h = 1, m = 125 / 60 = 2 and s = 5.
    const int64_t h = remain_time / 3600, m = remain_time % 3600 / 60, s = remain_time % 60;
    DragonRich(node_t_list, "rich_start_time",
              Language::Instance ? Language::Instance->Format(kDragonTab, "DragonBattleWaitOpen", h, m, s) : "", true);
  } else {
    DragonRich(node_t_list, "rich_start_time", DragonText("DragonBattleNotOpen"), true);
  }
}

void DragonBattleRender::DrawTeams() {
  for (int team : {1, 2})
    if (auto* boat = dynamic_cast<ImageView*>(KitNode(node_t_list, Str("img_dragon_", team)))) {
      // The size is read before the texture changes and put back afterwards, so both pictures fill
      // the same area.
      const Size size = boat->getContentSize();
      boat->loadTexture(ResPath::GetFCommonNewActivity(FormatText(team == cur_select_team ? "img_dragon_%d_select" : "img_dragon_%d_normal", team)));
      boat->setContentSize(size);
    }
}

// Sets the number and its label together and checks no range; the callers bound the value first.
void DragonBattleRender::SetStake(int64_t n) {
  cur_stake_num = n;
  if (auto* label = dynamic_cast<Label*>(KitNode(node_t_list, "lbl_buy_num"))) label->setString(Str(n));
}

// Changes the page only; the team goes out with the stake, and a record with a placed stake puts
// its own team back.
void DragonBattleRender::OnClickTeam(int team) {
  cur_select_team = team;
  DrawTeams();
}

void DragonBattleRender::OnClickMax() {
  const DragonBattlePageRecord* r = GetRecord();
  const int64_t held = r ? r->nMyBoatNum : 0;
  const int64_t most = r && r->nMaxStakeNum > 0 ? r->nMaxStakeNum : festival_dragon_boat::kDefaultMaxStake;
  // With a limit of 10, holding 7 gives 7 and holding 25 gives 10. Without a record held is 0, so
  // the stake is 0.
  SetStake(std::max<int64_t>(0, std::min(held, most)));
}

void DragonBattleRender::OnClickAdd() {
  // The maximum stake bounds it; the tokens held do not (the server checks them).
  const DragonBattlePageRecord* r = GetRecord();
  const int64_t most = r && r->nMaxStakeNum > 0 ? r->nMaxStakeNum : festival_dragon_boat::kDefaultMaxStake;
  SetStake(std::min(cur_stake_num + 1, most));
}

void DragonBattleRender::OnClickMinus() { SetStake(std::max<int64_t>(0, cur_stake_num - 1)); }

void DragonBattleRender::OnClickEdit() {
  const DragonBattlePageRecord* r = GetRecord();
  if (!pop_num_view) {
    pop_num_view = std::make_unique<NumKeypad>();
    // The keypad is built once and reused, so the callback reads the record again when OK is
    // pressed instead of keeping the one from its opening. Typing 9 with 4 tokens held sets 4.
    pop_num_view->SetOkCallBack([this](int64_t n) {
      const DragonBattlePageRecord* rec = GetRecord();
      SetStake(std::max<int64_t>(0, std::min(rec ? rec->nMyBoatNum : 0, n)));
    });
  }
  pop_num_view->SetText(0);
  pop_num_view->SetMaxValue(r ? r->nMaxStakeNum : 0);
  pop_num_view->Open();
}

void DragonBattleRender::OnClickStake() {
  const DragonBattlePageRecord* r = GetRecord();
  CommonNewActivityCtrl* ctrl = CommonNewActivityCtrl::Instance;
  if (!ctrl) return;
  // The record, not the local pick, tells whether a stake is placed. The first parameter carries
  // either a team, 1 or 2, or kStakedParam, 10, so the two requests cannot be confused.
  if (r && r->nTeamIndex > 0) {
    ctrl->SendActivityProtocol(GetName(), GetType(), kStakedParam, 0);
    return;
  }
  // The team is asked for before the amount, so a player with neither sees just the team hint.
  if (cur_select_team == 0) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(DragonText("DragonBattleChooseTeam"));
    return;
  }
  if (cur_stake_num <= 0) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(DragonText("DragonBattleNum"));
    return;
  }
  ctrl->SendActivityProtocol(GetName(), GetType(), cur_select_team, static_cast<int>(cur_stake_num));
}

void DragonBattleRender::OnClickExchange() {
  if (ViewManager::Instance) ViewManager::Instance->Open(GetName(), kExchangeTab);
}

void DragonBattleRender::OnClickCourt() {
  // The record carries the course; the way there is not this page's: it only closes the window.
  const DragonBattlePageRecord* r = GetRecord();
  if (r && r->nSceneId > 0) CloseHost(*this);
}

void DragonBattleRender::OnClickRules() {
  if (DescTipService::Instance) DescTipService::Instance->SetContent(DragonText("DragonBattleDesc"), DragonText("DragonBattleTitle"));
}

void RegisterDragonBoatPage(FestivalPageKinds& kinds) {
  RegisterFestivalPage<DragonBattleRender>(kinds, CommonNewActivityData::CommonTabType::DragonBattle, "dragon-boat staking page");
}
