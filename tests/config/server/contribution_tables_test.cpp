// The three contribution event tables as they ship and what the event windows read of them: the
// task lines, the rank rows, the sorted steps, the claims, the red dots and the progress bar.
#include <gtest/gtest.h>

#include <tuple>

#include "config/server/contribution_tables.h"
#include "config/server/server_paths.h"
#include "config/text/text_modules.h"
#include "config/text/text_tables.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// The "%d" placeholders of a format text.
int CountD(const std::string& t) {
  // The search resumes two characters on, just past the "%d" it found, so each placeholder counts
  // once: "%d/%d" gives 2.
  int n = 0;
  for (size_t i = t.find("%d"); i != std::string::npos; i = t.find("%d", i + 2)) ++n;
  return n;
}

// The position is the step's number in the table, counted from 1, so the result shows how sorting
// has moved the steps.
std::vector<int32_t> Positions(const std::vector<ContributionStepLine>& steps) {
  std::vector<int32_t> out;
  for (const ContributionStepLine& s : steps) out.push_back(s.position);
  return out;
}

// Loads the language texts and the three contribution tables for each test, then compares what the
// event windows' readers derive from a table and a player's ContributionState. Most tests use
// OpenAwakenConfig and build the state by hand; the two god-domain tables are checked against each
// other and through the shared red dot. The tables are globals, so the destructor clears them for
// the next test.
class ContributionTablesTest : public TestHost {
 protected:
  ContributionTablesTest() : registry_(ShippedServerRegistry()) {
    RegisterTextModules(*registry_);
    EXPECT_TRUE(registry_->Require(std::string(text_modules::kLanguage)));
    for (std::string_view m : {server_path::kOpenAwakenConfig, server_path::kGodFieldActConfig, server_path::kOpenSHAwakenConfig})
      EXPECT_TRUE(registry_->Require(ServerModule(m)).is_loaded_mark()) << m;
  }
  ~ContributionTablesTest() override {
    OpenAwakenConfig.reset();
    GodFieldActConfig.reset();
    OpenSHAwakenConfig.reset();
  }
  // Lets expected titles be built from the shipped texts by key path, so a reworded text does not
  // break the comparison.
  std::string L(std::initializer_list<TextKey> path) const { return Language::Instance->TextAt(path); }

  // Declared before registry_, so it is constructed first and destroyed last.
  TextTables texts_;
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(ContributionTablesTest, ShippedTables) {
  ASSERT_TRUE(OpenAwakenConfig && GodFieldActConfig && OpenSHAwakenConfig);
  for (const ContributionTable* t : {OpenAwakenConfig.get(), GodFieldActConfig.get(), OpenSHAwakenConfig.get()}) {
    SCOPED_TRACE(t->showTitleId);
    // The loop walks TaskList but also indexes TaskDesc, so unequal lengths must stop the test
    // here.
    ASSERT_EQ(t->TaskDesc.size(), t->TaskList.size());
    for (size_t i = 0; i < t->TaskList.size(); ++i) {
      EXPECT_EQ(t->TaskList[i].index, static_cast<int32_t>(i) + 1);
      // A task with a goal has one placeholder more than a task without, whose text takes gx
      // alone.
      EXPECT_EQ(CountD(t->TaskDesc[i]), t->TaskList[i].needValue > 0 ? 2 : 1) << t->TaskDesc[i];
    }
    ASSERT_EQ(t->GxAwardList.size(), 9u);
    // Starts at 1 to compare each step with the one before; the thresholds must strictly rise, so
    // equal neighbours fail.
    for (size_t i = 1; i < 9; ++i) EXPECT_GT(t->GxAwardList[i].gx, t->GxAwardList[i - 1].gx);
    for (const ContributionStep& s : t->GxAwardList) EXPECT_EQ(s.awards.size(), 1u);
    ASSERT_EQ(t->RankAwards.size(), 3u);
    for (const AwardList& rank : t->RankAwards) {
      ASSERT_EQ(rank.size(), 3u);
      for (const AwardEntry& a : rank) {
        EXPECT_EQ(a.type, 0);
        EXPECT_EQ(a.effect, 45) << "the later of the two effects";
        EXPECT_EQ(a.superscript, 4);
        EXPECT_EQ(a.bind, 0);
      }
    }
  }
  EXPECT_EQ(OpenAwakenConfig->TaskList.size(), 16u);
  EXPECT_EQ(OpenAwakenConfig->totalAwakenGx, 30000000);
  EXPECT_EQ(OpenAwakenConfig->TaskType.at("Max"), 14);
  EXPECT_EQ(OpenSHAwakenConfig->TaskList.size(), 22u);
  EXPECT_EQ(GodFieldActConfig->TaskType.at("RmbBuyWeek"), 7);
  // The god-domain tasks are the myth tasks without rows 11 and 17, renumbered.
  ASSERT_EQ(GodFieldActConfig->TaskList.size(), 20u);
  size_t god = 0;
  for (size_t myth = 0; myth < 22; ++myth) {
    // Indexes 10 and 16 are rows 11 and 17, and 22 - 2 leaves the 20 god-domain tasks. god moves
    // on for kept rows alone, so myth row 12 is compared with god-domain row 11.
    if (myth == 10 || myth == 16) continue;
    const ContributionTask& a = GodFieldActConfig->TaskList[god];
    const ContributionTask& b = OpenSHAwakenConfig->TaskList[myth];
    // index is left out of the comparison because the renumbering makes it differ after the first
    // skipped row.
    EXPECT_TRUE(std::tie(a.type, a.cond, a.gx, a.needValue, a.dayCount, a.saveIdx) ==
                std::tie(b.type, b.cond, b.gx, b.needValue, b.dayCount, b.saveIdx))
        << myth + 1;
    EXPECT_EQ(GodFieldActConfig->TaskDesc[god], OpenSHAwakenConfig->TaskDesc[myth]);
    ++god;
  }
}

TEST_F(ContributionTablesTest, TaskLines) {
  const ContributionTable& t = *OpenAwakenConfig;
  ContributionState s;
  s.isOpen = true;
  s.taskList = {3, 20, 1};  // the rest reads as 0
  std::vector<ContributionTaskLine> lines = ContributionTaskLines(t, s);
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[0].desc, "进行一次寻宝 （+5贡献）") << "no goal: gx alone";
  EXPECT_EQ(lines[1].desc, "击杀(20/20)只盘古BOSS（+50贡献）");
  EXPECT_EQ(lines[2].desc, "击杀(1/4)只星级boss （+80贡献）");
  EXPECT_EQ(lines[3].progress, 0);
  struct Case {
    size_t line;
    int32_t category, number, status;
  } cases[] = {{0, 1, 1, 3}, {1, 1, 2, 1}, {2, 1, 3, 2}, {7, 1, 8, 2}, {8, 2, 1, 2}, {15, 2, 8, 2}};
  for (const Case& c : cases) {
    const ContributionTaskLine& l = lines[c.line];
    EXPECT_EQ(l.category, c.category) << c.line;
    EXPECT_EQ(l.number, c.number) << c.line;
    EXPECT_EQ(l.status, c.status) << c.line;
    EXPECT_EQ(l.title, L({"HolyAwaken", "TitleType", c.category}) + std::to_string(c.number) +
                           L({"HolyAwaken", "TitleStatus", c.status}));
  }
  EXPECT_TRUE(lines[0].complete);

  // A description whose placeholders do not match its task keeps the ones left over.
  ContributionTable odd = t;
  odd.TaskDesc[0] = "寻宝%d次%d";
  odd.TaskDesc.resize(2);
  std::vector<ContributionTaskLine> l2 = ContributionTaskLines(odd, s);
  EXPECT_EQ(l2[0].desc, "寻宝5次%d");
  EXPECT_EQ(l2[5].desc, "") << "a task without a description";
}

TEST_F(ContributionTablesTest, RankRows) {
  ContributionState s;
  // Two names for three rank rows: row 3 lies past the end of this list and must still come out as
  // waiting.
  s.rankList = {"张三", ""};
  std::vector<ContributionRankRow> rows = ContributionRanks(*OpenAwakenConfig, s);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].name, "张三");
  EXPECT_FALSE(rows[0].waiting);
  for (size_t i : {1u, 2u}) {
    EXPECT_TRUE(rows[i].waiting);
    EXPECT_EQ(rows[i].name, L({"HolyAwaken", "WaitForYou"}));
  }
  EXPECT_EQ(rows[2].rank, 3);
  EXPECT_EQ((*rows[0].awards)[0].id, 2809);
}

TEST_F(ContributionTablesTest, StepsClaimsAndDots) {
  const ContributionTable& t = *OpenAwakenConfig;
  ContributionState s;
  s.isOpen = true;
  s.mineGx = 450;
  // Bit n - 1 marks step n as claimed, so 1 means step 1. With 450 points step 2 is claimable
  // (status 2) and comes first, step 4 is out of reach (status 1), and the claimed step 1 (status
  // 3) goes last.
  s.getFlagValue = 1;
  std::vector<ContributionStepLine> steps = ContributionSteps(t, s);
  EXPECT_EQ(Positions(steps), (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 1}));
  EXPECT_EQ(steps[0].status, 2);
  EXPECT_EQ(steps[2].status, 1);
  EXPECT_EQ(steps[8].status, 3);
  EXPECT_EQ(steps[0].award->id, 164);

  // Claimed steps above the player's points sort by status, then gx.
  s.mineGx = 0;
  s.getFlagValue = 0b100000101;  // steps 1, 3 and 9
  // With 0 points nothing is claimable: the unclaimed steps come first and the claimed 1, 3 and 9
  // follow, each run in rising gx.
  EXPECT_EQ(Positions(ContributionSteps(t, s)), (std::vector<int32_t>{2, 4, 5, 6, 7, 8, 1, 3, 9}));

  EXPECT_EQ(ContributionClaimOf(ContributionEvent::HolyAwaken, 3).opType, 1);
  EXPECT_EQ(ContributionClaimOf(ContributionEvent::Myth, 3).opType, 2);
  EXPECT_EQ(ContributionClaimOf(ContributionEvent::GodDomain, 4).index, 4);

  ContributionState claimable;
  claimable.isOpen = true;
  claimable.mineGx = 1000;
  ContributionState nothing;
  nothing.isOpen = true;
  // Differs from claimable in isOpen alone, so the 0 expected below comes from the closed event
  // and not from the points.
  ContributionState closed = claimable;
  closed.isOpen = false;
  EXPECT_EQ(ContributionRemindNum(t, claimable), 1);
  EXPECT_EQ(ContributionRemindNum(t, nothing), 0);
  EXPECT_EQ(ContributionRemindNum(t, closed), 0);
  // One dot for both god-domain views, lit by either.
  EXPECT_EQ(GodViewTable(1), GodFieldActConfig.get());
  EXPECT_EQ(GodViewTable(2), OpenSHAwakenConfig.get());
  // The first state belongs to the god-domain table and the second to the myth table; a null state
  // adds nothing.
  EXPECT_EQ(GodDomainRemindNum(&claimable, &nothing), 1);
  EXPECT_EQ(GodDomainRemindNum(&nothing, &claimable), 1);
  EXPECT_EQ(GodDomainRemindNum(&nothing, nullptr), 0);
  ContributionState myth_low = claimable;
  myth_low.mineGx = 299;  // below the myth table's first step (300)
  EXPECT_EQ(GodDomainRemindNum(nullptr, &myth_low), 0);
}

TEST_F(ContributionTablesTest, HolyAwakeningProgress) {
  const ContributionTable& t = *OpenAwakenConfig;
  struct Case {
    int64_t total;
    int32_t height, percent;
  } cases[] = {{0, 0, 0}, {15000000, 150, 50}, {29999999, 299, 99}, {30000000, 300, 100}, {90000000, 300, 100}, {-5, 0, 0}};
  // Results round down, so the bar is not full a moment early: 29999999 * 300 / 30000000 gives
  // 299, and the percentage 99. Totals above the goal stop at 300 and 100, and negative ones at 0.
  for (const Case& c : cases) {
    AwakenProgress p = HolyAwakenProgress(t, c.total, 300);
    EXPECT_EQ(p.height, c.height) << c.total;
    EXPECT_EQ(p.percent, c.percent) << c.total;
  }
  ContributionTable no_total = t;
  no_total.totalAwakenGx.reset();
  EXPECT_EQ(HolyAwakenProgress(no_total, 100, 300).height, 0);
  // An absent total and a total of 0 are separate cases, and neither may end in a division by
  // zero.
  no_total.totalAwakenGx = 0;
  EXPECT_EQ(HolyAwakenProgress(no_total, 100, 300).percent, 0);
}

}  // namespace
