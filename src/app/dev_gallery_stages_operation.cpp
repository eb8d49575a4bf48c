// The gallery's operation host windows (CommonNewActivityView28 to 35): each waits until the
// devserver's default operation section has opened its view (so the gate allows it) and the
// view's whole Info has been stored, then every tab is pictured in turn with its strip,
// countdown, top bar and the page its kind has (a tab whose page class has not landed shows the
// frame with its strip and countdown). The draw-result popup is pictured from a multi-draw result.
#include <memory>
#include <string>

#include "app/dev_gallery_stages_shared.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/common_ot_activity_data.h"
#include "game/common_ot_activity/ot_host_views.h"
#include "game/common_ot_activity/ot_item_tips_view.h"
#include "game/common/xui_base_view.h"
#include "runtime/view/view_manager.h"

namespace dev_gallery_stages {

namespace {

// The tabs of a host view in the shipped page configuration.
size_t TabCount(const std::string& view_name) {
  const CommonOTActivityData* model = CommonOTActivityData::Instance;
  const OtViewCfg* cfg = model ? model->ViewCfg(view_name) : nullptr;
  return cfg ? cfg->ui_cfg.size() : 0;
}

// Open, and its first act type's record stored; the whole view is asked for once, as its
// window's opening would.
bool ViewReady(const std::string& view_name, const std::shared_ptr<bool>& asked) {
  CommonOTActivityCtrl* ctrl = CommonOTActivityCtrl::Instance;
  const CommonOTActivityData* model = CommonOTActivityData::Instance;
  const OtViewCfg* cfg = model ? model->ViewCfg(view_name) : nullptr;
  if (!ctrl || !cfg || !model->IsOpen(view_name) || cfg->dispatch.empty()) return false;
  if (!*asked) {
    *asked = true;
    ctrl->SendActivityProtocol(view_name, 0, 0, 0);
  }
  return model->GetActivityInfoByActType(view_name, cfg->dispatch.front().act_type) != nullptr;
}

// View 33, whose last tab shows the merged-server packs.
constexpr const char* kMergedPacksView = "CommonNewActivityView33";

// View 31's dial with a show list, whose ten-draw the devserver answers with a multi-draw.
constexpr const char* kDialView = "CommonNewActivityView31";
constexpr int32_t kDialActType = 4;

}  // namespace

void AddOperationStages(GalleryStages& stages) {
  for (const OtHostView& host : OtHostViews()) {
    const std::string name = host.view_name;
    GalleryStage stage;
    auto asked = std::make_shared<bool>(false);
    stage.ready = [name, asked] { return ViewReady(name, asked); };
    // The window's own picture shows the tab its red dots chose; every tab follows it, each
    // shown as a tab click would (tab 1 too, which the window need not open on).
    for (size_t tab = 1; tab <= TabCount(name); ++tab) {
      stage.pages.push_back({0, "tab" + std::to_string(tab), [name, tab] {
                               if (auto* v = dynamic_cast<XuiBaseView*>(ViewManager::Instance->GetView(name)))
                                 v->ChangeToIndex(static_cast<int>(tab));
                             }});
    }
    if (name == kMergedPacksView) {
      // The merged-server packs read the merged-server model: its special-offer section with
      // pack 1 at its second stage and pack 3 at its third, put back after the pictures.
      stage.controls.push_back(SendControl("SCCombineActInfo", R"({"actType":7,"serverCount":2,"info_list":{"TeHuiGift":[1,0,2]}})"));
      stage.restore.push_back(SendControl("SCCombineActInfo", R"({"actType":7,"serverCount":2,"info_list":{"TeHuiGift":[]}})"));
    }
    stages[name] = std::move(stage);
  }

  // The draw-result popup, which the window manager knows by no name: view 31's dial asks for
  // a ten-draw once its record is in, and the devserver's multi-draw result opens the
  // controller's popup with its cells and both buttons.
  GalleryStage tips;
  auto asked = std::make_shared<bool>(false);
  tips.ready = [asked] {
    const CommonOTActivityData* model = CommonOTActivityData::Instance;
    return ViewReady(kDialView, asked) && model->GetActivityInfoByActType(kDialView, kDialActType) != nullptr;
  };
  tips.open = GalleryStage::Open::ByCall;
  tips.call = [] {
    if (!CommonOTActivityCtrl::Instance) return false;
    CommonOTActivityCtrl::Instance->SendActivityProtocol(kDialView, kDialActType, 10, 0);
    return true;
  };
  tips.window = []() -> XuiBaseView* {
    OtItemTipsView* v = CommonOTActivityCtrl::Instance ? CommonOTActivityCtrl::Instance->GetTipsView() : nullptr;
    return v && v->IsOpen() ? v : nullptr;
  };
  stages["OtItemTipsView"] = std::move(tips);
}

}  // namespace dev_gallery_stages
