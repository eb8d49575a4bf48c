// The companion window's main tab: the refining level as grade and stars, the pages of the grades'
// appearances with the wear button, the battle power, the current and next level's attributes,
// the three special slots with the paralysis total, and the coin cost with the refining button
// (which activates the companion at level 0).
#include <cmath>
#include <string>

#include "base/log.h"
#include "config/core/table_list.h"
#include "game/common/color_tables.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "game/common/res_path_ui.h"
#include "game/mars/mars_view.h"
#include "game/mars/pet_attr_item.h"
#include "game/other/other_ctrl.h"
#include "game/primordial_gift/primordial_gift_data.h"
#include "game/sand_city_supply/sand_city_supply_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr const char* kMainPage = "layout_mars_main";
constexpr int kMainLayoutRecord = 1;
constexpr float kMainAttrGap = 2;
constexpr int kMainListZ = 10;
constexpr int kMainNumberZ = 20;
constexpr float kStarSpace = 34;
// The road of the item source popup that tells where coins come from.
constexpr int kCoinRoad = 5;
// The gift window's tab of each special slot.
constexpr int kGiftTabs[MarsView::kSpecialSlots] = {TabIndex::primordial_gift_mabi, TabIndex::primordial_gift_gongsu,
                                                    TabIndex::primordial_gift_zhenshang};

MarsData* MainModel() { return MarsData::Instance; }

// A digit image root inside the companion folder ("res/xui/f_mars/<name>").
std::string MarsDigits(const char* name) {
  // The path is cut back to a bare root, so "res/xui/f_mars/margreennum.png" becomes
  // "res/xui/f_mars/margreennum". The size test comes first because size() is unsigned:
  // subtracting 4 from a shorter path would wrap round.
  std::string path = ResPath::GetFMars(name);
  if (path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0) path.resize(path.size() - 4);
  return path;
}

ModelAnimate::PathFunc MainSheet(ResPath::ModelPathFunc fn) {
  // Narrows the five-argument path function to the three arguments the display passes, fixing the
  // last two at 0 and false. The function pointer is captured by value, so the result stays usable
  // after this call returns.
  return [fn](int id, const std::string& action, int dir) {
    AnimRes r = fn(id, action, dir, 0, false);
    return std::pair<std::string, std::string>(r.path, r.name);
  };
}

void ShowMainNode(Node* n, bool v) {
  if (n) n->setVisible(v);
}

// The uses of fight-god item j (from 1); 0 until the list arrives or for a record it lacks.
int UseCount(const MarsData& m, int j) {
  // Records count from 1 and the vector from 0: with uses {2, 0, 1}, j = 3 reads index 2 and gives
  // 1.
  const std::vector<int> uses = m.getUseTime();
  return j >= 1 && j <= static_cast<int>(uses.size()) ? uses[static_cast<size_t>(j - 1)] : 0;
}

// The bar's node is handed over to the parent, while the returned bar remains the handle for
// changing the number, so the caller has to keep it. With a null parent the node is destroyed
// here.
std::unique_ptr<NumberBar> MakeNumber(Node* parent, const Rect& at, const std::string& root, int gravity) {
  auto bar = std::make_unique<NumberBar>();
  bar->SetRootPath(root);
  bar->SetGravity(gravity);
  if (std::unique_ptr<Node> v = bar->TakeView()) {
    v->setPosition(at.origin.x, at.origin.y);
    if (parent) parent->addChild(std::move(v), kMainNumberZ);
  }
  return bar;
}

// The display rows of a level's attributes for the player's profession, the special rows after.
std::vector<ViewValue> LevelRows(const MarsData& m, const AttrListF& attrs, AttrShowList* shown) {
  AttrShowList rows = RoleAttrFormat::FormatRoleAttrStr(RoleAttrFormat::FliteMarsAttrByJob(attrs));
  // The copy is taken before the special rows are inserted, so the caller sees the level's own
  // attributes alone. The paralysis total relies on this, as the special slots are added to it
  // separately.
  if (shown) *shown = rows;
  MarsAttrRows all;
  for (const AttrShowRow& r : rows) all.emplace_back(r);
  m.InsertSpecialAttr(all);
  std::vector<ViewValue> out;
  for (MarsAttrRow& r : all) out.push_back(ViewValue::Object(std::move(r)));
  return out;
}

}  // namespace

MarsView::MainTab::MainTab() = default;
MarsView::MainTab::~MainTab() = default;

Node* MarsView::MainWidget(const std::string& name) const { return GetWidget(name); }

// Builds the tab's parts and leaves most of their content to FlushMarsMainView. When the page or
// the data model is missing it returns with `built` still unset, and the flush methods then do
// nothing.
void MarsView::InitMarsViewMain() {
  MainTab& t = main_;
  Node* page = GetWidget(kMainPage);
  if (!page || !MainModel()) {
    ErrorLog("[MarsView] the main tab's layout is missing");
    return;
  }
  // 1. The page and the remembered grade start at the current grade.
  const auto [grade, star] = MainModel()->GetGradeAndStar();
  // The remembered grade equals the current one from the start, so the first flush does not take
  // the existing grade for a change and move the page.
  t.cur_model_page = grade;
  t.cache_now_jie = grade;
  t.now_jie = grade;
  t.now_star = star;
  // 2. The two attribute lists.
  const LayoutTablePtr table = UiLayoutTables::Get("mars_ui_cfg");
  const LayoutRecord* record = table ? table->Get(kMainLayoutRecord) : nullptr;
  const LayoutRecord* row = record ? FindLayoutRecord(*record, "ph_attr_item") : nullptr;
  // Gives null when the layout has no such placeholder, which is why the flush tests each list
  // before filling it. Both lists share the same row record.
  auto make_list = [&](const char* ph_name) -> std::unique_ptr<ListView> {
    auto ph = ph_list.find(ph_name);
    if (ph == ph_list.end()) return nullptr;
    const Rect r = ph->second;
    auto list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                 [] { return std::make_unique<PetAttrItem>(); }, row);
    list->SetItemsInterval(kMainAttrGap);
    list->SetJumpDirection(ListView::Top);
    list->AddTo(page, kMainListZ);
    return list;
  };
  t.cur_attr_list = make_list("ph_cur_attr_list");
  t.next_attr_list = make_list("ph_next_attr_list");
  // 3. The figure of the shown grade.
  if (auto ph = ph_list.find("ph_role_display"); ph != ph_list.end()) {
    t.role_display = std::make_unique<RoleDisplay>(page, MainSheet(&ResPath::GetRoleAnimPath), MainSheet(&ResPath::GetWuqiAnimPath),
                                                   MainSheet(&ResPath::GetChibangAnimPath));
    t.role_display->SetPosition(ph->second.origin.x, ph->second.origin.y);
  }
  // 4. The battle power, left-aligned.
  if (auto ph = ph_list.find("ph_battle_power"); ph != ph_list.end())
    t.battle_power = MakeNumber(page, ph->second, ResPath::GetFUINumberRoot() + "mars_batzhanli_", 0);
  // 5. The controls.
  XUI::AddClickEventListener(GetWidget("btn_main_action"), [this] { OnClickUpgradeBadge(); });
  XUI::AddClickEventListener(GetWidget("btn_mar_left"), [this] { OnPrePage(); });
  XUI::AddClickEventListener(GetWidget("btn_mar_right"), [this] { OnNextPage(); });
  XUI::AddClickEventListener(GetWidget("btn_mars_app"), [this] { OnMarAppearance(); });
  // Clicks are wired only for slots that have a configuration row: with two rows, the third icon
  // gets no listener.
  const std::vector<PetSpecialAttrRow>* specials = MarsData::GetPetSpecialAttrCfgList();
  const int special_rows = specials ? static_cast<int>(specials->size()) : 0;
  for (int j = 1; j <= kSpecialSlots && j <= special_rows; ++j)
    XUI::AddClickEventListener(GetWidget("img_skill_icon" + std::to_string(j)), [this, j] { OnClickPetSkillItem(j); });
  // 6. The cost, the slot numbers, the paralysis total and the ten stars (hidden).
  t.built = true;
  // FlushMoneyColor returns at once unless `built` is set, so the flag has to be raised before
  // this call.
  FlushMoneyColor();
  for (int j = 1; j <= kSpecialSlots; ++j) {
    Node* slot = GetWidget("skill_layout" + std::to_string(j));
    auto ph = ph_list.find("ph_slot_num" + std::to_string(j));
    // A slot without its layout or placeholder keeps a null number, which FlushMainSpecialSlots
    // allows for. The number is placed on the page itself, not inside the slot's layout.
    if (slot && ph != ph_list.end())
      t.slot_numbers[static_cast<size_t>(j - 1)] = MakeNumber(page, ph->second, MarsDigits("margreennum"), 0);
  }
  if (auto ph = ph_list.find("ph_mabi_number"); ph != ph_list.end())
    t.mabi_number = MakeNumber(page, ph->second, MarsDigits("marbluenumber"), 2);
  if (auto ph = ph_list.find("ph_stars"); ph != ph_list.end())
    for (int i = 0; i < kStars; ++i) {
      // Star 1 stands on the placeholder and each next one 34 further right, so star 4 is at x +
      // 102.
      auto star_img = XUI::CreateImageView(ph->second.origin.x + i * kStarSpace, ph->second.origin.y, ResPath::GetFMars("mar_star"));
      star_img->setName("img_star" + std::to_string(i + 1));
      star_img->setVisible(false);
      t.stars[static_cast<size_t>(i)] = page->addChild(std::move(star_img), kMainNumberZ);
    }
}

// `built` is cleared first, so a flush that comes after the release returns before it reaches the
// parts dropped below. Page and grade are left as they are because the next init sets them again.
void MarsView::ReleaseMarsViewMain() {
  MainTab& t = main_;
  t.built = false;
  t.role_display.reset();
  t.cur_attr_list.reset();
  t.next_attr_list.reset();
  t.battle_power.reset();
  for (auto& n : t.slot_numbers) n.reset();
  t.mabi_number.reset();
  for (auto& s : t.stars) s.reset();
  t.materialIsEnough = false;
}

void MarsView::FlushMarsMainView() {
  MainTab& t = main_;
  if (!t.built || !MainModel()) return;
  MarsData& m = *MainModel();
  // 1. The top level hides the refining controls and shows its mark.
  const int level = m.GetLianTiLevel();
  const int top = MarsData::GetMaxLevel();
  // A top level of 0 does not count as reached; without the second test a level 0 companion would
  // lose its activate button.
  const bool at_top = level >= top && top > 0;
  if (auto* img = dynamic_cast<ImageView*>(GetWidget("btn_img"))) {
    img->setVisible(at_top);
    if (at_top) img->loadTexture(ResPath::GetFMars("mar_yimanji"));
  }
  ShowMainNode(GetWidget("btn_main_action"), !at_top);
  for (const char* name : {"lbl_cost", "lbl_coin_num", "img_coin"}) ShowMainNode(GetWidget(name), !at_top);
  // 2. The battle power the server sent.
  if (t.battle_power) t.battle_power->SetNumber(m.GetMarsTotalBattlePower());
  // 3. and 4. The current level's rows (none at level 0) and the next level's.
  AttrShowList cur_rows;
  // At level 0 this stays null, so the current list gets no rows and the paralysis total leaves
  // out the level's share.
  const AttrListF* cur = level > 0 ? m.GetCurAttrCfg() : nullptr;
  if (cur && t.cur_attr_list) t.cur_attr_list->SetDataList(LevelRows(m, *cur, &cur_rows));
  if (const AttrListF* next = m.GetNextAttrCfg(); next && t.next_attr_list)
    t.next_attr_list->SetDataList(LevelRows(m, *next, nullptr));
  // 5. The special slots and the paralysis total.
  double level_mabi = 0;
  // Only the first paralysis row counts. The value is still a fraction here; FlushMainSpecialSlots
  // turns it into percent.
  for (const AttrShowRow& r : cur_rows)
    if (r.type == GAME_ATTRIBUTE_TYPE::aDizzyRateAdd) {
      level_mabi = r.value;
      break;
    }
  FlushMainSpecialSlots(cur != nullptr, level_mabi);
  // 6. The cost.
  FlushMoneyColor();
  // 7. The stars.
  const auto [grade, star] = m.GetGradeAndStar();
  // The grade must be stored before FlushMainPages runs, since the right arrow's limit is read
  // from it.
  t.now_jie = grade;
  t.now_star = star;
  // The index starts at 0, so a star count of 3 lights indices 0, 1 and 2 and hides the others.
  for (int i = 0; i < kStars; ++i) ShowMainNode(t.stars[static_cast<size_t>(i)].get(), i < star);
  // 8. The page controls.
  FlushMainPages();
  // 9. A grade rise shows the new grade's page.
  if (grade != t.cache_now_jie) {
    // Any difference in grade lands here. A player who had paged back to grade 2 is moved to page
    // 5 when the grade becomes 5, and the pages are drawn a second time for it. Storing the grade
    // first keeps later flushes from overriding the player's paging again.
    t.cache_now_jie = grade;
    t.cur_model_page = grade;
    FlushMainPages();
  }
}

// The caller must have checked the data model, as it is dereferenced here without a test. A slot's
// number joins two sources, fight-god uses and the special attribute; either one lights the slot.
// Paralysis from both is gathered in percent, then the level's share and the supply buff are
// added.
void MarsView::FlushMainSpecialSlots(bool has_cur_rows, double level_mabi) {
  MainTab& t = main_;
  const MarsData& m = *MainModel();
  double mabi_sum = 0;
  for (int j = 1; j <= kSpecialSlots; ++j) {
    // Slot j's parts carry its number: img_skill_icon<j>, img_greenPlus<j>, img_plus<j>.
    const std::string n = std::to_string(j);
    Node* icon = GetWidget("img_skill_icon" + n);
    Node* green = GetWidget("img_greenPlus" + n);
    Node* plus = GetWidget("img_plus" + n);
    NumberBar* num = t.slot_numbers[static_cast<size_t>(j - 1)].get();
    auto show = [&](bool on) {
      if (icon) icon->setGray(!on);
      ShowMainNode(green, on);
      ShowMainNode(plus, on);
      if (num) ShowMainNode(num->GetView(), on);
    };
    // The fight-god part.
    show(false);
    double c = 0;
    const int used = UseCount(m, j);
    const UseFightGodItemRow* god = MarsData::getFightGodItemCfg(j);
    if (used > 0 && god) {
      show(true);
      // The value grows with the uses: 3 uses of an item with txtValue 2 give 6. It stays 0
      // without uses, so the special part below can add it unconditionally.
      c = used * god->txtValue;
      if (num) num->SetText(RoleAttrFormat::FormatAttrValue(c));
      // The slot's attribute type decides, not its position: only an item whose first attribute is
      // paralysis joins the total.
      if (!god->attr.empty() && god->attr.front().type == GAME_ATTRIBUTE_TYPE::aDizzyRateAdd) mabi_sum += c;
    }
    // The special part.
    const std::vector<PetSpecialAttrRow>* specials = MarsData::GetPetSpecialAttrCfgList();
    const PetSpecialAttrRow* special = specials ? Nth(*specials, j) : nullptr;
    if (special && m.GetPetSpecialAttrState(j)) {
      show(true);
      // This replaces the text set by the fight-god part with the sum of both: a special value of
      // 5 and c = 6 show 11. The total below gains only the 5, because c was already counted
      // above.
      if (num) num->SetText(RoleAttrFormat::FormatAttrValue(special->txtValue + c));
      if (!special->petAttr.empty() && special->petAttr.front().type == GAME_ATTRIBUTE_TYPE::aDizzyRateAdd)
        mabi_sum += special->txtValue;
    }
  }
  // The level's fraction becomes percent, rounded to six decimals to drop floating-point residue:
  // 0.07 * 100 gives 7.000000000000001 and ends as 7. The slot values are already in percent and
  // are added unscaled.
  double total = mabi_sum + (has_cur_rows ? std::round(level_mabi * 100 * 1e6) / 1e6 : 0);
  const SandCitySupplyData* supply = SandCitySupplyCtrl::Instance ? SandCitySupplyCtrl::Instance->data.get() : nullptr;
  // The supply buff's number counts only while the buff is working, and is added as it is, in the
  // same unit as the total.
  if (supply && supply->IsBuffWorking()) total += supply->GetBuffWorkingNum();
  t.mabi_total = total;
  if (t.mabi_number) t.mabi_number->SetText(RoleAttrFormat::FormatAttrValue(total));
  ShowMainNode(GetWidget("img_baifenhao"), true);
}

// Also called by the init, ahead of the first full flush. Besides the label it sets
// `materialIsEnough`, which the refining click reads later.
void MarsView::FlushMoneyColor() {
  MainTab& t = main_;
  if (!t.built || !MainModel()) return;
  const int64_t coins = CommonFunc::CheckMoneyCount(OBJ_ATTR::ACTOR_COIN);
  const int64_t cost = MainModel()->GetUpgradeConsume().first.count;
  // An exact match is enough: 500 coins against a cost of 500 show green and light the button.
  t.materialIsEnough = coins >= cost;
  if (auto* txt = dynamic_cast<Label*>(GetWidget("lbl_coin_num"))) {
    txt->setString(std::to_string(coins) + "/" + std::to_string(cost));
    const C3b c = t.materialIsEnough ? COLOR3B.GREEN : COLOR3B.RED;
    txt->setTextColor(Color4B{c.r, c.g, c.b, 255});
  }
  XUI::SetButtonEffect(GetWidget("btn_main_action"), t.materialIsEnough);
}

// Draws the page from `cur_model_page` and `now_jie` alone, so callers set those first. Pages run
// from 1 to the current grade: at grade 3, page 1 disables the left arrow, page 3 the right one,
// and page 2 neither. At grade 1 both are disabled.
void MarsView::FlushMainPages() {
  MainTab& t = main_;
  const int p = t.cur_model_page;
  const int grade = t.now_jie;
  Node* left = GetWidget("btn_mar_left");
  Node* right = GetWidget("btn_mar_right");
  XUI::SetButtonEnabled(left, true);
  XUI::SetButtonEnabled(right, true);
  if (p <= 1) XUI::SetButtonEnabled(left, false);
  if (p >= grade) XUI::SetButtonEnabled(right, false);
  // The worn mark compares the worn appearance with the page's grade tag: tags need not be the
  // grade numbers.
  const std::optional<int> tag = MarsData::GetModelTagValue(p);
  // A page without a tag shows no worn mark.
  ShowMainNode(GetWidget("img_mar_tick"), tag && MainModel()->GetMarsModelId() == *tag);
  const PetModelInfoRow look = MarsData::GetModelInfo(p);
  if (t.role_display) t.role_display->SetRoleVo(look.modelid, look.weaponid, look.swingid);
  if (auto* title = dynamic_cast<ImageView*>(GetWidget("img_grade_title")))
    title->loadTexture(ResPath::GetFMars("mar_jie0" + std::to_string(p)));
}

void MarsView::OnClickUpgradeBadge() {
  // The flag dates from the last FlushMoneyColor; the coins are not counted again on the click.
  if (!main_.materialIsEnough && OtherCtrl::Instance) OtherCtrl::Instance->OpenCommonRoadView(kCoinRoad);
  MarsCtrl::SendMarsOperate(1);
}

void MarsView::OnPrePage() {
  // The same limit as the disabled arrow, kept here too so that the page cannot fall below 1
  // however the handler is reached.
  if (main_.cur_model_page <= 1) return;
  --main_.cur_model_page;
  FlushMainPages();
}

void MarsView::OnNextPage() {
  // Grades not yet reached cannot be paged to; the bound is the grade stored by the last flush or
  // the init.
  if (main_.cur_model_page >= main_.now_jie) return;
  ++main_.cur_model_page;
  FlushMainPages();
}

void MarsView::OnMarAppearance() {
  const std::vector<PetExerBodyTagRow>* grades = MarsData::GetModelCfg();
  const PetExerBodyTagRow* row = grades ? Nth(*grades, main_.cur_model_page) : nullptr;
  if (!row) {
    DebugLog("worong...", " grade page ", main_.cur_model_page, " has no grade row");
    return;
  }
  // The request names the grade by its row's `minLv`, not by the page number. The last argument is
  // 1 here, where the illusion tab passes 2 with the same operation.
  MarsCtrl::SendMarsLllusionOperate(2, row->minLv, 1);
}

void MarsView::OnClickPetSkillItem(int slot) {
  // The range test also protects the `kGiftTabs` lookup below, where slot 1 reads index 0.
  if (slot < 1 || slot > kSpecialSlots || !MainModel()) return;
  // A slot already lit by either source ignores the click; only a dark one leads to the gift
  // window.
  if (MainModel()->GetPetSpecialAttrState(slot) || UseCount(*MainModel(), slot) > 0) return;
  Close();
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::PrimordialGiftView, kGiftTabs[slot - 1]);
}
