/*
 * Draws the lantern page from its record and sends the draws. Each flush rewrites the price and
 * the rules text, while the showcase grid is built on the first usable record and then kept until
 * release. The ten switch is purely local: it changes the shown price and the count that the next
 * press sends. Both the display and the press go through Lantern, so neither works on a record
 * without its config.
 */
#include "game/common_ot_activity/ot_lantern_render.h"

#include <algorithm>
#include <map>
#include <vector>

#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common_new_activity/wheel_draw_config.h"
#include "game/common_new_activity/wheel_draw_config.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "game/common_ot_activity/ot_draws.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kTab = "CommonActivityTab";
// A function rather than a constant, so the colour table is read when a label is drawn and not
// during static initialisation.
Color3B LabelColour() { return Color3B{COLOR3B.COLOR_FFE199.r, COLOR3B.COLOR_FFE199.g, COLOR3B.COLOR_FFE199.b}; }

}  // namespace

// Defined here because the header only declares BaseGrid, and destroying the unique_ptr needs the
// full type.
OtLanternRender::~OtLanternRender() = default;

// Gives null for a record without config too, so callers that pass this check may use tSeverConfig
// directly.
const OtLanternRecord* OtLanternRender::Lantern() const {
  const OtLanternRecord* r = Record<OtLanternRecord>();
  return r && r->tSeverConfig ? r : nullptr;
}

void OtLanternRender::InitView() {
  if (RichText* price = ot_page_parts::Rich(*this, "rich_consume_num")) XUI::RichTextSetCenter(price);
  // Brings the tick in line with the switch, which InitData sets to off.
  if (Node* hook = ot_page_parts::NodeOf(*this, "img_hook")) hook->setVisible(m_bTen);
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_lantern"), [this] { OnClickLantern(); }, true);
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_setting_tentimes"), [this] { OnClickFishTenTimes(); }, true);
}

void OtLanternRender::ShowPrice() {
  const OtLanternRecord* r = Lantern();
  RichText* price = ot_page_parts::Rich(*this, "rich_consume_num");
  if (!r || !price || !Language::Instance) return;
  const int64_t once = r->tSeverConfig->onceValue;
  // The text gets the owned value and the full price of the chosen count. With 150 owned, a price
  // of 20 and the switch on, it receives 150 and 200.
  RichTextUtil::ParseRichText(price, Language::Instance->Format(kTab, "LanternConsume", r->nCanNum, m_bTen ? once * 10 : once),
                              kFontSize, LabelColour());
  XUI::RichTextSetCenter(price);
}

void OtLanternRender::OnFlush() {
  const OtLanternRecord* r = Lantern();
  // An empty lantern list leaves everything on the page as it was, the price label included.
  if (!r || r->tLanternList.empty()) return;
  ShowPrice();
  if (RichText* tips = ot_page_parts::Rich(*this, "rich_lantern_tips"); tips && Language::Instance) {
    const std::vector<JoyfulValueRow>& joy = r->tSeverConfig->JoyfulValueInfo;
    // The text takes three pairs of condition and value. A config with fewer rows fills the
    // missing pairs with 0 instead of reading past the end.
    auto cond = [&](size_t k) { return k < joy.size() ? joy[k].onceAddValCond : 0; };
    auto val = [&](size_t k) { return k < joy.size() ? joy[k].onceAddVal : 0; };
    RichTextUtil::ParseRichText(
        tips, Language::Instance->Format(kTab, "LanternTitle", cond(0), val(0), cond(1), val(1), cond(2), val(2)),
        kRulesFontSize, LabelColour());
  }
  // The showcase is made and filled once, at the first record with lanterns.
  auto ph = ph_list.find("ph_gift_list");
  // An existing grid ends the flush here, so a changed clientShowAward appears only after the page
  // has been released and built again.
  if (show_ || ph == ph_list.end() || !GetView()) return;
  show_ = std::make_unique<BaseGrid>();
  BaseGrid::CellsParam p;
  p.cell_count = kShowCells;
  p.col = kShowColumns;
  // Nine cells in three columns give three rows. A placeholder 210 wide then offers 70 per cell,
  // and the cell takes that or BaseCell::kSize, whichever is smaller.
  p.row = kShowCells / kShowColumns;
  // Cells of a slot's size, laid side by side within the placeholder.
  p.w = std::min(BaseCell::kSize, ph->second.size.width / static_cast<float>(p.col));
  p.h = std::min(BaseCell::kSize, ph->second.size.height / static_cast<float>(p.row));
  p.start_index = 1;
  p.itemRender = [] { return std::make_unique<ActCell>(); };
  show_->CreateCells(p);
  show_->AddTo(GetView(), ph->second.origin.x, ph->second.origin.y, kShowZ);
  std::vector<ViewValue> cells = ot_page_parts::AwardValues(r->tSeverConfig->clientShowAward);
  std::map<int, ViewValue> keyed;
  // The vector counts from 0 and the grid from 1, so award k goes to cell k + 1.
  for (size_t k = 0; k < cells.size(); ++k) keyed[static_cast<int>(k) + 1] = cells[k];
  show_->SetDataList(keyed);
}

void OtLanternRender::OnClickLantern() {
  const OtLanternRecord* r = Lantern();
  if (!r) return;
  // Fixed once for the whole press, so the price check and both messages use the same count.
  const int count = m_bTen ? 10 : 1;
  if (!LanternCanDraw(r->nCanNum, r->tSeverConfig->onceValue, count)) {
    if (SystemHint::Instance && Language::Instance)
      SystemHint::Instance->FloatingTopRightText(Language::Instance->Text(kTab, "LanternCountTips"));
    return;
  }
  if (!CommonOTActivityCtrl::Instance) return;
  // The order matters: operation 1 asks for the draw and operation 2 collects it. Neither waits
  // for an answer in between.
  CommonOTActivityCtrl::Instance->SendActivityProtocol(viewname, act_type, 1, count);
  CommonOTActivityCtrl::Instance->SendActivityProtocol(viewname, act_type, 2, count);
}

void OtLanternRender::OnClickFishTenTimes() {
  // Only the tick and the price follow the switch; nothing is sent until the draw button is
  // pressed.
  m_bTen = !m_bTen;
  if (Node* hook = ot_page_parts::NodeOf(*this, "img_hook")) hook->setVisible(m_bTen);
  ShowPrice();
}

// Dropping the grid also re-arms the check in OnFlush, so the next flush after a reload builds and
// fills a new one.
void OtLanternRender::ReleaseCallBack() { show_.reset(); }
