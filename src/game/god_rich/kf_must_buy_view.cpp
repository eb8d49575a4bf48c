/*
 * Runs the must-buy window and the two bubbles on the HUD icon that lead to it. A tab pick passes
 * through SelectTab and the base view's index change to ShowIndexCallBack, which stores the stage
 * in def_index and asks for a flush; Draw and OnClickBuy then work on def_index. Reminder counts
 * arrive by event, are kept in tab_remind_ and are drawn as dots on the strip. The bubbles start
 * from one delay timer and hang in the HUD's node tree, not in the window's, so they need their
 * own removal. Bought state, prices and rows are read from KFMustBuyData whenever they are needed.
 */
#include "game/god_rich/kf_must_buy_view.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/log.h"
#include "config/core/config_global.h"
#include "config/text/text_tables.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "game/common/view_def.h"
#include "game/god_rich/god_rich_ctrl.h"
#include "game/god_rich/god_rich_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "game/recharge/real_money_purchase.h"
#include "platform/device/platform_adapter.h"
#include "platform/scene/actions.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr const char* kChargeUiLayout = "charge_ui_cfg";
constexpr float kMustBuyDesFont = 18;
constexpr float kMustBuyCellSize = 80;
// The award list, at 6, is drawn over the model, at 5, where they meet.
constexpr int kMustBuyModelZ = 5;
constexpr int kMustBuyListZ = 6;
constexpr int kTipZ = 50;
constexpr int kTipIconZ = 10;
constexpr int kTipEffect = 659;
constexpr float kTipBounce = 8;
constexpr float kTipModelScale = 0.8f;
// The bubbles hang below the icon and to its left (from its texture layer's origin): the icon
// sits in the HUD's top-right rows, so a bubble above or to its right would leave the screen.
// The scene tip's model stands over the bubble's left end; stage 3's model stands higher.
constexpr float kTipX = -200, kTipY = -110;
constexpr float kTipModelX = 30, kTipModelY = 20, kTipModelHigher = 30;

KFMustBuyData* MustBuyModel() { return GodRichCtrl::Instance ? GodRichCtrl::Instance->must_buy_data.get() : nullptr; }

Rect MustBuyPh(const XuiPhList& ph, const char* name, Rect fallback) {
  auto it = ph.find(name);
  return it != ph.end() ? it->second : fallback;
}

// The tab that a must-buy reminder counts, or 0.
int TabOfRemind(const std::string& name) {
  if (name == RemindName::KFMustBuy18) return TabIndex::must_buy_18;
  if (name == RemindName::KFMustBuy30) return TabIndex::must_buy_30;
  if (name == RemindName::KFMustBuy58) return TabIndex::must_buy_58;
  return 0;
}

// Asks for a recount of the same three reminders that TabOfRemind knows, after a shown tab may
// have changed the seen marks.
void RecountMustBuyTabs() {
  if (RemindManager* rm = RemindManager::Instance)
    for (const char* n : {RemindName::KFMustBuy18, RemindName::KFMustBuy30, RemindName::KFMustBuy58}) rm->DoRemind(n);
}

// The stage a scene-entry tip of the task offers in that scene; nothing for a missing or
// unreadable row.
std::optional<int> TipStage(int task_id, int scene_id) {
  // Two lookups: the task gives the row, and the scene gives the stage text within it.
  auto row = Config.GmMustBuyTip.find(task_id);
  if (row == Config.GmMustBuyTip.end()) return std::nullopt;
  auto tag = row->second.tags.find(scene_id);
  if (tag == row->second.tags.end()) return std::nullopt;
  try {
    size_t used = 0;
    const int stage = std::stoi(tag->second, &used);
    // stoi stops at the first character that is no digit, so "2x" would read as 2; used is then 1
    // against a size of 2 and the text is refused. Empty text or a number too large for int throws
    // and ends in the catch.
    if (used != tag->second.size()) return std::nullopt;
    return stage;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// A bubble hangs over the icons beside and below its own: its icon is drawn, and touched,
// above its neighbours in the icon bar.
void RaiseOverNeighbours(Node* icon_layer) {
  if (icon_layer) icon_layer->setLocalZOrder(kTipIconZ);
}

std::unique_ptr<ImageView> TipImage(const std::string& name, float x, float y, bool touch = false) {
  auto img = XUI::CreateImageView(x, y, ResPath::GetCommon(name), touch);
  return img;
}

}  // namespace

// KFMustBuyData::IsOpen comes through here. Task 0 with scene 0 is the pair by which FireTip knows
// the first-sight tip.
void ArmMustBuyFirstTip(double delay) {
  if (GodRichCtrl::Instance && GodRichCtrl::Instance->must_buy_view)
    GodRichCtrl::Instance->must_buy_view->OpenFirstGMTips(0, 0, delay);
}

KFMustBuyView::KFMustBuyView() : XuiBaseView(ViewName::MustBuyView) {
  texture_path_list = {"res/xui/charge.png"};
  config_tab = {{kChargeUiLayout, kLayoutIndex, {0}}};
  is_modal = true;
  is_any_click_close = true;
  def_index = 1;
  // Bound at construction and not at load, so counts that change while the window is closed are
  // kept for its next opening.
  if (GlobalEventSystem::Instance)
    remind_event_ = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { OnRemindChange(name, num); }));
}

// The event and the timer both call back into this object, so they are cut off first. The bubbles
// follow, since their click handlers hold this object too while the HUD would keep the nodes. The
// window itself goes last.
KFMustBuyView::~KFMustBuyView() {
  remind_event_ = ScopedEvent();
  tip_timer_.Reset();
  RemoveTips();
  DeleteMe();
}

void KFMustBuyView::OnRemindChange(const std::string& name, int num) {
  const int tab = TabOfRemind(name);
  if (tab == 0) return;
  // Stored whether or not a strip exists; LoadCallBack draws the stored counts once it has built
  // one.
  tab_remind_[tab] = num;
  Flush(0, "remind");
}

void KFMustBuyView::DrawTabDots() {
  if (!tabbar_) return;
  // A tab without a stored count is set to no dot, which also clears a dot drawn earlier.
  for (int tab = 1; tab <= tab_count_; ++tab) {
    auto it = tab_remind_.find(tab);
    tabbar_->SetRemindByIndex(tab, it != tab_remind_.end() && it->second > 0, ResPath::GetFCommon("remind_bg_1"));
  }
}

void KFMustBuyView::OpenCallBack() {
  if (KFMustBuyData* m = MustBuyModel()) m->SetIsFirstLogin(0);
}

void KFMustBuyView::LoadCallBack(int, int) {
  Node* root = GetWidget("layout_must_buy");
  KFMustBuyData* m = MustBuyModel();
  if (!root || !m) return;
  if (!tabbar_) {
    // A given stage number opens that stage, once.
    std::optional<int> stage;
    if (view_param.IsNumber()) {
      // Clamped before narrowing, since a large value could otherwise wrap into a valid stage.
      // With three stages, 4294967298 would narrow to 2; clamped it becomes 4, which the range
      // test below refuses. Both clamp limits lie just outside the valid range.
      stage = static_cast<int>(std::clamp<int64_t>(view_param.AsInt(), 0, m->GetStageCount() + 1));
    } else if (view_param.IsString() && !view_param.AsString().empty()) {
      // The whole text has to be a number. Anything else leaves stage empty, and the window opens
      // on its usual index.
      try {
        size_t used = 0;
        const int n = std::stoi(view_param.AsString(), &used);
        if (used == view_param.AsString().size()) stage = n;
      } catch (const std::exception&) {
      }
    }
    if (stage && *stage >= 1 && *stage <= m->GetStageCount()) {
      def_index = *stage;
      // Kept for ShowIndexCallBack, because the window may first be shown with another index than
      // the one asked for.
      param_stage_ = *stage;
    }
    // Emptied once read, so a later load does not jump to the same stage again.
    view_param = ViewValue("");
    const Rect at = MustBuyPh(ph_list, "ph_must_buy_tabbar", Rect(40, 470, 500, 56));
    const std::vector<std::string> names =
        Language::Instance ? Language::Instance->List("KFMustBuy", "tabName") : std::vector<std::string>{};
    std::vector<std::string> bgs;
    std::vector<std::pair<std::string, std::string>> images;
    for (size_t i = 1; i <= names.size(); ++i) {
      const std::string n = "mustbuy_tab_" + std::to_string(i);
      bgs.push_back(ResPath::GetCharge(n + "_normal"));
      images.emplace_back(ResPath::GetCharge(n + "_normal"), ResPath::GetCharge(n + "_select"));
    }
    tabbar_ = std::make_unique<Tabbar>();
    // The strip has as many tabs as the language table has names; DrawTabDots loops up to this
    // number.
    tab_count_ = static_cast<int>(names.size());
    tabbar_->CreateWithPathList(root, at.origin.x, at.origin.y, [this](int tab) { SelectTab(tab); }, bgs, false, images, names);
    tabbar_->ChangeToIndex(def_index);
    tabbar = tabbar_.get();
    // Marks the opening tab as seen without relying on the strip's callback. If the callback has
    // marked it already, this second call writes nothing.
    m->IsClickTabbar(def_index);
    DrawTabDots();
    m->SetIsFirstLogin(0);
  }
  if (!award_list_) {
    const Rect at = MustBuyPh(ph_list, "ph_must_buy_awards", Rect(300, 110, 480, 90));
    BaseCell::RegisterItemType<CommonFunc::AwardData>();
    award_list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Horizontal,
                                   [] { return std::make_unique<CommonCell>(); });
    // The gap of 1 is counted again in Draw when it works out the width of the row; the two have
    // to change together.
    award_list_->SetItemsInterval(1);
    award_list_->AddTo(root, kMustBuyListZ);
  }
  if (auto* des = dynamic_cast<RichText*>(GetWidget("rich_must_buy_des"))) {
    const std::string text = Language::Instance ? Language::Instance->Text("KFMustBuy", "Des") : "";
    RichTextUtil::ParseRichText(des, "{wordcolor;COLOR_36FF00;" + text + "}", kMustBuyDesFont);
    XUI::RichTextSetCenter(des);
  }
  if (!model_) {
    // The builder given here is only a start value: ShowFashion sets the one that fits the stage's
    // kind before it shows a model.
    model_ = std::make_unique<ModelAnimate>(GodRichPath(&ResPath::GetChibangAnimPath), root);
    model_->SetZOrder(kMustBuyModelZ);
  }
  XUI::AddClickEventListener(GetWidget("btn_buy"), [this] { OnClickBuy(); }, true);
}

void KFMustBuyView::SelectTab(int tab) {
  // Marked before the index changes, because ShowIndexCallBack rebuilds the dot list from these
  // marks.
  if (KFMustBuyData* m = MustBuyModel()) m->IsClickTabbar(tab);
  ChangeToIndex(tab);
}

void KFMustBuyView::ShowIndexCallBack(int index) {
  // The wanted stage is taken out before the jump, so it redirects once. Opened for stage 2 but
  // shown with index 1, the window changes to 2 and the next pass finds nothing left and draws. If
  // the value stayed, a later tab pick would be pulled back to it.
  if (const std::optional<int> stage = std::exchange(param_stage_, std::nullopt); stage && *stage != index) {
    ChangeToIndex(*stage);
    return;
  }
  def_index = index;
  // The strip's callback leads back to an index change, so the strip is moved only when it
  // differs; otherwise the two would keep calling each other.
  if (tabbar_ && tabbar_->GetCurSelectIndex() != index) tabbar_->ChangeToIndex(index);
  // Rebuilt before the recount below, so a counter that reads GetRedList gets the new values.
  if (KFMustBuyData* m = MustBuyModel()) m->GetMustBuyRed();
  Flush(index, "all");
  RecountMustBuyTabs();
}

void KFMustBuyView::OnFlush(const XuiFlushParam& param_t, int) {
  // A changed count redraws the dots alone; the costlier full draw runs for "all". One flush may
  // carry both.
  if (param_t.count("remind")) DrawTabDots();
  if (param_t.count("all")) Draw();
}

void KFMustBuyView::Draw() {
  KFMustBuyData* m = MustBuyModel();
  if (!m || !model_ || !award_list_) return;
  const int s = def_index;
  // A missing flag reads as bought here, so the bought image shows and the buy button stays hidden
  // until the word arrives.
  const bool bought = m->GetChargeState(s) == 1;
  if (Node* got = GetWidget("img_mustbuy_got")) got->setVisible(bought);
  if (Node* buy = GetWidget("btn_buy")) {
    buy->setVisible(!bought);
    // An unbought stage without a price still shows its button, but disabled.
    XUI::SetButtonEnabled(buy, !bought && m->GetMustBuyRmb(s).has_value());
  }
  if (auto* ad = dynamic_cast<ImageView*>(GetWidget("img_must_buy_ad")))
    ad->loadTexture(ResPath::GetCharge("kfmust_buy_" + std::to_string(s)));
  std::vector<ViewValue> cells;
  if (const BreakShieldGiftRow* row = m->GetCurCfg(s))
    for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(row->awards)) cells.push_back(ViewValue::Object(a));
  // The cells stand centred in their place.
  const Rect at = MustBuyPh(ph_list, "ph_must_buy_awards", Rect(300, 110, 480, 90));
  const float cell = kMustBuyCellSize;
  // Five awards need 5 * 80 + 4 * 1 = 404, so in a place 480 wide they start 38 in from its left
  // edge. Seven need 566 and are cut to 480, leaving the rest to scrolling. The empty case is
  // split off because size() - 1 is unsigned and would wrap at 0.
  const float used = cells.empty() ? 0 : cells.size() * cell + (cells.size() - 1) * 1.0f;
  const float width = std::min(used, at.size.width);
  if (ScrollView* sv = award_list_->GetView()) {
    sv->setPosition(at.origin.x + (at.size.width - width) / 2, at.origin.y);
    sv->setContentSize(Size(width, at.size.height));
  }
  award_list_->SetDataList(std::move(cells));

  ShowFashion(*model_, m->GetRightFashionId(s));
  const Rect place = MustBuyPh(ph_list, "ph_must_buy_model", Rect(60, 110, 220, 300));
  float x = place.origin.x + place.size.width / 2, y = place.origin.y;
  float scale = 1;
  // A configured position of 0, 0 counts as not set: the model stays at the placeholder while the
  // row's scale still applies. Without a row the scale is 1.
  if (auto row = Config.GmMustBuy.find(s); row != Config.GmMustBuy.end() && (row->second.pos.x != 0 || row->second.pos.y != 0)) {
    x = static_cast<float>(row->second.pos.x);
    y = static_cast<float>(row->second.pos.y);
    scale = static_cast<float>(row->second.scale);
  } else if (row != Config.GmMustBuy.end()) {
    scale = static_cast<float>(row->second.scale);
  }
  model_->SetAnimPosition(x, y);
  model_->SetScale(scale);
  if (AnimateSprite* node = model_->GetAnimNode()) {
    // Draw runs again on the same node, so the old bounce is stopped and the position put back
    // first. Otherwise bounces would pile up and start from wherever the last one had got to.
    node->stopAllActions();
    node->setPosition(x, y);
    // The up and down moves are equal, so each round ends where it began and the model does not
    // drift.
    if (s != kStillStage)
      node->runAction(RepeatForever::create(Sequence::make(MoveBy::create(kBounceTime / 2, Vec2(0, kBounceHeight)),
                                                           MoveBy::create(kBounceTime / 2, Vec2(0, -kBounceHeight)))));
  }
}

// Checks the state again and does not rely on the button being hidden. A missing flag reads as 1,
// so nothing is requested before the server's word is there.
void KFMustBuyView::OnClickBuy() {
  KFMustBuyData* m = MustBuyModel();
  if (!m || m->GetChargeState(def_index) != 0) return;
  const std::optional<int64_t> yuan = m->GetMustBuyRmb(def_index);
  if (!yuan) {
    ErrorLog("[KFMustBuyView] stage ", def_index, " has no price: not for sale");
    return;
  }
  RequestRealMoneyPurchase(RealMoneyCaller::MustBuyGift, *yuan);
}

// The bubbles go with the window, but the tip timer is left alone, so a tip already armed still
// fires. The stored reminder counts stay as well, ready for the next strip.
void KFMustBuyView::ReleaseCallBack() {
  award_list_.reset();
  model_.reset();
  tabbar = nullptr;
  tabbar_.reset();
  RemoveTips();
  param_stage_.reset();
  def_index = 1;
}

// ---- tips ----

void KFMustBuyView::OpenFirstGMTips(int task_id, int scene_id, std::optional<double> delay) {
  // There is one timer for both kinds of tip, so a new request replaces the one waiting. Armed for
  // 2 s and asked again after 1 s, the tip appears 3 s after the first request.
  tip_timer_.Reset();
  tip_timer_ = ScopedQuest(GlobalTimerQuest::AddDelayTimer([this, task_id, scene_id] { FireTip(task_id, scene_id); },
                                                           delay.value_or(kDefaultTipDelay)));
}

void KFMustBuyView::FireTip(int task_id, int scene_id) {
  MainuiView* hud = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  // The HUD and its icon are looked up when the timer fires, since they may have come or gone
  // during the delay. Without them this tip is dropped and not tried again.
  if (!hud || !hud->GetIconbar()) return;
  MainUiIcon* icon = MainuiCtrl::Instance->GetUiIcon(kTipIcon);
  if (!icon || !icon->GetView()) return;
  if (task_id == 0 && scene_id == 0) {
    ShowFirstTip(*icon);
    return;
  }
  const std::optional<int> stage = TipStage(task_id, scene_id);
  KFMustBuyData* m = MustBuyModel();
  // The stage must exist and be unbought now, not when the tip was armed. A missing flag reads as
  // bought and so also stops the tip.
  if (!stage || !m || *stage < 1 || *stage > m->GetStageCount() || m->GetChargeState(*stage) == 1) return;
  ShowSceneTip(*icon, task_id, *stage);
}

// The bubble is built on first use; closing only hides it, so a later call shows the same node
// again.
void KFMustBuyView::ShowFirstTip(MainUiIcon& icon) {
  Layout* layer = icon.GetView()->TextureLayout();
  if (!layer) return;
  if (!first_tip_) {
    auto bubble = XUI::CreateLayout(kTipX, kTipY, 220, 90);
    bubble->setTouchEnabled(true);
    Layout* b = bubble.get();
    b->addChild(TipImage("gm_must_buy_bbg1", 0, 0));
    b->addChild(TipImage("gmmustbuyzi1", 60, 45));
    b->addChild(TipImage("mustbuttipzi1", 60, 12));
    const AnimRes eff = ResPath::GetEffectUiAnimPath(kTipEffect);
    auto sprite = XUI::CreateAnimateSprite(eff.path, eff.name);
    sprite->setPosition(30, 45);
    b->addChild(std::move(sprite));
    auto close = TipImage("gm_close", 196, 66, true);
    Node* c = close.get();
    b->addChild(std::move(close));
    // The handlers ask first_tip_ anew on each click and do nothing to the bubble when it gives no
    // node.
    XUI::AddClickEventListener(c, [this] {
      if (Node* t = first_tip_.get()) t->setVisible(false);
    });
    XUI::AddClickEventListener(b, [this] {
      if (Node* t = first_tip_.get()) t->setVisible(false);
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::MustBuyView);
    });
    CommonAction::ShowJumpAction(b, kTipBounce);
    // Ranks the bubble among the children of this icon's layer only; getting above other icons
    // takes RaiseOverNeighbours on the layer itself.
    bubble->setLocalZOrder(kTipZ);
    // Taken before the move below, which hands the node to the layer and leaves bubble empty.
    first_tip_ = bubble.get();
    layer->addChild(std::move(bubble));
    RaiseOverNeighbours(layer);
  }
  first_tip_->setVisible(true);
  // Saved once the bubble is shown, not when it is closed or clicked. From then on FirstTipShown
  // is true and KFMustBuyData::IsOpen stops arming the tip.
  PlatformAdapter::SaveShareValue(KFMustBuyData::OpenFlagKey(), 1);
}

// One bubble serves all stages: the first call builds it, and later calls swap its three pictures
// and its model.
void KFMustBuyView::ShowSceneTip(MainUiIcon& icon, int task_id, int stage) {
  Layout* layer = icon.GetView()->TextureLayout();
  KFMustBuyData* m = MustBuyModel();
  if (!layer || !m) return;
  const std::string t = std::to_string(stage);
  if (!scene_tip_) {
    auto bubble = XUI::CreateLayout(kTipX, kTipY, 240, 100);
    bubble->setTouchEnabled(true);
    Layout* b = bubble.get();
    auto bg = TipImage("gm_must_buy_bbg" + t, 0, 0);
    // The branch that reuses the bubble finds its pictures by these names, so a name changed here
    // must be changed there too.
    bg->setName("img_tip_bg");
    b->addChild(std::move(bg));
    auto zi = TipImage("gmmustbuyzi" + t, 80, 50);
    zi->setName("img_tip_text");
    b->addChild(std::move(zi));
    auto side = TipImage("mustbuttipzi" + t, 80, 14);
    side->setName("img_tip_side");
    b->addChild(std::move(side));
    auto close = TipImage("gm_close", 216, 76, true);
    Node* c = close.get();
    b->addChild(std::move(close));
    XUI::AddClickEventListener(c, [this] {
      if (Node* s = scene_tip_.get()) s->setVisible(false);
    });
    tip_model_ = std::make_unique<ModelAnimate>(GodRichPath(&ResPath::GetChibangAnimPath), b);
    bubble->setLocalZOrder(kTipZ);
    scene_tip_ = bubble.get();
    layer->addChild(std::move(bubble));
    RaiseOverNeighbours(layer);
  } else {
    for (const auto& [name, pic] : {std::pair<const char*, std::string>{"img_tip_bg", "gm_must_buy_bbg" + t},
                                    {"img_tip_text", "gmmustbuyzi" + t},
                                    {"img_tip_side", "mustbuttipzi" + t}})
      if (auto* img = dynamic_cast<ImageView*>(scene_tip_->getChildByName(name))) img->loadTexture(ResPath::GetCommon(pic));
  }
  // Set on each show because the handler holds the stage by value; one set at building time would
  // keep opening the first stage offered.
  XUI::AddClickEventListener(scene_tip_.get(), [this, stage] {
    if (Node* s = scene_tip_.get()) s->setVisible(false);
    // The stage goes along twice: as the window index and as the number that LoadCallBack reads
    // when it has to build the strip.
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::MustBuyView, stage, ViewValue(static_cast<int64_t>(stage)));
  });
  auto row = Config.GmMustBuyTip.find(task_id);
  // The tip's row may name another stage's model than the stage on offer; without a row the
  // offered stage's own model is used.
  const int model_stage = row != Config.GmMustBuyTip.end() ? row->second.index : stage;
  ShowFashion(*tip_model_, m->GetRightFashionId(model_stage));
  tip_model_->SetScale(stage == 2 || stage == 3 ? kTipModelScale : 1.0f);
  // Stage 3 stands at 20 + 30 = 50, the other stages at 20.
  tip_model_->SetAnimPosition(kTipModelX, kTipModelY + (stage == 3 ? kTipModelHigher : 0));
  if (AnimateSprite* n = tip_model_->GetAnimNode()) {
    // The model is reused, so its last jump is stopped before a new one starts; otherwise both
    // would move it at once.
    n->stopAllActions();
    CommonAction::ShowJumpAction(n, kTipBounce);
  }
  scene_tip_->setVisible(true);
}

void KFMustBuyView::RemoveTips() {
  // The model was created inside the scene bubble, so it is released before that bubble is taken
  // out of the tree. The references are cleared last, which lets the next tip build its bubble
  // anew.
  tip_model_.reset();
  if (Node* t = first_tip_.get()) t->removeFromParent();
  if (Node* s = scene_tip_.get()) s->removeFromParent();
  first_tip_.reset();
  scene_tip_.reset();
}
