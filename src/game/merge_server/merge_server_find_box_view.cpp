// MergeServerView, the find-box page: the way to the treasure hunt, the hunt's showcase for its
// current library, and the tips.
#include <vector>

#include "config/text/text_tables.h"
#include "game/common/common_cells.h"
#include "game/common/common_func.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/festival_hunt_records.h"
#include "game/explore/explore_ctrl.h"
#include "game/merge_server/merge_server_view.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr float kFindBoxFontSize = 20;

}  // namespace

void MergeServerView::InitFindBoxView() {
  XUI::AddClickEventListener(GetWidget("btn_go_find_box"), [] {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Explore);
  }, true);
  if (Node* page = GetWidget("layout_find_box"); page && !find_box_list_) {
    // The list stands on its place by the lower left corner and scrolls sideways.
    const Rect r = PlaceholderRect("ph_find_box", Rect(40, 150, 840, 100));
    find_box_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                      [] { return std::make_unique<ConsumeRankGridCell>(); });
    if (ScrollView* sv = find_box_list_->GetView()) sv->setAnchorPoint(Vec2(0, 0));
    find_box_list_->AddTo(page, 10);
  }
  FlushFindBoxView();
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_find_box_tips")))
    RichTextUtil::ParseRichText(rich, Language::Instance ? Language::Instance->Text("MergeServer", "FindBoxTips") : "",
                                kFindBoxFontSize);
}

// The showcase of the library the hunt draws from now, read again at every fill.
void MergeServerView::FlushFindBoxView() {
  if (!find_box_list_) return;
  const int lib = ExploreCtrl::Instance ? ExploreCtrl::Instance->data->GetLibIndex() : 1;
  std::vector<ViewValue> cells;
  for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(GetXunbaoShowList(lib), true, true, true))
    cells.push_back(ViewValue::Object(a));
  find_box_list_->SetDataList(std::move(cells));
}

void MergeServerView::DeletFindBoxView() { find_box_list_.reset(); }
