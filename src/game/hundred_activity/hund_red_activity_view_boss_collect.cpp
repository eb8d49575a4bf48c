// HundRedActivityView, the boss-collection page (tab 7): each exchange row with its reward, the
// items it takes against the bag, and the exchange button, always enabled (the server refuses
// an exchange whose items are missing) and glowing while the bag holds them all. The exchange
// goes through the boss collection's paid-request gate, so a double tap sends one.
#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/common_func.h"
#include "game/hundred_activity/hund_red_activity_ctrl.h"
#include "game/hundred_activity/hund_red_activity_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

// Drives the page from the model outward: the view makes a vertical list, hands it one value per
// exchange row, and the row renders turn those values into widgets. A row render builds its own
// horizontal list in which a second render draws one needed item with its held and needed counts.
// Both renders follow the same order: CreateChild makes the parts once, OnFlush fills them from
// data_, and either returns early when data_ holds another type. A press travels back from the row
// to the controller, carrying the index of the row's config.
constexpr int kBossCollectEffect = 24;
constexpr float kBossNeedSpace = 6;
constexpr float kBossRowSpace = 5;
constexpr float kBossCountFontSize = 16;

// One needed item as its cell reads it.
struct HundRedBossNeed {
  int32_t id = 0;
  int32_t count = 0;
};

// Gives null for a part the layout does not have, so callers test the result or pass it through
// dynamic_cast, which keeps null as null.
Node* BossPart(const BaseRender& r, const char* name) {
  auto it = r.node_t_list.find(name);
  return it != r.node_t_list.end() ? it->second.get() : nullptr;
}

}  // namespace

// ---- HundRedActBossCellRender

HundRedActBossCellRender::HundRedActBossCellRender() = default;
HundRedActBossCellRender::~HundRedActBossCellRender() = default;

void HundRedActBossCellRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* view = GetView();
  if (!view) return;
  // Registration stands here so that it has run before OnFlush hands the cell its first
  // HundRedBossNeed.
  BaseCell::RegisterItemType<HundRedBossNeed>();
  cell_ = std::make_unique<BaseCell>();
  const Size s = view->getContentSize();
  // Centres the cell across the width and sets it kSize below the full height, at the opposite end
  // from the count line, which the row render lays out at y 0.
  cell_->SetPosition((s.width - BaseCell::kSize) / 2, s.height - BaseCell::kSize);
  cell_->AddTo(view, 5);
}

void HundRedActBossCellRender::OnFlush() {
  const auto* need = data_.AsObject<HundRedBossNeed>();
  if (!need) return;
  if (cell_) cell_->SetData(*need);
  // The count is read from the bag at flush time, not stored with the need, so a changed bag shows
  // after another flush. Without item data it counts as 0.
  const int64_t held = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(need->id) : 0;
  // Picks the wording by comparing held with needed: 3 held of 5 gives NotEnough with 3 and 5,
  // while 5 of 5 already gives Enough.
  if (auto* rich = dynamic_cast<RichText*>(BossPart(*this, "rich_collect")); rich && Language::Instance)
    RichTextUtil::ParseRichText(
        rich, Language::Instance->Format("Richtext", held >= need->count ? "Enough" : "NotEnough", held, need->count),
        kBossCountFontSize);
}

// ---- HundRedActBossCollectRender

HundRedActBossCollectRender::HundRedActBossCollectRender() = default;
HundRedActBossCollectRender::~HundRedActBossCollectRender() = default;

void HundRedActBossCollectRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* view = GetView();
  if (!view) return;
  // Looks a rectangle up among the layout's placeholders and falls back to the given one, so the
  // row can still be built when the layout lacks that name.
  auto ph = [this](const char* name, Rect fallback) {
    auto it = ph_list.find(name);
    return it != ph_list.end() ? it->second : fallback;
  };
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  const Rect award = ph("ph_boss_award", Rect(16, 20, BaseCell::kSize, BaseCell::kSize));
  award_ = std::make_unique<BaseCell>();
  // Splits the spare room evenly on both sides. The fallback is exactly kSize square, so there the
  // offset is 0 and the cell stands at 16, 20.
  award_->SetPosition(award.origin.x + (award.size.width - BaseCell::kSize) / 2,
                      award.origin.y + (award.size.height - BaseCell::kSize) / 2);
  award_->AddTo(view, 5);
  const Rect needs = ph("ph_boss_need_list", Rect(140, 4, 480, 112));
  // The layout of a needed-item cell is put together in code: the cell as wide as the icon plus
  // 20, which leaves 10 on either side once the icon is centred, and as high as the list.
  LayoutRecord cell;
  cell.kind = "layout";
  cell.w = BaseCell::kSize + 20;
  cell.h = needs.size.height;
  LayoutRecord text;
  text.kind = "rich_text";
  // Must stay the name that HundRedActBossCellRender::OnFlush looks up; with another name the
  // counts would not be drawn.
  text.name = "rich_collect";
  text.x = 0;
  text.y = 0;
  text.w = cell.w;
  text.h = 22;
  cell.children.push_back(text);
  needs_ = ListView::Create(needs.origin.x, needs.origin.y, needs.size.width, needs.size.height,
                            ScrollDirection::Horizontal, [] { return std::make_unique<HundRedActBossCellRender>(); }, &cell);
  needs_->SetItemsInterval(kBossNeedSpace);
  needs_->AddTo(view, 5);
  XUI::AddClickEventListener(
      BossPart(*this, "btn_boss_collect"),
      [this] {
        // The row is read at the moment of the press, not captured when the button was wired, so
        // the index sent belongs to the data the render holds then.
        const auto* row = data_.AsObject<HundRedActivityData::BossJiziRow>();
        if (row && HundRedActivityCtrl::Instance) HundRedActivityCtrl::Instance->SendBossJiziExchange(row->cfg.index);
      },
      true);
}

void HundRedActBossCollectRender::OnFlush() {
  const auto* row = data_.AsObject<HundRedActivityData::BossJiziRow>();
  if (!row) return;
  if (award_) {
    // A single reward is shown: the first entry alone goes through the conversion, and further
    // entries of awardItem are not drawn.
    const std::vector<CommonFunc::AwardData> first =
        row->cfg.awardItem.empty() ? std::vector<CommonFunc::AwardData>{}
                                   : CommonFunc::ChangeDataListByParam({row->cfg.awardItem.front()});
    // Clearing matters when the render held another row before, since its reward would otherwise
    // stay in the cell. The conversion may also yield nothing, so its result is tested and not
    // just the config.
    if (first.empty()) award_->ClearData();
    else award_->SetData(first.front());
  }
  if (needs_) {
    // Rebuilt from the config on each flush, in config order. A row that needs nothing passes an
    // empty list, which replaces the cells of the row shown before.
    std::vector<ViewValue> items;
    items.reserve(row->cfg.needItems.size());
    for (const ConsumeEntry& e : row->cfg.needItems) items.push_back(ViewValue::Object(HundRedBossNeed{e.id, e.count}));
    needs_->SetDataList(std::move(items));
  }
  if (Node* btn = BossPart(*this, "btn_boss_collect")) {
    XUI::SetButtonEnabled(btn, true);
    // The glow follows the flag in the row's data, while the item cells compare against the bag
    // themselves. Both are refreshed by the flush, so a row has to be fed again for them to agree.
    XUI::SetButtonEffect(btn, row->isEnought == 1, kBossCollectEffect);
  }
}

// ---- the page

void HundRedActivityView::InitBossCollect() {}

// The list is made on the first flush after each load and filled from the model on every one
// (the bag watch flushes this tab).
void HundRedActivityView::UpdateBossCollect() {
  Node* page = GetWidget("layout_hundred_collect_boss");
  HundRedActivityData* m = HundRedActivityCtrl::Instance ? HundRedActivityCtrl::Instance->data.get() : nullptr;
  // Leaves before the list is made when the page or the model is absent; a later flush then starts
  // from the same point.
  if (!page || !m) return;
  if (!boss_list_) {
    const Rect r = PlaceholderRect("ph_boss_collect_list", Rect(20, 20, 880, 400));
    // Kept in a local because the Create call takes a pointer into it. Without such a record the
    // list gets null.
    const std::optional<LayoutRecord> item = ListItemRecord("ph_boss_collect_item");
    boss_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                  [] { return std::make_unique<HundRedActBossCollectRender>(); }, item ? &*item : nullptr);
    boss_list_->SetItemsInterval(kBossRowSpace);
    boss_list_->SetJumpDirection(ListView::Keep);
    boss_list_->AddTo(page, 10);
  }
  std::vector<ViewValue> rows;
  for (const HundRedActivityData::BossJiziRow& row : m->GetBossJiziData()) rows.push_back(ViewValue::Object(row));
  boss_list_->SetDataList(std::move(rows));
}

// An empty boss_list_ is what makes the next UpdateBossCollect build a new list on the newly
// loaded page.
void HundRedActivityView::DeleteBossCollect() { boss_list_.reset(); }
