// MergeServerView, the find-box page: the way to the treasure hunt and its tips.
#include "config/text/text_tables.h"
#include "game/common/view_def.h"
#include "game/merge_server/merge_server_view.h"
#include "platform/scene/rich_text.h"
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
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_find_box_tips")))
    RichTextUtil::ParseRichText(rich, Language::Instance ? Language::Instance->Text("MergeServer", "FindBoxTips") : "",
                                kFindBoxFontSize);
  FlushFindBoxView();
}

void MergeServerView::FlushFindBoxView() {}

void MergeServerView::DeletFindBoxView() {}
