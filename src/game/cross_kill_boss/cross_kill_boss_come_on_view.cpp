/*
 * Shows the two inspire purchases with their prices, the next gold inspire's effect and the total
 * bonus, all read from CrossKillBossData. The first load builds the line list and wires the
 * buttons; each later flush only redraws. A click changes nothing locally: it sends a request
 * through CrossExpeditionCtrl, and the new counts reach the window when
 * CrossKillBossCtrl::UpdateComeOnInfo stores them and flushes it.
 */
#include "game/cross_kill_boss/cross_kill_boss_come_on_view.h"

#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/view_def.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/cross_kill_boss/cross_kill_boss_ctrl.h"
#include "game/cross_kill_boss/cross_kill_boss_enter_view.h"
#include "platform/scene/label.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"

namespace {

constexpr float kLineFontSize = 18;

Color3B Of(C3b c) { return Color3B{c.r, c.g, c.b}; }

int64_t Currency(int kind) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(0, kind) : 0; }

// A price equal to what the player owns still counts as payable: 100 against 100 is drawn in the
// normal colour, 100 against 99 in red.
void DrawPrice(Node* node, int price, int64_t own) {
  auto* label = dynamic_cast<Label*>(node);
  if (!label) return;
  label->setString(std::to_string(price));
  label->setColor(Of(price <= own ? COLOR3B.COLOR_FFE4AD : COLOR3B.RED));
}

}  // namespace

AddAttrRender::~AddAttrRender() = default;

// The cell's data is the finished text. A cell whose layout has no "rich_attr" stays blank.
void AddAttrRender::OnFlush() {
  auto it = node_t_list.find("rich_attr");
  auto* rich = it == node_t_list.end() ? nullptr : it->second.as<RichText>();
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, data_.AsString(), kLineFontSize, Of(COLOR3B.COLOR_FFE4AD));
}

CrossKillBossComeOnView::CrossKillBossComeOnView() : XuiBaseView(ViewName::CrossKillBossComeOnView) {
  is_modal = true;
  is_any_click_close = true;
  texture_path_list = {cross_kill_boss_view::kAtlas};
  config_tab = {{cross_kill_boss_view::kLayout, 2, {0}}};
}

CrossKillBossComeOnView::~CrossKillBossComeOnView() { DeleteMe(); }

void CrossKillBossComeOnView::LoadCallBack(int, int) {
  // The list marks the setup as done: while it exists, a further load goes straight to Redraw and
  // adds no second pair of click listeners.
  if (!list_) {
    Node* root = GetWidget("layout_cross_kill_boss_come_on");
    auto at = ph_list.find("ph_attr_list");
    const LayoutRecord* item_record = nullptr;
    // The search stops at the first layout row that holds the record. Rows without a config are
    // passed over.
    for (const XuiLayoutRow& r : config_tab)
      if (r.config && (item_record = FindLayoutRecord(*r.config, "ph_attr_item"))) break;
    if (root && at != ph_list.end() && item_record) {
      // Works on a copy, because the changes below must not reach the shared layout record that
      // item_record points to.
      LayoutRecord item = *item_record;
      item.kind = "layout";
      // The list places its cells itself, so the position the record has in the window's design is
      // cleared.
      item.x = item.y = 0;
      const Rect a = at->second;
      // The lambda captures the record by value: the list keeps it for creating cells, and the
      // local copy is gone once this method returns.
      list_ = ListView::Create(a.origin.x, a.origin.y, a.size.width, a.size.height, ScrollDirection::Vertical, [item] {
        auto r = std::make_unique<AddAttrRender>();
        r->SetUiConfig(item);
        return r;
      });
      list_->SetItemsInterval(kLineSpace);
      list_->SetJumpDirection(ListView::Top);
      list_->AddTo(root, 10);
    }
    XUI::AddClickEventListener(GetWidget("btn_inspire_coin"), [] {
      CrossExpeditionCtrl::ReqDemonBossHandle(DemonBossHandleReqType::Inspire, kCoinInspire);
    });
    XUI::AddClickEventListener(GetWidget("btn_inspire_gold"), [] {
      CrossExpeditionCtrl::ReqDemonBossHandle(DemonBossHandleReqType::Inspire, kGoldInspire);
    });
  }
  Redraw();
}

void CrossKillBossComeOnView::OnFlush(const XuiFlushParam&, int) { Redraw(); }

// Dropping the list also clears the mark LoadCallBack checks, so a fresh layout gets its list and
// listeners again.
void CrossKillBossComeOnView::ReleaseCallBack() { list_.reset(); }

void CrossKillBossComeOnView::Redraw() {
  const CrossKillBossData* data = CrossKillBossData::Instance;
  if (!data) return;
  // The pair comes gold first, coin second. Both are int, so swapping the names would compile and
  // exchange the two prices unnoticed.
  const auto [gold, coin] = data->GetInspireCost();
  // A price of 0 stands for no further row to buy, or no table at all, and turns the button off.
  // DrawPrice still writes the 0 in the label.
  XUI::SetButtonEnabled(GetWidget("btn_inspire_coin"), coin != 0);
  XUI::SetButtonEnabled(GetWidget("btn_inspire_gold"), gold != 0);
  DrawPrice(GetWidget("text_coin_price"), coin, Currency(tagAwardType::qatMoney));
  DrawPrice(GetWidget("text_gold_price"), gold, Currency(tagAwardType::qatYuanbao));
  if (list_) {
    const auto [guild, hurt] = data->GetCurInspireDesc();
    // Always two lines, guild contribution above damage; without table rows both texts are empty.
    list_->SetDataList({ViewValue(guild), ViewValue(hurt)});
  }
  if (auto* total = dynamic_cast<Label*>(GetWidget("text_total")))
    total->setString(Language::Instance ? Language::Instance->Format("CrossKillBoss", "HurtAdd2", data->GetTotalAttack()) : "");
}
