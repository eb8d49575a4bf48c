#pragma once
// ClientCmdView: the console window of the client command controller. Three buttons: "Close",
// "Block" (the blocked tiles of the current map as a red overlay) and "AddChat" (a sample
// announcement in the system chat). The controller owns it without a view name and tells it
// when a scene starts loading, which drops the overlay. It toggles, is released 5 s after a
// close, lets touches through to what lies below and has no layout file: its buttons are made
// on every load.
#include <functional>
#include <string>
#include <vector>

#include "game/common/xui_base_view.h"
#include "platform/scene/node.h"
#include "runtime/timer_quest.h"

class ClientCmdView : public XuiBaseView {
 public:
  // One maximal run of blocked tiles of a row, first and last column (inclusive).
  struct BlockRun {
    int b = 0, e = 0;
    bool operator==(const BlockRun&) const = default;
  };
  // The runs of one row of `width` tiles.
  static std::vector<BlockRun> FindBlockRuns(int width, const std::function<bool(int x)>& is_block);

  static constexpr int kRowsPerTick = 10;
  static constexpr double kTickSeconds = 0.01;
  static constexpr uint8_t kBlockOpacity = 127;

  ClientCmdView();
  ~ClientCmdView() override;

  // The button named "Close", "Block" or "AddChat" while loaded.
  Node* GetButton(const std::string& name) const;

  void OnClickBtnClose();
  void OnClickBtnBlock();
  void OnClickBtnAddChat();
  void OnChangeScene(int scene_id);
  Node* GetBlockShowNode() const { return block_show_node.get(); }
  bool IsBlockBuilding() const { return block_timer_.pending(); }

  const std::vector<std::string> btn_list{"Close", "Block", "AddChat"};

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ReleaseCallBack() override;

 private:
  void BuildBlockRows();
  void RemoveBlockNode();

  NodeRef block_show_node;
  std::vector<NodeRef> buttons_;
  ScopedQuest block_timer_;
  int block_rows_ = 0;  // the map's height in tiles when the build started
  int block_cols_ = 0;
  int next_block_row_ = 0;
};
