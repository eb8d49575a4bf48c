// The flash-sale tab: the offers on sale two a line, the paid refresh behind a confirmation, the
// countdown to the server's refresh time and the automatic refresh request once it has passed.
//
// The automatic request goes out at most once per flush of the tab (each new state re-arms it).
// While the server keeps answering with a refresh time that has already passed, each further
// request for that same time waits a back-off that starts at 5 s and doubles up to 300 s, so a
// server stuck on an old time is not asked once a second; a state with a refresh time still
// ahead starts the back-off over. The player's paid refresh never waits.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/celebrate_lantern/celebrate_lantern_ctrl.h"
#include "game/celebrate_lantern/celebrate_lantern_view.h"
#include "game/common/color_tables.h"
#include "game/time/time_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr int kSaleColumns = 2;
constexpr int kSaleZ = 10;
constexpr float kSaleFontSize = 18;

Color3B SaleColor(const C3b& c) { return Color3B{c.r, c.g, c.b}; }
Color3B SaleColor(const C4b& c) { return Color3B{c.r, c.g, c.b}; }

std::string SaleText(std::string_view group, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}
template <class... A>
std::string SaleTextF(std::string_view group, std::string_view key, const A&... a) {
  return Language::Instance ? Language::Instance->Format(group, key, a...) : std::string();
}

// The item cell of an offer: it tells its row each time it has drawn, so the row names the item.
class SaleCell : public BaseCell {
 public:
  explicit SaleCell(DiscountLimitShopRender* row) : row_(row) {}

 protected:
  void FlushCallBack() override { row_->FlushView(); }

 private:
  DiscountLimitShopRender* row_;
};

const LanternFestivalCfg* SaleCfg() {
  return CelebrateLanternData::Instance ? CelebrateLanternData::Instance->Config() : nullptr;
}

}  // namespace

void CelebrateLanternView::InitDiscountShopView() {
  CreateLimitShopList();
  if (auto* cost = dynamic_cast<RichText*>(GetWidget("rich_limit_shop_cost"))) XUI::RichTextSetCenter(cost);
  XUI::AddClickEventListener(GetWidget("btn_refresh_limitshop"), [this] { ClickRefreshButton(); }, true);
  if (!refresh_timer_.pending()) refresh_timer_ = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { ShopLimitCallBack(); }, 1));
  refresh_flag_ = true;
}

void CelebrateLanternView::OnFlushDiscountShop() {
  CreateLimitShopList();
  SetLimitShopList();
  refresh_flag_ = true;
  // A refresh time still ahead ends any back-off: the server has moved on.
  const CelebrateLanternData* m = CelebrateLanternData::Instance;
  const std::optional<int64_t> at = m ? m->GetLimitFlushTime() : std::nullopt;
  if (at && static_cast<double>(*at) > TimeCtrl::GetServerMiniTime()) {
    refresh_asked_for_.reset();
    refresh_backoff_ = kRefreshBackoffFirst;
  }
  // The event time shows at once, from the frame's count, rather than at its next second.
  const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(std::max<int64_t>(0, remain_time_));
  UpdateXunBaoTine(t);
  // The countdown shows at once too; past the refresh time this is the flush's one request.
  ShopLimitCallBack();
}

void CelebrateLanternView::ReleaseDiscountShopCallBack() {
  limit_shop_list_.reset();
  refresh_timer_ = ScopedQuest();
  refresh_confirm_.Release();
  refresh_flag_ = false;
  refresh_asked_for_.reset();
  refresh_backoff_ = kRefreshBackoffFirst;
  refresh_next_at_ = 0;
}

void CelebrateLanternView::CreateLimitShopList() {
  Node* page = GetWidget("layout_limit_shop");
  if (limit_shop_list_ || !page) return;
  const Rect r = PlaceholderRect("ph_limit_shop_list", Rect(10, 70, 900, 330));
  const std::optional<LayoutRecord> row = ListItemRecord("layout_limit_shop_render");
  limit_shop_list_ = GridScroll::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, kSaleColumns,
                                        [] { return std::make_unique<DiscountLimitShopRender>(); }, row ? &*row : nullptr);
  limit_shop_list_->SetJumpDirection(ListView::Top);
  limit_shop_list_->AddTo(page, kSaleZ);
}

void CelebrateLanternView::SetLimitShopList() {
  const CelebrateLanternData* m = CelebrateLanternData::Instance;
  const LanternFestivalCfg* c = SaleCfg();
  if (limit_shop_list_ && m) {
    // The model keys the rows by goods number, so they stand in the order of those numbers.
    std::vector<ViewValue> rows;
    for (const auto& [num, r] : m->GetLimitShopList()) {
      if (!r.cfg) {
        Log("lantern flash sale: goods ", num, " at position ", r.index, " has no offer in the config; it is not shown");
        continue;
      }
      rows.push_back(ViewValue::Object(r));
    }
    limit_shop_list_->SetDataList(std::move(rows));
  }
  if (auto* cost = dynamic_cast<RichText*>(GetWidget("rich_limit_shop_cost"))) {
    RichTextUtil::ParseRichText(cost, SaleTextF("OperateActivity", "refresh_cost", c ? c->flashSaleCfg.refreshYb : 0),
                                kSaleFontSize, SaleColor(COLOR4B.COLOR_FFE9B9));
    XUI::RichTextSetCenter(cost);
  }
}

void CelebrateLanternView::UpdateXunBaoTine(const TimeUtil::DHMS& time) {
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_xunbao_time")))
    RichTextUtil::ParseRichText(rich, SaleTextF("CelebrateLantern", "XunBaoTime", time.day, time.hour, time.min, time.s),
                                kSaleFontSize);
}

void CelebrateLanternView::ClickRefreshButton() {
  const LanternFestivalCfg* c = SaleCfg();
  if (!c) return;
  // The price is not compared with the player's gold: the server decides.
  const int type = c->flashsaleShopType;
  refresh_confirm_.Ask(SaleTextF("OTActivity", "limitRefreshTip", c->flashSaleCfg.refreshYb),
                       [type] { CelebrateLanternCtrl::SendReqDragonBoatUse(type, 1, 0); });
}

void CelebrateLanternView::ShopLimitCallBack() {
  auto* label = dynamic_cast<RichText*>(GetWidget("rich_refresh_limit_shop"));
  if (!label) return;
  const CelebrateLanternData* m = CelebrateLanternData::Instance;
  const std::optional<int64_t> at = m ? m->GetLimitFlushTime() : std::nullopt;
  // Before the first flash-sale state no refresh time is known: nothing to count to or ask for.
  if (!at) {
    RichTextUtil::ParseRichText(label, "", kSaleFontSize);
    return;
  }
  const double now = TimeCtrl::GetServerMiniTime();
  double left = static_cast<double>(*at) - now;
  if (left <= 0) {
    left = 0;
    const LanternFestivalCfg* c = SaleCfg();
    // A time already asked for is asked again only once its back-off has passed.
    const bool asked_before = refresh_asked_for_ == *at;
    if (refresh_flag_ && c && (!asked_before || now >= refresh_next_at_)) {
      refresh_flag_ = false;
      if (!asked_before) refresh_backoff_ = kRefreshBackoffFirst;
      refresh_next_at_ = now + static_cast<double>(refresh_backoff_);
      refresh_backoff_ = std::min(refresh_backoff_ * 2, kRefreshBackoffMost);
      refresh_asked_for_ = *at;
      CelebrateLanternCtrl::SendReqDragonBoatUse(c->flashsaleShopType, 3, 0);
    }
  }
  RichTextUtil::ParseRichText(
      label, SaleTextF("MergeServer", "nextFreshTime", TimeUtil::FormatSecond2HMS(static_cast<int64_t>(std::floor(left)))),
      kSaleFontSize, SaleColor(COLOR3B.COLOR_FFF7D8));
}

// ---- an offer

DiscountLimitShopRender::DiscountLimitShopRender() = default;
DiscountLimitShopRender::~DiscountLimitShopRender() = default;

void DiscountLimitShopRender::CreateChild() {
  BaseRender::CreateChild();
  if (!cell_ && GetView()) {
    auto ph = ph_list.find("ph_limit_shop_item");
    const Rect at = ph == ph_list.end() ? Rect(15, 15, BaseCell::kSize, BaseCell::kSize) : ph->second;
    cell_ = std::make_unique<SaleCell>(this);
    cell_->SetPosition(at.origin.x, at.origin.y);
    cell_->AddTo(GetView(), 2);
  }
  XUI::AddClickEventListener(KitNode(node_t_list, "btn_limit_buy"), [this] { ClickBuyLimitShop(); }, true);
  if (auto* left = KitWidget<RichText>(node_t_list, "rich_left_count")) XUI::RichTextSetCenter(left);
}

void DiscountLimitShopRender::OnFlush() {
  const auto* row = GetData().AsObject<LanternFlashSaleRow>();
  if (!row || !row->cfg) return;
  const LanternFlashSaleCfgRow& cfg = *row->cfg;
  if (cell_) {
    const std::vector<ViewValue> item = RewardValuesAsIs({cfg.item});
    cell_->SetData(item.empty() ? ViewValue() : item.front());
  }
  const FlashSalePriceLines prices = FlashSalePrices(cfg.oldPrice, cfg.price, cfg.type);
  if (auto* old_line = KitWidget<RichText>(node_t_list, "rich_old_price"))
    RichTextUtil::ParseRichText(old_line, prices.old_line, kSaleFontSize);
  if (auto* new_line = KitWidget<RichText>(node_t_list, "rich_new_price"))
    RichTextUtil::ParseRichText(new_line, prices.new_line, kSaleFontSize);
  // A button that can act now glows: while purchases are left.
  Node* buy = KitNode(node_t_list, "btn_limit_buy");
  XUI::SetButtonEffect(buy, false);
  if (auto* left = KitWidget<RichText>(node_t_list, "rich_left_count")) {
    left->setVisible(cfg.limitCount.has_value());
    if (cfg.limitCount) {
      const std::string text = row->hasNum > 0 ? SaleTextF("MergeServer", "levelCount", row->hasNum)
                                               : SaleText("MergeServer", "levelCount0");
      RichTextUtil::ParseRichText(left, text, kSaleFontSize, SaleColor(COLOR3B.COLOR_FFF7D8));
      XUI::RichTextSetCenter(left);
      if (row->hasNum > 0) XUI::SetButtonEffect(buy, true, festival_looks::kActNowEffect);
    }
  }
}

void DiscountLimitShopRender::FlushView() {
  const auto* row = GetData().AsObject<LanternFlashSaleRow>();
  const ItemConfigRecord* item = row && row->cfg && row->cfg->item.id > 0 ? ItemData::Config(row->cfg->item.id) : nullptr;
  auto* name = KitWidget<Label>(node_t_list, "lbl_item_name");
  if (!item || !name) return;
  name->setString(item->name);
  const C3b c = Str2C3b(item->color);
  name->setTextColor(Color4B{c.r, c.g, c.b, 255});
}

void DiscountLimitShopRender::ClickBuyLimitShop() {
  // Sent also when nothing is left: the server answers.
  const auto* row = GetData().AsObject<LanternFlashSaleRow>();
  const LanternFestivalCfg* c = SaleCfg();
  if (!row || !c) return;
  CelebrateLanternCtrl::SendReqDragonBoatUse(c->flashsaleShopType, 2, row->goods.nNum);
}
