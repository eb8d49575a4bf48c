#pragma once
// GmView: the game master's panel: one-click GM commands, an item maker and a line of server
// facts. GM commands are chat lines that start with "@", sent on the near channel. The chat
// controller creates the panel under its view name; it opens only with the development setting
// on.
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/node.h"
#include "runtime/timer_quest.h"
#include "runtime/view/base_view.h"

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

class GmView : public BaseView {
 public:
  static constexpr double kReleaseDelay = 5;
  // The share-value key of the guide switch under the account's platform name.
  static constexpr const char* kCloseGuideKey = "save_close_guide";
  // The account's platform name (the channel agent installs it; "" before sign-in).
  static inline std::function<std::string()> plat_name{};

  explicit GmView(std::string view_name);
  ~GmView() override;

  // BaseView
  void Open(std::optional<int> tab_index) override;
  void Close() override;
  bool IsOpen() const override { return open_; }
  void Flush(int, const std::string&, const ViewValue&) override {}
  void SetViewParam(const ViewValue&) override {}
  std::pair<Node*, bool> OnGetUiNode(const std::string& node_name) override;
  std::string GetViewName() const override { return view_name_; }
  void SetRootNodeVisible(bool visible) override;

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
  Node* GetRootNode() const { return root_.get(); }
  Node* FindNode(const std::string& name) const;
  bool IsLoaded() const { return static_cast<bool>(root_); }

 private:
  void LoadCallBack();
  void OpenCallBack();
  void ReleaseCallBack();
  void DrawSceneLine(int fb_id);

  std::string view_name_;
  NodeRef root_;
  bool open_ = false;
  ScopedQuest release_timer_;
  bool fps_state = false;
  int selcet_type = -1;
  std::optional<int> selcet_id;
};
