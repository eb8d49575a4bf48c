/*
 * Drives the platform host through its fixture and checks image loading, the texture cache, zone
 * maps with path search, the camera, and frame animations. Failures are staged first, with
 * images().Fail or bad text, and then read back from callbacks, node state or the log. Time moves
 * when a test calls Step, RunFrames or Advance, so async loads and animations are checked only
 * after such a call. The caption test adds a base that writes its files and sets an environment
 * variable, and that has to be done before the host is built.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/host/animate_sprite.h"
#include "platform/host/game_map.h"
#include "platform/scene/stand_in.h"
#include "support/platform_host.h"

#include <unistd.h>

namespace {

using HostTest = PlatformTestHost;

// An assets folder of the two caption files, in place before the host is made (which reads them).
struct CaptionAssets {
  // The body can use dir because member initialisers run before it. both.png stands in both files
  // with different words, so the test can tell which file wins.
  CaptionAssets() {
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the host reads it.
    std::ofstream(dir + "/stand_in_captions.json") << R"({"res/xui/a/title.png": "手写", "res/xui/a/both.png": "手写"})";
    std::ofstream(dir + "/stand_in_captions_tables.json")
        << R"({"res/xui/a/tab_1_normal.png": "每日充值", "res/xui/a/both.png": "生成", "res/xui/a/bad.png": 5})";
    // The last argument 1 replaces a value already set in the environment.
    setenv("CLIENT_ASSETS_DIR", dir.c_str(), 1);
  }
  // Bases are destroyed in reverse order, so the host is gone before its folder is removed.
  ~CaptionAssets() {
    unsetenv("CLIENT_ASSETS_DIR");
    std::filesystem::remove_all(dir);
  }
  // The process id keeps test processes that run at the same time out of each other's folder.
  std::string dir = (std::filesystem::temp_directory_path() / ("captions_" + std::to_string(::getpid()))).string();
};
// The order of the bases matters: CaptionAssets is built first, so the files and the variable
// exist when the host's constructor runs.
class CaptionHostTest : public CaptionAssets, public PlatformTestHost {};

// The words of the layouts' images (kept by hand) and of the images the tables name (written by
// the table generator) both reach the stand-ins; an image both name keeps the hand-kept words,
// and an entry that is not a text is left out.
TEST_F(CaptionHostTest, BothCaptionFilesReachTheStandIns) {
  EXPECT_EQ(StandInCaptionOf("res/xui/a/title.png"), "手写");
  EXPECT_EQ(StandInCaptionOf("res/xui/a/tab_1_normal.png"), "每日充值");
  EXPECT_EQ(StandInCaptionOf("res/xui/a/both.png"), "手写");
  EXPECT_EQ(StandInCaptionOf("res/xui/a/bad.png"), "");
}

TEST_F(HostTest, LoaderCountsLoadsAndReleasesOnePerCall) {
  EXPECT_TRUE(loader().load("res/xui/common.png"));
  EXPECT_TRUE(loader().load("res/xui/common.png"));
  EXPECT_EQ(loader().getRefCount("res/xui/common.png"), 2);
  EXPECT_TRUE(loader().release("res/xui/common.png"));
  // The count went from 2 to 1, so this sweep must spare the texture.
  loader().freeUnused(true);
  EXPECT_NE(textures().find("res/xui/common.png"), nullptr);  // one load is left
  EXPECT_TRUE(loader().release("res/xui/common.png"));
  // Both loads are paid back by now; a release too many is refused and reported as false.
  EXPECT_FALSE(loader().release("res/xui/common.png"));
  loader().freeUnused(true);
  EXPECT_EQ(textures().find("res/xui/common.png"), nullptr);
}

// An async load is named by its path and the id loadAsync returned, and abort needs both.
TEST_F(HostTest, AsyncLoadCompletesOnALaterFrameAndAbortSilencesIt) {
  std::vector<std::string> done;
  auto cb = [&](const std::string& path, bool ok, TexturePtr tex) {
    done.push_back(path + (ok ? ":ok" : ":fail"));
    if (ok) {
      EXPECT_NE(tex, nullptr);
    }
  };
  images().Fail("res/xui/broken.png");
  loader().loadAsync("res/xui/bag.png", cb);
  int aborted = loader().loadAsync("res/xui/role.png", cb);
  loader().loadAsync("res/xui/broken.png", cb);
  // No callback runs from inside loadAsync, so a caller can finish its own setup first.
  EXPECT_TRUE(done.empty());
  EXPECT_TRUE(loader().abort("res/xui/role.png", aborted));
  Step(1.0 / 60);
  // Callbacks come in the order of the requests, and the aborted load reports neither success nor
  // failure.
  EXPECT_EQ(done, (std::vector<std::string>{"res/xui/bag.png:ok", "res/xui/broken.png:fail"}));
  // Only the load that succeeded holds a reference; a failed or aborted one leaves nothing to
  // release.
  EXPECT_EQ(loader().getRefCount("res/xui/bag.png"), 1);
  EXPECT_EQ(loader().getRefCount("res/xui/broken.png"), 0);
  EXPECT_EQ(loader().getRefCount("res/xui/role.png"), 0);
}

TEST_F(HostTest, HeldAsyncLoadsWaitForTheTest) {
  int n = 0;
  loader().HoldAsync(true);
  loader().loadAsync("a.png", [&](const std::string&, bool, TexturePtr) { ++n; });
  RunFrames(5);
  EXPECT_EQ(n, 0);
  loader().HoldAsync(false);
  Step(1.0 / 60);
  EXPECT_EQ(n, 1);
}

TEST_F(HostTest, TextureCacheTotalsRemovesUnusedAndLists) {
  images().Add("res/a.png", 16, 16);
  textures().DeclareSize("res/b.png", 32, 8);
  auto keep = Sprite::create("res/a.png");
  { auto gone = Sprite::create("res/b.png"); }
  // Four bytes a pixel: 1024 for the 16x16 image and 1024 for the declared 32x8 one. The second
  // still counts although its sprite has died, until removeUnused drops it.
  EXPECT_EQ(textures().GetTotalBytes(), 16u * 16 * 4 + 32u * 8 * 4);
  EXPECT_EQ(textures().removeUnused(), 1u);
  std::string info = textures().getCachedTextureInfo();
  EXPECT_NE(info.find("\"res/a.png\""), std::string::npos);
  EXPECT_EQ(info.find("res/b.png"), std::string::npos);
  EXPECT_NE(info.find("TextureCache: 1 textures"), std::string::npos);
}

// Five columns by four rows. Column 2 is the wall: the values 1 and 3 block, while the 2 in the
// last row lets a path through.
constexpr const char* kMap = R"(<map>
  <width>320</width><height>160</height>
  <logic_width>5</logic_width><logic_height>4</logic_height>
  <zones>
    0 0 1 0 0
    0 0 1 0 0
    0 0 3 0 0
    0 0 2 0 0
  </zones>
</map>)";

// FindPath returns the number of tiles on the way, start and goal included, or 0 when there is
// none. The detour of 9 is (0,0), (1,1), (1,2), (1,3), (2,3), (3,3), (3,2), (3,1), (4,0); cutting
// the wall's corners would give 7.
TEST_F(HostTest, MapZonesAndPathSearch) {
  GameMap* m = GameMap::Create(scene());
  m->Hold();
  ASSERT_TRUE(m->LoadFromText(kMap, "config/map/1.xml"));
  EXPECT_EQ(m->GetLogicWidth(), 5);
  EXPECT_EQ(m->GetLogicHeight(), 4);
  EXPECT_EQ(scene().GetWorldSize(), Size(320, 160));
  EXPECT_EQ(m->GetZoneValue(2, 2), 3);
  EXPECT_EQ(m->GetZoneValue(9, 9), GameMap::kOutside);
  // The wall has one gap at row 3 (shadow only); no corner of the wall may be cut on the way.
  EXPECT_EQ(m->FindPath(0, 0, 4, 0, 0), 9);
  EXPECT_EQ(m->FindPath(1, 1, 1, 1, 5), 1);
  EXPECT_EQ(m->FindPath(0, 0, 4, 0, 2), 0);  // the gap lies outside the range
  EXPECT_EQ(m->FindPath(0, 0, 2, 0, 0), 0);  // goal blocked
  m->SetIgnoreBlock(true);
  // With blocking ignored the way runs straight along row 0, through columns 0 to 4.
  EXPECT_EQ(m->FindPath(0, 0, 4, 0, 0), 5);
  // The reference is taken while m is still valid; giving back the one Hold destroys the map, and
  // m must not be used after that.
  NodeRef ref(m);
  m->Release();
  EXPECT_FALSE(ref);
}

TEST_F(HostTest, MalformedMapsLogAndLeaveAnEmptyMap) {
  GameMap* m = GameMap::Create(scene());
  struct Case {
    const char* xml;
    const char* reason;
  } cases[] = {
      {"<map><width>10", "cannot load map bad.xml"},
      {"<other/>", "no <map> element"},
      {"<map><width>x</width><height>1</height></map>", "bad <width> or <height>"},
      {"<map><width>10</width><height>10</height><logic_width>0</logic_width><logic_height>2</logic_height></map>",
       "sizes must be positive"},
      {"<map><width>10</width><height>10</height><logic_width>99999</logic_width><logic_height>99999</logic_height></map>",
       "too many tiles"},
  };
  for (auto& c : cases) {
    // Cleared for each case, so a reason logged by an earlier one cannot satisfy this check.
    ClearLog();
    EXPECT_FALSE(m->LoadFromText(c.xml, "bad.xml"));
    EXPECT_TRUE(LogHas(c.reason)) << c.xml;
    // A refused map has no tiles, and a path search on it must still answer 0.
    EXPECT_EQ(m->GetLogicWidth(), 0);
    EXPECT_EQ(m->FindPath(0, 0, 1, 1, 0), 0);
  }
  EXPECT_FALSE(m->Load("config/map/999999.xml"));
  EXPECT_TRUE(LogHas("config/map/999999.xml: file not found"));
  // A short zone grid loads, padded with 0, with a log line.
  ClearLog();
  EXPECT_TRUE(m->LoadFromText("<map><width>4</width><height>4</height><logic_width>2</logic_width>"
                              "<logic_height>2</logic_height><zones>1 q</zones></map>",
                              "short.xml"));
  // One row is given where logic_height asks for two, and "q" is not a number.
  EXPECT_TRUE(LogHas("zone grid has 1 of 2 rows and 1 bad"));
  EXPECT_EQ(m->GetZoneValue(0, 0), 1);
  EXPECT_EQ(m->GetZoneValue(1, 1), 0);
}

TEST_F(HostTest, CameraMapsWorldGroupsAndConvertsPoints) {
  SetStageSize(1000, 600);
  GameMap* m = GameMap::Create(scene());
  m->SetViewCenter(2000, 1000);
  m->SetCameraScale(2);
  // The view centre (2000,1000) sits at mid-stage (500,300). The point is 100 to the right of it,
  // doubled by the scale: 500 + 200 = 700.
  Vec2 s = scene().WorldToScreen({2100, 1000});
  EXPECT_NEAR(s.x, 700, 1e-3);
  EXPECT_NEAR(s.y, 300, 1e-3);
  Vec2 w = scene().ScreenToWorld(s);
  EXPECT_NEAR(w.x, 2100, 1e-3);
  // A node in a world group lands where the camera says; UI groups ignore the camera.
  auto obj = Node::create();
  obj->setPosition(2100, 1000);
  Node* o = scene().AddToRenderGroup(std::move(obj), GRQ_SCENE_OBJ);
  EXPECT_NEAR(o->convertToWorldSpace({0, 0}).x, 700, 1e-3);
  scene().removeAllChildren();
  // Clearing the scene empties the groups, yet they can still be asked for afterwards.
  EXPECT_EQ(scene().GetRenderGroup(GRQ_SCENE_OBJ)->getChildrenCount(), 0u);
  EXPECT_NE(scene().GetRenderGroup(GRQ_UI), nullptr);
}

// Records each event as a pair of kind and frame. In the tests below kind 0 is the start, 1 a
// later frame, 2 the end and -1 a failed load. The listener keeps a pointer to this log, so the
// log must outlive the events.
struct EventLog {
  std::vector<std::pair<int, int>> events;
  AnimateSprite::Listener fn() {
    return [this](AnimateSprite*, AnimateEventType k, int f) { events.push_back({static_cast<int>(k), f}); };
  }
};

TEST_F(HostTest, AnimateSpritePlaysFiniteLoopsThenLeavesTheScreen) {
  AnimateSprite::DeclareAnimation("res/effect/1.png", "effect_1", 4, {50, 60});
  auto s = AnimateSprite::create();
  EventLog log;
  s->SetEventListener(log.fn());
  int ended = 0;
  s->SetEndCallback([&](AnimateSprite*) { ++ended; });
  s->SetAnimation("res/effect/1.png", "effect_1", 2, 0.1);
  AnimateSprite* a = ui().addChild(std::move(s));
  EXPECT_EQ(a->getContentSize(), Size(50, 60));
  // 0.35 s at 0.1 s a frame has passed frames 0, 1 and 2 and shows frame 3.
  Advance(0.35);
  EXPECT_EQ(log.events.front(), std::make_pair(0, 0));
  EXPECT_EQ(log.events.back(), std::make_pair(1, 3));
  EXPECT_TRUE(a->isVisible());
  Advance(0.45);  // 8 frames of 0.1 s
  EXPECT_EQ(log.events.back(), std::make_pair(2, 3));
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(a->isVisible());
  size_t n = log.events.size();
  Advance(1.0);
  // A finished animation stays silent, however long time runs on.
  EXPECT_EQ(log.events.size(), n);
  // The first loop's frame 0 is reported as the start, kind 0, so two loops give this pair once.
  EXPECT_EQ(std::count(log.events.begin(), log.events.end(), std::make_pair(1, 0)), 1);  // second loop's frame 0
  // Declarations are static and would otherwise carry over into later tests.
  AnimateSprite::ClearDeclaredAnimations();
}

TEST_F(HostTest, AnimateSpriteEndlessPauseAdvanceAndLoadFailure) {
  auto* endless = ui().addChild(AnimateSprite::create("sheet.png", "run", 200, 0.1));
  auto* held = ui().addChild(AnimateSprite::create("sheet.png", "die", 1, 0.1));
  // Without this a finished run hides the sprite, as the test above shows.
  held->SetPauseOnLastFrame(true);
  auto* late = ui().addChild(AnimateSprite::create("sheet.png", "walk", 10, 0.1));
  late->AdvanceTime(0.25);  // started earlier: resumes at frame 2
  Advance(5.0);
  EXPECT_TRUE(endless->IsPlaying());
  EXPECT_FALSE(held->IsPlaying());
  EXPECT_TRUE(held->isVisible());
  EXPECT_EQ(held->GetFrameIndex(), AnimateSprite::kDefaultFrames - 1);
  // 5.25 s makes 52 whole frames, wrapped by the frame count. The small term keeps a quotient just
  // below a whole number from losing a frame.
  EXPECT_EQ(late->GetFrameIndex(), static_cast<int>((5.0 + 0.25) / 0.1 + 1e-9) % AnimateSprite::kDefaultFrames);

  images().Fail("missing_sheet.png");
  EventLog log;
  auto f = AnimateSprite::create();
  f->SetEventListener(log.fn());
  f->SetAnimation("missing_sheet.png", "x", 1);
  ui().addChild(std::move(f));
  Step(1.0 / 60);
  // The failure is the only event: no start and no frame come before it.
  EXPECT_EQ(log.events, (std::vector<std::pair<int, int>>{{-1, -1}}));
}

TEST_F(HostTest, AnimateSpriteAutoRemoveAndHitTest) {
  auto s = AnimateSprite::create("fx.png", "boom", 1, 0.05);
  s->SetAutoRemove(true);
  AnimateSprite* a = ui().addChild(std::move(s));
  EXPECT_TRUE(a->HitTest({10, 10}));
  EXPECT_FALSE(a->HitTest({-1, 10}));
  // Auto-removal destroys the sprite when its loop ends, so its fate is read through a NodeRef and
  // not through a.
  NodeRef ref(a);
  Advance(1.0);
  EXPECT_FALSE(ref);
}

}  // namespace
