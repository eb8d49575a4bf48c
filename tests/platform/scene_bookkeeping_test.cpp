// The scene's bookkeeping under changes made while it is being walked: per-node update slots,
// children taken from the middle, the cached touch order, off-screen culling and the panels'
// kept draw commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/scene/widgets.h"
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

// ---- kept draw commands ----

// Counts its draws: a panel that replays its kept commands does not draw its children.
struct CountingBox : Node {
  int draws = 0;
  void draw(DrawList& list, const AffineTransform& world, uint8_t opacity) override {
    ++draws;
    addCommand(list, DrawCommand::Kind::Rect, world, opacity);
  }
};

bool SameCommand(const DrawCommand& a, const DrawCommand& b) {
  const AffineTransform &x = a.xf, &y = b.xf;
  return a.kind == b.kind && x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty &&
         a.local == b.local && a.color == b.color && a.texture == b.texture && a.source == b.source &&
         a.flip_x == b.flip_x && a.gray == b.gray && a.text == b.text && a.node == b.node && a.style == b.style &&
         a.from == b.from && a.to == b.to && a.line_width == b.line_width && a.clipped == b.clipped &&
         a.clip == b.clip && a.stencil_inverted == b.stencil_inverted && a.stencil_alpha == b.stencil_alpha;
}

void SetCaches(Node& n, bool on) {
  if (n.hasDrawCache() != on && dynamic_cast<Layout*>(&n)) n.setDrawCache(on);
  for (const auto& c : n.getChildren())
    if (c) SetCaches(*c, on);
}

// A HUD-like panel: a layout row with a text, an image, a button, a bar and a counting box, and
// a hidden layout beside it.
struct Panel {
  Layout* root = nullptr;
  Layout* row = nullptr;
  Layout* hidden = nullptr;
  Label* text = nullptr;
  Label* hidden_text = nullptr;
  Sprite* image = nullptr;
  Button* button = nullptr;
  LoadingBar* bar = nullptr;
  CountingBox* box = nullptr;
};

Panel MakePanel(Node& parent) {
  Panel p;
  p.root = parent.addChild(Layout::create());
  p.root->setAnchorPoint({0, 0});
  p.root->setContentSize({400, 200});
  p.root->setPosition(50, 50);
  p.row = p.root->addChild(Layout::create());
  p.row->setAnchorPoint({0, 0});
  p.row->setContentSize({300, 60});
  p.row->setPosition(10, 10);
  p.text = p.row->addChild(Label::create("hp 100", 18));
  p.text->setPosition(40, 20);
  p.image = p.row->addChild(Sprite::create("icon"));
  p.image->setPosition(120, 30);
  p.button = p.row->addChild(Button::create("btn_a", "btn_b"));
  p.button->setPosition(200, 30);
  p.bar = p.row->addChild(LoadingBar::create("bar", 40));
  p.bar->setPosition(250, 30);
  p.box = p.row->addChild(std::make_unique<CountingBox>());
  p.box->setContentSize({10, 10});
  p.hidden = p.root->addChild(Layout::create());
  p.hidden->setContentSize({100, 40});
  p.hidden->setVisible(false);
  p.hidden_text = p.hidden->addChild(Label::create("later", 18));
  return p;
}

// Every command comes from a node still in the scene (a replay never shows a taken one), and
// the commands of the kept twin are those of the walked one.
void ExpectSameDrawing(const DrawList& list, const Node& scene, const Node* kept_holder, const Node* walked_holder,
                       const char* when) {
  auto commands_of = [&](const Node* holder) {
    std::vector<DrawCommand> out;
    for (const DrawCommand& d : list.commands)
      if (d.node && (d.node == holder || holder->isAncestorOf(d.node))) out.push_back(d);
    return out;
  };
  std::vector<const Node*> live;
  std::function<void(const Node&)> collect = [&](const Node& n) {
    live.push_back(&n);
    for (const auto& k : n.getChildren())
      if (k) collect(*k);
  };
  collect(scene);
  for (const DrawCommand& d : list.commands)
    EXPECT_NE(std::find(live.begin(), live.end(), d.node), live.end()) << when << ": a command of a node gone";
  const std::vector<DrawCommand> a = commands_of(kept_holder), b = commands_of(walked_holder);
  ASSERT_EQ(a.size(), b.size()) << when;
  for (size_t i = 0; i < a.size(); ++i) {
    DrawCommand x = a[i];
    // The twin's nodes and styles are its own; everything else must be the same.
    x.node = b[i].node;
    x.style = b[i].style;
    EXPECT_TRUE(SameCommand(x, b[i])) << when << ", command " << i;
  }
}

TEST_F(SceneBookkeepingTest, KeptPanelCommandsAreWhatAFullWalkDrawsAfterEveryKindOfChange) {
  const struct {
    const char* what;
    std::function<void(Panel&)> change;
  } cases[] = {
      {"nothing", [](Panel&) {}},
      {"a text", [](Panel& p) { p.text->setString("hp 99"); }},
      {"a text colour", [](Panel& p) { p.text->setTextColor({255, 0, 0, 255}); }},
      {"an outline", [](Panel& p) { p.text->enableOutline({0, 0, 0, 255}, 2); }},
      {"the row's opacity", [](Panel& p) { p.row->setOpacity(100); }},
      {"an image's colour", [](Panel& p) { p.image->setColor({0, 255, 0}); }},
      {"grey", [](Panel& p) { p.row->setGray(true); }},
      {"a flip", [](Panel& p) { p.image->setFlippedX(true); }},
      {"a hidden text", [](Panel& p) { p.text->setVisible(false); }},
      {"a layout shown", [](Panel& p) { p.hidden->setVisible(true); }},
      {"a text changed while hidden, then shown", [](Panel& p) {
         p.hidden_text->setString("now");
         p.hidden->setVisible(true);
       }},
      {"an order", [](Panel& p) { p.text->setLocalZOrder(5); }},
      {"a child taken", [](Panel& p) { p.image->removeFromParent(); }},
      {"a child added", [](Panel& p) { p.row->addChild(Label::create("new", 18))->setPosition(5, 5); }},
      {"a deep move", [](Panel& p) { p.box->setPosition(30, 5); }},
      {"a bar's percentage", [](Panel& p) { p.bar->setPercent(75); }},
      {"a disabled button", [](Panel& p) { p.button->setEnabled(false); }},
      {"a new image", [](Panel& p) { p.image->setTexture("icon_big"); }},
      {"the panel's parent moved", [](Panel& p) { p.root->getParent()->setPositionX(p.root->getParent()->getPositionX() + 20); }},
      {"the row clipped", [](Panel& p) { p.row->setClippingEnabled(true); }},
      {"a background", [](Panel& p) { p.root->setBackGroundColor({10, 20, 30}); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Two equal panels in one place, one keeping its commands and one walked every time; both
    // see the same changes, and each visit must draw the same for both.
    Node* kept_holder = ui().addChild(Node::create());
    Node* walked_holder = ui().addChild(Node::create());
    Panel kept = MakePanel(*kept_holder);
    Panel walked = MakePanel(*walked_holder);
    SetCaches(*walked_holder, false);
    auto compare = [&](const char* when) {
      ExpectSameDrawing(director().Visit(), *director().GetScene(), kept_holder, walked_holder, when);
    };
    for (int i = 0; i < 3; ++i) compare("before");
    // The first visit draws the panel new and keeps its commands (culling left nothing of it
    // out), the next two replay them.
    EXPECT_EQ(kept.box->draws, 1);
    EXPECT_EQ(walked.box->draws, 3);
    c.change(kept);
    c.change(walked);
    for (int round = 0; round < 3; ++round) compare("after");
    kept_holder->removeFromParent();
    walked_holder->removeFromParent();
  }
}

// A kept panel that only moves appends its kept commands moved along (its box is not drawn
// again, its hidden layout does not stand in the way), and they are what a walk of its twin
// draws: moved by whole and by part points, with a clip of its own, partly off the screen and
// back, and inside a clipping parent (whose clip stays where it is while the panel moves under
// it).
TEST_F(SceneBookkeepingTest, APanelThatOnlyMovesDrawsWhatAWalkDraws) {
  const struct {
    const char* what;
    bool clipped_row;
    bool clipping_holder;
    Vec2 step;
    bool replays;  // the kept panel's box is drawn no more while it moves
  } cases[] = {
      {"whole points", false, false, {7, 3}, true},
      {"part points", false, false, {0.37f, -1.25f}, true},
      {"a clipped row", true, false, {-5, 4}, true},
      {"off the screen and back", false, false, {-200, 0}, false},
      {"inside a clipping parent", false, true, {6, 0}, true},
      {"a clipped row inside a clipping parent", true, true, {6, 0}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto make_holder = [&] {
      auto h = Layout::create();
      h->setAnchorPoint({0, 0});
      h->setContentSize({600, 400});
      h->setClippingEnabled(c.clipping_holder);
      return ui().addChild(std::move(h));
    };
    Layout* kept_holder = make_holder();
    Layout* walked_holder = make_holder();
    Panel kept = MakePanel(*kept_holder);
    Panel walked = MakePanel(*walked_holder);
    kept_holder->setDrawCache(false);
    SetCaches(*walked_holder, false);
    for (Panel* p : {&kept, &walked}) {
      p->row->setClippingEnabled(c.clipped_row);
      // A titled button: a node that draws nothing yet keeps its ancestors' extent open.
      p->button->setTitleText("ok");
    }
    for (int i = 0; i < 3; ++i)
      ExpectSameDrawing(director().Visit(), *director().GetScene(), kept_holder, walked_holder, "before");
    const int draws = kept.box->draws;
    for (int round = 1; round <= 4; ++round) {
      // Off the screen and back: out on the first two rounds, in again on the last two.
      const Vec2 step = c.replays || round <= 2 ? c.step : Vec2(-c.step.x, -c.step.y);
      for (Panel* p : {&kept, &walked}) p->root->setPosition(p->root->getPosition() + step);
      ExpectSameDrawing(director().Visit(), *director().GetScene(), kept_holder, walked_holder, "moved");
    }
    if (c.replays) {
      EXPECT_EQ(kept.box->draws, draws);
    }
    kept_holder->removeFromParent();
    walked_holder->removeFromParent();
  }
}

}  // namespace
