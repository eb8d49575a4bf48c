// The story player: lines through the dialog, movies with their sprites, camera cuts and pans,
// the end in its order, the trigger entries with their battle switches, notices and walks, the
// dropped start, and the screen shakes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "config/server/story_trigger_tables.h"
#include "core/core_consts.h"
#include "core/story_player.h"
#include "core_host.h"
#include "platform/host/game_scene.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/move_cache.h"
#include "runtime/view/view_manager.h"

namespace {

// The dialog as the player sees it: it shows lines, hides its content during camera moves and
// takes taps only while its content shows.
class FakeDialog : public StoryDialogApi {
 public:
  bool IsOpen() const override { return open; }
  void Open() override {
    open = true;
    ++opens;
  }
  void DoDialog(const StoryLine* line) override {
    if (!line) {
      open = false;
      if (end) end();
      return;
    }
    shown.push_back(line->action);
    root = true;
  }
  void SetShowRoot(bool show) override { root = show; }
  void SetNextCallBack(std::function<void()> fn) override { next = std::move(fn); }
  void SetEndCallBack(std::function<void()> fn) override { end = std::move(fn); }
  // A tap on the dialog (or its countdown running out).
  void Tap() {
    if (open && root && next) next();
  }
  bool open = false, root = true;
  int opens = 0;
  std::vector<std::string> shown;
  std::function<void()> next, end;
};

// The auto-battle controller as the story triggers use it.
class FakeGuaji : public GuajiOperate {
 public:
  FakeGuaji() { Instance = this; }
  ~FakeGuaji() override { Instance = nullptr; }
  void SetGuajiType(GuajiType t) override { GuajiCache::guaji_type = t; }
  void MoveToPos(int scene_id, int x, int y, int range, int) override {
    walks.push_back({scene_id, x, y, range, static_cast<int>(MoveCache::param1), static_cast<int>(MoveCache::end_type)});
  }
  bool IsInMonsterDieDelay() const override { return false; }
  SceneObj* SelectCommonAtkTarget(bool) override { return nullptr; }
  std::vector<std::vector<int>> walks;
};

StoryLine Line(const char* action, std::optional<int> camera = std::nullopt) {
  StoryLine l;
  l.action = action;
  l.camera_tag = camera;
  return l;
}

std::shared_ptr<const StoryList> Stories() {
  auto list = std::make_shared<StoryList>();
  (*list)[1] = Story{{Line("一"), Line("二")}, false, {}};
  (*list)[2] = Story{{Line("再来")}, false, {}};
  // A movie: the player, sprite 1 straight above the player, sprite 2, a tag without a sprite.
  (*list)[13] = Story{{Line("看", -1), Line("龙", 1), Line("风", 2), Line("无", 7)},
                      true,
                      {{2001, 4, 20, 10, true}, {2002, 0, 30, 30, false}}};
  // A movie that starts on a sprite.
  (*list)[14] = Story{{Line("龙", 1)}, true, {{2001, 4, 20, 10, true}}};
  return list;
}

std::shared_ptr<const StoryTriggerConfig> Triggers() {
  auto t = std::make_shared<StoryTriggerConfig>();
  StoryTriggerRow walk;
  walk.story_index = 1;
  walk.endFindPath = {3, 40, 41, 9001};
  t->TaskStart_Stroy[10] = walk;
  StoryTriggerRow walk_npc = walk;
  walk_npc.end_type = static_cast<int>(MoveEndType::NpcTask);
  t->TaskStart_Stroy[11] = walk_npc;
  t->TaskStart_Stroy[12].story_index = 99;  // a story the table does not have
  t->TaskEnd_Stroy[10].story_index = 1;
  StoryTriggerRow die;
  die.story_index = 1;
  die.StartGuideId = 5;
  die.openView = {"Role", "2"};
  t->Monster_Die_Story[7001] = die;
  t->FubenEnd_Stroy[3].story_index = 1;
  t->FubenEnd_Stroy[4] = StoryTriggerRow{};  // a row without a story
  t->Scene_story[5].story_index = 1;
  return t;
}

class StoryTest : public CoreHost {
 protected:
  StoryTest() {
    STORY_LIST = Stories();
    StoryTriggerTables = Triggers();
    views_ = std::make_unique<ViewManager>();
    vo_ = std::make_unique<GameVoManager>();
    vo_->GetMainRoleVo().pos_x = 20;
    vo_->GetMainRoleVo().pos_y = 5;
    maps().ChangeScene(1);
    maps().OnLoadingSceneQuit();
    maps().setViewCenterPoint(777, 555);
    player_ = std::make_unique<StoryPlayer>();
    player_->SetDialog(&dialog_);
    StoryPlayer::services.story_oper_req = [this](int t, int o, int p) { notices.push_back({t, o, p}); };
    StoryPlayer::services.start_guide = [this](int id) { guides.push_back(id); };
    StoryPlayer::services.stop_main_role = [this] { ++stops; };
    GuajiCache::guaji_type = GuajiType::Auto;
  }
  ~StoryTest() override {
    StoryPlayer::services = {};
    player_.reset();
    vo_.reset();
    views_.reset();
    STORY_LIST.reset();
    StoryTriggerTables.reset();
    GuajiCache::guaji_type = GuajiType::None;
    MoveCache::Reset();
  }
  StoryPlayer& player() { return *player_; }
  Vec2 Camera() const { return HandleGameMapHandler->GetViewCenterPoint(); }
  Vec2 Raised(Vec2 p) const { return Vec2(p.x, p.y + static_cast<float>(COMMON_CONSTS::SCENE_CAMERA_OFFSET_Y)); }
  Vec2 Tile(int x, int y) const { return RenderUnit::LogicToWorld(Vec2(static_cast<float>(x), static_cast<float>(y))); }
  // Taps until the story ends or `limit` taps, stepping frames for the pans.
  void PlayThrough(int limit = 10) {
    for (int i = 0; i < limit && player().GetIsStoring(); ++i) {
      dialog_.Tap();
      Advance(2);
    }
  }

  FakeDialog dialog_;
  FakeGuaji guaji_;
  std::vector<std::vector<int>> notices;
  std::vector<int> guides;
  int stops = 0;

 private:
  std::unique_ptr<ViewManager> views_;
  std::unique_ptr<GameVoManager> vo_;
  std::unique_ptr<StoryPlayer> player_;
};

TEST_F(StoryTest, LinesPlayInOrderAndTheEndRunsTheCallsThenTheCallback) {
  std::vector<std::string> order;
  EXPECT_FALSE(player().StartStory(50, [&] { order.push_back("never"); }));
  ASSERT_TRUE(player().StartStory(1, [&] { order.push_back("end"); }));
  player().RegisterCall([&] { order.push_back("call"); });
  EXPECT_TRUE(StoryPlayer::IsStoring());
  EXPECT_FALSE(player().StartStory(2)) << "one story at a time";
  EXPECT_EQ(dialog_.shown, (std::vector<std::string>{"一"}));
  dialog_.Tap();
  dialog_.Tap();
  EXPECT_EQ(dialog_.shown, (std::vector<std::string>{"一", "二"}));
  EXPECT_FALSE(player().GetIsStoring());
  EXPECT_EQ(order, (std::vector<std::string>{"call", "end"}));
  // Not a movie: the camera never moved.
  EXPECT_EQ(Camera(), Vec2(777, 555));
}

TEST_F(StoryTest, ASecondStoryFromTheEndCallbackStartsAtOnce) {
  ASSERT_TRUE(player().StartStory(1, [&] { EXPECT_TRUE(player().StartStory(2)); }));
  PlayThrough(2);
  EXPECT_TRUE(player().GetIsStoring());
  EXPECT_EQ(player().GetStoryId(), 2);
  EXPECT_EQ(dialog_.shown.back(), "再来");
  player().StopStory();
  EXPECT_FALSE(player().GetIsStoring());

  // Skipping the first story ends it alone: the second, started by its end, plays on.
  ASSERT_TRUE(player().StartStory(1, [&] { EXPECT_TRUE(player().StartStory(2)); }));
  player().StopStory();
  EXPECT_TRUE(player().GetIsStoring());
  EXPECT_EQ(player().GetStoryId(), 2);
  player().StopStory();
  EXPECT_FALSE(player().GetIsStoring());
}

TEST_F(StoryTest, AMovieCutsToThePlayerThenPansToItsSprites) {
  ASSERT_TRUE(player().StartStory(13));
  const Vec2 role = Tile(20, 5);
  // The first line aims at the player: a cut, no pan.
  EXPECT_EQ(Camera(), Raised(role));
  EXPECT_FALSE(player().IsPanning());
  EXPECT_EQ(dialog_.shown, (std::vector<std::string>{"看"}));
  std::vector<Node*> sprites = player().GetMovieSprites();
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_TRUE(sprites[0]->isVisible());
  EXPECT_FALSE(sprites[1]->isVisible());
  EXPECT_EQ(sprites[0]->getParent(), scene().GetRenderGroup(GRQ_SCENE_OBJ));

  // Sprite 1 stands straight above the player: the pan goes up one screen width a second.
  dialog_.Tap();
  EXPECT_TRUE(player().IsPanning());
  EXPECT_FALSE(dialog_.root);
  const Vec2 up = Tile(20, 10);
  const float dist = std::fabs(up.y - role.y);
  ASSERT_GT(dist, 0);
  Advance(dist / 1136 / 2);
  EXPECT_FLOAT_EQ(Camera().x, role.x);
  EXPECT_GT(Camera().y, Raised(role).y);
  EXPECT_LT(Camera().y, Raised(up).y);
  dialog_.Tap();  // ignored during the pan
  EXPECT_EQ(dialog_.shown.size(), 1u);
  Advance(dist / 1136);
  EXPECT_FALSE(player().IsPanning());
  EXPECT_EQ(Camera(), Raised(up));
  EXPECT_EQ(dialog_.shown.back(), "龙");

  // On to sprite 2, then a tag without a sprite shows at once.
  dialog_.Tap();
  Advance(2);
  EXPECT_EQ(Camera(), Raised(Tile(30, 30)));
  EXPECT_EQ(dialog_.shown.back(), "风");
  dialog_.Tap();
  EXPECT_EQ(dialog_.shown.back(), "无");
  EXPECT_TRUE(LogHas("camera_tag names no movie sprite"));

  // After the last line the camera comes back to the player before the story ends.
  Vec2 at_end;
  player().RegisterCall([&] { at_end = Camera(); });
  dialog_.Tap();
  EXPECT_TRUE(player().GetIsStoring());
  Advance(2);
  EXPECT_FALSE(player().GetIsStoring());
  EXPECT_EQ(at_end, Raised(role));
  EXPECT_EQ(sprites.size(), 2u);
  EXPECT_TRUE(player().GetMovieSprites().empty());
  EXPECT_EQ(scene().GetRenderGroup(GRQ_SCENE_OBJ)->getChildrenCount(), 0u);
}

TEST_F(StoryTest, AMovieStartingOnASpritePansFromTheCurrentCentre) {
  const Vec2 start = Camera();
  ASSERT_TRUE(player().StartStory(14));
  EXPECT_TRUE(player().IsPanning());
  RunFrames(1);
  // The first frame stays near the centre the camera had: no jump by the raise.
  EXPECT_LT(std::fabs(Camera().y - start.y), 30);
  Advance(3);
  EXPECT_EQ(Camera(), Raised(Tile(20, 10)));
}

TEST_F(StoryTest, TriggerEntriesSwitchTheBattleAndAnswer) {
  struct Case {
    const char* name;
    std::function<bool(std::function<void()>)> start;
    GuajiType after;
  } cases[] = {
      {"TaskStart", [&](auto cb) { return player().TaskStart(10, cb); }, GuajiType::None},
      {"TaskEnd", [&](auto cb) { return player().TaskEnd(10, cb); }, GuajiType::Auto},
      {"FubenEnd", [&](auto cb) { return player().FubenEnd(3, cb); }, GuajiType::Auto},
      {"EnterScene", [&](auto cb) { return player().EnterScene(5, cb); }, GuajiType::Auto},
  };
  for (const Case& c : cases) {
    GuajiCache::guaji_type = GuajiType::Auto;
    int called = 0;
    ASSERT_TRUE(c.start([&] { ++called; })) << c.name;
    EXPECT_EQ(GuajiCache::guaji_type, GuajiType::None) << c.name;
    EXPECT_EQ(called, 0) << c.name;
    PlayThrough();
    EXPECT_EQ(called, 1) << c.name;
    EXPECT_EQ(GuajiCache::guaji_type, c.after) << c.name;
  }
  // Without a row: false; the dungeon's end calls back at once, also for a row without a story.
  int called = 0;
  EXPECT_FALSE(player().TaskStart(77, [&] { ++called; }));
  EXPECT_FALSE(player().TaskEnd(77, [&] { ++called; }));
  EXPECT_FALSE(player().EnterScene(77, [&] { ++called; }));
  EXPECT_EQ(called, 0);
  EXPECT_FALSE(player().FubenEnd(77, [&] { ++called; }));
  EXPECT_FALSE(player().FubenEnd(4, [&] { ++called; }));
  EXPECT_EQ(called, 2);
  EXPECT_FALSE(player().GetIsStoring());
}

TEST_F(StoryTest, AMonsterDeathStoryTellsTheServerAndStartsItsGuideAndWindow) {
  GuajiCache::guaji_type = GuajiType::Auto;
  player().MonsterDie(7001);
  EXPECT_TRUE(player().GetIsStoring());
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::None);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(notices, (std::vector<std::vector<int>>{{StorType::monsterDieType, 1, 7001}}));
  PlayThrough();
  EXPECT_EQ(notices, (std::vector<std::vector<int>>{{StorType::monsterDieType, 1, 7001}, {StorType::monsterDieType, 2, 7001}}));
  EXPECT_EQ(guides, (std::vector<int>{5}));
  EXPECT_TRUE(LogHas("Role"));  // no such window here: the manager logs the name
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::Auto);

  notices.clear();
  player().EnterScene(5);
  PlayThrough();
  EXPECT_EQ(notices, (std::vector<std::vector<int>>{{StorType::entSceneType, 1, 5}, {StorType::entSceneType, 2, 5}}));
}

TEST_F(StoryTest, ATaskStoryWalksAtItsEnd) {
  ASSERT_TRUE(player().TaskStart(10));
  PlayThrough();
  ASSERT_EQ(guaji_.walks.size(), 1u);
  EXPECT_EQ(guaji_.walks[0], (std::vector<int>{3, 40, 41, 1, 9001, static_cast<int>(MoveEndType::FightByMonsterId)}));
  ASSERT_TRUE(player().TaskStart(11));
  PlayThrough();
  ASSERT_EQ(guaji_.walks.size(), 2u);
  EXPECT_EQ(guaji_.walks[1].back(), static_cast<int>(MoveEndType::NpcTask));
}

TEST_F(StoryTest, AStartThatIsDroppedLeavesTheBattleAndTheServerAlone) {
  ASSERT_TRUE(player().StartStory(2));
  GuajiCache::guaji_type = GuajiType::Auto;
  int called = 0;
  EXPECT_FALSE(player().TaskStart(10, [&] { ++called; }));
  player().MonsterDie(7001);
  EXPECT_FALSE(player().EnterScene(5));
  EXPECT_FALSE(player().FubenEnd(3, [&] { ++called; }));
  EXPECT_EQ(called, 1);  // the dungeon's end does not wait for a story that never plays
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::Auto);
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(stops, 0);
  player().StopStory();
  // A row whose story is not in the table is the same.
  EXPECT_FALSE(player().TaskStart(12));
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::Auto);
  EXPECT_TRUE(LogHas("story 99 is not in the story table"));
}

TEST_F(StoryTest, ShakesStepThroughTheirTableAndEndAtTheOrigin) {
  GameScene& core = scene();
  core.setPosition(0, 0);
  player().ActShake(1);
  player().ActShake(2);  // ignored: one shake at a time
  std::vector<Vec2> seen;  // each new place of the core scene
  Vec2 last = core.getPosition();
  for (int frame = 0; frame < 120 && player().IsShaking(); ++frame) {
    Step(0.01);
    if (core.getPosition() != last) seen.push_back(last = core.getPosition());
  }
  EXPECT_FALSE(player().IsShaking());
  EXPECT_EQ(seen, StoryPlayer::ShakeTable(1));
  EXPECT_EQ(StoryPlayer::ShakeTable(1).size(), 12u);
  EXPECT_EQ(core.getPosition(), Vec2(0, 0));

  // Steps 0.05 s apart: 12 steps, then one more that ends it.
  player().ActShake(1);
  double start = Now();
  while (player().IsShaking()) Step(0.01);
  EXPECT_NEAR(Now() - start, 13 * 0.05, 0.08);

  const std::vector<Vec2>& t4 = StoryPlayer::ShakeTable(4);
  ASSERT_EQ(t4.size(), 121u);
  EXPECT_EQ(t4[1], Vec2(2, 3));
  for (int step : {30, 35, 66, 70, 101, 105, 121}) EXPECT_EQ(t4[step - 1], Vec2(0, 0)) << step;
  for (const Vec2& p : t4) EXPECT_TRUE(std::fabs(p.x) <= 3 && std::fabs(p.y) <= 3);
  EXPECT_EQ(StoryPlayer::ShakeTable(2).size(), 23u);
  EXPECT_EQ(StoryPlayer::ShakeTable(3).size(), 17u);
  player().ActShake(9);  // no such table: the shake ends at its first step
  Step(0.06);
  EXPECT_FALSE(player().IsShaking());
}

TEST_F(StoryTest, ABornEffectPlaysAtTheTileAndGoesWhenDone) {
  EXPECT_EQ(player().ActBornEffect(3, 4, 0), nullptr);
  AnimateSprite* fx = player().ActBornEffect(3, 4, 301, 1, 0.1, 2.f);
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->getParent(), scene().GetRenderGroup(GRQ_SCENE_OBJ));
  EXPECT_EQ(fx->getPosition(), Tile(3, 4));
  EXPECT_FLOAT_EQ(fx->getScaleX(), 2);
}

}  // namespace
