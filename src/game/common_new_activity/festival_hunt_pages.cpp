// The treasure-hunt pages: the limited hunt wheel with its slots and record lines, the Qixi hunt,
// the hunt milestones and the hunt showcase.
#include "game/common_new_activity/festival_hunt_pages.h"

#include "base/log.h"
#include "base/text.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/common_cells.h"
#include "game/common/common_func.h"
#include "game/common/draw_road.h"
#include "game/common/festival_rich_line.h"
#include "game/common/res_path.h"
#include "game/common/frame_time.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/explore/explore_ctrl.h"
#include "game/heaven_treasure/heaven_treasure_ctrl.h"
#include "game/time/time_util.h"
#include "game/tips/tips_ctrl.h"
#include "core/render_unit.h"
#include "platform/host/animate_sprite.h"
#include "runtime/ui/common_cell.h"
#include "runtime/view/view_manager.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

// Runs four festival hunt pages and the small renders they are built from. InitView looks up
// laid-out widgets by name, binds presses and creates the cells, lists and bars; OnFlush paints
// the current page record onto them, and ReleaseCallBack drops them. Cells and gifts are made from
// the record or the placeholders present when InitView runs, so later flushes only refill what
// exists. Presses send a request through CommonNewActivityCtrl under the page's own view name and
// type. What the pages show as claimed or drawn comes from the record, not from the press. The
// wheel page alone keeps a draw state between its press, the result and the collect.
constexpr const char* kHuntTab = "CommonActivityTab";

std::string HuntText(const char* key) { return Language::Instance ? Language::Instance->Text(kHuntTab, key) : ""; }

// Gives null for a name the layout lacks. A dynamic_cast of null is null too, so the callers' one
// test covers both a missing widget and one of another kind. The pointer is borrowed; the list
// keeps the node.
Node* HuntFind(const XuiNodeList& list, const std::string& name) {
  auto it = list.find(name);
  return it == list.end() ? nullptr : it->second.get();
}

// Sends a single entry through the list converter and takes the first result. An entry that
// converts to nothing gives a default AwardData, so callers need no empty check.
CommonFunc::AwardData HuntAward(const AwardEntry& a) {
  const std::vector<CommonFunc::AwardData> cells = CommonFunc::ChangeDataListByParam({a});
  return cells.empty() ? CommonFunc::AwardData{} : cells.front();
}

}  // namespace

// ------------------------------------------------------------------------------ the slots

XunbaoRewardRender::XunbaoRewardRender() { SetContentSize(Size(kSize, kSize)); }

void XunbaoRewardRender::CreateChild() {
  BaseRender::CreateChild();
  Node* root = GetView();
  if (!root) return;
  cell_ = std::make_unique<BaseCell>();
  // Half the cell's size is taken off the centre because the cell is placed by its corner, while
  // the mark below is placed by its middle. The mark's order of 997 keeps it above the cell's 200.
  cell_->SetPosition(kSize / 2 - BaseCell::kSize / 2, kSize / 2 - BaseCell::kSize / 2);
  cell_->AddTo(root, 200);
  cell_->SetCellBg("");
  cell_->SetShowQualityEffect(false);
  auto mark = ImageView::create(ResPath::GetFCommon("fuit"));
  mark->setName("img_fuit");
  mark->setAnchorPoint(Vec2(0.5f, 0.5f));
  mark->setPosition(kSize / 2, kSize / 2);
  mark->setVisible(false);
  mark_ = root->addChild(std::move(mark), 997);
}

// Only flag 2 counts as drawn. Grey and mark are set both ways on each flush, so a slot whose flag
// leaves 2 after a board reset looks fresh again.
void XunbaoRewardRender::OnFlush() {
  const auto* slot = data_.AsObject<LimitXunbaoSlot>();
  if (!slot || !cell_) return;
  cell_->SetData(HuntAward(slot->row));
  const bool drawn = slot->flag == 2;
  cell_->MakeGray(drawn);
  if (Node* mark = mark_.get()) mark->setVisible(drawn);
}

// Without item data the line still appears, with "error" in green as the item name; without a log
// record it is empty.
std::string XunbaoLogRender::Line() const {
  const auto* log = data_.AsObject<FestivalXunbaoLog>();
  if (!log) return "";
  const std::string name = ItemData::Instance ? ItemData::Instance->GetItemName(log->nItemID) : "error";
  const C3b colour = ItemData::Instance ? ItemData::Instance->GetItemColor(log->nItemID) : COLOR3B.GREEN;
  return FestivalRichLine(HuntText("XunbaoRecord")).Text(log->sName).Color(colour).Text(name).Number(log->nItemNum).Str();
}

// ------------------------------------------------------------------------------ the Qixi hunt

GiftItemRender::GiftItemRender() { SetContentSize(Size(kWidth, kHeight)); }

// The prize and the claimed mark share one centre, (40, 57), and are told apart by order: prize 1,
// labels 2, mark 3. The looping effect is left to OnFlush, since a gift that is never claimable
// needs none.
void GiftItemRender::CreateChild() {
  BaseRender::CreateChild();
  Node* root = GetView();
  if (!root) return;
  auto tips = Label::create(HuntText("XunbaoTotal"), 14);
  tips->setName("lbl_tips");
  tips->setAnchorPoint(Vec2(0.5f, 0));
  tips->setPosition(kWidth / 2, kHeight - 18);
  tips_ = root->addChild(std::move(tips), 2);
  auto prize = ImageView::create();
  prize->setName("img_prize");
  prize->setAnchorPoint(Vec2(0.5f, 0.5f));
  prize->setPosition(kWidth / 2, 57);
  prize->setScale(0.6f);
  prize_ = root->addChild(std::move(prize), 1);
  auto desc = Label::create("", 16);
  desc->setName("lbl_desc");
  desc->setAnchorPoint(Vec2(0.5f, 0));
  desc->setPosition(kWidth / 2, 4);
  desc_ = root->addChild(std::move(desc), 2);
  auto received = ImageView::create(ResPath::GetFCommon("img_receive"));
  received->setName("img_receive");
  received->setAnchorPoint(Vec2(0.5f, 0.5f));
  received->setPosition(kWidth / 2, 57);
  received->setVisible(false);
  received_ = root->addChild(std::move(received), 3);
}

// Status 0 is claimable and shows the effect, 2 is claimed and shows the mark, and any other value
// shows neither. QixiXunbaoRender::OnClickGift reads the same status to choose between claiming
// and showing the tip.
void GiftItemRender::OnFlush() {
  const auto* gift = data_.AsObject<QixiGift>();
  Node* root = GetView();
  if (!gift || !root) return;
  if (auto* desc = desc_.as<Label>())
    desc->setString(Language::Instance ? Language::Instance->Format(kHuntTab, "XunbaoTimes", gift->row.count) : "");
  // Only the first award is pictured. An id without an item record is used as the icon number
  // itself; a row without awards leaves the picture as it was.
  if (auto* prize = prize_.as<ImageView>(); prize && !gift->row.awards.empty()) {
    const CommonFunc::AwardData a = HuntAward(gift->row.awards.front());
    const ItemConfigRecord* item = ItemData::Config(a.id);
    prize->loadTexture(ResPath::GetItem(item ? item->icon : a.id));
  }
  if (Node* received = received_.get()) received->setVisible(gift->status == 2);
  // Made on the first claimable flush and kept after that. The line after this block only switches
  // its visibility, so repeated flushes do not pile up sprites.
  if (gift->status == 0 && !effect_) {
    const AnimRes res = ResPath::GetEffectUiAnimPath(kEffect);
    auto eff = AnimateSprite::create(res.path, res.name, AnimateSprite::kEndlessLoops, FrameTime::Effect);
    eff->setName("gift_effect");
    eff->setPosition(40, 57);
    eff->setScale(kEffectScale);
    effect_ = root->addChild(std::move(eff), 100);
  }
  if (Node* eff = effect_.get()) eff->setVisible(gift->status == 0);
}

QixiXunbaoRender::QixiXunbaoRender(std::string_view view_name, int page_type, int tab, std::vector<FestivalLayoutRow> rows)
    : FestivalPage(view_name, page_type, tab, std::move(rows)) {}

// DeleteMe is called in this body because virtual calls made here still reach this class's
// overrides while its members are alive. In the base destructor neither would hold.
QixiXunbaoRender::~QixiXunbaoRender() { DeleteMe(); }

void QixiXunbaoRender::Send(int p1, int p2) {
  if (CommonNewActivityCtrl::Instance) CommonNewActivityCtrl::Instance->SendActivityProtocol(GetName(), GetType(), p1, p2);
}

void QixiXunbaoRender::InitView() {
  Node* root = GetView();
  const QixiXunbaoPageRecord* r = GetRecord();
  if (!root) return;
  for (int k = 1; k <= kButtons; ++k) {
    Node* button = HuntFind(node_t_list, Str("btn_xunbao_", k));
    // Bound before the cost row is checked, so a button without a cost row can still be pressed. k
    // is captured by value since the loop variable is gone when the press comes.
    XUI::AddClickEventListener(button, [this, k] { OnClickDraw(k); }, true);
    // A missing cost row leaves the button and its price as laid out.
    if (!r || !r->tCostCfg || static_cast<size_t>(k) > r->tCostCfg->size()) continue;
    const QixiCostRow& cost = (*r->tCostCfg)[static_cast<size_t>(k) - 1];
    if (auto* price = dynamic_cast<Label*>(HuntFind(node_t_list, Str("lbl_cost_", k)))) price->setString(Str(cost.needYB));
    if (auto* b = dynamic_cast<Button*>(button))
      b->setTitleText(Language::Instance ? Language::Instance->Format(kHuntTab, "QixiXunbao", cost.count) : "");
  }
  XUI::AddClickEventListener(HuntFind(node_t_list, "btn_store"), [this] { OnClickStore(); }, true);
  if (auto* bar = dynamic_cast<LoadingBar*>(HuntFind(node_t_list, "pro9_xunbao"))) {
    bar_ = std::make_unique<ProgressBar>();
    bar_->SetView(bar);
    bar_->SetPercent(0);
  }
  // The number of gifts is fixed here. If no record has arrived yet none are made, and later
  // flushes do not add them.
  if (r) {
    const Node* bg = HuntFind(node_t_list, "img_pro_bg");
    const float w = bg ? bg->getContentSize().width : 0;
    auto ph = ph_list.find("ph_gift_item");
    const size_t n = r->tGiftList.size();
    for (size_t k = 1; k <= n && ph != ph_list.end(); ++k) {
      auto gift = std::make_unique<GiftItemRender>();
      gift->SetIndex(static_cast<int>(k));
      // Gift k stands k/n of the bar background's width from the placeholder: with a width of 600
      // and 4 gifts the offsets are 150, 300, 450 and 600. Without the background the width is 0
      // and the gifts share one spot.
      gift->SetPosition(ph->second.origin.x + static_cast<float>(k) * w / static_cast<float>(n), ph->second.origin.y);
      gift->AddTo(root, 100);
      gift->SetClickCallBack([this, k](BaseRender*) { OnClickGift(k); });
      gifts_.push_back(std::move(gift));
    }
  }
  for (int k = 1; k <= CELL_NUM; ++k) {
    auto ph = ph_list.find(Str("ph_cell_", k));
    // A missing placeholder is skipped and cells_ stays dense. OnFlush fills by place in cells_,
    // so if ph_cell_3 were absent the third reward would stand at ph_cell_4.
    if (ph == ph_list.end()) continue;
    auto cell = std::make_unique<CommonCell>();
    cell->SetPosition(ph->second.origin.x + (ph->second.size.width - BaseCell::kSize) / 2,
                      ph->second.origin.y + (ph->second.size.height - BaseCell::kSize) / 2);
    cell->AddTo(root, 10);
    cells_.push_back(std::move(cell));
  }
}

void QixiXunbaoRender::OnFlush() {
  const QixiXunbaoPageRecord* r = GetRecord();
  if (!r) return;
  // Walks the cells rather than the rewards, so that cells beyond a shorter reward list are
  // emptied instead of keeping the last flush's item.
  for (size_t k = 0; k < cells_.size(); ++k) {
    if (k < r->tRewardList.size()) cells_[k]->SetData(HuntAward(r->tRewardList[k]));
    else cells_[k]->ClearData();
  }
  for (size_t k = 0; k < gifts_.size() && k < r->tGiftList.size(); ++k) gifts_[k]->SetData(ViewValue::Object(r->tGiftList[k]));
  if (bar_) bar_->SetPercent(static_cast<float>(QixiXunbaoPercent(r->tGiftList, r->nActorCount)));
  // The store button's glow follows the explore warehouse data, not this page's record, so it is
  // only as recent as the page's last flush.
  const bool stored = ExploreCtrl::Instance && !ExploreCtrl::Instance->data->GetWearHouseAllData().empty();
  XUI::SetButtonEffect(HuntFind(node_t_list, "btn_store_effect"), stored, kStoreEffect);
  if (auto* num = dynamic_cast<RichText*>(HuntFind(node_t_list, "rich_xunbao_num")))
    RichTextUtil::ParseRichText(num, Language::Instance ? Language::Instance->Format(kHuntTab, "XunbaoNum", r->nActorCount) : "",
                                kNumFontSize, Color3B{0xff, 0xe9, 0xb9});
}

void QixiXunbaoRender::ReleaseCallBack() {
  gifts_.clear();
  cells_.clear();
  bar_.reset();
}

// Offsets are from the stage centre, with buttons 148 apart. On 1280 x 720, button 2 starts at 640
// + 296 - 10 - 190 = 736 and 360 - 230 = 130. A store button of 80 x 60 puts the end at (1010,
// 210); a missing one counts as size 0.
std::pair<Vec2, Vec2> QixiXunbaoRender::FlyPath(int k, float w, float h) const {
  const float x = w / 2, y = h / 2;
  const Node* store = HuntFind(node_t_list, "btn_store");
  const Size s = store ? store->getContentSize() : Size(0, 0);
  return {Vec2(x + 148.0f * static_cast<float>(k) - 10 - 190, y - 230), Vec2(x + 330 + s.width / 2, y - s.height / 2 - 120)};
}

void QixiXunbaoRender::OnClickDraw(int k) {
  Send(2, k);
  if (ExploreCtrl::Instance) ExploreCtrl::Instance->SendReturnWarehouseDataReq();
  if (HeavenTreasureCtrl::Instance) {
    // The stage size is read at the press. Without a render unit it counts as 0 x 0, and the path
    // then lies around the origin: button 1 would start at (-52, -230).
    const float w = HandleRenderUnit ? HandleRenderUnit->GetWidth() : 0, h = HandleRenderUnit ? HandleRenderUnit->GetHeight() : 0;
    const auto [start, end] = FlyPath(k, w, h);
    HeavenTreasureCtrl::Instance->data->SetCurIndex(k);
    HeavenTreasureCtrl::Instance->data->SetXunbaoEffectPos(start, end);
  }
}

void QixiXunbaoRender::OnClickGift(size_t k) {
  const QixiXunbaoPageRecord* r = GetRecord();
  // k counts from 1 and is checked against the current record, because the gifts were made from
  // the record InitView saw and the list may be shorter now.
  if (!r || k < 1 || k > r->tGiftList.size()) return;
  const QixiGift& gift = r->tGiftList[k - 1];
  // A claimable gift sends its number and changes nothing here; the mark appears when a record
  // with status 2 is flushed. In any other status the press falls through to the tip of the first
  // award.
  if (gift.status == 0) {
    Send(1, static_cast<int>(k));
    return;
  }
  if (gift.row.awards.empty() || !TipsCtrl::Instance) return;
  const CommonFunc::AwardData a = HuntAward(gift.row.awards.front());
  TipsCtrl::Instance->OpenItem(ViewValue::Map({{"item_id", a.id}, {"num", a.count}, {"is_bind", a.is_bind}}));
}

void QixiXunbaoRender::OnClickStore() {
  // The draw warehouse stands on the treasure hunt window's first tab.
  if (!ViewManager::Instance) return;
  // The window is opened on its tab before the flush, so that "flush_store" is addressed to a
  // window already asked to open.
  ViewManager::Instance->Open(ViewName::Explore, TabIndex::explore_main);
  ViewManager::Instance->FlushView(ViewName::Explore, TabIndex::explore_main, "flush_store");
}

// ------------------------------------------------------------------------ the hunt milestones

AllXunbaoRender::AllXunbaoRender(std::string_view view_name, int page_type, int tab, std::vector<FestivalLayoutRow> rows)
    : FestivalPage(view_name, page_type, tab, std::move(rows)) {}

AllXunbaoRender::~AllXunbaoRender() { DeleteMe(); }

// One page class serves two host windows, and this test picks the title picture, whether the
// remaining time runs, and which hunt window the button opens.
bool AllXunbaoRender::IsRuneView() const { return FestivalViewNumber(GetName()) == kRuneView; }

void AllXunbaoRender::InitView() {
  Node* root = GetView();
  if (!root) return;
  Node* holder = HuntFind(node_t_list, "layout_treasure_cell_widget");
  // A layout without the cell holder still gets its cells, placed on the page's root instead.
  if (!holder) holder = root;
  if (const AllXunbaoPageRecord* r = GetRecord()) {
    for (size_t i = 1; i <= r->tConfig.size(); ++i) {
      auto ph = ph_list.find(Str("ph_treasure_cell_0", i));
      // Stops at the first gap instead of skipping it, which keeps cells_[i - 1] matched to row i.
      // OnFlush and OnClickRow index the cells and flags by that match. Rows after a gap get no
      // cell.
      if (ph == ph_list.end()) break;
      auto cell = std::make_unique<BaseCell>();
      cell->SetPosition(ph->second.origin.x + ph->second.size.width / 2 - BaseCell::kSize / 2,
                        ph->second.origin.y + ph->second.size.height / 2 - BaseCell::kSize / 2);
      cell->AddTo(holder, 99);
      cell->SetCellBg(ResPath::GetFcarnivalCelebration("treasure_icon_bg"));
      const XunbaoMilestoneRow& row = r->tConfig[i - 1];
      const std::vector<CommonFunc::AwardData> awards = CommonFunc::ChangeDataListByParam(row.awards, true, true);
      // Only the first converted award stands for the row; a row that converts to nothing keeps an
      // empty cell that can still be pressed.
      if (!awards.empty()) cell->SetData(awards.front());
      cell->SetClickCallBack([this, i](BaseRender*) { OnClickRow(i); });
      if (auto* count = dynamic_cast<Label*>(HuntFind(node_t_list, Str("lbl_treasure_cell_0", i)))) count->setString(Str(row.count));
      if (Node* mark = HuntFind(node_t_list, Str("img_get_", i))) {
        mark->setVisible(false);
        mark->setLocalZOrder(999);
      }
      cells_.push_back(std::move(cell));
      // One empty reference per cell keeps effects_ as long as cells_, so OnFlush can index both
      // with the same k. The sprite is made there when first needed.
      effects_.emplace_back();
    }
  }
  if (auto* rich = dynamic_cast<RichText*>(HuntFind(node_t_list, "rich_treasure_bless_got")))
    RichTextUtil::ParseRichText(rich, HuntText("TanBao"), kFontSize);
  if (auto* bar = dynamic_cast<LoadingBar*>(HuntFind(node_t_list, "prog9_progress"))) {
    bar_ = std::make_unique<ProgressBar>();
    bar_->SetView(bar);
    bar_->SetPercent(0);
  }
  if (auto* title = dynamic_cast<ImageView*>(HuntFind(node_t_list, "img_top_bg")))
    title->loadTexture(ResPath::GetFOpenServerActivity(IsRuneView() ? "activity_title_13" : "activity_title_12"));
  // The rune window's time line is blanked once here, since Update leaves that window alone and
  // would never clear the layout's text.
  if (IsRuneView())
    if (auto* time = dynamic_cast<RichText*>(HuntFind(node_t_list, "rich_find_remTime"))) RichTextUtil::ParseRichText(time, "", kFontSize);
  XUI::AddClickEventListener(HuntFind(node_t_list, "btn_goto_explore"), [this] { OnClickGoto(); }, true);
}

void AllXunbaoRender::OnFlush() {
  const AllXunbaoPageRecord* r = GetRecord();
  if (!r) return;
  if (auto* times = dynamic_cast<Label*>(HuntFind(node_t_list, "lbl_treasure_cur_zhufu_value"))) {
    times->setString(Str(r->nXunbaoTimes));
    times->setTextColor(Color4B{COLOR3B.COLOR_FF3934.r, COLOR3B.COLOR_FF3934.g, COLOR3B.COLOR_FF3934.b, 255});
  }
  if (bar_) bar_->SetPercent(static_cast<float>(r->nPercent.value_or(0)));
  for (size_t k = 0; k < cells_.size(); ++k) {
    // State 0 shows the item tip on a press, 1 adds the looping effect and lets a press claim, 2
    // is greyed, marked and closed to touches. A row the flags do not reach counts as 0.
    const int state = k < r->tXunbaoFlags.size() ? r->tXunbaoFlags[k] : 0;
    BaseCell& cell = *cells_[k];
    if (state == 1 && !effects_[k]) {
      const AnimRes res = ResPath::GetEffectUiAnimPath(kClaimEffect);
      auto eff = AnimateSprite::create(res.path, res.name, AnimateSprite::kEndlessLoops, FrameTime::Effect);
      eff->setPosition(BaseCell::kSize / 2, BaseCell::kSize / 2);
      if (Node* v = cell.GetView()) effects_[k] = v->addChild(std::move(eff), 100);
    }
    if (Node* eff = effects_[k].get()) eff->setVisible(state == 1);
    // Tips are off while the row is claimable, so that the press goes to the claim and does not
    // also open the item tip.
    cell.SetIsShowTips(state == 0);
    cell.MakeGray(state == 2);
    if (auto* w = dynamic_cast<Widget*>(cell.GetView())) w->setTouchEnabled(state != 2);
    if (Node* mark = HuntFind(node_t_list, Str("img_get_", k + 1))) mark->setVisible(state == 2);
  }
  // Names are keyed from 0 and labels numbered from 1: name 0 goes to label 01. The loop ends at
  // the first missing name, so with names 0, 1 and 3 only labels 01 and 02 are written.
  for (size_t i = 0; i < r->tConfig.size(); ++i) {
    auto name = r->tNameList.find(i);
    if (name == r->tNameList.end()) break;
    if (auto* label = dynamic_cast<Label*>(HuntFind(node_t_list, Str("lbl_treasure_cell_item_name_0", i + 1))))
      label->setString(name->second);
  }
}

// Does nothing while the page is hidden or in the rune window. Once no time is left the line is
// blanked rather than showing zeros.
void AllXunbaoRender::Update() {
  Node* root = GetView();
  if (!root || !root->isVisible() || IsRuneView() || !CommonNewActivityData::Instance) return;
  auto* time = dynamic_cast<RichText*>(HuntFind(node_t_list, "rich_find_remTime"));
  if (!time) return;
  const int64_t left = CommonNewActivityData::Instance->GetRemainTime(GetName());
  if (left <= 0) {
    RichTextUtil::ParseRichText(time, "", kFontSize);
    return;
  }
  const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(left);
  RichTextUtil::ParseRichText(
      time, Language::Instance ? Language::Instance->Format(kHuntTab, "ActivityOpenLab", t.day, t.hour, t.min, t.s) : "",
      kFontSize, Color3B{COLOR4B.COLOR_FFE9B9.r, COLOR4B.COLOR_FFE9B9.g, COLOR4B.COLOR_FFE9B9.b});
}

// Row i is checked against the flags, not the cells, so a press on a row without a flag is
// ignored. State 1 sends the row's number counted from 1; state 0 needs nothing here, as the cell
// shows its own tip.
void AllXunbaoRender::OnClickRow(size_t i) {
  const AllXunbaoPageRecord* r = GetRecord();
  if (!r || i < 1 || i > r->tXunbaoFlags.size()) return;
  const int state = r->tXunbaoFlags[i - 1];
  if (state == 1 && CommonNewActivityCtrl::Instance)
    CommonNewActivityCtrl::Instance->SendActivityProtocol(GetName(), GetType(), static_cast<int>(i), 0);
  else if (state == 2 && i <= cells_.size())
    cells_[i - 1]->MakeGray(true);
}

void AllXunbaoRender::OnClickGoto() {
  if (!ViewManager::Instance) return;
  ViewManager::Instance->Close(GetName());
  ViewManager::Instance->Open(IsRuneView() ? ViewName::ExploreRune : ViewName::Explore);
}

void AllXunbaoRender::ReleaseCallBack() {
  cells_.clear();
  effects_.clear();
  bar_.reset();
}

// ------------------------------------------------------------------------ the limited hunt

LimitXunbaoRender::LimitXunbaoRender(std::string_view view_name, int page_type, int tab,
                                     std::vector<FestivalLayoutRow> rows)
    : FestivalPage(view_name, page_type, tab, std::move(rows)) {}

LimitXunbaoRender::~LimitXunbaoRender() { DeleteMe(); }

// Looked up on each call, and null when the layout has no such node, so each caller tests it.
// PlayTurnTable ignores a result when there is no pointer to turn.
Node* LimitXunbaoRender::GetPointer() const { return HuntFind(node_t_list, "layout_point"); }
Node* LimitXunbaoRender::GetStartArea() const { return HuntFind(node_t_list, "layout_click"); }

void LimitXunbaoRender::Send(int p1) {
  if (CommonNewActivityCtrl::Instance) CommonNewActivityCtrl::Instance->SendActivityProtocol(GetName(), GetType(), p1, 0);
}

// Has an effect only if the centre is a Widget; otherwise turning_ alone holds back a second draw
// during a turn.
void LimitXunbaoRender::SetStartEnabled(bool on) {
  if (auto* w = dynamic_cast<Widget*>(GetStartArea())) w->setEnabled(on);
}

// The skip choice belongs to the page and starts off again with it, like the draw state.
void LimitXunbaoRender::InitData() {
  asked_ = false;
  turning_ = false;
  skip_ = false;
}

void LimitXunbaoRender::InitView() {
  Node* root = GetView();
  if (!root) return;
  XUI::AddClickEventListener(HuntFind(node_t_list, "btn_tip"), [] {
    if (DescTipService::Instance) DescTipService::Instance->SetContent(HuntText("XunbaoContent"), HuntText("XunbaoTitle"));
  });
  XUI::AddClickEventListener(HuntFind(node_t_list, "btn_charge"), [] { CommonFunc::OpenQuickCharge(); }, true);
  XUI::AddClickEventListener(GetStartArea(), [this] { OnClickDraw(); });
  XUI::AddClickEventListener(HuntFind(node_t_list, "btn_skip_anim"), [this] { OnClickSkip(); });
  // The pointer turns about its centre.
  if (Node* pointer = GetPointer()) {
    const Size size = pointer->getContentSize();
    const Vec2 at = pointer->getPosition();
    const Vec2 anchor = pointer->getAnchorPoint();
    // Moving the anchor alone would shift the picture, so the position moves by the same share of
    // the size. A 100 x 200 pointer anchored at (0, 0) and standing at (300, 200) goes to (350,
    // 300) and looks unmoved.
    pointer->setAnchorPoint(Vec2(0.5f, 0.5f));
    pointer->setPosition(at.x + size.width * (0.5f - anchor.x), at.y + size.height * (0.5f - anchor.y));
  }
  if (const LimitXunbaoPageRecord* r = GetRecord()) {
    for (size_t i = 0; i < r->tAwardList.size(); ++i) {
      auto ph = ph_list.find(Str("ph_cell_", i + 1));
      if (ph == ph_list.end()) continue;
      auto slot = std::make_unique<XunbaoRewardRender>();
      slot->SetIndex(static_cast<int>(i) + 1);
      slot->SetPosition(ph->second.origin.x + (ph->second.size.width - XunbaoRewardRender::kSize) / 2,
                        ph->second.origin.y + (ph->second.size.height - XunbaoRewardRender::kSize) / 2);
      slot->AddTo(root, 1);
      slots_.push_back(std::move(slot));
    }
  }
  if (auto ph = ph_list.find("ph_award_log_list"); ph != ph_list.end()) {
    const Rect r = ph->second;
    const float width = r.size.width;
    // The width is captured by value because the list calls this maker for its rows after the
    // local rectangle is gone.
    log_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                 [width] { return std::make_unique<XunbaoLogRender>(width); });
    log_list_->SetItemsInterval(0);
    log_list_->SetJumpDirection(ListView::Bottom);
    log_list_->AddTo(root, 100);
  }
  cost_ = std::make_unique<NumberBar>();
  cost_->SetRootPath(ResPath::GetFUINumberRoot() + "backstage_act_nine_b_");
  cost_->SetSpace(-5);
  cost_->SetGravity(1);
  // The bar's node passes to the page's root, while cost_ stays with the page to set the number.
  // For a centre at (200, 100) of size 120 x 120 the node stands at 200 + 60 + 15 = 275 and 100 +
  // 60 - 33 = 127.
  if (std::unique_ptr<Node> view = cost_->TakeView()) {
    if (Node* click = GetStartArea()) {
      const Vec2 at = click->getPosition();
      const Size size = click->getContentSize();
      view->setPosition(at.x + size.width / 2 + 15, at.y + size.height / 2 - 33);
    }
    root->addChild(std::move(view), 20);
  }
}

void LimitXunbaoRender::OnFlush() {
  const LimitXunbaoPageRecord* r = GetRecord();
  if (!r) return;
  if (log_list_) {
    std::vector<ViewValue> rows;
    for (const FestivalXunbaoLog& log : r->tServerRecords) rows.push_back(ViewValue::Object(log));
    log_list_->SetDataList(std::move(rows));
  }
  // A record can be flushed in the middle of a turn, so the centre follows turning_ here; simply
  // enabling it would allow a press before the pointer stops.
  SetStartEnabled(!turning_);
  for (size_t i = 0; i < slots_.size() && i < r->tAwardList.size(); ++i) slots_[i]->SetData(ViewValue::Object(r->tAwardList[i]));
  if (cost_) {
    cost_->SetNumber(r->nConsume);
    if (Node* v = cost_->GetView()) v->setScale(kCostScale);
  }
  if (auto* reset = dynamic_cast<RichText*>(HuntFind(node_t_list, "rich_left_reset_times")))
    RichTextUtil::ParseRichText(
        reset, Language::Instance ? Language::Instance->Format(kHuntTab, "XunbaoReset", r->nLeftResetTimes, r->nTotalResetTimes) : "",
        kResetFontSize);
  if (Node* tick = HuntFind(node_t_list, "img_skip")) tick->setVisible(skip_);
}

void LimitXunbaoRender::ReleaseCallBack() {
  // Stopped before anything is released, because the end step of a running turn captures this page
  // and would otherwise act on it after release.
  if (Node* pointer = GetPointer()) pointer->stopAllActions();
  slots_.clear();
  log_list_.reset();
  cost_.reset();
}

void LimitXunbaoRender::OnClickDraw() {
  if (turning_) return;
  Send(1);
  asked_ = true;
}

// The flag is read when a result arrives, so a change made between the press and the result still
// counts, while one made during a turn applies from the next draw.
void LimitXunbaoRender::OnClickSkip() {
  skip_ = !skip_;
  if (Node* tick = HuntFind(node_t_list, "img_skip")) tick->setVisible(skip_);
}

// nIndex counts slots from 1, and 0 or less means no result. asked_ is cleared as the result is
// accepted, so the same result arriving twice starts one turn and sends one collect.
void LimitXunbaoRender::PlayTurnTable(int nIndex) {
  Node* pointer = GetPointer();
  if (turning_ || nIndex <= 0 || !asked_ || !pointer) return;
  pointer->stopAllActions();
  asked_ = false;
  if (skip_) {
    Send(2);
    return;
  }
  turning_ = true;
  SetStartEnabled(false);
  // At the end of the turn turning_ falls before the collect is sent, so the flush that follows
  // its answer finds the page idle and leaves the centre open.
  TurnPointer(pointer, nIndex, draw_road::kEightSlotStep, [this] {
    turning_ = false;
    SetStartEnabled(true);
    Send(2);
  });
}

// Ends a running turn at once and still collects its prize. The actions are stopped first so that
// the turn's own end step cannot send a second collect. A page that has asked but is not yet
// turning is left as it is.
void LimitXunbaoRender::DirectStopTurn() {
  Node* pointer = GetPointer();
  if (!turning_ || !pointer) return;
  pointer->stopAllActions();
  pointer->setRotation(0);
  turning_ = false;
  asked_ = false;
  SetStartEnabled(true);
  Send(2);
}

// ------------------------------------------------------------------------------ the hunt showcase

FineTreasureRender::FineTreasureRender(std::string_view view_name, int page_type, int tab, std::vector<FestivalLayoutRow> rows)
    : FestivalPage(view_name, page_type, tab, std::move(rows)) {}

FineTreasureRender::~FineTreasureRender() { DeleteMe(); }

void FineTreasureRender::InitView() {
  Node* root = GetView();
  if (!root) return;
  if (auto ph = ph_list.find("ph_treasure_list"); ph != ph_list.end()) {
    const Rect r = ph->second;
    ph_origin_ = r.origin;
    // Only the left edge moves: a placeholder at 100 with width 400 gives a list from 60 to 500,
    // so the right edge stays. The placeholder's own origin is kept in ph_origin_ for OnFlush.
    list_ = ListView::Create(r.origin.x - kWiden, r.origin.y, r.size.width + kWiden, r.size.height, ScrollDirection::Horizontal,
                             [] { return std::make_unique<OperateActTwoCell>(); });
    list_->SetItemsInterval(0);
    list_->SetJumpDirection(ListView::Top);
    // With the anchor at the lower left corner, the position OnFlush sets later is that corner, in
    // the same terms as the placeholder's origin.
    if (ScrollView* v = list_->GetView()) v->setAnchorPoint(Vec2(0, 0));
    list_->AddTo(root, 100);
  }
  XUI::AddClickEventListener(HuntFind(node_t_list, "btn_treasure"), [this] { OnClickTreasure(); }, true);
}

// The short-showcase test counts converted cells, not the record's entries. With the placeholder
// at 100, four cells or fewer put the list at 130 instead of the 60 InitView gave it; five or more
// leave the position untouched.
void FineTreasureRender::OnFlush() {
  const FindTreasurePageRecord* r = GetRecord();
  if (!r || !list_) return;
  const std::vector<CommonFunc::AwardData> cells = CommonFunc::ChangeDataListByParam(r->tListTreasure, true, true, true);
  // A short showcase stands a little to the right of the placeholder, and stays there.
  if (cells.size() <= kFew)
    if (ScrollView* v = list_->GetView()) v->setPosition(ph_origin_.x + kFewShift, ph_origin_.y);
  std::vector<ViewValue> rows;
  rows.reserve(cells.size());
  for (const CommonFunc::AwardData& a : cells) rows.push_back(ViewValue::Object(a));
  list_->SetDataList(std::move(rows));
}

void FineTreasureRender::OnClickTreasure() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Explore);
}

// OnFlush returns early while list_ is null, so a flush after release, or on a layout without the
// list placeholder, does nothing.
void FineTreasureRender::ReleaseCallBack() { list_.reset(); }
