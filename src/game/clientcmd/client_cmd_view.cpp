#include "game/clientcmd/client_cmd_view.h"

#include <cmath>

#include "base/log.h"
#include "base/random.h"
#include "config/core/config_global.h"
#include "game/chat/chat_ctrl.h"
#include "game/common/color_tables.h"
#include "platform/host/game_map.h"
#include "platform/host/game_scene.h"
#include "platform/scene/director.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/widgets.h"

namespace {
constexpr const char* kSampleRoleToken = "{r;10086;天选之人;1}";
constexpr int kSampleItemId = 26196;
}  // namespace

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
  if (start >= 0) runs.push_back({start, width - 1});
  return runs;
}

ClientCmdView::~ClientCmdView() {
  RemoveBlockNode();
  if (Node* r = root_.get()) r->removeFromParent();
}

void ClientCmdView::Open() {
  if (IsOpen() || !GameScene::Instance) return;
  close_timer_.Reset();
  auto root = Node::create();
  root_ = GameScene::Instance->AddToRenderGroup(std::move(root), GRQ_UI);
  LoadCallBack();
}

void ClientCmdView::Close() {
  Node* r = root_.get();
  if (!r) return;
  // A button's click may close the window: the root goes at once from the screen and is
  // destroyed on the next frame, after the touch that runs the click has returned.
  r->setVisible(false);
  root_.reset();
  NodeRef doomed(r);
  close_timer_ = ScopedQuest(GlobalTimerQuest::AddDelayTimer([doomed] {
    if (Node* n = doomed.get()) n->removeFromParent();
  }, 0));
}

Node* ClientCmdView::GetButton(const std::string& name) const {
  Node* r = root_.get();
  return r ? r->getChildByName(name) : nullptr;
}

void ClientCmdView::LoadCallBack() {
  Node* root = root_.get();
  Size screen = Director::Instance ? Director::Instance->GetWinSize() : Size(1136, 640);
  float w = screen.width - 180, h = screen.height - 180;
  root->setContentSize(Size(w, h));
  root->setPosition(90, 90);
  int row_count = std::max(1, static_cast<int>(std::floor(w / 130)));
  for (size_t i = 0; i < btn_list.size(); ++i) {
    const std::string& name = btn_list[i];
    auto btn = Layout::create();
    btn->setName(name);
    btn->setContentSize(Size(120, 50));
    btn->setAnchorPoint(Vec2(0.5f, 0.5f));
    btn->setBackGroundColor(kBlack3B);
    btn->setBackGroundColorOpacity(180);
    btn->setPosition(65 + static_cast<float>(static_cast<int>(i) % row_count) * 130,
                     h - 50 - static_cast<float>(static_cast<int>(i) / row_count) * 60);
    auto title = Label::create(name, 22);
    title->setAnchorPoint(Vec2(0.5f, 0.5f));
    title->setPosition(60, 25);
    btn->addChild(std::move(title));
    btn->setTouchEnabled(true);
    btn->setPressedActionEnabled(true);
    btn->addClickEventListener([this, name](Widget*) {
      if (name == "Close") OnClickBtnClose();
      else if (name == "Block") OnClickBtnBlock();
      else if (name == "AddChat") OnClickBtnAddChat();
    });
    root->addChild(std::move(btn));
  }
}

void ClientCmdView::OnClickBtnClose() { Close(); }

void ClientCmdView::OnClickBtnAddChat() {
  if (!ChatCtrl::Instance) return;
  std::string text = "天降异象，宝物出世！";
  text += kSampleRoleToken;
  text += " 前往绝地寻宝，发现了";
  for (int i = 0; i < 6; ++i) {
    if (i > 0) text += " ";
    text += "{i;" + std::to_string(kSampleItemId) + "}x1";
  }
  text += " ，让人羡慕不已！" + std::to_string(RandomSource::Shared().Range(1, 1000));
  ChatCtrl::Instance->AddSystemMsg(text);
}

void ClientCmdView::OnClickBtnBlock() {
  if (Node* n = block_show_node.get()) {
    n->setVisible(!n->isVisible());
    return;
  }
  if (!GameScene::Instance) return;
  const GameMap* map = map_source ? map_source() : nullptr;
  if (!map || !map->IsLoaded()) {
    DebugLog("[ClientCmdView] no map loaded: nothing to show");
    return;
  }
  block_show_node = GameScene::Instance->AddToRenderGroup(Node::create(), GRQ_BLOCK);
  next_block_row_ = 0;
  int rows = map->GetLogicHeight();
  block_timer_ = ScopedQuest(GlobalTimerQuest::AddTimesTimer([this] { BuildBlockRows(); }, kTickSeconds,
                                                             rows / kRowsPerTick + 1));
}

// One tick of the overlay build: the next ten rows. The map is asked again every tick, so a map
// that went away ends the build.
void ClientCmdView::BuildBlockRows() {
  Node* node = block_show_node.get();
  const GameMap* map = map_source ? map_source() : nullptr;
  if (!node || !map) {
    block_timer_.Reset();
    return;
  }
  int W = map->GetLogicWidth(), H = map->GetLogicHeight();
  float tw = static_cast<float>(Config.SCENE_TILE_WIDTH), th = static_cast<float>(Config.SCENE_TILE_HEIGHT);
  C3b red = COLOR3B.RED;
  Color4B fill{red.r, red.g, red.b, kBlockOpacity};
  int end = std::min(H, next_block_row_ + kRowsPerTick);
  for (int y = next_block_row_; y < end; ++y) {
    for (const BlockRun& run : FindBlockRuns(W, [&](int x) { return map->IsBlockTile(x, y); })) {
      auto rect = DrawNode::create();
      float w = tw * static_cast<float>(run.e - run.b + 1);
      rect->setContentSize(Size(w, th));
      rect->setPosition(static_cast<float>(run.b) * tw, static_cast<float>(y) * th);
      rect->drawSolidRect(Vec2(0, 0), Vec2(w, th), fill);
      node->addChild(std::move(rect));
    }
  }
  next_block_row_ = end;
  if (next_block_row_ >= H) block_timer_.Reset();
}

void ClientCmdView::RemoveBlockNode() {
  block_timer_.Reset();
  if (Node* n = block_show_node.get()) n->removeFromParent();
  block_show_node.reset();
}

void ClientCmdView::OnChangeScene(int /*scene_id*/) { RemoveBlockNode(); }
