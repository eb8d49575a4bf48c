// The brocade shop tab: every row of the shop with what was bought, three a line; the count
// line of the player's lanterns (the bag count of the first row's token); a row's buy names the
// row's own index.
#include <string>
#include <vector>

#include "base/strings.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/celebrate_lantern/celebrate_lantern_ctrl.h"
#include "game/celebrate_lantern/celebrate_lantern_view.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common_new_activity/festival_page_kit.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

// Rows travel from the model to the screen in one direction: SetLimitTwoShopList wraps each shop
// row as a ViewValue, the list hands it to a LimitShopTwoItemRender, and the renderer draws from
// it. A buy only sends a request and changes nothing here, so a new count appears when a later
// flush hands in fresh rows. The list exists from the first init or flush that finds the page
// until the release, and its pointer is what tells the create step whether there is work to do.
constexpr int kShopColumns = 3;
constexpr int kShopZ = 10;
constexpr float kShopFontSize = 18;

// Writes two lowercase digits per channel, high half first and without a leading sign: a channel
// of 60 gives 60 >> 4 = 3 and 60 & 15 = 12, so "3c".
std::string Hex(const C3b& c) {
  static const char* kDigits = "0123456789abcdef";
  std::string out;
  for (uint8_t v : {c.r, c.g, c.b}) {
    out += kDigits[v >> 4];
    out += kDigits[v & 15];
  }
  return out;
}
Color3B ToColor(const C3b& c) { return Color3B{c.r, c.g, c.b}; }

// A name the layout lacks gives null rather than an error; the dynamic_casts around the calls pass
// that null on, so a missing widget just skips its step. The map keeps ownership of the node.
Node* RowNode(const XuiNodeList& nodes, const char* name) {
  auto it = nodes.find(name);
  return it == nodes.end() ? nullptr : it->second.get();
}

}  // namespace

void CelebrateLanternView::InitLimitTwoShopView() {
  CreateLimitTwoShopList();
  SetLimitTwoShopList();
}

// The create step does nothing once the list exists, so a normal flush only refills it.
void CelebrateLanternView::OnFlushLimitTwoShop() {
  CreateLimitTwoShopList();
  SetLimitTwoShopList();
}

// Clearing the pointer matters beyond freeing the list: CreateLimitTwoShopList returns early while
// it is set, and would not build a list on the next page.
void CelebrateLanternView::ReleaseLimitTwoShopCallBack() { limit_two_list_.reset(); }

void CelebrateLanternView::CreateLimitTwoShopList() {
  Node* page = GetWidget("layout_limit_shop_two");
  if (limit_two_list_ || !page) return;
  const Rect r = PlaceholderRect("ph_limit_shop_list_two", Rect(10, 10, 900, 380));
  const std::optional<LayoutRecord> row = ListItemRecord("layout_limit_shop_render_two");
  limit_two_list_ = GridScroll::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, kShopColumns,
                                       [] { return std::make_unique<LimitShopTwoItemRender>(); }, row ? &*row : nullptr);
  // The first fill shows the top; later fills keep where the player scrolled to.
  limit_two_list_->SetJumpDirection(ListView::Top);
  limit_two_list_->AddTo(page, kShopZ);
}

void CelebrateLanternView::SetLimitTwoShopList() {
  const CelebrateLanternData* m = CelebrateLanternData::Instance;
  if (!m) return;
  if (limit_two_list_) {
    std::vector<ViewValue> rows;
    // OnFlush and ClickBuyLimitShop read the value back as LanternBrocadeRow, so the type wrapped
    // here and the type asked for there must change together.
    for (const LanternBrocadeRow& r : m->GetLimitTwoShopBuyList()) rows.push_back(ViewValue::Object(r));
    limit_two_list_->SetDataList(std::move(rows));
    limit_two_list_->SetJumpDirection(ListView::Keep);
  }
  // The lanterns the player holds: the bag count of the first row's first cost.
  int64_t count = 0;
  const LanternFestivalCfg* c = m->Config();
  // The emptiness tests must stand before the front() calls, which are undefined on an empty
  // vector. If any test fails the line shows 0.
  if (c && !c->yunJinShop.empty() && !c->yunJinShop.front().consume.empty() && ItemData::Instance)
    count = ItemData::Instance->GetItemNumInBagById(c->yunJinShop.front().consume.front().id);
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_yun_jin_count")); rich && Language::Instance)
    RichTextUtil::ParseRichText(rich, Language::Instance->Format("CommonActivityTab", "MyLanternCount", count), kShopFontSize,
                                ToColor(COLOR3B.COLOR_FFE9B9));
}

LimitShopTwoItemRender::LimitShopTwoItemRender() = default;
LimitShopTwoItemRender::~LimitShopTwoItemRender() = default;

void LimitShopTwoItemRender::CreateChild() {
  BaseRender::CreateChild();
  if (!cell_ && GetView()) {
    auto ph = ph_list.find("ph_limit_shop_item");
    const Rect at = ph == ph_list.end() ? Rect(105, 90, BaseCell::kSize, BaseCell::kSize) : ph->second;
    cell_ = std::make_unique<BaseCell>();
    cell_->SetPosition(at.origin.x, at.origin.y);
    cell_->AddTo(GetView(), 2);
  }
  // The listener holds the renderer, not a row, so a press buys whatever row the renderer carries
  // at that moment.
  XUI::AddClickEventListener(RowNode(node_t_list, "btn_limit_buy"), [this] { ClickBuyLimitShop(); }, true);
  if (auto* price = dynamic_cast<RichText*>(RowNode(node_t_list, "rich_new_price"))) XUI::RichTextSetCenter(price);
}

void LimitShopTwoItemRender::OnFlush() {
  const auto* row = GetData().AsObject<LanternBrocadeRow>();
  // Without a config row nothing is redrawn, and the widgets keep what they showed before.
  if (!row || !row->cfg) return;
  const LanternBrocadeCfgRow& cfg = *row->cfg;
  if (cell_) cell_->SetData(ViewValue::Map({{"type", cfg.item.type}, {"id", cfg.item.id}, {"count", cfg.item.count}}));
  // Only the first cost is displayed. A row without costs shows the price 0 and hides the token
  // icon.
  const AwardEntry* cost = cfg.consume.empty() ? nullptr : &cfg.consume.front();
  if (auto* price = dynamic_cast<RichText*>(RowNode(node_t_list, "rich_new_price"))) {
    RichTextUtil::ParseRichText(price, std::to_string(cost ? cost->count : 0), kShopFontSize, ToColor(COLOR3B.COLOR_FF8400));
    XUI::RichTextSetCenter(price);
  }
  // The limit line only while the limit counts (below 999).
  if (Node* line = RowNode(node_t_list, "rich_left_count")) {
    // Kept as named strings so that the pointers taken with c_str() below stay valid up to the
    // LimitedRowText call.
    const std::string green = Hex(COLOR3B.COLOR_36FF00), red = Hex(COLOR3B.COLOR_FF3C3C);
    LimitedRowTexts coloured;
    coloured.left = Language::Instance ? Language::Instance->Text("CommonActivityTab", "levelCountTwo2") : "";
    coloured.left_colour = green.c_str();
    coloured.none_colour = red.c_str();
    coloured.with_limit = true;
    // A limit of 998 still asks for a text; 999, or no limit at all, gives nullopt, which hides
    // the line below.
    const std::optional<std::string> text =
        cfg.limitCount && *cfg.limitCount < kNoLimitFrom ? LimitedRowText(cfg.limitCount, row->buyCount, coloured) : std::nullopt;
    line->setVisible(text.has_value());
    if (auto* rich = dynamic_cast<RichText*>(line); rich && text) RichTextUtil::ParseRichText(rich, *text, kShopFontSize);
  }
  // The item's name with an outline, and the token's icon beside the price.
  const ItemConfigRecord* item = ItemData::Config(cfg.item.id);
  if (auto* name = dynamic_cast<Label*>(RowNode(node_t_list, "lbl_item_name"))) {
    // An item without a config record clears the label, so a reused row does not keep the previous
    // item's name.
    name->setString(item ? item->name : "");
    name->enableOutline(Color4B{0, 0, 0, 255});
  }
  if (auto* icon = dynamic_cast<ImageView*>(RowNode(node_t_list, "img_new_price"))) {
    const ItemConfigRecord* token = cost ? ItemData::Config(cost->id) : nullptr;
    icon->setVisible(token != nullptr);
    if (token) {
      // The size is read before the texture changes and put back afterwards, so the icon keeps its
      // layout size whatever the size of the item picture.
      const Size keep = icon->getContentSize();
      icon->loadTexture(ResPath::GetItem(token->icon));
      icon->setContentSize(keep);
    }
  }
}

void LimitShopTwoItemRender::ClickBuyLimitShop() {
  const auto* row = GetData().AsObject<LanternBrocadeRow>();
  const LanternFestivalCfg* c = CelebrateLanternData::Instance ? CelebrateLanternData::Instance->Config() : nullptr;
  // Both the shop type and the row index come from the config, so without either source no request
  // goes out.
  if (!row || !row->cfg || !c) return;
  CelebrateLanternCtrl::SendReqDragonBoatUse(c->yunJinShopType, row->cfg->index, 1);
}
