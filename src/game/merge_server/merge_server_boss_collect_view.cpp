// MergeServerView, the boss-collection page: each exchange entry with its first award, the
// items it needs against the bag, and the exchange button (always enabled: the server refuses
// an exchange whose items are missing).
#include "game/common/common_func.h"
#include "game/merge_server/merge_server_ctrl.h"
#include "game/merge_server/merge_server_view.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kBossEntrySpace = 5;
constexpr float kNeedSpace = 6;

// Borrowed from the controller, which owns the model. Null without a controller or once its data
// is gone, so callers test it on each use.
MergeServerData* BossModel() { return MergeServerCtrl::Instance ? MergeServerCtrl::Instance->data.get() : nullptr; }

}  // namespace

// ---- MergeServerBossCollectChangeRender

MergeServerBossCollectChangeRender::MergeServerBossCollectChangeRender() = default;
MergeServerBossCollectChangeRender::~MergeServerBossCollectChangeRender() = default;

// The base call comes first because the view, placeholders and nodes are read right after it.
// Without a view cell_ and needs_ stay null, which OnFlush checks before filling them.
void MergeServerBossCollectChangeRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* view = GetView();
  if (!view) return;
  auto ph = [this](const char* name, Rect fallback) {
    auto it = ph_list.find(name);
    return it != ph_list.end() ? it->second : fallback;
  };
  const Rect item = ph("ph_collect_item", Rect(20, 10, BaseCell::kSize, BaseCell::kSize));
  // The type is registered before OnFlush hands the cell its first AwardData; BossNeedItem below
  // is registered likewise before the needs list gets its rows.
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  cell_ = std::make_unique<MergeServerGridCell>();
  // Centres the cell in its placeholder: one 20 wider than the cell moves it 10 to the right.
  cell_->SetPosition(item.origin.x + (item.size.width - BaseCell::kSize) / 2,
                     item.origin.y + (item.size.height - BaseCell::kSize) / 2);
  cell_->AddTo(view, 5);
  const Rect needs = ph("ph_collect_cell_render", Rect(150, 10, 500, 100));
  BaseCell::RegisterItemType<BossNeedItem>();
  needs_ = ListView::Create(needs.origin.x, needs.origin.y, needs.size.width, needs.size.height,
                            ScrollDirection::Horizontal, [] { return std::make_unique<BossCellRender>(); });
  needs_->SetItemsInterval(kNeedSpace);
  needs_->AddTo(view, 5);
  if (auto it = node_t_list.find("btn_boss_collect"); it != node_t_list.end())
    XUI::AddClickEventListener(
        it->second.get(),
        [this] {
          // The entry is read at the click, so a render given new data sends the index of the
          // entry it shows now. That index is the entry's own field, not its position in the list.
          const auto* entry = data_.AsObject<CombineBossJizi>();
          // BossJizi requests pass through the boss gate, so repeated clicks do not each send an
          // exchange while one is unanswered.
          if (entry && MergeServerCtrl::Instance && CombineActConfig)
            MergeServerCtrl::Instance->SendPaidCombineAct(CombineActConfig->BossJizi, entry->index);
        },
        true);
}

void MergeServerBossCollectChangeRender::OnFlush() {
  const auto* entry = data_.AsObject<CombineBossJizi>();
  // Data of another type leaves the previous content standing.
  if (!entry) return;
  if (cell_) {
    // Only the first award is shown, even for an entry with three. The empty check must precede
    // front(), which is undefined on an empty vector.
    const std::vector<CommonFunc::AwardData> first =
        entry->awardItem.empty() ? std::vector<CommonFunc::AwardData>{} : CommonFunc::ChangeDataListByParam({entry->awardItem.front()});
    // Clears the cell so that an award from an earlier entry does not stay on an entry without
    // one.
    if (first.empty()) cell_->ClearData();
    else cell_->SetData(first.front());
  }
  if (!needs_) return;
  std::vector<ViewValue> rows;
  rows.reserve(entry->needItems.size());
  for (const ConsumeEntry& e : entry->needItems) rows.push_back(ViewValue::Object(BossNeedItem{e.id, e.count}));
  needs_->SetDataList(std::move(rows));
}

// ---- the page

void MergeServerView::InitBossCollect() {
  // Can be called repeatedly: the list is built on the first call and refilled on each one.
  Node* page = GetWidget("layout_boss_collect");
  if (!page) return;
  if (!boss_list_) {
    const Rect r = PlaceholderRect("ph_boss_list", Rect(20, 20, 880, 400));
    const std::optional<LayoutRecord> item = ListItemRecord("ph_boss_collect_render");
    boss_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                  [] { return std::make_unique<MergeServerBossCollectChangeRender>(); },
                                  item ? &*item : nullptr);
    boss_list_->SetItemsInterval(kBossEntrySpace);
    boss_list_->SetJumpDirection(ListView::Top);
    boss_list_->AddTo(page, 10);
  }
  UpdateBossCollect();
}

void MergeServerView::UpdateBossCollect() {
  const MergeServerData* m = BossModel();
  if (!boss_list_ || !m) return;
  std::vector<ViewValue> entries;
  // Without a library the list is set empty, so entries of an earlier library do not linger.
  if (std::shared_ptr<const CombineActLib> lib = m->GetMergeCfg())
    for (const CombineBossJizi& e : lib->bossJizi) entries.push_back(ViewValue::Object(e));
  boss_list_->SetDataList(std::move(entries));
}

// After the reset UpdateBossCollect does nothing until InitBossCollect builds a new list.
void MergeServerView::DeleteBossCollect() { boss_list_.reset(); }
