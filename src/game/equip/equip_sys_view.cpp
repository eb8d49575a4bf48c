// The refinement window's frame: settings and layout rows, the two bars with their red dots and
// the sub-tab visibility rules, the routing to the tabs, the effect player and the guide hook.
#include "game/equip/equip_sys_view.h"

#include <algorithm>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/common/frame_time.h"
#include "game/common/res_path.h"
#include "game/equip/equip_sys_data.h"
#include "game/three_countries/three_countries_data.h"
#include "platform/host/animate_sprite.h"
#include "runtime/event_types.h"
#include "runtime/ui/accordion_custom.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/num_keypad.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr int kEffectZ = 9999;

// Reminder of each tab, in tab order.
constexpr const char* kTabReminds[EquipSysView::kTabCount] = {
    RemindName::EquipSysStrength, RemindName::EquipmentQiangHuaHc, RemindName::EquipSysProgress,
    RemindName::EquipSysJueXing,  RemindName::EquipSysMoHua,        RemindName::EquipSysFuHun};

// Null until the controller exists, so callers test the result before reading dots or tab rules
// from it.
EquipSysData* Model() { return EquipSysCtrl::Instance ? EquipSysCtrl::Instance->data.get() : nullptr; }

// The language table decides how many sub-tab buttons are built, capped at kSubTabCount because
// TabOfSubEntry knows no entry beyond it. A table with 3 entries gives 3, one with 7 gives 5, and
// a missing or empty table gives the full 5.
int SubTabCount() {
  if (!Language::Instance) return EquipSysView::kSubTabCount;
  TextNode::Ptr n = Language::Instance->FindAt({"EquipSys", "TabbarHoriGroup"});
  const int shipped = n ? static_cast<int>(n->Count()) : 0;
  return shipped > 0 ? std::min(shipped, EquipSysView::kSubTabCount) : EquipSysView::kSubTabCount;
}

}  // namespace

// These checks tie the window's tab numbers to the indexes TabIndex gives for the named tabs; a
// renumbering on either side stops the build instead of opening the wrong tab.
static_assert(EquipSysView::Tab::Strengthen == TabIndex::Of("equip_sys_strengthen"));
static_assert(EquipSysView::Tab::Advance == TabIndex::Of("equip_sys_progress"));
static_assert(EquipSysView::Tab::JueXing == TabIndex::Of("equip_view_juexing"));
static_assert(EquipSysView::Tab::MoHua == TabIndex::Of("equip_view_mohua"));
static_assert(EquipSysView::Tab::FuHun == TabIndex::Of("equip_view_fuhun"));

// Entry 0 is a filler so that entries count from 1. Compose is left out because it sits on the
// main bar, so the numbers drift apart after the first entry: entry 2 is tab 3 and entry 5 is tab
// 6. Anything outside 1 to 5 gives 0.
int EquipSysView::TabOfSubEntry(int entry) {
  static constexpr int kTabs[] = {0, Tab::Strengthen, Tab::Advance, Tab::JueXing, Tab::MoHua, Tab::FuHun};
  return entry >= 1 && entry <= kSubTabCount ? kTabs[entry] : 0;
}

// Inverts TabOfSubEntry by trying each entry, so the pairing is kept in one table. Tab 4 gives
// entry 3; compose (2) matches no entry and gives 0, which callers read as nothing to light on the
// refine bar.
int EquipSysView::SubEntryOfTab(int tab) {
  for (int e = 1; e <= kSubTabCount; ++e)
    if (TabOfSubEntry(e) == tab) return e;
  return 0;
}

// kTabReminds is indexed from 0 and tabs from 1, hence the t - 1. An unknown name gives 0, and
// ChangeRemind then ignores the reminder.
int EquipSysView::TabOfRemind(const std::string& remind_name) {
  for (int t = 1; t <= kTabCount; ++t)
    if (remind_name == kTabReminds[t - 1]) return t;
  return 0;
}

EquipSysView::EquipSysView() : XuiBaseView(ViewName::EquipSysView) {
  SetModal(true);
  is_any_click_close = true;
  def_index = Tab::Strengthen;
  texture_path_list = {"res/xui/f_role.png",   "res/xui/newStrength.png", "res/xui/four_inages.png",
                       "res/xui/common.png",   "res/xui/f_equipment.png", "res/xui/title.png"};
  const std::vector<int> every = {1, 2, 3, 4, 5, 6};
  // Each row names a layout file, a record in it and the tabs that use it; the first three rows
  // serve all six tabs, the rest one tab each.
  config_tab = {{"common_new_ui_cfg", 1, every},
                {"common_new_ui_cfg", 2, every},
                {"equip_sys_ui_cfg", 10, every},
                {"equip_sys_ui_cfg", 1, {Tab::Strengthen}},
                {"equip_sys_ui_cfg", 2, {Tab::Advance}},
                {"equmemnt_compose_ui_cfg", 1, {Tab::Compose}},
                {"equip_sys_ui_cfg", 7, {Tab::JueXing}},
                {"equip_sys_ui_cfg", 8, {Tab::MoHua}},
                {"equip_sys_ui_cfg", 13, {Tab::FuHun}}};
  for (int t = 1; t <= kTabCount; ++t)
    titlePathIndex[t] = ResPath::GetTitle(t == Tab::Compose ? "equip_compose_title" : "qianghua_title");
  // The counts arrive for the window's whole life, built or not; the dots are drawn from them.
  if (GlobalEventSystem::Instance)
    remind_event_ = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { ChangeRemind(name, num); }));
}

EquipSysView::~EquipSysView() {
  // The bound handler captures this, so the binding is dropped first and no reminder can reach the
  // window while DeleteMe takes it apart.
  remind_event_ = ScopedEvent();
  DeleteMe();
}

// ---------------------------------------------------------------------------------- hooks

void EquipSysView::LoadCallBack(int index, int loaded_times) {
  const bool first = loaded_times <= 1;
  if (first) {
    InitMainBar();
    InitHoriBar();
    if (ViewManager::Instance && main_bar_) ViewManager::Instance->RegsiterTabFunUi(ViewName::EquipSysView, main_bar_.get());
  }
  RouteLoad(index);
  // The tab asked for is shown once its own step has run, so a tab is always built before its
  // first show.
  if (first && GetRootNode()) ShowIndex(index);
}

void EquipSysView::ShowIndexCallBack(int index) {
  if (main_bar_) main_bar_->ChangeToIndex(index == Tab::Compose ? 2 : 1);
  if (hori_bar_ && hori_bar_->GetView()) hori_bar_->GetView()->setVisible(index != Tab::Compose);
  // A tab opened by name (a jump, a guide) lights its own entry of the refine bar, not the one
  // the bar last showed.
  if (const int e = SubEntryOfTab(index); e > 0 && hori_bar_) {
    hori_bar_->ChangeToIndex(e);
    hori_index = e;
  }
  RouteShow(index);
  // Goes through OnFlush with the key "all", which redraws the tab by RouteFlush; advance has no
  // branch there, as its show step has already filled it.
  Flush(index, "all");
  FlushHoriBarRemind();
  updateInnerRedPoint();
}

void EquipSysView::OpenCallBack() { FlushComposeRemind(); }

void EquipSysView::OnFlush(const XuiFlushParam& param_t, int index) {
  for (const auto& [key, value] : param_t) {
    if (key == "all") {
      RouteFlush(param_t, index);
    } else if (key == "remind") {
      FlushAllRemind();
    } else if (key == "select_index") {
      const int t = static_cast<int>(value["selectIndex"].AsInt());
      // A tab number from a caller is checked before use; a bad one is logged and skips this key
      // only, so the other keys of the same flush still run.
      if (t < 1 || t > kTabCount) {
        ErrorLog("[EquipSysView] select_index with tab ", t, " outside 1 to ", kTabCount);
        continue;
      }
      ShowTab(t);
      if (t == Tab::Compose) {
        if (main_bar_) main_bar_->ChangeToIndex(2);
      } else if (const int e = SubEntryOfTab(t); e > 1 && hori_bar_) {
        // Strengthen is entry 1 and is left out by the e > 1 test, since RouteShow lights that
        // entry. Tab 4, for example, lights entry 3.
        hori_bar_->ChangeToIndex(e);
        hori_index = e;
      }
    } else if (key == "flush_item_change") {
      if (index == Tab::Advance) UpdateAdvanceConsume();
    } else if (key == "flush_advance") {
      if (index == Tab::Advance) UpdateAdvanceView();
    } else if (key == "select_cps_index") {
      const ViewValue& sel = value["select_cps_index"];
      // The selection is a pair and is taken only when both halves are numbers; otherwise the
      // earlier pending pair stays as it was.
      if (sel[1].IsNumber() && sel[2].IsNumber()) {
        cps_index_1 = static_cast<int>(sel[1].AsInt());
        cps_index_2 = static_cast<int>(sel[2].AsInt());
      }
    }
  }
  // Runs after the loop with the whole parameter set, so the compose tab sees each flush, whatever
  // its keys and whichever tab is shown.
  OnFlushCompose(param_t);
}

void EquipSysView::ReleaseCallBack() {
  // This pointer only borrows the main bar, so it is cleared before the bar is destroyed.
  tabbar = nullptr;
  main_bar_.reset();
  hori_bar_.reset();
  ReleaseStrength();
  effect_.reset();
  // With the sprite gone the stop event cannot be waited for: the pending callback is dropped
  // without running and the block on advancing is lifted by hand, or the next opening could start
  // with the advance button refused.
  animateCall = nullptr;
  denyAdvanceUp = false;
  RouteRelease();
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::EquipSysView);
}

// ---------------------------------------------------------------------------------- routing

void EquipSysView::RouteLoad(int tab) {
  switch (tab) {
    case Tab::Strengthen:
      InitStrength();
      initVertiTabbar();
      return;
    case Tab::Compose:
      LoadCallBack_Compose();
      ApplyPendingCompose();
      return;
    case Tab::Advance: InitProgressView(); return;
    case Tab::JueXing: InitJueXingView(); return;
    case Tab::MoHua: InitMoHuaView(); return;
    case Tab::FuHun: InitAttachSoul(); return;
    default: return;
  }
}

void EquipSysView::RouteShow(int tab) {
  switch (tab) {
    case Tab::Strengthen:
      if (hori_bar_) hori_bar_->ChangeToIndex(1);
      FlushMainBarRemind();
      return;
    case Tab::Compose: return;
    case Tab::Advance: ShowProgressView(); return;
    case Tab::JueXing: ShowJueXingView(); return;
    case Tab::MoHua: ShowMoHuaView(); return;
    case Tab::FuHun: ShowAttachSoulView(); return;
    default: return;
  }
}

void EquipSysView::RouteFlush(const XuiFlushParam& /*param_t*/, int tab) {
  switch (tab) {
    case Tab::Strengthen:
      RunStep("FlushZBStrengthView");
      FlushZBStrengthView();
      return;
    case Tab::JueXing: UpdateJueXingView(); return;
    case Tab::MoHua: UpdateMoHuaView(); return;
    case Tab::FuHun: FlushSoulView(); return;
    default: return;  // advance and compose redraw on their own keys
  }
}

void EquipSysView::RouteRelease() {
  ReleaseCallBack_Compose();
  ReleaseProgressView();
  ReleaseJueXingView();
  ReleaseMoHuaView();
  ReleaseAttachSoulCallBack();
}

// ---------------------------------------------------------------------------------- bars

void EquipSysView::InitMainBar() {
  Node* root = GetRootNode();
  if (main_bar_ || !root) return;
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> images;
  for (int n = 1; n <= 2; ++n) {
    const std::string name = "equipment_sys_tab1_" + std::to_string(n);
    images.emplace_back(ResPath::GetFTabbar(name + "_normal"), ResPath::GetFTabbar(name + "_select"));
    backgrounds.push_back(ResPath::GetTabbarBtn("btn_001"));
  }
  main_bar_ = std::make_unique<Tabbar>();
  main_bar_->setStyleVisible(true);
  main_bar_->SetStandInToggleSize(kSideTabToggleSize);
  // The entry numbers 1 and 2 are also the tab numbers of strengthen and compose, which is why
  // SelectTabCallback can pass the entry on unchanged.
  main_bar_->CreateWithPathList(root, kMainBarX, kMainBarY, [this](int entry) { SelectTabCallback(entry); },
                                backgrounds, true, images);
  main_bar_->SetSpaceInterval(kMainBarSpace);
  main_bar_->ChangeToIndex(1);
  tabbar = main_bar_.get();
}

void EquipSysView::InitHoriBar() {
  Node* root = GetRootNode();
  auto ph = ph_list.find("ph_top_tabbar");
  if (hori_bar_ || !root || ph == ph_list.end()) return;
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> images;
  for (int i = 1; i <= SubTabCount(); ++i) {
    const std::string name = "insideTab_zb_qh" + std::to_string(i);
    images.emplace_back(ResPath::GetStrengthPath(name + "_normal"), ResPath::GetStrengthPath(name + "_select"));
    backgrounds.push_back(ResPath::GetStrengthPath("insideTab_zb_qh1_normal"));
  }
  hori_bar_ = std::make_unique<Tabbar>();
  hori_bar_->CreateWithPathList(root, ph->second.origin.x, ph->second.origin.y,
                                [this](int entry) { OnHoriTabChangeHandler(entry); }, backgrounds, false, images,
                                Language::Instance ? Language::Instance->ListAt({"EquipSys", "TabbarHoriGroup"}) : std::vector<std::string>{});
  hori_bar_->SetSpaceInterval(kSubBarSpace);
  hori_bar_->ChangeToIndex(1);
  OnHoriTabChangeHandler(1);
  SetJueXingAndMoHuaVisible();
}

void EquipSysView::ShowTab(int tab) {
  // An open window switches tab through the base class; one that is built but not open shows the
  // tab directly; with no root there is nothing to show and the call has no effect.
  if (IsOpen()) ChangeToIndex(tab);
  else if (GetRootNode()) ShowIndex(tab);
}

void EquipSysView::SelectTabCallback(int entry) { ShowTab(entry); }

void EquipSysView::OnHoriTabChangeHandler(int entry) {
  const int tab = TabOfSubEntry(entry);
  if (tab == 0) return;
  hori_index = entry;
  ShowTab(tab);
}

void EquipSysView::SetJueXingAndMoHuaVisible() {
  if (!hori_bar_) return;
  // Awakening and demonizing share one gate and attach-soul has its own. A missing data singleton
  // counts as closed, so the entries stay hidden until the data exists and this is called again.
  const bool three = ThreeCountriesData::Instance && ThreeCountriesData::Instance->IsOpenSys();
  hori_bar_->SetToggleVisible(3, three);
  hori_bar_->SetToggleVisible(4, three);
  EquipSysData* m = Model();
  hori_bar_->SetToggleVisible(5, m && m->IsSoulOpen());
}

// ---------------------------------------------------------------------------------- red dots

void EquipSysView::ChangeRemind(const std::string& remind_name, int num) {
  const int tab = TabOfRemind(remind_name);
  if (tab == 0) return;
  // The new count replaces the last one and is kept even while no bar exists. The redraw is asked
  // for as a flush, which reaches FlushAllRemind through OnFlush.
  remind_temp[tab] = num;
  Flush(0, "remind");
}

void EquipSysView::FlushMainBarRemind() {
  if (!main_bar_) return;
  auto count = [this](int tab) {
    auto it = remind_temp.find(tab);
    return it == remind_temp.end() ? 0 : it->second;
  };
  // One dot stands for five tabs, so their counts are added: 0, 2, 0, 0 and 1 give 3 and light the
  // refine entry.
  const int refine = count(Tab::Strengthen) + count(Tab::Advance) + count(Tab::JueXing) + count(Tab::MoHua) +
                     count(Tab::FuHun);
  const std::string dot = ResPath::GetFCommon("remind_bg_1");
  main_bar_->SetRemindByIndex(1, refine > 0, dot);
  main_bar_->SetRemindByIndex(2, count(Tab::Compose) > 0, dot);
}

void EquipSysView::FlushHoriBarRemind() {
  if (!hori_bar_) return;
  EquipSysData* m = Model();
  if (!m) return;
  bool strength = false;
  // These dots are worked out from the data model, while the main bar uses the stored reminder
  // counts; a change to one source does not move the other bar's dots.
  for (const auto& [group, red] : m->in_Verti_Red) strength = strength || red;
  hori_bar_->SetRemindByIndex(1, strength);
  int64_t advance = 0;
  for (const auto& [group, mask] : m->advanceRemindMap) advance += mask;
  hori_bar_->SetRemindByIndex(2, advance > 0);
  auto sum = [](const std::map<int, std::vector<int>>& by_country) {
    int64_t s = 0;
    for (const auto& [country, list] : by_country)
      for (int v : list) s += v;
    return s;
  };
  hori_bar_->SetRemindByIndex(3, sum(m->jueXingRed) > 0);
  hori_bar_->SetRemindByIndex(4, sum(m->mohuaRemindMap) > 0);
  hori_bar_->SetRemindByIndex(5, m->GetFuHunRemindNum() > 0);
}

// All tabs are refreshed, not just the shown one, so the steps must cope with widgets that are not
// built; the advance steps, for example, return when their group bar is null.
void EquipSysView::FlushAllRemind() {
  FlushMainBarRemind();
  FlushHoriBarRemind();
  updateInnerRedPoint();
  UpdateAdvanceTabbarRemind();
  UpdateAdvanceRemind();
  UpdateJueXingRemind();
  UpdateJueXingTabbarRemind();
  UpdateMoHuaRemind();
  UpdateMoHuaTabbarRemind();
  UpdateFuHunTabbarRemind();
  UpdateAttachSoulRemind();
}

// ---------------------------------------------------------------------------------- effects

bool EquipSysView::SetShowPlayEff(int effect_id, double x, double y, std::function<void()> on_stop) {
  Node* root = GetRootNode();
  if (!root) return false;
  // The sprite is created on first use and reused for later effects, so its listener is attached
  // once and reads the current animateCall at the time of the event.
  if (!effect_) {
    auto sprite = AnimateSprite::create();
    sprite->SetEventListener([this](AnimateSprite*, AnimateEventType kind, int) {
      if (kind == AnimateEventType::Start) {
        denyAdvanceUp = true;
      } else if (kind == AnimateEventType::Stop) {
        denyAdvanceUp = false;
        // The callback is moved out and the member emptied before the call, because the callback
        // may start another effect and store a new one; clearing afterwards would wipe that out.
        std::function<void()> done = std::move(animateCall);
        animateCall = nullptr;
        if (done) done();
      }
    });
    effect_ = root->addChild(std::move(sprite), kEffectZ);
  }
  auto* sprite = effect_.as<AnimateSprite>();
  if (!sprite) return false;
  // Stored before SetAnimation so it is in place for whatever events the new animation sends. It
  // overwrites a callback still waiting. When the method returns false, on_stop has not been kept
  // and will not run.
  animateCall = std::move(on_stop);
  sprite->setPosition(static_cast<float>(x), static_cast<float>(y));
  sprite->setVisible(true);
  const AnimRes res = ResPath::GetEffectUiAnimPath(effect_id);
  sprite->SetAnimation(res.path, res.name, 1, FrameTime::Effect);
  return true;
}

AnimateSprite* EquipSysView::GetModelEffect() const { return model_effect_.as<AnimateSprite>(); }

std::optional<std::pair<int, int>> EquipSysView::pending_compose() const {
  if (!cps_index_1 || !cps_index_2) return std::nullopt;
  return std::make_pair(*cps_index_1, *cps_index_2);
}

// ---------------------------------------------------------------------------------- guides

std::pair<Node*, bool> EquipSysView::OnGetUiNode(const std::string& node_name) {
  auto base = XuiBaseView::OnGetUiNode(node_name);
  // The base class answers first; only a name it cannot resolve is tried below, where entry 2 of
  // the sub-tab bar is the advance tab.
  if (base.first) return base;
  if (node_name == NodeName::EquipSysViewAdvanceBtn && hori_bar_) {
    auto [toggle, next] = hori_bar_->GetToggleByIndex(2);
    if (toggle) return {toggle, true};
  }
  return {nullptr, false};
}
