// The gallery's cross-server stages: the arena's windows with the arena state the devserver's
// controls push (the personal record, a rival whose fight ends or starts ahead, a fight result),
// the fight's screens as they stand once running (the timer bar and the count-down after their
// first tick, the loading window after its entrance), and the HUD in the arena
// (CrossKingBattleHud): the arena column with the exit button and the rival's offline countdown
// running, pictured over the arena scene and put back after; the tournament's window with the
// devserver's bracket once its gold lines are drawn, and its round rewards; the expedition hub's
// window on the coming Saturday with the devserver's three servers, every tab and a held city,
// and its siege side panel over a pushed record; the demon-boss instance's entry window with
// its four doors over the shipped area rows, its inspire window over a pushed count record and its
// result window over a pushed result, on its first count; the military window reached through
// the arena window's military-rank page, with slot 1's next materials given; the military points
// wheel reached through the same page, idle with the devserver's state and a page after one spin
// it asked for has stopped and been claimed; the creator battle's result as pushed (a win) and a
// loss page; the arena window's battlefield alert for state 1.
#include <chrono>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "app/dev_gallery_stages_shared.h"
#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/cross_king_battle/cross_king_battle_count_down_view.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/cross_king_battle/cross_king_battle_enter_exit_view.h"
#include "game/cross_king_battle/cross_king_battle_loading_view.h"
#include "game/cross_king_battle/cross_king_battle_result_view.h"
#include "game/cross_king_battle/cross_king_battle_top_view.h"
#include "game/cross_king_battle/cross_king_battle_view.h"
#include "game/cross_king_battle/three_vs_battle_view.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/cross_expedition/cross_totem_tips_view.h"
#include "runtime/ui/progress_bar2.h"
#include "game/cross_expedition/cross_expedition_view.h"
#include "game/cross_expedition/cross_stormcity_left_view.h"
#include "game/cross_kill_boss/cross_kill_boss_ctrl.h"
#include "game/cross_kill_boss/cross_kill_boss_enter_view.h"
#include "game/cross_kill_boss/cross_kill_boss_result_view.h"
#include "runtime/ui/list_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/military/military_ctrl.h"
#include "game/military/military_rank_shop_view.h"
#include "game/military/military_view.h"
#include "game/military_turntable/military_turntable_ctrl.h"
#include "game/military_turntable/military_turntable_view.h"
#include "game/common/alert.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/martial_convention/martial_convention_cell.h"
#include "game/martial_convention/martial_convention_ctrl.h"
#include "game/martial_convention/martial_convention_view.h"
#include "game/mainui/mainui_view.h"
#include "game/time/time_ctrl.h"
#include "platform/scene/label.h"
#include "protocol/cross_msg.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "runtime/models/scene.h"
#include "runtime/time_service.h"
#include "runtime/view/view_manager.h"

namespace dev_gallery_stages {

namespace {

// The HUD in the arena, a stage of its own (no window of that name exists).
constexpr const char* kCrossKingBattleHud = "CrossKingBattleHud";
constexpr int kGalleryArenaScene = 170;

CrossKingBattleCtrl* King() { return CrossKingBattleCtrl::Instance; }
// The military window's stage: slot 1's next advance and amplify materials.
constexpr int kGalleryAdvanceStone = 7663, kGalleryAdvanceStones = 10;
constexpr int kGalleryAmplifyStone = 7666, kGalleryAmplifyStones = 5;
// The decompose tab's candidates: a profession-1 piece of level 1 (slot 2's).
constexpr int kGalleryDecomposePiece = 7541, kGalleryDecomposePieces = 3;
int64_t BagCount(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }
// The arena's HUD icon, once it shows.
Node* ArenaIcon() {
  MainUiIcon* icon = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetUiIcon("165") : nullptr;
  return icon && icon->IsVisible() ? icon->GetView()->TextureLayout() : nullptr;
}

// A moment `seconds` ahead on the server's clock, in the message time unit of the devserver's
// default clock (Unix seconds). The stages are made in the world, where the client has the
// server's clock (a scenario or a control may set it hours off the machine's).
std::string Ahead(int seconds) {
  const double now = TimeService::Instance && TimeService::Instance->HasServerTime()
                         ? TimeService::Instance->GetServerTime()
                         : static_cast<double>(std::time(nullptr));
  return std::to_string(static_cast<long long>(now) + seconds);
}
// Far enough ahead to outlast the whole gallery before this stage (minutes under the sanitizers).
constexpr int kOffLineLead = 1800;
// The fight's length (the shipped Cross1v1ContiueTime) less its count-down (CountDownTime) and
// 3 s: a rival whose fight ends this far ahead starts 3 s from now.
constexpr int kStartsIn3s = 180 - 10 + 3;
// A rival whose fight ends `seconds` from the server's now, as the cross server tells it. The
// moment counts from when the stage runs, which a control made with the stages cannot carry:
// the stage hands the message to the arena's handler itself.
void RivalEndingIn(int seconds) {
  SCCrossKingBattleMatchRivalInfo msg;
  msg.rival_info = MsgKingBattleRival{static_cast<int64_t>(TimeCtrl::GetServerMiniTime()) + seconds};
  King()->OnSCCrossKingBattleMatchRivalInfo(msg);
}
// The fight's screens count from their opening: such a stage opens its window itself and waits
// until it has run as long as its picture needs.
bool OpenedAnd(const char* view_name, bool (*ran)()) {
  ViewManager* vm = ViewManager::Instance;
  if (!vm) return false;
  if (!vm->IsOpen(view_name)) {
    vm->Open(view_name);
    return false;
  }
  return ran();
}

}  // namespace

void AddCrossStages(GalleryStages& stages) {
  const auto send = &SendControl;
  const std::string home = "scene?scene=" + std::to_string(kGalleryHomeScene);

  // The arena's record and a fight: what the arena's windows read once their screens come.
  const std::string personal = send("SCCrossKingBattlePersonalInfo",
                                    R"({"my_ranking_info":[{"my_integral":1200,"my_rank":3},{"my_integral":300,"my_rank":0},)"
                                    R"({"my_integral":0,"my_rank":0}],"dailyCount":2,"my_history_list":[{"result":1,"nMatchIndex":1},)"
                                    R"({"result":0,"nMatchIndex":2}]})");
  const std::string no_rival = send("SCCrossKingBattleMatchRivalInfo", R"({"rival_info":{"pk_end_time":0}})");
  auto has_record = [] { return King() && King()->GetData()->GetMyRankingInfo().size() == 3; };
  for (const char* name : {ViewName::CrossKingBattleHistory, ViewName::CrossKingBattleBaoXiang, ViewName::CrossKingBattleRanking}) {
    stages[name] = {.controls = {personal}, .ready = has_record};
  }
  // The arena window opens from rebirth circle 2 on open-server day 15: the server's clock is
  // moved on twelve days and then the role's circle raised (the HUD lays its icons out again on
  // a circle change, so the arena's icon shows), both put back after in the same order, so the
  // HUD's icons are laid out for the day of the windows after.
  // The bare "time" control puts back the clock the devserver started with (a world may start
  // hours off the machine's clock), which the stages after this one made their moments from.
  constexpr long long kTwelveDays = 12LL * 86400;
  GalleryStage arena{
      .controls = {"time?offset=" + std::to_string(kTwelveDays), CircleLevelControl(2, kNewRoleLevel), personal},
      .restore = {"time", CircleLevelControl(kNewRoleCircle, kNewRoleLevel)},
      .ready = [has_record] {
        return has_record() && ViewManager::Instance && ViewManager::Instance->CanShowUi(ViewName::CrossKingBattle).allowed;
      },
      .restored = [] {
        return ViewManager::Instance && !ViewManager::Instance->CanShowUi(ViewName::CrossKingBattle).allowed && King() &&
               King()->GetData()->GetMatchIndex() == 0;
      }};
  // The match tab with the three areas' records and a match pending in area 2, as the answer to
  // the client's own request for that area leaves it (the request would send the role off to
  // the cross server); closing the window cancels it on the devserver. The arena's HUD icon
  // opens the window at its match tab, its strip the other tabs, and the match tab's history
  // button the match history.
  arena.ready = [has_record] {
    if (!has_record() || !ViewManager::Instance || !ViewManager::Instance->CanShowUi(ViewName::CrossKingBattle).allowed ||
        !ArenaIcon())
      return false;
    King()->GetData()->SetMatchIndex(2);
    return true;
  };
  arena.way = {{.node = ArenaIcon}};
  GalleryStage history = arena;
  history.ready = [has_record] {
    return has_record() && ViewManager::Instance && ViewManager::Instance->CanShowUi(ViewName::CrossKingBattle).allowed &&
           ArenaIcon();
  };
  history.way.push_back({.node = []() -> Node* {
    CrossKingBattleView* v = King() ? King()->GetView() : nullptr;
    return v && v->IsOpen() && v->IsLoadedIndex(TabIndex::cross_king_battle_match) ? v->GetWidget("btn_history") : nullptr;
  }});
  // ---- the military window (its own block)
  // Reached from the arena window: its military-rank tab's button opens the window. The world's
  // role wears the devserver's three military pieces (slot 1 at level 1); the stage gives slot
  // 1's next advance level and next amplify level their materials, so the advance tab shows an
  // enabled button and the amplify tab its cost, and takes them back after.
  GalleryStage military = arena;
  const std::string stones = "item=" + std::to_string(kGalleryAdvanceStone) + "&num=" + std::to_string(kGalleryAdvanceStones);
  const std::string amp = "item=" + std::to_string(kGalleryAmplifyStone) + "&num=" + std::to_string(kGalleryAmplifyStones);
  military.controls.push_back("give?" + stones);
  military.controls.push_back("give?" + amp);
  military.restore.push_back("take?" + stones);
  military.restore.push_back("take?" + amp);
  // The decompose tab: three military pieces in the bag as candidates, and a page with them put
  // into the selection by the one-key button, their material ranges below.
  const std::string pieces = "item=" + std::to_string(kGalleryDecomposePiece) + "&num=" + std::to_string(kGalleryDecomposePieces);
  military.controls.push_back("give?" + pieces);
  military.restore.push_back("take?" + pieces);
  military.pages.push_back({.tab = TabIndex::military_decompose, .name = "selected", .show = [] {
                              if (MilitaryCtrl::Instance) MilitaryCtrl::Instance->GetView()->OnClickOneKeyDecompose();
                            }});
  military.ready = [has_record] {
    return has_record() && ViewManager::Instance && ViewManager::Instance->CanShowUi(ViewName::CrossKingBattle).allowed &&
           ArenaIcon() && BagCount(kGalleryAdvanceStone) >= kGalleryAdvanceStones &&
           BagCount(kGalleryAmplifyStone) >= kGalleryAmplifyStones && BagCount(kGalleryDecomposePiece) >= kGalleryDecomposePieces;
  };
  military.restored = [restored = arena.restored] {
    return restored() && BagCount(kGalleryAdvanceStone) == 0 && BagCount(kGalleryAmplifyStone) == 0 &&
           BagCount(kGalleryDecomposePiece) == 0;
  };
  military.way.push_back({.node = []() -> Node* {
    CrossKingBattleView* v = King() ? King()->GetView() : nullptr;
    if (!v || !v->IsOpen() || !v->GetTabbar()) return nullptr;
    const RadioButton::Toggle* toggle = v->GetTabbar()->GetToggleOfTab(TabIndex::cross_military_rank);
    return toggle && toggle->visible ? toggle->view.get() : nullptr;
  }});
  military.way.push_back({.node = []() -> Node* {
    CrossKingBattleView* v = King() ? King()->GetView() : nullptr;
    return v && v->IsOpen() && v->IsLoadedIndex(TabIndex::cross_military_rank) ? v->GetWidget("btn_open_military") : nullptr;
  }});
  // The rank shop: the advance tab's link, one tap on from the military window. Pictured at
  // grade 1 with the rank bar once the shop's state has come, and a page at grade 2 with the
  // three supply slots, reached by its tab.
  GalleryStage rank_shop = military;
  rank_shop.way.push_back({.node = []() -> Node* {
    MilitaryView* v = MilitaryCtrl::Instance ? MilitaryCtrl::Instance->GetView() : nullptr;
    return v && v->IsOpen() && v->IsLoadedIndex(TabIndex::military_jin_jie) ? v->GetShopLink() : nullptr;
  }});
  rank_shop.pages = {{.tab = 0, .name = "grade2", .show = [] {
                        MilitaryRankShopView* shop = MilitaryCtrl::Instance ? MilitaryCtrl::Instance->GetRankShopView() : nullptr;
                        if (shop) XUI::SimulateClick(shop->GetGradeToggle(2));
                      }}};
  rank_shop.settled = [] {
    MilitaryRankShopView* shop = MilitaryCtrl::Instance ? MilitaryCtrl::Instance->GetRankShopView() : nullptr;
    return shop && shop->IsOpen() && shop->GetGrid() && shop->GetGrid()->GetCount() > 0 && shop->GetProgress() &&
           shop->GetProgress()->GetCurPercent() == shop->GetProgress()->GetTargetPercent();
  };
  // The points wheel: the military-rank page's second button. Pictured idle over the
  // devserver's state, and a page after a spin: the spin button's request, the devserver's stop
  // (position 3 first), the five-second turn and the claim's answer.
  auto wheel = [] { return MilitaryTurntableCtrl::Instance ? MilitaryTurntableCtrl::Instance->GetView() : nullptr; };
  GalleryStage turntable = arena;
  turntable.way.push_back(military.way[1]);  // the military-rank tab
  turntable.way.push_back({.node = []() -> Node* {
    CrossKingBattleView* v = King() ? King()->GetView() : nullptr;
    return v && v->IsOpen() && v->IsLoadedIndex(TabIndex::cross_military_rank) ? v->GetWidget("btn_open_turntable") : nullptr;
  }});
  turntable.pages = {{.tab = 0, .name = "spun", .show = [wheel] {
                        if (wheel()) wheel()->OnClickTurn();
                      }}};
  turntable.settled = [wheel] {
    const MilitaryTurntableData* data = MilitaryTurntableData::Instance;
    return wheel() && data && data->HasState() && !data->IsActTurning() && !wheel()->IsSpinPlaying();
  };
  stages[ViewName::MilitaryTurntableView] = std::move(turntable);
  stages[ViewName::MilitaryRankShop] = std::move(rank_shop);
  stages[ViewName::Military] = std::move(military);
  // The creator battle's result as the server pushes it: equal camps (the win), and a page with
  // different camps (the loss) handed to the arena's handler.
  stages[ViewName::CreatorResultView] = {
      .controls = {send("SCCreatorBattleResultInfo", R"({"nMyCamp":2,"nWinCamp":2})")},
      .open = GalleryStage::Open::Itself,
      .pages = {{.tab = 0, .name = "lost", .show = [] {
                   SCCreatorBattleResultInfo lost;
                   lost.nMyCamp = 1;
                   lost.nWinCamp = 2;
                   if (King()) King()->OnSCCreatorBattleResultInfo(lost);
                 }}}};

  // The battlefield alert (state 1) as the arena window holds it, keyed by its owner's name (the
  // dialog has no view name): pictured by itself, so the gallery closes it after its picture.
  constexpr const char* kBattlefieldAlert = "CrossKingBattleAlert";
  auto battlefield_alert = []() -> XuiBaseView* {
    CrossKingBattleView* v = King() ? King()->GetView() : nullptr;
    return v ? v->GetBattlefieldAlert() : nullptr;
  };
  stages[kBattlefieldAlert] = {.open = GalleryStage::Open::ByCall,
                               .call = [] {
                                 if (!King()) return false;
                                 King()->GetView()->ShowAlert(1);
                                 return true;
                               },
                               .window = battlefield_alert};
  // The three-versus-three team HP window (no view name), as the loading bar opens it there:
  // six slots with full bars.
  stages["ThreeVsBattleView"] = {.open = GalleryStage::Open::ByCall,
                                 .call = [] {
                                   if (!King()) return false;
                                   King()->OpenBattleHpView();
                                   return true;
                                 },
                                 .window = []() -> XuiBaseView* { return King() ? King()->GetBattleHpView() : nullptr; },
                                 .settled = [] {
                                   const ThreeVsBattleView* v = King() ? King()->GetBattleHpView() : nullptr;
                                   return v && v->GetSlot(ThreeVsBattleView::kSlots) != nullptr;
                                 }};
  stages[ViewName::CrossKingBattle] = std::move(arena);
  stages[ViewName::CrossKingBattleHistory] = std::move(history);
  // The result draws its winner flag and the fighters' cards in the arena scene only: the role is
  // put there first, then the devserver sends a won fight against a named rival; the message
  // opens the window, and the stage's call when it did not.
  const std::string result = send("SCCrossKingBattleMatchInfo",
                                  R"({"match_info":{"sctype":3,"result":1,"job":2,"targetName":"苍月战神"}})");
  const std::string arena_scene = "scene?scene=" + std::to_string(kGalleryArenaScene);
  stages[ViewName::CrossKingBattleResult] = {
      .controls = {arena_scene, result},
      .restore = {home},
      .ready = [] {
        return King() && King()->IsInKingBattleScene() &&
               (King()->GetResultView()->IsOpen() || King()->GetData()->GetResultFlag() == 1);
      },
      .restored = [] { return King() && !King()->IsInKingBattleScene(); },
      .open = GalleryStage::Open::ByCall,
      .call = [] {
        if (King()) King()->OpenResultView();
        return King() != nullptr;
      }};
  // The timer bar of a fight 60 s from its end, once it has ticked.
  stages[ViewName::CrossKingBattleTop] = {
      .restore = {no_rival},
      .ready = [] {
        if (!King()) return false;
        if (King()->GetData()->GetPKEndTime() <= 0) RivalEndingIn(60);
        return OpenedAnd(ViewName::CrossKingBattleTop, [] { return King()->GetTopView()->GetTicks() >= 1; });
      },
      .restored = [] { return King() && King()->GetData()->GetPKEndTime() == 0; }};
  // The fight 3 s from its start: the loading window, which the arena scene's entry opens, once
  // its halves are in, and, in the arena scene where it counts, the count-down at its first
  // second.
  stages[ViewName::CrossKingBattleLoading] = {
      .controls = {personal, arena_scene},
      .restore = {home, no_rival},
      .ready = [] {
        if (!King() || !King()->IsInKingBattleScene()) return false;
        if (King()->GetData()->GetPKEndTime() <= 0) RivalEndingIn(kStartsIn3s);
        Node* count = King()->GetLoadingView()->IsOpen() ? King()->GetLoadingView()->GetWidget("layout_num") : nullptr;
        return count && count->isVisible();
      },
      .restored = [] { return King() && !King()->IsInKingBattleScene() && King()->GetData()->GetPKEndTime() == 0; },
      .open = GalleryStage::Open::Itself};
  stages[ViewName::CrossKingBattleCountDown] = {
      .controls = {arena_scene},
      .restore = {home, no_rival},
      .ready = [] {
        if (!King() || !King()->IsInKingBattleScene()) return false;
        if (King()->GetData()->GetPKEndTime() <= 0) RivalEndingIn(kStartsIn3s);
        return OpenedAnd(ViewName::CrossKingBattleCountDown, [] {
          NumberBar* n = King()->GetCountDownView()->GetNumber();
          return n && !n->GetText().empty();
        });
      },
      .restored = [] { return King() && !King()->IsInKingBattleScene() && King()->GetData()->GetPKEndTime() == 0; }};
  // The transfer screen of the hop there, then of the hop home.
  stages[ViewName::CrossKingBattleEnterExitCross] = {
      .open = GalleryStage::Open::ByCall,
      .call = [] {
        if (King()) King()->OpenEnterExitCrossView(CrossKingBattleEnterExitCrossView::kShowEnter);
        return King() != nullptr;
      },
      .pages = {{0, "home", [] {
                   if (King()) King()->GetEnterExitCrossView()->SetType(CrossKingBattleEnterExitCrossView::kShowExit);
                 }}}};

  // The tournament's window opens from rebirth circle 3 on open-server day 14 once a bracket has
  // come (the devserver's comes after the main role's information): the circle and the clock as
  // for the arena, put back after. The HUD lays its icons out again when a bracket comes, and the
  // one of the login came before the circle was raised: once the gate allows the window, the
  // stage asks for the bracket as the window would, so the icon shows for the player's way. The
  // bracket tab is pictured once its chains have ended, so the winners' lines are gold and
  // column 2 is filled.
  // The ask is repeated at most once a second: a restore of the stage before may still be landing
  // when the first one is answered, and close the gate again for a moment.
  auto last_ask = std::make_shared<std::optional<std::chrono::steady_clock::time_point>>();
  auto tournament_open = [last_ask] {
    if (!MartialConventionCtrl::Instance || !MartialConventionCtrl::Instance->data->GetIsOpen() || !ViewManager::Instance ||
        !ViewManager::Instance->CanShowUi(ViewName::MartialConventionView).allowed)
      return false;
    MainUiIcon* icon = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetUiIcon("309") : nullptr;
    if (icon && icon->IsVisible()) return true;
    const auto now = std::chrono::steady_clock::now();
    if (!*last_ask || now - **last_ask >= std::chrono::seconds(1)) {
      *last_ask = now;
      CrossKingBattleCtrl::SendCrossKingBattleReq(CrossKingBattleReqType::REQ_CROSS_ELIMINATE_INFO);
    }
    return false;
  };
  auto tournament_closed = [] {
    return ViewManager::Instance && !ViewManager::Instance->CanShowUi(ViewName::MartialConventionView).allowed;
  };
  const std::vector<std::string> tournament_controls = {CircleLevelControl(3, kNewRoleLevel),
                                                        "time?offset=" + std::to_string(kTwelveDays)};
  const std::vector<std::string> tournament_restore = {CircleLevelControl(kNewRoleCircle, kNewRoleLevel), "time"};
  stages[ViewName::MartialConventionView] = {
      .controls = tournament_controls,
      .restore = tournament_restore,
      .ready = tournament_open,
      .restored = tournament_closed,
      .settled = [] {
        MartialConventionView* v = MartialConventionCtrl::Instance ? MartialConventionCtrl::Instance->GetView() : nullptr;
        if (!v || v->GetShowIndex() != TabIndex::martial_convention_sys) return true;
        const auto& cells = v->GetCells();
        if (v->RunningChains() > 0 || cells.size() < 2 || cells[1].empty()) return false;
        const auto* slot = cells[1][0]->GetData().AsObject<MartialConventionSlot>();
        return slot && !slot->IsEmpty();
      }};
  // The round rewards, from the bracket tab's rank button, with the player's rank name.
  stages[ViewName::MartialConventionRewardView] = {
      .controls = tournament_controls,
      .restore = tournament_restore,
      .ready = [tournament_open] { return tournament_open() && MartialConventionCtrl::Instance->data->GetMyRank().has_value(); },
      .restored = tournament_closed,
      .way = {{.hud = ViewName::MartialConventionView},
              {.node = [] {
                 MartialConventionView* v = MartialConventionCtrl::Instance ? MartialConventionCtrl::Instance->GetView() : nullptr;
                 return v && v->IsOpen() ? v->GetWidget("btn_rank") : nullptr;
               }}}};

  // The expedition window on the coming Saturday (the weekend boss's toggle shows; the world's
  // server opened three days before the devserver started, so the totem's shows too), with the
  // devserver's match list of three servers. The storm-city tab is pictured again over a record
  // of a held city, handed to the hub's handler as the view reply brings it.
  auto saturday_offset = [] {
    const double now = TimeService::Instance && TimeService::Instance->HasServerTime() ? TimeService::Instance->GetServerTime()
                                                                                      : static_cast<double>(std::time(nullptr));
    const int weekday = TimeService::Instance ? TimeService::Instance->ServerWeekday(now) : 6;
    return std::to_string(((6 - weekday + 7) % 7) * 86400LL);
  };
  GalleryStage hub{.controls = {"time?offset=" + saturday_offset()},
                   .restore = {"time"},
                   .ready = [] { return CrossExpeditionCtrl::Instance && CrossExpeditionData::IsCrossBossOpen(); }};
  hub.pages.push_back({.tab = TabIndex::crossexpedition_stormcity, .name = "held", .show = [] {
                         if (!CrossExpeditionCtrl::Instance) return;
                         CrossExpeditionCtrl::Instance->OnSCCrossGuildHcWarViewInfo(SCCrossGuildHcWarViewInfo{1002, "风云行会", "每周六 20:00"});
                       }});
  hub.settled = [] {
    CrossExpeditionView* v = CrossExpeditionCtrl::Instance ? CrossExpeditionCtrl::Instance->GetView() : nullptr;
    return !v || !v->IsOpen() || v->GetShowIndex() != TabIndex::crossexpedition_pelloq || !v->GetShownMatchList().empty();
  };
  stages[ViewName::CrossExpeditionView] = std::move(hub);
  // The siege side panel, opened by call over the devserver's pushed record of the palace's holder.
  stages[ViewName::CrossStormcityLeftView] = {
      .controls = {send("SCCrossGuildHcWarLeftViewInfo",
                        R"({"guildName":"风云行会","serverId":1002,"point":1260,"endTime":)" + Ahead(1500) + "}")},
      .ready = [] { return CrossExpeditionCtrl::Instance && CrossExpeditionCtrl::Instance->data->GetCrossGuildHcWarLeftViewInfo(); },
      .open = GalleryStage::Open::ByCall,
      .call = [] {
        if (!CrossExpeditionCtrl::Instance) return false;
        CrossExpeditionCtrl::Instance->GetStormcityLeftView()->OpenView();
        return true;
      }};

  // The totem hold strip (no view name) over the devserver's record of a fight before its start,
  // opened by the hub's handler over a record of a totem that server 1001 attacks while 1002
  // holds it (a record the devserver pushed would open it before the stage could call), with its
  // bar shown as at a totem.
  stages["CrossTotemTipsView"] = {
      .controls = {send("SCCrossTotemInfo", R"({"msgType":1,"actEndStamp":)" + Ahead(1790) + "}")},
      .ready = [] { return CrossExpeditionCtrl::Instance && CrossExpeditionCtrl::Instance->data->GetCrossTotemEndStamp() > 0; },
      .open = GalleryStage::Open::ByCall,
      .call = [] {
        CrossExpeditionCtrl* hub = CrossExpeditionCtrl::Instance;
        if (!hub) return false;
        SCCrossTotemInfo area;
        area.msgType = 3;
        area.totemAreaInfo = MsgTotemAreaInfo{1001, 12, 1002};
        hub->OnSCCrossTotemInfo(area);
        hub->SetTotemLoadBarVisible(true);
        return true;
      },
      .window = [] { return CrossExpeditionCtrl::Instance ? CrossExpeditionCtrl::Instance->GetTotemTipsView() : nullptr; },
      .settled = [] {
        CrossTotemTipsView* v = CrossExpeditionCtrl::Instance ? CrossExpeditionCtrl::Instance->GetTotemTipsView() : nullptr;
        return !v || !v->GetHoldBar() || (v->GetHoldBar()->GetCurPercent() > 0 && !v->GetHoldBar()->IsTweening());
      }};

  // The demon-boss instance's entry window: one door per shipped layer, each with its area row's
  // point condition, pictured once the four doors are drawn.
  auto kill_boss = [] { return CrossKillBossCtrl::Instance; };
  stages[ViewName::CrossKillBossEnterView] = {
      .ready = [kill_boss] { return kill_boss() != nullptr; },
      .settled = [kill_boss] {
        ListView* doors = kill_boss() ? kill_boss()->GetEnterView()->GetDoorList() : nullptr;
        return doors && doors->GetItemAt(4) != nullptr;
      }};
  // The inspire window over the devserver's count record of one gold and two coin inspires.
  stages[ViewName::CrossKillBossComeOnView] = {
      .controls = {send("SCDemonBossHandleResp", R"({"op_type":2,"infoList":{"count1":1,"count2":2}})")},
      .ready = [kill_boss] { return kill_boss() && kill_boss()->data->GetComeOnInfo() == std::make_pair(1, 2); }};
  // The result window, opened by the controller over a result record as the hub's handler hands
  // it over (group 1, row 2 of the rewards), pictured while it shows its first count: the stage
  // opens it itself, since a pushed result would open it and start its count before the
  // picture. Closing it stops the count, so no way home is asked.
  stages["CrossKillBossResultView"] = {
      .ready = [kill_boss] { return kill_boss() != nullptr; },
      .open = GalleryStage::Open::ByCall,
      .call = [kill_boss] {
        if (!kill_boss()) return false;
        MsgDemonBossLeftInfo result;
        result.awardIndex = 1;
        result.awardSubIndex = 2;
        result.totalStar = 12;
        result.serverRank = 2;
        kill_boss()->OpenResultView(result);
        return true;
      },
      .window = [kill_boss]() -> XuiBaseView* { return kill_boss() ? kill_boss()->GetResultView() : nullptr; },
      .settled = [kill_boss] {
        CrossKillBossResultView* v = kill_boss() ? kill_boss()->GetResultView() : nullptr;
        return v && v->GetRewardList() && v->GetCount() == CrossKillBossResultView::kCountFrom;
      }};

  // The HUD in the arena: the role is put into the arena scene, whose loading applies the arena
  // column and shows the exit button; the rival's offline deadline starts the countdown panel.
  stages[kCrossKingBattleHud] = {
      .controls = {arena_scene,
                   send("SCCrossKingBattleOfflineTime", R"({"off_line_time":)" + Ahead(kOffLineLead) + "}")},
      .restore = {home},
      .ready =
          [] {
            CrossKingBattleCtrl* k = King();
            Node* panel = k ? k->GetOffLinePanel() : nullptr;
            return k && k->IsInKingBattleScene() && k->GetExitButton() && k->GetExitButton()->isVisible() && panel &&
                   panel->isVisible() && k->GetOffLineLabel() && !k->GetOffLineLabel()->getString().empty();
          },
      .restored = [] { return King() && !King()->IsInKingBattleScene() && !King()->IsKingBattleLayout(); },
      .open = GalleryStage::Open::ByCall,
      .call = [] { return true; },
      .window = []() -> XuiBaseView* { return MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr; },
      .keep_open = true};
}

}  // namespace dev_gallery_stages
