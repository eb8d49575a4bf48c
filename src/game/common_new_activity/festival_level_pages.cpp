/*
 * Draws three kinds of festival page from records: rows of level targets, a charm bar with gifts
 * and a fairyland bar with boxes. InitView prepares the widgets, OnFlush reads the current record
 * and hands each row, gift or box its part, and the item renders draw their own state from that.
 * The two bar pages build their milestones from the record's count, in InitView or in a later
 * flush, and rebuild when that count changes. Presses on items send a claim when the item is
 * claimable and otherwise open a window or a reward preview; no claim changes the page's own
 * state, which waits for another record.
 */
#include "game/common_new_activity/festival_level_pages.h"

#include <cmath>

#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/liveness/liveness_view.h"
#include "game/common/common_cells.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/reward_states.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_host_views.h"
#include "game/common_new_activity/festival_target_pages.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/stand_in_kind.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

using FlvType = CommonNewActivityData::CommonTabType;
// The baby festival: its level pages read the server's raw flags and name their own page types.
constexpr int kFlvBabyView = 25;
// The reward preview stands this far right of and above the screen's centre.
constexpr float kFlvPreviewX = 160, kFlvPreviewY = 120;

template <class... A>
std::string FlvText(std::string_view key, const A&... args) {
  // The key alone is looked up as plain text; with arguments it is used as a format. Without a
  // language table both give an empty string.
  if (!Language::Instance) return "";
  if constexpr (sizeof...(A) == 0) return Language::Instance->Text("CommonActivityTab", key);
  else return Language::Instance->Format("CommonActivityTab", key, args...);
}

void FlvSend(std::string_view view, int type, int p1, int p2) {
  // A request made while the controller does not exist is dropped silently.
  if (CommonNewActivityCtrl::Instance) CommonNewActivityCtrl::Instance->SendActivityProtocol(view, type, p1, p2);
}

void FlvRich(const XuiNodeList& nodes, const char* name, const std::string& text, float size, bool centred = false) {
  auto* rich = KitWidget<RichText>(nodes, name);
  // A layout without the named node is accepted, which lets pages share this helper although their
  // layouts differ.
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, size);
  if (centred) XUI::RichTextSetCenter(rich);
}

const Rect* FlvPh(const XuiPhList& ph, const char* name) {
  auto it = ph.find(name);
  return it == ph.end() ? nullptr : &it->second;
}

void FlvPreview(const std::vector<AwardEntry>& awards) {
  // Both the controller and its prize view must exist, else the press has no effect.
  if (AchieveCtrl::Instance && AchieveCtrl::Instance->liveness_prize_view)
    AchieveCtrl::Instance->liveness_prize_view->ShowData(awards, FlvText("CharmReward"), kFlvPreviewX, kFlvPreviewY);
}

// A milestone render made from a record of the pages' layout table, placed with its centre at
// `at` under `parent`.
template <class R>
std::unique_ptr<R> FlvMilestone(Node* parent, int layout, Vec2 at, int index) {
  auto r = std::make_unique<R>();
  // The layout goes in before the size is read, because the placement below depends on that size.
  // The position is the lower left corner: a cell 60 wide centred on x 200 is placed at 170.
  if (const LayoutRecord* l = KitLayout(festival_level_ui::kTable, layout)) r->SetUiConfig(*l);
  r->SetIndex(index);
  const Size size = r->GetContentSize();
  r->SetPosition(at.x - size.width / 2, at.y - size.height / 2);
  r->AddTo(parent, 100);
  return r;
}

// The effect that marks a claimable milestone: made once, at its own scale, shown while claimable.
AnimateSprite* FlvGlow(Node* parent, int effect) {
  // May return null, for a missing parent or an effect that could not be made, so the item renders
  // test the pointer before each use. The pointer is not owned by them.
  if (!parent) return nullptr;
  AnimateSprite* glow = RenderUnit::CreateEffect(effect, parent, {.scale = 1.0f});
  if (glow) glow->setVisible(false);
  return glow;
}

// The targets of the milestones, in config order.
template <class Items, class Target>
std::vector<int64_t> FlvTargets(const Items& items, Target target) {
  std::vector<int64_t> out;
  out.reserve(items.size());
  for (const auto& i : items) out.push_back(target(i));
  return out;
}

}  // namespace

// ------------------------------------------------------------------ level rewards

void HuaShenLevelRewardRender::InitView() {
  // The list makes its own row renders through this factory; OnFlush only hands it data.
  list_ = MakeRowList(GetView(), ph_list, "ph_level_reward_list", festival_level_ui::kTable, festival_level_ui::kLevelRow,
                      [] { return std::make_unique<HuaShenItemRender>(); });
}

void HuaShenLevelRewardRender::OnFlush() {
  const LevelRewardPageRecord* r = GetRecord();
  if (!r) return;
  if (list_) {
    std::vector<ViewValue> rows;
    rows.reserve(r->tStatusList.size());
    // The rows keep the record's order, in which claimed rows come last.
    for (const LevelRewardItem& row : r->tStatusList) rows.push_back(ViewValue::Object(row));
    list_->SetDataList(std::move(rows));
  }
  // The baby festival shows the aptitude level on its aptitude page and no line on its level
  // page; every other festival shows the transformation level.
  std::string line;
  if (FestivalViewNumber(GetName()) != kFlvBabyView) line = FlvText("HuaShenCurLevel", r->nCurLevel);
  else if (GetType() == FlvType::babyZiZhi) line = FlvText("babyzizhiLevel", r->nCurLevel);
  // Called even when the line is empty, so that the baby level page passes an empty text instead
  // of leaving the node untouched.
  FlvRich(node_t_list, "rich_my_count", line, 18);
}

void HuaShenLevelRewardRender::ReleaseCallBack() { list_.reset(); }

HuaShenItemRender::~HuaShenItemRender() = default;

void HuaShenItemRender::CreateChild() {
  BaseRender::CreateChild();
  if (const Rect* r = FlvPh(ph_list, "ph_award_item_list"))
    awards_ = MakeRewardStrip(GetView(), *r, [] { return std::make_unique<FestivalSmallCellSlot>(); },
                              {.gap = DailyTotalRechargeItemRender::kCellOverlap, .item_width = BaseCell::kSize,
                               .item_height = FestivalSmallCellSlot::Height()});
  if (Node* mark = KitNode(node_t_list, "img_already_draw")) mark->setVisible(false);
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_draw"), [this] { OnClickBtnDraw(); }, true);
}

void HuaShenItemRender::OnFlush() {
  // Data of another type, or none yet, gives null here and the row is left as it was.
  const auto* row = data_.AsObject<LevelRewardItem>();
  if (!row) return;
  std::string need;
  // Makes the same choice as the page's own level line, but from the row's view name and page
  // type, since the row does not ask its page. A baby level row therefore has an empty line.
  if (FestivalViewNumber(row->viewName) != kFlvBabyView) need = FlvText("HuaShenTargetLvl", row->needLevel);
  else if (row->actType == FlvType::babyZiZhi) need = FlvText("babyzizhiMbLevel", row->needLevel);
  FlvRich(node_t_list, "rich_need_level", need, 20);
  if (awards_) awards_->SetDataList(RewardValues(row->row.awards));
  if (auto* mark = KitWidget<ImageView>(node_t_list, "img_already_draw")) mark->loadTexture(ResPath::GetFCommon("receive"));
  // One call sets the look of both the button and the claimed mark from the status, so the two
  // cannot be changed separately here.
  ApplyClaimLook(festival_looks::TargetRow(), row->nStatus, KitNode(node_t_list, "btn_draw"),
                 KitNode(node_t_list, "img_already_draw"));
}

void HuaShenItemRender::OnClickBtnDraw() {
  const auto* row = data_.AsObject<LevelRewardItem>();
  if (!row) return;
  // A row without a page type compares unequal to both, so the dereference below happens only when
  // a value is present.
  const bool baby_level = row->actType == FlvType::babyLevel, baby_aptitude = row->actType == FlvType::babyZiZhi;
  if (row->nStatus == GameEnum::SERVER_CANRECEIVED) {
    // The index sent is the row's place in the config, counted from 1, not its place on screen.
    // With three rows and the first one claimed, the top row on screen is still sent as 2.
    FlvSend(row->viewName, baby_level || baby_aptitude ? *row->actType : FlvType::HuaShenLevelReward, row->index, 0);
    return;
  }
  // Any status other than claimable comes here and leads to the window for that kind of level.
  if (!ViewManager::Instance) return;
  if (baby_level) ViewManager::Instance->Open(ViewName::RaiseBabyView, TabIndex::baby_info_view);
  else if (baby_aptitude) ViewManager::Instance->Open(ViewName::RaiseBabyView);
  else ViewManager::Instance->Open(ViewName::RuneView, TabIndex::rune_com_view);
}

// ------------------------------------------------------------------ charm

QixiCharmingRender::~QixiCharmingRender() { DeleteMe(); }

void QixiCharmingRender::InitView() {
  // The wrapper drives a bar node that belongs to the layout. It starts at 0 and gets its real
  // value in OnFlush; a layout without the bar leaves the wrapper null.
  if (auto* bar = KitWidget<LoadingBar>(node_t_list, "pro9_charm")) {
    bar_ = std::make_unique<ProgressBar>();
    bar_->SetView(bar);
    bar_->SetPercent(0);
  }
  if (const CharmPageRecord* r = GetRecord()) BuildCells(*r);
}

void QixiCharmingRender::BuildCells(const CharmPageRecord& r) {
  // The cells follow the number of gifts: a page built before the view's first answer holds the
  // empty default record and takes its gifts from the first record that has them.
  if (!ShapeChanged(shape_, {.cells = static_cast<int>(r.tGiftList.size())})) return;
  // The old cells go before new ones are made, so a changed gift count never leaves two sets on
  // the page.
  cells_.clear();
  Node* bg = KitNode(node_t_list, "img_pro_bg");
  Node* root = GetView();
  if (!root || !bg) return;
  const Rect box = bg->getBoundingBox();
  const int n = static_cast<int>(r.tGiftList.size());
  for (int i = 1; i <= n; ++i) {
    // The bar's background gives both the left end and the length for the spacing, and its middle
    // height the line the cells sit on.
    const Vec2 at(box.origin.x + MilestoneAt(i, n, box.size.width), box.origin.y + box.size.height / 2);
    auto cell = FlvMilestone<CharmItemRender>(root, festival_level_ui::kCharmCell, at, i);
    // Cells are numbered from 1, the numbering OnClickCell expects and the claim sends. The
    // callback holds this page's pointer, and the page owns the cells.
    cell->SetClickCallBack([this](BaseRender* c) { OnClickCell(c->GetIndex()); });
    cells_.push_back(std::move(cell));
  }
}

void QixiCharmingRender::OnFlush() {
  const CharmPageRecord* r = GetRecord();
  if (!r) return;
  // Comes before the data is handed out, so that the cells match this record's gifts. The loop
  // still stops at the shorter of the two, since no cells are made when the layout lacks the bar's
  // background.
  BuildCells(*r);
  for (size_t k = 0; k < cells_.size() && k < r->tGiftList.size(); ++k) cells_[k]->SetData(ViewValue::Object(r->tGiftList[k]));
  if (bar_) {
    const float fill = MilestoneFill(FlvTargets(r->tGiftList, [](const CharmItem& g) { return g.row.count; }), r->nPoint);
    // Rounded down, so that the bar does not look full too early: a fill of 0.999 gives 99
    // percent, and 100 needs a fill of 1.
    bar_->SetPercent(std::floor(fill * 100.0f));
  }
  FlvRich(node_t_list, "rich_charm_points", FlvText("CharmPoint", r->nPoint), 18);
}

void QixiCharmingRender::OnClickCell(int index) {
  const CharmPageRecord* r = GetRecord();
  // The index counts from 1, so 0 and numbers past the last gift are refused before it is turned
  // into a list position. The record may have changed since the cell was made.
  if (!r || index < 1 || static_cast<size_t>(index) > r->tGiftList.size()) return;
  const CharmItem& gift = r->tGiftList[static_cast<size_t>(index) - 1];
  // Status 2 is the claimable state worked out by CharmStatus from the flag and the points. The
  // other states fall through to the preview, a claimed gift included.
  if (gift.status == 2) {
    FlvSend(GetName(), FlvType::QiXiCharming, index, 0);
    return;
  }
  // The preview shows the gift's awards as the player would receive them (by profession).
  std::vector<AwardEntry> shown;
  for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(gift.row.awards, true, true, false))
    shown.push_back(AwardEntry{.type = a.type, .id = a.id, .count = static_cast<int32_t>(a.count), .bind = a.is_bind});
  FlvPreview(shown);
}

void QixiCharmingRender::ReleaseCallBack() {
  cells_.clear();
  bar_.reset();
  // Resetting the shape matters as much as dropping the cells: with the old count kept, a rebuilt
  // page with the same number of gifts would count as unchanged and get no cells.
  shape_ = {};
}

void CharmItemRender::CreateChild() {
  BaseRender::CreateChild();
  if (Node* mark = KitNode(node_t_list, "img_receive")) mark->setVisible(false);
  effect_ = FlvGlow(KitNode(node_t_list, "img_heart"), kClaimableEffect);
}

void CharmItemRender::OnFlush() {
  // The status drives three parts: 1 shows the claimed mark, 2 the glow, and any status but 0 the
  // lit heart. A claimed gift thus keeps its lit heart without the glow.
  const auto* gift = data_.AsObject<CharmItem>();
  if (!gift) return;
  FlvRich(node_t_list, "rich_count", FlvText("XunbaoTimes1", gift->row.count), 18, true);
  if (Node* mark = KitNode(node_t_list, "img_receive")) mark->setVisible(gift->status == 1);
  if (effect_) effect_->setVisible(gift->status == 2);
  if (auto* heart = KitWidget<ImageView>(node_t_list, "img_heart"))
    heart->loadTexture(ResPath::GetFCommonNewActivity(gift->status == 0 ? "img_heart_normal" : "img_heart_light"));
}

// ------------------------------------------------------------------ fairyland

FairylandRender::~FairylandRender() { DeleteMe(); }

void FairylandRender::InitView() {
  if (Node* fill = KitNode(node_t_list, "pro_002")) {
    // Anchored at its left middle, so a scale grows it rightwards from the bar's start.
    const Rect box = fill->getBoundingBox();
    fill->setAnchorPoint(Vec2(0, 0.5f));
    fill->setPosition(box.origin.x, box.origin.y + box.size.height / 2);
    fill->setScaleX(0);
    // The picture is the filled part itself: without its art it stands in as a plain fill, never
    // as an empty bar track.
    fill->setStandIn(StandIn::Unknown);
  }
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_go"), [this] { OnClickGo(); }, true);
  // A record that already has its config gives the boxes at once; otherwise the first flush with
  // one does.
  if (const FairylandPageRecord* r = GetRecord()) BuildBoxes(*r);
}

void FairylandRender::BuildBoxes(const FairylandPageRecord& r) {
  // A record without a config counts as zero boxes, so the config is dereferenced below only when
  // it exists.
  const int n = r.config ? static_cast<int>(r.config->size()) : 0;
  if (!ShapeChanged(shape_, {.cells = n})) return;
  boxes_.clear();
  Node* fill = KitNode(node_t_list, "pro_002");
  Node* root = GetView();
  if (!root || !fill) return;
  // Uses the unscaled width, as the picture's scale shows the progress and starts at 0; a scaled
  // width would crowd the boxes at the start. The position is the bar's left middle, thanks to the
  // anchor set in InitView.
  const float width = fill->getContentSize().width;
  const Vec2 start = fill->getPosition();
  for (int i = 1; i <= n; ++i) {
    auto box = FlvMilestone<FairylandItem>(root, festival_level_ui::kFairylandBox,
                                           Vec2(start.x + MilestoneAt(i, n, width), start.y), i);
    box->SetData(ViewValue::Object((*r.config)[static_cast<size_t>(i) - 1]));
    boxes_.push_back(std::move(box));
  }
}

float FairylandRender::GetFill() const {
  Node* fill = KitNode(node_t_list, "pro_002");
  // Reads 0 when the layout has no fill picture, the same as an empty bar.
  return fill ? fill->getScaleX() : 0;
}

void FairylandRender::OnFlush() {
  const FairylandPageRecord* r = GetRecord();
  if (!r) return;
  BuildBoxes(*r);
  // The record can hold the config before the server's answer. The boxes then stand with the rows
  // BuildBoxes gave them, while the bar and the kill line wait for the answer.
  if (!r->actData) return;
  for (size_t k = 0; k < boxes_.size() && r->config && k < r->config->size(); ++k)
    boxes_[k]->SetData(ViewValue::Object((*r->config)[k]));
  if (Node* fill = KitNode(node_t_list, "pro_002")) {
    const std::vector<FairylandMilestone> none;
    const auto& rows = r->config ? *r->config : none;
    // The fill is used directly as the horizontal scale, with no rounding, unlike the charm bar.
    // Without a config an empty target list is passed.
    fill->setScaleX(MilestoneFill(FlvTargets(rows, [](const FairylandMilestone& m) { return m.row.killMon; }),
                                  r->actData->kill_number));
  }
  FlvRich(node_t_list, "rich_kill_num", FlvText("babyhjSkillAll", r->actData->kill_number), 18);
}

void FairylandRender::OnClickGo() {
  // Entry and box claim share one page type and differ in the first parameter: 1 with 0 here, 0
  // with the box number in OnClickBox. The request goes out before the host closes, since the page
  // supplies its name.
  FlvSend(GetName(), FlvType::babyFairyland, 1, 0);
  CloseHost(*this);
}

void FairylandRender::ReleaseCallBack() {
  boxes_.clear();
  // Lets the next build make its boxes even if the config has the same number of rows.
  shape_ = {};
}

void FairylandItem::CreateChild() {
  BaseRender::CreateChild();
  if (Node* mark = KitNode(node_t_list, "hs_xz_ylq")) mark->setVisible(false);
  effect_ = FlvGlow(KitNode(node_t_list, "img_box"), kClaimableEffect);
  XUI::AddClickEventListener(KitNode(node_t_list, "img_box"), [this] { OnClickBox(); }, true);
}

void FairylandItem::OnFlush() {
  const auto* m = data_.AsObject<FairylandMilestone>();
  if (!m) return;
  // A milestone has no flag until the server has answered; it then reads as not claimed, with
  // neither glow nor mark.
  const int state = m->flag.value_or(GameEnum::SERVER_UNRECEIVED);
  if (effect_) effect_->setVisible(state == GameEnum::SERVER_CANRECEIVED);
  if (Node* mark = KitNode(node_t_list, "hs_xz_ylq")) mark->setVisible(state == GameEnum::SERVER_ALREADYRECEIVED);
  if (auto* label = KitWidget<Label>(node_t_list, "label_num")) label->setString(FlvText("babyhjSkill", m->row.killMon));
}

void FairylandItem::OnClickBox() {
  const auto* m = data_.AsObject<FairylandMilestone>();
  if (!m) return;
  // An empty flag is unequal to any state, so a press before the server's answer shows the
  // preview. The box number sent is the index from 1 that BuildBoxes gave.
  if (m->flag == GameEnum::SERVER_CANRECEIVED && m->viewname) {
    FlvSend(*m->viewname, FlvType::babyFairyland, 0, GetIndex());
    return;
  }
  FlvPreview(m->row.awards);
}

// ------------------------------------------------------------------ registration

void RegisterLevelPages(FestivalPageKinds& kinds) {
  constexpr std::string_view by = "RegisterLevelPages";
  // Three page types share one render class, which tells them apart while drawing by its view name
  // and page type. A new level type needs its own text choice there as well as an entry here.
  for (int type : {FlvType::HuaShenLevelReward, FlvType::babyLevel, FlvType::babyZiZhi})
    RegisterFestivalPage<HuaShenLevelRewardRender>(kinds, type, by);
  RegisterFestivalPage<QixiCharmingRender>(kinds, FlvType::QiXiCharming, by);
  RegisterFestivalPage<FairylandRender>(kinds, FlvType::babyFairyland, by);
}
