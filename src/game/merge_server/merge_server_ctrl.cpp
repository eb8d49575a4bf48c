#include "game/merge_server/merge_server_ctrl.h"

#include "config/server/combine_act_tables.h"
#include "config/text/text_tables.h"
#include "runtime/models/other_data.h"
#include "runtime/view/view_manager.h"

namespace {

// The celebration lasts the library's ActDayCount days from the merge.
bool InCelebration(const std::shared_ptr<const CombineActLib>& lib) {
  const int day = OtherData::Instance ? OtherData::Instance->GetCombindDays(true) : 0;
  return lib && day > 0 && day <= lib->ActDayCount;
}

}  // namespace

MergeServerCtrl::MergeServerCtrl() : Singleton(this, "[MergeServerCtrl] Attemp to create a singleton twice !") {}

bool MergeServerCtrl::GetMergeServerIconOpen() {
  if (InCelebration(CombineActLibFor(merge_server_count))) return true;
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::MergeServerView);
  return false;
}

CanShowResult MergeServerCtrl::GetMergeServerTehuiIconOpen() {
  std::shared_ptr<const CombineActLib> lib = CombineActLibFor(merge_server_count);
  const bool offers_left = lib && tehui_buy_index < static_cast<int>(lib->teHuiShop.size());
  if (InCelebration(lib) && offers_left) return CanShowResult{true, ""};
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::MergeServerTeHuiView);
  const char* key = offers_left ? "teHuiShopNotCanOpen1" : "teHuiShopNotCanOpen2";
  return CanShowResult{false, Language::Instance ? Language::Instance->Text("MergeServer", key) : ""};
}
