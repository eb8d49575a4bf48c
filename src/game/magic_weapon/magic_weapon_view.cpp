// The magic-key treasure window's frame: settings, the tab bar and its red dots, the widgets made
// on the first load, flush routing, the buttons and the release.
#include "game/magic_weapon/magic_weapon_view.h"

#include "base/format.h"
#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/charge_first/charge_first_data.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/tab_titles.h"
#include "game/fabao_gift/fabao_gift_ctrl.h"
#include "game/magic_weapon/magic_weapon_ctrl.h"
#include "game/other/other_ctrl.h"
#include "game/tips/special_ring_skill_tips.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/widgets.h"
#include "runtime/event_types.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar_two.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

// The road of the upgrade items' sources.
constexpr int kUpgradeRoad = 27;

// Looks only in the MagicWeapon section of the texts; without Language the result is an empty
// string, so callers need no null test.
std::string MwText(const char* key) { return Language::Instance ? Language::Instance->Text("MagicWeapon", key) : ""; }

void MwHint(const std::string& text) {
  if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(text);
}

// Null when either the controller or its data is absent. The controller keeps ownership, so the
// pointer is fetched anew for each use.
const FaBaoGiftData* GiftData() { return FabaoGiftCtrl::Instance ? FabaoGiftCtrl::Instance->data.get() : nullptr; }

bool FirstChargeIconOpen() { return ChargeFirstData::Instance && ChargeFirstData::Instance->GetFirstChargeIconOpen(); }

}  // namespace

// Only settings and the reminder subscription are made here; widgets wait for LoadCallBack, so the
// members that hold them are null until then.
MagicWeaponView::MagicWeaponView() : XuiBaseView(ViewName::MagicWeapon) {
  texture_path_list = {"res/xui/title.png", "res/xui/f_role.png", "res/xui/f_magic_weapon.png", "res/xui/ui_number.png",
                       "res/xui/f_compose.png"};
  // The treasure layout is listed once with all three tab indexes, between two pieces of the
  // common window.
  config_tab = {{"common_new_ui_cfg", 1, {0}},
                {kLayout, 2,
                 {TabIndex::magic_tawer_view, TabIndex::magic_light_view, TabIndex::magic_three_view}},
                {"common_new_ui_cfg", 2, {0}}};
  // Also the fallback in LoadCallBack and CreateTabbar when no positive tab index is given.
  def_index = TabIndex::magic_tawer_view;
  SetModal(true);
  is_any_click_close = true;
  titlePath = ResPath::GetFTitle("magic_weapon_title");
  // The counts arrive for the window's whole life, shown or not; the dots are drawn from them.
  if (GlobalEventSystem::Instance)
    remind_event_ = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { OnRemindChange(name, num); }));
}

MagicWeaponView::~MagicWeaponView() {
  // The subscription goes first, so no reminder can call into a window that is being taken apart.
  // DeleteMe runs last, yet still inside this destructor: virtual calls made from here reach this
  // class's overrides, which calls from the base destructor would not.
  remind_event_ = ScopedEvent();
  if (skill_tips_) skill_tips_->DeleteMe();
  skill_tips_.reset();
  DeleteMe();
}

// Reads back the flag of the given tab without working anything out. The flags start as false, so
// until one is set a press on the activation button gives a hint instead of a request.
bool MagicWeaponView::IsActivationAllowed(int tab) const {
  if (tab == TabIndex::magic_tawer_view) return isActivationCount;
  if (tab == TabIndex::magic_light_view) return isLightActivate;
  if (tab == TabIndex::magic_three_view) return isThreeActivate;
  return false;
}

// Builds the full path from the page's name: btn_skill is looked up as
// layout_magic_weapon.btn_skill.
Node* MagicWeaponView::MwWidget(const std::string& name) const { return GetWidget(std::string(kPage) + "." + name); }

// ---------------------------------------------------------------------------- loading

void MagicWeaponView::LoadCallBack(int index, int loaded_times) {
  // built_ is false again after a release, so the widgets are remade whatever the load count says.
  // Both creators also guard themselves against running twice.
  if (loaded_times <= 1 || !built_) {
    CreateWidgets();
    CreateTabbar();
  }
  // The two drawing calls below take no tab argument, so the current tab has to be settled before
  // them.
  cur_index = index > 0 ? index : def_index;
  FlushLevelZeroPart();
  FlushActivatedPart();
}

void MagicWeaponView::CreateWidgets() {
  Node* page = GetWidget(kPage);
  // Returning before built_ is set lets a later load try again if the page was not there.
  if (!page || built_) return;
  built_ = true;
  // The activation button, over its placeholder; hidden until a level-0 part shows it.
  const Rect act_at = PlaceholderRect("ph_act_btn", Rect(560, 40, 150, 56));
  if (auto btn = XUI::CreateButton(act_at.origin.x, act_at.origin.y, act_at.size.width, act_at.size.height, "",
                                   ResPath::GetCommon("btn_004"))) {
    btn->setName("btn_activation");
    // The label is a child of the button, so it is centred by half the button's size, without the
    // button's origin.
    if (auto label = XUI::CreateImageView(act_at.size.width / 2, act_at.size.height / 2,
                                          ResPath::GetFButtonImg("087_2"))) {
      label->setAnchorPoint({0.5f, 0.5f});
      btn->addChild(std::move(label), 1);
    }
    btn->setVisible(false);
    // The page takes ownership and act_btn_ only refers to the node. After the move btn is empty,
    // so the listener is attached through the reference.
    act_btn_ = NodeRef(page->addChild(std::move(btn), kWidgetZ));
    XUI::AddClickEventListener(act_btn_.get(), [this] { OnClickActivation(); }, true);
  }
  // The experience bar and the ball tail that runs along it.
  if (auto* bar = dynamic_cast<LoadingBar*>(MwWidget("prog_mw_exp"))) {
    // Made only when the widget exists and is a LoadingBar; otherwise bar_ stays null, and its
    // users must allow for that.
    bar_ = std::make_unique<ProgressBar>();
    bar_->SetView(bar);
    bar_->SetTotalTime(kBarTime);
    // Set before the update callback is attached, so this reset cannot reach UpdateBallTail while
    // the tail does not exist yet.
    bar_->SetPercent(0);
    bar_->SetUpdateCallback([this](float current) { UpdateBallTail(current); });
    ball_tail_ = NodeRef(CommonFunc::CreateProgClippingEffect(MwWidget("layout_upgrade"), bar));
    if (Node* tail = ball_tail_.get()) tail->setVisible(false);
  }
  // The treasure's model.
  const Rect model_at = PlaceholderRect("ph_mw_model", Rect(140, 150, 260, 260));
  // Placed by the centre of its placeholder: the fallback rectangle 140, 150, 260, 260 gives 270,
  // 280. Its order is 10 - 5 = 5, which keeps it beneath the page's widgets added at 10.
  auto model = AnimateSprite::create();
  model->setPosition(model_at.origin.x + model_at.size.width / 2, model_at.origin.y + model_at.size.height / 2);
  model->setScale(kModelScale);
  model_ = NodeRef(page->addChild(std::move(model), kWidgetZ - 5));
  // The level and the rate digits.
  auto number = [&](const char* ph, const std::string& root, int gravity, float space, Node* parent) {
    // The bar object is returned even when it has no view or no parent, so level_num_ and
    // rate_num_ are set in either case. The SetHasPercent call below relies on that.
    auto bar = std::make_unique<NumberBar>();
    bar->SetRootPath(root);
    bar->SetGravity(gravity);
    bar->SetSpace(space);
    const Rect at = PlaceholderRect(ph, Rect(0, 0, 0, 0));
    if (auto v = bar->TakeView(); v && parent) {
      // Gravity 1 puts the number at the middle of its placeholder, as for the level; the rate
      // uses 0 and starts at the left edge.
      v->setPosition(gravity == 1 ? at.origin.x + at.size.width / 2 : at.origin.x, at.origin.y);
      parent->addChild(std::move(v), kWidgetZ);
    }
    return bar;
  };
  Node* upgrade = MwWidget("layout_upgrade");
  level_num_ = number("ph_mw_level", ResPath::GetUINumber("mars_lv_"), 1, kLevelSpace, upgrade);
  rate_num_ = number("ph_mw_rate", ResPath::GetUINumber("magic_weapon_"), 0, 0, upgrade);
  rate_num_->SetHasPercent(true);
  // The current and the next level's attributes.
  const std::optional<LayoutRecord> item = ListItemRecord("ph_mw_attr_item");
  auto list = [&](const char* ph, Rect fallback) {
    const Rect at = PlaceholderRect(ph, fallback);
    auto l = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                              [] { return std::make_unique<MagicWeaponAttrItem>(); }, item ? &*item : nullptr);
    l->SetItemsInterval(kAttrInterval);
    l->SetJumpDirection(ListView::Top);
    // Only the list's view joins the page here; the list object goes back to the caller, to be
    // held by cur_list_ or next_list_.
    l->AddTo(page, kWidgetZ);
    return l;
  };
  cur_list_ = list("ph_cur_list", Rect(560, 300, 250, 130));
  // The fallback rectangles do not overlap: this one spans 130 to 260 and the current list starts
  // at 300.
  next_list_ = list("ph_next_list", Rect(560, 130, 250, 130));

  // Registered once for all three tabs: handlers that depend on the treasure read cur_index at the
  // moment of the press.
  XUI::AddClickEventListener(MwWidget("btn_upgrade"), [this] { OnClickUpgrade(); }, true);
  XUI::AddClickEventListener(MwWidget("btn_auto_upgrade"), [this] { OnClickAutoUpgrade(); }, true);
  XUI::AddClickEventListener(MwWidget("btn_advance"), [this] { OnClickAdvance(); }, true);
  XUI::AddClickEventListener(MwWidget("btn_mw_tip"), [this] { OnClickRules(); }, true);
  XUI::AddClickEventListener(MwWidget("btn_skill"), [this] { OnClickSkill(); }, true);
  XUI::AddClickEventListener(MwWidget("btn_display"), [this] { OnClickDisplay(); }, true);
}

void MagicWeaponView::CreateTabbar() {
  Node* root = GetRootNode();
  // Guarded by the tab bar itself and not by built_, since it hangs on the root node and can be
  // made even when the page is missing.
  if (tabbar_ || !root) return;
  // The number of tabs follows the TabGroup texts, so without Language the strip has no tabs.
  const size_t count = Language::Instance ? Language::Instance->Count("MagicWeapon", "TabGroup") : 0;
  NumberedTabs strip = NumberedTabTitles("fabao_tab", count);
  tabbar_ = std::make_unique<TabbarTwo>();
  tabbar_->Create(root, kTabbarX, kTabbarY, [this](int index) { SelectTabCallback(index); },
                  {ResPath::GetTabbarBtn("btn_001")}, strip.titles, true);
  // Gives the buttons their treasure numbers, which ChangeToIndex and the red dots below use to
  // address them.
  tabbar_->SetTabIndexes(std::move(strip.tabs));
  tabbar_->SetSpaceInterval(kTabbarSpace);
  tabbar_->ChangeToIndex(GetShowIndex() > 0 ? GetShowIndex() : def_index);
  // The manager receives a raw pointer while tabbar_ keeps ownership; ReleaseCallBack undoes the
  // registration.
  if (ViewManager::Instance) ViewManager::Instance->RegsiterTabFunUi(ViewName::MagicWeapon, tabbar_.get());
  // Counts may have arrived before the bar existed, so the stored ones are drawn at once.
  FlushTabRemind();
}

// A selection reported while the window is not open is dropped.
void MagicWeaponView::SelectTabCallback(int index) {
  if (IsOpen()) ChangeToIndex(index);
}

void MagicWeaponView::ShowIndexCallBack(int index) {
  // Must come before the Flush below, because OnFlush ignores an "all" whose index differs from
  // cur_index. That flush draws what the model holds now, without waiting for the server's answer.
  cur_index = index;
  MagicWeaponCtrl::ReqMagicWeaponUpgrade(index, MagicWeaponCtrl::REQ_BASE_INFO);
  Flush(index, "all");
  // Keeps the strip in step when the tab was chosen by something other than a press on it.
  if (tabbar_) tabbar_->ChangeToIndex(index);
}

void MagicWeaponView::OnFlush(const XuiFlushParam& param_t, int index) {
  // A flush for tab 2 while tab 1 is shown is skipped; nothing is lost, as ShowIndexCallBack
  // flushes "all" when tab 2 appears. The "remind" key has no such test, because the dots belong
  // to the whole strip and OnRemindChange sends index 0.
  if (param_t.count("all") && index == cur_index) {
    FlushLevelZeroPart();
    FlushActivatedPart();
    FlushCommonPart();
  }
  if (param_t.count("FlushConsume") && index == cur_index) FlushConsume();
  if (param_t.count("remind")) FlushTabRemind();
}

void MagicWeaponView::ReleaseCallBack() {
  if (Node* btn = act_btn_.get()) btn->removeFromParent();
  act_btn_.reset();
  ball_tail_.reset();
  bar_.reset();
  model_.reset();
  level_num_.reset();
  rate_num_.reset();
  cur_list_.reset();
  next_list_.reset();
  tabbar_.reset();
  // Without this CreateWidgets would return early at the next load, leaving the references cleared
  // above empty.
  built_ = false;
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::MagicWeapon);
}

// ---------------------------------------------------------------------------- red dots

void MagicWeaponView::OnRemindChange(const std::string& remind_name, int num) {
  int tab = 0;
  // Maps a reminder's name to its tab. Other names leave the method, so a tab of 0 is never
  // stored.
  if (remind_name == RemindName::MagicTawer) tab = TabIndex::magic_tawer_view;
  else if (remind_name == RemindName::MagicLight) tab = TabIndex::magic_light_view;
  else if (remind_name == RemindName::MagicThree) tab = TabIndex::magic_three_view;
  else return;
  // Stored before the flush, so the count is kept even when there is no tab bar to draw it on.
  remind_temp[tab] = num;
  Flush(0, "remind");
}

void MagicWeaponView::FlushTabRemind() {
  if (!tabbar_) return;
  const std::string dot = ResPath::GetFCommon("remind_bg_1");
  // Counts of 0 are passed on too, since that is what turns a dot off. A tab with no reminder so
  // far has no entry and is left alone.
  for (const auto& [tab, count] : remind_temp) tabbar_->SetRemindByIndex(tab, count > 0, dot);
}

// ---------------------------------------------------------------------------- buttons

void MagicWeaponView::OnClickActivation() {
  // Uses the flag rather than asking the model again. An allowed press only sends the request and
  // changes nothing locally; a refused one falls through to the hint for its tab.
  if (IsActivationAllowed(cur_index)) {
    MagicWeaponCtrl::ReqMagicWeaponUpgrade(cur_index, MagicWeaponCtrl::REQ_ACTIVATE);
    return;
  }
  if (cur_index == TabIndex::magic_tawer_view) {
    MwHint(MwText("NoActivationTips"));
    // The first recharge brings the tower's activation item: its window takes this one's place.
    if (FirstChargeIconOpen() && ViewManager::Instance) {
      ViewManager::Instance->Open(ViewName::ChargeFirst);
      Close();
    }
  } else if (cur_index == TabIndex::magic_light_view) {
    // The number filled in is the tower level the light requires.
    MwHint(FormatText(MwText("NoActivationTips2"), MagicWeaponData::GetMagicLightActLvl()));
  } else if (cur_index == TabIndex::magic_three_view) {
    // The number filled in is the light level the third treasure requires.
    MwHint(FormatText(MwText("NoActivationTips3"), MagicWeaponData::GetMagicThreeActLevel()));
  }
}

void MagicWeaponView::OnClickUpgrade() {
  const MagicWeaponData* m = MagicWeaponData::Instance;
  if (!m) return;
  // The top must be tested first: GetMagicRemindNum is 0 there as well, and the press would
  // otherwise end in the window of item sources. A positive count means the upgrade can be paid
  // now.
  if (m->GetIsMaxMagicLevel(cur_index)) {
    MwHint(MwText("MaxLevelTips"));
  } else if (m->GetMagicRemindNum(cur_index) > 0) {
    MagicWeaponCtrl::ReqMagicWeaponUpgrade(cur_index, MagicWeaponCtrl::REQ_UPGRADE);
  } else if (OtherCtrl::Instance) {
    OtherCtrl::Instance->OpenCommonRoadView(kUpgradeRoad);
  }
}

void MagicWeaponView::OnClickAutoUpgrade() {
  const MagicWeaponData* m = MagicWeaponData::Instance;
  if (!m) return;
  // Only the top level is stopped here. The bag is not looked at, so the request goes out even
  // where OnClickUpgrade would open the item sources.
  if (m->GetIsMaxMagicLevel(cur_index)) {
    MwHint(MwText("MaxLevelTips"));
    return;
  }
  MagicWeaponCtrl::ReqMagicWeaponUpgrade(cur_index, MagicWeaponCtrl::REQ_UPGRADE_AUTO);
}

// Sent with no local check, so the server's answer decides.
void MagicWeaponView::OnClickAdvance() { MagicWeaponCtrl::ReqMagicWeaponUpgrade(cur_index, MagicWeaponCtrl::REQ_ADVANCE); }

void MagicWeaponView::OnClickRules() {
  // The tower and any index other than the light's or the third's use the plain "Detail" text.
  const char* key = cur_index == TabIndex::magic_light_view   ? "Detail2"
                    : cur_index == TabIndex::magic_three_view ? "Detail3"
                                                              : "Detail";
  if (DescTipService::Instance) DescTipService::Instance->SetContent(MwText(key), MwText("Title"));
}

void MagicWeaponView::OnClickSkill() {
  const FaBaoGiftData* gift = GiftData();
  // The first match wins: a gift in use opens the skill tips, a gift with a grade above 0 gives
  // the "Bought" hint, an open first-recharge icon gives "NoUse", and otherwise the gift window
  // opens. Without gift data the first two are skipped.
  if (gift && gift->IsUseCount()) {
    // Made at the first need and reused later; the texts are set on each press, before the window
    // opens.
    if (!skill_tips_) skill_tips_ = std::make_unique<SpecialRingSkillTips>();
    skill_tips_->SetSkillTips(std::nullopt, MwText("SkillTipTitle"), MwText("SkillTips"));
    skill_tips_->Open();
  } else if (gift && gift->GetCurgrade() > 0) {
    MwHint(MwText("Bought"));
  } else if (FirstChargeIconOpen()) {
    MwHint(MwText("NoUse"));
  } else if (ViewManager::Instance) {
    ViewManager::Instance->Open(ViewName::FaBaoGift);
  }
}

void MagicWeaponView::OnClickDisplay() {
  // ReqDisplay needs the controller's instance, hence the test; the tab index serves directly as
  // the treasure's number.
  if (MagicWeaponCtrl::Instance) MagicWeaponCtrl::Instance->ReqDisplay(cur_index);
}
