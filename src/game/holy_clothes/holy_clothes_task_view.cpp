/*
 * Shows the exchange tasks as a scrolling list. Load and flush both end in Draw, which builds the
 * list widget on its first run, has the model recount and sort, and hands the rows over. The list
 * is kept between draws and dropped on release, so the next load builds it anew on the new page.
 */
#include "game/holy_clothes/holy_clothes_task_view.h"

#include "game/common/view_def.h"
#include "game/holy_clothes/holy_clothes_renders.h"
#include "game/holy_clothes/holy_clothes_task_data.h"
#include "runtime/ui/list_view.h"

HolyClothesTaskView::HolyClothesTaskView() : XuiBaseView(ViewName::HolyClothesTask) {
  config_tab = {{kLayout, 1, {0}}};
  is_modal = false;
  is_any_click_close = true;
}

HolyClothesTaskView::~HolyClothesTaskView() { DeleteMe(); }

void HolyClothesTaskView::LoadCallBack(int, int) {
  Draw();
}

void HolyClothesTaskView::OpenCallBack() { PlayOpenCloseSound(); }

void HolyClothesTaskView::CloseCallBack() { PlayOpenCloseSound(); }

void HolyClothesTaskView::OnFlush(const XuiFlushParam&, int) { Draw(); }

void HolyClothesTaskView::Draw() {
  Node* page = GetWidget("layout_mind_task");
  if (!page) return;
  if (!list_) {
    const Rect r = PlaceholderRect("ph_mind_task_list", Rect(20, 20, 560, 340));
    const std::optional<LayoutRecord> item = ListItemRecord("ph_mind_task_item");
    list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                             [] { return std::make_unique<MindTaskRender>(); }, item ? &*item : nullptr);
    list_->SetItemsInterval(kTaskSpace);
    list_->SetJumpDirection(ListView::Keep);
    list_->AddTo(page, 10);
  }
  HolyClothesTaskData* model = HolyClothesTaskData::Instance;
  if (!model) return;
  // Must come before GetConfig is read: it updates and sorts the very rows that GetConfig returns,
  // so the other order would list the previous counts.
  model->CheckEquipData();
  std::vector<ViewValue> rows;
  for (const MindTaskRow& row : model->GetConfig()) rows.push_back(ViewValue::Object(row));
  list_->SetDataList(std::move(rows));
}

void HolyClothesTaskView::ReleaseCallBack() { list_.reset(); }
