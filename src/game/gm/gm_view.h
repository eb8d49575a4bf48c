#pragma once
// GmView: the game master's panel: one-click GM commands, an item maker and a line of server
// facts. GM commands are chat lines that start with "@", sent on the near channel. The chat
// controller creates the panel under its view name; it opens only with the development setting
// on. Its frame comes from "GmView_ui_cfg" record 1; the button grid is made on the first load.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/xui_base_view.h"

enum class GmBtnAction { Send, BySex, Level, Date, FpsSwitch, GuideSwitch };

struct GmBtnRow {
  const char* label;
  const char* command;
  const char* command2;  // the second sex's command (BySex rows)
  GmBtnAction action;
};

namespace GmConfig {
inline constexpr const char* GmSceneId = "Scene:{wordcolor;1cf21c;%d} FB:{wordcolor;1cf21c;%d}";
inline constexpr const char* GmSeverOpenDay = "开服天数：{wordcolor;1cf21c;%s}天";
inline constexpr const char* GmSeverCloseDay = "合服天数：{wordcolor;1cf21c;%s}天";
inline constexpr const char* GmSeverTime = "服务器时间：{wordcolor;1cf21c;%d年%d月%d日}";
extern const std::vector<GmBtnRow> GmBtnName;
extern const std::vector<std::string> GmBtnNameTwo;
}  // namespace GmConfig

class ChineseBar;

class GmView : public XuiBaseView {
 public:
  static constexpr const char* kLayoutName = "GmView_ui_cfg";
  static constexpr const char* kAtlas = "res/xui/txt_test_font.png";
  // The share-value key of the guide switch under the account's platform name.
  static constexpr const char* kCloseGuideKey = "save_close_guide";

  explicit GmView(std::string view_name);
  ~GmView() override;

  // Opens only with the development setting on.
  void Open(std::optional<int> index = std::nullopt) override;

  // The command line a row's click sends now (nothing for the two switches).
  static std::optional<std::string> CommandOf(size_t row_index);
  // Year, month and day of the server date.
  static void ServerDate(int& year, int& month, int& day);

  void OnClickBtn(size_t row_index);
  void OnClickBtnTwo(int count);
  void OnClickSendChat();
  // The item maker's choice (the item picker sets it).
  void SetSelectedItem(std::optional<int> item_id) { selcet_id = item_id; }

  bool GetFpsState() const { return fps_state; }
  // A widget of the panel by name, while loaded.
  Node* FindWidget(const std::string& name) const;
  ChineseBar* GetTestBar() const { return need_consume_num.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ReleaseCallBack() override;

 private:
  void DrawSceneLine(int fb_id);
  void SetRich(const std::string& name, const std::string& markup);

  bool fps_state = false;
  int selcet_type = -1;
  std::optional<int> selcet_id;
  std::unique_ptr<ChineseBar> need_consume_num;
};
