#pragma once
// CommonRoadView: the item source popup. A growth window that lacks a material opens it (through
// OtherCtrl::OpenCommonRoadView) with a road id; it shows the wanted item, or an image with a
// name, and the road's ways to obtain it (CommonRoadConfig), each with a go link.
//
// State: the road (1 until set) and its rows; the item index and item id stay from one opening
// to the next until given again or the window is released; the image, the name text and its
// colour are cleared whenever the popup closes. The popup shows the road's rows as configured;
// openers that want the row filter call ScreeningConfigHandle themselves.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/common_road_table.h"
#include "game/common/xui_base_view.h"

class BaseCell;
class ListView;

// A row's tab or page parameter as a number; nothing for a missing or non-numeric one.
std::optional<int> CommonRoadTabOf(const std::optional<std::string>& param);

class CommonRoadView : public XuiBaseView {
 public:
  static constexpr const char* kLayoutName = "common_road_ui_cfg";
  static constexpr int kLayoutIndex = 1;
  static constexpr int kItemLayoutIndex = 2;
  static constexpr float kRowGap = 4;

  CommonRoadView();
  ~CommonRoadView() override;

  // Sets the road and its rows; each of the other five is stored only when given.
  bool SetDataType(int road_id, std::optional<int> item_index = std::nullopt, std::optional<int> item_id = std::nullopt,
                   std::optional<std::string> img_res = std::nullopt, std::optional<std::string> tips = std::nullopt,
                   std::optional<int> color = std::nullopt);
  // The rows that pass the row filter, in their order: an "OpenView" row whose window and tab
  // the gate refuses fails, and so does a row whose condition fails.
  std::vector<CommonRoadRow> ScreeningConfigHandle(const std::vector<CommonRoadRow>& rows) const;
  // "jinyan_count": the role has reached the level of dungeon 50; any other key holds.
  static bool CheckCond(const std::string& cond);

  int dataType = 1;
  std::vector<CommonRoadRow> config;
  std::optional<int> showItemIndex;
  std::optional<int> showItemId;
  std::optional<std::string> showImgRes;
  std::optional<std::string> showTips;
  std::optional<int> showColor;

  ListView* GetList() const { return list_.get(); }
  BaseCell* GetCell() const { return cell_.get(); }

 protected:
  void OnFlush(const XuiFlushParam& param, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  // The item the road shows: a given item id, else the road's entry (by index or profession).
  int ShownItemId() const;
  void ShowItem();

  std::unique_ptr<ListView> list_;
  std::unique_ptr<BaseCell> cell_;
  NodeRef img_;
};
