/*
 * Checks dragging by feeding touches to boxes on the headless stage. A UiDrag wraps a box together
 * with its data and an area name, the one UiDragMgr finds the drag under the release point, and
 * the source's completion callback reports the hit, or null for a miss. The fixture owns the
 * manager, so it outlives the drags that are local to a test.
 */
#include "game/common/ui_drag.h"

#include <optional>

#include "platform/host/game_scene.h"
#include "platform/scene/widgets.h"
#include "support/platform_host.h"

namespace {
class UiDragTest : public PlatformTestHost {
 protected:
  struct Report {
    UiDrag* hit = nullptr;
    bool weak = false;
    // Tells a reported miss, where hit is null too, from a callback that has not run yet.
    int count = 0;
  };
  Widget* AddBox(float x, float y) {
    auto w = Layout::create();
    w->setContentSize(Size(100, 100));
    // With the anchor in the corner, a box at (x, y) covers x to x + 100 and y to y + 100.
    w->setAnchorPoint(Vec2(0, 0));
    w->setPosition(x, y);
    return ui().addChild(std::move(w));
  }
  // The callback keeps the raw report pointer, so the Report must be declared before the drag and
  // outlive it.
  std::unique_ptr<UiDrag> MakeDrag(Widget* w, int id, Report* report = nullptr) {
    auto d = std::make_unique<UiDrag>();
    d->SetUi(w, ViewValue::Map({{"id", id}}), "area" + std::to_string(id));
    if (report) {
      d->BindDragComplete([report](UiDrag* hit, std::optional<ViewValue>, std::optional<std::string>, bool weak) {
        report->hit = hit;
        report->weak = weak;
        ++report->count;
      });
    }
    return d;
  }
  void Drag(Vec2 from, Vec2 to) {
    TouchDown(from.x, from.y);
    TouchMove(to.x, to.y);
    TouchUp(to.x, to.y);
  }
  // Optional so that a test can destroy the manager while a drag is still alive.
  std::optional<UiDragMgr> mgr{std::in_place};
};

TEST_F(UiDragTest, WeakFlagBelowFortyPoints) {
  Report r;
  auto dst = MakeDrag(AddBox(0, 0), 2);  // under the source: any release on it hits
  static_cast<Widget*>(dst->GetUi())->setContentSize(Size(300, 300));
  auto src = MakeDrag(AddBox(0, 0), 1, &r);
  // From 10 to 49 is 39 points, which is weak; the next drag covers exactly 40 and no longer is.
  Drag({10, 10}, {49, 10});
  EXPECT_EQ(r.hit, dst.get());
  EXPECT_TRUE(r.weak);
  Drag({10, 10}, {50, 10});
  EXPECT_EQ(r.count, 2);
  EXPECT_FALSE(r.weak);
  EXPECT_EQ(src->GetUi()->getParent(), &ui());
  EXPECT_EQ(src->GetUi()->getPosition(), Vec2(0, 0));
}

TEST_F(UiDragTest, MissFliesBackInPointTwoSeconds) {
  Report r;
  auto src = MakeDrag(AddBox(0, 0), 1, &r);
  Drag({10, 10}, {500, 500});
  EXPECT_TRUE(src->IsFlyingBack());
  // The miss is reported when the flight ends, not at the release.
  EXPECT_EQ(r.count, 0);
  Advance(0.2);
  EXPECT_EQ(r.count, 1);
  EXPECT_EQ(r.hit, nullptr);
  EXPECT_EQ(src->GetUi()->getParent(), &ui());

  src->SetIsFlybackOnHitNothing(false);
  // With the flight switched off the report comes at the release, with no time passing.
  Drag({10, 10}, {500, 500});
  EXPECT_EQ(r.count, 2);
}

TEST_F(UiDragTest, LockedOrOwnNodeIsAMissAndFirstRegisteredWins) {
  Report r;
  auto src = MakeDrag(AddBox(0, 0), 1, &r);
  src->SetIsFlybackOnHitNothing(false);
  auto locked = MakeDrag(AddBox(300, 300), 2);
  locked->SetIsLock(true);
  Drag({10, 10}, {350, 350});
  EXPECT_EQ(r.hit, nullptr);
  Drag({10, 10}, {20, 20});  // over its own node
  EXPECT_EQ(r.hit, nullptr);

  auto first = MakeDrag(AddBox(600, 0), 3);
  auto second = MakeDrag(AddBox(620, 0), 4);
  ViewValue got;
  first->BindOnHit([&](Node*, ViewValue v, std::string area, Vec2) {
    got = v;
    EXPECT_EQ(area, "area1");
  });
  // The boxes cover 600 to 700 and 620 to 720, so x = 650 lies in both and the order of
  // registration decides.
  EXPECT_EQ(mgr->GetHitUiDrag(src.get(), Vec2(650, 50)).first, first.get());
  Drag({10, 10}, {650, 50});
  EXPECT_EQ(r.count, 3);
  EXPECT_EQ(r.hit, first.get());
  // The target's handler receives the source's data and area name, not its own.
  EXPECT_EQ(got["id"].AsInt(), 1);
  // The left edge itself is outside the box, so this is a miss.
  Drag({10, 10}, {600, 50});  // exactly on the first's left edge, left of the second
  EXPECT_EQ(r.hit, nullptr);
}

TEST_F(UiDragTest, RegistryTeardownReleasesDrags) {
  EXPECT_THROW(UiDragMgr second, SingletonTwice);
  EXPECT_TRUE(LogHas("[UiDragMgr] Attemp to create a singleton twice !"));
  auto d = MakeDrag(AddBox(0, 0), 1);
  // Destroying the manager makes the drag let go of its widget, although the drag object lives on.
  mgr.reset();
  EXPECT_EQ(d->GetUi(), nullptr);
}
}  // namespace
