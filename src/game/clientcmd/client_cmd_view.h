#pragma once
// ClientCmdView: the console window of the client command controller. Three buttons: "Close",
// "Block" (the blocked tiles of the current map as a red overlay) and "AddChat" (a sample
// announcement in the system chat). The controller owns it and tells it when a scene starts
// loading, which drops the overlay. It opens toggled, is destroyed on close, and lets touches
// through to what lies below.
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/node.h"
#include "runtime/timer_quest.h"

class GameMap;

class ClientCmdView {
 public:
  // One maximal run of blocked tiles of a row, first and last column (inclusive).
  struct BlockRun {
    int b = 0, e = 0;
    bool operator==(const BlockRun&) const = default;
  };
  // The runs of one row of `width` tiles.
  static std::vector<BlockRun> FindBlockRuns(int width, const std::function<bool(int x)>& is_block);

  // The map the overlay reads (the stage's map owner installs it; nothing: no map loaded).
  static inline std::function<const GameMap*()> map_source{};
  static constexpr int kRowsPerTick = 10;
  static constexpr double kTickSeconds = 0.01;
  static constexpr uint8_t kBlockOpacity = 127;

  ClientCmdView() = default;
  ~ClientCmdView();
  ClientCmdView(const ClientCmdView&) = delete;
  ClientCmdView& operator=(const ClientCmdView&) = delete;

  void Open();
  void Close();
  void OpenToggle() { IsOpen() ? Close() : Open(); }
  bool IsOpen() const { return static_cast<bool>(root_); }
  Node* GetRootNode() const { return root_.get(); }
  // The button named "Close", "Block" or "AddChat" while open.
  Node* GetButton(const std::string& name) const;

  void OnClickBtnClose();
  void OnClickBtnBlock();
  void OnClickBtnAddChat();
  void OnChangeScene(int scene_id);
  Node* GetBlockShowNode() const { return block_show_node.get(); }
  bool IsBlockBuilding() const { return block_timer_.pending(); }

  const std::vector<std::string> btn_list{"Close", "Block", "AddChat"};

 private:
  void LoadCallBack();
  void BuildBlockRows();
  void RemoveBlockNode();

  NodeRef root_;
  NodeRef block_show_node;
  ScopedQuest block_timer_;
  ScopedQuest close_timer_;
  int next_block_row_ = 0;
};
