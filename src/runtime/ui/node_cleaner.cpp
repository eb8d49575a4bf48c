#include "runtime/ui/node_cleaner.h"

#include "base/log.h"

NodeCleaner::NodeCleaner() : Singleton(this, "[NodeCleaner] Attemp to create a singleton twice !") {}

NodeCleaner::~NodeCleaner() {
  quest_.Reset();
  pending_.clear();
}

void NodeCleaner::AddNode(Node* node) {
  if (!node) return;
  if (!node->getParent()) {
    DebugLog("NodeCleaner:AddNode node has no parent");
    return;
  }
  auto owned = node->detachFromParent();
  owned->setVisible(false);
  pending_.push_back(std::move(owned));
  if (!quest_.pending() && GlobalTimerQuest::Instance)
    quest_ = ScopedQuest(GlobalTimerQuest::AddDelayTimer([this] { Clean(); }, 0));
}

void NodeCleaner::Clean() {
  // Destructors may hand further nodes over; those wait for the next round. The two vectors
  // trade places and keep their room, so a steady trickle of releases allocates nothing (a
  // nested Clean finds `spare_` taken and works with a fresh one).
  std::vector<std::unique_ptr<Node>> batch = std::move(spare_);
  spare_.clear();
  batch.swap(pending_);
  batch.clear();
  spare_ = std::move(batch);
  if (!pending_.empty() && GlobalTimerQuest::Instance)
    quest_ = ScopedQuest(GlobalTimerQuest::AddDelayTimer([this] { Clean(); }, 0));
}
