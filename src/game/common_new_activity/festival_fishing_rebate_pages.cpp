// The fishing page and the gold rebate wheel.
#include "game/common_new_activity/festival_fishing_rebate_pages.h"

#include "base/log.h"
#include "base/text.h"
#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/common/draw_road.h"
#include "game/common/festival_rich_line.h"
#include "game/common/frame_time.h"
#include "game/common/person_record_tip.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "game/common/tips_reward_view.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/festival_page_kit.h"
#include "game/common_new_activity/fiesta_data.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/game_math.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kFishTab = "CommonActivityTab";

std::string FishText(const char* section, const char* key) {
  return Language::Instance ? Language::Instance->Text(section, key) : "";
}
// Counts from 0; a list shorter than expected gives an empty caption rather than reading past its
// end.
std::string FishBtnText(size_t k) {
  if (!Language::Instance) return "";
  const std::vector<std::string> list = Language::Instance->List(kFishTab, "FishBtnTxt");
  return k < list.size() ? list[k] : "";
}
Color3B FishColor(C3b c) { return Color3B{c.r, c.g, c.b}; }


std::optional<Rect> PlaceholderOf(const XuiPhList& ph, const char* name) {
  auto it = ph.find(name);
  if (it == ph.end()) return std::nullopt;
  return it->second;
}

}  // namespace

// ---------------------------------------------------------------------------- fishing

GoFishingRender::GoFishingRender(std::string_view view_name, int page_type, int tab, std::vector<FestivalLayoutRow> rows)
    : FestivalPage(view_name, page_type, tab, std::move(rows)) {}

GoFishingRender::~GoFishingRender() { DeleteMe(); }

// Without the controller the request is dropped silently, yet the callers carry on with their own
// state changes.
void GoFishingRender::Send(int p1, int p2) {
  if (CommonNewActivityCtrl::Instance) CommonNewActivityCtrl::Instance->SendActivityProtocol(GetName(), GetType(), p1, p2);
}

// Puts the page in its idle state: OnClickFish refuses to cast while b_runAction is set or op_type
// is REQ_TURNING, so both must be cleared together.
void GoFishingRender::InitData() {
  op_type.reset();
  b_runAction = false;
  m_nReqIndex = 1;
}

// Each part is built only if its placeholder or node is in the layout, and the members of absent
// parts stay null, which is why the later methods test them. The record may also be missing here;
// OnFlush fills in the values once there is one.
void GoFishingRender::InitView() {
  Node* root = GetView();
  if (!root) return;
  const GoFishingPageRecord* r = GetRecord();
  if (const std::optional<Rect> area = PlaceholderOf(ph_list, "ph_reward_list")) {
    // The left edge moves right and the width shrinks by the same amount, so the right edge stays
    // put. With a shift of 30, an area at x 100 and 400 wide becomes one at 130 and 370 wide,
    // still ending at 500.
    const Rect moved(area->origin.x + kListShift, area->origin.y, area->size.width - kListShift, area->size.height);
    reward_list_ = MakeRewardStrip(root, moved, [] { return std::make_unique<CommonCell>(); },
                                   {.gap = kCellGap, .spread = false, .z = 100});
  }
  if (const std::optional<Rect> at = PlaceholderOf(ph_list, "ph_owner_effect")) {
    owner_effect_ = RenderUnit::CreateEffect(
        kOwnerEffect, root, {.zorder = kOwnerEffectZ, .x = at->origin.x + 5, .y = at->origin.y + 15, .scale = kOwnerEffectScale});
  }
  if (Node* tips = KitNode(node_t_list, "img_tips")) {
    const Vec2 at = tips->getPosition();
    // The node made by the bar is handed to the root, while the bar object is returned to the
    // page. The page has to keep it to change the number later, as OnFlush does with once_number_.
    auto number = [&](float dx, float dy, int64_t value) {
      auto bar = std::make_unique<NumberBar>();
      bar->SetRootPath(ResPath::GetFUINumberRoot() + "c_charge_");
      bar->SetSpace(-2);
      bar->SetGravity(1);
      bar->SetNumber(value);
      if (std::unique_ptr<Node> bar_view = bar->TakeView()) {
        bar_view->setPosition(at.x + dx, at.y + dy);
        root->addChild(std::move(bar_view), 10);
      }
      return bar;
    };
    once_number_ = number(-120, -10.5f, r ? r->nOnceRechargeNum : 0);
    one_number_ = number(-12, -10, 1);
  }
  // Layout names count from 1 and the array from 0; a star missing from the layout leaves a null
  // entry.
  std::array<Node*, STAR_NUM> stars{};
  for (int k = 1; k <= STAR_NUM; ++k) stars[k - 1] = KitNode(node_t_list, Str("img_star_", k));
  Vec2 fish_at;
  if (const std::optional<Rect> effect = PlaceholderOf(ph_list, "ph_effect")) {
    fish_at = Vec2(effect->origin.x + 20, effect->origin.y + 15);
    fish_ = std::make_unique<ModelAnimate>(
        [](int id, const std::string& action, int dir) {
          const AnimRes res = ResPath::GetMonsterAnimPath(id, action, dir);
          return std::make_pair(res.path, res.name);
        },
        root, GameMath::DirRight);
    fish_->SetAnimPosition(effect->origin.x + 20, effect->origin.y - 90);
    fish_->SetFrameInterval(FrameTime::RoleStand);
    fish_->SetZOrder(kFishZ);
    fish_->Show(kFishModel);
    stars_.Bind(stars, fish_at, root, Vec2(effect->origin.x + 20, effect->origin.y + 20));
  } else {
    // Without the effect placeholder there is no fish, but the stars are still bound, since
    // StartWave and Play are called on them regardless.
    stars_.Bind(stars, fish_at, root, fish_at);
  }
  // The wave's callback is what clears b_runAction, here and again after each cast in EndCast.
  stars_.StartWave([this] { b_runAction = false; });

  auto link = RichTextUtil::CreateLinkText(FishText(kFishTab, "FishLogLink"), kLinkFontSize, FishColor(COLOR3B.COLOR_1CF21C),
                                           [this] { OnClickLog(); });
  link->setPosition(kLinkX, kLinkY);
  log_link_ = root->addChild(std::move(link), 10);
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_fish_one"), [this] { OnClickFish(1); }, true);
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_fish_ten"), [this] { OnClickFish(10); }, true);
}

// Draws the parts that may change in the middle of a cast: the rewards on show, the fish count and
// the owner. The casts left and the button glows are kept out and belong to OnFlush, because they
// would give away the cast's cost before its animation ends.
void GoFishingRender::DrawShared() {
  const GoFishingPageRecord* r = GetRecord();
  if (!r || !Language::Instance) return;
  if (reward_list_) reward_list_->SetDataList(RewardValuesAsIs(r->tShowAwardList));
  if (auto* times = dynamic_cast<RichText*>(KitNode(node_t_list, "rich_fish_times"))) {
    RichTextUtil::ParseRichText(times, Language::Instance->Format(kFishTab, "FishTimes", r->nFishTimes), kFontSize,
                                FishColor(COLOR3B.COLOR_FFE9B9));
    XUI::RichTextSetCenter(times);
  }
  if (auto* owner = dynamic_cast<RichText*>(KitNode(node_t_list, "rich_owner"))) {
    // The owner is another player's name: it goes into the markup escaped.
    const std::string line = Language::Instance->Format(kFishTab, "FishOwner", RichTextUtil::EscapeRichText(r->sDaRenOwner));
    RichTextUtil::ParseRichText(owner, line, kFontSize, FishColor(COLOR3B.COLOR_FFE199));
  }
}

void GoFishingRender::OnFlush() {
  const GoFishingPageRecord* r = GetRecord();
  if (!r) return;
  // This state lasts from the click until EndCast, which flushes the page again so that the values
  // held back here catch up.
  if (op_type == GoFishingOpType::REQ_TURNING) {
    // During the cast the casts left and the glows keep their values; a flood of records is
    // drawn once a frame.
    if (!shared_redraw_.pending())
      shared_redraw_ = GlobalTimerQuest::AddDelayTimer(
          [this] {
            // The timer handle is cleared first, so pending() is false again and the next record
            // during the same cast can schedule another redraw.
            shared_redraw_.Reset();
            DrawShared();
          },
          0);
    return;
  }
  DrawShared();
  // A page shown before the window's first answer was built with 0 here.
  if (once_number_) once_number_->SetNumber(r->nOnceRechargeNum);
  if (auto* left = dynamic_cast<RichText*>(KitNode(node_t_list, "rich_left_times")))
    RichTextUtil::ParseRichText(left, Language::Instance ? Language::Instance->Format(kFishTab, "FishLeftTimes", r->nCanNum) : "",
                                kFontSize);
  // The glows follow the casts left: with 7 only the single button glows, with 10 both do. They
  // use the same limits as OnClickFish.
  XUI::SetButtonEffect(KitNode(node_t_list, "btn_fish_one"), r->nCanNum >= 1);
  XUI::SetButtonEffect(KitNode(node_t_list, "btn_fish_ten"), r->nCanNum >= 10);
}

// The star animation and the delayed redraw are stopped first, as their callbacks use this page.
// The popup's buttons do too, so it is torn down along with the page. A catch still held for the
// end of a cast is dropped without being shown.
void GoFishingRender::ReleaseCallBack() {
  stars_.Stop();
  shared_redraw_.Reset();
  reward_list_.reset();
  once_number_.reset();
  one_number_.reset();
  fish_.reset();
  if (popup_) popup_->DeleteMe();
  popup_.reset();
  held_awards_ = {};
}

// Two locks guard a cast: op_type covers it until EndCast, and b_runAction goes on until the
// wave's callback clears it. With too few casts the recharge window opens and nothing else
// changes; with 7 casts left a single cast goes through and a cast of ten does not.
void GoFishingRender::OnClickFish(int n) {
  if (b_runAction || op_type == GoFishingOpType::REQ_TURNING) return;
  const GoFishingPageRecord* r = GetRecord();
  const int64_t casts = r ? r->nCanNum : 0;
  if ((n == 1 && casts <= 0) || (n == 10 && casts < 10)) {
    CommonFunc::OpenQuickCharge();
    return;
  }
  m_nReqIndex = n;
  // The state is set before the request leaves, so that any record or catch arriving from then on
  // is treated as coming during the cast. m_nReqIndex keeps the count for the reward request in
  // EndCast.
  op_type = GoFishingOpType::REQ_TURNING;
  Send(GoFishingOpType::REQ_TURNING, n);
  b_runAction = true;
  stars_.Play(n, [this] { EndCast(); });
}

// Runs when the stars have finished. The state must leave REQ_TURNING before the flush and before
// the held catch is shown; otherwise OnFlush would draw only the shared parts and
// OpenTrunTableView would put the catch back on hold.
void GoFishingRender::EndCast() {
  op_type = GoFishingOpType::REQ_REWARD;
  stars_.StartWave([this] { b_runAction = false; });
  Send(GoFishingOpType::REQ_REWARD, m_nReqIndex);
  // The casts left and the glows as the latest record has them.
  Flush();
  // The exchange empties the member before the popup opens, so one catch is shown once.
  if (KindValuePtr held = std::exchange(held_awards_, {})) OpenTrunTableView(held);
}

// The popup and its two button callbacks are made on first use and then kept until
// ReleaseCallBack. Captions and rows are set anew each time, before Open.
void GoFishingRender::OpenPopup(const std::vector<ViewValue>& rows) {
  if (!popup_) {
    popup_ = TipsRewardView::New();
    popup_->SetOneCallBack([this] { OnClickPopup(1); });
    popup_->SetTenCallBack([this] { OnClickPopup(10); });
  }
  popup_->SetTipsTitle(FishText(kFishTab, "AwardTitle"));
  popup_->SetOneButtonName(FishBtnText(0));
  popup_->SetTenButtonName(FishBtnText(1));
  popup_->SetRewardData(rows);
  popup_->Open();
}

// Data that gives no rows object is ignored at once. During a cast the catch is kept for EndCast,
// and a later catch replaces an earlier one still waiting. A valid but empty list opens nothing.
void GoFishingRender::OpenTrunTableView(const KindValuePtr& awards) {
  const std::optional<std::vector<ViewValue>> rows = FestivalAwardRows(awards);
  if (!rows) return;
  if (op_type == GoFishingOpType::REQ_TURNING) {
    Log("[", GetName(), "] a catch came during the cast: shown when the cast ends");
    held_awards_ = awards;
    return;
  }
  if (!rows->empty()) OpenPopup(*rows);
}

// Drawing again from the popup plays no star animation and leaves op_type and m_nReqIndex alone,
// so the count is passed to both requests directly. The cast request goes before the reward
// request, in the same order as a cast from the page.
void GoFishingRender::OnClickPopup(int n) {
  const GoFishingPageRecord* r = GetRecord();
  const int64_t casts = r ? r->nCanNum : 0;
  Send(GoFishingOpType::REQ_TURNING, n);
  if ((n == 1 && casts <= 0) || (n == 10 && casts < 10)) CommonFunc::OpenQuickCharge();
  Send(GoFishingOpType::REQ_REWARD, n);
}

void GoFishingRender::OnClickLog() {
  const GoFishingPageRecord* r = GetRecord();
  if (!r || !PersonRecordTip::Instance) return;
  // The server-wide log as display texts: the name, the quality's colour, the reward.
  std::vector<ViewValue> rows;
  for (const std::vector<std::string>& f : r->tServerRecordList) {
    // Fields missing from a short record become empty strings. The fields arrive as name, reward,
    // quality and leave as name, colour, reward: "Ann", "Pearl", "3" becomes "Ann", the colour of
    // quality 3, "Pearl".
    auto field = [&](size_t k) { return k < f.size() ? f[k] : std::string(); };
    rows.push_back(ViewValue::List({field(0), C3b2Str(FestivalRichLine::QualityColor(field(2))), field(1)}));
  }
  PersonRecordTip::Instance->SetContent(FishText(kFishTab, "FishLogLink"), std::move(rows), FishText(kFishTab, "FishLog"),
                                        PersonRecordTip::kModeFields);
}

// ---------------------------------------------------------------------------- rebate wheel

YuanBaoRebateAwardRender::YuanBaoRebateAwardRender() { SetContentSize(Size(kSize, kSize)); }

// The picture has no texture until OnFlush knows the slot. The drawn mark sits far above it in z
// order and starts hidden.
void YuanBaoRebateAwardRender::CreateChild() {
  BaseRender::CreateChild();
  Node* root = GetView();
  if (!root) return;
  auto image = ImageView::create();
  image->setName("img_rebate");
  image->setAnchorPoint(Vec2(0.5f, 0.5f));
  image->setPosition(kSize / 2, kSize / 2);
  image_ = root->addChild(std::move(image), 1);
  auto mark = ImageView::create(ResPath::GetFCommon("fuit"));
  mark->setName("img_fuit");
  mark->setAnchorPoint(Vec2(0.5f, 0.5f));
  mark->setPosition(25, 25);
  mark->setVisible(false);
  mark_ = root->addChild(std::move(mark), 997);
}

void YuanBaoRebateAwardRender::OnFlush() {
  const auto* slot = data_.AsObject<YuanBaoRebateSlot>();
  auto* image = image_.as<ImageView>();
  if (!slot || !image) return;
  image->loadTexture(ResPath::GetFCelebrateLantern("rebate_" + RebateMultiplierText(slot->row.desc)));
  // The size is set again after every load, so slots stay kImageSize square whatever the size of
  // the texture just loaded.
  image->setContentSize(Size(kImageSize, kImageSize));
  const bool drawn = slot->flag == FiestaData::AlreadyDraw;
  // Grey and mark are written for both outcomes, so a slot that becomes available again loses
  // them.
  image->setGray(drawn);
  if (Node* mark = mark_.get()) mark->setVisible(drawn);
}

// The values are filled in by position, so their order has to match the text entry: drawer,
// multiplier, colour, then item and count joined, such as "Pearlx500". Without item data the name
// is "error" in green; without a draw the line is empty.
std::string YuanBaoRebateLogRender::Line() const {
  const auto* d = data_.AsObject<YuanBaoRebateDraw>();
  if (!d || !Language::Instance) return "";
  const std::string name = ItemData::Instance ? ItemData::Instance->GetItemName(d->id) : "error";
  const C3b colour = ItemData::Instance ? ItemData::Instance->GetItemColor(d->id) : COLOR3B.GREEN;
  return FestivalRichLine(Language::Instance->Text("Fiesta", "ActTwoTurnRecord"))
      .Text(d->draw.name)
      .Text(RebateMultiplierText(d->ber))
      .Color(colour)
      .Text(Str(name, "x", d->count))
      .Str();
}

YuanBaoRebateRender::YuanBaoRebateRender(std::string_view view_name, int page_type, int tab,
                                         std::vector<FestivalLayoutRow> rows)
    : FestivalPage(view_name, page_type, tab, std::move(rows)) {}

YuanBaoRebateRender::~YuanBaoRebateRender() { DeleteMe(); }

// The node is looked up at each call and may be null, so callers test it before use.
Node* YuanBaoRebateRender::GetPointer() const { return KitNode(node_t_list, "layout_point"); }
Node* YuanBaoRebateRender::GetStartArea() const { return KitNode(node_t_list, "layout_click"); }

// OnClickStart sends 1 to ask for a draw; 2 asks for its reward and is sent when the pointer has
// stopped or is stopped early.
void YuanBaoRebateRender::Send(int p1) {
  if (CommonNewActivityCtrl::Instance) CommonNewActivityCtrl::Instance->SendActivityProtocol(GetName(), GetType(), p1, 0);
}

void YuanBaoRebateRender::SetStartEnabled(bool on) {
  if (auto* w = dynamic_cast<Widget*>(GetStartArea())) w->setTouchEnabled(on);
}

// asked_ means a draw was requested and its result has not started the pointer yet; turning_ means
// the pointer is moving. PlayTurnTable passes from the first to the second.
void YuanBaoRebateRender::InitData() {
  asked_ = false;
  turning_ = false;
}

void YuanBaoRebateRender::InitView() {
  Node* root = GetView();
  if (!root) return;
  XUI::AddClickEventListener(GetStartArea(), [this] { OnClickStart(); });
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_tip"), [] {
    if (DescTipService::Instance)
      DescTipService::Instance->SetContent(FishText("Fiesta", "RebateContent"), FishText("Fiesta", "RebateTitle"));
  });
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_charge"), [] { CommonFunc::OpenQuickCharge(); });
  // The pointer turns about its centre.
  if (Node* pointer = GetPointer()) {
    // Moving the anchor alone would shift the picture, so the position is corrected by the same
    // distance. A pointer of 100 by 200 at (300, 300) with anchor (0, 0) goes to (350, 400). The
    // sum uses the unscaled size.
    const Size size = pointer->getContentSize();
    const Vec2 at = pointer->getPosition();
    const Vec2 anchor = pointer->getAnchorPoint();
    pointer->setAnchorPoint(Vec2(0.5f, 0.5f));
    pointer->setPosition(at.x + size.width * (0.5f - anchor.x), at.y + size.height * (0.5f - anchor.y));
  }
  // Makes nothing while there is no record; OnFlush calls it again for that case.
  CreateSlots();
  auto link = RichTextUtil::CreateLinkText(FishText("GoldDragon", "ActTwoTurnRecordLog"), kLinkFontSize,
                                           FishColor(COLOR3B.COLOR_1CF21C), [this] { OnClickRecord(); });
  link->setPosition(kLinkX, kLinkY);
  record_link_ = root->addChild(std::move(link), 10);
  stake_ = std::make_unique<NumberBar>();
  stake_->SetRootPath(ResPath::GetFUINumberRoot() + "rebate_");
  stake_->SetSpace(kStakeSpace);
  stake_->SetGravity(1);
  if (std::unique_ptr<Node> stake_view = stake_->TakeView()) {
    stake_view->setPosition(kStakeX, kStakeY);
    root->addChild(std::move(stake_view), 300);
  }
  if (const std::optional<Rect> area = PlaceholderOf(ph_list, "ph_award_log_list")) {
    // The width is copied because the row factory outlives this block, where the area is declared.
    const float width = area->size.width;
    log_list_ = ListView::Create(area->origin.x, area->origin.y, area->size.width, area->size.height, ScrollDirection::Vertical,
                                 [width] { return std::make_unique<YuanBaoRebateLogRender>(width); });
    log_list_->SetItemsInterval(0);
    log_list_->SetJumpDirection(ListView::Bottom);
    log_list_->AddTo(root, 100);
  }
}

// Slots are built once, from the first record that has any. An empty award list leaves slots_
// empty, so a later flush tries again; after that the call returns at once until ReleaseCallBack
// clears them.
void YuanBaoRebateRender::CreateSlots() {
  Node* root = GetView();
  const YuanBaoRebatePageRecord* r = GetRecord();
  if (!root || !r || !slots_.empty()) return;
  bool logged = false;
  for (size_t i = 0; i < r->tAwardList.size(); ++i) {
    // The placeholder is chosen by the row's own index from the config, whereas the slot's index
    // is its position in the list, counted from 1.
    const int index = r->tAwardList[i].row.index;
    const std::optional<Rect> ph = PlaceholderOf(ph_list, Str("ph_cell_", index).c_str());
    if (!ph) {
      // One message per call is enough to point at the layout, so further missing placeholders are
      // skipped quietly.
      if (!logged) ErrorLog("[", GetName(), "] rebate slot ", index, " has no placeholder in the page layout");
      logged = true;
      continue;
    }
    auto slot = std::make_unique<YuanBaoRebateAwardRender>();
    slot->SetIndex(static_cast<int>(i) + 1);
    // Centres the slot in its placeholder: one that is 20 wider than the slot moves it 10 to the
    // right.
    slot->SetPosition(ph->origin.x + (ph->size.width - YuanBaoRebateAwardRender::kSize) / 2,
                      ph->origin.y + (ph->size.height - YuanBaoRebateAwardRender::kSize) / 2);
    slot->AddTo(root, 1);
    slots_.push_back(std::move(slot));
  }
}

// These rows are maps with named fields, unlike the plain field lists the fishing page gives to
// the same tip, so the key names are part of what the tip reads.
std::vector<ViewValue> YuanBaoRebateRender::PersonRows(const YuanBaoRebatePageRecord& r) {
  std::vector<ViewValue> rows;
  for (const YuanBaoRebateDraw& d : r.tPersonRecods)
    rows.push_back(ViewValue::Map({{"type", d.type}, {"id", d.id}, {"count", d.count}, {"ber", d.ber}}));
  return rows;
}

void YuanBaoRebateRender::OnFlush() {
  const YuanBaoRebatePageRecord* r = GetRecord();
  if (!r) return;
  if (log_list_) {
    std::vector<ViewValue> rows;
    for (const YuanBaoRebateDraw& d : r->tRecords) rows.push_back(ViewValue::Object(d));
    log_list_->SetDataList(std::move(rows));
  }
  // Derived from turning_ each time, so a record that arrives while the pointer moves does not
  // switch the start area back on.
  SetStartEnabled(!turning_);
  // A page shown before the window's first answer makes its slots from the first record with
  // them.
  CreateSlots();
  // An open tip gets the new rows in place; a closed one is left alone and is filled when the
  // player taps the log link.
  if (PersonRecordTip::Instance && PersonRecordTip::Instance->IsOpen())
    PersonRecordTip::Instance->SetDataContent(FishText("GoldDragon", "ActTwoTurnRecordLog"), PersonRows(*r),
                                              FishText("GoldDragon", "ActTwoTurnDishNotesLab"));
  if (stake_) stake_->SetNumber(r->nNeedYb);
  // Both sizes bound the loop, since a later record may hold fewer awards than there are slots.
  for (size_t i = 0; i < slots_.size() && i < r->tAwardList.size(); ++i) slots_[i]->SetData(ViewValue::Object(r->tAwardList[i]));
}

// The turn's end callback uses this page, so the pointer is stopped before the parts are released.
void YuanBaoRebateRender::ReleaseCallBack() {
  if (Node* pointer = GetPointer()) pointer->stopAllActions();
  slots_.clear();
  log_list_.reset();
  stake_.reset();
}

// The top grade is tested first, so its hint appears even while the pointer turns. A click only
// sends the request; the pointer starts when PlayTurnTable is given the result.
void YuanBaoRebateRender::OnClickStart() {
  const YuanBaoRebatePageRecord* r = GetRecord();
  if (r && r->isMaxGrade) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(FishText("Fiesta", "MaxGradeDesc"));
    return;
  }
  if (turning_) return;
  Send(1);
  asked_ = true;
}

// Without a record the tip is still given its title and an empty list.
void YuanBaoRebateRender::OnClickRecord() {
  const YuanBaoRebatePageRecord* r = GetRecord();
  if (!PersonRecordTip::Instance) return;
  PersonRecordTip::Instance->SetContent(FishText("GoldDragon", "ActTwoTurnRecordLog"),
                                        r ? PersonRows(*r) : std::vector<ViewValue>{},
                                        FishText("GoldDragon", "ActTwoTurnDishNotesLab"));
}

// Starts only for a slot number from 1 up that answers a click, with no turn under way; a result
// nobody asked for here moves nothing. Clearing asked_ makes one click worth one turn.
void YuanBaoRebateRender::PlayTurnTable(int nIndex) {
  Node* pointer = GetPointer();
  if (turning_ || nIndex <= 0 || !asked_ || !pointer) return;
  pointer->stopAllActions();
  turning_ = true;
  asked_ = false;
  SetStartEnabled(false);
  // The reward is requested only once the pointer has come to rest, and then the start area is
  // freed for the next draw.
  TurnPointer(pointer, nIndex, draw_road::kEightSlotStep, [this] {
    Send(2);
    turning_ = false;
    SetStartEnabled(true);
  });
}

// Ends a running turn without its animation and does nothing when the pointer is idle. Stopping
// the actions also cancels the end callback set in PlayTurnTable, so the flags, the start area and
// the reward request are all handled here. The pointer returns to its starting angle, not to the
// won slot.
void YuanBaoRebateRender::DirectStopTurn() {
  Node* pointer = GetPointer();
  if (!turning_ || !pointer) return;
  pointer->stopAllActions();
  pointer->setRotation(0);
  turning_ = false;
  asked_ = false;
  SetStartEnabled(true);
  // The won slot's rebate is still asked for, as every other wheel does when its window closes.
  Send(2);
}
