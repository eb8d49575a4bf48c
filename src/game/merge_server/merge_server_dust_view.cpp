// MergeServerView, the monster-flush page: the rewards of the monster waves and the number the
// server counts; the page has no active control.
#include "config/text/text_tables.h"
#include "game/merge_server/merge_server_ctrl.h"
#include "game/merge_server/merge_server_view.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"

namespace {

constexpr float kDustFontSize = 20;

}  // namespace

void MergeServerView::InitMergeDustStoneWindow() {
  if (Node* get = GetWidget("btn_dust_get")) get->setVisible(false);
}

void MergeServerView::FlushMergeDustStone() {
  MergeServerData* m = MergeServerCtrl::Instance ? MergeServerCtrl::Instance->data.get() : nullptr;
  if (!m) return;
  if (!dust_list_) dust_list_ = MakeAwardList(GetWidget("layout_merge_server_dust"), "ph_hc_dust_list");
  // Libraries that name the list dravikAward carry it; the shipped ones call it talvaskAward.
  std::shared_ptr<const CombineActLib> lib = m->GetMergeCfg();
  FillAwardList(dust_list_.get(), "ph_hc_dust_list",
                lib ? (lib->dravikAward ? *lib->dravikAward : lib->talvaskAward) : AwardList{});
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_dust_num")))
    RichTextUtil::ParseRichText(
        rich, Language::Instance ? Language::Instance->Format("MergeServer", "DustNum", m->GetDustNum()) : "", kDustFontSize);
}

void MergeServerView::ReleaseMergeDustCallBackStone() { dust_list_.reset(); }
