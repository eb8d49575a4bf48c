/*
 * Lays out the console buttons on each load and, on request, paints the map's blocked tiles over
 * the scene. The first click on "Block" creates an overlay node and starts a timer, whose ticks
 * scan the map a few rows at a time and add rectangles to that node. Further clicks just hide or
 * show it. The node hangs in the scene's render group, not in the window, so it outlasts a closed
 * window and is removed on a scene change or in the destructor.
 */
#include "game/clientcmd/client_cmd_view.h"

#include <cmath>

#include "base/log.h"
#include "base/random.h"
#include "config/core/config_global.h"
#include "game/clientcmd/client_cmd_ctrl.h"
#include "game/common/color_tables.h"
#include "core/gamemap_helper.h"
#include "core/render_unit.h"
#include "platform/host/game_scene.h"
#include "platform/scene/director.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/xui.h"

namespace {
constexpr const char* kSampleRoleToken = "{r;10086;天选之人;1}";
constexpr int kSampleItemId = 26196;
}  // namespace

// Scans left to right with start as the open run's first column, or -1 when none is open. For
// width 6 with columns 0, 1, 4 and 5 blocked, column 2 closes {0, 1}, column 4 opens a new run,
// and the result is {0, 1}, {4, 5}. A width of 0 gives no runs.
std::vector<ClientCmdView::BlockRun> ClientCmdView::FindBlockRuns(int width,
                                                                  const std::function<bool(int)>& is_block) {
  std::vector<BlockRun> runs;
  int start = -1;
  for (int x = 0; x < width; ++x) {
    if (is_block(x)) {
      if (start < 0) start = x;
    } else if (start >= 0) {
      runs.push_back({start, x - 1});
      start = -1;
    }
  }
  // A run that touches the right edge has no free tile to close it, so it is closed here.
  if (start >= 0) runs.push_back({start, width - 1});
  return runs;
}

ClientCmdView::ClientCmdView() {
  open_mode = OpenMode::OpenToggle;
  close_mode = CloseMode::CloseDestroy;
  can_penetrate = true;
  // No layout rows: the buttons are made in LoadCallBack, at once.
  is_async_load = false;
}

ClientCmdView::~ClientCmdView() {
  // The timer's callback captures this view and the overlay belongs to the scene's tree, so both
  // must go before the view does.
  RemoveBlockNode();
  DeleteMe();
}

// Pairs names and nodes by index, so buttons_ must be filled in btn_list order. After a release
// the vector is empty and the result is null.
Node* ClientCmdView::GetButton(const std::string& name) const {
  for (size_t i = 0; i < buttons_.size() && i < btn_list.size(); ++i)
    if (btn_list[i] == name) return buttons_[i].get();
  return nullptr;
}

void ClientCmdView::LoadCallBack(int, int) {
  Node* root = GetRootNode();
  if (!root) return;
  Size screen = Director::Instance ? Director::Instance->GetWinSize() : Size(1136, 640);
  float w = screen.width - 180, h = screen.height - 180;
  root->setContentSize(Size(w, h));
  // Buttons sit on a grid 130 wide and 60 high. A 1136 wide screen leaves w = 956, and 956 / 130
  // rounds down to 7 per row. The minimum of 1 keeps the modulo and division below from dividing
  // by zero when w is under 130.
  int row_count = std::max(1, static_cast<int>(std::floor(w / 130)));
  buttons_.clear();
  for (size_t i = 0; i < btn_list.size(); ++i) {
    const std::string& name = btn_list[i];
    int k = static_cast<int>(i);
    auto btn = XUI::CreateLayout(65 + static_cast<float>(k % row_count) * 130,
                                 h - 50 - static_cast<float>(k / row_count) * 60, 120, 50);
    btn->setName(name);
    btn->setBackGroundColor(kBlack3B);
    btn->setBackGroundColorOpacity(180);
    btn->setTouchEnabled(true);
    btn->addChild(XUI::CreateText(0, 0, 120, 50, TextHAlign::Center, name, 22));
    Node* added = root->addChild(std::move(btn));
    // Any name other than "Close" and "Block" gets the chat handler, so a button added to btn_list
    // needs its own case here.
    void (ClientCmdView::*handler)() = name == "Close"   ? &ClientCmdView::OnClickBtnClose
                                       : name == "Block" ? &ClientCmdView::OnClickBtnBlock
                                                         : &ClientCmdView::OnClickBtnAddChat;
    XUI::AddClickEventListener(added, [this, handler] { (this->*handler)(); }, true);
    buttons_.push_back(added);
  }
}

void ClientCmdView::ReleaseCallBack() { buttons_.clear(); }

void ClientCmdView::OnClickBtnClose() { Close(); }

// Builds a sample line with one role token and six item tokens, to see how the chat renders them.
// The random number at the end helps to tell repeated lines apart.
void ClientCmdView::OnClickBtnAddChat() {
  std::string text = "天降异象，宝物出世！";
  text += kSampleRoleToken;
  text += " 前往绝地寻宝，发现了";
  for (int i = 0; i < 6; ++i) {
    if (i > 0) text += " ";
    text += "{i;" + std::to_string(kSampleItemId) + "}x1";
  }
  text += " ，让人羡慕不已！" + std::to_string(RandomSource::Shared().Range(1, 1000));
  ClientCmdCtrl::AddSystemMsg(text);
}

void ClientCmdView::OnClickBtnBlock() {
  // Once the node exists a click changes its visibility and nothing else; a build still in
  // progress carries on while hidden.
  if (Node* n = block_show_node.get()) {
    n->setVisible(!n->isVisible());
    return;
  }
  GameScene* core = HandleRenderUnit ? HandleRenderUnit->GetCoreScene() : nullptr;
  GameMap* map = HandleGameMapHandler ? HandleGameMapHandler->GetGameMap() : nullptr;
  // Checked before the node is created, so a click without a map leaves no empty overlay behind
  // and a later click can still build one.
  if (!core || !map || !map->IsLoaded()) {
    DebugLog("[ClientCmdView] no map loaded: nothing to show");
    return;
  }
  block_show_node = core->AddToRenderGroup(Node::create(), GRQ_BLOCK);
  // The stage records the map's size when the scene finishes loading; before that the map's
  // own size is the one to walk.
  block_cols_ = HandleRenderUnit->GetLogicWidth();
  block_rows_ = HandleRenderUnit->GetLogicHeight();
  if (block_cols_ <= 0 || block_rows_ <= 0) {
    block_cols_ = map->GetLogicWidth();
    block_rows_ = map->GetLogicHeight();
  }
  next_block_row_ = 0;
  // Enough ticks for every row, since the division rounds down: 95 rows give 9 + 1 = 10 ticks. 100
  // rows give 11, but BuildBlockRows stops the timer after the tenth. Spreading the rows avoids
  // one long stall on a large map.
  block_timer_ = ScopedQuest(GlobalTimerQuest::AddTimesTimer([this] { BuildBlockRows(); }, kTickSeconds,
                                                             block_rows_ / kRowsPerTick + 1));
}

// One tick of the overlay build: the next ten rows, one rectangle per run of blocked tiles.
void ClientCmdView::BuildBlockRows() {
  Node* node = block_show_node.get();
  // The overlay or the map can go away between ticks; the build then ends instead of reading a
  // missing map.
  if (!node || !HandleGameMapHandler || !HandleGameMapHandler->GetGameMap()) {
    block_timer_.Reset();
    return;
  }
  float tw = static_cast<float>(Config.SCENE_TILE_WIDTH), th = static_cast<float>(Config.SCENE_TILE_HEIGHT);
  C3b red = COLOR3B.RED;
  Color4B fill{red.r, red.g, red.b, kBlockOpacity};
  // The end is exclusive and capped at the map's height: with 95 rows the last tick covers rows 90
  // to 94.
  int end = std::min(block_rows_, next_block_row_ + kRowsPerTick);
  for (int y = next_block_row_; y < end; ++y) {
    for (const BlockRun& run : FindBlockRuns(block_cols_, [y](int x) { return GameMapHelper::IsBlock(x, y); })) {
      auto rect = DrawNode::create();
      // Both ends of a run are inclusive, hence the + 1: columns 3 to 5 are three tiles wide.
      float w = tw * static_cast<float>(run.e - run.b + 1);
      auto [wx, wy] = RenderUnit::LogicToWorldEx(run.b, y);
      rect->setContentSize(Size(w, th));
      rect->setPosition(static_cast<float>(wx), static_cast<float>(wy));
      rect->drawSolidRect(Vec2(0, 0), Vec2(w, th), fill);
      node->addChild(std::move(rect));
    }
  }
  next_block_row_ = end;
  if (next_block_row_ >= block_rows_) block_timer_.Reset();
}

// Stops the timer first so that no tick is left to fill a removed node. Clearing the reference
// makes the next "Block" click build from scratch.
void ClientCmdView::RemoveBlockNode() {
  block_timer_.Reset();
  if (Node* n = block_show_node.get()) n->removeFromParent();
  block_show_node.reset();
}

// The painted tiles describe the map being left, so the overlay goes whatever the new scene is.
void ClientCmdView::OnChangeScene(int /*scene_id*/) { RemoveBlockNode(); }
