/*
 * Shows milestones with a progress bar, a countdown and a claim button on each. OnFlush packs
 * every milestone of the record into an OtMilestoneCell together with the player's count, the
 * taken mark and the page's identity. A row can then draw itself and send its claim without a
 * pointer to the page. The countdown is written separately by Update, which needs no record.
 */
#include "game/common_ot_activity/ot_treasure_gift_view.h"

#include <vector>

#include "config/text/text_tables.h"
#include "game/common/common_func.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/common_ot_activity_data.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "game/common_ot_activity/ot_reward_lists.h"
#include "game/explore/explore_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/ot_entries.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

// A missing configuration or a missing state counts as 0, the value for which the claim button may
// be shown.
int32_t OtMilestoneCell::State() const { return cfg && cfg->state ? *cfg->state : 0; }

// Reaching the target exactly is enough: with a target of 50, a count of 49 fails and 50 passes.
// The taken mark is not considered here, so callers test it themselves.
bool OtMilestoneCell::Reachable() const { return cfg && State() == 0 && num >= cfg->targetVal; }

// ------------------------------------------------------------------------- TreasureGiftView

void TreasureGiftView::InitView() {
  list_ = ot_page_parts::RowList(*this, kRowLayout, ScrollDirection::Horizontal, 0, kListZ,
                                 [] { return std::make_unique<TreasureGiftListView>(); });
  if (list_) {
    list_->SetDelayCreateCount(ot_page_parts::kRowsPerFrame);
    list_->SetJumpDirection(ListView::Top);
  }
  // Without the bar node bar_ stays null and the flush leaves progress out. The bar starts at 0
  // until a record sets it.
  if (auto* bar = dynamic_cast<LoadingBar*>(ot_page_parts::NodeOf(*this, "prog_treasure"))) {
    bar_ = std::make_unique<ProgressBar>();
    bar_->SetView(bar);
    bar_->SetPercent(0);
  }
  // Centred on the spot the layout gives their middles.
  for (const char* name : {"lab_des", "rich_time"})
    if (Node* n = ot_page_parts::NodeOf(*this, name)) {
      // The old anchor has to be read before it is replaced, because the shift depends on it. A
      // node 200 wide at x 100 with anchor 0 has its middle at 200, and the new x is 100 + 0.5 *
      // 200 = 200. The vertical anchor is kept.
      const Vec2 a = n->getAnchorPoint();
      n->setAnchorPoint(Vec2(0.5f, a.y));
      n->setPositionX(n->getPositionX() + (0.5f - a.x) * n->getContentSize().width);
    }
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_go"), [] { GoTreasure(); }, true);
}

void TreasureGiftView::OnFlush() {
  const OtMilestoneRecord* r = Record<OtMilestoneRecord>();
  if (!r) return;
  const OtMilestoneEntry* e = Entry<OtMilestoneEntry>();
  // A missing entry or count is treated as 0, so the milestones are still listed, with nothing
  // taken.
  const int64_t num = e ? e->num.value_or(0) : 0;
  if (RichText* count = ot_page_parts::Rich(*this, "rich_num"))
    RichTextUtil::ParseRichText(count, ot_page_parts::Format("CurrentTreasureNum1", num), kCountFontSize);
  if (list_) {
    std::vector<ViewValue> cells;
    for (const OtRewardRow* row : r->tConfig) {
      if (!row) continue;
      OtMilestoneCell c;
      c.cfg = row;
      c.num = num;
      const size_t i = static_cast<size_t>(row->index);
      // Milestone indexes count from 1, so index 3 reads element 2. The cast turns a negative
      // index into a huge number, which the size test rejects; an index without an element counts
      // as not taken.
      c.taken = e && e->ary && i >= 1 && i <= e->ary->size() && (*e->ary)[i - 1] == 1;
      c.viewname = viewname;
      c.act_type = act_type;
      cells.push_back(ViewValue::Object(std::move(c)));
    }
    list_->SetDataList(std::move(cells));
  }
  // proNum is passed on as the percentage, and is not worked out from the count here.
  if (bar_) bar_->SetPercent(static_cast<float>(r->proNum));
}

// The text is parsed again on each call, with the time left looked up by view name.
void TreasureGiftView::Update() {
  RichText* time = ot_page_parts::Rich(*this, "rich_time");
  if (!time || !CommonOTActivityData::Instance) return;
  const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(CommonOTActivityData::Instance->GetCountdown(viewname));
  RichTextUtil::ParseRichText(
      time, Language::Instance ? Language::Instance->Format("MergeServer", "ActivityOpenLab", t.day, t.hour, t.min, t.s) : "",
      kTimeFontSize);
}

void TreasureGiftView::GoTreasure() { ExploreCtrl::OpenFirstExploreWindow(); }

void TreasureGiftView::ReleaseCallBack() {
  list_.reset();
  bar_.reset();
}

// --------------------------------------------------------------------- TreasureGiftListView

TreasureGiftListView::~TreasureGiftListView() = default;

void TreasureGiftListView::CreateChild() {
  BaseRender::CreateChild();
  Layout* root = GetView();
  if (!root) return;
  // Without the placeholder the row has no award cell, but its button is still connected.
  if (auto ph = ph_list.find("ph_item"); ph != ph_list.end()) {
    cell_ = std::make_unique<BaseCell>();
    cell_->SetPosition(ph->second.origin.x, ph->second.origin.y);
    cell_->AddTo(root, kCellZ);
  }
  if (Node* btn = ot_page_parts::NodeOf(*this, "btn_get")) {
    btn->setScale(kButtonScale);
    XUI::AddClickEventListener(btn, [this] { OnClickGet(); }, true);
  }
}

void TreasureGiftListView::OnFlush() {
  const OtMilestoneCell* c = data_.AsObject<OtMilestoneCell>();
  if (!c || !c->cfg) return;
  if (cell_) {
    // Only the first award is shown. An empty award list sets an empty value, so the award of
    // earlier data does not remain in the cell.
    const std::vector<ViewValue> first = ot_page_parts::AwardValues(c->cfg->awards);
    if (first.empty()) cell_->SetData(ViewValue());
    else cell_->SetData(first.front());
  }
  if (Button* btn = ot_page_parts::ButtonOf(*this, "btn_get")) {
    // Enabled and visible are separate. With a target of 50 and state 0, a count of 30 shows a
    // disabled button and 50 an enabled one; once taken, the button is hidden and the mark
    // appears.
    XUI::SetButtonEnabled(btn, c->Reachable());
    btn->setVisible(c->State() == 0 && !c->taken);
  }
  if (Node* mark = ot_page_parts::NodeOf(*this, "img_ylq")) mark->setVisible(c->taken);
  if (auto* price = dynamic_cast<Label*>(ot_page_parts::NodeOf(*this, "txt_price"))) {
    const std::string text = Language::Instance ? Language::Instance->Format("CommonActivityTab", "TreasureNum", c->cfg->targetVal) : "";
    price->setString(text);
  }
}

void TreasureGiftListView::OnClickGet() {
  const OtMilestoneCell* c = data_.AsObject<OtMilestoneCell>();
  // The conditions of the button are tested again on the data held at the click, including the
  // taken mark that Reachable leaves out.
  if (!c || !c->cfg || !c->Reachable() || c->taken) return;
  if (CommonOTActivityCtrl::Instance) CommonOTActivityCtrl::Instance->SendActivityProtocol(c->viewname, c->act_type, c->cfg->index, 1);
}
