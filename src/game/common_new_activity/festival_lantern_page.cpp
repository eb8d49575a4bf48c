// The lantern draw: joy value pays for draws, nothing turns; the popup shows the collect.
#include "base/log.h"
#include "base/text.h"
#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common/lantern_joy.h"
#include "game/common/tips_reward_view.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/festival_wheel_pages.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kTab = "CommonActivityTab";

// Gives an empty string while the language table does not exist, so callers can pass the result on
// without a check of their own.
std::string Text(std::string_view key) { return Language::Instance ? Language::Instance->Text(kTab, std::string(key)) : ""; }
Node* Find(const XuiNodeList& list, const char* name) {
  auto it = list.find(name);
  return it == list.end() ? nullptr : it->second.get();
}
Color3B ToColor(C3b c) { return Color3B{c.r, c.g, c.b}; }

}  // namespace

LanternRender::LanternRender(std::string_view view_name, int page_type, int tab, std::vector<FestivalLayoutRow> rows)
    : CommonActivityRender(view_name, page_type, tab, std::move(rows)) {}

// The call stands in this destructor because virtual calls made from a base destructor would no
// longer reach this class's overrides.
LanternRender::~LanternRender() { DeleteMe(); }

void LanternRender::InitData() {
  m_bTen = false;
  m_nReqIndex = 1;
}

void LanternRender::InitView() {
  const LanternPageRecord* r = Record();
  Node* root = GetView();
  // Without lanterns at this moment the page stays unbuilt until it is built again.
  if (!r || r->tLanternList.empty() || !root) return;
  // Set after the guard above, so a page that stopped there still counts as unbuilt;
  // ReleaseCallBack clears it again.
  built_ = true;
  if (auto ph = ph_list.find("ph_gift_list"); ph != ph_list.end()) {
    const Rect area = ph->second;
    const float w = area.size.width / kGridColumns, h = area.size.height / (kGridCells / kGridColumns);
    // The centre cell (key 4) stays hidden behind the lantern; the shown rewards fill the others
    // in reading order, and a cell without a reward stays empty.
    size_t next = 0;
    const std::vector<AwardEntry>& show = r->tSeverConfig.clientShowAward;
    for (int key = 0; key < kGridCells; ++key) {
      const int row = key / kGridColumns, column = key % kGridColumns;
      auto cell = std::make_unique<CommonCell>();
      cell->SetIndex(key);
      // Columns run from the left edge, rows down from the top edge, as y grows upwards. With an
      // area 300 high and rows of 100, row 0 starts 200 above the area's origin and row 2 at 0.
      // The last term centres the square cell in its slot.
      cell->SetPosition(area.origin.x + column * w + (w - BaseCell::kSize) / 2,
                        area.origin.y + area.size.height - (row + 1) * h + (h - BaseCell::kSize) / 2);
      cell->AddTo(root, 2);
      if (key == kHiddenCell) {
        cell->SetVisible(false);
      } else if (next < show.size()) {
        // The index moves on only when a cell takes a reward, so the hidden cell uses none up:
        // with key 4 hidden, key 5 shows entry 4 of the list. Entries beyond the last cell are not
        // shown.
        const AwardEntry& a = show[next++];
        cell->SetData(ViewValue::Map({{"type", a.type}, {"id", a.id}, {"count", a.count}, {"bind", a.bind.value_or(0)}}));
      }
      grid_cells_.push_back(std::move(cell));
    }
  }
  XUI::AddClickEventListener(Find(node_t_list, "btn_lantern"), [this] { OnClickDraw(); }, true);
  XUI::AddClickEventListener(Find(node_t_list, "layout_check_box"), [this] { OnClickTenToggle(); });
  if (Node* hook = Find(node_t_list, "img_hook")) hook->setVisible(m_bTen);
}

void LanternRender::OnFlush() {
  const LanternPageRecord* r = Record();
  // The same record test as in InitView, so texts are written only when there are lanterns to draw
  // from.
  if (!r || r->tLanternList.empty() || !Language::Instance) return;
  const Color3B colour = ToColor(COLOR3B.COLOR_FFE199);
  if (auto* consume = dynamic_cast<RichText*>(Find(node_t_list, "rich_consume_num")))
    RichTextUtil::ParseRichText(
        consume, Language::Instance->Format(kTab, "LanternConsume", r->nCanNum, r->tSeverConfig.onceValue), kFontSize, colour);
  if (auto* tips = dynamic_cast<RichText*>(Find(node_t_list, "rich_lantern_tips"))) {
    const std::vector<JoyfulValueRow>& joy = r->tSeverConfig.JoyfulValueInfo;
    // Both helpers read a missing row as 0, so the rules text gets its six numbers even when the
    // config holds fewer than three rows.
    auto cond = [&](size_t k) { return k < joy.size() ? joy[k].onceAddValCond : 0; };
    auto val = [&](size_t k) { return k < joy.size() ? joy[k].onceAddVal : 0; };
    RichTextUtil::ParseRichText(
        tips, Language::Instance->Format(kTab, "LanternTitle", cond(0), val(0), cond(1), val(1), cond(2), val(2)),
        kRulesFontSize, colour);
  }
}

void LanternRender::ReleaseCallBack() {
  grid_cells_.clear();
  // The popup's callbacks hold this page's pointer, so the popup is shut down and dropped together
  // with the page. OpenTrunTableView makes a new one when it is next needed.
  if (popup_) popup_->DeleteMe();
  popup_.reset();
  built_ = false;
}

// A missing record is refused with the same tip as too little joy value. The amount is tested for
// the whole batch of n draws, not for one draw.
bool LanternRender::Allowed(int n) const {
  const LanternPageRecord* r = Record();
  if (!r || !LanternAffords(r->nCanNum, r->tSeverConfig.onceValue, n)) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(Text("LanternCountTips"));
    return false;
  }
  return true;
}

// The page button and both popup buttons end here, so the joy value is tested again at each press,
// against the record of that moment.
void LanternRender::Draw(int n) {
  if (!Allowed(n)) return;
  m_nReqIndex = n;
  if (!CommonNewActivityCtrl::Instance) return;
  // One draw sends two requests in this order, first parameter 1 and then 2, both with the same
  // number of draws.
  CommonNewActivityCtrl::Instance->SendActivityProtocol(GetName(), GetType(), 1, n);
  CommonNewActivityCtrl::Instance->SendActivityProtocol(GetName(), GetType(), 2, n);
}

void LanternRender::OnClickDraw() { Draw(m_bTen ? 10 : 1); }

void LanternRender::OnClickTenToggle() {
  m_bTen = !m_bTen;
  if (Node* hook = Find(node_t_list, "img_hook")) hook->setVisible(m_bTen);
}

// Awards that give no rows leave the popup as it is. Otherwise one popup is made on first use and
// kept for later results, with its title, button names and rewards set again before it opens.
void LanternRender::OpenTrunTableView(const KindValuePtr& awards) {
  const std::optional<std::vector<ViewValue>> rows = FestivalAwardRows(awards);
  if (!rows || rows->empty()) return;
  if (!popup_) {
    popup_ = TipsRewardView::New();
    // The popup's buttons name their own number of draws and ignore the page's ten-draw tick.
    popup_->SetOneCallBack([this] { Draw(1); });
    popup_->SetTenCallBack([this] { Draw(10); });
  }
  std::vector<std::string> names = Language::Instance ? Language::Instance->List(kTab, "BtnTxt") : std::vector<std::string>{};
  popup_->SetTipsTitle(Text("AwardTitle"));
  // The name list may be shorter than two entries or empty, so each button falls back to an empty
  // name.
  popup_->SetOneButtonName(names.size() > 0 ? names[0] : "");
  popup_->SetTenButtonName(names.size() > 1 ? names[1] : "");
  popup_->SetRewardData(*rows);
  popup_->Open();
}
