// The gallery's festival stages: the 27 host views of the festival window, each opened as the
// server would and pictured at each of its tabs, and the treasure hunt's reward tip that the
// festival draw pages open.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/dev_gallery_stages_shared.h"
#include "config/core/config_global.h"
#include "game/be_god_cloth/be_god_cloth_data.h"
#include "game/celebrate_lantern/celebrate_lantern_ctrl.h"
#include "game/celebrate_lantern/celebrate_lantern_view.h"
#include "game/bright_firework/bright_firework_ctrl.h"
#include "game/bright_firework/bright_firework_view.h"
#include "game/common_ot_activity/common_ot_activity_data.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/common_new_activity_view.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/liveness/liveness_view.h"
#include "game/common_new_activity/festival_christmas_halloween_pages.h"
#include "game/common_new_activity/festival_envelope_rebate_pages.h"
#include "game/common_new_activity/festival_fireworks_pages.h"
#include "game/common_new_activity/festival_flip_egg_tree_pages.h"
#include "game/common_new_activity/festival_host_views.h"
#include "game/common_new_activity/festival_level_pages.h"
#include "game/common_new_activity/festival_shop_pages.h"
#include "game/common_new_activity/festival_wheel_pages.h"
#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/common/festival_rich_line.h"
#include "game/common/person_record_tip.h"
#include "game/common/tips_reward_view.h"
#include "game/common/view_def.h"
#include "runtime/timer_quest.h"
#include "runtime/view/view_manager.h"
#include "game/explore/explore_ctrl.h"
#include "game/common_new_activity/six_one_ctrl.h"
#include "game/explore/explore_tip.h"
#include "platform/net/http_client.h"
#include "runtime/time_service.h"
#include "runtime/ui/tabbar.h"
#include "runtime/models/role_data.h"

namespace dev_gallery_stages {

namespace {

// The trailer's host view is open while the trailer period runs; the others by their state.
bool FestivalOpen(int view) {
  const CommonNewActivityData* store = CommonNewActivityData::Instance;
  if (!store) return false;
  return view == 24 ? store->IsOpenTrailer() : store->GetIsOpen(FestivalViewName(view));
}

// The devserver's festival control for one host view: its development records, open or closed.
std::string FestivalControl(int view, int n_state) {
  const std::string fields = "{\"" + std::string(FestivalViewName(view)) + "\":{\"nState\":" + std::to_string(n_state) + "}}";
  return "festival?fields=" + HttpClient::UrlEncode(fields);
}

// The devserver's treasure-hunt control: the draw warehouse set to these items.
constexpr int kQixiView = 20;
std::string ExploreControl(const std::string& warehouse) {
  return "explore?fields=" + HttpClient::UrlEncode("{\"warehouse\":" + warehouse + "}");
}

bool WarehouseHolds() { return ExploreCtrl::Instance && !ExploreCtrl::Instance->data->GetWearHouseAllData().empty(); }

// The clock control's offset (from the machine's clock) that puts the server's clock at noon of
// the trailer period's first day; 0 when the period is not on the calendar.
int64_t TrailerOffset() {
  const TimeService* ts = TimeService::Instance;
  if (!ts) return 0;
  const config_other::DateTime& b = Config.GqygTiem.begin_t;
  const std::optional<double> begin = ts->ServerUnixTime({b.year, b.month, b.day, b.hour, b.min, b.sec});
  if (!begin) return 0;
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  return static_cast<int64_t>(*begin) + 12 * 3600 - now;
}

// The tabs a player sees on host view n: those with a page type that the page table shows.
std::vector<int> ShownTabs(int view) {
  std::vector<int> tabs;
  const CommonNewActivityData* store = CommonNewActivityData::Instance;
  const std::vector<int>* types = store ? store->GetActivityTypeList(FestivalViewName(view)) : nullptr;
  if (!types) return tabs;
  const std::vector<int>* vis = store->GetActivityDesVis(FestivalViewName(view));
  for (size_t t = 1; t <= types->size() && t <= static_cast<size_t>(CommonNewActivityView::MaxTab); ++t) {
    if ((*types)[t - 1] == 0) continue;
    if (vis && t <= vis->size() && (*vis)[t - 1] == 0) continue;
    tabs.push_back(static_cast<int>(t));
  }
  return tabs;
}

// The card flip of host view 5 (tab 3) once it is built with its cards; null before.
constexpr int kFlopView = 5, kFlopTab = 3;
constexpr const char* kFlopAlert = "TreasureFlopAlert";
TreasureFlopRender* FlopPageOfView5() {
  CommonNewActivityCtrl* ctrl = CommonNewActivityCtrl::Instance;
  CommonNewActivityView* window = ctrl ? ctrl->GetView() : nullptr;
  auto* page = window ? dynamic_cast<TreasureFlopRender*>(window->GetActivityRender(ViewName::CommonNewActivityView5, kFlopTab))
                      : nullptr;
  return page && page->IsUiCreated() && !page->GetCards().empty() ? page : nullptr;
}
// Presses the first face-down card of the flip once the page is built: its confirmation opens.
void PressFaceDownCard() {
  static QuestHandle waiting = 0;
  GlobalTimerQuest::CancelQuest(waiting);
  waiting = GlobalTimerQuest::AddRunQuest(
      [] {
        TreasureFlopRender* page = FlopPageOfView5();
        if (!page) return;
        GlobalTimerQuest::CancelQuest(waiting);
        const FlopPageRecord* r = page->GetRecord();
        for (size_t k = 0; r && k < r->tTreasures.size(); ++k)
          if (!r->tTreasures[k].bIsFlop) {
            page->OnClickCard(static_cast<int>(k + 1));
            return;
          }
      },
      0.1);
}
// The flash sale of host view 6 (tab 6) once it is built; null before.
constexpr int kFlashView = 6, kFlashTab = 6;
ShopDiscountRender* FlashPageOfView6() {
  CommonNewActivityCtrl* ctrl = CommonNewActivityCtrl::Instance;
  CommonNewActivityView* window = ctrl ? ctrl->GetView() : nullptr;
  auto* page = window ? dynamic_cast<ShopDiscountRender*>(window->GetActivityRender(ViewName::CommonNewActivityView6, kFlashTab))
                      : nullptr;
  return page && page->IsUiCreated() && page->GetRecord() && page->GetLink() ? page : nullptr;
}
// Presses the flash sale's pool link once the page is built: the pool preview opens.
void PressPoolLink() {
  static QuestHandle waiting = 0;
  GlobalTimerQuest::CancelQuest(waiting);
  waiting = GlobalTimerQuest::AddRunQuest(
      [] {
        ShopDiscountRender* page = FlashPageOfView6();
        if (!page) return;
        GlobalTimerQuest::CancelQuest(waiting);
        page->OnClickLink();
      },
      0.1);
}
Alert* FlopAlert() {
  TreasureFlopRender* page = FlopPageOfView5();
  return page && page->GetAlert() && page->GetAlert()->IsOpen() ? page->GetAlert() : nullptr;
}

// The stage of host view n. A view that a state message opens is opened by the devserver's
// festival control with its development records and closed again after its pictures; the
// trailer's view by the server's clock set into the trailer period and set back. Each shown tab
// is then pictured as "<view>.<tab>", selected on the window's strip as a tap would. The views
// that no message reaches get no control: the function-opening gate says why they have no
// picture.
GalleryStage FestivalStage(int view) {
  GalleryStage stage;
  const FestivalHostView* host = festival_host_views::Of(view);
  if (view == 24) {
    stage.controls = {"time?offset=" + std::to_string(TrailerOffset())};
    stage.restore = {"time"};
  } else if (host && host->state_msg) {
    stage.controls = {FestivalControl(view, 1)};
    stage.restore = {FestivalControl(view, 0)};
    // The Qixi hunt's store button glows and its dot shows while the draw warehouse holds an item.
    if (view == kQixiView) {
      stage.controls.push_back(ExploreControl("[{\"item_id\":2552,\"num\":1}]"));
      stage.restore.push_back(ExploreControl("[]"));
    }
  } else {
    return stage;
  }
  stage.ready = [view] { return FestivalOpen(view) && (view != kQixiView || WarehouseHolds()); };
  stage.restored = [view] { return !FestivalOpen(view) && (view != kQixiView || !WarehouseHolds()); };
  for (int tab : ShownTabs(view)) {
    stage.pages.push_back({0, std::to_string(tab), [tab] {
                             CommonNewActivityCtrl* ctrl = CommonNewActivityCtrl::Instance;
                             CommonNewActivityView* window = ctrl ? ctrl->GetView() : nullptr;
                             if (window && window->GetTabbar()) window->GetTabbar()->SelectIndex(tab);
                           }});
  }
  return stage;
}

// The wheel page of host view 1 (tab 2) once it is built with its record; null before.
ChargeTurnTableRender* WheelPageOfView1() {
  CommonNewActivityCtrl* ctrl = CommonNewActivityCtrl::Instance;
  CommonNewActivityView* window = ctrl ? ctrl->GetView() : nullptr;
  auto* page = window ? dynamic_cast<ChargeTurnTableRender*>(window->GetActivityRender(ViewName::CommonNewActivityView1, 2)) : nullptr;
  return page && page->IsUiCreated() && page->GetData().As<WheelPageRecord>() ? page : nullptr;
}

// Opens host view 1 at its wheel and, once the page is built, runs `open` on it (a window the
// page opens: its reward popup, its record window).
bool OpenFromWheelOfView1(std::function<void(ChargeTurnTableRender&)> open) {
  if (!ViewManager::Instance || !ViewManager::Instance->Open(ViewName::CommonNewActivityView1, 2)) return false;
  static QuestHandle waiting = 0;
  GlobalTimerQuest::CancelQuest(waiting);
  waiting = GlobalTimerQuest::AddRunQuest(
      [open = std::move(open)] {
        ChargeTurnTableRender* page = WheelPageOfView1();
        if (!page) return;
        GlobalTimerQuest::CancelQuest(waiting);
        open(*page);
      },
      0.1);
  return true;
}

// The stage of a window that view 1's wheel page opens, keyed by its class name.
GalleryStage WheelWindowStage(std::function<void(ChargeTurnTableRender&)> open, std::function<XuiBaseView*()> window) {
  GalleryStage stage;
  stage.controls = {FestivalControl(1, 1)};
  stage.restore = {FestivalControl(1, 0)};
  stage.ready = [] { return FestivalOpen(1); };
  stage.restored = [] { return !FestivalOpen(1); };
  stage.open = GalleryStage::Open::ByCall;
  stage.call = [open = std::move(open)] { return OpenFromWheelOfView1(open); };
  stage.window = std::move(window);
  return stage;
}

// The Christmas search of host view 9 (tab 3) once it is built with its milestones; null before.
constexpr int kChristmasView = 9, kChristmasTab = 3;
ChristmasRender* ChristmasPageOfView9() {
  CommonNewActivityCtrl* ctrl = CommonNewActivityCtrl::Instance;
  CommonNewActivityView* window = ctrl ? ctrl->GetView() : nullptr;
  auto* page = window ? dynamic_cast<ChristmasRender*>(window->GetActivityRender(ViewName::CommonNewActivityView9, kChristmasTab))
                      : nullptr;
  return page && page->IsUiCreated() && page->GetRecord() && !page->GetRecord()->tSortData.empty() ? page : nullptr;
}
// The reward preview as a milestone shows it: view 9's first milestone, above right of the centre.
void PreviewFirstMilestone() {
  static QuestHandle waiting = 0;
  GlobalTimerQuest::CancelQuest(waiting);
  waiting = GlobalTimerQuest::AddRunQuest(
      [] {
        ChristmasRender* page = ChristmasPageOfView9();
        if (!page || !AchieveCtrl::Instance || !AchieveCtrl::Instance->liveness_prize_view) return;
        GlobalTimerQuest::CancelQuest(waiting);
        AchieveCtrl::Instance->liveness_prize_view->ShowData(
            page->GetRecord()->tSortData.front().awards,
            Language::Instance ? Language::Instance->Text("CommonActivityTab", "ChristmasTitle02") : "",
            ChristmasRewardRender::kPreviewX, ChristmasRewardRender::kPreviewY);
      },
      0.1);
}

// The appearance event as the devserver's default holds it (tab 2's tasks 3 and 4 done), running
// three days, or ended.
std::string BeGodInfo(int left_s) {
  return SendControl("SCFengShenFashionInfo",
                     R"({"task_state":12,"award_state":0,"activity_leftTime":)" + std::to_string(left_s) + "}");
}
bool BeGodOpen() { return BeGodClothData::Instance && BeGodClothData::Instance->BeGodOpen(); }
// Operation view 34, the spring festival the fireworks belong to, is open.
bool View34Open() {
  return CommonOTActivityData::Instance && CommonOTActivityData::Instance->IsOpen(ViewName::CommonNewActivityView34);
}

// The page of class Page at host view `view`'s tab `tab` once it is built with its record; null
// before.
template <class Page>
Page* FestivalPageAt(int view, int tab) {
  CommonNewActivityCtrl* ctrl = CommonNewActivityCtrl::Instance;
  CommonNewActivityView* window = ctrl ? ctrl->GetView() : nullptr;
  auto* page = window ? dynamic_cast<Page*>(window->GetActivityRender(FestivalViewName(view), tab)) : nullptr;
  return page && page->IsUiCreated() && page->GetRecord() ? page : nullptr;
}

// The stage of a ranking popup that a page's link opens: host view `view` opened at `tab` and,
// once the page is built, its link pressed.
template <class Page>
GalleryStage RankPopupStage(int view, int tab, void (Page::*press)(), std::function<XuiBaseView*()> window) {
  GalleryStage stage;
  stage.controls = {FestivalControl(view, 1)};
  stage.restore = {FestivalControl(view, 0)};
  stage.ready = [view] { return FestivalOpen(view); };
  stage.restored = [view] { return !FestivalOpen(view); };
  stage.open = GalleryStage::Open::ByCall;
  stage.call = [view, tab, press] {
    if (!ViewManager::Instance || !ViewManager::Instance->Open(std::string(FestivalViewName(view)), tab)) return false;
    static QuestHandle waiting = 0;
    GlobalTimerQuest::CancelQuest(waiting);
    waiting = GlobalTimerQuest::AddRunQuest(
        [view, tab, press] {
          Page* page = FestivalPageAt<Page>(view, tab);
          if (!page) return;
          GlobalTimerQuest::CancelQuest(waiting);
          (page->*press)();
        },
        0.1);
    return true;
  };
  stage.window = std::move(window);
  return stage;
}

// The lantern celebration opened or closed through the devserver's lantern control (the
// development record set holds its six records).
std::string LanternControl(int n_state) {
  return "lantern?fields=" + HttpClient::UrlEncode("{\"nState\":" + std::to_string(n_state) + "}");
}
bool LanternOpen() { return CelebrateLanternData::Instance && CelebrateLanternData::Instance->IsActOpen(); }
CelebrateLanternView* LanternWindow() {
  return CelebrateLanternCtrl::Instance ? CelebrateLanternCtrl::Instance->GetView() : nullptr;
}
XuiBaseView* LanternPopup() {
  CelebrateLanternView* w = LanternWindow();
  XuiBaseView* popup = w ? static_cast<XuiBaseView*>(w->GetRewardPopup()) : nullptr;
  return popup && popup->IsOpen() ? popup : nullptr;
}

// Shipped items for the reward tip: a transfer stone, a starred weapon, an illusion's unlock item.
constexpr int kTipItems[] = {kTransferStone, 19501, 8711};

// The recharge rebate wheel of host view 5 (tab 1) once it is built with its slots; null before.
constexpr int kRebateView = 5;
constexpr const char* kRebateAlert = "ChargeRebateAlert";
ChargeRebateRender* RebatePageOfView5() {
  auto* page = FestivalPageAt<ChargeRebateRender>(kRebateView, 1);
  return page && !page->GetSlots().empty() ? page : nullptr;
}
int64_t VipLevel() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_VIP_GRADE) : -1; }
std::string VipControl(int level) {
  return "attr?attrs=" +
         HttpClient::UrlEncode("{\"" + std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_VIP_GRADE)) + "\":" + std::to_string(level) + "}");
}
// Spins the wheel once its page is built.
void SpinRebateWheel() {
  static QuestHandle waiting = 0;
  GlobalTimerQuest::CancelQuest(waiting);
  waiting = GlobalTimerQuest::AddRunQuest(
      [] {
        ChargeRebateRender* page = RebatePageOfView5();
        if (!page) return;
        GlobalTimerQuest::CancelQuest(waiting);
        page->OnClickSpin();
      },
      0.1);
}
Alert* RebateAlert() {
  ChargeRebateRender* page = RebatePageOfView5();
  return page && page->GetDialog() && page->GetDialog()->IsOpen() ? page->GetDialog() : nullptr;
}

}  // namespace

void AddFestivalStages(GalleryStages& stages) {
  // The appearance event needs a first recharge and a running state; each of its five tabs is
  // pictured with its preview, tasks, reward and countdown.
  stages[ViewName::BeGodClothView] = {.controls = {"charge?yuan=6", BeGodInfo(3 * 24 * 3600)},
                                      .restore = {BeGodInfo(0)},
                                      .ready = &BeGodOpen,
                                      .restored = [] { return !BeGodOpen(); }};
  stages[ViewName::BrightFireworkView] = {.ready = &View34Open};
  // The tier window is the fireworks window's rewards button.
  stages[ViewName::BrightFireworkRewardView] = {
      .ready = &View34Open,
      .way = {{.hud = ViewName::BrightFireworkView},
              {.node = []() -> Node* {
                 BrightFireworkView* w = BrightFireworkCtrl::Instance ? BrightFireworkCtrl::Instance->GetView() : nullptr;
                 return w && w->IsOpen() ? w->GetWidget("btn_show_reward") : nullptr;
               }}}};
  for (int view = 1; view <= 27; ++view) stages[std::string(FestivalViewName(view))] = FestivalStage(view);
  // The charm tab of view 20 presses its second gift, not reached: the reward preview over it.
  stages[ViewName::CommonNewActivityView20].pages.push_back(
      {.tab = 0, .name = "5.preview", .show = [] {
         CommonNewActivityCtrl* ctrl = CommonNewActivityCtrl::Instance;
         CommonNewActivityView* window = ctrl ? ctrl->GetView() : nullptr;
         if (window && window->GetTabbar()) window->GetTabbar()->SelectIndex(5);
         static QuestHandle waiting = 0;
         GlobalTimerQuest::CancelQuest(waiting);
         waiting = GlobalTimerQuest::AddRunQuest(
             [] {
               auto* page = FestivalPageAt<QixiCharmingRender>(20, 5);
               if (!page || page->GetCells().empty()) return;
               GlobalTimerQuest::CancelQuest(waiting);
               page->OnClickCell(2);
             },
             0.1);
       },
       .window = "LivenessPrizeView"});
  // The reward popup with the wheel's slots, its one and ten buttons named as the page names them.
  stages["TipsRewardView"] = WheelWindowStage(
      [](ChargeTurnTableRender& page) {
        const WheelPageRecord* record = page.GetData().As<WheelPageRecord>();
        page.OpenTrunTableView(KindValuePtr::Make(record->tAwardList));
      },
      [] {
        ChargeTurnTableRender* page = WheelPageOfView1();
        return page && page->GetPopup() && page->GetPopup()->IsOpen() ? static_cast<XuiBaseView*>(page->GetPopup()) : nullptr;
      });
  // The record window in its field rows: the wheel's server log, its crafted name shown as text.
  stages["PersonRecordTip"] = WheelWindowStage(
      [](ChargeTurnTableRender& page) {
        const WheelPageRecord* record = page.GetData().As<WheelPageRecord>();
        std::vector<ViewValue> rows;
        for (const std::vector<std::string>& f : record->tServerRecordList)
          rows.push_back(ViewValue::List({f[0], C3b2Str(FestivalRichLine::QualityColor(f[2])), f[1]}));
        if (PersonRecordTip::Instance && Language::Instance)
          PersonRecordTip::Instance->SetContent(Language::Instance->Text("CommonActivityTab", "FullService"), std::move(rows),
                                                Language::Instance->Text("CommonActivityTab", "ServerRecord"),
                                                PersonRecordTip::kModeFields);
      },
      [] {
        return PersonRecordTip::Instance && PersonRecordTip::Instance->IsOpen() ? static_cast<XuiBaseView*>(PersonRecordTip::Instance)
                                                                                 : nullptr;
      });
  // The card flip's confirmation, keyed by what it is: view 5's flip pressed on a face-down card.
  stages[kFlopAlert] = {.controls = {FestivalControl(kFlopView, 1)},
                        .restore = {FestivalControl(kFlopView, 0)},
                        .ready = [] { return FestivalOpen(kFlopView); },
                        .restored = [] { return !FestivalOpen(kFlopView); },
                        .open = GalleryStage::Open::ByCall,
                        .call =
                            [] {
                              if (!ViewManager::Instance || !ViewManager::Instance->Open(ViewName::CommonNewActivityView5, kFlopTab))
                                return false;
                              PressFaceDownCard();
                              return true;
                            },
                        .window = [] { return static_cast<XuiBaseView*>(FlopAlert()); }};
  // The recharge rebate's dialog, keyed by what it is: view 5's wheel spun by a player at the VIP
  // level it needs; the devserver answers the spin with a slot and the collect with the log, and
  // the dialog opens when the pointer has stopped and the collect's answer is drawn.
  stages[kRebateAlert] = {.controls = {FestivalControl(kRebateView, 1), VipControl(1)},
                          .restore = {FestivalControl(kRebateView, 0), VipControl(0)},
                          .ready = [] { return FestivalOpen(kRebateView) && VipLevel() == 1; },
                          .restored = [] { return !FestivalOpen(kRebateView) && VipLevel() == 0; },
                          .open = GalleryStage::Open::ByCall,
                          .call =
                              [] {
                                if (!ViewManager::Instance || !ViewManager::Instance->Open(ViewName::CommonNewActivityView5, 1))
                                  return false;
                                SpinRebateWheel();
                                return true;
                              },
                          .window = [] { return static_cast<XuiBaseView*>(RebateAlert()); }};
  // The record window as the flash sale's pool preview: view 6's pool link pressed.
  stages["FlashSalePoolTip"] = {.controls = {FestivalControl(kFlashView, 1)},
                                .restore = {FestivalControl(kFlashView, 0)},
                                .ready = [] { return FestivalOpen(kFlashView); },
                                .restored = [] { return !FestivalOpen(kFlashView); },
                                .open = GalleryStage::Open::ByCall,
                                .call =
                                    [] {
                                      if (!ViewManager::Instance || !ViewManager::Instance->Open(ViewName::CommonNewActivityView6, kFlashTab))
                                        return false;
                                      PressPoolLink();
                                      return true;
                                    },
                                .window = [] {
                                  return PersonRecordTip::Instance && PersonRecordTip::Instance->IsOpen() &&
                                                 PersonRecordTip::Instance->GetMode() == PersonRecordTip::kModeGoods
                                             ? static_cast<XuiBaseView*>(PersonRecordTip::Instance)
                                             : nullptr;
                                }};
  // The reward preview a Christmas milestone opens, keyed by its class name (it has no view name).
  stages["LivenessPrizeView"] = {.controls = {FestivalControl(kChristmasView, 1)},
                                 .restore = {FestivalControl(kChristmasView, 0)},
                                 .ready = [] { return FestivalOpen(kChristmasView); },
                                 .restored = [] { return !FestivalOpen(kChristmasView); },
                                 .open = GalleryStage::Open::ByCall,
                                 .call =
                                     [] {
                                       if (!ViewManager::Instance ||
                                           !ViewManager::Instance->Open(ViewName::CommonNewActivityView9, kChristmasTab))
                                         return false;
                                       PreviewFirstMilestone();
                                       return true;
                                     },
                                 .window = []() -> XuiBaseView* {
                                   LivenessPrizeView* v = AchieveCtrl::Instance ? AchieveCtrl::Instance->liveness_prize_view.get() : nullptr;
                                   return v && v->IsOpen() ? v : nullptr;
                                 }};
  stages["ExploreTip"] = {.open = GalleryStage::Open::ByCall,
                          .call =
                              [] {
                                if (!ExploreCtrl::Instance) return false;
                                std::vector<ExploreRewardItem> rewards;
                                for (int id : kTipItems) rewards.push_back({.item_id = id});
                                ExploreCtrl::Instance->OpenTips(std::move(rewards));
                                return true;
                              },
                          .window = [] { return ExploreCtrl::Instance ? ExploreCtrl::Instance->explore_tip.get() : nullptr; }};
  // The buyers' rankings: view 10's ceremony (tab 3) with its 20 rows, and view 22's river lamp
  // (tab 2), whose popup no name registers, keyed by its class.
  stages[ViewName::FireworksRankView] = RankPopupStage<FireworksCeremonyRender>(
      10, 3, &FireworksCeremonyRender::OnClickOpenRankBtn, [] {
        auto* page = FestivalPageAt<FireworksCeremonyRender>(10, 3);
        FireworksRankView* popup = page ? page->GetRankView() : nullptr;
        return popup && popup->IsOpen() ? static_cast<XuiBaseView*>(popup) : nullptr;
      });
  stages["RiverLampRankView"] = RankPopupStage<RiverLampRender>(22, 2, &RiverLampRender::OnClickRank, [] {
    auto* page = FestivalPageAt<RiverLampRender>(22, 2);
    RiverLampRankView* popup = page ? page->GetRankView() : nullptr;
    return popup && popup->IsOpen() ? static_cast<XuiBaseView*>(popup) : nullptr;
  });
  // The lantern celebration, gated by its open state: every tab pictured with the development
  // records, and the draw tab's button pressed, whose answer opens the reward popup (a window of
  // no name, keyed by its own stage).
  stages[ViewName::CelebrateLanternView] = {
      .controls = {LanternControl(1)},
      .restore = {LanternControl(0)},
      .ready = &LanternOpen,
      .restored = [] { return !LanternOpen(); },
      .pages = {{.tab = TabIndex::celebrate_lantern_flower,
                 .name = "draw",
                 .show = [] {
                   if (CelebrateLanternView* w = LanternWindow()) w->OnClickLantern();
                 },
                 .window = "LanternTipsRewardView"}}};
  stages["LanternTipsRewardView"] = {.controls = {LanternControl(1)},
                                     .restore = {LanternControl(0)},
                                     .ready = &LanternOpen,
                                     .restored = [] { return !LanternOpen(); },
                                     .open = GalleryStage::Open::ByCall,
                                     .call =
                                         [] {
                                           CelebrateLanternView* w = LanternWindow();
                                           if (!w || !ViewManager::Instance) return false;
                                           ViewManager::Instance->Open(ViewName::CelebrateLanternView,
                                                                       TabIndex::celebrate_lantern_flower);
                                           w->OnClickLantern();
                                           return true;
                                         },
                                     .window = &LanternPopup};
  // The treasure-hunt count window, told to lead back to host view 4's tab 6 as the spend-more
  // route tells it.
  stages[ViewName::SixOneTreasureCountGet] = {
      .open = GalleryStage::Open::ByCall,
      .call =
          [] {
            if (!SixOneCtrl::Instance || !SixOneCtrl::Instance->treasure_count_view || !ViewManager::Instance) return false;
            SixOneCtrl::Instance->treasure_count_view->SetName(ViewName::CommonNewActivityView4, TabIndex::common_new_tab_6);
            return ViewManager::Instance->Open(ViewName::SixOneTreasureCountGet);
          },
      .window = []() -> XuiBaseView* { return SixOneCtrl::Instance ? SixOneCtrl::Instance->treasure_count_view.get() : nullptr; }};
}

}  // namespace dev_gallery_stages
