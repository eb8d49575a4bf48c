// The red envelope, envelope-per-day, question-bank and recharge rebate pages.
#include "game/common_new_activity/festival_envelope_rebate_pages.h"

#include <cmath>

#include "base/log.h"
#include "base/text.h"
#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "game/common/common_cells.h"
#include "game/common/common_func.h"
#include "game/common/festival_rich_line.h"
#include "game/common/res_path.h"
#include "game/common/reward_states.h"
#include "game/common/tips_reward_view.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/festival_fishing_rebate_pages.h"
#include "game/common_new_activity/festival_page_kit.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

// Four festival pages that draw themselves from their page records and send the player's choices
// to the server through EnvSend. The two envelope pages and the question bank send on a click and
// wait for nothing; the question bank's awards arrive separately through OpenTrunTableView and end
// up in a popup. The recharge rebate wheel keeps state across a spin: click, request, answering
// record, pointer turn, collect request, and a dialog on a later redraw. Its flags and the entry
// noted at the click keep redraws from being taken for the answer.
constexpr const char* kEnvTab = "CommonActivityTab";

std::string EnvText(const char* section, const char* key) {
  return Language::Instance ? Language::Instance->Text(section, key) : "";
}
// Counts from 0; an index past the end of the list gives an empty text.
std::string EnvBtnText(size_t k) {
  if (!Language::Instance) return "";
  const std::vector<std::string> list = Language::Instance->List(kEnvTab, "BtnTxt");
  return k < list.size() ? list[k] : "";
}
void EnvHint(const std::string& text) {
  if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(text);
}
Color3B EnvColor(C3b c) { return Color3B{c.r, c.g, c.b}; }

// An absent placeholder gives nullopt, so callers leave that part out instead of placing it at the
// origin.
std::optional<Rect> EnvPlaceholder(const XuiPhList& ph, const std::string& name) {
  auto it = ph.find(name);
  if (it == ph.end()) return std::nullopt;
  return it->second;
}

void EnvSend(const CommonActivityRender& page, int p1, int p2) {
  if (CommonNewActivityCtrl::Instance) CommonNewActivityCtrl::Instance->SendActivityProtocol(page.GetName(), page.GetType(), p1, p2);
}

void EnvTips(const XuiNodeList& nodes, const std::string& text, float font_size, bool centred) {
  auto* tips = dynamic_cast<RichText*>(KitNode(nodes, "rich_open_tips"));
  if (!tips) return;
  RichTextUtil::ParseRichText(tips, text, font_size, EnvColor(COLOR3B.COLOR_FFF7D8));
  if (centred) XUI::RichTextSetCenter(tips);
}

}  // namespace

// ---------------------------------------------------------------------------- red envelopes

RedEnvelopeRender::~RedEnvelopeRender() { DeleteMe(); }

void RedEnvelopeRender::InitView() {
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_open_red_envelope"), [this] { OnClickOpen(); }, true);
}

// The button's effect shows at flag 2. With nSelectIndex 3, flag 2 shows marks 1 and 2, while flag
// 1 shows mark 3 as well. The loop ends at the first number without an image, so the layout's
// marks must be numbered without gaps.
void RedEnvelopeRender::OnFlush() {
  const RedEnvelopePageRecord* r = GetRecord();
  if (!r) return;
  XUI::SetButtonEffect(KitNode(node_t_list, "btn_open_red_envelope"), r->nFlag == 2, festival_looks::kActNowEffect);
  EnvTips(node_t_list, r->desc, kFontSize, false);
  // The envelopes before the current one are opened; the current one too once all are.
  for (int i = 1; Node* mark = KitNode(node_t_list, Str("img_get_", i)); ++i)
    mark->setVisible(i < r->nSelectIndex || (i == r->nSelectIndex && r->nFlag == 1));
}

void RedEnvelopeRender::OnClickOpen() {
  // The server decides: the request goes out whatever the flag.
  const RedEnvelopePageRecord* r = GetRecord();
  // Without a record the request carries index 0.
  EnvSend(*this, r ? r->nSelectIndex : 0, 0);
}

RedEnvelopeTwoRender::~RedEnvelopeTwoRender() { DeleteMe(); }

void RedEnvelopeTwoRender::InitView() {
  Node* root = GetView();
  if (!root) return;
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_open_red_envelope"), [this] { OnClickOpen(); }, true);
  // Only the envelopes of the record the page has now take clicks.
  const RedEnvelopeTwoPageRecord* r = GetRecord();
  // This count is taken once, when the view is built; a later record with more envelopes adds no
  // listeners.
  const size_t envelopes = r ? r->tAwardList.size() : 0;
  for (size_t i = 1; i <= envelopes; ++i) {
    Node* image = KitNode(node_t_list, Str("img_hong_bao_", i));
    if (auto* w = dynamic_cast<Widget*>(image)) w->setTouchEnabled(true);
    XUI::AddClickEventListener(image, [this, i] { Select(static_cast<int>(i)); });
  }
  // The envelopes, their marks and the frame shrink about their centres, which the frame's
  // placement over a mark reads.
  const auto shrink = [](Node* n) {
    // Moving the anchor would shift the node, so the position moves by the same distance: a node
    // 100 wide at x 20 with anchor 0 goes to 20 + 100 * 0.5 = 70 and covers the same area. The old
    // anchor has to be read before it is replaced. Scaling then shrinks the node evenly around
    // that centre.
    if (!n) return;
    const Size size = n->getContentSize();
    const Vec2 at = n->getPosition();
    const Vec2 anchor = n->getAnchorPoint();
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(at.x + size.width * (0.5f - anchor.x), at.y + size.height * (0.5f - anchor.y));
    n->setScale(kScale);
  };
  // These loops follow the layout's images, not the record, so envelopes without a row shrink too.
  // Each stops at the first missing number.
  for (int i = 1; Node* image = KitNode(node_t_list, Str("img_hong_bao_", i)); ++i) shrink(image);
  for (int i = 1; Node* mark = KitNode(node_t_list, Str("img_get_", i)); ++i) shrink(mark);
  shrink(KitNode(node_t_list, "img_hongbao_select"));
  if (const std::optional<Rect> area = EnvPlaceholder(ph_list, "ph_award_list"))
    reward_list_ = MakeRewardStrip(root, *area, [] { return std::make_unique<OperateActTwoCell>(); }, {.gap = kCellGap});
}

void RedEnvelopeTwoRender::OnFlush() {
  const RedEnvelopeTwoPageRecord* r = GetRecord();
  if (!r) return;
  XUI::SetButtonEffect(KitNode(node_t_list, "btn_open_red_envelope"), r->nFlag == GameEnum::SERVER_CANRECEIVED, festival_looks::kActNowEffect);
  EnvTips(node_t_list, r->desc, kFontSize, true);
  // A mark with no row in the award list counts as not opened and is hidden.
  for (int i = 1; Node* mark = KitNode(node_t_list, Str("img_get_", i)); ++i) {
    const bool opened = static_cast<size_t>(i) <= r->tAwardList.size() && r->tAwardList[static_cast<size_t>(i - 1)].nStatus == 2;
    mark->setVisible(opened);
  }
  // Passing the record's own index skips both hint branches, so a redraw moves the frame and fills
  // the rewards without showing a message.
  Select(r->nSelectIndex);
}

// Serves clicks and redraws alike. With nSelectIndex 3, clicking envelope 5 gives a hint naming 5,
// clicking 2 gives the other hint, and neither moves the frame; only 3 gets through.
void RedEnvelopeTwoRender::Select(int i) {
  const RedEnvelopeTwoPageRecord* r = GetRecord();
  if (!r || !Language::Instance) return;
  if (i > r->nSelectIndex) {
    EnvHint(Language::Instance->Format(kEnvTab, "RedEnvelopeTwoTips2", i));
    return;
  }
  if (i < r->nSelectIndex) {
    EnvHint(Language::Instance->Format(kEnvTab, "RedEnvelopeTwoTips3"));
    return;
  }
  // Today's envelope: the frame over its mark's spot, a little higher, and its rewards.
  Node* frame = KitNode(node_t_list, "img_hongbao_select");
  if (Node* mark = KitNode(node_t_list, Str("img_get_", i)); frame && mark) {
    const Vec2 at = mark->getPosition();
    frame->setPosition(at.x, at.y + kFrameRise);
  }
  // An index outside the award list leaves the strip's earlier rewards in place.
  if (reward_list_ && i >= 1 && static_cast<size_t>(i) <= r->tAwardList.size())
    reward_list_->SetDataList(RewardValues(r->tAwardList[static_cast<size_t>(i - 1)].row.award, true, true, false));
}

void RedEnvelopeTwoRender::OnClickOpen() {
  const RedEnvelopeTwoPageRecord* r = GetRecord();
  EnvSend(*this, r ? r->nSelectIndex : 0, 0);
}

void RedEnvelopeTwoRender::ReleaseCallBack() { reward_list_.reset(); }

// ---------------------------------------------------------------------------- question bank

QuestionBankRender::~QuestionBankRender() { DeleteMe(); }

void QuestionBankRender::InitView() {
  Node* root = GetView();
  if (!root) return;
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_get1"), [this] { Draw(1); }, true);
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_get10"), [this] { Draw(10); }, true);
  for (int i = 1; i <= kCells; ++i) {
    const std::optional<Rect> ph = EnvPlaceholder(ph_list, Str("ph_award_", i));
    if (!ph) continue;
    auto cell = std::make_unique<CommonCell>();
    // The cell remembers its award number because a missing placeholder leaves a gap: without
    // ph_award_2, the second entry of cells_ is award 3.
    cell->SetIndex(i);
    cell->SetPosition(ph->origin.x + (ph->size.width - BaseCell::kSize) / 2, ph->origin.y + (ph->size.height - BaseCell::kSize) / 2);
    cell->AddTo(root, 10);
    cells_.push_back(std::move(cell));
  }
  // Gives null when the placeholder is absent, which is why OnFlush tests both numbers before
  // setting them.
  auto number = [&](const char* at) -> std::unique_ptr<NumberBar> {
    const std::optional<Rect> ph = EnvPlaceholder(ph_list, at);
    if (!ph) return nullptr;
    auto bar = std::make_unique<NumberBar>();
    bar->SetRootPath(ResPath::GetFUINumberRoot() + "hs_xz_");
    bar->SetSpace(-1);
    bar->SetGravity(1);
    // The view moves into the page's node tree while the NumberBar stays with the page, which
    // still needs it to change the digits.
    if (std::unique_ptr<Node> view = bar->TakeView()) {
      // The digits stand on the placeholder's baseline, level with the texts beside it.
      view->setPosition(ph->origin.x + ph->size.width / 2, ph->origin.y - ph->size.height / 2 + 3);
      root->addChild(std::move(view), 10);
    }
    return bar;
  };
  once_number_ = number("ph_num1");
  left_number_ = number("ph_num2");
}

void QuestionBankRender::OnFlush() {
  const QuestionBankPageRecord* r = GetRecord();
  if (!r) return;
  const std::vector<ViewValue> shown = RewardValuesAsIs(r->config.clientShowAward);
  for (size_t k = 0; k < cells_.size(); ++k) {
    // Looks the award up by the cell's own index, not by k, so a gap in the layout does not shift
    // the awards: the cell with index 3 reads shown[2]. Cells past the end of the awards are set
    // to an empty value, which clears what an earlier record put there.
    const size_t i = static_cast<size_t>(cells_[k]->GetIndex() - 1);
    cells_[k]->SetData(i < shown.size() ? shown[i] : ViewValue{});
  }
  if (once_number_) once_number_->SetNumber(r->config.onceValue);
  if (left_number_) left_number_->SetNumber(r->nCanNum);
}

void QuestionBankRender::ReleaseCallBack() {
  // The delayed popup's callback uses this page, so it is cancelled before the rest is taken down,
  // and the awards waiting for it are dropped.
  popup_quest_.Reset();
  pending_awards_.reset();
  cells_.clear();
  once_number_.reset();
  left_number_.reset();
  if (popup_) popup_->DeleteMe();
  popup_.reset();
}

// Used by the page's buttons and by the popup's draw-again buttons, so the same check covers both.
// With 9 draws left, a draw of 10 gets the hint and a draw of 1 goes out. The count comes from the
// record and is not lowered here, so it changes only with a new record.
void QuestionBankRender::Draw(int n) {
  const QuestionBankPageRecord* r = GetRecord();
  const int64_t left = r ? r->nCanNum : 0;
  if (!r || (n == 1 && left <= 0) || (n == 10 && left < 10)) {
    EnvHint(EnvText(kEnvTab, "RebateNoTime"));
    return;
  }
  // The draw and at once its collect: the rewards come in the award message.
  EnvSend(*this, 1, n);
  EnvSend(*this, 2, n);
}

void QuestionBankRender::OpenTrunTableView(const KindValuePtr& awards) {
  std::optional<std::vector<ViewValue>> rows = FestivalAwardRows(awards);
  // Awards that cannot be turned into rows are ignored, and a popup already waiting keeps its
  // rows.
  if (!rows) return;
  // A flood of award messages in one frame opens the popup once, with the last awards.
  pending_awards_ = std::move(*rows);
  if (!popup_quest_.pending())
    popup_quest_ = GlobalTimerQuest::AddDelayTimer(
        [this] {
          // Clearing the quest first lets an award message that comes later schedule a popup
          // again; while one is pending, messages only replace pending_awards_.
          popup_quest_.Reset();
          OpenPopup();
        },
        0);
}

void QuestionBankRender::OpenPopup() {
  if (!pending_awards_) return;
  // Moving the rows out leaves the optional set with a moved-from list, so the reset is what marks
  // the awards as shown.
  std::vector<ViewValue> rows = std::move(*pending_awards_);
  pending_awards_.reset();
  // The popup and its two callbacks are made once and reused until ReleaseCallBack; titles, button
  // names and rewards are set again at each opening.
  if (!popup_) {
    popup_ = TipsRewardView::New();
    popup_->SetOneCallBack([this] { Draw(1); });
    popup_->SetTenCallBack([this] { Draw(10); });
  }
  popup_->SetTipsTitle(EnvText(kEnvTab, "AwardTitle"));
  popup_->SetOneButtonName(EnvBtnText(0));
  popup_->SetTenButtonName(EnvBtnText(1));
  popup_->SetRewardData(std::move(rows));
  popup_->Open();
}

// ---------------------------------------------------------------------------- recharge rebate

YBRebateRender::YBRebateRender() { SetContentSize(Size(kSize, kSize)); }

// Image numbers start at 1 and go up with each whole step of the ratio: 0.5 gives 1, 2.5 gives 3,
// and 2.9999999999 is lifted past 3 and gives 4. The ratio is not bounded here, so a picture must
// exist for the number that results.
int YBRebateRender::ImageOf(double ratio) {
  // A ratio a hair below a whole number from its binary fraction still counts as that number.
  return static_cast<int>(std::floor(ratio + 1e-9)) + 1;
}

void YBRebateRender::CreateChild() {
  BaseRender::CreateChild();
  Node* root = GetView();
  if (!root) return;
  auto image = ImageView::create();
  image->setName("img_rebate");
  image->setAnchorPoint(Vec2(0.5f, 0.5f));
  image->setPosition(kSize / 2, kSize / 2 + 8);
  // The root owns the image and the label; the page item keeps references, through which OnFlush
  // fills them in.
  image_ = root->addChild(std::move(image), 1);
  auto label = Label::create();
  label->setName("lbl_rebate_times");
  label->setAnchorPoint(Vec2(0.5f, 0.5f));
  label->setPosition(kSize / 2, 10);
  label->setFontSize(18);
  label->setTextColor(Color4B{255, 233, 185, 255});
  label_ = root->addChild(std::move(label), 2);
}

void YBRebateRender::OnFlush() {
  const auto* slot = data_.AsObject<ChargeRebateSlot>();
  if (!slot) return;
  if (auto* image = image_.as<ImageView>()) {
    image->loadTexture(ResPath::GetFCelebrateLantern(Str("img_charge_rebate_", ImageOf(slot->desc))));
    // The size is set after the load so that each picture is drawn at the same size, whatever its
    // own.
    image->setContentSize(Size(kImageSize, kImageSize));
  }
  if (auto* label = label_.as<Label>()) label->setString(ChargeRebatePercent(slot->desc));
}

std::string YBRebateLogRender::Line() const {
  const auto* log = data_.AsObject<FestivalRebateLog>();
  if (!log || !Language::Instance) return "";
  // The name is another player's: the line takes it as text, never as markup.
  return FestivalRichLine(Language::Instance->Text(kEnvTab, "ActTwoTurnRecord"))
      .Text(log->name)
      .Number(log->times)
      .Number(log->yuanbao)
      .Str();
}

ChargeRebateRender::~ChargeRebateRender() { DeleteMe(); }

Node* ChargeRebateRender::GetPointer() const { return KitNode(node_t_list, "layout_point"); }

void ChargeRebateRender::Send(int p1) { EnvSend(*this, p1, 0); }

// isReqTurn covers the whole spin, from the click to the end of the turn, and blocks a second one.
// turning_ covers just the pointer's movement. rewardIndex holds a won slot until a redraw opens
// its dialog; 0 means none.
void ChargeRebateRender::InitData() {
  isReqTurn = false;
  rewardIndex = 0;
  turning_ = false;
  turn_slot_ = 0;
}

void ChargeRebateRender::InitView() {
  Node* root = GetView();
  if (!root) return;
  CreateSlots();
  if (const std::optional<Rect> area = EnvPlaceholder(ph_list, "ph_rebate_log_list")) {
    const float width = area->size.width;
    log_list_ = ListView::Create(area->origin.x, area->origin.y, area->size.width, area->size.height, ScrollDirection::Vertical,
                                 [width] { return std::make_unique<YBRebateLogRender>(width); });
    log_list_->SetItemsInterval(0);
    log_list_->SetMargin(0);
    log_list_->SetJumpDirection(ListView::Bottom);
    log_list_->AddTo(root, 100);
  }
  if (auto* times = dynamic_cast<Label*>(KitNode(node_t_list, "lbl_get_times"))) times->setString("1");
  if (auto* day = dynamic_cast<RichText*>(KitNode(node_t_list, "rich_day_times"))) {
    RichTextUtil::ParseRichText(day, EnvText(kEnvTab, "RebateDayTimes"), 18);
    XUI::RichTextSetCenter(day);
  }
  // The pointer turns about its centre.
  if (Node* pointer = GetPointer()) {
    // Rotation goes about the anchor, so the anchor moves to the middle and the position is
    // corrected by the same distance to keep the pointer where the layout put it.
    const Size size = pointer->getContentSize();
    const Vec2 at = pointer->getPosition();
    const Vec2 anchor = pointer->getAnchorPoint();
    pointer->setAnchorPoint(Vec2(0.5f, 0.5f));
    pointer->setPosition(at.x + size.width * (0.5f - anchor.x), at.y + size.height * (0.5f - anchor.y));
  }
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_charge"), [] { CommonFunc::OpenQuickCharge(); }, true);
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_tip"), [] {
    if (DescTipService::Instance) DescTipService::Instance->SetContent(EnvText(kEnvTab, "RebateContent"), EnvText(kEnvTab, "RebateTitle"));
  });
  XUI::AddClickEventListener(KitNode(node_t_list, "layout_click"), [this] { OnClickSpin(); });
}

void ChargeRebateRender::CreateSlots() {
  Node* root = GetView();
  const ChargeRebatePageRecord* r = GetRecord();
  // Called when the view is built and again at each redraw. Once a slot exists this returns at
  // once, so later records do not change the slots, even if their awards differ.
  if (!root || !r || !slots_.empty()) return;
  // The slots, once, from the first record that has them (a page shown before the window's first
  // answer is built with the empty record).
  bool logged = false;
  for (const ChargeRebateSlot& slot : r->tAwards) {
    const std::optional<Rect> ph = EnvPlaceholder(ph_list, Str("ph_cell_", slot.index));
    // A slot without a placeholder is skipped and the others are still built; only the first such
    // slot of a call is logged.
    if (!ph) {
      if (!logged) ErrorLog("[", GetName(), "] rebate slot ", slot.index, " has no placeholder in the page layout");
      logged = true;
      continue;
    }
    auto render = std::make_unique<YBRebateRender>();
    render->SetIndex(slot.index);
    render->SetPosition(ph->origin.x + (ph->size.width - YBRebateRender::kSize) / 2,
                        ph->origin.y + (ph->size.height - YBRebateRender::kSize) / 2);
    render->AddTo(root, 1);
    render->SetData(ViewValue::Object(slot));
    slots_.push_back(std::move(render));
  }
}

void ChargeRebateRender::OnFlush() {
  const ChargeRebatePageRecord* r = GetRecord();
  if (!r) return;
  // Has to run here too, because a page built with the empty record got no slots in InitView.
  CreateSlots();
  if (auto* need = dynamic_cast<Label*>(KitNode(node_t_list, "lbl_need_charge"))) need->setString(Str(r->nNeedYB));
  // A record without log rows (a spin's answer) leaves the log as it was.
  if (log_list_ && !r->tRecords.empty()) {
    std::vector<ViewValue> rows;
    for (const FestivalRebateLog& log : r->tRecords) rows.push_back(ViewValue::Object(log));
    log_list_->SetDataList(std::move(rows));
  }
  if (auto* left = dynamic_cast<Label*>(KitNode(node_t_list, "lbl_left_times")))
    left->setString(Language::Instance ? Language::Instance->Format(kEnvTab, "RebateLeftTimes", r->nLeftTimes) : "");
  // The spin's answer is a record answering a spin stored after the click.
  if (isReqTurn && r->answers_spin && r->entry != asked_at_entry_) {
    if (r->nSelectIndex > 0) {
      Turn(r->nSelectIndex);
    } else if (!turning_) {
      // The server did not spin: the page is idle again.
      wait_.Stop();
      isReqTurn = false;
    }
  }
  // The end of a turn sets rewardIndex but redraws nothing itself, so the dialog opens with the
  // next redraw. The exchange clears the index before the dialog opens, so one win gives one
  // dialog.
  if (rewardIndex > 0) {
    const int slot = std::exchange(rewardIndex, 0);
    OpenDialog(slot);
  }
}

void ChargeRebateRender::ReleaseCallBack() {
  // Comes first because it reads the spin flags and may still send the collect request for a slot
  // already won.
  DirectStopTurn();
  wait_.Stop();
  slots_.clear();
  log_list_.reset();
  if (alert_) alert_->DeleteMe();
  alert_.reset();
}

void ChargeRebateRender::OnClickSpin() {
  const ChargeRebatePageRecord* r = GetRecord();
  // Tested before the draws and the VIP grade, so during a spin the player is told that it is
  // running and not that no draws are left.
  if (isReqTurn) {
    EnvHint(EnvText(kEnvTab, "Rebating"));
    return;
  }
  if (!r || r->nLeftTimes <= 0) {
    EnvHint(EnvText(kEnvTab, "RebateNoTime"));
    return;
  }
  // Without role data the grade counts as 0, so a wheel that needs a higher grade refuses the
  // spin.
  const int64_t vip = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_VIP_GRADE) : 0;
  if (vip < r->nNeedVip) {
    EnvHint(EnvText("Common", "VIPNotEnough"));
    return;
  }
  // Checked before the flag is set: with no spin type the page stays idle instead of waiting for a
  // request that never went out.
  const std::optional<int> spin = ChargeRebateSpinType();
  if (!spin) return;
  isReqTurn = true;
  // Noted before the request goes out, so that OnFlush can tell a record stored after the click
  // from the one the page already had.
  asked_at_entry_ = r->entry;
  Send(*spin);
  // No answer at all: the page goes back to idle rather than waiting for good.
  wait_.Start("the recharge rebate's spin", [this] {
    if (!turning_) isReqTurn = false;
  });
}

void ChargeRebateRender::Turn(int slot) {
  Node* pointer = GetPointer();
  // Returns before the answer wait is stopped, so without a pointer that wait still runs out and
  // clears isReqTurn.
  if (!pointer) return;
  wait_.Stop();
  turning_ = true;
  turn_slot_ = slot;
  // A redraw during the turn starts it again from where the pointer is, to the same resting angle.
  TurnPointerExact(pointer, slot, draw_road::kTenSlotStep, [this, slot] {
    // The flags are cleared and the slot is noted before the collect goes out, so a redraw that
    // follows it finds the spin over and opens the dialog.
    turning_ = false;
    isReqTurn = false;
    rewardIndex = slot;
    if (const std::optional<int> collect = ChargeRebateCollectType()) Send(*collect);
  });
}

void ChargeRebateRender::DirectStopTurn() {
  if (!isReqTurn) return;
  // Saved before the flags are cleared, because it decides below whether a collect is due. A spin
  // that was requested but not yet answered sends none.
  const bool was_turning = turning_;
  isReqTurn = false;
  turning_ = false;
  if (Node* pointer = GetPointer()) {
    // Stopping the actions also drops the turn's closing callback, so the collect is not sent a
    // second time. The rotation goes back to 0 for the next showing.
    pointer->stopAllActions();
    pointer->setRotation(0);
  }
  // The slot being turned to was won: its rebate is still asked for.
  if (was_turning)
    if (const std::optional<int> collect = ChargeRebateCollectType()) Send(*collect);
}

void ChargeRebateRender::OpenDialog(int slot) {
  const ChargeRebatePageRecord* r = GetRecord();
  const ChargeRebateSlot* row = nullptr;
  // The row must point into the record itself: the slots are looked up where they are stored.
  if (r)
    for (const ChargeRebateSlot& s : r->tAwards)
      if (s.index == slot) row = &s;
  if (!row) {
    ErrorLog("[", GetName(), "] won rebate slot ", slot, " has no row in the wheel's config: no dialog");
    return;
  }
  if (!alert_) {
    alert_ = std::make_unique<Alert>();
    alert_->SetOkString(EnvText("Common", "Confirm"));
    alert_->SetCancelString(EnvText("Common", "Cancel"));
  }
  // The rebate in gold with at most two decimals and no trailing zeros, as the percent is.
  const std::string rebate = RebateMultiplierText(row->desc * static_cast<double>(r->nNeedYB));
  alert_->SetLableString(Language::Instance ? Language::Instance->Format(kEnvTab, "RebateTips", ChargeRebatePercent(row->desc), rebate) : "");
  // Neither button has work to do, since the collect request went out when the pointer stopped.
  alert_->SetOkFunc([] {});
  alert_->SetCancelFunc([] {});
  alert_->Open();
}

// ---------------------------------------------------------------------------- registration

void RegisterEnvelopeRebatePages(FestivalPageKinds& kinds) {
  using T = CommonNewActivityData::CommonTabType;
  RegisterFestivalPage<RedEnvelopeRender>(kinds, T::RedEnvelope, "red envelope page");
  RegisterFestivalPage<RedEnvelopeTwoRender>(kinds, T::RedEnvelopeTwo, "envelope per day page");
  RegisterFestivalPage<QuestionBankRender>(kinds, T::QuestionBankLucky, "question bank page");
  RegisterFestivalPage<ChargeRebateRender>(kinds, T::ChargeRebate, "recharge rebate page");
}
