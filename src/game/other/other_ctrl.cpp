/*
 * Builds the server-wide data and the item source popup together, and drives the popup through
 * open and close calls.
 */
#include "game/other/other_ctrl.h"

#include "game/common_road/common_road_view.h"

OtherCtrl::OtherCtrl()
    : Singleton(this, "[OtherCtrl] Attemp to create a singleton twice !"),
      data_(std::make_unique<OtherData>()),
      common_road_view_(std::make_unique<CommonRoadView>()) {}

OtherCtrl::~OtherCtrl() {
  // DeleteMe runs while the view still exists; the unique_ptr member frees it only after this body
  // ends.
  if (common_road_view_) common_road_view_->DeleteMe();
}

void OtherCtrl::OpenCommonRoadView(int road_id, std::optional<int> item_index, std::optional<int> item_id,
                                   std::optional<std::string> img_res, std::optional<std::string> tips,
                                   std::optional<int> color) {
  // The data is set before the window opens, and the closing Flush makes a popup that is already
  // open redraw with the new item.
  common_road_view_->SetDataType(road_id, item_index, item_id, std::move(img_res), std::move(tips), color);
  common_road_view_->Open();
  common_road_view_->Flush();
}

void OtherCtrl::CloseCommonRoadView() { common_road_view_->Close(); }
