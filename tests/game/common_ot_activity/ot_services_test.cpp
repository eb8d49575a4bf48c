// What the operation windows and pages take from the rest of the client: the image paths, the
// named colours, and the first treasure-hunt window the window manager allows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/explore/explore_ctrl.h"
#include "runtime/view/view_manager.h"

namespace {

// Each path is computed while the table is built and then compared by content, because the left
// side is a std::string. GetUINumber and GetFUINumber must give the same folder. The flag is true
// in the GetPainting case, which ends in .jpg, and false in the GetFBigPainting case, which ends
// in .png.
TEST(OtServices, ImagePaths) {
  struct Case {
    std::string got;
    const char* want;
  } cases[] = {
      {ResPath::GetOTActivity("img_act_title_bg_1"), "res/xui/ot_activity/img_act_title_bg_1.png"},
      {ResPath::GetCommon("bg_1"), "res/xui/common/bg_1.png"},
      {ResPath::GetUINumber("ot_act_num_"), "res/xui/ui_number/ot_act_num_.png"},
      {ResPath::GetFUINumber("ot_act_num_"), "res/xui/ui_number/ot_act_num_.png"},
      {ResPath::GetFCommon("a"), "res/xui/f_common/a.png"},
      {ResPath::GetFButtonImg("a"), "res/xui/button_img/a.png"},
      {ResPath::GetFWelfare("a"), "res/xui/f_welfare/a.png"},
      {ResPath::GetMergeServer("a"), "res/xui/mergeServer/a.png"},
      {ResPath::GetPainting("a", true), "res/xui/painting/a.jpg"},
      {ResPath::GetFBigPainting("a", false), "res/xui/f_painting/a.png"},
      {ResPath::GetFMarble("a"), "res/xui/f_marble/a.png"},
      {ResPath::GetFFubenLeft("a"), "res/xui/f_fuben_left/a.png"},
      {ResPath::GetMultiCharge("a"), "res/xui/multi_stage_charge/a.png"},
      {ResPath::GetActOpenSever("a"), "res/xui/act_open_server/a.png"},
      {ResPath::GetItem(1001), "res/xui/item/1001.png"},
      {ResPath::GetRoleAnimPath(3, "run", 2).path, "res/role/3/run_2.png"},
      {ResPath::GetMonsterAnimPath(3, "run", 2).name, "monster_3_run_2"},
      {ResPath::GetMountBigAnimPath(3, "run", 2).path, "res/big/mount/3/run_2.png"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

// A key spells its red, green and blue as hex pairs, which is how the expected numbers are
// derived: 1CF21C gives 0x1C = 28, 0xF2 = 242, 0x1C = 28.
TEST(OtServices, NamedColoursOfThePages) {
  struct Case {
    const char* key;
    C4b want;
  } threes[] = {
      {"COLOR_1CF21C", {28, 242, 28, 255}},  {"COLOR_FFDF3C", {255, 223, 60, 255}},
      {"COLOR_FFE199", {255, 225, 153, 255}}, {"COLOR_FFC40F", {255, 196, 15, 255}},
      {"COLOR_27EE18", {39, 238, 24, 255}},  {"COLOR_FFF7D8", {255, 247, 216, 255}},
      {"COLOR_FFF5E1", {255, 245, 225, 255}},
  };
  for (const Case& c : threes) {
    // Find returns an empty optional for an unknown name, so the assertion has to come before the
    // channels are read. The three-channel colour is then widened with alpha 255 to compare it as
    // a C4b.
    const std::optional<C3b> got = COLOR3B.Find(c.key);
    ASSERT_TRUE(got) << c.key;
    EXPECT_EQ((C4b{got->r, got->g, got->b, 255}), c.want) << c.key;
  }
  EXPECT_EQ(COLOR4B.Find("COLOR_FFE9B9"), (std::optional<C4b>(C4b{255, 233, 185, 255})));
}

// A window that only counts its openings.
class HuntWindow : public BaseView {
 public:
  // Registration goes through ViewManager::Instance, so a manager must exist before a window is
  // built and until it is destroyed. The body passes the member name_, since the parameter has
  // already been moved from.
  explicit HuntWindow(std::string name) : name_(std::move(name)) { ViewManager::Instance->RegisterView(this, name_); }
  ~HuntWindow() override { ViewManager::Instance->UnRegisterView(name_, this); }
  void Open(std::optional<int>) override { ++opens; }
  void Close() override {}
  // Stays false even after Open, so the opens counter is the one trace of an opening.
  bool IsOpen() const override { return false; }
  void Flush(int, const std::string&, const ViewValue&) override {}
  void SetViewParam(const ViewValue&) override {}
  std::pair<Node*, bool> OnGetUiNode(const std::string&) override { return {nullptr, false}; }
  std::string GetViewName() const override { return name_; }
  void SetRootNodeVisible(bool) override {}
  int opens = 0;

 private:
  std::string name_;
};

TEST(OtServices, TheFirstHuntWindowTheGateAllows) {
  struct Case {
    const char* name;
    std::set<std::string> allowed;
    std::vector<int> opens;  // Explore, LingLongExplore, LingLongExploreTwo
  } cases[] = {
      {"all allowed: the first", {ViewName::Explore, ViewName::LingLongExplore, ViewName::LingLongExploreTwo}, {1, 0, 0}},
      {"only the third", {ViewName::LingLongExploreTwo}, {0, 0, 1}},
      {"none: nothing", {}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Declared before the windows so that it is destroyed after them and their destructors can
    // still unregister. A new manager for each case also keeps one case's check out of the next.
    ViewManager views;
    HuntWindow explore(ViewName::Explore), ling_long(ViewName::LingLongExplore), two(ViewName::LingLongExploreTwo);
    // The check answers from the case's own set. With only LingLongExploreTwo in it, the first two
    // names are refused and the expected counts are 0, 0, 1.
    views.RegisterCheckFunOpen([&](const std::string& name, std::optional<int>, bool) {
      return CanShowResult{c.allowed.count(name) > 0, ""};
    });
    ExploreCtrl::OpenFirstExploreWindow();
    EXPECT_EQ((std::vector<int>{explore.opens, ling_long.opens, two.opens}), c.opens) << c.name;
  }
}


}  // namespace
