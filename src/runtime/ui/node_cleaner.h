#pragma once
// NodeCleaner: deferred destruction of released roots. AddNode takes the node off the stage at
// once (so it is neither drawn nor touched) and destroys it on the next frame's timers, so a
// handler may release the window whose button it is running in. Destroying the cleaner
// destroys what is still waiting.
#include <memory>
#include <vector>

#include "base/singleton.h"
#include "platform/scene/node.h"
#include "runtime/timer_quest.h"

class NodeCleaner : public Singleton<NodeCleaner> {
 public:
  NodeCleaner();
  ~NodeCleaner();
  NodeCleaner(const NodeCleaner&) = delete;
  NodeCleaner& operator=(const NodeCleaner&) = delete;

  // A node without a parent is not the cleaner's to take and is left alone (logged).
  void AddNode(Node* node);
  // Destroys everything waiting now.
  void Clean();
  size_t GetPendingCount() const { return pending_.size(); }

 private:
  std::vector<std::unique_ptr<Node>> pending_;
  std::vector<std::unique_ptr<Node>> spare_;  // empty; its room serves the next round
  ScopedQuest quest_;
};
