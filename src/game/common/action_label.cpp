/*
 * Takes a batch of widgets and plays it as a timed column. The batch waits in the data list until
 * playAction clears the old widgets, then hands each new one to a column node that is created on
 * first use. Reveal and drift run on the widget itself, while its removal runs on the column and
 * comes back through RemoveAt.
 */
#include "game/common/action_label.h"

#include "platform/host/game_scene.h"
#include "platform/scene/actions.h"
#include "platform/scene/director.h"

namespace {
constexpr int kRemovalTag = 7001;
}

actionLabel::~actionLabel() {
  // Pending removals on the column capture this object, so the column must go with it.
  if (Node* col = label_node_tree.get()) col->removeFromParent();
  bottom_right_list.clear();
}

void actionLabel::setPosition(Vec2 p) {
  if (Node* col = label_node_tree.get()) col->setPosition(p);
}

void actionLabel::setDataList(const void* /*data*/, std::vector<ActionLabelCell> cells) {
  dataList = std::move(cells);
  playAction();
}

void actionLabel::RemoveAt(size_t k) {
  if (k >= bottom_right_list.size()) return;
  if (Node* n = bottom_right_list[k].get()) {
    n->stopAllActions();
    n->removeFromParent();
    --showNum;
  }
  // The entry is emptied, not erased, so the slot numbers held by later removals stay right.
  bottom_right_list[k].reset();
}

void actionLabel::playAction() {
  if (dataList.empty()) return;
  if (!label_node_tree) {
    if (!GameScene::Instance) return;
    Size screen = Director::Instance ? Director::Instance->GetWinSize() : Size(1136, 640);
    auto col = Node::create();
    col->setPosition(screen.width - 200, screen.height * 4 / 11);
    label_node_tree = GameScene::Instance->AddToRenderGroup(std::move(col), GRQ_UI, kColumnZOrder);
  }
  Node* col = label_node_tree.get();
  // The removals of an earlier batch run on the column; they go with the widgets they remove.
  col->stopAllActions();
  for (size_t k = 0; k < bottom_right_list.size(); ++k) RemoveAt(k);
  bottom_right_list.clear();
  showNum = 0;

  showTime = 0.6;
  double delay = 0;
  for (size_t k = 0; k < dataList.size(); ++k) {
    ActionLabelCell& cell = dataList[k];
    // An empty cell takes up no row and no time step.
    if (!cell.node) continue;
    double e = cell.extraTime;
    Node* n = cell.node.get();
    // With widgets 40 high the rows sit at 200, 150 and 100.
    n->setPosition(0, height - static_cast<float>(showNum) * (n->getContentSize().height + kGap));
    col->addChild(std::move(cell.node));
    bottom_right_list.push_back(n);
    ++showNum;
    n->setVisible(false);
    n->runAction(Sequence::make(DelayTime::create(delay), Show::create(), DelayTime::create(0.5 + e),
                                  MoveBy::create(0.3, Vec2(20, 30))));
    size_t slot = bottom_right_list.size() - 1;
    auto removal = Sequence::make(DelayTime::create(showTime + e), CallFunc::create([this, slot] { RemoveAt(slot); }));
    removal->setTag(kRemovalTag);
    col->runAction(std::move(removal));
    showTime += 0.2;
    delay += 0.1;
  }
  dataList.clear();
}
