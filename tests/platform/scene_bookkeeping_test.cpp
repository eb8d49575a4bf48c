// The scene's bookkeeping under changes made while it is being walked: per-node update slots,
// children taken from the middle, the cached touch order and off-screen culling.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/platform_host.h"

namespace {

using SceneBookkeepingTest = PlatformTestHost;

// A node that logs its updates and may run a hook (schedule or destroy others) inside one.
struct Ticker : Node {
  std::string name;
  std::vector<std::string>* log = nullptr;
  std::function<void()> hook;
  void update(double) override {
    log->push_back(name);
    if (auto h = std::move(hook)) h();
  }
};

Ticker* AddTicker(Node& parent, const std::string& name, std::vector<std::string>& log) {
  auto t = std::make_unique<Ticker>();
  t->name = name;
  t->log = &log;
  Ticker* p = parent.addChild(std::move(t));
  p->scheduleUpdate();
  return p;
}

TEST_F(SceneBookkeepingTest, UpdatesAddedOrRemovedDuringThePassTakeEffectSafely) {
  std::vector<std::string> log;
  Ticker* a = AddTicker(ui(), "a", log);
  Ticker* b = AddTicker(ui(), "b", log);
  Ticker* c = AddTicker(ui(), "c", log);
  Ticker* d = AddTicker(ui(), "d", log);
  a->scheduleUpdate();  // scheduling twice keeps one entry
  Ticker* late = nullptr;
  a->hook = [&] {
    c->removeFromParent();  // destroyed while scheduled, later in the same pass
    b->unscheduleUpdate();  // unscheduled later in the same pass
    late = AddTicker(ui(), "late", log);  // scheduled during the pass: from the next step on
  };
  director().Step(0.1);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "d"}));

  log.clear();
  director().Step(0.1);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "d", "late"}));

  // Unscheduled and scheduled again: back at the end, once.
  log.clear();
  a->unscheduleUpdate();
  a->scheduleUpdate();
  b->scheduleUpdate();
  d->hook = [&] { late->removeFromParent(); };
  director().Step(0.1);
  EXPECT_EQ(log, (std::vector<std::string>{"d", "a", "b"}));
  log.clear();
  director().Step(0.1);
  EXPECT_EQ(log, (std::vector<std::string>{"d", "a", "b"}));
}

TEST_F(SceneBookkeepingTest, ChildrenTakenFromTheMiddleKeepOrderLookupsAndCounts) {
  std::vector<Node*> kids;
  for (int i = 0; i < 6; ++i) {
    Node* n = ui().addChild(Node::create(), i % 2, 100 + i);
    kids.push_back(n);
  }
  kids[2]->removeFromParent();
  std::unique_ptr<Node> held = kids[3]->detachFromParent();
  EXPECT_EQ(ui().getChildrenCount(), 4u);
  EXPECT_EQ(ui().getChildByTag(102), nullptr);
  EXPECT_EQ(ui().getChildByTag(104), kids[4]);
  std::vector<int> tags;
  for (auto& c : ui().getChildren()) tags.push_back(c->getTag());
  EXPECT_EQ(tags, (std::vector<int>{100, 104, 101, 105}));  // z 0 first, then z 1, each by arrival
  // The detached child goes back in; taking children again works on the renumbered slots.
  ui().addChild(std::move(held));
  kids[0]->removeFromParent();
  kids[5]->setLocalZOrder(-1);
  tags.clear();
  for (auto& c : ui().getChildren()) tags.push_back(c->getTag());
  EXPECT_EQ(tags, (std::vector<int>{105, 104, 101, 103}));
  EXPECT_EQ(ui().getChildrenCount(), 4u);
}

// A listener that logs which named node it is asked for, and claims when `claim` says so.
struct Probe {
  std::vector<std::string> asked;
  void Listen(EventDispatcher& d, Node* n, const std::string& name, bool claim = false,
              std::function<void()> during = nullptr) {
    EventListenerTouchOneByOne l;
    l.onTouchBegan = [this, name, claim, during](Touch&, TouchEvent&) {
      asked.push_back(name);
      if (during) during();
      return claim;
    };
    d.addTouchListener(std::move(l), n);
  }
  std::vector<std::string> Tap(PlatformTestHost& h) {
    asked.clear();
    h.Tap(10, 10);
    return asked;
  }
};

TEST_F(SceneBookkeepingTest, CachedTouchOrderFollowsEveryChangeOfTheTree) {
  EventDispatcher& d = director().GetEventDispatcher();
  Node* left = ui().addChild(Node::create());
  Node* right = ui().addChild(Node::create());
  Node* a = left->addChild(Node::create());
  Node* b = right->addChild(Node::create());
  Probe p;
  p.Listen(d, a, "a");
  p.Listen(d, b, "b");
  EXPECT_EQ(p.Tap(*this), (std::vector<std::string>{"b", "a"}));  // front-most first
  EXPECT_EQ(p.Tap(*this), (std::vector<std::string>{"b", "a"}));  // the cached order

  right->setLocalZOrder(-1);  // a z-order change
  EXPECT_EQ(p.Tap(*this), (std::vector<std::string>{"a", "b"}));

  // A reparent: b's node moves in front of everything.
  Node* top = ui().addChild(Node::create(), 5);
  top->addChild(b->detachFromParent());
  EXPECT_EQ(p.Tap(*this), (std::vector<std::string>{"b", "a"}));

  top->setVisible(false);  // a hidden parent hides its listeners
  EXPECT_EQ(p.Tap(*this), (std::vector<std::string>{"a"}));
  top->setVisible(true);
  EXPECT_EQ(p.Tap(*this), (std::vector<std::string>{"b", "a"}));

  // A listener added during a dispatch is asked from the next touch on.
  Node* c = ui().addChild(Node::create(), 9);
  bool added = false;
  Probe q;
  p.Listen(d, left, "left", false, [&] {
    if (added) return;
    added = true;
    q.Listen(d, c, "c");
  });
  EXPECT_EQ(p.Tap(*this), (std::vector<std::string>{"b", "a", "left"}));
  EXPECT_TRUE(q.asked.empty());
  p.asked.clear();
  Tap(10, 10);
  EXPECT_EQ(q.asked, (std::vector<std::string>{"c"}));
  EXPECT_EQ(p.asked, (std::vector<std::string>{"b", "a", "left"}));

  // A destroyed node's listener is gone from the count and from the order.
  c->removeFromParent();
  q.asked.clear();
  EXPECT_EQ(p.Tap(*this), (std::vector<std::string>{"b", "a", "left"}));
  EXPECT_TRUE(q.asked.empty());
  EXPECT_EQ(d.listenerCount(), 3u);
}

// The cached order goes stale only through changes that can move or hide a node carrying a
// listener; a busy world beside the HUD leaves it (and the walk that rebuilds it) alone.
TEST_F(SceneBookkeepingTest, OnlyChangesAroundListenerNodesMakeTheTouchOrderStale) {
  EventDispatcher& d = director().GetEventDispatcher();
  Node* hud = ui().addChild(Node::create());
  Node* button = hud->addChild(Node::create());
  Node* world = ui().addChild(Node::create());
  Probe p;
  p.Listen(d, button, "button");
  EXPECT_EQ(hud->listenerNodesInSubtree(), 1u);
  EXPECT_EQ(world->listenerNodesInSubtree(), 0u);
  const uint32_t in_ui = ui().listenerNodesInSubtree();

  const uint64_t quiet = Node::TreeVersion();
  Node* obj = world->addChild(Node::create());
  obj->addChild(Node::create());
  obj->setLocalZOrder(3);
  world->setVisible(false);
  world->setVisible(true);
  obj->removeFromParent();
  EXPECT_EQ(Node::TreeVersion(), quiet);

  struct Case {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"a z-order change of the button's parent", [&] { hud->setLocalZOrder(2); }},
      {"the parent hidden", [&] { hud->setVisible(false); }},
      {"the parent shown", [&] { hud->setVisible(true); }},
      {"the parent moved under the world", [&] { world->addChild(hud->detachFromParent()); }},
      {"a second listener node", [&] { p.Listen(d, world->addChild(Node::create()), "second"); }},
  };
  for (const Case& c : cases) {
    const uint64_t before = Node::TreeVersion();
    c.change();
    EXPECT_NE(Node::TreeVersion(), before) << c.what;
  }
  EXPECT_EQ(world->listenerNodesInSubtree(), 2u);
  EXPECT_EQ(ui().listenerNodesInSubtree(), in_ui + 1);  // the move took nothing away
  EXPECT_EQ(p.Tap(*this), (std::vector<std::string>{"button", "second"}));  // the parent keeps its z 2

  hud->removeFromParent();  // the button goes with its parent
  EXPECT_EQ(world->listenerNodesInSubtree(), 1u);
  EXPECT_EQ(p.Tap(*this), (std::vector<std::string>{"second"}));
}

size_t CommandsOf(Director& director) { return director.Visit().size(); }

TEST_F(SceneBookkeepingTest, OffScreenSubtreesAreSkippedAndComeBackWhenTheyMoveIn) {
  Node* group = ui().addChild(Node::create());
  Node* box = group->addChild(Node::create());
  box->setContentSize({50, 50});
  struct Drawn : Node {
    void draw(DrawList& list, const AffineTransform& world, uint8_t opacity) override {
      addCommand(list, DrawCommand::Kind::Rect, world, opacity);
    }
  };
  Drawn* inner = box->addChild(std::make_unique<Drawn>());
  inner->setContentSize({10, 10});
  const size_t base = CommandsOf(director());
  ASSERT_GE(base, 1u);

  group->setPosition(5000, 0);  // wholly off the screen
  CommandsOf(director());
  EXPECT_EQ(CommandsOf(director()), base - 1);

  group->setPosition(0, 0);  // back on the screen: drawn again
  EXPECT_EQ(CommandsOf(director()), base);

  // A change inside an off-screen subtree counts once it moves in: it grew onto the screen.
  group->setPosition(-300, 0);
  EXPECT_EQ(CommandsOf(director()), base - 1);
  inner->setContentSize({400, 10});
  EXPECT_EQ(CommandsOf(director()), base);
}

}  // namespace
