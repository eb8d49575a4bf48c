// The moments the server scripts in dungeons, in the running client: the companion story pair and
// its guide, the transformation story with its icon, the auto-battle that comes back after the
// server's word, and the city-war plot's walk and its prompt that confirms by itself.
#include <gtest/gtest.h>

#include "config/server/city_war_plot_table.h"
#include "core/story_player.h"
#include "game/common/alert.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/guide/guide_ctrl.h"
#include "runtime/models/move_cache.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

namespace {

using StoryHooksWorld = WorldFixture;

// Sends server messages to a client that has entered the world, waits with RunUntil for the story,
// guide, auto-battle or prompt they set off, and checks through Received what the client sent
// back. Sync comes before a check that nothing was sent, so that a message still on its way is not
// missed. Playing asks IsStoring before it touches the player's story id.
bool Playing(int story) { return StoryPlayer::IsStoring() && StoryPlayer::Instance->GetStoryId() == story; }

TEST_F(StoryHooksWorld, TheCompanionPairTellsTheServerBetweenItsStoriesAndEndsInItsGuide) {
  ASSERT_TRUE(EnterWorld({.account = "story_hooks1"})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(SendMsg("SCShowMarsStory"));
  ASSERT_TRUE(RunUntil([] { return Playing(FubenCtrl::kMarsStoryFirst); }));
  ASSERT_TRUE(Sync());
  EXPECT_TRUE(Received("CSShowMarsStory").empty());
  StoryPlayer::Instance->StopStory();
  // Ending the first story is what starts the second, and the server is told once in between; the
  // empty check above rules out an earlier message.
  ASSERT_TRUE(RunUntil([] { return Playing(FubenCtrl::kMarsStorySecond); }));
  ASSERT_TRUE(RunUntil([this] { return Received("CSShowMarsStory").size() == 1; }));
  StoryPlayer::Instance->StopStory();
  ASSERT_TRUE(RunUntil([] { return GuideCtrl::Instance->is_guideing && GuideCtrl::Instance->guide_id == FubenCtrl::kMarsGuide; }));
}

TEST_F(StoryHooksWorld, OnlyTheTransformationStoryPlaysAndItsEndShowsTheIconBackground) {
  ASSERT_TRUE(EnterWorld({.account = "story_hooks2"})) << failure();
  ASSERT_TRUE(PassWelcome());
  Node* annex = ViewManager::Instance->GetUiNode(ViewName::MainUi, NodeName::HuaSheAnnex).first;
  ASSERT_NE(annex, nullptr);
  // Hidden by hand, so that its showing at the end can only come from the story ending.
  annex->setVisible(false);
  ASSERT_TRUE(SendMsg("SCStoryIndexInfo", {{"nStoryIndex", 17}}));
  // The index is sent as text here and must still match; 17 before it must start nothing that
  // blocks this story.
  ASSERT_TRUE(SendMsg("SCStoryIndexInfo", {{"nStoryIndex", "18"}}));
  ASSERT_TRUE(RunUntil([] { return Playing(FubenCtrl::kTransformStory); }));
  EXPECT_FALSE(annex->isVisible());
  StoryPlayer::Instance->StopStory();
  ASSERT_TRUE(RunUntil([&] { return annex->isVisible(); }));
}

TEST_F(StoryHooksWorld, TheServerSwitchesAutoBattleOnAndWalksToThePlotThatConfirmsItself) {
  ASSERT_TRUE(EnterWorld({.account = "story_hooks3"})) << failure();
  ASSERT_TRUE(PassWelcome());
  GuajiCtrl::Instance->SetGuajiType(GuajiType::None);
  ASSERT_TRUE(SendMsg("SCAutomaticFightingRet"));
  ASSERT_TRUE(RunUntil([] { return FubenCtrl::Instance->IsDelayPending(); }));
  // Checked while the delay is still pending: the message must not switch auto-battle on at once.
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::None);
  ASSERT_TRUE(RunUntil([] { return GuajiCache::guaji_type == GuajiType::Auto; }));

  // The walk to the plot switches auto-battle off first.
  ASSERT_TRUE(SendMsg("SCWityWarPlotInfo", {{"type", 1}}));
  ASSERT_TRUE(RunUntil([] { return GuajiCache::guaji_type == GuajiType::None && MoveCache::scene_id == CityWarPlotConfig->outsideSceneId; }));
  EXPECT_EQ(std::make_pair(MoveCache::x, MoveCache::y),
            std::make_pair(CityWarPlotConfig->enterTeleport[0], CityWarPlotConfig->enterTeleport[1]));

  // The prompt, left unanswered, confirms by itself after 5 s.
  ASSERT_TRUE(SendMsg("SCWityWarPlotInfo", {{"type", 2}}));
  Alert* prompt = FubenCtrl::Instance->GetWityAlert();
  ASSERT_TRUE(RunUntil([&] { return prompt->IsOpen(); }));
  // 4 s is short of the 5 s limit and must send nothing; the further 1.5 s makes 5.5 s and passes
  // it.
  Advance(4);
  ASSERT_TRUE(Sync());
  EXPECT_TRUE(Received("CSWityWarPlotFubenReq").empty());
  Advance(1.5);
  ASSERT_TRUE(RunUntil([this] { return Received("CSWityWarPlotFubenReq").size() == 1; }));
  EXPECT_EQ(Received("CSWityWarPlotFubenReq")[0]["fields"]["operType"], 1);
  EXPECT_FALSE(prompt->IsOpen());
}

}  // namespace
