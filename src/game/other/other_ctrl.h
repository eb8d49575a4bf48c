#pragma once
// OtherCtrl: owns OtherData, the server-wide facts (opening and merge times) that TimeCtrl fills
// from the server's time message and the features gate on; and the item source popup, which
// growth windows open through it.
#include <memory>
#include <optional>
#include <string>

#include "game/common/base_controller.h"
#include "runtime/models/other_data.h"

class CommonRoadView;

class OtherCtrl : public BaseController, public Singleton<OtherCtrl> {
 public:
  OtherCtrl();
  ~OtherCtrl() override;
  OtherData* data() { return data_.get(); }

  // Hands the six arguments to CommonRoadView::SetDataType in this order and opens the popup.
  void OpenCommonRoadView(int road_id, std::optional<int> item_index = std::nullopt,
                          std::optional<int> item_id = std::nullopt, std::optional<std::string> img_res = std::nullopt,
                          std::optional<std::string> tips = std::nullopt, std::optional<int> color = std::nullopt);
  void CloseCommonRoadView();
  CommonRoadView* GetCommonRoadView() const { return common_road_view_.get(); }

 private:
  std::unique_ptr<OtherData> data_;
  std::unique_ptr<CommonRoadView> common_road_view_;
};
