/*
 * Runs the first-recharge window: a tab bar, a day list, reward cells, recharge buttons, one claim
 * button and an animated showcase on both sides. LoadCallBack builds the parts and ReleaseCallBack
 * drops them. Two members steer the drawing, gearIndx (the page) and cur_index (the day): ShowPage
 * sets the first, SelectDayItemCallback the second, and both methods then redraw from
 * ChargeFirstData. Page 1 is the first recharge, and pages 2 and 3 are further gears 1 and 2, so
 * the gear is the page less one. A claim click only sends a request; the window keeps no claim
 * state of its own.
 */
#include "game/charge_first/charge_first_view.h"

#include <set>

#include "config/text/text_tables.h"
#include "game/charge_first/charge_first_ctrl.h"
#include "game/charge_first/charge_first_render.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/actions.h"
#include "platform/scene/stand_in.h"
#include "runtime/game_math.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"

namespace {

using T = ChargeFirstData::SHOW_TYPE;

constexpr double kEffectFrame = 0.17;
constexpr float kFloatHeight = 10;
constexpr double kFloatHalf = 1;
constexpr float kDayOverlap = -2;
constexpr float kRmbSpace = -3;
// Without art the showcase stands in at these sizes (a model stands on its foot point).
constexpr Size kEffectSize(150, 150);
constexpr Size kModelSize(110, 140);
constexpr Size kHeadSize(100, 100);
constexpr Size kFrameSize(124, 124);
constexpr Size kBubbleSize(180, 70);
constexpr Size kPicSize(110, 110);
constexpr Size kNoticeSize(200, 240);
constexpr Size kClaimSize(140, 60);
// Models hang by their foot point 20 below the slot's lower edge: with the fallback slot at y 170
// the foot is at 150.
constexpr float kModelFoot = -20;
constexpr int kShowZ = 5;
constexpr const char* kStand = "stand";
constexpr const char* kClaimImage = "btn_lqjl";
constexpr const char* kClaimedImage = "btn_ylq";

// Ask for the model at each use and do not store the pointer: the controller replaces the data on
// a reset, and without a controller there is none.
ChargeFirstData* Model() { return ChargeFirstCtrl::Instance ? &ChargeFirstCtrl::Instance->GetData() : nullptr; }

// Showcase marks: which notice picture a pair of elements calls for.
enum Mark { kNone, kA, kB, kC, kD };

// A null node or one that is not an AnimateSprite is passed over, so callers hand in what their
// reference gives without a test. Showing the sprite belongs to the job, since CreateShowcase
// makes it hidden and DrawShowcase hides it before each drawing.
void PlayEffect(Node* node, int id, float scale = 1) {
  auto* s = dynamic_cast<AnimateSprite*>(node);
  if (!s) return;
  const AnimRes r = ResPath::GetEffectUiAnimPath(id);
  DeclareStandInSize(r.path, kEffectSize);
  s->SetAnimation(r.path, r.name, AnimateSprite::kEndlessLoops, kEffectFrame);
  s->setScale(scale);
  s->setVisible(true);
}

void PlayModel(Node* node, const AnimRes& r, float scale) {
  auto* s = dynamic_cast<AnimateSprite*>(node);
  if (!s) return;
  DeclareStandInSize(r.path, kModelSize);
  s->SetAnimation(r.path, r.name, AnimateSprite::kEndlessLoops, kEffectFrame);
  s->setScale(scale);
  s->setVisible(true);
}

void ShowImage(Node* node, const std::string& path, Size size) {
  auto* img = dynamic_cast<ImageView*>(node);
  if (!img) return;
  DeclareStandInSize(path, size);
  img->loadTexture(path);
  img->setVisible(true);
}

// Up 10 in one second and down 10 in the next: the two moves cancel out, so the node does not
// drift however long the loop runs.
void Float(Node* node) {
  if (!node) return;
  node->runAction(RepeatForever::create(Sequence::make(MoveBy::create(kFloatHalf, Vec2(0, kFloatHeight)),
                                                       MoveBy::create(kFloatHalf, Vec2(0, -kFloatHeight)))));
}

// A place missing from the layout's list falls back to a fixed rectangle, so each part can still
// be built and placed.
Rect PhRect(const XuiPhList& ph, const std::string& name, Rect fallback) {
  auto it = ph.find(name);
  return it != ph.end() ? it->second : fallback;
}

}  // namespace

ChargeFirstView::ChargeFirstView() : XuiBaseView(ViewName::ChargeFirst) {
  texture_path_list = {"res/xui/f_ring.png", "res/xui/charge.png", "res/xui/heaven_good_gift.png", "res/xui/f_welfare.png"};
  config_tab = {{kLayout, 1, {0}}};
  is_modal = true;
  is_any_click_close = true;
  def_index = 1;
}

// Called in this destructor's body, DeleteMe still finds the members of this class alive and its
// overrides in force; once the base destructor runs, neither holds.
ChargeFirstView::~ChargeFirstView() { DeleteMe(); }

// Cells are asked for from 1 and stored from 0; a number outside 1 to kCells gives null.
BaseCell* ChargeFirstView::GetCell(int i) const { return i >= 1 && i <= kCells ? cells_[static_cast<size_t>(i - 1)].get() : nullptr; }

std::string ChargeFirstView::GetNoticePath() const { return notice_; }

Node* ChargeFirstView::GetShowNode(const std::string& name) const {
  // The table holds the references' addresses and reads the node only on a match, so the answer is
  // the present node, or null after a release.
  const std::pair<const char*, const NodeRef*> nodes[] = {
      {"right_effect", &right_effect_}, {"right_head", &right_head_},     {"right_bubble", &right_bubble_},
      {"right_pic", &right_pic_},       {"right_monster", &right_monster_}, {"right_cloth", &right_cloth_},
      {"left_monster", &left_monster_}, {"left_weapon", &left_weapon_},   {"left_cloth", &left_cloth_},
      {"left_effect", &left_effect_},   {"head_frame", &head_frame_},     {"bubble_frame", &bubble_frame_}};
  for (const auto& [n, ref] : nodes)
    if (name == n) return ref->get();
  return nullptr;
}

// ---- the first load ----

void ChargeFirstView::LoadCallBack(int, int) {
  // Each part is tested on its own, so a repeated load adds only what is not there; the first cell
  // and the first number bar stand for their whole arrays. Callbacks may arrive while parts are
  // still being built, which is why ShowPage needs the day list and DrawShowcase the showcase
  // before they draw.
  if (!tabbar_) CreateTabbar();
  if (!day_list_) CreateDayList();
  if (!cells_[0]) CreateCells();
  if (!rmb_bars_[0]) CreateRechargeButtons();
  if (!right_float_) CreateShowcase();
  XUI::AddClickEventListener(GetWidget("btn_get_reward"), [this] { OnClickGetReward(); });
}

void ChargeFirstView::CreateTabbar() {
  Node* root = GetWidget("layout_charge_first");
  if (!root) return;
  const Rect at = PhRect(ph_list, "ph_tabbar", Rect(24, 470, 130, 48));
  tabbar_ = std::make_unique<Tabbar>();
  tabbar_->CreateWithPathList(
      root, at.origin.x, at.origin.y, [this](int index) { ShowPage(index); }, {ResPath::GetCharge("charge_1")}, false,
      {{ResPath::GetCharge("charge_1_normal"), ResPath::GetCharge("charge_1_select")}});
  // A plain pointer beside the owning tabbar_; it has to be cleared whenever the owner lets the
  // bar go, as ReleaseCallBack does.
  tabbar = tabbar_.get();
}

void ChargeFirstView::CreateDayList() {
  Node* root = GetWidget("layout_charge_first");
  if (!root) return;
  const Rect at = PhRect(ph_list, "ph_day_list", Rect(200, 466, 460, 62));
  LayoutRecord item;
  item.kind = "layout";
  item.w = GearsItem::kSize.width;
  item.h = GearsItem::kSize.height;
  day_list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Horizontal,
                               [] { return std::make_unique<GearsItem>(); }, &item);
  day_list_->SetItemsInterval(kDayOverlap);
  // The list's position is the day itself, counted from 1, and passes straight into cur_index and
  // the model.
  day_list_->SetSelectCallBack([this](BaseRender*, int day) { SelectDayItemCallback(day); });
  day_list_->AddTo(root, 3);
  std::vector<ViewValue> days;
  // The number of items is the number of tab names, not TOTAL_DAY; without the language table the
  // list stays empty.
  if (Language::Instance)
    for (const std::string& name : Language::Instance->List("ChargeFirst", "TabNameList")) days.emplace_back(name);
  day_list_->SetDataList(std::move(days));
}

void ChargeFirstView::CreateCells() {
  Node* root = GetWidget("layout_charge_first");
  if (!root) return;
  // ShowAwards hands the cells AwardData objects, so the type is registered before a cell receives
  // data.
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  for (int i = 1; i <= kCells; ++i) {
    const Rect at = PhRect(ph_list, "ph_charge_reward_" + std::to_string(i), Rect(110.f * i, 88, 80, 80));
    auto cell = std::make_unique<BaseCell>();
    cell->SetPosition(at.origin.x, at.origin.y);
    cell->AddTo(root, 4);
    cells_[static_cast<size_t>(i - 1)] = std::move(cell);
  }
}

void ChargeFirstView::CreateRechargeButtons() {
  std::string digits = ResPath::GetHeavenGoodGift("heaven_goog_gift_");
  // The number bar is given a root path for its digits, not the file of one picture, so the four
  // characters of the ending come off.
  if (digits.ends_with(".png")) digits.resize(digits.size() - 4);
  const Language* lang = Language::Instance;
  for (int i = 1; i <= kRechargeButtons; ++i) {
    Node* btn = GetWidget("btn_recharge_" + std::to_string(i));
    // The button number is captured by value: the listener runs long after the loop variable is
    // gone.
    XUI::AddClickEventListener(btn, [this, i] { OnClickRecharge(i); }, true);
    const int64_t rmb = lang ? lang->IntAt({"ChargeFirst", "RechargeGroup", i, "rmb"}, 0) : 0;
    const std::string desc = lang ? lang->TextAt({"ChargeFirst", "RechargeGroup", i, "desc"}) : "";
    if (auto* label = dynamic_cast<Label*>(GetWidget("lbl_recharge_desc_" + std::to_string(i)))) label->setString(desc);
    auto bar = std::make_unique<NumberBar>();
    bar->SetRootPath(digits);
    bar->SetGravity(1);
    bar->SetSpace(kRmbSpace);
    bar->SetNumber(rmb);
    // Without its button a bar is still stored below, so the test in LoadCallBack sees this step
    // as done.
    if (btn) {
      const Rect at = PhRect(ph_list, "ph_rmb_" + std::to_string(i), Rect(20, 12, 60, 40));
      // The view passes to the button, which owns it from here, while the bar object stays in
      // rmb_bars_. It is put at the middle of its place: the fallback 20, 12, 60, 40 gives 20 + 30
      // = 50 and 12 + 20 = 32.
      if (auto v = bar->TakeView()) {
        v->setPosition(at.origin.x + at.size.width / 2, at.origin.y + at.size.height / 2);
        btn->addChild(std::move(v), 2);
      }
    }
    rmb_bars_[static_cast<size_t>(i - 1)] = std::move(bar);
  }
}

void ChargeFirstView::CreateShowcase() {
  Node* root = GetWidget("layout_charge_first");
  if (!root) return;
  const Rect left = PhRect(ph_list, "ph_monst", Rect(40, 170, 280, 290));
  const Rect right = PhRect(ph_list, "ph_wuqi", Rect(540, 170, 280, 290));
  // The middle of each slot; the left fallback gives 40 + 140 = 180 and 170 + 145 = 315.
  const Vec2 lc(left.origin.x + left.size.width / 2, left.origin.y + left.size.height / 2);
  const Vec2 rc(right.origin.x + right.size.width / 2, right.origin.y + right.size.height / 2);
  // Both helpers make their nodes hidden, so nothing appears until PlayEffect, PlayModel,
  // ShowImage or a frame switch shows it.
  auto sprite = [](Node* parent, Vec2 at, int z = 0, Vec2 anchor = {0.5f, 0.5f}) {
    auto s = AnimateSprite::create();
    s->setAnchorPoint(anchor);
    s->setPosition(at);
    s->setVisible(false);
    return NodeRef(parent->addChild(std::move(s), z));
  };
  auto image = [](Node* parent, Vec2 at, const std::string& path, Size size, int z = 0) {
    DeclareStandInSize(path, size);
    auto img = XUI::CreateImageView(at.x, at.y, path);
    img->setAnchorPoint({0.5f, 0.5f});
    img->setVisible(false);
    return NodeRef(parent->addChild(std::move(img), z));
  };
  // The floating groups stand at the slots' origins, so their children keep the slot's places.
  right_float_ = NodeRef(root->addChild(Node::create(), kShowZ));
  left_float_ = NodeRef(root->addChild(Node::create(), kShowZ));
  Node* rf = right_float_.get();
  Node* lf = left_float_.get();
  right_effect_ = sprite(rf, rc);
  right_head_ = image(rf, rc, ResPath::GetFCoolChat("big_head_icon_zs_1"), kHeadSize);
  right_bubble_ = image(rf, rc, ResPath::GetFCoolChat("bubble_zs_1"), kBubbleSize);
  right_pic_ = image(rf, rc, ResPath::GetMainui("legend_road_ico_1"), kPicSize);
  head_frame_ = image(rf, rc, ResPath::GetFCoolChat("big_head_icon_6"), kFrameSize, 1);
  bubble_frame_ = image(rf, rc, ResPath::GetFCoolChat("cool_chat_bubble_6"), kBubbleSize, 1);
  // A frame is its border alone: the head or bubble shows through it.
  for (const NodeRef* f : {&head_frame_, &bubble_frame_})
    if (Node* node = f->get()) node->setStandIn(StandIn::Frame);
  const Vec2 foot(0.5f, 0);
  // The models are children of the root, not of the floating groups, so they stand still while
  // effects, pictures and frames move. The clothes stand higher than the other models: on the
  // fallback slots the right one is at 170 - 20 + 50 = 200 and the left one at 250.
  right_monster_ = sprite(root, {rc.x, right.origin.y + kModelFoot}, kShowZ, foot);
  right_cloth_ = sprite(root, {rc.x, right.origin.y + kModelFoot + 50}, kShowZ, foot);
  left_monster_ = sprite(root, {lc.x, left.origin.y + kModelFoot}, kShowZ, foot);
  left_weapon_ = sprite(root, {lc.x + 100, left.origin.y + kModelFoot}, kShowZ, foot);
  left_cloth_ = sprite(root, {lc.x, left.origin.y + kModelFoot + 100}, kShowZ, foot);
  left_effect_ = sprite(lf, lc);
  // The groups move as a whole, so a frame stays in step with the head or bubble beneath it.
  Float(rf);
  Float(lf);
  // The first load's effects: 531 on the right, day 1's left id on the left.
  PlayEffect(right_effect_.get(), kFirstRightEffect, kFirstRightEffectScale);
  if (const ChargeFirstData* m = Model()) {
    const std::vector<ChargeFirstData::ShowPair> pairs = m->GetFirstShowEffectID(1);
    if (!pairs.empty() && pairs[0].id > 0) PlayEffect(left_effect_.get(), pairs[0].id);
  }
}

// ---- showing ----

void ChargeFirstView::ShowIndexCallBack(int index) {
  // An index outside 1 to 3, such as 0 or 4, opens page 1.
  const int page = index >= 1 && index <= 3 ? index : 1;
  if (tabbar_) tabbar_->ChangeToIndex(page);
  ShowPage(page);
  FlushTabRemind();
}

void ChargeFirstView::OpenCallBack() { PlayOpenCloseSound(); }

void ChargeFirstView::OnFlush(const XuiFlushParam&, int) {
  ShowPage(gearIndx);
  FlushTabRemind();
}

void ChargeFirstView::ShowPage(int page) {
  // Set before anything else, because the day selection and the red dots of the day items read the
  // page from here.
  gearIndx = page;
  ChargeFirstData* m = Model();
  if (!m || !day_list_) return;
  if (page == 1) {
    // Page 1 fills no awards or buttons itself; that is the work of SelectDayItemCallback, which
    // the list calls on a selection. A refresh on this page goes back to day 1, whereas the other
    // pages keep the selected day.
    day_list_->SelectIndex(1);
    if (ScrollView* v = day_list_->GetView()) v->setVisible(true);
  } else {
    const int gear = page - 1, day = cur_index;
    ShowAwards(ChargeFirstData::GetGearRewardData(gear, day));
    // A gear other than 1 or 2 has no status and is drawn as locked.
    const int s = m->GetFirstChargeOnesStatus(gear, day).value_or(ChargeFirstData::kGearLocked);
    // Recharge buttons and claim button exclude each other: only a recharge that falls short shows
    // the first and hides the second. With kGearClaimed the button is shown, disabled, with the
    // claimed picture.
    SetRechargeVisible(s == ChargeFirstData::kGearShort);
    SetClaimButton(s != ChargeFirstData::kGearShort, s == ChargeFirstData::kGearClaimable,
                   s == ChargeFirstData::kGearClaimable, s == ChargeFirstData::kGearClaimed ? kClaimedImage : kClaimImage);
  }
  // This is the default picture, so it must come before DrawShowcase, which replaces it only for
  // certain pairs of elements.
  SetNotice("charge_notice_1");
  DrawShowcase(cur_index);
  // The names are unchanged; setting them again has the items redraw, since their red dots depend
  // on the page and the server's state and not on the list's data. The list is handed a copy, not
  // its own vector.
  std::vector<ViewValue> days = day_list_->GetDataList();
  day_list_->SetDataList(std::move(days));
}

void ChargeFirstView::SelectDayItemCallback(int day) {
  // Kept even without a model, because the claim click and later page refreshes take their day
  // from here.
  cur_index = day;
  ChargeFirstData* m = Model();
  if (!m) return;
  m->SetCurDayIndex(day);
  // Both kinds of button are hidden first, so each branch below only has to turn on what it needs
  // before returning.
  SetRechargeVisible(false);
  SetClaimButton(false, false, false, kClaimImage);
  DrawShowcase(day);
  if (gearIndx == 1) {
    ShowAwards(m->GetFirstChargeRewardData(day, 1));
    if (m->GetChargeFlags() == 0) {
      SetRechargeVisible(true);
      return;
    }
    const int s = m->GetFirstChargeStatus(day);
    // A claimed day leaves the button enabled but without the press effect, and a click then sends
    // nothing because OnClickGetReward sends for a claimable day only. A locked day has it
    // disabled.
    SetClaimButton(true, s != ChargeFirstData::kDayLocked, s == ChargeFirstData::kDayClaimable,
                   s == ChargeFirstData::kDayClaimed ? kClaimedImage : kClaimImage);
    return;
  }
  // A further gear: the recharge buttons exactly when the server's counted recharge is short,
  // as the page refresh judges it.
  const int gear = gearIndx - 1;
  ShowAwards(ChargeFirstData::GetGearRewardData(gear, day));
  if (m->GetFirstChargeOnesStatus(gear, day) == ChargeFirstData::kGearShort) {
    SetRechargeVisible(true);
    return;
  }
  // The two gear reads number their states differently: claimable is 1 here and 2 in
  // GetFirstChargeOnesStatus, so compare a result only with the constants of its own set.
  const int money = m->getChargeMoneyState(gear, day).value_or(ChargeFirstData::kMoneyLocked);
  SetClaimButton(true, money == ChargeFirstData::kMoneyClaimable, money == ChargeFirstData::kMoneyClaimable,
                 money == ChargeFirstData::kMoneyClaimed ? kClaimedImage : kClaimImage);
}

void ChargeFirstView::ShowAwards(const std::vector<CommonFunc::AwardData>& awards) {
  // Cells past the last award are emptied, or they would go on showing the previous day's items;
  // awards beyond the number of cells are not shown.
  for (size_t i = 0; i < cells_.size(); ++i) {
    BaseCell* cell = cells_[i].get();
    if (!cell) continue;
    if (i < awards.size()) cell->SetData(ViewValue::Object(awards[i]));
    else cell->SetData(ViewValue());
  }
}

void ChargeFirstView::SetRechargeVisible(bool visible) {
  if (Node* layout = GetWidget("layout_recharge_btn")) layout->setVisible(visible);
}

// Enabling and the press effect are set apart so that a button can be live without reacting
// visibly. The caption is chosen by comparing the text of the image name, not its address, and
// every name but kClaimedImage gets the claim caption.
void ChargeFirstView::SetClaimButton(bool shown, bool enabled, bool press_scale, const char* image) {
  auto* btn = dynamic_cast<Button*>(GetWidget("btn_get_reward"));
  if (!btn) return;
  btn->setVisible(shown);
  XUI::SetButtonEnabled(btn, enabled);
  btn->setPressedActionEnabled(press_scale);
  const std::string path = ResPath::GetFButtonImg(image);
  DeclareStandInSize(path, kClaimSize);
  btn->loadTextures(path);
  // The caption the button's picture carries ("claim the award" or "claimed").
  if (Language::Instance)
    btn->setTitleText(Language::Instance->Text("Common", image == std::string_view(kClaimedImage) ? "YiLingQu" : "LingQuJiangLi"));
}

void ChargeFirstView::FlushTabRemind() {
  const ChargeFirstData* m = Model();
  if (!tabbar_ || !m) return;
  bool any = false;
  // Only the three first-recharge days light the tab; claimable days of the further gears do not.
  for (int day = 1; day <= ChargeFirstData::TOTAL_DAY; ++day) any = any || m->GetFirstChargeStatus(day) == ChargeFirstData::kDayClaimable;
  tabbar_->SetRemindByIndex(1, any);
}

void ChargeFirstView::SetNotice(const std::string& name) {
  // The path is kept even when the picture widget is absent, so GetNoticePath reports the last
  // choice until the release clears it.
  notice_ = ResPath::GetCharge(name);
  DeclareStandInSize(notice_, kNoticeSize);
  if (auto* img = dynamic_cast<ImageView*>(GetWidget("notice_img"))) img->loadTexture(notice_);
}

void ChargeFirstView::DrawShowcase(int day) {
  const ChargeFirstData* m = Model();
  if (!m || !right_float_) return;
  // The day before may have used other places, so all ten are hidden before the new pair is drawn.
  // The two frames are not among them; the head and bubble cases and hide_frames switch those.
  for (const NodeRef* n : {&right_effect_, &right_head_, &right_bubble_, &right_pic_, &right_monster_, &right_cloth_,
                           &left_monster_, &left_weapon_, &left_cloth_, &left_effect_})
    if (Node* node = n->get()) node->setVisible(false);
  const std::vector<ChargeFirstData::ShowPair> pairs = m->GetFirstShowEffectID(day);
  // The marks sum up what was drawn: kC a model on the left, kD an effect on the left or clothes
  // on the right, kA an effect or monster on the right, kB a head, bubble or picture there.
  std::set<Mark> marks;
  const int down = GameMath::DirDown;
  if (!pairs.empty()) {
    const auto [id, type] = pairs[0];
    // Kinds without a place on the left, and kind 0 of an incomplete pair, draw nothing and leave
    // no mark.
    switch (type) {
      case T::TypeMonster:
        PlayModel(left_monster_.get(), ResPath::GetMonsterBigAnimPath(id, kStand, down), 0.9f);
        marks.insert(kC);
        break;
      case T::TypeWeapon:
        PlayModel(left_weapon_.get(), ResPath::GetWuqiBigAnimPath(id, kStand, down), 1);
        marks.insert(kC);
        break;
      case T::TypeCloth:
        PlayModel(left_cloth_.get(), ResPath::GetRoleBigAnimPath(id, kStand, down), 1.2f);
        marks.insert(kC);
        break;
      case T::TypeEffect:
        PlayEffect(left_effect_.get(), id);
        marks.insert(kD);
        break;
      default: break;
    }
  }
  if (pairs.size() >= 2) {
    const auto [id, type] = pairs[1];
    const std::string n = std::to_string(id);
    // The right side has places for every kind but the weapon, which falls to the default.
    switch (type) {
      case T::TypeEffect:
        PlayEffect(right_effect_.get(), id);
        marks.insert(kA);
        break;
      case T::TypeHead:
        ShowImage(right_head_.get(), ResPath::GetFCoolChat("big_head_icon_zs_" + n), kHeadSize);
        if (Node* f = head_frame_.get()) f->setVisible(true);
        if (Node* f = bubble_frame_.get()) f->setVisible(false);
        marks.insert(kB);
        break;
      case T::TypeBubble:
        ShowImage(right_bubble_.get(), ResPath::GetFCoolChat("bubble_zs_" + n), kBubbleSize);
        if (Node* f = bubble_frame_.get()) f->setVisible(true);
        if (Node* f = head_frame_.get()) f->setVisible(false);
        marks.insert(kB);
        break;
      case T::TypePic:
        ShowImage(right_pic_.get(), ResPath::GetMainui("legend_road_ico_" + n), kPicSize);
        marks.insert(kB);
        break;
      case T::TypeMonster:
        PlayModel(right_monster_.get(), ResPath::GetMonsterBigAnimPath(id, kStand, down), 0.9f);
        marks.insert(kA);
        break;
      case T::TypeCloth:
        PlayModel(right_cloth_.get(), ResPath::GetRoleBigAnimPath(id, kStand, down), 1.2f);
        marks.insert(kD);
        break;
      default: break;
    }
  }
  auto has = [&](Mark k) { return marks.count(k) > 0; };
  auto hide_frames = [&] {
    for (const NodeRef* f : {&head_frame_, &bubble_frame_})
      if (Node* node = f->get()) node->setVisible(false);
  };
  // Each side adds at most one mark, so no two of these tests can hold together and their order
  // does not matter. A weapon on the left (kC) with an effect on the right (kA) gives
  // charge_notice_1; a pair with kB, or a lone mark, leaves the picture as it was.
  if (has(kA) && has(kD)) {
    SetNotice("charge_notice_3");
  } else if (has(kD) && has(kC)) {
    SetNotice("charge_notice_2");
    hide_frames();
  } else if (has(kA) && has(kC)) {
    SetNotice("charge_notice_1");
    hide_frames();
  }
}

// ---- buttons ----

void ChargeFirstView::OnClickGetReward() {
  const ChargeFirstData* m = Model();
  if (!m) return;
  if (gearIndx == 1) {
    // The status is read again at the click, as the button is also live on a claimed day. For the
    // further gears the request goes out without this test; their button is enabled only in the
    // claimable state.
    if (m->GetFirstChargeStatus(cur_index) == ChargeFirstData::kDayClaimable) ChargeFirstCtrl::SendGetFirstChargeGiftReq(cur_index);
    return;
  }
  ChargeFirstCtrl::CSReqGetOne(gearIndx - 1, cur_index);
}

void ChargeFirstView::OnClickRecharge(int i) {
  ViewManager* vm = ViewManager::Instance;
  if (!vm) return;
  // The numbers are those CreateRechargeButtons gave the buttons, so the cases must follow the
  // order of the RechargeGroup texts.
  switch (i) {
    case 1: CommonFunc::OpenChargeView(); break;
    case 2: vm->Open(ViewName::PrimordialGiftView, TabIndex::primordial_gift_mabi); break;
    case 3: vm->Open(ViewName::Vip, TabIndex::vip_month_card); break;
    default: break;
  }
}

// ---- closing ----

void ChargeFirstView::CloseCallBack() {
  PlayOpenCloseSound();
  if (ChargeFirstCtrl::Instance) ChargeFirstCtrl::Instance->OnChargeFirstViewClose();
}

void ChargeFirstView::ReleaseCallBack() {
  // LoadCallBack takes a filled reference as a part already built, so everything it tests must be
  // emptied here or the next load would skip that part.
  for (NodeRef* n : {&right_float_, &left_float_, &right_effect_, &right_head_, &right_bubble_, &right_pic_, &right_monster_,
                     &right_cloth_, &left_monster_, &left_weapon_, &left_cloth_, &left_effect_, &head_frame_, &bubble_frame_})
    *n = NodeRef();
  for (auto& b : rmb_bars_) b.reset();
  for (auto& c : cells_) c.reset();
  day_list_.reset();
  // The plain pointer goes first, so that it never points to a destroyed bar.
  tabbar = nullptr;
  tabbar_.reset();
  notice_.clear();
  // The next opening starts from page 1 and day 1 again.
  gearIndx = 1;
  cur_index = 1;
}
