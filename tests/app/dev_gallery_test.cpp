// The window gallery against the devserver: every window registered with ViewManager, whoever
// registered it, ends with a picture that shows something, or with its reason when it is one of
// the few listed to give one; none logs an error while it opens; a window that throws is closed
// and listed with the error while the gallery goes on; and the HUD-hide count and the open
// windows end where they started.
#include <gtest/gtest.h>

#include <png.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "app/client_app.h"
#include "app/dev_gallery.h"
#include "app/dev_gallery_figures.h"
#include "game/bag/bag_data.h"
#include "game/common_new_activity/festival_host_views.h"
#include "game/equipment/equipment_data.h"
#include "game/common/xui_base_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/stand_in.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"
#include "support/net_temp_dir.h"
#include "support/ui_test_host.h"
#include "support/world/world_fixture.h"

namespace {

// A window that throws from its open callback, as a broken feature window would.
class ThrowingView : public XuiBaseView {
 public:
  ThrowingView() : XuiBaseView("GalleryThrowingView") {}
  void OpenCallBack() override { throw std::runtime_error("broken window"); }
};

// A window whose stage asks the devserver for something it refuses.
class BadStageView : public XuiBaseView {
 public:
  BadStageView() : XuiBaseView("GalleryBadStageView") {}
};

// Whether the PNG file holds more than one colour (false when it cannot be read).
bool ShowsSomething(const std::string& file) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, file.c_str())) return false;
  img.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> px(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, px.data(), 0, nullptr)) return false;
  for (size_t i = 4; i + 3 < px.size(); i += 4)
    if (px[i] != px[0] || px[i + 1] != px[1] || px[i + 2] != px[2] || px[i + 3] != px[3]) return true;
  return false;
}

// The windows that may end without a picture in a new role's world, each with the reason it
// gives (a part of the gallery's text). Any other window without a picture fails the test, so a
// window that pictured before and stops doing so is seen; one of these that pictures again is
// reported, so that the list shrinks with it.
struct MayGiveAReason {
  const char* label;   // the view name, with ".<tab>" for a tab
  const char* reason;  // a part of the reason it gives
};
const std::vector<MayGiveAReason> kMayGiveAReason = {
    // The package-collection window opens only once its function is open for the role.
    {"CompPack", "function-opening gate says no"},
    // The experience bubble's window has no layout: it draws only its markers on the scene's
    // ground, and only in the activity's scene.
    {"BubblePoint", "draws nothing in this state"},
    // The treasure window's stand-in only keeps the bounty page's flushes: it has no layout.
    {"OpenserviceTreasure", "draws nothing in this state"},
};

// The festival host views that no server message reaches (3, 11, 12 and 15): nothing opens
// them, so the gate keeps them closed. The others are opened by their stages.
const MayGiveAReason kFestivalClosed = {"CommonNewActivityView", "function-opening gate says no"};
bool IsFestivalHostView(const std::string& label) {
  for (int view : {3, 11, 12, 15})
    if (label == FestivalViewName(view)) return true;
  return false;
}

// The pictures whose figures may be above 0 (texts that wrap past their lines, lie outside the
// window or lie under another node), each with the reason its window draws it so. Any other
// picture with figures fails the test, so a window that had none and now has some is seen; one
// of these that has none any more is reported, so that the list shrinks with it.
struct MayHaveFigures {
  const char* label;
  const char* reason;
};
const std::vector<MayHaveFigures> kMayHaveFigures = {
    // The developer window puts its test text bar at (500, 400), on the item picker's second box.
    {"GmView", "the test text bar over the item list box"},
    // The map writes each NPC's name at its place on the scaled scene: the first village's NPCs
    // stand a few tiles apart, so their names overlap.
    {"Map", "NPC names at their places on the scaled map"},
    // The HUD's folded function row keeps its last icons beyond the screen's right edge until it
    // unfolds (the HUD and the cross-server HUD that shows it).
    {"MainUi", "the folded function row's icons beyond the screen"},
    {"CrossKingBattleHud", "the same"},
};

using GalleryWorld = WorldFixture;

TEST_F(GalleryWorld, PicturesEveryWindowOrSaysWhyAndLeavesNothingOpen) {
  TempDir out;
  const std::string dir = out.path() + "/gallery";
  ASSERT_TRUE(Boot({.account = "gallery1", .gallery = dir})) << failure();
  ASSERT_NE(app().gallery(), nullptr);
  auto broken = std::make_unique<ThrowingView>();
  auto bad_stage = std::make_unique<BadStageView>();
  app().gallery()->SetStage("GalleryBadStageView", {.controls = {"give?item=abc"}});
  ASSERT_TRUE(RunGallery(900));
  const DevGallery& g = *app().gallery();
  EXPECT_TRUE(g.ok());

  // Windows that a new role's world does not show get theirs from their stage: the new-item
  // popups from items the devserver gives, the lock-state dialog from a locked storage, the
  // chat window's first tab once its slide-in has ended, the tips and the ranking window from
  // what a caller hands them (the boss tips open empty), the workshop's tabs from a role of
  // circle 10 (the gem tab with an inlay list and a few bag gems, souls, circle pieces and rebuild
  // chips), the rebirth window's tabs from a role of circle 2 with three rebirth pieces, the guild
  // window's member tabs from a role in guild 102, the item tip from the bag's drug, and the
  // guild help list from the calls scripted for a member of guild 102, the boss window's tabs from a
  // role of level 100, the boss-scene side panels over a pushed ranking, the achievement window's
  // tabs from a role of level 70, the achievement hint by a call that names a listed achievement,
  // the two contribution events' windows and their task windows from an open state, the arena
  // window with a match pending, its result in the arena scene and its fight screens once running.
  std::map<std::string, const DevGallery::Entry*> by_label;
  for (const DevGallery::Entry& e : g.entries()) by_label[DevGallery::Label(e)] = &e;
  for (const char* staged : {"KeyEquip", "ComposeEquip", "ItemUse", "SpecialUseItem", "ck_protect", "Chat.1",
                             "DisplayItemView", "DescCells", "FropCardTips", "CommonRank2", "BossTips2",
                             "Equipment.2", "Equipment.3", "Equipment.4", "Equipment.5", "Equipment.5.huashen", "Equipment.6", "Equipment.7",
                             "LunHui.1", "LunHui.2", "Guild.3", "Guild.4", "QuickBuy", "ItemTip",
                             "GongratulationsChangeProf", "GuildHelpView", "MaterialFbView", "FuBenLeftView", "VipFree",
                             "EquipSysView.1", "EquipSysView.2", "EquipSysView.3", "EquipSysView.4", "EquipSysView.5", "EquipSysView.6",
                             "EquipMoHuaTipView", "StrengthMaster", "EquipStarView", "EquipmentChooseView",
                             "AdvanceEquipSelectView", "AdvanceSuccessView", "EquipmentCompose.1", "CommonLeftView",
                             "TeamFubenTeamInfoView", "CommonAwardRankView.1", "CommonAwardRankView.2",
                             "CommonAwardRankView.3", "Boss.1", "Boss.2", "Boss.3", "Boss.4", "Boss.5", "Boss.6",
                             "Boss.7", "Boss.8", "Boss.9", "Boss.10", "Boss.11", "Boss.12", "Boss.13", "Boss.14",
                             "Boss.15", "Boss.16", "GuildActivityLeftView", "GuildActivityPDView",
                             "GuildActivityResultView", "EqCompose.1", "Hallow.1", "Hallow.2", "Hallow.3", "Hallow.4", "Shop", "WorldBossResultView",
                             "ShenShouBossResultView", "ShenShouBossTipsView",
                             "BossOffer", "BossBountyView", "OpenserviceGrowUpGift", "DigGoldView", "PrimordialGiftView", "VIPLimit",
                             "FubenLeftExepView", "CreatorMenberListView", "FubenGetTimesRewardView", "CommonLeftTabView", "FubenFengMoTaView", "DefendSwordView.1",
                             "ReincarnationSelectEquip",
                             "CommonLongLeftView", "FubenFactionBattleView", "MibaoFuBenLeftView", "TrialFbView",
                             "MibaoFuBenShowItemView", "YuanshuBattleRank", "StrengthResultView", "TafangResultView",
                             "FubenFkcView",
                             "SpecialRewardDialogView", "FubenCallView", "CommonBossLeftView", "ActBossLeftView", "CrossBossLeftView",
                             "CrossKillBossLeftView", "CrossTotemLeftView", "ShenShouBossLeftView",
                             "ZhuanShengLeftView", "Achieve.1", "Achieve.2", "AchieveHint", "RoleProTips",
                             "Mars.1", "Mars.2", "Mars.3", "Mars.4", "Mars.5", "Mars.6", "Mars.7", "Mars.8",
                             "MarsAllPro", "RoleSkinSkillTips", "CommonRecycle", "CommonExChange.1", "ShenLiTip", "MountsView.1", "MountsView.1.active", "MountsView.2", "MountsView.3", "MountsView.4",
                             "MountsView.5", "MountsView.6", "ExperimentTipsView", "GodDomainTemporalView", "GodDomainTemporalView.task",
                             "GodDomainTemporalView2", "GodDomainTemporalView2.task", "ActiveDegree", "ZQMountView.1", "ZQMountView.2",
                             "CrossKingBattle.1", "CrossKingBattle.2", "CrossKingBattle.3", "CrossKingBattleResult",
                             "CrossKingBattleTop", "CrossKingBattleLoading", "CrossKingBattleCountDown",
                             "CrossKingBattleEnterExitCross", "CrossKingBattleEnterExitCross.home", "CrossKingBattleHud",
                             "AuctionCompanyView.1", "AuctionCompanyView.2", "AuctionCompanyView.3",
                             "AuctionCompanyBuyView", "FocusTipsView", "PutawayView",
                             "CrossKillBossEnterView", "CrossKillBossComeOnView", "CrossKillBossResultView",
                             "GodEquip.1", "GodEquip.2", "LiLianView", "LilianTipsView", "FailView"}) {
    ASSERT_TRUE(by_label.count(staged)) << staged;
    EXPECT_FALSE(by_label[staged]->file.empty()) << staged << ": " << by_label[staged]->reason;
  }
  // The festival host views a message opens, and the trailer's by the clock, are pictured with
  // their first tab.
  for (int view = 1; view <= 27; ++view) {
    const std::string name(FestivalViewName(view));
    if (IsFestivalHostView(name)) continue;
    for (const std::string& label : {name, name + ".1"}) {
      ASSERT_TRUE(by_label.count(label)) << label;
      EXPECT_FALSE(by_label[label]->file.empty()) << label << ": " << by_label[label]->reason;
    }
  }
  // The player's ways the gallery follows: HUD icons that show only after the stage's level
  // change, the function panel's icons through the layout switch, the chat bar's help button,
  // and the jeweller's dialog line and the recycle panel's link; the bag's storage tab to the
  // storage's dialogs and the lock-state dialog's buttons to theirs; the arena's icon to its
  // window and the match tab's history button; the strengthen tab's suit area; a bag item's tip;
  // the jeweller's dialog from a tap on him; the bag's recycle button to the recycle window and
  // its setting button; the skill bar's gift button; the chat window's cool-chat button (the
  // chat window slides in: no layout switch for its button); the guild's activity tab at the
  // guild boss's level and its team button; the auction house's own strip; the refine bar. A window the server's answer to the last
  // tap's request opens is the taps' too: the trade that the request dialog's OK accepts, the
  // fight-god tips the HUD's invitation asks for, the jeweller's dialog. A way that breaks
  // leaves its window "opened by name" with where it stopped.
  for (const char* tapped : {"GodShield", "TrialFbView", "OpenserviceGrowUpGift", "GuildHelpView", "CommonRecycle",
                             "CommonExChange.1", "Map", "DefendSwordView.1", "EquipSysView.1", "Hallow.1",
                             "Mars.1", "MountsView.1", "ZQMountView.1", "ck_protect", "ck_unlock", "ck_temp_unlock",
                             "ck_reset_password", "StorageMoney", "CrossKingBattle.1", "CrossKingBattle.2",
                             "CrossKingBattleHistory", "StrengthMaster", "Exchange", "RoleProTips", "NpcDialog",
                             "ItemTip", "Recycle", "RecycleSetting", "MainuiGetGiftTip", "LiLianView", "CoolChat.1",
                             "GuildTeam.1", "Guild.8", "AuctionCompanyView.2", "EquipSysView.3"}) {
    ASSERT_TRUE(by_label.count(tapped)) << tapped;
    EXPECT_EQ(by_label[tapped]->way, DevGallery::kReachedByTaps) << tapped << ": " << by_label[tapped]->way_why;
  }
  // Windows that what a stage did made the world open (a message, a new item, a changed
  // attribute, the arena scene's entry) are the world's, not opened by name.
  for (const char* opened : {"ComposeEquip", "AcitivityTipsView", "AchieveHint", "GongratulationsChangeProf",
                             "CrossKingBattleResult", "CrossKingBattleLoading", "BossTips2"}) {
    ASSERT_TRUE(by_label.count(opened)) << opened;
    EXPECT_EQ(by_label[opened]->way, DevGallery::kOpenedByWorld) << opened << ": " << by_label[opened]->way_why;
  }
  // The ways from HUD nodes the guide lookup does not name: the activity reminder's tap to the
  // daily activity window, the tracker's strengthening task to the workshop, the daily-activity
  // icon to the daily window and its experience tab's level popup, the legend-road entry, the
  // free-VIP card, the preview panel, the bounty panel's link to the offer window and on to its
  // gift, the expedition's tabs to the demon-boss entry and the award popups, the trial's fight
  // button to the equipment guide; the bounty panel a changed bounty opens and the activity
  // reminder the clock brings are the world's.
  for (const char* tapped : {"Activity.1", "Equipment.2", "Liveness.1", "LegendRoad", "VipFree", "FuncOpenPreList", "BossOffer",
                             "PrimordialGiftView", "CrossKillBossEnterView", "CrossActivityPopUpView",
                             "CrossActivityPopUpView2", "ExperimentTipsView", "EquipGuide", "MergeServerView.1",
                             "MergeServerView.2"}) {
    ASSERT_TRUE(by_label.count(tapped)) << tapped;
    EXPECT_EQ(by_label[tapped]->way, DevGallery::kReachedByTaps) << tapped << ": " << by_label[tapped]->way_why;
  }
  for (const char* opened : {"BossBountyView", "ActOpenRemind"}) {
    ASSERT_TRUE(by_label.count(opened)) << opened;
    EXPECT_EQ(by_label[opened]->way, DevGallery::kOpenedByWorld) << opened << ": " << by_label[opened]->way_why;
  }
  ASSERT_TRUE(by_label.count("GalleryBadStageView"));
  EXPECT_TRUE(by_label["GalleryBadStageView"]->file.empty());
  EXPECT_NE(by_label["GalleryBadStageView"]->reason.find("give failed"), std::string::npos) << by_label["GalleryBadStageView"]->reason;
  EXPECT_FALSE(bad_stage->IsOpen());
  // The storage is back without a password for the windows after the lock-state dialog.
  EXPECT_EQ(BagData::Instance->GetStorageLockType(), 0);
  // The levels the workshop was pictured with are gone again.
  ASSERT_NE(EquipmentData::Instance, nullptr);
  EXPECT_TRUE(EquipmentData::Instance->GetStrengthList().empty());
  EXPECT_TRUE(EquipmentData::Instance->GetCuiLianList().empty());
  EXPECT_TRUE(EquipmentData::Instance->GetYuLingList() && EquipmentData::Instance->GetYuLingList()->empty());
  EXPECT_TRUE(EquipmentData::Instance->GetHuaShenList().empty());

  std::set<std::string> listed;
  for (const DevGallery::Entry& e : g.entries()) {
    listed.insert(e.view_name);
    const std::string label = DevGallery::Label(e);
    if (e.view_name == "GalleryBadStageView") continue;
    if (e.view_name == "GalleryThrowingView") {
      EXPECT_TRUE(e.file.empty());
      EXPECT_NE(e.error.find("broken window"), std::string::npos) << e.error;
      continue;
    }
    EXPECT_TRUE(e.error.empty()) << label << ": " << e.error;
    const MayGiveAReason* allowed = nullptr;
    for (const MayGiveAReason& m : kMayGiveAReason)
      if (label == m.label) allowed = &m;
    if (IsFestivalHostView(label)) allowed = &kFestivalClosed;
    if (e.file.empty()) {
      EXPECT_FALSE(e.reason.empty()) << label;
      if (!allowed) {
        ADD_FAILURE() << label << " gave no picture (\"" << e.reason << "\") and is not listed to give a reason";
        continue;
      }
      EXPECT_NE(e.reason.find(allowed->reason), std::string::npos) << label << ": " << e.reason;
    } else {
      EXPECT_EQ(allowed, nullptr) << label << " is pictured now: drop it from the windows that give a reason";
      EXPECT_EQ(e.file, DevGallery::PictureName(e.view_name, e.tab, e.page));
      EXPECT_TRUE(ShowsSomething(dir + "/" + e.file)) << label << " drew a blank picture";
      const bool may = std::any_of(kMayHaveFigures.begin(), kMayHaveFigures.end(),
                                   [&](const MayHaveFigures& m) { return label == m.label; });
      std::string notes;
      for (const std::string& n : e.figures.notes) notes += "; " + n;
      if (e.figures.marked() && !may)
        ADD_FAILURE() << label << " has texts that wrap (" << e.figures.wrapped << "), lie outside the window ("
                      << e.figures.outside << ") or lie under another node (" << e.figures.covered << ")" << notes;
      if (!e.figures.marked() && may) ADD_FAILURE() << label << " has no figures now: drop it from kMayHaveFigures";
    }
  }
  // Every registered window, the ones registered after the boot included.
  for (const std::string& name : ViewManager::Instance->GetViewNames()) EXPECT_TRUE(listed.count(name)) << name;
  EXPECT_TRUE(listed.count("GalleryThrowingView"));
  // The broken window did not stop the walk: windows after it in name order were pictured.
  EXPECT_GT(std::count_if(g.entries().begin(), g.entries().end(),
                          [](const DevGallery::Entry& e) { return e.view_name > "GalleryThrowingView" && !e.file.empty(); }),
            0);
  EXPECT_FALSE(broken->IsOpen());

  // The index shows every picture and names every window.
  std::ifstream in(dir + "/index.html");
  std::stringstream html;
  html << in.rdbuf();
  for (const DevGallery::Entry& e : g.entries()) {
    EXPECT_NE(html.str().find(">" + e.view_name), std::string::npos) << e.view_name;
    if (!e.file.empty()) {
      EXPECT_NE(html.str().find("src=\"" + e.file + "\""), std::string::npos) << e.file;
      // Each picture carries its figures, and a picture with figures is marked.
      const size_t at = html.str().find("src=\"" + e.file + "\"");
      const size_t figure = html.str().rfind("<figure", at);
      EXPECT_EQ(html.str().compare(figure, 22, "<figure class=\"marked\"") == 0, e.figures.marked()) << e.file;
      EXPECT_NE(html.str().find(std::to_string(e.figures.texts) + " texts: wrapped", at), std::string::npos) << e.file;
    }
  }

  EXPECT_EQ(g.hide_count_before(), 0);
  EXPECT_EQ(ViewManager::Instance->hideMainUICount(), 0);
  for (const std::string& name : ViewManager::Instance->GetOpenViewList())
    EXPECT_TRUE(ViewManager::Instance->GetView(name)->IsKeepOnCloseAll()) << name << " left open";
  broken->DeleteMe();
  bad_stage->DeleteMe();
}

// The figures of one picture from what its window draws: a text past the lines its box holds,
// one beyond the window, one under a button drawn after it; an outline or a panel over a text
// (drawn as its outline) count for nothing, a text its list scrolled away or a page laid over it
// hides is not on the picture, and a row cut at the top of a list counts only at the list's start.
TEST(GalleryFigures, CountTheTextsThatWrapLieOutsideOrLieUnderAnotherNode) {
  auto root = Node::create();
  root->setContentSize(Size(400, 300));
  auto text = [&](float x, float y, float w, float h, const char* s) {
    return root->addChild(XUI::CreateText(x, y, w, h, TextHAlign::Left, s, 16));
  };
  text(10, 10, 200, 24, "战力：123456789");                     // one line, runs on: fine
  text(10, 150, 40, 60, "经验经验经验经验");  // three lines' box, four lines (clear of the rest)
  text(-60, 100, 100, 24, "出界");                                // beyond the window's left edge
  text(100, 200, 120, 24, "被遮住");
  Button* over = root->addChild(XUI::CreateButton(90, 190, 160, 60, "", "res/xui/common/btn_common.png"));
  text(300, 200, 80, 24, "选中");
  root->addChild(XUI::CreateImageViewScale9(290, 190, 100, 60, "res/xui/common/img_select.png"));
  text(300, 130, 80, 24, "框里");
  root->addChild(XUI::CreateImageViewScale9(290, 120, 100, 60, "res/xui/common/img9_bg.png"));
  text(300, 60, 80, 24, "页下");
  Layout* page = root->addChild(XUI::CreateLayout(280, 40, 110, 70));
  page->addChild(XUI::CreateImageViewScale9(0, 0, 110, 70, "res/xui/common/img9_bg.png"));
  Layout* list = root->addChild(XUI::CreateLayout(200, 10, 100, 60));
  list->setClippingEnabled(true);
  list->addChild(XUI::CreateText(0, 200, 100, 24, TextHAlign::Left, "滚走了", 16));
  (void)over;
  // Two scrolling lists with a row their view cuts at its top: one at its start (a row that
  // starts above the view: outside), one scrolled on to its end (a row scrolled by: fine).
  for (const bool scrolled : {false, true}) {
    ScrollView* sv = root->addChild(XUI::CreateScrollView(scrolled ? 150 : 10, 262, 100, 36, ScrollDirection::Vertical));
    sv->setInnerContainerSize(Size(100, 100));
    sv->setInnerContainerPosition(Vec2(0, scrolled ? 0 : 36 - 100));
    sv->getInnerContainer()->addChild(XUI::CreateText(0, scrolled ? 16 : 80, 100, 24, TextHAlign::Left, "半行", 16));
  }

  DrawList draw;
  root->visit(draw, AffineTransform{}, 255, false, nullptr);
  const GalleryFigures f = MeasureGalleryFigures(draw, Rect(0, 0, 400, 300), Rect(0, 0, 400, 300));
  const std::string notes = ::testing::PrintToString(f.notes);
  EXPECT_EQ(f.texts, 8) << notes;
  EXPECT_EQ(f.wrapped, 1) << notes;
  EXPECT_EQ(f.outside, 2) << notes;
  EXPECT_EQ(f.covered, 1) << notes;
  EXPECT_TRUE(f.marked());
  ASSERT_FALSE(f.notes.empty());
  EXPECT_NE(f.notes.front().find("经验"), std::string::npos) << f.notes.front();
}

// The words a stand-in carries (a title banner's) are texts of the picture: a text printed over
// them covers them, one beside them does not, and a widget laid over all of them hides them (a
// tab row over the frame's title: the title is not on the picture).
TEST(GalleryFigures, CountTheWordsOfAStandInThatAnotherNodeCovers) {
  auto root = Node::create();
  root->setContentSize(Size(400, 300));
  auto banner = [&](float x, const char* words) {
    ImageView* img = root->addChild(XUI::CreateImageViewScale9(x, 240, 120, 46, "res/xui/title/banner.png"));
    img->setStandIn(StandIn::Title);
    img->setStandInCaption(words);
  };
  banner(10, "坐骑");
  root->addChild(XUI::CreateText(40, 250, 120, 24, TextHAlign::Left, "坐骑未激活", 20));
  banner(140, "行会");
  root->addChild(XUI::CreateText(140, 200, 120, 24, TextHAlign::Left, "行会列表", 20));
  banner(270, "首领");
  root->addChild(XUI::CreateButton(265, 236, 130, 56, "", "res/xui/common/btn_common.png"));

  DrawList draw;
  root->visit(draw, AffineTransform{}, 255, false, nullptr);
  const GalleryFigures f = MeasureGalleryFigures(draw, Rect(0, 0, 400, 300), Rect(0, 0, 400, 300));
  EXPECT_EQ(f.texts, 4);
  EXPECT_EQ(f.covered, 1);
  ASSERT_EQ(f.notes.size(), 1u);
  EXPECT_NE(f.notes.front().find("坐骑"), std::string::npos) << f.notes.front();
}

// The faults of controls and words beyond the labels' own: a tab rail over the frame's close
// button, a tab's words hanging off the window, a layout's rich text with more lines than its
// box and a line its wrapping starts with a closing mark. A button beside another counts nothing.
// Buttons answer touches on a stage with its event dispatcher.
using GalleryFiguresOnAStage = UiTestHost;

TEST_F(GalleryFiguresOnAStage, CountCoveredControlsWordsOffTheWindowAndLinesOverTheirBox) {
  auto root = Node::create();
  root->setContentSize(Size(400, 300));
  auto button = [&](float x, float y, const char* image) {
    Button* b = root->addChild(XUI::CreateButton(x, y, 56, 56, "", image));
    b->addClickEventListener([](Widget*) {});
    return b;
  };
  button(330, 230, "res/xui/common/btn_close.png")->setName("btn_close_window");
  button(300, 220, "res/xui/tabbar/tab_1.png")->setName("tab_1");   // over the close button
  button(10, 10, "res/xui/common/btn_ok.png");
  button(70, 10, "res/xui/common/btn_cancel.png");                   // beside it: fine
  ImageView* face = root->addChild(XUI::CreateImageView(390, 100, "res/xui/tabbar/side_tab.png"));
  face->setContentSize(Size(56, 104));
  face->setStandIn(StandIn::Face);
  face->setStandInCaption("活跃");                                  // its words off the right edge
  RichText* rich = root->addChild(XUI::CreateRichText(10, 150, 60, 48));
  rich->setBoxHeight(48);
  RichTextUtil::ParseRichText(rich, "一二三四五六七八九十", 18);       // four lines in a box of two
  Label* bubble = root->addChild(XUI::CreateText(150, 100, 60, 0, TextHAlign::Left, "", 20));
  bubble->setString("提问题。");  // wraps as "提问" / "题。": fine

  DrawList draw;
  root->visit(draw, AffineTransform{}, 255, false, nullptr);
  const GalleryFigures f = MeasureGalleryFigures(draw, Rect(0, 0, 400, 300), Rect(0, 0, 500, 300));
  const std::string notes = ::testing::PrintToString(f.notes);
  EXPECT_EQ(f.covered, 1) << notes;
  EXPECT_EQ(f.outside, 1) << notes;
  EXPECT_EQ(f.wrapped, 1) << notes;
  EXPECT_NE(notes.find("btn_close_window by tab_1"), std::string::npos) << notes;
}

TEST(GalleryPictureName, KeepsTheFileInsideTheFolder) {
  struct Case {
    const char* view;
    std::optional<int> tab;
    const char* file;
  } cases[] = {
      {"Bag", std::nullopt, "Bag.png"},
      {"Bag", 2, "Bag.2.png"},
      {"../../etc/x", std::nullopt, "______etc_x.png"},
      {"", std::nullopt, "_.png"},
  };
  for (const Case& c : cases) EXPECT_EQ(DevGallery::PictureName(c.view, c.tab), c.file) << c.view;
  // A stage's page of a tab is named after the tab, and kept inside the folder too.
  EXPECT_EQ(DevGallery::PictureName("Equipment", 5, "huashen"), "Equipment.5.huashen.png");
  EXPECT_EQ(DevGallery::PictureName("Equipment", 5, "../x"), "Equipment.5.___x.png");
}

}  // namespace
