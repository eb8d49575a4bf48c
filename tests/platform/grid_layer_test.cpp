// The object layer's cell grid: which children take part in a frame as they cross cells, leave
// and as the view moves; the updates paused outside; the drawing order against a plain node's;
// touches reaching a listener whose body lies over a cell border; and the camera feeding the
// core scene's object groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/scene/grid_layer.h"
#include "support/platform_host.h"

namespace {

using GridLayerTest = PlatformTestHost;

// A 20 x 20 square that draws one rectangle whose red channel is its id, and counts updates.
struct Mark : Node {
  int id = 0;
  int updates = 0;
  void draw(DrawList& list, const AffineTransform& world, uint8_t opacity) override {
    addCommand(list, DrawCommand::Kind::Rect, world, opacity).color.r = static_cast<uint8_t>(id);
  }
  void update(double) override { ++updates; }
};

Mark* AddMark(Node& parent, int id, Vec2 pos, int z = 0) {
  auto m = std::make_unique<Mark>();
  m->id = id;
  m->setContentSize(Size(20, 20));
  m->setPosition(pos);
  return parent.addChild(std::move(m), z);
}

std::vector<int> Ids(const std::vector<Node*>& nodes) {
  std::vector<int> out;
  for (Node* n : nodes) out.push_back(static_cast<Mark*>(n)->id);
  std::sort(out.begin(), out.end());
  return out;
}

// Cells of 100 x 100, no margin; the view is cell (0,0) unless a step moves it.
class Grid : public GridLayerTest {
 protected:
  Grid() {
    grid = ui().addChild(GridLayer::create(Size(100, 100), 0));
    grid->SetView(Rect(0, 0, 99, 99));
  }
  std::vector<int> InView() { return Ids(*grid->childrenInView()); }
  GridLayer* grid = nullptr;
};

TEST_F(Grid, ChildrenTakePartByTheirCellAsTheyMoveLeaveAndAsTheViewMoves) {
  Mark* a = AddMark(*grid, 1, {10, 10});
  Mark* b = AddMark(*grid, 2, {150, 10});   // cell (1,0)
  Mark* c = AddMark(*grid, 3, {-50, -50});  // cell (-1,-1)
  AddMark(*grid, 4, {5000, 5000});
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<int> in_view;
  };
  const Step steps[] = {
      {"filed by position", [] {}, {1}},
      {"a move inside the cell", [&] { a->setPosition(90, 90); }, {1}},
      {"crossing out of the view", [&] { a->setPosition(100, 90); }, {}},
      {"crossing into it", [&] { b->setPosition(99, 0); }, {2}},
      {"the view moves over four cells", [&] { grid->SetView(Rect(-60, -60, 170, 160)); }, {1, 2, 3}},
      {"the view shifts inside the same cells", [&] { grid->SetView(Rect(-40, -60, 150, 160)); }, {1, 2}},
      {"and back", [&] { grid->SetView(Rect(-60, -60, 170, 160)); }, {1, 2, 3}},
      {"a move out of the view inside a cell", [&] { a->setPosition(150, 90); }, {2, 3}},
      {"and back", [&] { a->setPosition(100, 90); }, {1, 2, 3}},
      {"leaving the layer", [&] { c->removeFromParent(); }, {1, 2}},
      {"a view past everything", [&] { grid->SetView(Rect(-1e6f, -1e6f, 2e6f, 2e6f)); }, {1, 2, 4}},
      {"all children go", [&] { grid->removeAllChildren(); }, {}},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(InView(), s.in_view) << s.what;
  }
  // A child with a broken position is filed at the edge of the grid, never overflows.
  AddMark(*grid, 5, {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()});
  EXPECT_EQ(InView(), std::vector<int>{});
}

// A moved child keeps its cell up to the cell's edges and changes it exactly at them: with the
// other child alone in the next cell, the filled cells count where the first one stands.
TEST_F(Grid, AMovedChildKeepsItsCellUpToItsEdges) {
  Mark* a = AddMark(*grid, 1, {10, 10});
  AddMark(*grid, 2, {150, 10});
  const struct {
    float x;
    size_t cells;
  } moves[] = {{std::nextafter(100.f, 0.f), 2}, {100, 1}, {std::nextafter(100.f, 0.f), 2},
               {0, 2},  {-0.001f, 2}, {std::nextafter(0.f, 1.f), 2}, {199.99f, 1}, {200, 2}};
  for (const auto& m : moves) {
    a->setPosition(m.x, 10);
    EXPECT_EQ(grid->CellCount(), m.cells) << "at x = " << m.x;
  }
}

TEST_F(Grid, UpdatesBelowChildrenOutsideTheViewPauseAndCatchUpInIt) {
  Mark* near = AddMark(*grid, 1, {10, 10});
  Mark* far = AddMark(*grid, 2, {500, 10});
  Mark* far_part = AddMark(*far, 3, {0, 0});  // a layer of the far object
  for (Mark* m : {near, far, far_part}) m->scheduleUpdate();
  const size_t base = director().UpdatedNodeCount();
  Advance(0.1);
  const int steps = near->updates;
  ASSERT_GT(steps, 0);
  EXPECT_EQ(far->updates + far_part->updates, 0);
  // A layer added later to the far object is paused as well; scheduling it adds no update.
  Mark* late = AddMark(*far, 4, {0, 0});
  late->scheduleUpdate();
  EXPECT_EQ(director().UpdatedNodeCount(), base);
  // The object walks into the view: its whole subtree runs again.
  far->setPosition(50, 50);
  Advance(0.1);
  EXPECT_GT(far->updates, 0);
  EXPECT_EQ(far_part->updates, far->updates);
  EXPECT_EQ(late->updates, far->updates);
  // Out of the view again, then taken out of the layer: a detached node runs as before.
  far->setPosition(500, 50);
  const int paused_at = far->updates;
  Advance(0.1);
  EXPECT_EQ(far->updates, paused_at);
  std::unique_ptr<Node> kept = far->detachFromParent();
  Advance(0.1);
  EXPECT_GT(far->updates, paused_at);
  // Destroying paused nodes leaves nothing behind in the update pass.
  Mark* gone = AddMark(*grid, 5, {900, 900});
  gone->scheduleUpdate();
  gone->removeFromParent();
  kept.reset();
  Advance(0.1);
  EXPECT_EQ(director().UpdatedNodeCount(), base) << "only `near` of the grid is left updating";
}

TEST_F(Grid, DrawingOrderIsAPlainNodesOrder) {
  grid->SetView(Rect(0, 0, 400, 400));
  Node* plain = ui().addChild(Node::create());
  plain->setPosition(0, 0);
  // The same children in both: z-orders mixed, ties in order of arrival, spread over cells.
  struct Child {
    Vec2 pos;
    int z;
  };
  const Child children[] = {{{10, 10}, 5}, {{250, 10}, -1}, {{120, 310}, 5}, {{390, 390}, 0},
                            {{10, 210}, -1}, {{310, 10}, 5}, {{150, 150}, 2}};
  std::vector<Mark*> in_grid, in_plain;
  for (size_t i = 0; i < std::size(children); ++i) {
    in_grid.push_back(AddMark(*grid, static_cast<int>(i + 1), children[i].pos, children[i].z));
    in_plain.push_back(AddMark(*plain, static_cast<int>(i + 101), children[i].pos, children[i].z));
  }
  auto order = [&] {
    std::vector<int> g, p;
    for (const DrawCommand& c : director().Visit().commands) {
      if (c.color.r >= 1 && c.color.r <= 7) g.push_back(c.color.r);
      if (c.color.r >= 101 && c.color.r <= 107) p.push_back(c.color.r - 100);
    }
    return std::make_pair(g, p);
  };
  auto check = [&](const char* what) {
    auto [g, p] = order();
    EXPECT_EQ(g, p) << what;
    EXPECT_EQ(g.size(), in_grid.size()) << what;
  };
  check("as added");
  for (size_t i : {1u, 4u}) {
    in_grid[i]->setLocalZOrder(5);  // to the front of the fives
    in_plain[i]->setLocalZOrder(5);
  }
  check("z-orders re-applied");
  in_grid[0]->setPosition(330, 330);  // into another cell
  in_plain[0]->setPosition(330, 330);
  check("a child crossed cells");
  // More changes in one frame than the insertion pass takes.
  for (size_t i = 0; i < in_grid.size(); ++i) {
    in_grid[i]->setLocalZOrder(static_cast<int>(in_grid.size() - i) % 3);
    in_plain[i]->setLocalZOrder(static_cast<int>(in_grid.size() - i) % 3);
  }
  check("every child re-ordered");
}

TEST_F(GridLayerTest, ATouchReachesAListenerWhoseBodyCrossesIntoTheTouchedCell) {
  // The view lies inside cell (1,0); the margin of 40 brings in cell (0,0), which holds the
  // object, whose 60-wide body reaches 30 points into cell (1,0).
  GridLayer* grid = ui().addChild(GridLayer::create(Size(100, 100), 40));
  grid->SetView(Rect(100, 0, 99, 99));
  auto body = std::make_unique<Node>();
  body->setContentSize(Size(60, 60));
  body->setPosition(70, 20);
  Node* obj = grid->addChild(std::move(body));
  Node* far = AddMark(*grid, 9, {1000, 20});
  int asked_far = 0, hit = 0;
  EventDispatcher& events = director().GetEventDispatcher();
  EventListenerTouchOneByOne on_obj;
  on_obj.onTouchBegan = [&](Touch& t, TouchEvent&) { return obj->hitTest(t.getLocation()) && ++hit; };
  on_obj.swallowTouches = true;
  events.addTouchListener(std::move(on_obj), obj);
  EventListenerTouchOneByOne on_far;
  on_far.onTouchBegan = [&](Touch&, TouchEvent&) { return ++asked_far, false; };
  events.addTouchListener(std::move(on_far), far);
  Tap(115, 40);  // inside cell (1,0), on the body
  EXPECT_EQ(hit, 1);
  EXPECT_EQ(asked_far, 0) << "a listener in a cell away from the view is not asked";
  // The far object walks into the view: it is asked from the next touch on.
  far->setPosition(140, 80);
  Tap(145, 85);
  EXPECT_EQ(asked_far, 1);
}

TEST_F(GridLayerTest, TheCameraSelectsTheCellsOfTheObjectGroups) {
  auto* objects = dynamic_cast<GridLayer*>(scene().GetRenderGroup(GRQ_SCENE_OBJ));
  ASSERT_NE(objects, nullptr);
  ASSERT_EQ(dynamic_cast<GridLayer*>(scene().GetRenderGroup(GRQ_SCENE_OBJ + 2)), nullptr)
      << "the combat texts hang under one root at the origin";
  const Size cell = objects->GetCellSize();
  Mark* here = AddMark(*objects, 1, {0, 0});
  Mark* there = AddMark(*objects, 2, {cell.width * 10, cell.height * 10});
  Advance(0.05);
  EXPECT_EQ(Ids(*objects->childrenInView()), std::vector<int>{1});
  scene().GetCamera().SetViewCenter(cell.width * 10, cell.height * 10);
  Advance(0.05);
  EXPECT_EQ(Ids(*objects->childrenInView()), std::vector<int>{2});
  (void)here;
  (void)there;
}

}  // namespace
