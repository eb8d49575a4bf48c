/*
 * Draws the seven award tiers of a draw page, the cost of the next draw and the time left.
 * InitView makes one list per tier placeholder and sets up the links; a flush then fills the lists
 * from the record, pairing each award with its taken state so that the cell can show or hide its
 * mark. The countdown is refreshed apart from the record through Update, which the flush also
 * calls. A draw click only sends a request, and tiers and cost change when a later record is
 * flushed.
 */
#include "game/common_ot_activity/ot_mystery_draw_view.h"

#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/item_num_hook.h"
#include "game/common/res_path.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/common_ot_activity_data.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "game/common_ot_activity/ot_draws.h"
#include "game/time/time_util.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/rich_text_links.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"
#include "runtime/ui/xui.h"

// ------------------------------------------------------------------------------ MPAwardItem

MPAwardItem::~MPAwardItem() { mark_.reset(); }

void MPAwardItem::CreateChild() {
  BaseCell::CreateChild();
  SetCellBg(ResPath::GetCommon("img_icon_bg9"));
  if (Layout* v = GetView()) v->setScale(kScale);
}

void MPAwardItem::OnFlush() {
  BaseCell::OnFlush();
  Layout* v = GetView();
  if (!v) return;
  // The mark is created on the first redraw and reused afterwards. Half the cell size with a
  // centred anchor puts it in the middle of the cell.
  if (!mark_) {
    auto mark = XUI::CreateImageView(kSize / 2, kSize / 2, ResPath::GetCommon("txt_ylq_04"));
    mark->setAnchorPoint(Vec2(0.5f, 0.5f));
    mark_ = v->addChild(std::move(mark), kMarkZ);
  }
  const MPAwardData* d = data_.AsObject<MPAwardData>();
  // Visibility is set both ways on each redraw, because a cell may be given another award later.
  // An award without a status counts as not taken.
  mark_->setVisible(d && d->nStatus && *d->nStatus == ACT_ENUM::BTN_STATE_END);
}

// ------------------------------------------------------------------------ MagicPasswordView

MagicPasswordView::~MagicPasswordView() = default;

ListView* MagicPasswordView::GetTierList(int t) const {
  // Tiers count from 1 and the array from 0: tier 1 reads tiers_[0] and tier 7 reads tiers_[6],
  // while 0 or 8 gives null.
  return t >= 1 && t <= kTiers ? tiers_[static_cast<size_t>(t) - 1].get() : nullptr;
}

void MagicPasswordView::InitView() {
  for (int t = 1; t <= kTiers; ++t) {
    const std::string ph = "ph_citem_ary" + std::to_string(t);
    tiers_[static_cast<size_t>(t) - 1] =
        ot_page_parts::AwardCells(*this, ph.c_str(), [] { return std::make_unique<MPAwardItem>(); }, kSpacing, kListZ);
  }
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_ts"), [this] { OnClickTs(); }, true);
  // The rules and buy texts are links that act for this page alone.
  if (RichText* rules = ot_page_parts::Rich(*this, "rich_gzsm")) {
    RichTextUtil::ParseRichText(rules, Language::Instance ? Language::Instance->Text("OTActivity", "txt_gzsm") : "", kFontSize,
                                kWhite3B, [this](const RichRun&) { OnClickRules(); });
    XUI::RichTextSetCenter(rules);
  }
  if (RichText* cost = ot_page_parts::Rich(*this, "rich_xh")) XUI::RichTextSetCenter(cost);
}

void MagicPasswordView::OnFlush() {
  const OtTieredDrawRecord* r = Record<OtTieredDrawRecord>();
  if (!r) return;
  BaseCell::RegisterItemType<MPAwardData>();
  for (int t = 1; t <= kTiers; ++t) {
    ListView* list = GetTierList(t);
    if (!list) continue;
    std::vector<ViewValue> cells;
    if (auto it = r->tierAwardsAry.find(t); it != r->tierAwardsAry.end())
      for (const OtTierAward& a : it->second) {
        // Awards are converted one at a time so that a state stays with its own award. If the
        // conversion yields nothing, that award is skipped and the states of the ones after it do
        // not shift.
        const std::vector<CommonFunc::AwardData> shown = CommonFunc::ChangeDataListByParam({a.award}, false, true, true);
        if (shown.empty()) continue;
        MPAwardData d;
        // Assigns only the base part of the cell data; the status is the derived part and is
        // filled separately.
        static_cast<CommonFunc::AwardData&>(d) = shown.front();
        d.nStatus = a.nStatus;
        cells.push_back(ViewValue::Object(std::move(d)));
      }
    list->SetDataList(std::move(cells));
  }
  Update();  // the time left shows at once, not only from the window's next second

  // Without a cost the texts keep what they showed.
  if (r->consume.empty() || !Language::Instance) return;
  // Only the first consume entry is shown, and the buy link names the same item.
  const AwardEntry& c = r->consume.front();
  ItemData* items = ItemData::Instance;
  const int64_t have = ItemNumInBag(c.id);  // the count the tab's red dot reads
  if (RichText* cost = ot_page_parts::Rich(*this, "rich_xh")) {
    // Holding exactly the cost is enough: 5 of 5 takes the kEnough colour, 4 of 5 takes kShort.
    // The text is centred again after parsing because its content has changed.
    RichTextUtil::ParseRichText(cost,
                                Language::Instance->Format("OTActivity", "consume", c.id, items ? items->GetItemName(c.id) : "",
                                                           have >= c.count ? kEnough : kShort, have, c.count),
                                kFontSize);
    XUI::RichTextSetCenter(cost);
  }
  if (RichText* buy = ot_page_parts::Rich(*this, "rich_gm"))
    RichTextUtil::ParseRichText(buy, Language::Instance->Format("OTActivity", "buyto", c.id), kFontSize, kWhite3B,
                                [this](const RichRun&) { OnClickBuy(); });
}

void MagicPasswordView::OnClickTs() {
  if (CommonOTActivityCtrl::Instance) CommonOTActivityCtrl::Instance->SendActivityProtocol(viewname, act_type, 0, 0);
}

void MagicPasswordView::OnClickRules() const {
  if (!DescTipService::Instance) return;
  // The pair {title, content} of this view's tab; empty texts without one.
  const std::vector<std::string> pair =
      Language::Instance ? Language::Instance->ListAt({"OTActivity", "act_gz", viewname, act_type}) : std::vector<std::string>{};
  // The content goes in first and the title second, the reverse of the order in the pair. A list
  // with a single entry gives a title with empty content.
  DescTipService::Instance->SetContent(pair.size() > 1 ? pair[1] : "", pair.empty() ? "" : pair[0]);
}

void MagicPasswordView::OnClickBuy() const {
  if (ViewManager::Instance) ViewManager::Instance->Open(viewname, kBuyTab);
}

void MagicPasswordView::Update() {
  RichText* time = ot_page_parts::Rich(*this, "rich_sysj");
  if (!time || !CommonOTActivityData::Instance) return;
  // The countdown is looked up by host view alone, without the act type.
  const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(CommonOTActivityData::Instance->GetCountdown(viewname));
  RichTextUtil::ParseRichText(
      time, Language::Instance ? Language::Instance->Format("OTActivity", "sysj1", t.day, t.hour, t.min, t.s) : "", kFontSize);
}

void MagicPasswordView::ReleaseCallBack() {
  // The lists go with the window; until InitView makes them again GetTierList returns null and a
  // flush skips the tiers.
  for (auto& list : tiers_) list.reset();
}
