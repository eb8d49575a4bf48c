#include "app/dev_gallery.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <set>

#include "base/format.h"
#include "base/log.h"
#include "base/log_errors.h"
#include "base/settings.h"
#include "core/gamemap_helper.h"
#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/func_open_preview/func_open_preview_ctrl.h"
#include "game/func_open_preview/func_open_preview_data.h"
#include "game/func_open_preview/func_open_preview_view_tip.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/guide_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "platform/net/http_client.h"
#include "platform/render/software_renderer.h"
#include "platform/scene/director.h"
#include "platform/scene/input.h"
#include "runtime/event_types.h"
#include "runtime/main_loop.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/net/game_net_counts.h"
#include "runtime/status.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/tabbar_two.h"
#include "runtime/view/view_manager.h"

namespace {

std::string HtmlEscape(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

// The tabs a window declares in its layout rows (0 stands for every tab and is none itself).
std::vector<int> DeclaredTabs(const XuiBaseView& view) {
  std::set<int> tabs;
  for (const XuiLayoutRow& row : view.config_tab)
    for (int t : row.tabs)
      if (t > 0) tabs.insert(t);
  return {tabs.begin(), tabs.end()};
}

// Whether the node and every parent are shown, wherever it stands.
bool Shown(const Node* node) {
  for (const Node* n = node; n; n = n->getParent())
    if (!n->isVisible()) return false;
  return node != nullptr;
}

// Whether a player can touch the node: it and every parent shown, its centre on the screen.
bool OnScreen(const Node* node) {
  if (!Shown(node) || !Director::Instance) return false;
  const Size s = node->getContentSize();
  const Vec2 at = node->convertToWorldSpace({s.width / 2, s.height / 2});
  return at.x >= 0 && at.y >= 0 && at.x <= Director::Instance->GetScreenWidth() &&
         at.y <= Director::Instance->GetScreenHeight();
}

// Whether the HUD's function panel, slid in, lies over the node: a top icon of the lower rows is
// reached by the layout switch then, as a player swaps the panel out of the way.
bool UnderFunctionPanel(const Node* node) {
  const MainuiView* hud = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  return hud && hud->GetIconbar() && hud->GetIconbar()->FuncPanelCovers(node);
}

// Whether a node stands in an open window other than the HUD. Only the HUD's layouts come in by
// the layout switch: a node of a window beside the screen is sliding in with its window (the chat
// window comes from the left), and a tap on the switch then would close that window.
bool InOtherWindow(const Node* node) {
  if (!ViewManager::Instance) return false;
  for (const std::string& name : ViewManager::Instance->GetOpenViewList()) {
    if (name == ViewName::MainUi) continue;
    const auto* view = dynamic_cast<const XuiBaseView*>(ViewManager::Instance->GetView(name));
    const Node* root = view ? view->GetRealRootNode() : nullptr;
    for (const Node* n = node; root && n; n = n->getParent())
      if (n == root) return true;
  }
  return false;
}

// The windows open beside the HUD, for a way that stopped: what may have taken its taps.
std::string OpenWindowsNote() {
  std::string note;
  if (ViewManager::Instance)
    for (const std::string& name : ViewManager::Instance->GetOpenViewList())
      if (name != ViewName::MainUi) note += (note.empty() ? " (open: " : ", ") + name;
  return note.empty() ? note : note + ")";
}

// A finger's tap in the middle of the node, through the stage's touch dispatch.
void TapCentre(const Node* node) {
  const Size s = node->getContentSize();
  const Vec2 at = node->convertToWorldSpace({s.width / 2, s.height / 2});
  EventDispatcher& d = Director::Instance->GetEventDispatcher();
  d.DispatchTouch(TouchPhase::Began, 0, at);
  d.DispatchTouch(TouchPhase::Ended, 0, at);
}

// The toggle a player taps for a tab of the open window: the one on the window's strip, else on
// the strip the window registered for the function gate (a window that keeps a strip of its
// own), else the node the window's guide lookup gives for one of the tab's names. Only one on the
// screen counts.
Node* TabToggle(const XuiBaseView& view, const std::string& view_name, int tab) {
  if (Node* toggle = view.GetTabToggle(tab); OnScreen(toggle)) return toggle;
  ViewManager& vm = *ViewManager::Instance;
  FunTabbar* strip = vm.GetTabFunUi(view_name);
  if (auto* bar = dynamic_cast<Tabbar*>(strip)) {
    const RadioButton::Toggle* toggle = bar->GetToggleOfTab(tab);
    if (toggle && toggle->visible && OnScreen(toggle->view.get())) return toggle->view.get();
  } else if (auto* two = dynamic_cast<TabbarTwo*>(strip)) {
    if (Node* toggle = two->GetToggle(tab); OnScreen(toggle)) return toggle;
  }
  for (const auto& [name, index] : TabIndex::kTabs) {
    if (index != tab || name.empty()) continue;
    if (Node* node = vm.GetUiNode(view_name, std::string(name)).first; OnScreen(node)) return node;
  }
  return nullptr;
}

// The shown tab's flushes have been delivered (none delayed, none waiting for that index).
bool FlushesDelivered(const XuiBaseView& v) {
  const auto pending = v.flush_param_t.find(v.GetShowIndex());
  return v.delay_flush_timer == 0 && (pending == v.flush_param_t.end() || pending->second.empty());
}

// An action runs on the window's root (an entrance: a slide or a fade).
bool RootMoving(const XuiBaseView& v) {
  auto moving = [](const Node* n) { return n && n->getNumberOfRunningActions() > 0; };
  return moving(v.GetRealRootNode()) || moving(v.GetRootNode());
}

bool IsBlank(const std::vector<uint8_t>& rgba) {
  if (rgba.size() < 8) return true;
  for (size_t i = 4; i + 3 < rgba.size(); i += 4)
    if (!std::equal(rgba.begin() + static_cast<std::ptrdiff_t>(i), rgba.begin() + static_cast<std::ptrdiff_t>(i) + 4, rgba.begin()))
      return false;
  return true;
}

}  // namespace

DevGallery::DevGallery(std::string dir, std::string account)
    : dir_(std::move(dir)), account_(std::move(account)) {
  Runner::Instance->AddRunObj(this, 9);
  if (GlobalEventSystem::Instance)
    view_shown_ = ScopedEvent(GlobalEventSystem::Bind(
        MainUIEventType::VIEW_OFF, [this](const std::string& name, bool is_open) { OnViewShown(name, is_open); }));
}

DevGallery::~DevGallery() {
  *alive_ = false;
  if (Runner::Instance) Runner::Instance->RemoveRunObj(this);
}

std::string DevGallery::PictureName(const std::string& view_name, std::optional<int> tab, const std::string& page) {
  // A view name is data: it never leaves the folder or names a hidden file.
  auto plain = [](std::string text) {
    for (char& c : text) {
      const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
      if (!ok) c = '_';
    }
    return text;
  };
  std::string name = plain(view_name.empty() ? std::string("_") : view_name);
  if (tab) name += "." + std::to_string(*tab);
  if (!page.empty()) name += "." + plain(page);
  return name + ".png";
}

std::string DevGallery::Label(const Entry& e) {
  std::string label = e.tab ? e.view_name + "." + std::to_string(*e.tab) : e.view_name;
  if (!e.page.empty()) label += "." + e.page;
  return label;
}

BaseView* DevGallery::ViewOf(const std::string& name) const {
  BaseView* view = ViewManager::Instance ? ViewManager::Instance->GetView(name) : nullptr;
  if (view) return view;
  const auto stage = stages_.find(name);
  return stage != stages_.end() && stage->second.window ? stage->second.window() : nullptr;
}

bool DevGallery::Nameless(const std::string& name) const {
  const auto stage = stages_.find(name);
  return stage != stages_.end() && stage->second.window && !(ViewManager::Instance && ViewManager::Instance->GetView(name));
}

void DevGallery::CloseView(const std::string& name) {
  if (!Nameless(name)) {
    if (ViewManager::Instance) ViewManager::Instance->Close(name);
    return;
  }
  if (BaseView* view = ViewOf(name)) view->Close();
}

bool DevGallery::InWorld() const {
  if (!Scene::Instance || !Scene::Instance->GetMainRole()) return false;
  if (!HandleGameMapHandler || !HandleGameMapHandler->GetGameMap() || HandleGameMapHandler->IsMapLoading()) return false;
  // A new role's welcome has run (a role above level 1 gets none) and the automatic main task is
  // armed: the world is calm once that task stops walking the role to NPCs (whose dialogs would
  // open between the pictures).
  const GuideCtrl* guide = GuideCtrl::Instance;
  if (!guide) return true;
  const int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  return level > 0 && guide->is_auto_task && (level != 1 || guide->is_welcome_guided);
}

void DevGallery::StartWait() { load_limit_.Start(kLoadSeconds); }

bool DevGallery::TimedOut() const { return load_limit_.Passed(); }

bool DevGallery::WaitingForServer() const {
  switch (state_) {
    case State::Staging:
    case State::Restoring:
      return (control_waiting_ || echo_.Pending()) && !TimedOut();
    case State::Loading:
      return echo_.Pending() && !TimedOut();
    case State::Reaching:
      return reach_echo_.Pending() && !way_limit_.Passed();
    default:
      return false;
  }
}

void DevGallery::StartWayStep() { way_limit_.Start(std::chrono::duration<double>(kWayStepTime).count()); }

bool DevGallery::AwaitEcho() {
  if (!echo_sent_) {
    echo_sent_ = true;
    // Without a connection there is nothing in flight to wait for.
    echo_.Send();
  }
  return echo_.Pending();
}

void DevGallery::AfterTap(double client_seconds, std::string opens) {
  reach_settle_until_ = Status::NowTime + client_seconds;
  reach_opens_ = std::move(opens);
  reach_frame_ = true;
  reach_echo_.Send();
}

void DevGallery::TapOnWay(const Node* node) {
  const uint64_t sent = GameNetFramesSent();
  ++reach_taps_;
  TapCentre(node);
  tap_asked_ = GameNetFramesSent() > sent;
}

void DevGallery::OnViewShown(const std::string& name, bool is_open) {
  if (state_ != State::Reaching || next_ >= shots_.size() || name != shots_[next_].view_name) return;
  // The heartbeat behind the tap's request is still unanswered: the message handled now came
  // before its answer, so it answers what the tap asked (the devserver answers in order).
  opened_on_answer_ = is_open && tap_asked_ && GameNetHandlingMessage() && reach_echo_.Pending();
}

bool DevGallery::SettlingAfterTap() {
  if (reach_frame_) {  // the frame after a tap, whatever else holds
    reach_frame_ = false;
    return true;
  }
  if (way_limit_.Passed()) return false;
  if (reach_echo_.Pending()) return true;
  // A tap that opened its window settles no longer once the window stands still: what the
  // settle waits for (a panel moving in) is over. A tap that only unfolds settles its whole time.
  if (!reach_opens_.empty()) {
    const auto* opened = dynamic_cast<const XuiBaseView*>(ViewOf(reach_opens_));
    if (opened && opened->IsOpen() && !opened->IsLoading() && opened->IsLoadedIndex(opened->GetShowIndex()) &&
        FlushesDelivered(*opened) && !RootMoving(*opened))
      return false;
  }
  return Status::NowTime < reach_settle_until_;
}

void DevGallery::Update(double now_time, double) {
  const auto now = std::chrono::steady_clock::now();
  if (state_ > State::Settle) {
    const double spent = std::chrono::duration<double>(now - last_update_).count();
    state_seconds_[static_cast<size_t>(state_)] += spent;
    // A restore runs after its window's last shot, which moved `next_` on.
    const size_t shot = state_ == State::Restoring ? next_ - 1 : next_;
    if (state_ != State::Next && shot < shots_.size()) view_seconds_[shots_[shot].view_name][static_cast<size_t>(state_)] += spent;
  }
  last_update_ = now;
  switch (state_) {
    case State::WaitWorld:
      if (!InWorld()) return;
      if (GuideCtrl::Instance) GuideCtrl::Instance->is_auto_task = false;
      if (ViewManager::Instance) ViewManager::Instance->CloseAllView();
      settle_until_ = now_time + kSettleSeconds;
      state_ = State::Settle;
      return;
    case State::Settle:
      if (now_time < settle_until_) return;
      BuildShots();
      first_shot_ = std::chrono::steady_clock::now();
      state_ = State::Next;
      [[fallthrough]];
    case State::Next:
      if (next_ >= shots_.size()) {
        Finish();
        return;
      }
      StartShot();
      return;
    case State::Staging:
      Stage();
      return;
    case State::Reaching:
      Reach();
      return;
    case State::Loading:
      WaitLoaded();
      return;
    case State::Restoring:
      Restore();
      return;
    case State::Done:
      return;
  }
}

void DevGallery::BuildShots() {
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  // The shipped stages are made in the world: the times they send follow the server's clock as
  // the client has it, whatever the machine's clock reads. A stage a test set stays.
  std::map<std::string, GalleryStage> stages = DevGalleryStages();
  for (auto& [name, stage] : stages_) stages[name] = std::move(stage);
  stages_ = std::move(stages);
  ViewManager* vm = ViewManager::Instance;
  if (!vm) return;
  kept_open_ = vm->GetOpenViewList();
  hide_before_ = vm->hideMainUICount();
  for (const std::string& name : vm->GetViewNames()) {
    const auto* xui = dynamic_cast<const XuiBaseView*>(vm->GetView(name));
    const std::vector<int> tabs = xui ? DeclaredTabs(*xui) : std::vector<int>{};
    const auto stage = stages_.find(name);
    if (tabs.empty()) {
      // A window without tabs may have pages too, under tab 0.
      shots_.push_back({name, std::nullopt, true});
      if (stage == stages_.end()) continue;
      for (const GalleryStage::Page& page : stage->second.pages) {
        if (page.tab != 0) continue;
        shots_.back().last_of_view = false;
        shots_.push_back({name, std::nullopt, true, page.name});
      }
      continue;
    }
    const size_t first = shots_.size();
    for (int tab : tabs) {
      shots_.push_back({name, tab, false});
      if (stage == stages_.end()) continue;
      for (const GalleryStage::Page& page : stage->second.pages)
        if (page.tab == tab) shots_.push_back({name, tab, false, page.name});
    }
    if (shots_.size() > first) shots_.back().last_of_view = true;
  }
  // Then the windows only their stages can reach, in name order.
  for (const auto& [name, stage] : stages_) {
    if (!Nameless(name)) continue;
    shots_.push_back({name, std::nullopt, true});
    for (const GalleryStage::Page& page : stage.pages) {
      if (page.tab != 0) continue;
      shots_.back().last_of_view = false;
      shots_.push_back({name, std::nullopt, true, page.name});
    }
  }
  // The stages give the role what their windows show, and some keep a piece or two: the role's
  // bag gets room for all of them before the first (the stages that keep items are named at
  // their end), so no later stage's items are refused by a full bag.
  if (!shots_.empty()) {
    GalleryStage& first = stages_[shots_.front().view_name];
    first.controls.insert(first.controls.begin(),
                          "attr?attrs=" + HttpClient::UrlEncode("{\"" + std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_BAG_GRID_COUNT)) +
                                                                "\":" + std::to_string(kBagCells) + "}"));
  }
  Log("[DevGallery] ", shots_.size(), " pictures of ", vm->GetViewNames().size(), " windows into ", dir_);
}

std::string DevGallery::NewErrors() const {
  return logging::ErrorLineCount() > errors_before_ ? logging::LastErrorLine() : std::string();
}

void DevGallery::StartShot() {
  const Shot& shot = shots_[next_];
  current_ = Entry{};
  current_.view_name = shot.view_name;
  current_.tab = shot.tab;
  current_.page = shot.page;
  page_shown_ = false;
  page_window_.clear();
  errors_before_ = logging::ErrorLineCount();
  frames_ = 0;
  awaiting_open_ = false;
  // A nameless window may not exist before its stage has made it.
  if (!ViewOf(shot.view_name) && !Nameless(shot.view_name)) {
    EndShot("no longer registered");
    return;
  }
  current_was_open_ = std::find(kept_open_.begin(), kept_open_.end(), shot.view_name) != kept_open_.end();
  // A window's stage runs before its first tab; later tabs find the window staged and open. The
  // gate is asked after the stage, which may give the role what the window's function needs.
  const auto stage = stages_.find(shot.view_name);
  const bool first_tab = next_ == 0 || shots_[next_ - 1].view_name != shot.view_name;
  stage_ = stage != stages_.end() ? &stage->second : nullptr;
  if (stage_ && stage_->keep_open) current_was_open_ = true;
  if (first_tab) bag_at_stage_ = BagRecords();
  if (stage_ && first_tab) {
    control_next_ = 0;
    control_waiting_ = false;
    control_failed_.clear();
    echo_sent_ = false;
    state_ = State::Staging;
    Stage();
    return;
  }
  OpenShot();
}

bool DevGallery::AskControls(const std::vector<std::string>& controls) {
  if (control_waiting_) return false;
  if (control_next_ < controls.size() && control_failed_.empty()) {
    AskControl(controls[control_next_++]);
    return false;
  }
  return true;
}

void DevGallery::AskControl(const std::string& control) {
  std::string base = Settings::GetString("dev_control_url");
  if (base.empty() || !HttpClient::Instance) {
    control_failed_ = "needs the devserver's development controls (the setting dev_control_url)";
    return;
  }
  if (base.back() != '/') base += '/';
  const std::string url =
      base + control + (control.find('?') == std::string::npos ? "?" : "&") + "account=" + HttpClient::UrlEncode(account_);
  control_waiting_ = true;
  HttpClient::Instance->Request(url, "", [this, alive = alive_, control](const std::string&, const std::string&, const char* data, long size) {
    if (!*alive) return;
    control_waiting_ = false;
    const std::string reply = size > 0 && data ? std::string(data, static_cast<size_t>(size)) : std::string();
    // "ok 0": the devserver had no connection of the account to act on.
    if (reply.rfind("ok", 0) != 0 || reply == "ok 0")
      control_failed_ = "the devserver's control " + control.substr(0, control.find('?')) + " failed" +
                        (reply.empty() ? std::string() : ": " + reply);
  });
}

void DevGallery::Stage() {
  // The wait for the state starts once the last control has answered.
  if (!AskControls(stage_->controls)) {
    StartWait();
    return;
  }
  if (!control_failed_.empty()) {
    EndShot(control_failed_);
    return;
  }
  // What the controls made the devserver send on the game connection is in before the window.
  if (AwaitEcho()) {
    if (TimedOut()) EndShot("the devserver did not answer after its controls");
    return;
  }
  if (stage_->ready && !stage_->ready()) {
    if (TimedOut()) EndShot("the state it shows did not arrive");
    return;
  }
  OpenShot();
}

void DevGallery::OpenShot() {
  const Shot& shot = shots_[next_];
  ViewManager* vm = ViewManager::Instance;
  const bool ungated = Nameless(shot.view_name) || (stage_ && stage_->past_gate && stage_->open == GalleryStage::Open::ByCall);
  const CanShowResult gate = ungated ? CanShowResult{} : vm->CanShowUi(shot.view_name, shot.tab);
  if (!gate.allowed) {
    EndShot(gate.reason.empty() ? "the function-opening gate says no" : "the function-opening gate says no: " + gate.reason);
    return;
  }
  const GalleryStage::Open open = stage_ ? stage_->open : GalleryStage::Open::ByGallery;
  const BaseView* shown = ViewOf(shot.view_name);
  const bool is_open = shown && shown->IsOpen();
  const bool first_of_view = next_ == 0 || shots_[next_ - 1].view_name != shot.view_name;
  if (current_was_open_) current_.way = kOpenFromStart;
  else if (open == GalleryStage::Open::Itself) current_.way = kOpenedByWorld;
  else {
    current_.way = kOpenedByName;
    if (open == GalleryStage::Open::ByCall) current_.way_why = "its stage opens it by a call";
  }
  bool loading = true;
  const bool opened = Guarded([&] {
    if (open == GalleryStage::Open::Itself && !is_open) {
      awaiting_open_ = true;
    } else if (open == GalleryStage::Open::ByCall && !is_open) {
      if (!stage_->call || !stage_->call()) {
        EndShot("could not be opened in this state");
        loading = false;
      }
      if (loading) {
        // A call that asks the devserver for what the window shows opens it when the answer comes.
        const BaseView* called = ViewOf(shot.view_name);
        awaiting_open_ = !called || !called->IsOpen();
      }
    } else if (open == GalleryStage::Open::ByGallery && !current_was_open_ && !Nameless(shot.view_name)) {
      // The player's way first; Reach opens by name when it does not get there.
      reach_taps_ = 0;
      reach_frame_ = false;
      reach_settle_until_ = 0;
      reach_echo_.Reset();
      tap_asked_ = false;
      opened_on_answer_ = false;
      tab_tapped_ = false;
      switch_tapped_ = false;
      way_step_ = 0;
      way_step_taps_ = 0;
      on_tab_way_ = false;
      // A player first closes what the world put over the HUD (a quick-wear offer, a watched
      // listing's tip, and the window itself when a message of the stage opened it and its stage
      // knows a way of taps to it), which would take the taps; the way then opens the window as
      // the player's taps do.
      const auto* own = dynamic_cast<const XuiBaseView*>(shown);
      const bool world_opened = is_open && first_of_view && own && !own->WasOpenedByTap() && stage_ && !stage_->way.empty();
      if ((!is_open || world_opened) && vm)
        for (const std::string& name : vm->GetOpenViewList())
          if (name != ViewName::MainUi && (name != shot.view_name || world_opened) && !(stage_ && name == stage_->way_from))
            vm->Close(name);
      StartWayStep();
      if (!is_open || world_opened) reached_view_.clear();
      state_ = State::Reaching;
      loading = false;
      Reach();
    } else if (open != GalleryStage::Open::ByGallery && is_open && first_of_view && !current_was_open_ &&
               (!shot.tab || (dynamic_cast<const XuiBaseView*>(shown) &&
                              dynamic_cast<const XuiBaseView*>(shown)->GetShowIndex() == *shot.tab))) {
      // What the stage did (its controls, a message they sent) opened the window already.
      current_.way = kOpenedByWorld;
      current_.way_why.clear();
    } else if (is_open && !first_of_view && Nameless(shot.view_name)) {
      // A later page of a window without a name: it stands open from its first picture, and no
      // name opens it.
      current_.way = kOpenedByName;
    } else if (!current_was_open_ || shot.tab) {
      loading = false;
      OpenByName("not sought by taps");
    }
  });
  if (opened && loading) BeginLoading();
}

void DevGallery::BeginLoading() {
  frames_ = 0;
  echo_sent_ = false;
  shown_at_ = Status::NowTime;
  StartWait();
  state_ = State::Loading;
}

bool DevGallery::Guarded(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const std::exception& e) {
    current_.error = std::string("threw while opening: ") + e.what();
  } catch (...) {
    current_.error = "threw while opening";
  }
  EndShot("threw while opening");
  return false;
}

void DevGallery::Reach() {
  const Shot& shot = shots_[next_];
  ViewManager* vm = ViewManager::Instance;
  auto* xui = dynamic_cast<XuiBaseView*>(ViewOf(shot.view_name));
  if (!vm || !xui || !Director::Instance) {
    OpenByName("no window to tap to");
    return;
  }
  if (SettlingAfterTap()) return;
  // A guide's layer takes every touch but its target's: the gallery skips it, as a player may.
  if (GuideCtrl::Instance && GuideCtrl::Instance->GetView() &&
      (GuideCtrl::Instance->IsFuncGuideing() || GuideCtrl::Instance->GetView()->IsOpen())) {
    GuideCtrl::Instance->GetView()->EndGuide();
    reach_frame_ = true;
    return;
  }
  if (PassFuncOpenTip()) return;
  try {
    if (xui->IsOpen()) {
      // Opened by the gallery's own taps now, or reached so for an earlier tab.
      const bool answered = opened_on_answer_ && !xui->WasOpenedByTap();
      if ((xui->WasOpenedByTap() || answered) && reach_taps_ > 0) {
        if (reached_view_ != shot.view_name) open_at_reach_ = vm->GetOpenViewList();
        reached_view_ = shot.view_name;
      }
      const bool window_reached = reached_view_ == shot.view_name;
      if (!shot.tab || xui->GetShowIndex() == *shot.tab) {
        if (!window_reached) {
          OpenByName(xui->WasOpenedByTap() ? "it was open before the taps" : "it opened without a tap");
          return;
        }
        current_.way = kReachedByTaps;
        if (answered) current_.way_why = "the server's answer to the last tap opened it";
        BeginLoading();
        return;
      }
      const std::vector<GalleryStage::Tap>* tab_way = nullptr;
      if (stage_)
        if (const auto it = stage_->tab_ways.find(*shot.tab); it != stage_->tab_ways.end()) tab_way = &it->second;
      if (window_reached && tab_way) {
        if (!on_tab_way_) {  // the window's own way, when it had one, is behind
          on_tab_way_ = true;
          way_step_ = 0;
          StartWayStep();
        }
        if (!ReachByWay(*tab_way)) OpenByName(way_why_);
        return;
      }
      Node* toggle = tab_tapped_ ? nullptr : TabToggle(*xui, shot.view_name, *shot.tab);
      if (!window_reached || !OnScreen(toggle)) {
        OpenByName(!window_reached ? "the window was not reached by taps" : "its tab has no toggle on the strip");
        return;
      }
      // A popup the world put up (a quick-wear offer for a piece the stage gave, come up as the
      // window was reached or since) stands over the strip: a player closes it before tapping the
      // tab. Windows the taps opened on the way stay.
      for (const std::string& name : vm->GetOpenViewList()) {
        if (name == ViewName::MainUi || name == shot.view_name || (stage_ && name == stage_->way_from)) continue;
        const auto* other = dynamic_cast<const XuiBaseView*>(vm->GetView(name));
        const bool before = std::find(open_at_reach_.begin(), open_at_reach_.end(), name) != open_at_reach_.end();
        if (!before || (other && !other->WasOpenedByTap())) vm->Close(name);
      }
      tab_tapped_ = true;
      TapOnWay(toggle);
      AfterTap(0);
      return;
    }
    if (stage_ && !stage_->way.empty()) {
      if (!ReachByWay(stage_->way)) OpenByName(way_why_);
      return;
    }
    if (reach_taps_ >= kReachTaps) {
      OpenByName("the HUD's taps did not open it" + OpenWindowsNote());
      return;
    }
    const auto [node, next] = vm->GetUiNode(ViewName::MainUi, shot.view_name);
    (void)next;
    if (!OnScreen(node) || UnderFunctionPanel(node)) {
      // An icon the HUD has not shown yet (it lays its icons out after a level change) gets its
      // time; one of the layout not shown, or under the function panel, comes in by the layout
      // switch.
      if (node && !Shown(node) && !way_limit_.Passed()) return;
      if (SwapLayoutFor(node)) return;
      OpenByName(!node ? "no HUD way leads to it" : Shown(node) ? "its HUD icon stands beside the screen or under the function panel" + OpenWindowsNote() : "its HUD icon stays hidden");
      return;
    }
    switch_tapped_ = false;
    // A window the world put up since the reach began (a quick-wear offer a second after the
    // stage's items came) takes the touches: a player closes it before tapping the icon.
    for (const std::string& name : vm->GetOpenViewList())
      if (name != ViewName::MainUi && name != shot.view_name && !(stage_ && name == stage_->way_from)) vm->Close(name);
    TapOnWay(node);
    AfterTap(kReachSettleSeconds, shot.view_name);
  } catch (const std::exception& e) {
    current_.error = std::string("threw while tapping its way: ") + e.what();
    EndShot("threw while opening");
  }
}

bool DevGallery::PassFuncOpenTip() {
  FuncOpenPreviewCtrl* ctrl = FuncOpenPreviewCtrl::Instance;
  FuncOpenPreviewViewTip* tip = ctrl ? ctrl->GetTipView() : nullptr;
  if (!tip || !RoleData::Instance) return false;
  if (!tip->IsOpen()) {
    // The next tip comes up as the one before closes: the taps wait for it while one is due.
    const FuncOpenAwardEntry* next = ctrl->GetData()->GetNextGuideCfg().first;
    const bool due = next && next->needLevel <= RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL);
    return due && !way_limit_.Passed();
  }
  // One tap for each tip; one that does not take it closes by its own countdown.
  Node* panel = tip->GetWidget("layout_func_open");
  if (tip->GetFuncId() != tip_tapped_ && OnScreen(panel)) {
    tip_tapped_ = tip->GetFuncId();
    TapCentre(panel);
  }
  reach_frame_ = true;
  return true;
}

bool DevGallery::ReachByWay(const std::vector<GalleryStage::Tap>& way) {
  if (way_step_ >= way.size()) {  // the last tap's answer may come late
    way_why_ = "the last tap of its way did not open it" + OpenWindowsNote();
    return !way_limit_.Passed();
  }
  const GalleryStage::Tap& step = way[way_step_];
  ViewManager& vm = *ViewManager::Instance;
  auto next_step = [&] {
    ++way_step_;
    way_step_taps_ = 0;
    switch_tapped_ = false;
    StartWayStep();
  };
  if (!step.hud.empty()) {
    if (vm.IsOpen(step.hud)) {
      next_step();
      return true;
    }
    Node* icon = vm.GetUiNode(ViewName::MainUi, step.hud).first;
    if (way_step_taps_ < kReachTaps && SwapLayoutFor(icon)) return true;
    if (way_step_taps_ >= kReachTaps || !OnScreen(icon)) {
      way_why_ = "the HUD did not lead to " + step.hud + OpenWindowsNote();
      return false;
    }
    ++way_step_taps_;
    TapOnWay(icon);
    // The next step taps inside the window this one opens, which may still wait for what it asked
    // the devserver as it loaded: that settles its whole time.
    AfterTap(kReachSettleSeconds);
    return true;
  }
  Node* node = step.node ? step.node() : nullptr;
  if (SwapLayoutFor(node)) return true;
  if (!OnScreen(node)) {
    way_why_ = "step " + std::to_string(way_step_ + 1) + " of its way did not show" + OpenWindowsNote();
    // Before the way's first tap nothing of it is open: a window the world put up since the
    // reach began (one that opens by itself when the server's day changes) stands over the
    // scene, and a player closes it first.
    if (way_step_ == 0 && next_ < shots_.size())
      for (const std::string& name : vm.GetOpenViewList())
        if (name != ViewName::MainUi && name != shots_[next_].view_name && !(stage_ && name == stage_->way_from)) vm.Close(name);
    return !way_limit_.Passed();
  }
  TapOnWay(node);
  next_step();
  AfterTap(0);
  return true;
}

bool DevGallery::SwapLayoutFor(const Node* node) {
  if (!Shown(node) || (OnScreen(node) && !UnderFunctionPanel(node)) || InOtherWindow(node)) return false;
  if (switch_tapped_) return !way_limit_.Passed();
  Node* layout_switch = ViewManager::Instance->GetUiNode(ViewName::MainUi, "chat_control").first;
  if (!OnScreen(layout_switch)) return false;
  switch_tapped_ = true;
  ++reach_taps_;
  TapCentre(layout_switch);
  reach_frame_ = true;
  return true;
}

void DevGallery::OpenByName(const std::string& why) {
  const Shot& shot = shots_[next_];
  if (!current_was_open_) {
    current_.way = kOpenedByName;
    current_.way_why = why;
  }
  // A tab whose own way failed leaves the window as the player reached it: its later tabs are
  // still sought on its strip.
  const BaseView* shown = ViewOf(shot.view_name);
  if (!(shot.tab && reached_view_ == shot.view_name && shown && shown->IsOpen())) reached_view_.clear();
  bool refused = false;
  if (!Guarded([&] { refused = !ViewManager::Instance->Open(shot.view_name, shot.tab); })) return;
  if (refused) {
    EndShot("refused to open");
    return;
  }
  BeginLoading();
}

void DevGallery::Restore() {
  if (!AskControls(stage_->restore)) {
    StartWait();
    return;
  }
  if (!restored_) {
    // What the restore controls made the devserver send is in before the restored state is read;
    // a restored state that does not come within the wait is left as it is.
    if (control_failed_.empty() && AwaitEcho() && !TimedOut()) return;
    if (control_failed_.empty() && stage_->restored && !stage_->restored() && !TimedOut()) return;
    if (!control_failed_.empty()) ErrorLog("[DevGallery] ", shots_[next_ - 1].view_name, ": ", control_failed_);
    restored_ = true;
    settle_until_ = Status::NowTime + kSettleSeconds;
  }
  // What the restore makes the world open by itself (the quick-equip popup after a level change
  // offers the bag's equipment again) comes while the world settles: it is closed before the
  // next window, so no stage leaves it to the pictures after or to the end.
  if (Status::NowTime < settle_until_) return;
  CloseOthers();
  NoteBagGrowth(shots_[next_ - 1].view_name);
  stage_ = nullptr;
  state_ = State::Next;
}

size_t DevGallery::BagRecords() { return ItemData::Instance ? ItemData::Instance->GetBagItemDataList().size() : 0; }

// A stage that leaves the bag fuller than it found it fills it for every stage after: with the
// bag full, later stages' items are refused.
void DevGallery::NoteBagGrowth(const std::string& view_name) const {
  const size_t now = BagRecords();
  if (now > bag_at_stage_) Log("[DevGallery] ", view_name, " left ", now - bag_at_stage_, " more records in the bag (", now, ")");
}

void DevGallery::WaitLoaded() {
  BaseView* view = ViewOf(page_window_.empty() ? current_.view_name : page_window_);
  if (awaiting_open_) {
    // The world opens this one (a window the world makes may not exist before): it gets its time
    // to do so.
    if (!view || !view->IsOpen()) {
      if (TimedOut()) EndShot("the world did not open it");
      return;
    }
    awaiting_open_ = false;
    frames_ = 0;
    shown_at_ = Status::NowTime;
    StartWait();
  }
  if (!view || !view->IsOpen()) {
    current_.error = NewErrors();
    EndShot(frames_ == 0 ? "does not stay open in this state" : "closed itself while loading");
    return;
  }
  ++frames_;
  auto* xui = dynamic_cast<XuiBaseView*>(view);
  if (!xui) {
    EndShot("not a window that can be drawn");
    return;
  }
  const int tab = current_.tab.value_or(xui->GetShowIndex());
  const bool loaded = !xui->IsLoading() && (xui->IsLoadedIndex(tab) || xui->IsLoaded());
  // Flushes for index 0 that came while the window was closed wait for the next delivery the
  // window arms: the picture shows the window as a player would see it, without them.
  const bool flushed = FlushesDelivered(*xui);
  // Two frames more after it loaded and flushed: actions started by the flush take their first step.
  static constexpr int kAfterLoad = 2;
  // An entrance (a slide or a fade of the window's root) ends before the picture; an endless
  // action on the root is given a second of the client's clock.
  static constexpr double kEntranceSeconds = 1;
  const bool entering = RootMoving(*xui) && Status::NowTime - shown_at_ < kEntranceSeconds;
  if (loaded && flushed) {
    if (!current_.page.empty() && !page_shown_) {
      page_shown_ = true;
      frames_ = 0;
      echo_sent_ = false;
      shown_at_ = Status::NowTime;
      StartWait();
      if (stage_)
        for (const GalleryStage::Page& page : stage_->pages)
          if (page.tab == current_.tab.value_or(0) && page.name == current_.page && page.show) {
            page.show();
            page_window_ = page.window;
            // The window the press opens may come a few frames later (after the page it presses
            // on has built): it gets its time to open.
            if (!page_window_.empty()) awaiting_open_ = true;
          }
      return;
    }
    // What the window asked the devserver for as it opened and loaded has been answered, and
    // its flushes delivered, before the picture.
    if (AwaitEcho()) {
      if (TimedOut()) EndShot("the devserver did not answer while it loaded");
      return;
    }
    const bool settled = !stage_ || !stage_->settled || stage_->settled() || TimedOut();
    if (current_.file.empty() && frames_ > kAfterLoad && !entering && settled) {
      Capture(xui);
      EndShot();
    }
    return;
  }
  if (TimedOut()) {
    current_.error = NewErrors();
    std::string what = !loaded ? (xui->IsLoading() ? "still loading" : "tab " + std::to_string(tab) + " not loaded")
                               : "flushes still pending";
    EndShot("did not finish loading (" + what + ")");
  }
}

void DevGallery::Capture(XuiBaseView* view) {
  Node* root = view->GetRealRootNode();
  if (!root || !Director::Instance) {
    current_.reason = "has no root to draw";
    return;
  }
  // Not culled: a text off the screen counts in the figures (the renderer draws only the screen).
  DrawList list;
  const int w = Director::Instance->GetScreenWidth(), h = Director::Instance->GetScreenHeight();
  list.view = Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
  const Node* parent = root->getParent();
  root->visit(list, parent ? parent->getNodeToWorldTransform() : AffineTransform{}, 255, false, nullptr);
  // The window's own box; a window that lets touches through to the world (the HUD), or one
  // without a layout that builds its widgets on a root of no size (a popup list), is the screen.
  const Node* content = view->GetRootNode() ? view->GetRootNode() : root;
  const Size own = content->getContentSize();
  const Rect window = view->can_penetrate || own.width <= 0 || own.height <= 0
                          ? list.view
                          : content->getNodeToWorldTransform().boundsOf(own);
  current_.figures = MeasureGalleryFigures(list, window, list.view);
  SoftwareRenderer renderer;
  renderer.Render(list, w, h);
  const std::string file = PictureName(current_.view_name, current_.tab, current_.page);
  if (!renderer.SavePng(dir_ + "/" + file)) {
    current_.reason = "the picture could not be written";
    return;
  }
  if (IsBlank(renderer.pixels())) {
    // A popup with nothing to offer in this world shows nothing: a reason, not a picture.
    std::error_code ec;
    std::filesystem::remove(dir_ + "/" + file, ec);
    current_.blank = true;
    current_.reason = "draws nothing in this state";
    return;
  }
  current_.file = file;
}

void DevGallery::EndShot(std::string reason) {
  // A wait given up leaves no heartbeat awaited.
  echo_.Reset();
  reach_echo_.Reset();
  if (current_.error.empty()) current_.error = NewErrors();
  if (!reason.empty() && current_.reason.empty()) current_.reason = std::move(reason);
  const Shot& shot = shots_[next_];
  // The window closes after its last tab, and at once after an error or a refusal.
  if (!current_was_open_ && (shot.last_of_view || !current_.error.empty() || current_.file.empty())) {
    try {
      CloseView(shot.view_name);
    } catch (const std::exception& e) {
      if (current_.error.empty()) current_.error = std::string("threw while closing: ") + e.what();
    } catch (...) {
      if (current_.error.empty()) current_.error = "threw while closing";
    }
    CloseOthers();
  }
  if (!current_.error.empty()) ErrorLog("[DevGallery] ", current_.view_name, ": ", current_.error);
  entries_.push_back(std::move(current_));
  current_ = Entry{};
  ++next_;
  state_ = State::Next;
  if (stage_ && shot.last_of_view && (!stage_->restore.empty() || stage_->restored)) {
    control_next_ = 0;
    control_waiting_ = false;
    control_failed_.clear();
    restored_ = false;
    echo_sent_ = false;
    StartWait();
    state_ = State::Restoring;
  } else if (shot.last_of_view) {
    NoteBagGrowth(shot.view_name);
    stage_ = nullptr;
  }
}

// Windows a window opened beside itself close with it.
void DevGallery::CloseOthers() {
  ViewManager* vm = ViewManager::Instance;
  if (!vm) return;
  for (const std::string& name : vm->GetOpenViewList()) {
    if (std::find(kept_open_.begin(), kept_open_.end(), name) != kept_open_.end()) continue;
    try {
      vm->Close(name);
    } catch (...) {
      ErrorLog("[DevGallery] ", name, " threw while closing");
    }
  }
}

void DevGallery::Finish() {
  state_ = State::Done;
  hide_after_ = ViewManager::Instance ? ViewManager::Instance->hideMainUICount() : 0;
  index_written_ = WriteIndex();
  size_t pictures = 0;
  for (const Entry& e : entries_) pictures += e.file.empty() ? 0 : 1;
  if (index_written_)
    Log("[DevGallery] ", pictures, " pictures and ", entries_.size() - pictures, " reasons written to ", dir_, "/index.html");
  else
    ErrorLog("[DevGallery] cannot write ", dir_, "/index.html");
  // Wall-clock seconds: what a run of the gallery costs, and each picture on average.
  using Seconds = std::chrono::duration<double>;
  const auto now = std::chrono::steady_clock::now();
  const double shooting = Seconds(now - first_shot_).count(), whole = Seconds(now - created_).count();
  const double each = shots_.empty() ? 0.0 : shooting / static_cast<double>(shots_.size());
  Log("[DevGallery] ", FormatText("%d shots in %.1f s, %.3f s a shot; %.1f s with the way into the world",
                                  shots_.size(), shooting, each, whole));
  auto in = [this](State s) { return state_seconds_[static_cast<size_t>(s)]; };
  Log("[DevGallery] ", FormatText("of it: %.1f s staging, %.1f s reaching by taps, %.1f s loading, %.1f s restoring",
                                  in(State::Staging), in(State::Reaching), in(State::Loading), in(State::Restoring)));
  std::vector<std::pair<double, std::string>> slowest;
  for (const auto& [name, seconds] : view_seconds_) {
    double sum = 0;
    for (double s : seconds) sum += s;
    slowest.emplace_back(sum, name);
  }
  std::sort(slowest.begin(), slowest.end(), std::greater<>());
  std::string named;
  for (size_t i = 0; i < slowest.size() && i < kSlowestNamed; ++i) {
    const auto& by_state = view_seconds_[slowest[i].second];
    auto at = [&by_state](State st) { return by_state[static_cast<size_t>(st)]; };
    named += (i ? ", " : "") + slowest[i].second +
             FormatText(" %.1f s (%.1f staging, %.1f reaching, %.1f loading, %.1f restoring)", slowest[i].first,
                        at(State::Staging), at(State::Reaching), at(State::Loading), at(State::Restoring));
  }
  if (!named.empty()) Log("[DevGallery] the slowest windows: ", named);
  if (hide_after_ != hide_before_)
    ErrorLog("[DevGallery] the HUD-hide count went from ", hide_before_, " to ", hide_after_);
  if (MainLoop::Instance) MainLoop::Instance->RequestQuit();
}

bool DevGallery::WriteIndex() const {
  std::ofstream out(dir_ + "/index.html", std::ios::trunc);
  if (!out) return false;
  out << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Window gallery</title>\n"
         "<style>body{font-family:sans-serif;background:#222;color:#ddd}figure{display:inline-block;margin:8px}"
         "img{width:568px;border:1px solid #555}.note{color:#f88}.way{color:#8c8}.marked img{border:2px solid #f44}"
         "figcaption{max-width:568px}.figures{color:#999;font-size:small}.marked .figures{color:#f88}</style></head><body>\n"
         "<h1>Window gallery</h1>\n";
  std::vector<std::string> marked;
  for (const Entry& e : entries_)
    if (!e.file.empty() && e.figures.marked()) marked.push_back(Label(e));
  out << "<p class=\"figures\">Figures of each picture: the share of its texts that wrapped past their lines, that lie "
         "outside the window, and that another node covers. Marked: "
      << marked.size();
  for (size_t i = 0; i < marked.size(); ++i) out << (i ? ", " : ": ") << HtmlEscape(marked[i]);
  out << "</p>\n<h2>Pictures</h2>\n";
  auto share = [](int n, int of) { return std::to_string(of > 0 ? (n * 100 + of - 1) / of : 0) + "%"; };
  for (const Entry& e : entries_) {
    if (e.file.empty()) continue;
    const std::string label = Label(e);
    const GalleryFigures& f = e.figures;
    out << "<figure" << (f.marked() ? " class=\"marked\"" : "") << "><img src=\"" << HtmlEscape(e.file) << "\" alt=\""
        << HtmlEscape(label) << "\"><figcaption>" << HtmlEscape(label);
    if (!e.way.empty())
      out << " <span class=\"" << (e.way == kOpenedByName ? "note" : "way") << "\">" << HtmlEscape(e.way)
          << (e.way_why.empty() ? "" : ": " + HtmlEscape(e.way_why)) << "</span>";
    if (!e.error.empty()) out << " <span class=\"note\">error: " << HtmlEscape(e.error) << "</span>";
    out << "<br><span class=\"figures\">" << f.texts << " texts: wrapped " << share(f.wrapped, f.texts) << ", outside "
        << share(f.outside, f.texts) << ", covered " << share(f.covered, f.texts);
    for (const std::string& n : f.notes) out << "<br>" << HtmlEscape(n);
    out << "</span></figcaption></figure>\n";
  }
  out << "<h2>Without a picture</h2>\n<ul>\n";
  for (const Entry& e : entries_) {
    if (!e.file.empty()) continue;
    const std::string label = Label(e);
    out << "<li>" << HtmlEscape(label) << ": " << HtmlEscape(e.reason);
    if (!e.error.empty()) out << " <span class=\"note\">error: " << HtmlEscape(e.error) << "</span>";
    out << "</li>\n";
  }
  out << "</ul>\n</body></html>\n";
  return static_cast<bool>(out);
}
