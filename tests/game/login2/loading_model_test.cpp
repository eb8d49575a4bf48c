#include <gtest/gtest.h>

#include <set>

#include "config/text/text_tables.h"
#include "game/login/loading_model.h"
#include "runtime/event_types.h"
#include "support/test_host.h"
#include "support/text_tables_host.h"

namespace {

class LoadingTest : public TestHost {
 protected:
  LoadingTest()
      : loading(LoadingProgress::Hooks{
            [this](double p) { bar = p; },
            [this](const std::string& t) { text = t; },
            [this] { ++alerts; },
            [this] { ++closes; },
            [this] { ++first_enters; },
        }) {
    loading.InitLoadingView();
  }

  TextTablesHost texts;
  int completed = 0, quits = 0, alerts = 0, closes = 0, first_enters = 0;
  double bar = -1;
  std::string text;
  ScopedEvent on_completed{GlobalEventSystem::Bind(LoginEventType::LOADING_COMPLETED, [this] { ++completed; })};
  ScopedEvent on_quit{GlobalEventSystem::Bind(SceneEventType::SCENE_LOADING_STATE_QUIT, [this] { ++quits; })};
  LoadingProgress loading;
};

TEST_F(LoadingTest, DownloadWeightFollowsTheBytesToFetch) {
  struct Case {
    int64_t total;
    double weight;
  } cases[] = {{0, 0}, {100000, 0.1}, {524288, 0.1}, {1048576, 0.2}, {4194304, 0.8}, {10485760, 0.8}};
  for (const Case& c : cases) {
    loading.OpenLoading(c.total, 0);
    EXPECT_DOUBLE_EQ(loading.res_weight(), c.weight) << c.total;
  }
  // 1 MiB: the preload done and half the bytes in give 90.
  loading.OpenLoading(1048576, 100);
  loading.LoadResCallback("a", 524288);
  EXPECT_DOUBLE_EQ(bar, 90);
  EXPECT_EQ(text, "正在下载文件：50%");
  EXPECT_FALSE(loading.GetIsLoadingFinish());
  loading.LoadResCallback("b", 524288);
  EXPECT_DOUBLE_EQ(bar, 100);
  EXPECT_TRUE(loading.GetIsLoadingFinish());
}

TEST_F(LoadingTest, ShareTextIsCutToTwoDecimals) {
  struct Case {
    int64_t loaded, total;
    const char* share;
  } cases[] = {{3, 8, "37.5%"}, {1, 3, "33.33%"}, {2, 3, "66.66%"}, {1, 1, "100%"}, {1, 1000, "0.1%"}};
  for (const Case& c : cases) {
    loading.OpenLoading(c.total, 0);
    loading.LoadResCallback("f", c.loaded);
    EXPECT_EQ(text, std::string("正在下载文件：") + c.share);
  }
}

TEST_F(LoadingTest, ClosesOnceWhenBarAndSceneAreReadyInEitherOrder) {
  for (bool scene_first : {false, true}) {
    loading.InitLoadingView();
    completed = quits = closes = first_enters = 0;
    loading.OpenLoading(0, 100);  // nothing to fetch, preload done: the bar runs to 100 at once
    EXPECT_DOUBLE_EQ(bar, 100);
    if (scene_first) loading.OnEnterSceneSucc();
    EXPECT_EQ(closes, 0);
    loading.LoadingBarComplete();
    EXPECT_EQ(completed, 1);
    if (!scene_first) {
      EXPECT_EQ(closes, 0);
      loading.OnEnterSceneSucc();
    }
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(first_enters, 1);
    // Late completions and scene events close nothing twice.
    loading.LoadingBarComplete();
    loading.OnEnterSceneSucc();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(quits, 1);
  }
}

TEST_F(LoadingTest, BarBelowFullCompletesNothing) {
  loading.OpenLoading(0, 40);
  loading.OnEnterSceneSucc();
  loading.LoadingBarComplete();
  EXPECT_EQ(completed, 0);
  loading.PerloadCallback(100);
  loading.LoadingBarComplete();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(closes, 1);
}

TEST_F(LoadingTest, SecondOpeningRestartsTheBar) {
  // The role list's opening: a scene of 1 MiB, all of it fetched and the bar complete.
  loading.OpenLoading(1048576, 100);
  loading.LoadResCallback("a", 1048576);
  loading.LoadingBarComplete();
  EXPECT_EQ(completed, 1);
  // The main role's information opens it again for a scene of 2 MiB: the earlier bytes do not
  // count, and the scene entering loading does not close the window before this bar is full.
  loading.OpenLoading(2097152, 100);
  EXPECT_LT(bar, 100);
  loading.OnEnterSceneSucc();
  EXPECT_EQ(closes, 0);
  loading.LoadResCallback("b", 1048576);
  EXPECT_LT(bar, 100);
  EXPECT_EQ(text, "正在下载文件：50%");
  loading.LoadResCallback("c", 1048576);
  loading.LoadingBarComplete();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(quits, 1);
}

TEST_F(LoadingTest, FailedFileShowsOneDialog) {
  loading.OpenLoading(1000, 100);
  EXPECT_FALSE(loading.LoadResCallback("x", 0));
  EXPECT_FALSE(loading.LoadResCallback("y", -1));
  EXPECT_EQ(alerts, 1);
  EXPECT_EQ(loading.res_loaded_size(), 0);
  // A new layout may show it again.
  loading.InitLoadingView();
  loading.LoadResCallback("z", 0);
  EXPECT_EQ(alerts, 2);
}

TEST_F(LoadingTest, TipsComeFromTheTipList) {
  std::vector<std::string> tips = Language::Instance->List("MapLoading", "Tips");
  ASSERT_FALSE(tips.empty());
  RandomSource rng(7);
  std::set<std::string> seen;
  for (int i = 0; i < 400; ++i) seen.insert(LoadingProgress::PickTip(rng));
  EXPECT_EQ(seen, std::set<std::string>(tips.begin(), tips.end()));
}

}  // namespace
