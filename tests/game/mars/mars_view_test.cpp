// The companion window with the real controller, model and window over the shipped tables (and
// small fixtures where they show a fault): the frame's bar, dots, sounds and release, the main
// tab across the refining levels, the refining and page buttons, the special slots with the
// paralysis total, the attribute rows, the skills and their tips, and the all-attributes popup.
#include "mars_view_fixture.h"

namespace {

using namespace mars_test;

// ---------------------------------------------------------------------------------- frame

TEST_F(MarsViewTest, TheBarItsDotsAndTheOpeningCycle) {
  // A count while closed is kept and drawn at the next opening; names without a tab are not.
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::HunLu), 2);
  const std::map<int, int> kept = view().GetRemindTemp();
  EXPECT_EQ(kept.at(TabIndex::hun_lu), 2);
  view().flush_param_t.clear();
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string("NotACompanionRemind"), 3);
  EXPECT_EQ(view().GetRemindTemp(), kept);
  EXPECT_TRUE(view().flush_param_t.empty()) << "a name without a tab flushes nothing";

  ASSERT_TRUE(OpenAt());
  EXPECT_EQ(sounds, 1);
  ASSERT_EQ(sink().Sent<CSMarsOperate>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSMarsOperate>()[0].opType, 0);
  EXPECT_EQ(sink().Sent<CSGetMarsList>().size(), 1u);
  Tabbar* bar = view().GetTabbar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetRadioButton().GetCount(), 8);
  EXPECT_EQ(bar->GetPlacedOrder(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}))
      << "main, illusions, war spirit, life stones, holy beast, furnaces, divine power, joint skills";
  EXPECT_EQ(bar->GetCurSelectIndex(), TabIndex::mars_main);
  EXPECT_TRUE(bar->GetRemindByIndex(TabIndex::hun_lu));
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::HunLu), 0);
  RunFrames(2);
  EXPECT_FALSE(bar->GetRemindByIndex(TabIndex::hun_lu));

  // Each tab shows its title; the placeholder tabs open without widgets of their own.
  struct Title {
    int tab;
    std::string image;
  } titles[] = {{TabIndex::mars_main, ResPath::GetFMars("001")},
                {TabIndex::hun_lu, ResPath::GetFTitle("hun_lu_title")},
                {TabIndex::mars_heji, ResPath::GetFTitle("title_heji")}};
  for (const Title& t : titles) {
    ASSERT_TRUE(OpenAt(t.tab)) << t.tab;
    auto* img = view().titleImg.as<ImageView>();
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->getTexturePath(), t.image) << t.tab;
  }
  EXPECT_EQ(sink().Sent<CSMarsOperate>().size(), 1u) << "a tab change is no opening";

  // Closing plays the sound; the release after 5 s drops the bar and the next opening builds
  // and registers it again and asks for the list again.
  view().Close();
  EXPECT_EQ(sounds, 2);
  Advance(XuiBaseView::kReleaseDelay + 0.5);
  EXPECT_EQ(view().GetTabbar(), nullptr);
  ASSERT_TRUE(OpenAt());
  EXPECT_EQ(view().bar_builds(), 2);
  EXPECT_EQ(sink().Sent<CSGetMarsList>().size(), 2u);
  EXPECT_EQ(sink().Sent<CSMarsOperate>().size(), 2u);
  EXPECT_EQ(sounds, 3);
  EXPECT_FALSE(view().GetTabbar()->GetRemindByIndex(TabIndex::hun_lu)) << "the kept 0 survives the release";
}

TEST_F(MarsViewTest, FromPreviewResumesTheGuideOnceAndTheEffectWaitsForTheRoot) {
  view().SetShowPlayEff(MarsCtrl::kActiveSuccEffect, 10, 10);
  EXPECT_FALSE(view().play_eff) << "nothing before the root";

  guide_->StopAllGuajiOperate();
  ASSERT_TRUE(guide_->IsGuajiPaused());
  ASSERT_TRUE(OpenAt(TabIndex::mars_main, ViewValue("from_preview")));
  view().Close();
  EXPECT_FALSE(guide_->IsGuajiPaused());
  guide_->StopAllGuajiOperate();
  ASSERT_TRUE(OpenAt());
  view().Close();
  EXPECT_TRUE(guide_->IsGuajiPaused()) << "the parameter was cleared by the first close";
  guide_->ResumeAllGuajiOperate();

  ASSERT_TRUE(OpenAt());
  view().SetShowPlayEff(MarsCtrl::kActiveSuccEffect, 10, 10);
  Node* first = view().play_eff.get();
  ASSERT_NE(first, nullptr);
  view().SetShowPlayEff(MarsCtrl::kUpLevelSuccEffect, 40, 50);
  EXPECT_EQ(view().play_eff.get(), first) << "one sprite, moved";
  EXPECT_EQ(first->getPosition().x, 40);
}

TEST_F(MarsViewTest, TheGateAnswersForTheCompanion) {
  struct Case {
    const char* what;
    int level;
    bool bit, allowed;
  } cases[] = {{"row not met, bit on", 54, true, false},
               {"row met, bit off", 55, false, false},
               {"both met", 55, true, true}};
  for (const Case& c : cases) {
    SetAttr(OBJ_ATTR::CREATURE_LEVEL, c.level);
    RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG, c.bit ? 2 : 0);
    EXPECT_EQ(ViewManager::Instance->CanShowUi(ViewName::Mars).allowed, c.allowed) << c.what;
    EXPECT_EQ(ViewManager::Instance->CanShowUi(ViewName::Mars, TabIndex::hun_lu).allowed, c.allowed) << c.what;
  }
}

// The shipped companion row and a furnace tab row above it.
class MarsGatedTabTest : public MarsViewTest {
 protected:
  MarsGatedTabTest()
      : MarsViewTest(R"({"funopen_list": {
          "Mars": {"view_name": "Mars", "ui_type": 1, "tab_param": 1, "trigger_param": 55},
          "hun_lu": {"view_name": "Mars", "ui_type": 2, "index": "hun_lu", "tab_param": 1, "trigger_param": 65}}})") {}
};

TEST_F(MarsGatedTabTest, ATabItsRowRefusesIsHiddenUntilTheLevelIsReached) {
  ASSERT_TRUE(OpenAt());
  Tabbar* bar = view().GetTabbar();
  ASSERT_NE(bar, nullptr);
  auto shown = [&](int tab) {
    const auto* t = bar->GetToggleOfTab(tab);
    return t && t->visible;
  };
  for (int tab : MarsView::kTabOrder) EXPECT_EQ(shown(tab), tab != TabIndex::hun_lu) << tab;
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 65);
  RunFrames(1);
  EXPECT_TRUE(shown(TabIndex::hun_lu));
  // The row met but the companion bit cleared: the gate refuses the tab again.
  RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG, 0);
  EXPECT_FALSE(ViewManager::Instance->CanShowUi(ViewName::Mars, TabIndex::hun_lu).allowed);
}

// ---------------------------------------------------------------------------------- main tab

TEST_F(MarsViewTest, TheMainTabAcrossTheLevels) {
  ASSERT_TRUE(OpenAt());
  const int top = MarsData::GetMaxLevel();
  ASSERT_EQ(top, 30);
  struct Case {
    int level;
    const char* coins;
    int stars, grade;
  } cases[] = {{0, "5000/1000", 0, 1}, {1, "5000/2000", 1, 1},    {10, "5000/11000", 10, 1},
               {11, "5000/12000", 1, 2}, {29, "5000/30000", 9, 3}, {30, "5000/30000", 10, 3}};
  for (const Case& c : cases) {
    Refine(c.level);
    const bool at_top = c.level == top;
    EXPECT_EQ(Shown("btn_main_action"), !at_top) << c.level;
    EXPECT_EQ(Shown("btn_img"), at_top) << c.level;
    EXPECT_EQ(Shown("lbl_coin_num"), !at_top) << c.level;
    EXPECT_EQ(Shown("img_coin"), !at_top) << c.level;
    EXPECT_EQ(CoinText(), c.coins) << c.level;
    EXPECT_EQ(StarsShown(), c.stars) << c.level;
    EXPECT_EQ(view().main_.cur_model_page, c.grade) << c.level;
    EXPECT_EQ(Enabled("btn_mar_left"), c.grade > 1) << c.level;
    EXPECT_FALSE(Enabled("btn_mar_right")) << c.level << ": the page is the grade";
    auto* title = dynamic_cast<ImageView*>(W("img_grade_title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getTexturePath(), ResPath::GetFMars("mar_jie0" + std::to_string(c.grade))) << c.level;
    // The lists: level 0 shows no current rows and level 1 next; the top repeats its own.
    ListView* cur = view().main_.cur_attr_list.get();
    ListView* next = view().main_.next_attr_list.get();
    ASSERT_TRUE(cur && next);
    const size_t next_rows = (*PetExerciseBodyConfig).ExerBodyCfg[static_cast<size_t>(std::min(c.level + 1, top) - 1)].petAttr.size();
    EXPECT_EQ(next->GetCount(), static_cast<int>(next_rows)) << c.level;
    if (c.level == 0) {
      EXPECT_EQ(cur->GetCount(), 0);
    }
    if (at_top) {
      EXPECT_EQ(cur->GetCount(), next->GetCount());
    }
  }
  // At level N - 1 the button still shows row N's cost, but the count is 0.
  Refine(top - 1);
  SetAttr(OBJ_ATTR::ACTOR_COIN, 900000);
  RunFrames(1);
  EXPECT_EQ(CoinText(), "900000/30000");
  EXPECT_EQ(Remind(RemindName::Mars), 0);
}

TEST_F(MarsViewTest, CoinsRefiningAndPages) {
  Refine(1);  // the next level costs 2000
  ASSERT_TRUE(OpenAt());
  // Exactly the cost is enough: green, the glow and the reminder.
  SetAttr(OBJ_ATTR::ACTOR_COIN, 2000);
  RunFrames(1);
  EXPECT_EQ(CoinText(), "2000/2000");
  EXPECT_TRUE(CoinGreen());
  EXPECT_TRUE(XUI::HasButtonEffect(W("btn_main_action")));
  EXPECT_EQ(Remind(RemindName::Mars), 1);
  EXPECT_TRUE(Shown("img_remind_bg"));
  ASSERT_TRUE(XUI::SimulateClick(W("btn_main_action")));
  EXPECT_FALSE(other_->GetCommonRoadView()->IsOpen());
  ASSERT_EQ(sink().Sent<CSMarsOperate>().back().opType, 1);

  // Short: red, no glow; the press opens road 5 and still asks.
  SetAttr(OBJ_ATTR::ACTOR_COIN, 1999);
  RunFrames(1);
  EXPECT_FALSE(CoinGreen());
  EXPECT_FALSE(XUI::HasButtonEffect(W("btn_main_action")));
  const size_t asked = sink().Sent<CSMarsOperate>().size();
  ASSERT_TRUE(XUI::SimulateClick(W("btn_main_action")));
  EXPECT_TRUE(other_->GetCommonRoadView()->IsOpen());
  EXPECT_EQ(other_->GetCommonRoadView()->dataType, 5);
  ASSERT_EQ(sink().Sent<CSMarsOperate>().size(), asked + 1);
  EXPECT_EQ(sink().Sent<CSMarsOperate>().back().opType, 1);
  other_->CloseCommonRoadView();

  // The pages run from 1 to the grade; a level change inside the grade keeps the shown page.
  Refine(21);
  EXPECT_EQ(view().main_.cur_model_page, 3);
  ASSERT_TRUE(XUI::SimulateClick(W("btn_mar_left")));
  ASSERT_TRUE(XUI::SimulateClick(W("btn_mar_left")));
  EXPECT_EQ(view().main_.cur_model_page, 1);
  EXPECT_FALSE(Enabled("btn_mar_left"));
  EXPECT_TRUE(Enabled("btn_mar_right"));
  Refine(25);
  EXPECT_EQ(view().main_.cur_model_page, 1) << "no rise: the page stays";
  // The appearance button wears page 1's grade: its lowest level.
  ASSERT_TRUE(XUI::SimulateClick(W("btn_mars_app")));
  ASSERT_FALSE(sink().Sent<CSMarsLllusionOperate>().empty());
  const CSMarsLllusionOperate wear = sink().Sent<CSMarsLllusionOperate>().back();
  EXPECT_EQ(wear.opType, 2);
  EXPECT_EQ(wear.opIndex, 1);
  EXPECT_EQ(wear.operViewType, 1);
  // A fixture of two grades at level 25 (grade 3): page 3 has no grade row.
  auto body = std::make_shared<PetExerciseBodyTable>(*PetExerciseBodyConfig);
  body->petExerBodyTagInfo->resize(2);
  PetExerciseBodyConfig = body;
  view().main_.cur_model_page = 3;
  const size_t wears = sink().Sent<CSMarsLllusionOperate>().size();
  const size_t logged = LogCount("worong...");
  view().OnMarAppearance();
  EXPECT_EQ(sink().Sent<CSMarsLllusionOperate>().size(), wears);
  EXPECT_EQ(LogCount("worong..."), logged + 1);
}

TEST_F(MarsViewTest, AGradeRiseJumpsToTheNewPage) {
  Refine(9);
  ASSERT_TRUE(OpenAt());
  Refine(12);
  EXPECT_EQ(view().main_.cur_model_page, 2);
  ASSERT_TRUE(XUI::SimulateClick(W("btn_mar_left")));
  EXPECT_EQ(view().main_.cur_model_page, 1);
  Refine(21);
  EXPECT_EQ(view().main_.cur_model_page, 3);
  EXPECT_FALSE(Enabled("btn_mar_right"));
}

TEST_F(MarsViewTest, AnEmptyCostListShowsTheCoinsOverZeroInGreen) {
  auto body = std::make_shared<PetExerciseBodyTable>(*PetExerciseBodyConfig);
  body->ExerBodyCfg[1].consumes.clear();
  PetExerciseBodyConfig = body;
  Refine(1);
  SetAttr(OBJ_ATTR::ACTOR_COIN, 0);
  ASSERT_TRUE(OpenAt());
  EXPECT_EQ(CoinText(), "0/0");
  EXPECT_TRUE(CoinGreen());
}

TEST_F(MarsViewTest, TheWornMarkComparesTheGradesTag) {
  // Tags that are not the grade numbers: grade 1 wears tag 7, grade 2 tag 1.
  auto body = std::make_shared<PetExerciseBodyTable>(*PetExerciseBodyConfig);
  (*body->petExerBodyTagInfo)[0].tagValue = 7;
  (*body->petExerBodyTagInfo)[1].tagValue = 1;
  PetExerciseBodyConfig = body;
  Refine(12, 7);
  ASSERT_TRUE(OpenAt());
  EXPECT_EQ(view().main_.cur_model_page, 2);
  EXPECT_FALSE(Shown("img_mar_tick")) << "page 2's tag is 1, the worn one is 7";
  ASSERT_TRUE(XUI::SimulateClick(W("btn_mar_left")));
  EXPECT_TRUE(Shown("img_mar_tick")) << "page 1 wears tag 7";
  Refine(std::nullopt, 1);
  ASSERT_TRUE(XUI::SimulateClick(W("btn_mar_right")));
  EXPECT_TRUE(Shown("img_mar_tick"));
}

TEST_F(MarsViewTest, SpecialSlotsParalysisAndTheGiftWindow) {
  // Level 11 has the paralysis value 0.01 on the shipped table; a fixture at 0.03 gives the
  // example: special 1 (txt 5) active, item 1 (txt 1) used twice: 5 + 2 + 3 = 10.
  auto body = std::make_shared<PetExerciseBodyTable>(*PetExerciseBodyConfig);
  for (AttrEntryF& e : body->ExerBodyCfg[10].petAttr)
    if (e.type == GAME_ATTRIBUTE_TYPE::aDizzyRateAdd) e.value = 0.03;
  PetExerciseBodyConfig = body;
  Refine(11);
  SetAttr(OBJ_ATTR::ACTOR_PET_SPECIAL_ATTR, 1);
  Uses({2, 0, 0});
  ASSERT_TRUE(OpenAt());
  EXPECT_DOUBLE_EQ(view().main_.mabi_total, 10);
  EXPECT_EQ(view().main_.mabi_number->GetText(), "10");
  EXPECT_TRUE(Shown("img_baifenhao"));
  ASSERT_NE(W("img_skill_icon1"), nullptr);
  EXPECT_FALSE(W("img_skill_icon1")->isGray());
  EXPECT_TRUE(Shown("img_greenPlus1"));
  EXPECT_EQ(view().main_.slot_numbers[0]->GetText(), "7") << "special 5 + two uses of 1";
  EXPECT_TRUE(W("img_skill_icon2")->isGray());
  EXPECT_FALSE(Shown("img_plus2"));
  // The supply buff adds its number.
  sand_->data->buff_working = true;
  sand_->data->buff_working_num = 4;
  view().Flush(TabIndex::mars_main);
  RunFrames(2);
  EXPECT_DOUBLE_EQ(view().main_.mabi_total, 14);
  sand_->data->buff_working = false;

  // Slot 1 holds something: its click does nothing. Slot 2 with nothing: the gift window.
  view().OnClickPetSkillItem(1);
  EXPECT_TRUE(view().IsOpen());
  ASSERT_TRUE(XUI::SimulateClick(W("img_skill_icon2")));
  RunFrames(2);
  EXPECT_FALSE(view().IsOpen());
  ASSERT_FALSE(gift_->opened_tabs.empty());
  EXPECT_EQ(gift_->opened_tabs.back(), TabIndex::primordial_gift_gongsu);
  gift_->Close();
  // Once item 2 was used, slot 2 does nothing.
  Uses({2, 1, 0});
  ASSERT_TRUE(OpenAt());
  const size_t opened = gift_->opened_tabs.size();
  view().OnClickPetSkillItem(2);
  EXPECT_TRUE(view().IsOpen());
  EXPECT_EQ(gift_->opened_tabs.size(), opened);
  SetAttr(OBJ_ATTR::ACTOR_PET_SPECIAL_ATTR, 0);
}

TEST_F(MarsViewTest, TheParalysisRowsSuffix) {
  struct Case {
    bool special, buff;
    const char* suffix;
  } cases[] = {{true, false, "(7%)"}, {true, true, "(11%)"}, {false, true, "(+4%)"}, {false, false, ""}};
  Uses({2, 0, 0});
  for (const Case& c : cases) {
    SetAttr(OBJ_ATTR::ACTOR_PET_SPECIAL_ATTR, c.special ? 1 : 0);
    sand_->data->buff_working = c.buff;
    sand_->data->buff_working_num = 4;
    EXPECT_EQ(PetAttrItem::MaBiSuffix(), c.suffix) << c.special << c.buff;
  }
  sand_->data->buff_working = false;
  // Drawn: the row shows the name with a full-width colon and the suffix after the value.
  SetAttr(OBJ_ATTR::ACTOR_PET_SPECIAL_ATTR, 1);
  Refine(11);
  ASSERT_TRUE(OpenAt());
  ListView* cur = view().main_.cur_attr_list.get();
  ASSERT_NE(cur, nullptr);
  bool found = false;
  for (int i = 1; i <= cur->GetCount(); ++i) {
    BaseRender* r = cur->GetItemAt(i);
    if (!r) continue;
    auto* name = dynamic_cast<Label*>(r->node_t_list["lbl_attr_name"].get());
    const std::string value = RichText_(r->node_t_list["rich_attr_value"].get());
    if (name && name->getString().find("：") != std::string::npos && value.find("(7%)") != std::string::npos) found = true;
  }
  EXPECT_TRUE(found) << "the paralysis row carries its suffix";
}

// ---------------------------------------------------------------------------------- skills

TEST_F(MarsViewTest, SkillStepsAndDescriptions) {
  // A fixture: type 1 needs level 5 at its level 1, type 2 starts at level 1 and has two levels.
  auto skills = std::make_shared<PetSkillTable>();
  skills->SkillMaxType = 2;
  skills->ClienShow = {{1, "烈焰斩", 5101}, {2, "寒冰护体", 5102}};
  skills->UpgradeConfig = {{2, 1, 1, 0, 0, {{5, 100}}, {{9, 10}}},
                           {1, 1, 5, 5101, 1, {}, {}},
                           {2, 2, 8, 0, 0, {{160, 2}}, {{5, 200}}}};
  PetSkillConfig = skills;
  Refine(3);
  std::optional<MarsSkillStep> next = model().GetPetSkillNextCfg(1);
  ASSERT_TRUE(next);
  EXPECT_FALSE(model().GetPetSkillList(1)->isActive.value_or(true));
  EXPECT_EQ(next->needPetLv, 5) << "the entry itself";
  next = model().GetPetSkillNextCfg(2);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->skillLv, 2);
  EXPECT_EQ(next->needPetLv, 8);
  EXPECT_FALSE(model().GetPetSkillNextCfg(3)) << "a type without an entry";
  Refine(9);
  EXPECT_FALSE(model().GetPetSkillNextCfg(2)) << "the top level";

  // An active skill grant describes only its level; otherwise role part, a break, companion part.
  EXPECT_EQ(MarsData::GetPetSkillTips(MarsSkillStep::Of(*model().GetPetSkillList(1))),
            Language::Instance->Format("Mars", "MarsSkillTips06", 1));
  EXPECT_EQ(MarsData::GetPetSkillTips(std::nullopt), "");
  const std::string tips = MarsData::GetPetSkillTips(MarsSkillStep::Of(skills->UpgradeConfig[2]));
  const std::string life = RoleAttrFormat::AttrName(5), mabi = RoleAttrFormat::AttrName(160);
  EXPECT_EQ(tips, Language::Instance->Format("Mars", "MarsSkillTips07", life + ":200") + "{newline}" +
                      Language::Instance->Format("Mars", "MarsSkillTips11", mabi, "200%"));
  EXPECT_EQ(AttrDataTypes::Of(9), AttrDataTypes::kPlainValue);
  EXPECT_NE(AttrDataTypes::Of(12345), AttrDataTypes::kPlainValue) << "a type without an entry";

  // The model's appearance: 0 becomes row 1's tag and stays.
  Refine(std::nullopt, 0);
  EXPECT_EQ(model().GetMarsModelId(), (*PetConfig)[0].tagValue);
  EXPECT_EQ(model().GetMarsModelId(), (*PetConfig)[0].tagValue);
}

TEST_F(MarsViewTest, TheCostItemInTheBagAndTheFirstCompanionsState) {
  auto body = std::make_shared<PetExerciseBodyTable>(*PetExerciseBodyConfig);
  body->ExerBodyCfg[1].consumes = {{0, 561, 2, std::nullopt}};
  body->ExerBodyCfg[2].consumes.clear();
  PetExerciseBodyConfig = body;
  SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
  ItemRecord potion;
  potion.item_id = 561;
  potion.series = 90;
  potion.num = 3;
  items_->AddOneItem(potion);
  Refine(1);
  EXPECT_EQ(model().MarsLianTiBagNum(), 3);
  Refine(2);
  EXPECT_EQ(model().MarsLianTiBagNum(), 0) << "a cost without an item";
  EXPECT_EQ(model().IsMarsMainActive(), Mars_state::FIGHT);
  List({});
  EXPECT_EQ(model().IsMarsMainActive(), 0) << "no companion shown";
  EXPECT_FALSE(model().IsRemindRoleLevel());
}

TEST_F(MarsViewTest, TheSkillTipsWindow) {
  MarsSkillTips tips;
  tips.is_async_load = false;
  Refine(0);
  struct Case {
    int type;
    int level;
    bool drawn;
  } cases[] = {{0, 0, false}, {4, 0, false}, {1, 0, true}, {0, 0, false}};  // the last after a drawn one
  for (const Case& c : cases) {
    tips.SetSkillTips(c.type);
    tips.Open();
    RunFrames(2);
    auto* name = dynamic_cast<Label*>(tips.GetWidget("skill_name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(!name->getString().empty(), c.drawn) << c.type;
    EXPECT_EQ(!RichText_(tips.GetWidget("curr_level")).empty(), c.drawn) << c.type;
    tips.Close();
  }
  // Type 1 at level 0: not active (its level 1 needs level 1), level 0 and Cond_Wei, its need.
  tips.SetSkillTips(1);
  tips.Open();
  RunFrames(2);
  ASSERT_NE(tips.GetWidget("curr_level"), nullptr);
  EXPECT_EQ(RichText_(tips.GetWidget("curr_level")), Language::Instance->Format("Mars", "MarsSkillTips01", 0));
  EXPECT_EQ(RichText_(tips.GetWidget("rich_curr_text")), MarsText("MarsSkillTips03") + MarsText("Cond_Wei"));
  EXPECT_EQ(RichText_(tips.GetWidget("next_level")), Language::Instance->Format("Mars", "MarsSkillTips02", 1));
  tips.Close();
  // At the top of its levels: MarsSkillTips05 and no next text.
  Refine(30);
  tips.Open();
  RunFrames(2);
  EXPECT_EQ(RichText_(tips.GetWidget("next_level")), MarsText("MarsSkillTips05"));
  EXPECT_EQ(RichText_(tips.GetWidget("rich_next_text")), "");
  tips.Close();
}

TEST_F(MarsViewTest, TheAllAttributesPopup) {
  Refine(11);
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::MarsAllPro));
  MarsViewAllRro& pop = *mars_->GetAllProView();
  for (int i = 0; i < 20 && !pop.GetPetAttrList(); ++i) RunFrames(1);
  ASSERT_NE(pop.GetPetAttrList(), nullptr);
  ASSERT_NE(pop.GetRoleAttrList(), nullptr);
  RunFrames(2);
  EXPECT_EQ(pop.GetPetAttrList()->GetCount(), static_cast<int>((*PetExerciseBodyConfig).ExerBodyCfg[10].petAttr.size()));
  EXPECT_EQ(pop.GetRoleAttrList()->GetCount(), 0);
  auto paralysis_value = [&] {
    for (int i = 1; i <= pop.GetPetAttrList()->GetCount(); ++i)
      if (BaseRender* r = pop.GetPetAttrList()->GetItemAt(i)) {
        const auto* row = r->GetData().AsObject<AttrShowRow>();
        if (row && row->type == GAME_ATTRIBUTE_TYPE::aDizzyRateAdd) return RichText_(r->node_t_list["rich_attr_value"].get());
      }
    return std::string("none");
  };
  EXPECT_EQ(paralysis_value().find("("), std::string::npos);
  SetAttr(OBJ_ATTR::ACTOR_PET_SPECIAL_ATTR, 1);
  pop.Flush();
  RunFrames(2);
  EXPECT_NE(paralysis_value().find("(5)"), std::string::npos) << paralysis_value();
  SetAttr(OBJ_ATTR::ACTOR_PET_SPECIAL_ATTR, 0);
}

}  // namespace
