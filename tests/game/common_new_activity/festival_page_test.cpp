// The festival page base: the first SetData builds once the view's atlases have loaded, the
// layout rows of the page's tab are parsed, later records redraw, a deleted page builds
// nothing, and the deferred build waits for the step pool.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "festival_host.h"
#include "game/common_new_activity/common_activity_render.h"
#include "platform/host/image_source.h"
#include "platform/host/resource_loader.h"
#include "runtime/ui/step_pool.h"

namespace {

class HookPage : public FestivalPage<int> {
 public:
  using FestivalPage::FestivalPage;
  ~HookPage() override { DeleteMe(); }
  std::vector<std::string> calls;
  std::vector<const int*> seen;  // the record each OnFlush saw
  const XuiNodeList& widgets() const { return node_t_list; }
  const XuiPhList& placeholders() const { return ph_list; }
  size_t rows_left() const { return config_tab.size(); }
  const std::vector<std::string>& loaded() const { return loaded_path_list; }

 protected:
  void InitData() override { calls.push_back("InitData"); }
  void InitView() override { calls.push_back("InitView"); }
  void OnFlush() override {
    calls.push_back("OnFlush");
    seen.push_back(GetRecord());
  }
  void ReleaseCallBack() override { calls.push_back("ReleaseCallBack"); }
};

class FestivalPageBase : public FestivalHost {
 protected:
  static constexpr const char* kAtlasA = "res/xui/f_festival_a.png";
  static constexpr const char* kAtlasB = "res/xui/f_festival_b.png";
  static constexpr const char* kAtlasC = "res/xui/f_festival_c.png";
  static constexpr const char* kAtlasD = "res/xui/f_festival_d.png";
  FestivalPageBase() {
    FestivalActEntry with_atlases;
    with_atlases.xui = std::vector<std::string>{kAtlasA, kAtlasB, kAtlasA};
    (*pages)[kView1] = with_atlases;
    (*pages)[std::string(FestivalViewName(2))] = FestivalActEntry{};
    FestivalActEntry last_fails;
    last_fails.xui = std::vector<std::string>{kAtlasC, kAtlasD};
    (*pages)[std::string(FestivalViewName(3))] = last_fails;
    MakeCtrl();
  }
  std::unique_ptr<HookPage> Make(int view, int tab, std::vector<FestivalLayoutRow> rows = {}) {
    return std::make_unique<HookPage>(FestivalViewName(view), T::LoginAward, tab, std::move(rows));
  }
  static FestivalPageRecord Rec(int n) { return KindValuePtr::Make(n); }
  static const std::vector<std::string> kBuild;
};
const std::vector<std::string> FestivalPageBase::kBuild = {"InitData", "InitView", "OnFlush"};

TEST_F(FestivalPageBase, WithoutAtlasesTheFirstSetDataBuildsTheRowsOfItsTabAndEveryLaterOneRedraws) {
  const std::vector<FestivalLayoutRow> rows = {{"item_tip_ui_cfg", 13, {0}},
                                               {"common_activity_ui_cfg", 4, {2, 3}},
                                               {"item_tip_ui_cfg", 99, {0}},  // no such record: skipped
                                               {"common_activity_ui_cfg", 5, {1}}};
  for (int tab : {1, 2, 3, 4}) {
    auto page = Make(2, tab, rows);
    EXPECT_FALSE(page->IsUiCreated());
    page->SetData(Rec(tab));
    EXPECT_TRUE(page->IsUiCreated()) << tab;
    EXPECT_EQ(page->calls, kBuild) << tab;
    EXPECT_EQ(*page->seen.back(), tab);
    EXPECT_TRUE(page->widgets().count("txt_name")) << tab;  // {0}: every tab
    EXPECT_EQ(page->placeholders().count("ph_common_activity_page_4"), tab == 2 || tab == 3 ? 1u : 0u) << tab;
    EXPECT_EQ(page->placeholders().count("ph_common_activity_page_5"), tab == 1 ? 1u : 0u) << tab;
    EXPECT_EQ(page->rows_left(), 0u);
    // Built: each record redraws, and a cleared one draws the empty state.
    page->SetData(Rec(10 + tab));
    EXPECT_EQ(*page->seen.back(), 10 + tab);
    page->ClearData();
    EXPECT_EQ(page->seen.back(), nullptr);
    EXPECT_EQ(page->calls.size(), 5u);
  }
  // A row of a layout table that does not ship is skipped; the hooks still run.
  auto page = Make(2, 1, {{"no_such_ui_cfg", 1, {0}}});
  page->SetData(Rec(1));
  EXPECT_EQ(page->calls, kBuild);
  // The record of another kind's type reads as nothing.
  page->SetData(KindValuePtr::Make(std::string("x")));
  EXPECT_EQ(page->seen.back(), nullptr);
}

TEST_F(FestivalPageBase, RecordsThatComeWhileTheAtlasesLoadAreDrawnByTheOneBuildThatFollows) {
  loader().HoldAsync(true);
  auto page = Make(1, 1, {{"item_tip_ui_cfg", 13, {0}}});
  page->SetData(Rec(1));
  page->SetData(Rec(2));
  EXPECT_TRUE(page->IsUiCreated());
  EXPECT_TRUE(page->calls.empty());
  EXPECT_EQ(page->GetAsyncTaskCount(), 2);  // the atlas listed twice loads once
  loader().HoldAsync(false);
  RunFrames(2);
  EXPECT_EQ(page->calls, kBuild);
  EXPECT_EQ(*page->seen.back(), 2);
  EXPECT_TRUE(page->IsTextureLoaded());
  EXPECT_EQ(loader().getRefCount(kAtlasA), 1);
  // Deleted: each loaded atlas given back once, the release hook first.
  page->DeleteMe();
  EXPECT_EQ(page->calls.back(), "ReleaseCallBack");
  EXPECT_EQ(page->GetView(), nullptr);
  EXPECT_EQ(loader().getRefCount(kAtlasA), 0);
  EXPECT_EQ(loader().getRefCount(kAtlasB), 0);
  page->SetData(Rec(3));
  EXPECT_EQ(page->calls.size(), 4u);
}

TEST_F(FestivalPageBase, APageDeletedWhileItsAtlasesLoadAbortsThemAndNeverBuilds) {
  loader().HoldAsync(true);
  auto page = Make(1, 1);
  page->SetData(Rec(1));
  EXPECT_EQ(loader().pendingCount(), 2u);
  page.reset();
  EXPECT_EQ(loader().pendingCount(), 0u);
  loader().HoldAsync(false);
  RunFrames(2);  // nothing left to complete, and nothing reaches the gone page
  EXPECT_EQ(loader().getRefCount(kAtlasA), 0);
}

TEST_F(FestivalPageBase, AFailedAtlasIsLoggedAndNotCountedAndALastOneThatFailsLeavesThePageUnbuilt) {
  // A fails, B then brings the count to 0: built.
  images().Fail(kAtlasA);
  ClearLog();
  auto page = Make(1, 1);
  page->SetData(Rec(1));
  RunFrames(2);
  EXPECT_TRUE(LogHas(std::string("XuiBaseView:AsyncLoadPlist fail:") + kAtlasA));
  EXPECT_EQ(page->calls, kBuild);
  EXPECT_EQ(page->loaded(), (std::vector<std::string>{kAtlasB}));
  // D fails after C: its failure is the last answer, and the page stays without widgets.
  images().Fail(kAtlasD);
  auto unbuilt = Make(3, 1);
  unbuilt->SetData(Rec(1));
  RunFrames(2);
  EXPECT_TRUE(LogHas(std::string("XuiBaseView:AsyncLoadPlist fail:") + kAtlasD));
  EXPECT_TRUE(unbuilt->calls.empty());
  EXPECT_FALSE(unbuilt->IsTextureLoaded());
  unbuilt->SetData(Rec(2));
  EXPECT_TRUE(unbuilt->calls.empty());
}

TEST_F(FestivalPageBase, TheDeferredBuildWaitsForTheStepPoolAndWithFpsControlOnlyWhileTheGameRunsFast) {
  struct Case {
    const char* name;
    bool step_calc, fps_control;
    double pace;  // the frame pace before the SetData (s)
    bool deferred;
  };
  const Case cases[] = {
      {"step calc off", false, true, 0.0225, false},
      {"step calc without fps control", true, false, 0.0230, true},
      {"fps control at 44 fps", true, true, 0.0230, false},
      {"fps control at 45 fps", true, true, 0.0225, true},
  };
  for (const Case& c : cases) {
    RunFrames(90, c.pace);
    auto page = Make(2, 1);
    page->SetIsUseStepCalc(c.step_calc);
    page->SetIsUseFpsControl(c.fps_control);
    page->SetData(Rec(1));
    EXPECT_EQ(page->IsAddStep(), c.deferred) << c.name;
    EXPECT_EQ(page->IsUiCreated(), !c.deferred) << c.name;
    // A second record while it waits queues nothing more.
    page->SetData(Rec(2));
    EXPECT_EQ(StepPool::Instance().Count(), c.deferred ? 1u : 0u) << c.name;
    Step(kFrameSeconds);
    // Deferred, one build draws the latest record; else the build and a redraw.
    EXPECT_EQ(page->calls.size(), c.deferred ? 3u : 4u) << c.name;
    EXPECT_EQ(*page->seen.back(), 2) << c.name;
    EXPECT_FALSE(page->IsAddStep());
    // Built, it redraws at once.
    page->SetData(Rec(3));
    EXPECT_EQ(*page->seen.back(), 3) << c.name;
  }
  // A queued page that is deleted leaves the pool.
  auto queued = Make(2, 1);
  queued->SetIsUseStepCalc(true);
  queued->SetData(Rec(1));
  EXPECT_TRUE(StepPool::Instance().IsQueued(queued.get()));
  queued.reset();
  EXPECT_EQ(StepPool::Instance().Count(), 0u);
  Step(kFrameSeconds);
}

}  // namespace
