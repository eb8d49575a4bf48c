/*
 * Builds the gift window once per load and redraws it from the controller's model. LoadCallBack
 * creates the award grid, prices, display nodes and one-second timer, then draws; later a
 * "refresh_gift" flush runs DrawPage again. The view keeps no copy of the offer, so drawing,
 * countdown and buying each look it up afresh. ReleaseCallBack drops what loading made, which lets
 * the next load build it again.
 */
#include "game/heaven_good_gift/heaven_good_gift_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/server/common_def.h"
#include "config/text/text_tables.h"
#include "core/core_consts.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/common/frame_time.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "game/common/reward_cell.h"
#include "game/common/view_def.h"
#include "game/heaven_good_gift/heaven_good_gift_ctrl.h"
#include "game/recharge/real_money_purchase.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/stand_in.h"
#include "platform/scene/widgets.h"
#include "runtime/game_math.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"

namespace {

constexpr const char* kRoot = "layout_heaven_good_gift";
constexpr int kCols = 3, kRows = 2;
constexpr float kCountDownFontSize = 16;
constexpr float kPriceSpace = -3;
constexpr int kGridZ = 5, kDisplayZ = 4, kPriceZ = 6;
constexpr const char* kStand = "stand";
constexpr Size kDisplaySize(120, 150);

// Null while the controller does not exist; callers check it before each use.
HeavenGoodGiftData* GiftModel() { return HeavenGoodGiftCtrl::Instance ? HeavenGoodGiftCtrl::Instance->data.get() : nullptr; }

// The node moves into the parent, while the returned bar stays with the caller, which uses it to
// change the number later.
std::unique_ptr<NumberBar> MakePrice(Node* parent, const std::string& root, int gravity, Vec2 at) {
  auto bar = std::make_unique<NumberBar>();
  bar->SetRootPath(root);
  bar->SetGravity(gravity);
  bar->SetSpace(kPriceSpace);
  bar->SetHasPercent(true);
  if (auto view = bar->TakeView()) {
    view->setPosition(at.x, at.y);
    view->setLocalZOrder(kPriceZ);
    if (parent) parent->addChild(std::move(view));
  }
  return bar;
}

// Pictures have no animation and fall to the empty result; DrawDisplay calls this only for the
// other types.
AnimRes DisplayAnim(const HeavenGoodGiftData::DisplayItem& item) {
  switch (item.type) {
    case HeavenGoodGiftData::WeaponInnerRes: return ResPath::GetWuqiBigAnimPath(item.resId, kStand, GameMath::DirDown);
    case HeavenGoodGiftData::Effect: return ResPath::GetEffectAnimPath(item.resId);
    case HeavenGoodGiftData::EffectUI: return ResPath::GetEffectUiAnimPath(item.resId);
    default: return {};
  }
}

}  // namespace

HeavenGoodGiftView::HeavenGoodGiftView() : XuiBaseView(ViewName::HeavenGoodGift) {
  texture_path_list = {"res/xui/heaven_good_gift.png", "res/xui/f_openservice_grow_up_gift.png", "res/xui/f_vip.png"};
  config_tab = {{kLayout, 1, {TabIndex::heaven_good_gift_1}}};
  def_index = TabIndex::heaven_good_gift_1;
  is_modal = true;
  is_any_click_close = true;
}

HeavenGoodGiftView::~HeavenGoodGiftView() { DeleteMe(); }

void HeavenGoodGiftView::LoadCallBack(int, int) {
  Node* root = GetWidget(kRoot);
  Node* gift = GetWidget("layout_gift");
  // An existing grid means the page is already built; going on would add a second set of prices
  // and display nodes.
  if (!root || !gift || grid_) return;
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  // 1. the award grid, centred on its placeholder
  const Rect at = PlaceholderRect("ph_gift_grid", Rect(40, 120, 3 * BaseCell::kSize, 2 * BaseCell::kSize));
  grid_ = std::make_unique<BaseGrid>();
  BaseGrid::CellsParam p;
  p.cell_count = kCols * kRows;
  p.col = kCols;
  p.row = kRows;
  p.show_has_data_cell = true;
  p.itemRender = [] { return std::make_unique<RewardCell>(); };
  grid_->CreateCells(p);
  const float gw = static_cast<float>(kCols) * p.w, gh = static_cast<float>(kRows) * p.h;
  // Half the spare space goes on each side: a 300 wide placeholder with a 240 wide grid shifts it
  // by 30. The result is kept because DrawPage places the grid relative to it.
  grid_home_ = Vec2(at.origin.x + (at.size.width - gw) / 2, at.origin.y + (at.size.height - gh) / 2);
  grid_->AddTo(gift, grid_home_.x, grid_home_.y, kGridZ);

  // 2. the two prices
  Node* buy = GetWidget("img9_buy");
  // The buy button may be absent from the layout, in which case its size counts as zero.
  const Size buy_size = buy ? buy->getContentSize() : Size(0, 0);
  price_buy_ = MakePrice(buy, ResPath::GetHeavenGoodGift("heaven_goog_gift_"), 1, Vec2(buy_size.width / 2, buy_size.height / 2));
  const Rect price_at = PlaceholderRect("ph_gift_price", Rect(40, 60, 200, 40));
  price_page_ = MakePrice(gift, ResPath::GetHeavenGoodGift("heaven_goog_gift_1_"), 0, price_at.origin);

  // 3. the display items, bobbing
  for (size_t i = 0; i < 2; ++i) {
    auto sprite = AnimateSprite::create();
    sprite->setLocalZOrder(kDisplayZ);
    sprite->setVisible(false);
    CommonAction::ShowJumpAction(sprite.get(), kJumpHeight);
    sprites_[i] = NodeRef(root->addChild(std::move(sprite)));
    auto image = XUI::CreateImageView(0, 0, "");
    image->setLocalZOrder(kDisplayZ);
    image->setVisible(false);
    CommonAction::ShowJumpAction(image.get(), kJumpHeight);
    images_[i] = NodeRef(root->addChild(std::move(image)));
  }

  // 4. the countdown, every second while the page exists
  if (!timer_.pending()) timer_ = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { UpdateCountDown(); }, 1));

  // 5. draw; the buy
  XUI::AddClickEventListener(buy, [this] { OnClickBuy(); }, true);
  DrawPage();
}

void HeavenGoodGiftView::OnFlush(const XuiFlushParam& param_t, int) {
  // Flushes without this key leave the page as it is.
  if (param_t.count("refresh_gift")) DrawPage();
}

// Redraws everything that depends on the offer. It needs the grid, so a flush that arrives before
// loading does nothing; LoadCallBack's own call then draws the stored offer.
void HeavenGoodGiftView::DrawPage() {
  const HeavenGoodGiftData* m = GiftModel();
  if (!m || !grid_) return;
  // Refreshes the time at once instead of leaving the old text until the next timer tick.
  UpdateCountDown();
  const HeavenGoodGiftOffer* offer = m->GetCurGiftInfo();
  const AwardList& awards = m->GetReward();
  std::vector<ViewValue> cells;
  for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(awards)) {
    // The limit of 6 equals the grid's 3 by 2 cells; further awards are not shown.
    if (cells.size() >= HeavenGoodGiftData::kMaxAwards) break;
    cells.push_back(ViewValue::Object(a));
  }
  // Only the cells given an award show.
  const size_t shown = cells.size();
  grid_->SetDataList(cells);
  // An offer without a row shows no price.
  for (NumberBar* bar : {price_buy_.get(), price_page_.get()}) {
    if (!bar) continue;
    // The label shows the count divided by the rate, while OnClickBuy passes the undivided count.
    if (offer) bar->SetNumber(offer->rmbCount / RMB_TO_ZS_RATE);
    else bar->SetText("");
  }
  DrawDisplay();
  const int family = m->GetGiftSub();
  if (auto* title = dynamic_cast<ImageView*>(GetWidget("img_desc"))) {
    // The size is saved and put back around the load, so the title keeps its layout size whatever
    // the new picture measures.
    const Size keep = title->getContentSize();
    title->loadTexture(ResPath::GetHeavenGoodGift("txt_title_" + std::to_string(family)));
    title->setContentSize(keep);
  }
  // Five or six awards sit at the home position, four or fewer lower by kGridDrop. Starting from
  // grid_home_ each time keeps repeated draws from adding up the drop.
  if (ScrollView* view = grid_->GetView()) view->setPosition(grid_home_.x, shown > 4 ? grid_home_.y : grid_home_.y - kGridDrop);
}

// Fills both display slots for the current family and sets the description on the right. A family
// outside 1 to 3 still shows the items of row 3.
void HeavenGoodGiftView::DrawDisplay() {
  const HeavenGoodGiftData* m = GiftModel();
  if (!m) return;
  const int family = m->GetGiftSub();
  const HeavenGoodGiftData::DisplayRow& row = HeavenGoodGiftData::DisplayEffect(family);
  for (size_t i = 0; i < row.size(); ++i) {
    const HeavenGoodGiftData::DisplayItem& item = row[i];
    auto* sprite = sprites_[i].as<AnimateSprite>();
    auto* image = images_[i].as<ImageView>();
    // Both nodes are needed, since one is shown and the other hidden; a slot missing either is
    // skipped.
    if (!sprite || !image) continue;
    // Slot 0 looks up "ph_effect1" and slot 1 "ph_effect2"; the item's offsets are added to that
    // origin.
    const Rect ph = PlaceholderRect(("ph_effect" + std::to_string(i + 1)).c_str(), Rect(0, 0, 0, 0));
    const Vec2 at(ph.origin.x + item.offsetX, ph.origin.y + item.offsetY);
    const bool is_image = item.type == HeavenGoodGiftData::Image;
    // Without art a display item stands in at the showcase's size.
    if (is_image) {
      DeclareStandInSize(item.image, kDisplaySize);
      image->loadTexture(item.image);
    } else {
      const AnimRes anim = DisplayAnim(item);
      DeclareStandInSize(anim.path, kDisplaySize);
      sprite->SetAnimation(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
    }
    for (Node* n : {static_cast<Node*>(sprite), static_cast<Node*>(image)}) {
      n->setPosition(at.x, at.y);
      n->setScale(item.scale);
    }
    // The two flags are opposites, so going from family 1 to 2 hides the first slot's weapon
    // animation as its picture appears.
    image->setVisible(is_image);
    sprite->setVisible(!is_image);
  }
  if (Node* right = GetWidget("img_right_desc")) {
    // Only families 1 and 2 show this text; for others the widget is hidden and no texture is
    // loaded.
    const bool shown = family == 1 || family == 2;
    right->setVisible(shown);
    if (auto* img = dynamic_cast<ImageView*>(right); img && shown) {
      const Size keep = img->getContentSize();
      img->loadTexture(ResPath::GetHeavenGoodGift("txt_right_desc_" + std::to_string(family)));
      img->setContentSize(keep);
    }
  }
}

void HeavenGoodGiftView::UpdateCountDown() {
  const HeavenGoodGiftData* m = GiftModel();
  auto* rich = dynamic_cast<RichText*>(GetWidget("rich_1"));
  if (!m || !rich) return;
  const double left = static_cast<double>(m->GetExpireTime()) - TimeCtrl::GetServerMiniTime();
  // Past expiry the time is held at zero: expiry 1000 at server time 1030 gives -30, shown as 0.
  // Part seconds are cut off.
  const std::string time = TimeUtil::FormatSecond(static_cast<int64_t>(std::max(left, 0.0)), 3);
  const C3b green = COLOR3B.GREEN;
  // Without the language table the bare time is shown.
  RichTextUtil::ParseRichText(rich, Language::Instance ? Language::Instance->FormatAt({"KettarTreasure", "CountDownTime"}, time) : time,
                              kCountDownFontSize, Color3B{green.r, green.g, green.b});
  XUI::RichTextSetCenter(rich);
}

// Checks expiry first, then the table row, and only then requests the purchase. The stored offer
// is not changed here; the server's next report does that.
void HeavenGoodGiftView::OnClickBuy() {
  const HeavenGoodGiftData* m = GiftModel();
  if (!m) return;
  // At the very second of expiry it still buys; a second later it no longer does.
  if (static_cast<double>(m->GetExpireTime()) < TimeCtrl::GetServerMiniTime()) {
    if (SystemHint::Instance && Language::Instance) SystemHint::Instance->FloatingTopRightText(Language::Instance->Text("wordrobe", "PastTime"));
    return;
  }
  const HeavenGoodGiftOffer* offer = m->GetCurGiftInfo();
  if (!offer) {
    DebugLog("[HeavenGoodGiftView] offer ", m->GetGiftSub(), "-", m->GetGiftGear(), " has no table row; nothing is bought");
    return;
  }
  // The price is already in game-currency units; the purchase shows only through the next state.
  RequestRealMoneyPurchase(RealMoneyCaller::HeavenGoodGift, offer->rmbCount);
}

void HeavenGoodGiftView::ReleaseCallBack() {
  // Resetting the grid also reopens LoadCallBack's guard, so the page can be built again.
  grid_.reset();
  price_buy_.reset();
  price_page_.reset();
  for (NodeRef& n : sprites_) n.reset();
  for (NodeRef& n : images_) n.reset();
  // Stops the countdown, whose callback captures this view.
  timer_.Reset();
}
