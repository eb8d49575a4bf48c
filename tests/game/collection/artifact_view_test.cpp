// The artifact window's artifact tab on the real controller, model and window over the host's
// small tables: the artifact chosen by the rule, the rows' labels and dots, the online award's
// countdown and buttons, the jump key, the attribute lines and the outer tabs' dots.
#include <gtest/gtest.h>

#include <string>

#include "collection_host.h"
#include "game/artifact/artifact_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/time_service.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar_two.h"
#include "runtime/ui/progress_bar.h"

namespace {

class ArtifactWindow : public CollectionHost {
 protected:
  ArtifactWindow() {
    // The real window takes its name back from the host's recorder.
    artifact_view_.reset();
    ViewManager::Instance->RegisterView(artifact().GetView(), ViewName::ArtifactView);
  }
  ArtifactView& view() { return *artifact().GetView(); }
  void OpenView() {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::ArtifactView));
    ASSERT_TRUE(RunUntil([&] { return view().IsOpen() && view().IsLoadedIndex(TabIndex::artifact_view); }, 5));
    Step(0);
    Step(0);
  }
  void Info(std::optional<uint32_t> flags, int64_t award_in, int32_t taken) {
    SCArtifactInfo m;
    m.flags = flags;
    m.awardTime = static_cast<int64_t>(TimeService::Instance->GetServerMiniTime()) + award_in;
    m.awardCount = taken;
    Inject(m);
  }
  Node* W(const std::string& name) { return view().ShenQiWidget(name); }
  bool Shown(const std::string& name) {
    Node* n = W(name);
    return n && n->isVisible();
  }
  static std::string Plain(Node* node) {
    std::string out;
    if (auto* rich = dynamic_cast<RichText*>(node))
      for (const auto& e : rich->getElements()) out += e.text;
    return out;
  }
  ArtifactCellRender* Row(int i) {
    return dynamic_cast<ArtifactCellRender*>(view().GetArtifactList()->GetItemAt(i));
  }
  std::string Label(int i) {
    auto* l = Row(i) ? dynamic_cast<::Label*>(Row(i)->Widget("lbl_desc")) : nullptr;
    return l && l->isVisible() ? l->getString() : "(hidden)";
  }
  void Choose(int i) {
    view().GetArtifactList()->SelectIndex(i);
    Step(0);
  }
};

TEST_F(ArtifactWindow, BeforeAnyInfoTheFirstIsChosenAndTheLabelsFollowTheTestAlone) {
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 5000);
  OpenView();
  EXPECT_EQ(view().GetCurIndex(), 1);
  EXPECT_EQ(view().GetArtifactList()->GetSelectIndex(), 1);
  EXPECT_EQ(Label(1), "条件1");
  EXPECT_EQ(Label(3), "可激活") << "gold through needYb";
  EXPECT_EQ(Row(3)->Widget("lbl_desc")->getPositionX(), ArtifactCellRender::kActivableX);
  EXPECT_FALSE(Row(3)->GetRemind()->isVisible()) << "nothing is known inactive yet";
  ASSERT_TRUE(Row(1)->GetHighlight());
  EXPECT_TRUE(Row(1)->GetHighlight()->isVisible()) << "made selected: its highlight at once";
  EXPECT_FALSE(view().IsCountingDown());
  EXPECT_FALSE(Shown("btn_reward_shenqi"));
}

TEST_F(ArtifactWindow, TheFirstArtifactsAwardStates) {
  // Inactive: no countdown, no award button, the activate button instead of the mark.
  Info(0b10, 60, 0);
  OpenView();
  Choose(1);
  EXPECT_FALSE(view().IsCountingDown());
  EXPECT_FALSE(Shown("btn_reward_shenqi"));
  EXPECT_FALSE(Shown("text_shenqi_daojishi"));
  EXPECT_TRUE(Shown("btn_artifact_jihuo"));
  EXPECT_FALSE(Shown("img_jihun_show_2"));
  EXPECT_EQ(Label(2), "(hidden)") << "active";

  // Every award taken: no countdown, button or mark; the description counts 0 left.
  Info(0b11, 60, 100);
  Choose(1);
  EXPECT_FALSE(view().IsCountingDown());
  EXPECT_FALSE(Shown("btn_reward_shenqi"));
  EXPECT_FALSE(Shown("img_jihun_show_2"));
  EXPECT_FALSE(Shown("btn_artifact_jihuo"));
  EXPECT_NE(Plain(W("rich_fabao_jieshao")).find("剩余0次"), std::string::npos) << Plain(W("rich_fabao_jieshao"));

  // Waiting: the countdown ticks every 0.1 s; another artifact stops it, artifact 1 restarts it.
  Info(0b11, 125, 3);
  Choose(1);
  ASSERT_TRUE(view().IsCountingDown());
  EXPECT_TRUE(Shown("text_shenqi_daojishi"));
  EXPECT_EQ(Plain(W("rich_daojishi_num")).rfind("0:2:", 0), 0u) << Plain(W("rich_daojishi_num"));
  EXPECT_NE(Plain(W("rich_fabao_jieshao")).find("剩余97次"), std::string::npos);
  const std::string before = Plain(W("rich_daojishi_num"));
  Advance(1.0, 0.1);
  EXPECT_NE(Plain(W("rich_daojishi_num")), before) << "the countdown ticks";
  Choose(2);
  EXPECT_FALSE(view().IsCountingDown());
  Choose(1);
  EXPECT_TRUE(view().IsCountingDown());

  // The award's time: the button shows with its caption and glows, the mark goes.
  Advance(125, 0.1);
  EXPECT_TRUE(Shown("btn_reward_shenqi"));
  EXPECT_FALSE(Shown("img_jihun_show_2"));
  EXPECT_TRUE(XUI::HasButtonEffect(W("btn_reward_shenqi")));
  ClearSent();
  view().OnClickReward();
  ASSERT_EQ(Sent<CSArtifactReq>().size(), 1u);
  EXPECT_EQ(Sent<CSArtifactReq>()[0].onType, 2);
  EXPECT_EQ(Sent<CSArtifactReq>()[0].index, 1);
}

TEST_F(ArtifactWindow, TheChoiceFollowsTheDotsAfterEachInfo) {
  vip_free().SetFreeVipLevel(2);
  SCMarsList login;
  login.login_day = 5;
  mars().SetMarsList(login);
  Info(0b0, 60, 0);
  OpenView();
  EXPECT_EQ(view().GetCurIndex(), 1) << "artifact 1 has a dot";
  EXPECT_TRUE(XUI::HasButtonEffect(W("btn_artifact_jihuo")));
  ClearSent();
  view().OnClickJiHuo();
  ASSERT_EQ(Sent<CSArtifactReq>().size(), 1u);
  EXPECT_EQ(Sent<CSArtifactReq>()[0].onType, 1);
  EXPECT_EQ(Sent<CSArtifactReq>()[0].index, 1);
  // Activated: artifact 2 has the next dot (login days).
  Info(0b1, 60, 0);
  EXPECT_EQ(view().GetCurIndex(), 2);
  EXPECT_TRUE(Row(2)->GetRemind()->isVisible());
  // Without dots, the first inactive one.
  Info(0b11, 60, 0);
  EXPECT_EQ(view().GetCurIndex(), 3);
  EXPECT_FALSE(XUI::HasButtonEffect(W("btn_artifact_jihuo")));
  ClearSent();
  view().OnClickJiHuo();
  EXPECT_TRUE(Sent<CSArtifactReq>().empty()) << "not activatable: only the hint";
  // Every artifact active: the first.
  Info(0b11111, 60, 0);
  EXPECT_EQ(view().GetCurIndex(), 1);
}

TEST_F(ArtifactWindow, TheJumpKeyAndTheAttributeLines) {
  Info(0b0, 60, 0);
  OpenView();
  ViewManager::Instance->FlushView(ViewName::ArtifactView, TabIndex::artifact_view, "select_index",
                                   ViewValue::Map({{"selectIndex", 4}}));
  Step(0);
  Step(0);
  EXPECT_EQ(view().GetCurIndex(), 4);
  // Without the index the key is ignored.
  ViewManager::Instance->FlushView(ViewName::ArtifactView, TabIndex::artifact_view, "select_index", ViewValue::Map({}));
  Step(0);
  Step(0);
  EXPECT_EQ(view().GetCurIndex(), 4);

  // Artifact 4's named kinds, the percentages marked.
  ListView* attrs = view().GetAttrList();
  ASSERT_EQ(attrs->GetCount(), 3) << "kind 999 has no name";
  std::vector<std::string> values;
  for (int i = 1; i <= 3; ++i) values.push_back(Plain(dynamic_cast<AttrCell*>(attrs->GetItemAt(i))->Widget("rich_attr_num")));
  EXPECT_EQ(values, (std::vector<std::string>{" 400", " 5%", " 12%"}));
  EXPECT_TRUE(Shown("img_shenqi_baifenhao")) << "the others show their welfare";
  EXPECT_EQ(view().GetWelfareBar()->GetText(), "40");
}

TEST_F(ArtifactWindow, TheTreasureTabsDotComesFromTheBitSets) {
  OpenView();
  TabbarTwo* bar = view().GetTabbar();
  ASSERT_TRUE(bar);
  const int sanguo = TabIndex::Of("artifact_san_guo_view");
  EXPECT_FALSE(bar->GetRemindByIndex(sanguo));
  // A treasure that can be activated sets its page's bit; the dots are drawn at the next
  // "remind" of the window, here the artifact count's.
  countries().equip_score[1] = 15000;
  SCThreeCountriesLevelInfo m;
  m.levelMap = {{1, {0}}};
  Inject(m);
  vip_free().SetFreeVipLevel(2);
  Info(0b0, 60, 0);
  Step(0);
  EXPECT_EQ(view().GetRemindTemp().at(TabIndex::artifact_view), 1);
  EXPECT_TRUE(bar->GetRemindByIndex(TabIndex::artifact_view));
  EXPECT_TRUE(bar->GetRemindByIndex(sanguo)) << "from the bit sets";
}

}  // namespace
