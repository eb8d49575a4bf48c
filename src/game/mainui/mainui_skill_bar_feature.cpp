// The skill bar's feature buttons: the creator battle's return-to-city cast, the transformation
// button and annex icon, the war-spirit button, the treasure-map panel with its walk, teleport
// and dig, the gift tip, the boss-bounty and first-charge icons.
//
// The dig's reach test compares the spot's scene with the current one as well as the tiles: a
// spot in another scene whose coordinates happen to lie next to the role is not in reach.
#include <cstdlib>

#include "base/format.h"
#include "config/core/config_global.h"
#include "config/core/config_manager.h"
#include "config/scenes/scene_record.h"
#include "config/text/text_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_views.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/login_cross/login_cross_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_skill_item.h"
#include "game/mainui/mainui_view.h"
#include "runtime/ui/node_cleaner.h"
#include "game/mars/mars_ctrl.h"
#include "game/open_service_treasure/open_service_treasure_data.h"
#include "game/rune/rune_ctrl.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/actions.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/scene.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

// The colour tables hold C3b values while the text helpers take Color3B, so each table colour
// passes through here.
Color3B Rgb(const C3b& c) { return {c.r, c.g, c.b}; }

constexpr int kHuiChengEffect = 655;
constexpr double kHuiChengTime = 5;
constexpr double kDigTime = 2;
constexpr double kDigCheck = 0.1;
// Twenty checks at 0.1 s come to 2 s, the same as kDigTime, so the reach watch in ConfirmDig
// covers the whole fill. Changing the dig time means changing this count or the interval with it,
// or the last part of the dig goes unwatched.
constexpr int kDigChecks = 20;
constexpr int kSystemEffectZ = 4000;  // ZORDER_SYSTEM_EFFECT

// Null when there is no scene controller, so callers test the pointer before using it.
MainRole* SkillBarFeatureRole() { return SceneCtrlEntry::Instance ? SceneCtrlEntry::Instance->GetMainRole() : nullptr; }

// Falls back to an empty string when the language tables are not up. Callers then build their
// nodes with blank text and need no check of their own.
std::string Txt(std::string_view group, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(group, std::string(key)) : std::string();
}

FubenData* Fuben() { return FubenCtrl::Instance ? FubenCtrl::Instance->GetData() : nullptr; }

bool InCrossServer() { return LoginCrossCtrl::Instance && LoginCrossCtrl::Instance->IsInCrossServer(); }

// The parent takes ownership and the returned pointer only borrows the node. A null parent gives
// null and creates nothing. The picture is centred on (x, y), and `touch` has to be true for a
// picture that will get a click listener.
Node* AddImage(Node* parent, std::string_view path, float x, float y, int z = 0, bool touch = false) {
  if (!parent) return nullptr;
  auto img = XUI::CreateImageView(x, y, path, touch);
  img->setAnchorPoint({0.5f, 0.5f});
  return parent->addChild(std::move(img), z);
}

}  // namespace

void MainuiSkillBar::CreateFeatureButtons() {
  // The callbacks made below can outlive the bar. They hold a weak reference to life_ and test it
  // before touching `this`, so a late tap or a late progress callback does nothing once the bar is
  // gone.
  std::weak_ptr<char> alive = life_;
  auto guarded = [this, alive](void (MainuiSkillBar::*fn)()) {
    return [this, alive, fn] {
      if (!alive.expired()) (this->*fn)();
    };
  };
  // Builds one hidden skill cell wired to a member function. A null icon leaves the cell without a
  // picture of its own, as for the return-to-city cell. Showing the cell is left to the
  // Set...Visible methods.
  auto make_cell = [&](float x, float y, const char* icon, void (MainuiSkillBar::*tap)()) {
    auto cell = std::make_unique<HuiChengSkillItem>(mt_layout_skill_.get(), 100);
    cell->SetAngle(0);
    cell->GetMtView()->setPosition(x, y);
    if (icon) cell->SetSkillIcon(ResPath::GetMainui(icon));
    cell->GetMtView()->AddClickEventListener(guarded(tap));
    cell->GetMtView()->setVisible(false);
    return cell;
  };
  hui_cheng_cell_ = make_cell(-290, 40, nullptr, &MainuiSkillBar::OnTouchHuiChengCell);
  hua_shen_cell_ = make_cell(-270, 130, "img_0032", &MainuiSkillBar::OnTouchHuaShenCell);
  zhanling_cell_ = make_cell(-350, 130, "img_0033", &MainuiSkillBar::OnTouchZhanlingCell);

  // The cast bar, the annex icon and the gift button need the texture layout. Without it their
  // references stay empty, and the methods that use them test for that before acting.
  Layout* tex = mt_layout_skill_->TextureLayout();
  if (tex) {
    auto bg = XUI::CreateImageViewScale9(-600, 155, 489, 28, ResPath::GetMainui("pro_bg_2"), {33, 12, 5, 4});
    bg->setAnchorPoint({0.5f, 0.5f});
    bg->setVisible(false);
    hc_bar_bg_ = tex->addChild(std::move(bg), 0);
    auto bar = XUI::CreateLoadingBar(-600, 155, ResPath::GetMainui("pro_006"), 0);
    bar->setContentSize({430, 17});
    bar->setVisible(false);
    LoadingBar* bar_node = tex->addChild(std::move(bar), 0);
    hc_bar_ = bar_node;
    // The progress object animates the bar node, which the layout owns. The fill takes
    // kHuiChengTime, 5 s, and its end is reported to LoadingBarComplete. The percent is set to 0
    // before the callback is attached, so this first write cannot reach it.
    hc_prog_ = std::make_unique<ProgressBar>();
    hc_prog_->SetView(bar_node);
    hc_prog_->SetTotalTime(kHuiChengTime);
    hc_prog_->SetPercent(0);
    hc_prog_->SetCompleteCallback(guarded(&MainuiSkillBar::LoadingBarComplete));

    // The annex icon stands on the same spot as the transformation cell, (-270, 130), and a tap on
    // either sends the same request. Only the annex icon hides itself afterwards.
    auto annex = XUI::CreateImageView(-270, 130, ResPath::GetMainui("img_0022"), true);
    annex->setAnchorPoint({0.5f, 0.5f});
    annex->addChild(XUI::CreateImageView(32, 42, ResPath::GetMainui("img_0032")), 202);
    annex->setVisible(false);
    annex_icon_ = tex->addChild(std::move(annex), 100);
    XUI::AddClickEventListener(annex_icon_.get(), guarded(&MainuiSkillBar::OnTouchHuaShenCellTwo));

    // Left of the wheel and below the top icons' fifth row, which reaches down to the wheel's
    // height at the right edge.
    auto gift = XUI::CreateImageView(-330, 200, ResPath::GetMainui("img_becomeBetter"), true);
    gift->setAnchorPoint({0.5f, 0.5f});
    {
      const AnimRes res = ResPath::GetEffectUiAnimPath(752);
      auto eff = AnimateSprite::create();
      eff->SetAnimation(res.path, res.name, AnimateSprite::kEndlessLoops, 0.17);
      eff->setPosition(26, 27);
      gift->addChild(std::move(eff));
    }
    gift->setVisible(false);
    gift_tip_btn_ = tex->addChild(std::move(gift), 100);
    XUI::AddClickEventListener(gift_tip_btn_.get(), [] {
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::MainuiGetGiftTip);
    });
  }

  // Both groups of icons are shifted left by one icon width. With a width of 80, for instance, the
  // bounty icon would stand at x -245 and the first-charge pair at x -330.
  const float icon_w = MainUiIconbar::IconSize.width;
  boss_bounty_icon_ = std::make_unique<MainUiIcon>();
  boss_bounty_icon_->Create(*shelter_layout_);
  boss_bounty_icon_->SetPosition(-165 - icon_w, 342);
  boss_bounty_icon_->SetIconPath(ResPath::GetMainui("icon_251"));
  if (MainuiMultiLayout* v = boss_bounty_icon_->GetView()) v->setScale(0.7f);
  // The icon is a toggle: a second tap closes the view that the first one opened.
  boss_bounty_icon_->AddClickEventListener([] {
    if (!ViewManager::Instance) return;
    if (ViewManager::Instance->IsOpen(ViewName::BossBountyView)) ViewManager::Instance->Close(ViewName::BossBountyView);
    else ViewManager::Instance->Open(ViewName::BossBountyView);
  });
  // The first-charge entry is two icons, a background and the picture 5 higher. Only the picture
  // has a click listener and a caption. Both start hidden and need to be switched together.
  first_charge_bg_ = std::make_unique<MainUiIcon>();
  first_charge_bg_->Create(*shelter_layout_);
  first_charge_bg_->SetPosition(-250 - icon_w, 250);
  first_charge_bg_->SetIconPath(ResPath::GetMainui("img_0038"));
  first_charge_icon_ = std::make_unique<MainUiIcon>();
  first_charge_icon_->Create(*shelter_layout_);
  first_charge_icon_->SetPosition(-250 - icon_w, 255);
  first_charge_icon_->SetIconPath(ResPath::GetSkillIcon("skill_0013"));
  first_charge_icon_->SetTimeTxt(Txt("Mainui", "skillTips"), 45, 5);
  first_charge_icon_->AddClickEventListener([] {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargeFirst);
  });
  first_charge_icon_->SetVisible(false);
  first_charge_bg_->SetVisible(false);
}

// Returns the first-charge picture first and its background second. The bar keeps ownership, and
// both pointers are null until CreateFeatureButtons has run.
std::pair<MainUiIcon*, MainUiIcon*> MainuiSkillBar::GetSkillIcon() const {
  return {first_charge_icon_.get(), first_charge_bg_.get()};
}

// ---- return to city ----

void MainuiSkillBar::SetHuiChengCellVisible(bool visible) {
  if (hui_cheng_cell_) hui_cheng_cell_->GetMtView()->setVisible(visible);
}

// Showing also starts the cast and hiding also resets it, so calling this with true during a cast
// begins the 5 s again from empty. The drop to 0 before the animated run to 100 is what gives that
// fresh start.
void MainuiSkillBar::SetHuiChengVisible(bool visible) {
  if (Node* b = hc_bar_.get()) b->setVisible(visible);
  if (Node* b = hc_bar_bg_.get()) b->setVisible(visible);
  if (!hc_prog_) return;
  if (visible) {
    hc_prog_->SetPercent(0);
    hc_prog_->SetPercent(100, true);
  } else {
    // Back to empty at once: a reset never counts as a completed cast.
    hc_prog_->SetPercent(0);
  }
}

// The cast runs only while the return type is 1. With another type, or with no dungeon data, the
// same call hides and empties the bar, so this also serves to cancel a cast.
void MainuiSkillBar::StartHuiChengProg() {
  FubenData* fb = Fuben();
  SetHuiChengVisible(fb && fb->GetHuiChengType() == 1);
}

void MainuiSkillBar::LoadingBarComplete() {
  // SetHuiChengVisible(false) below puts the percent back to 0. If the progress object reports
  // that write or another reset as a completion, this test turns it away, so only a full bar
  // counts.
  if (!hc_prog_ || hc_prog_->GetCurPercent() < 100) return;
  SetHuiChengVisible(false);
  FubenData* fb = Fuben();
  // A type of 0 means no cast is pending: the bar has been hidden, and no effect plays. Otherwise
  // the effect is handed to the role and the type is cleared, so the same cast cannot complete
  // twice.
  if (!fb || fb->GetHuiChengType() == 0) return;
  if (MainRole* role = SkillBarFeatureRole()) role->AddEffectCallbackFunc(kHuiChengEffect, 1);
  fb->SetHuiChengType(0);
}

void MainuiSkillBar::SetCarryOutCdTime(double seconds) {
  // The three cells share one item class and pass different second arguments to SetCDTime: 1 here,
  // 2 for the transformation and 3 for the war spirit.
  if (hui_cheng_cell_) hui_cheng_cell_->SetCDTime(seconds, 1);
}

// The role is halted before the request goes out. The tap itself does not show the cast bar; that
// happens when StartHuiChengProg runs and finds the type set to 1.
void MainuiSkillBar::OnTouchHuiChengCell() {
  if (MainRole* role = SkillBarFeatureRole()) role->StopMove(false, false);
  if (FubenCtrl::Instance) FubenCtrl::Instance->CSAncientCreatorBattleReq(CREATOR_RRQ_TYPE::REQ_RETURN_SERVER, 0);
}

// ---- transformation and war spirit ----

void MainuiSkillBar::SetHuaShenCellVisible(bool visible) {
  if (hua_shen_cell_) hua_shen_cell_->GetMtView()->setVisible(visible);
}

void MainuiSkillBar::SetAnnexCdTime(double seconds) {
  if (hua_shen_cell_) hua_shen_cell_->SetCDTime(seconds, 2);
}

void MainuiSkillBar::SetHuaShenLv(int lv) {
  if (!hua_shen_cell_) return;
  // The level label is built on the first call and reused later. If the cell has no effect layout
  // yet, nothing is kept and the next call tries again.
  if (!hua_shen_lv_) {
    Layout* eff = hua_shen_cell_->GetMtView()->EffectLayout();
    if (!eff) return;
    auto label = XUI::CreateText(30, 25, 60, 20, TextHAlign::Center, "", 18, Rgb(COLOR3B.COLOR_36FF00));
    label->setAnchorPoint({0.5f, 0.5f});
    label->enableOutline(Color4B{0, 0, 0, 255}, 1);
    hua_shen_lv_ = eff->addChild(std::move(label));
  }
  if (auto* l = hua_shen_lv_.as<Label>()) {
    // Level 3 reads "LV.3". A level of 0 or less still writes its text but hides the label.
    l->setString("LV." + std::to_string(lv));
    l->setVisible(lv > 0);
  }
}

void MainuiSkillBar::OnTouchHuaShenCell() { RuneCtrl::SendHuaSheAnnex(); }

// The icon is hidden as soon as the request is sent, without waiting for an answer, so one showing
// of it gives one tap.
void MainuiSkillBar::OnTouchHuaShenCellTwo() {
  RuneCtrl::SendHuaSheAnnex();
  if (Node* a = annex_icon_.get()) a->setVisible(false);
}

void MainuiSkillBar::SetZhanlingVisible(bool visible) {
  if (visible && zhanling_cell_) zhanling_cell_->GetMtView()->setVisible(true);
}

void MainuiSkillBar::SetZhanlingCdTime(double seconds) {
  if (zhanling_cell_) zhanling_cell_->SetCDTime(seconds, 3);
}

void MainuiSkillBar::OnTouchZhanlingCell() { MarsCtrl::SendZhanlingSkillUse(); }

// ---- treasure panel ----

void MainuiSkillBar::CreateTreasurePanel() {
  // zh_layout_ has to exist before this runs. The texture layout is required for the panel, while
  // the text layout is optional: without it the two line references stay empty and
  // SetUseTreasureMapInfo skips them.
  Layout* tex = zh_layout_->TextureLayout();
  Layout* text = zh_layout_->TextLayout();
  if (!tex) return;
  AddImage(tex, ResPath::GetMainui("z_bg"), 0, 0);
  std::weak_ptr<char> alive = life_;
  auto guarded = [this, alive](void (MainuiSkillBar::*fn)()) {
    return [this, alive, fn] {
      if (!alive.expired()) (this->*fn)();
    };
  };
  zh_close_btn_ = AddImage(tex, ResPath::GetMainui("btn_close3"), 50, 55, 1, true);
  XUI::AddClickEventListener(zh_close_btn_.get(), guarded(&MainuiSkillBar::OnClickZhClose));
  auto make_btn = [&](float x, const char* title) {
    auto b = XUI::CreateButton(x, -91, 100, 40, title, ResPath::GetMainui("btn_009"));
    b->setAnchorPoint({0.5f, 0.5f});
    b->setTitleFontSize(16);
    b->setTitleColor({255, 216, 140});
    return tex->addChild(std::move(b), 1);
  };
  zh_go_btn_ = make_btn(-41, "前往");
  XUI::AddClickEventListener(zh_go_btn_.get(), guarded(&MainuiSkillBar::OnClickZhGo));
  // The button's raw pointer is kept because the caption from Txt_qxb is added to it as a child
  // and so moves and hides with it.
  Node* tz = make_btn(41, "传送");
  zh_tz_btn_ = tz;
  XUI::AddClickEventListener(tz, guarded(&MainuiSkillBar::OnClickZhGoTz));
  tz->addChild(XUI::CreateText(52, 20, 200, 24, TextHAlign::Center, Txt("Common", "Txt_qxb"), 18));
  if (text) {
    auto line = [&](float y) {
      auto r = XUI::CreateRichText(0, y, 150, 24);
      r->setAnchorPoint({0.5f, 0.5f});
      return NodeRef(text->addChild(std::move(r)));
    };
    zh_scene_name_ = line(-47);
    zh_pos_ = line(-64);
  }
}

// Points the panel at a new spot, or clears it when the scene id is 0. The stored spot is what the
// walk, the teleport and the dig read later, so one call here redirects all three.
void MainuiSkillBar::SetUseTreasureMapInfo(const TreasureMapInfo& info) {
  if (info.sceneId == 0) {
    cellInfo.reset();
    if (zh_layout_) zh_layout_->setVisible(false);
    return;
  }
  if (ViewManager::Instance && ViewManager::Instance->IsOpen(ViewName::Bag)) ViewManager::Instance->Close(ViewName::Bag);
  cellInfo = info;
  // A scene without a record leaves the name line blank, and the panel still opens with its
  // coordinates.
  std::string scene_name;
  if (ConfigManager::Instance)
    if (auto rec = ConfigManager::Instance->GetSceneConfigAs<SceneRecord>(info.sceneId)) scene_name = rec->name;
  if (auto* r = zh_scene_name_.as<RichText>()) {
    r->clearElements();
    XUI::RichTextAddText(r, scene_name, 18, Rgb(COLOR3B.COLOR_FFE9B9));
    XUI::RichTextSetCenter(r);
  }
  if (auto* r = zh_pos_.as<RichText>()) {
    // The lines are reused from one map to the next, so the old text is cleared first or the new
    // one would be appended to it. A spot at 12, 34 reads （12:34）.
    r->clearElements();
    XUI::RichTextAddText(r, Str("（", info.x, ":", info.y, "）"), 18, Rgb(COLOR3B.COLOR_FFE9B9));
    XUI::RichTextSetCenter(r);
  }
  if (zh_layout_) zh_layout_->setVisible(true);
}

// Forgetting the spot also ends a dig under way: InTreasureReach is false without a spot, so the
// next reach check, at most about 0.1 s later, calls StopDig.
void MainuiSkillBar::OnClickZhClose() {
  cellInfo.reset();
  if (zh_layout_) zh_layout_->setVisible(false);
}

void MainuiSkillBar::OnClickZhGo() {
  // Inside a dungeon, where the current id is above 0, the walk is refused with a message. This
  // comes before the test for a spot, so the message appears even when none is set.
  if (Scene::Instance && Scene::Instance->GetCurFbId() > 0) {
    if (SysMsgService::Instance) SysMsgService::Instance->ErrorRemind(Txt("MibaoFBText", "NotCanGoTo"));
    return;
  }
  if (!cellInfo) return;
  MainRole* role = SkillBarFeatureRole();
  // The old movement is stopped before MoveToPos starts the new one; the other way round, the stop
  // would cut off the walk just begun. MoveToPos gets the same `range` that InTreasureReach tests,
  // so the two must stay in step.
  if (role) role->StopMove();
  if (GuajiOperate::Instance) GuajiOperate::Instance->MoveToPos(cellInfo->sceneId, cellInfo->x, cellInfo->y, range);
  if (role) role->PlayAutoFindPathEffect(true);
}

void MainuiSkillBar::SendWabaoFly() {
  // Tested again here because the confirmation may be answered after the panel was closed and the
  // spot forgotten. The request names the map item by its series and carries no coordinates.
  if (!cellInfo) return;
  MainuiCtrl::CSWabaofly(cellInfo->series);
}

void MainuiSkillBar::OnClickZhGoTz() {
  // Once the player has ticked the alert's checkbox, later taps teleport without asking. The alert
  // is therefore created once and kept, since a new one would have lost that choice.
  if (tz_alert_ && tz_alert_->GetIsNolongerTips()) {
    SendWabaoFly();
    return;
  }
  if (!tz_alert_) {
    tz_alert_ = std::make_unique<Alert>();
    std::weak_ptr<char> alive = life_;
    tz_alert_->SetOkFunc([this, alive] {
      if (!alive.expired()) SendWabaoFly();
    });
  }
  tz_alert_->SetLableString(Txt("Mainui", "Wabao"));
  tz_alert_->SetOkString(Txt("Common", "Confirm"));
  tz_alert_->SetCancelString(Txt("Common", "Cancel"));
  tz_alert_->SetShowCheckBox(true);
  tz_alert_->Open();
}

// ---- the dig ----

bool MainuiSkillBar::InTreasureReach() const {
  MainRole* role = SkillBarFeatureRole();
  // Without a spot, a role or a scene the answer is no. The dig's timer depends on this to stop
  // when one of them disappears.
  if (!cellInfo || !role || !Scene::Instance) return false;
  if (cellInfo->sceneId != Scene::Instance->GetSceneId()) return false;
  const auto [x, y] = role->GetLogicPos();
  // Each axis is tested on its own, so the reach is a square and not a circle. A spot at (50, 60)
  // with the role at (52, 58) is 2 away on both axes and counts as reached when `range` is 2 or
  // more.
  return std::abs(cellInfo->x - x) <= range && std::abs(cellInfo->y - y) <= range;
}

// Ends the reach watch and takes the bar off the screen. The fill's action goes with the bar, and
// so does the callback that would use the item, which means an interrupted dig keeps the map. With
// no dig running, the steps have nothing to act on.
void MainuiSkillBar::StopDig() {
  dig_check_ = {};
  dig_prog_.reset();
  if (Node* bar = dig_bar_.get()) bar->removeFromParent();
  dig_bar_.reset();
}

// A dig already running is dropped before the reach test, so a repeated use starts over. The dig
// begins only in ConfirmDig, after the player accepts the alert.
void MainuiSkillBar::StartUseTreasureMap() {
  StopDig();
  if (!InTreasureReach()) return;
  if (!dig_alert_) {
    dig_alert_ = std::make_unique<Alert>();
    dig_alert_->SetShowCancelBtn(false);
    std::weak_ptr<char> alive = life_;
    dig_alert_->SetOkFunc([this, alive] {
      if (!alive.expired()) ConfirmDig();
    });
  }
  dig_alert_->SetLableString(Txt("Mainui", "UseTreature"));
  dig_alert_->SetOkString("立即挖宝");
  dig_alert_->Open();
}

void MainuiSkillBar::ConfirmDig() {
  // The alert may stay open for a while, so the spot and the item are looked up again. If the map
  // has left the bag in the meantime, no bar appears. Reach is not tested here; the first timer
  // check does that.
  if (!cellInfo || !ItemData::Instance || !ItemData::Instance->GetItemInBagBySeries(cellInfo->series)) return;
  Node* parent = view_ ? view_->GetRootNode() : nullptr;
  if (!parent) return;
  // Clears a previous bar and timer before new ones are stored, so confirming twice cannot leave
  // two digs running.
  StopDig();
  const Size screen = MainuiScreenSize();
  auto bg = XUI::CreateImageView(screen.width / 2, 220, ResPath::GetMainui("pro_bg_006"));
  bg->setAnchorPoint({0.5f, 0.5f});
  auto fill = XUI::CreateLoadingBar(20, 17, ResPath::GetMainui("pro_006"), 100);
  fill->setContentSize({390, 18});
  fill->setAnchorPoint({0, 0.5f});
  // The bar is created full and squeezed to zero width. With its anchor on the left edge, scaling
  // X to 1 makes it grow to the right: halfway, after 1 s, it is 195 of its 390 wide.
  fill->setScaleX(0);
  auto text = XUI::CreateRichText(119, 30, 100, 24);
  text->setAnchorPoint({0.5f, 0.5f});
  XUI::RichTextAddText(text.get(), Txt("Common", "Txt_wbz"), 18, Rgb(COLOR3B.GREEN));
  XUI::RichTextSetCenter(text.get());
  Node* fill_node = bg->addChild(std::move(fill));
  bg->addChild(std::move(text));
  bg->setName("dig_bar");
  dig_bar_ = parent->addChild(std::move(bg), kSystemEffectZ);
  std::weak_ptr<char> alive = life_;
  fill_node->runAction(Sequence::make(ScaleTo::create(kDigTime, 1.f, 1.f), CallFunc::create([this, alive] {
                                        if (alive.expired()) return;
                                        dig_check_ = {};
                                        // The spot is read at the end of the fill and not captured
                                        // at its start, so a spot cleared during the dig sends
                                        // nothing. A series of 0 is not sent either.
                                        if (cellInfo && cellInfo->series) {
                                          BagCtrl::SendUseItem(cellInfo->series, 0, 1);
                                          if (Scene::Instance) Scene::Instance->SetAutoFightTime(2);
                                        }
                                        if (Node* bar = dig_bar_.get()) {
                                          // This callback runs from an action on the bar's own
                                          // child. The reference is cleared and the bar goes to
                                          // NodeCleaner, or is merely hidden, so the node is not
                                          // torn down here while its action is still executing.
                                          dig_bar_.reset();
                                          bar->stopAllActions();
                                          if (NodeCleaner::Instance) NodeCleaner::Instance->AddNode(bar);
                                          else bar->setVisible(false);
                                        }
                                      })));
  // The counter is shared, so copies of the timer callback count down the same number.
  auto left = std::make_shared<int>(kDigChecks);
  dig_check_ = ScopedQuest(GlobalTimerQuest::AddRunQuest(
      [this, alive, left] {
        if (alive.expired()) return;
        // Walking off or changing scene during the fill cancels the dig at the next check, before
        // the item is used.
        if (!InTreasureReach()) {
          StopDig();
          return;
        }
        if (--*left <= 0) dig_check_ = {};
      },
      kDigCheck));
}

// ---- gift tip and boss bounty ----

void MainuiSkillBar::UpdateGiftTip() {
  Node* btn = gift_tip_btn_.get();
  if (!btn) return;
  int64_t level = 0;
  // Without role data the level stays 0, which keeps the button hidden for a GetGiftTipLV above 0.
  if (GameVoManager::Instance) level = GameVoManager::Instance->GetMainRoleVo()[OBJ_ATTR::CREATURE_LEVEL];
  const bool tips = MainuiData::Instance && !MainuiData::Instance->GetGiftTip().empty();
  // Four conditions must hold together: other icons are allowed, the level is high enough, there
  // is at least one tip, and the role is not on a cross server. A change in one of them needs a
  // new call here.
  btn->setVisible(isShowOtherIcon && level >= Config.GetGiftTipLV && tips && !InCrossServer());
}

// Only records the permission and re-evaluates, so passing true does not force the gift button to
// appear.
void MainuiSkillBar::SetFubenShieldVisibleTwo(bool is_visible) {
  isShowOtherIcon = is_visible;
  UpdateGiftTip();
}

void MainuiSkillBar::FlushBossBounty() {
  const int scene_id = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  const auto it = Config.NoAutoShowBountyScene.find(scene_id);
  // With the event closed, or in a scene listed in NoAutoShowBountyScene, the icon is hidden and
  // the view is closed. On a cross server only the icon goes, and a view already open stays open.
  // Without a scene the lookup uses id 0.
  bool fit = OpenServiceTreasureData::Instance && OpenServiceTreasureData::Instance->IsOpen() &&
             it == Config.NoAutoShowBountyScene.end();
  if (!fit) {
    if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::BossBountyView);
  } else if (InCrossServer()) {
    fit = false;
  }
  if (boss_bounty_icon_) boss_bounty_icon_->SetVisible(fit);
}
