// The profession transfer on a headless stage: the legend road's host (message sink, shipped
// layouts and texts, window manager, role, reminders) with the shipped transfer table and the
// transfer controller; the HUD is a recording window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../legend_road/legend_road_host.h"
#include "config/tables/guaji_table.h"
#include "config/tables/skill_table.h"
#include "config/text/text_tables.h"
#include "game/change_profressional/change_profression_ctrl.h"
#include "game/change_profressional/change_profression_preview.h"
#include "game/change_profressional/change_profression_view.h"
#include "game/change_profressional/gongratulations_change_prof.h"
#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/change_prof_msg.h"
#include "runtime/models/skill_data.h"
#include "runtime/ui/xui.h"

namespace {

// Joins the text of a rich text's elements in order and drops their colours. A null node or one of
// another type gives an empty string, so a search in the result simply finds nothing and a missing
// child shows up as a failed expectation.
std::string PlainText(const Node* n) {
  std::string out;
  if (auto* r = dynamic_cast<const RichText*>(n))
    for (const RichElement& e : r->getElements()) out += e.text;
  return out;
}

class ChangeProf : public LegendRoadHost {
 protected:
  // The tables are registered before the controller is built, and the recording window is made
  // under the main UI's name first, so that what the controller flushes to the HUD lands in hud_.
  ChangeProf() {
    RegisterTransferTable(registry());
    EXPECT_TRUE(registry().Require(ServerModule(server_path::kTransferConfig)).is_loaded_mark());
    RegisterSkillTable(registry());
    SkillData::SetConfig(GetSkillTable());
    hud_ = std::make_unique<RecordingWindow>(ViewName::MainUi);
    ctrl_ = std::make_unique<ChangeProfressionCtrl>();
  }
  // The controller goes first, while the skill config, the HUD window and the transfer table still
  // stand. Leaving it to member destruction would drop it only after this body had cleared them.
  ~ChangeProf() override {
    ctrl_.reset();
    SkillData::SetConfig(nullptr);
    hud_.reset();
    TransferConfig.reset();
  }

  ChangeProfressionCtrl& prof() { return *ctrl_; }
  ChangeProfressionView& window() { return *ctrl_->GetView(); }
  ChangeProfressionPreview& preview() { return *ctrl_->GetPreview(); }
  int Dot() { return RemindManager::Instance->GetRemind(RemindName::ChangeProf); }
  // Counts only the flushes carrying the transfer task key; each match adds 1. The list grows
  // until a test clears it, so clear it first to count from a given moment.
  int HudFlushes() {
    int n = 0;
    for (const auto& f : hud_->flushes) n += f.key == "update_change_prof_task";
    return n;
  }
  // A failed ASSERT here returns from this helper only; the calling test records the failure and
  // runs on.
  void OpenWindow() {
    ViewManager::Instance->Open(ViewName::ChangeProfression);
    RunFrames(4);
    ASSERT_TRUE(window().IsOpen());
  }
  // A missing mark reads the same as a hidden one.
  bool MarkShown(int p) {
    Node* m = window().GetWidget("img_select_" + std::to_string(p));
    return m && m->isVisible();
  }
  void Pick(int p) {
    TapNode(window().GetWidget("img_prof_" + std::to_string(p)));
    RunFrames(4);
  }
  // Empty when the preview has no effect or the effect is not an animated sprite.
  std::string EffectName() {
    auto* s = dynamic_cast<AnimateSprite*>(preview().GetEffect());
    return s ? s->GetAnimName() : std::string();
  }
  std::string T(const char* key) { return Language::Instance->TextAt({"ChangeProf", key}); }

  std::unique_ptr<RecordingWindow> hud_;
  std::unique_ptr<ChangeProfressionCtrl> ctrl_;
};

// No transfer info is injected here, so the dot's way from 0 to 1 and back to 0 comes from the
// offer message alone.
TEST_F(ChangeProf, TheOfferFlagAloneRecountsTheDot) {
  EXPECT_EQ(Dot(), 0);
  sink().Inject(SCChangeProfessionIconInfo{1});
  RunFrames(2);
  EXPECT_EQ(Dot(), 1);
  sink().Inject(SCChangeProfessionIconInfo{0});
  RunFrames(2);
  EXPECT_EQ(Dot(), 0);
}

TEST_F(ChangeProf, TransferInfoFlushesTheHudAndRecountsOnlyWhenDue) {
  // The threshold is read from the shipped table, so the cases around it follow when the table
  // changes.
  const int due = TransferConfig->mainTaskCount;
  struct Case {
    const char* what;
    int job;
    // An empty value stands for a message that carries no task count, which must neither flush the
    // HUD nor light the dot.
    std::optional<int32_t> tasks;
    int dot;
    int flushes;
  };
  // The count is compared as "at least": due and due + 50 both light the dot, due - 1 does not. A
  // job of 3 keeps it dark even at due, yet the HUD is still flushed, so the two outcomes are
  // checked apart.
  const Case cases[] = {
      {"no job, tasks reached", 0, due, 1, 1},
      {"no job, beyond the table", 0, due + 50, 1, 1},
      {"no job, one task short", 0, due - 1, 0, 1},
      {"a job already", 3, due, 0, 1},
      {"no task count", 0, std::nullopt, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetTransfer(c.job);
    // The flag stands without its recount, so only the info message can light the dot.
    prof().data->isOpen = 0;
    // Recounting while the flag is 0 darkens a dot that the preceding case may have lit.
    RemindManager::Instance->DoRemind(RemindName::ChangeProf);
    prof().data->isOpen = 1;
    hud_->flushes.clear();
    SCChangeProfessionInfo msg;
    msg.curTaskNum = c.tasks;
    sink().Inject(msg);
    RunFrames(2);
    EXPECT_EQ(Dot(), c.dot);
    EXPECT_EQ(HudFlushes(), c.flushes);
    // For the case without a count this guard avoids reading the last flush of an empty list and
    // the value of an empty optional.
    if (c.flushes) {
      EXPECT_EQ(hud_->flushes.back().value["curTaskNum"].AsInt(), *c.tasks);
    }
  }
}

TEST_F(ChangeProf, AttributesPairTwoPerLine) {
  // Five attributes paired by two make three lines, 2 + 2 + 1, which is why the last has no second
  // attribute.
  const auto lines = prof().data->GetProfAddAttr(1);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[0].attr2.has_value());
  EXPECT_FALSE(lines[2].attr2.has_value());
  EXPECT_EQ(lines[0].attr1.type_str, "生命");
  EXPECT_EQ(lines[0].attr2->type_str, "物攻下限");
  // Profession numbers outside 1 to 3, here 4 and 0, give empty lists, and a position without an
  // effect reads 0.
  EXPECT_TRUE(prof().data->GetProfAddAttr(4).empty());
  EXPECT_TRUE(prof().data->GetProfSkillList(0).empty());
  EXPECT_EQ(ChangeProfressionData::GetEffect(2, 1), 818);
  EXPECT_EQ(ChangeProfressionData::GetEffect(3, 5), 0);
}

TEST_F(ChangeProf, TheWindowListsProfessionsRightToLeftUnderTheirPictures) {
  OpenWindow();
  EXPECT_FALSE(window().GetWidget("layout_common_frame_1")->isVisible());
  // Place 1 shows profession 3: its second attribute is the taoist art.
  Node* first = window().GetAttrList(1);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(PlainText(first->getChildByName("rich_attr_1_2")).find("道术下限"), std::string::npos);
  // The names run rich_attr_line_place: the third line has a first place but no second.
  EXPECT_EQ(first->getChildByName("rich_attr_3_2"), nullptr);
  EXPECT_NE(first->getChildByName("rich_attr_3_1"), nullptr);
  // No chapter-3 record: 0 of 0 and no way to go.
  EXPECT_EQ(dynamic_cast<Label*>(window().GetWidget("lbl_task_num"))->getString(), "0/0");
  EXPECT_FALSE(window().GetWidget("btn_go")->isVisible());
}

TEST_F(ChangeProf, PickingConfirmingAndReopening) {
  OpenWindow();
  Node* choose = window().GetWidget("btn_choose");
  // Hints gathered so far are taken out first, so the comparison below sees just the one caused by
  // tapping with nothing picked.
  TakeHints();
  TapNode(choose);
  RunFrames(2);
  EXPECT_EQ(HintTexts(), (std::vector<std::string>{T("floatText")}));
  EXPECT_TRUE(sink().Sent<CSChangeProfessionReq>().empty());

  // Profession 1 is picked before 3 so that the checks prove the mark moves instead of piling up.
  // The preview is closed in between, so its being open afterwards is due to the second pick.
  Pick(1);
  preview().Close();
  Pick(3);
  EXPECT_FALSE(MarkShown(1));
  EXPECT_FALSE(MarkShown(2));
  EXPECT_TRUE(MarkShown(3));
  EXPECT_TRUE(XUI::HasButtonEffect(choose));
  EXPECT_TRUE(preview().IsOpen());
  EXPECT_EQ(preview().GetProfession(), 3);
  preview().Close();
  RunFrames(2);

  // With a profession picked, the same button now opens the confirmation. The request is expected
  // once the OK button is tapped, and the window closes with it.
  TapNode(window().GetWidget("btn_choose"));
  RunFrames(4);
  Alert* alert = window().GetAlert();
  ASSERT_TRUE(alert && alert->IsOpen());
  EXPECT_NE(alert->GetLableString().find(Language::Instance->TextAt({"ChangeProf", "prof", 3})), std::string::npos);
  TapNode(alert->GetWidget("btn_alert_ok"));
  RunFrames(4);
  const auto sent = sink().Sent<CSChangeProfessionReq>();
  // Must hold before sent[0] is read; it also shows that one confirmation sends one request.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].choseProfession, 3);
  EXPECT_FALSE(window().IsOpen());

  OpenWindow();
  // The choice does not outlive the window: a reopened one starts at 0, nothing picked.
  EXPECT_EQ(window().GetSelected(), 0);
  for (int p = 1; p <= 3; ++p) EXPECT_FALSE(MarkShown(p));
}

TEST_F(ChangeProf, ThePreviewOpensOnTheFirstSkillAndPlaysEachSkillsEffect) {
  // Opened straight through the controller, so the preview is shown to work without the transfer
  // window.
  prof().OpenPreview(2);
  RunFrames(4);
  ASSERT_TRUE(preview().IsOpen());
  EXPECT_EQ(preview().GetSelectedPosition(), 1);
  EXPECT_EQ(EffectName(), "effect_818");
  TapNode(preview().GetSkillItem(3));
  RunFrames(2);
  EXPECT_EQ(preview().GetSelectedPosition(), 3);
  EXPECT_EQ(EffectName(), "effect_820");
  EXPECT_TRUE(preview().GetSkillItem(3)->getChildByName("img_skill_select")->isVisible());
  EXPECT_FALSE(preview().GetSkillItem(1)->getChildByName("img_skill_select")->isVisible());
  // One line per level of the third skill, the level in green before what it does.
  const int skill = prof().data->GetProfSkillList(2)[2];
  const int levels = SkillData::GetSkillMaxLevel(skill);
  // With a single level, the last line and the first, checked separately below, would be the same
  // one.
  ASSERT_GT(levels, 1);
  Node* lines = preview().GetLevelList();
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(lines->getChildrenCount(), static_cast<size_t>(levels));
  const std::string last = "rich_level_" + std::to_string(levels);
  EXPECT_EQ(PlainText(lines->getChildByName(last)),
            std::to_string(levels) + Language::Instance->TextAt({"Common", "Ji"}) + ": " +
                SkillData::GetSkillLvCfg(skill, levels)->desc);
  const auto* first = dynamic_cast<const RichText*>(lines->getChildByName("rich_level_1"));
  ASSERT_TRUE(first && !first->getElements().empty());
  // The colour constant and the element's colour are different types, so it is rebuilt from its
  // components to compare.
  const C3b green = COLOR3B.GREEN;
  EXPECT_EQ(first->getElements().front().color, (Color3B{green.r, green.g, green.b}));
  // Three attribute lines, the last with one attribute.
  EXPECT_NE(preview().GetAttrList()->getChildByName("rich_attr_3_1"), nullptr);
  EXPECT_EQ(preview().GetAttrList()->getChildByName("rich_attr_3_2"), nullptr);

  preview().Close();
  // Position 3 was selected at closing; the same profession reopened must start at 1 again.
  prof().OpenPreview(2);
  RunFrames(4);
  EXPECT_EQ(preview().GetSelectedPosition(), 1);
}

TEST_F(ChangeProf, TheNewJobOpensTheCongratulationAndAnyTapClosesIt) {
  // No message is injected: the change of the role's job to 3 is enough to open the popup.
  SetTransfer(3);
  RunFrames(4);
  GongratulationsChangeProf& pop = *prof().GetGongratulations();
  ASSERT_TRUE(pop.IsOpen());
  auto* pic = dynamic_cast<ImageView*>(pop.GetWidget("img_prof"));
  ASSERT_NE(pic, nullptr);
  EXPECT_NE(pic->getTexturePath().find("prof003"), std::string::npos);
  // A bare stage coordinate, not the place of a named button.
  Tap(5, 5);
  RunFrames(2);
  EXPECT_FALSE(pop.IsOpen());
}

}  // namespace
