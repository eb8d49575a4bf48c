// The interface particle emitter: the description file, the placeholder when it is missing or
// unreadable, the trail a moving emitter leaves, the end of a timed emission, and drawing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/host/particle_system.h"
#include "platform/scene/actions.h"
#include "support/platform_host.h"

namespace {

// Builds particle emitters from description files, moves time on with Advance, and checks the
// parsed config, the live particles, the draw commands and the log. The tests write their own
// descriptions through Write, which records each path in files_ so that the destructor can delete
// it after the test. Plist wraps bare key and value pairs into a well-formed document, while cases
// about broken input pass their raw text to Write instead.
class UiParticleTest : public PlatformTestHost {
 protected:
  ~UiParticleTest() override {
    for (const auto& f : files_) std::filesystem::remove(f);
  }
  // Writes a description file and returns its absolute path.
  std::string Write(const std::string& text) {
    // The process id keeps test programs running side by side apart, and the count of files
    // written so far keeps names distinct within one test, so the path must be built before the
    // push_back.
    const auto path = std::filesystem::temp_directory_path() /
                      ("particle_" + std::to_string(getpid()) + "_" + std::to_string(files_.size()) + ".plist");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is handed out.
    std::ofstream(path) << text;
    files_.push_back(path);
    return path.string();
  }
  static std::string Plist(const std::string& entries) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + entries + "</dict></plist>";
  }

 private:
  std::vector<std::filesystem::path> files_;
};

TEST_F(UiParticleTest, AMissingFileGivesThePlaceholderQuietly) {
  ParticleSystem* p = ui().addChild(ParticleSystem::create("res/particle/not_shipped.plist"));
  EXPECT_FALSE(p->config().loaded);
  EXPECT_EQ(p->getFile(), "res/particle/not_shipped.plist");
  Advance(0.5);
  EXPECT_GT(p->getParticleCount(), 0u);
  EXPECT_LE(p->getParticleCount(), static_cast<size_t>(p->config().maxParticles));
  EXPECT_FALSE(LogHas("[ParticleSystem]"));
}

TEST_F(UiParticleTest, AMovingEmitterLeavesATrailAndATimedEmissionEnds) {
  // All variances that affect motion, size or lifespan are zero, which makes the counts and
  // positions below predictable.
  const std::string file = Write(Plist(
      "<key>maxParticles</key><real>10</real><key>duration</key><real>1</real>"
      "<key>particleLifespan</key><real>0.5</real><key>particleLifespanVariance</key><real>0</real>"
      "<key>speed</key><real>0</real><key>speedVariance</key><real>0</real>"
      "<key>sourcePositionVariancex</key><real>0</real><key>sourcePositionVariancey</key><integer>0</integer>"
      "<key>startParticleSize</key><real>8</real><key>startParticleSizeVariance</key><real>0</real>"
      "<key>finishParticleSize</key><real>-1</real><key>startColorRed</key><real>1</real>"
      "<key>startColorVarianceRed</key><real>0.5</real><key>textureFileName</key><string>spark.png</string>"
      "<key>emitterType</key><integer>0</integer>"));
  ParticleSystem* p = ui().addChild(ParticleSystem::create(file));
  ASSERT_TRUE(p->config().loaded);
  EXPECT_EQ(p->config().maxParticles, 10);
  EXPECT_EQ(p->config().texture, "spark.png");
  p->runAction(MoveTo::create(0.5, {100, 0}));
  // The emitter covers 100 points in 0.5 s, so it is now near x = 90. No particle has reached its
  // 0.5 s lifespan yet, so the oldest, near 0, is still there to be measured.
  Advance(0.45);
  // Each particle stays where it was sent out, so they spread along the path behind the emitter.
  ASSERT_GE(p->getParticleCount(), 8u);
  EXPECT_LE(p->getParticleCount(), 10u);
  float lo = 1e9f, hi = -1e9f;
  for (size_t i = 0; i < p->getParticleCount(); ++i) {
    lo = std::min(lo, p->getParticlePosition(i).x);
    hi = std::max(hi, p->getParticlePosition(i).x);
  }
  EXPECT_LT(lo, 20);
  EXPECT_GT(hi, 80);
  // Drawn where they are, in the node's own space: one square each, the size kept to the end.
  DrawList list;
  p->visit(list, AffineTransform{}, 255, false, nullptr);
  ASSERT_EQ(list.size(), p->getParticleCount());
  const DrawCommand& first = list.commands[0];
  const Vec2 at = p->getParticlePosition(0);
  // The square is centred on its particle: its origin lies half the size, 8 / 2 = 4, to the left.
  // Subtracting the node's x turns the particle's position into the node's own space.
  EXPECT_NEAR(first.local.origin.x + 4, at.x - p->getPositionX(), 1e-3);
  EXPECT_FLOAT_EQ(first.local.size.width, 8);
  EXPECT_EQ(first.color.r, 255);

  // 0.45 + 0.6 = 1.05 s is past the duration of 1 s, so emission has ended. The next 0.5 s reaches
  // 1.55 s, beyond the 1.5 s at which a particle sent out last would expire.
  Advance(0.6);
  EXPECT_FALSE(p->isActive());
  Advance(0.5);
  EXPECT_EQ(p->getParticleCount(), 0u);
  p->resetSystem();
  Advance(0.2);
  EXPECT_GT(p->getParticleCount(), 0u);
}

TEST_F(UiParticleTest, UnreadableDescriptionsFallBackWithALogLine) {
  struct Case {
    const char* name;
    std::string text;
    bool loaded;
    // An empty string means that the log is not checked for this case.
    const char* log;
  };
  const std::vector<Case> cases = {
      {"not XML", "<plist><dict><key>maxParticles", false, "cannot read"},
      {"no dictionary", "<plist><array/></plist>", false, "no <plist><dict>"},
      {"a value that is not a number", Plist("<key>maxParticles</key><string>many</string>"), true, "not numbers"},
      {"a count past the cap", Plist("<key>maxParticles</key><real>1e9</real>"), true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, a line logged by an earlier case could satisfy the check.
    ClearLog();
    ParticleSystem* p = ui().addChild(ParticleSystem::create(Write(c.text)));
    EXPECT_EQ(p->config().loaded, c.loaded);
    EXPECT_LE(p->config().maxParticles, ParticleConfig::kMaxParticles);
    if (*c.log) {
      EXPECT_TRUE(LogHas(c.log));
    }
    Advance(0.1);  // still emits
    EXPECT_GT(p->getParticleCount(), 0u);
  }
  ClearLog();
  // The first ".." cancels "res" and the second climbs above the starting folder, so the load is
  // refused.
  EXPECT_FALSE(LoadParticleConfig("res/../../etc/passwd").loaded);
  EXPECT_TRUE(LogHas("leaves the assets folder"));
}

}  // namespace
