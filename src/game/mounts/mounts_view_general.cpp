// The mount window's general tab: the general mount's model, name, stage and stars, the
// experience toward the next star with its head glow, the current and next star's attributes,
// the speed bonus, the level-up area (free upgrades or the level-up item), the advance area, the
// appearance button and the four ride-equipment cells.
#include <cmath>
#include <string>

#include "base/log.h"
#include "config/server/mount_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/common_func.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "game/common/res_path_ui.h"
#include "game/common/role_attr_format.h"
#include "game/mounts/mounts_attr_item.h"
#include "game/mounts/mounts_ctrl.h"
#include "game/mounts/mounts_view.h"
#include "game/other/other_ctrl.h"
#include "game/tips/tips_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

constexpr int kGeneralLayoutRecord = 1;
constexpr int kGeneralListZ = 10;
constexpr int kGeneralStars = 5;
constexpr float kGeneralAttrGap = 2;
constexpr double kBarFillTime = 1.5;
constexpr int kModelDown = 4;
constexpr float kRichFont = 18;
constexpr const char* kEquipGrid = "equip";

MountsData* GeneralModel() { return MountsData::Instance; }

std::string GeneralMountsText(const char* key) { return Language::Instance ? Language::Instance->Text("Mounts", key) : ""; }

void ShowGeneralNode(Node* n, bool v) {
  if (n) n->setVisible(v);
}

void SetGeneralRich(Node* n, const std::string& text) {
  if (auto* rich = dynamic_cast<RichText*>(n)) RichTextUtil::ParseRichText(rich, text, kRichFont, kWhite3B);
}

void GeneralCentreRich(Node* n) {
  if (auto* rich = dynamic_cast<RichText*>(n)) XUI::RichTextSetCenter(rich);
}

// Gives 0 while there is no ItemData, so a cost above 0 then reads as not met.
int64_t BagCount(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }

// Formats the attributes and wraps each row for a list view. The rows are moved out of the
// formatter's result. An empty attribute list gives no rows, which empties the list they are set
// on.
std::vector<ViewValue> AttrRows(const AttrList& attrs) {
  std::vector<ViewValue> out;
  for (AttrShowRow& r : RoleAttrFormat::FormatRoleAttrStr(RoleAttrFormat::ToAttrListF(attrs), RoleAttrFormat::RoleProf()))
    out.push_back(ViewValue::Object(std::move(r)));
  return out;
}

// The display's offset for a model: its MountOffSize pair, else (0, 0).
Vec2 ModelOffset(int model_id) {
  TextNode::Ptr entry = Language::Instance ? Language::Instance->FindAt({"MountOffSize", model_id}) : nullptr;
  // A model without an entry is an ordinary case and stays silent; a malformed entry is logged
  // below.
  if (!entry) return {0, 0};
  // Keys 1 and 2 hold x and y. An entry with a third element is rejected, as is one with a text in
  // place of a number; both fall back to (0, 0).
  TextNode::Ptr x = TextFind(entry, {1});
  TextNode::Ptr y = TextFind(entry, {2});
  if (entry->Size() != 2 || !x || !y || !x->IsNumber() || !y->IsNumber()) {
    DebugLog("[MountsView] MountOffSize ", model_id, " is not a pair {x, y}; placed at (0, 0)");
    return {0, 0};
  }
  return {static_cast<float>(x->Number()), static_cast<float>(y->Number())};
}

}  // namespace

// Defined here, where the display, bar, list and grid types owned by the tab are complete.
MountsView::GeneralTab::GeneralTab() = default;
MountsView::GeneralTab::~GeneralTab() = default;

// ---------------------------------------------------------------------------------- build

void MountsView::InitGeneralMountsView() {
  GeneralTab& t = general_;
  // Without the model nothing is built and the built flag stays false, which turns later refreshes
  // into no-ops.
  if (!GeneralModel()) return;
  // 1.
  t.stars.clear();
  // 0 lets the next UpdateGeneralMountsCurAttr see a changed stage and load the model into the new
  // display.
  t.last_show_level = 0;
  ShowGeneralNode(GetWidget("btn_left"), false);
  ShowGeneralNode(GetWidget("btn_right"), false);
  // 2. The activation button is the tab's own.
  if (Node* page = GetWidget("layout_mounts_view"); page && !t.act_btn) {
    const Size s = page->getContentSize();
    const std::string img = ResPath::GetFCommon("btn_activate");
    auto btn = XUI::CreateButton(s.width / 2, s.height / 2 - 60, 160, 56, "", img, img);
    btn->setAnchorPoint({0.5f, 0.5f});
    btn->setName("btn_mounts_activate");
    // 10 + 5 = 15 puts the button above the attribute lists, which are added to the same page at
    // 10.
    t.act_btn = page->addChild(std::move(btn), kGeneralListZ + 5);
    // Shares its handler with the level-up button, so an activation passes the same checks and
    // goes out as the same request.
    XUI::AddClickEventListener(t.act_btn.get(), [this] { OnClickUpMountsHandler(); }, true);
  }
  // 3.
  XUI::AddClickEventListener(GetWidget("btn_level_up"), [this] { OnClickUpMountsHandler(); });
  XUI::AddClickEventListener(GetWidget("btn_use_exp_item"), [this] { OnClickUseExpItem(); });
  XUI::AddClickEventListener(GetWidget("btn_mounts_tip"), [this] { OnClickOpenTip(); });
  XUI::AddClickEventListener(GetWidget("btn_huanhua"), [this] { OnClickHuanHua(); });
  XUI::AddClickEventListener(GetWidget("btn_shengjie"), [this] { OnClickShengJie(); });
  if (Node* btn = GetWidget("btn_level_up"); btn && !t.btn_title) {
    const Size s = btn->getContentSize();
    auto title = XUI::CreateImageView(s.width / 2, s.height / 2, ResPath::GetFButtonImg("wing_upgrade"));
    title->setAnchorPoint({0.5f, 0.5f});
    title->setName("img_level_up_title");
    t.btn_title = btn->addChild(std::move(title), 2);
  }
  // 4.
  SetGeneralRich(GetWidget("rich_reach_max_level_star_left"), "");
  GeneralCentreRich(GetWidget("rich_reach_max_level_star_left"));
  if (auto* speed = dynamic_cast<Label*>(GetWidget("lbl_speed"))) {
    // The variant holds a number or a ready text: the text is shown as it stands, the number is
    // turned into digits. The label is written at build time; the refresh just shows or hides it.
    const std::variant<int, std::string> v = GeneralModel()->GetSpeedAttrCfg();
    speed->setString(v.index() == 1 ? std::get<1>(v) : std::to_string(std::get<0>(v)));
  }
  // A missing widget is stored as an empty handle and not skipped, so that index i goes on meaning
  // star i + 1 in UpdateStarLevel.
  for (int i = 1; i <= kGeneralStars; ++i) t.stars.emplace_back(GetWidget("img_star_" + std::to_string(i)));
  if (auto* lbl = dynamic_cast<Label*>(GetWidget("lbl_mounts_prog"))) {
    lbl->enableOutline(Color4B{0, 0, 0, 255}, XUI::outline_size);
    lbl->setLocalZOrder(kGeneralListZ + 10);
  }
  SetGeneralRich(GetWidget("rich_shengjie_consume"), "");
  GeneralCentreRich(GetWidget("rich_shengjie_consume"));
  // 5. The bar and its head, the model display, the two lists.
  if (auto* bar = dynamic_cast<LoadingBar*>(GetWidget("prog9_mounts"))) {
    t.prog = std::make_unique<ProgressBar>();
    t.prog->SetView(bar);
    t.prog->SetTotalTime(kBarFillTime);
    // This first 0 is set before the callback is attached and before the head effect exists, so it
    // does not involve the glow.
    t.prog->SetPercent(0);
    // Each update of the running bar moves the head glow along. The target is read from the bar at
    // that moment, because UpdateBallTail decides visibility by it.
    t.prog->SetUpdateCallback([this](float current) {
      if (general_.prog) UpdateBallTail(current, general_.prog->GetTargetPercent());
    });
    t.head_effect = NodeRef(CommonFunc::CreateProgClippingEffect(GetWidget("layout_prog_bar"), bar));
  }
  if (Node* movie = GetWidget("layout_curMovie")) {
    // This display stays on the big sheets and one direction, so a refresh has to change just its
    // offset and model. The double-ride tab, in contrast, switches sheets for each skin.
    t.display = std::make_unique<ModelAnimate>(
        [](int id, const std::string& action, int dir) {
          AnimRes r = ResPath::GetMountBigAnimPath(id, action, dir, 0, false);
          return std::pair<std::string, std::string>(r.path, r.name);
        },
        movie, kModelDown);
    t.display->SetAnimPosition(0, 0);
  }
  const LayoutTablePtr table = UiLayoutTables::Get("mounts_ui_cfg");
  const LayoutRecord* record = table ? table->Get(kGeneralLayoutRecord) : nullptr;
  Node* page = GetWidget("layout_mounts_view");
  // Builds either attribute list. A missing page or placeholder gives a null list, which the
  // refresh methods skip; a missing layout row is handed on as null. The lambda captures locals by
  // reference, so it must not be kept beyond this method.
  auto make_list = [&](const char* ph_name, const char* row_name, ListView::RenderFactory factory) -> std::unique_ptr<ListView> {
    auto ph = ph_list.find(ph_name);
    if (ph == ph_list.end() || !page) return nullptr;
    const LayoutRecord* row = record ? FindLayoutRecord(*record, row_name) : nullptr;
    const Rect r = ph->second;
    auto list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                 std::move(factory), row);
    list->SetItemsInterval(kGeneralAttrGap);
    list->SetJumpDirection(ListView::Top);
    list->AddTo(page, kGeneralListZ);
    return list;
  };
  t.cur_attr_list = make_list("ph_curAttr_list", "ph_mounts_curAttr", [] { return std::make_unique<MountsCurAttrItem>(); });
  t.next_attr_list =
      make_list("ph_nextAttr_list", "ph_mounts_nextAttr", [] { return std::make_unique<MountsNextAttrItem>(); });
  // Has to be set before UpdateGeneralMountsInfo, which returns while it is false. The equipment
  // cells can follow that refresh because it does not touch them.
  t.built = true;
  // 6.
  UpdateGeneralMountsInfo();
  // 7.
  ShowGeneralNode(GetWidget("layout_check_view"), false);
  CreateEqiupCells();
}

void MountsView::ReleaseGeneralMounts() {
  GeneralTab& t = general_;
  // The tab added this button to the page itself, so it also takes it off. With the handle merely
  // cleared, the next InitGeneralMountsView would put a second button on a page that still holds
  // the first.
  if (Node* btn = t.act_btn.get()) btn->removeFromParent();
  t.act_btn.reset();
  t.prog.reset();
  t.cur_attr_list.reset();
  t.next_attr_list.reset();
  t.display.reset();
  t.equip_grid.reset();
  t.exp_item_cell.reset();
  t.exp_item_cell_view.reset();
  t.stars.clear();
  t.head_effect.reset();
  t.btn_title.reset();
  t.last_show_level = 0;
  t.built = false;
}

// ---------------------------------------------------------------------------------- refresh

void MountsView::FlushGeneralMountsView() {
  if (!general_.built || !GeneralModel()) return;
  UpdateGeneralMountsInfo();
  // Hides the grid as a whole while ride equipment is not open. The contents of the cells are left
  // alone; UpdateCells changes those.
  if (general_.equip_grid)
    if (Node* v = general_.equip_grid->GetView()) v->setVisible(GeneralModel()->IsOpenRideEquip());
}

// Checks the model for the methods below, several of which dereference it unchecked, so a new
// caller has to check it too. The order counts: UpdateProgressBar writes values that
// UpdateGeneralMountsNextAttr replaces at the top level, and UpdateGeneralMountsExpItem creates
// the item icon and sets a glow that UpdateUpgradeBtnTitleText then adjusts.
void MountsView::UpdateGeneralMountsInfo() {
  if (!general_.built || !GeneralModel()) return;
  UpdateActivateBtn();
  UpdateStarLevel();
  UpdateProgressBar();
  UpdateGeneralMountsCurAttr();
  UpdateGeneralMountsNextAttr();
  UpdateGeneralMountsExpItem();
  UpdateLeftUpgradeTimes();
  UpdateJinJieView();
  UpdateHuanHuaBtn();
  UpdateUpgradeBtnTitleText();
  ShowGeneralNode(GetWidget("layout_check_view"), false);
}

void MountsView::UpdateActivateBtn() { ShowGeneralNode(general_.act_btn.get(), GeneralModel()->IsMountsNoActive()); }

void MountsView::UpdateStarLevel() {
  MountsData& m = *GeneralModel();
  Node* row = GetWidget("layout_mounts_star");
  if (m.IsMountsNoActive()) {
    ShowGeneralNode(row, false);
    return;
  }
  const bool shown = m.IslayoutStar();
  ShowGeneralNode(row, shown);
  if (!shown) return;
  const int star = m.GetCurMountsStar();
  // Unlit stars are hidden, not greyed: with star 3, indexes 0 to 2 show and indexes 3 and 4 do
  // not.
  for (size_t i = 0; i < general_.stars.size(); ++i) ShowGeneralNode(general_.stars[i].get(), static_cast<int>(i) + 1 <= star);
}

void MountsView::UpdateProgressBar() {
  const auto [percent, cur, need] = GeneralModel()->GetCurPercent();
  if (general_.prog) general_.prog->SetPercent(static_cast<float>(percent), true);
  if (auto* lbl = dynamic_cast<Label*>(GetWidget("lbl_mounts_prog")))
    lbl->setString(Language::Instance ? Language::Instance->Format("Mounts", "ExpLabel", cur, need) : "");
}

// An inactive mount still gets its attribute list filled, but shows NoActiveLabel for a name and
// hides the model, the stage picture and the equipment area.
void MountsView::UpdateGeneralMountsCurAttr() {
  GeneralTab& t = general_;
  MountsData& m = *GeneralModel();
  const auto [attrs, mount_id] = m.GetCurMountsCfgs();
  if (t.cur_attr_list) t.cur_attr_list->SetDataList(AttrRows(attrs));
  const bool active = !m.IsMountsNoActive();
  auto* name = dynamic_cast<Label*>(GetWidget("mounts_cur_name"));
  if (active) {
    const RideConfigRow& row = MountsData::GetMountsCfgIdByIndex(mount_id);
    // The lookup returns a reference and so has no null to signal a miss; comparing the id tells
    // whether it is the row asked for. With an id of 0 or a row without a shape, the name, stage
    // and model stay as they were.
    if (row.id == mount_id && mount_id != 0 && row.shape) {
      // The row's shape is the key into ClientRideConfig, and the record found there supplies the
      // model id. When there is none, the id stays 0.
      const ClientRideRow* client = nullptr;
      if (ClientRideConfig)
        if (auto it = ClientRideConfig->find(*row.shape); it != ClientRideConfig->end()) client = &it->second;
      const int model_id = client ? client->id : 0;
      if (name) name->setString(row.name);
      const int stage = m.GetCurMountsShowLevel();
      // The model is shown again just when the stage differs from the last one drawn, so a gain of
      // experience or a star within the stage leaves the running display alone. Without a display
      // the remembered stage is not advanced.
      if (stage != t.last_show_level && t.display) {
        const Vec2 off = ModelOffset(model_id);
        t.display->SetAnimPosition(off.x, off.y);
        t.display->Show(model_id);
        ++t.model_loads;
        t.last_show_level = stage;
      }
      if (auto* img = dynamic_cast<ImageView*>(GetWidget("img_mounts_cur_lv"))) {
        img->loadTexture(ResPath::GetFUINumber("mounts_num_" + std::to_string(stage)));
        img->setStandInCaption(std::to_string(stage));  // the stage's digits, without their art
      }
    }
  } else if (name) {
    name->setString(GeneralMountsText("NoActiveLabel"));
  }
  if (t.display) t.display->SetVisible(active);
  ShowGeneralNode(GetWidget("layout_equip"), active);
  ShowGeneralNode(GetWidget("img_mounts_cur_lv"), active);
  ShowGeneralNode(GetWidget("img_mounts_cur_bg"), active);
}

void MountsView::UpdateGeneralMountsNextAttr() {
  GeneralTab& t = general_;
  MountsData& m = *GeneralModel();
  const bool top = m.IsMaxLevelStar();
  const bool advance = m.IsShowJinJieView();
  const bool inactive = m.IsMountsNoActive();
  // At the top level there is no next star to list, so the note takes the list's turn.
  if (t.next_attr_list) ShowGeneralNode(t.next_attr_list->GetView(), !top);
  Node* top_text = GetWidget("rich_reach_max_level_star_left");
  ShowGeneralNode(top_text, top);
  if (top) {
    SetGeneralRich(top_text, GeneralMountsText("MaxLevelStarAttrTip"));
    GeneralCentreRich(top_text);
  }
  if (!top && inactive) ShowGeneralNode(GetWidget("layout_mounts_star"), false);
  // Shown at the top level whatever the other flags say. Below it, the area is hidden while an
  // advance is due, when UpdateJinJieView shows its own area, and while the mount is inactive,
  // when the activation button is offered instead.
  ShowGeneralNode(GetWidget("layout_mounts_level_up_view"), top || (!advance && !inactive));
  ShowGeneralNode(GetWidget("layout_prog_bar"), !top && !inactive);
  ShowGeneralNode(GetWidget("lbl_speed"), !inactive);
  if (top) {
    // Replaces what UpdateProgressBar set earlier in the same refresh. A target of 100 also keeps
    // the head glow hidden, since UpdateBallTail asks for a target below 100.
    if (t.prog) t.prog->SetPercent(100);
    if (auto* lbl = dynamic_cast<Label*>(GetWidget("lbl_mounts_prog"))) lbl->setString(GeneralMountsText("MaxLv"));
  }
  if (auto* cond = dynamic_cast<Label*>(GetWidget("txt_condition")))
    cond->setString(top ? GeneralMountsText("MaxLevelStarAttrTip") : "");
  if (t.next_attr_list) t.next_attr_list->SetDataList(AttrRows(m.GetNextMountsCfg()));
}

void MountsView::UpdateGeneralMountsExpItem() {
  GeneralTab& t = general_;
  if (!t.built || !GeneralModel()) return;
  MountsData& m = *GeneralModel();
  Node* text = GetWidget("rich_mounts_level_up_exp_item");
  const std::optional<RideLevelUpItemRow> consume = m.GetUpgradeConsume();
  // Without a cost row the line, the icon and the button's glow keep their last state.
  if (!text || !consume) return;
  const int item_id = consume->itemId;
  const int64_t have = BagCount(item_id);
  if (const ItemConfigRecord* cfg = ItemData::Config(item_id))
    SetGeneralRich(text, Language::Instance ? Language::Instance->Format("Mounts", "MountsExpItem", cfg->name, have) : "");
  // The icon is made on the first refresh that has a cost row, not at build time; later refreshes
  // just give it new data.
  if (!t.exp_item_cell) {
    Node* area = GetWidget("layout_mounts_level_up_view");
    auto ph = ph_list.find("ph_consume_item_icon");
    if (area && ph != ph_list.end()) {
      t.exp_item_cell = std::make_unique<BaseCell>();
      t.exp_item_cell->SetIsShowTips(true);
      t.exp_item_cell->SetSkinStyle({.n_vis = true});
      t.exp_item_cell->SetLockIconVisible(false);
      // The area takes the view into its node tree. The tab keeps the cell object for SetData, and
      // a handle to the view so that UpdateUpgradeBtnTitleText can show or hide it.
      if (std::unique_ptr<Layout> v = t.exp_item_cell->TakeView()) {
        // With the anchor in the middle and the position at the placeholder's centre, the
        // half-size icon stays centred: a placeholder at x 100 and 80 wide puts it at 140.
        v->setAnchorPoint({0.5f, 0.5f});
        v->setScale(0.5f);
        v->setPosition(ph->second.origin.x + ph->second.size.width / 2, ph->second.origin.y + ph->second.size.height / 2);
        v->setName("cell_consume_item");
        t.exp_item_cell_view = area->addChild(std::move(v), kGeneralListZ);
      }
    }
  }
  if (t.exp_item_cell) t.exp_item_cell->SetData(ViewValue::Map({{"type", 0}, {"item_id", item_id}}));
  // The glow asks for the item layout that this refresh chooses (step 10 comes later): the
  // button's place is still the previous refresh's when the free upgrades have just run out.
  const bool item_layout = !m.IsHasDailyLeftCount() && !m.IsMaxLevelStar();
  XUI::SetButtonEffect(GetWidget("btn_level_up"), have >= 1 && item_layout);
}

void MountsView::UpdateLeftUpgradeTimes() {
  Node* text = GetWidget("rich_left_upgrade_times");
  const auto [left, total] = GeneralModel()->GetDailyFreeCount();
  SetGeneralRich(text, Language::Instance ? Language::Instance->Format("Mounts", "LeftUpgradeTimesForFree", left, total) : "");
  GeneralCentreRich(text);
}

// Shows the advance area and its cost while an advance is due. A hidden area keeps its old text,
// since the next showing passes through here and writes it again when a cost row is found.
void MountsView::UpdateJinJieView() {
  if (!general_.built || !GeneralModel()) return;
  MountsData& m = *GeneralModel();
  const bool shown = m.IsShowJinJieView();
  ShowGeneralNode(GetWidget("layout_shengjie"), shown);
  if (!shown) return;
  const std::optional<ConsumeEntry> consume = m.GetShengJieConsume();
  if (!consume) return;
  Node* text = GetWidget("rich_shengjie_consume");
  // A count of 0 or less means the advance costs no item and has its own text. Otherwise the exact
  // amount is enough: 10 of 10 is green, 9 of 10 is red. An item without a config leaves the
  // previous text standing.
  if (consume->count > 0) {
    const ItemConfigRecord* cfg = ItemData::Config(consume->id);
    if (!cfg) return;
    const int64_t have = BagCount(consume->id);
    const char* colour = have < consume->count ? "FF0000" : "00FF00";
    SetGeneralRich(text, Language::Instance ? Language::Instance->Format("Mounts", "ShengJieConsume", consume->id, cfg->name,
                                                                 colour, have, consume->count)
                                     : "");
  } else {
    SetGeneralRich(text, GeneralMountsText("NoJinJieConsumeText"));
  }
  GeneralCentreRich(text);
}

// While the general skin is worn the button is grey and takes no touches, so the same skin is not
// requested again; the tick shows instead.
void MountsView::UpdateHuanHuaBtn() {
  const bool worn = GeneralModel()->IsShowingWear();
  if (auto* btn = dynamic_cast<Button*>(GetWidget("btn_huanhua"))) {
    btn->setGray(worn);
    btn->setTouchEnabled(!worn);
  }
  ShowGeneralNode(GetWidget("img_is_check"), worn);
}

// Settles the level-up button in two passes. The first picks the free layout, centred and glowing,
// or the item layout, moved left to make room for btn_use_exp_item. The second, for isImgAdvanced,
// overrides either with a centred button and another title, so it has to come last.
void MountsView::UpdateUpgradeBtnTitleText() {
  GeneralTab& t = general_;
  MountsData& m = *GeneralModel();
  const bool top = m.IsMaxLevelStar();
  Node* btn = GetWidget("btn_level_up");
  Node* use = GetWidget("btn_use_exp_item");
  auto* title = t.btn_title.as<ImageView>();
  auto item_parts = [&](bool shown) {
    ShowGeneralNode(GetWidget("rich_mounts_level_up_exp_item"), shown);
    ShowGeneralNode(t.exp_item_cell_view.get(), shown);
    ShowGeneralNode(GetWidget("lbl_have"), shown);
  };
  // Free upgrades left over at the top level do not count; the tab then takes the other branch,
  // with the item parts hidden.
  if (m.IsHasDailyLeftCount() && !top) {
    if (title) title->loadTexture(ResPath::GetFButtonImg("018"));
    if (btn) btn->setPosition(kCentreX, kBtnY);
    // Has to run after UpdateGeneralMountsExpItem, which switches this glow off whenever free
    // upgrades remain. The other branch leaves the button's glow as that method set it.
    XUI::SetButtonEffect(btn, true);
    ShowGeneralNode(GetWidget("rich_left_upgrade_times"), true);
    ShowGeneralNode(use, false);
    item_parts(false);
  } else {
    if (title) title->loadTexture(ResPath::GetFButtonImg("wing_upgrade"));
    if (btn) btn->setPosition(kLeftX, kBtnY);
    ShowGeneralNode(GetWidget("rich_left_upgrade_times"), false);
    ShowGeneralNode(use, true);
    XUI::SetButtonEffect(use, false);
    item_parts(!top);
  }
  if (m.isImgAdvanced()) {
    if (title) title->loadTexture(ResPath::GetFButtonImg("086"));
    if (btn) btn->setPosition(kCentreX, kBtnY);
    ShowGeneralNode(use, false);
    XUI::SetButtonEffect(use, false);
  }
}

// The bar's middle is x 0: 0 percent gives minus half of kBarWidth, 25 gives minus a quarter, 100
// gives plus half. Position follows the current value but visibility follows the target, so a
// target of 0 or 100 hides the glow even while the bar is still running.
void MountsView::UpdateBallTail(float current, float target) {
  Node* head = general_.head_effect.get();
  if (!head) return;
  head->setPosition(current / 100.0f * kBarWidth - kBarWidth / 2, 0);
  head->setVisible(target > 0 && target < 100);
}

// ---------------------------------------------------------------------------------- equipment

void MountsView::CreateEqiupCells() {
  GeneralTab& t = general_;
  Node* layout = GetWidget("layout_equip");
  if (!layout || t.equip_grid) return;
  std::vector<Vec2> places;
  // Placeholder names count from 1, so itRideEquipArmor takes ph_equip_1. A missing placeholder
  // still adds (0, 0), because leaving it out would shift the later slots to the wrong cells.
  for (int s = RideEquipIndex::itRideEquipArmor; s <= RideEquipIndex::itRideEquipShoe; ++s) {
    auto ph = ph_list.find("ph_equip_" + std::to_string(s - RideEquipIndex::itRideEquipArmor + 1));
    places.push_back(ph == ph_list.end() ? Vec2{0, 0} : ph->second.origin);
  }
  const Size size = layout->getContentSize();
  t.equip_grid = std::make_unique<BaseGrid>();
  t.equip_grid->CreateCellsByPos(size.width, size.height, places, [] {
    auto cell = std::make_unique<BaseCell>();
    // The cell's own tip is off, since OnClickEquipCell opens the tip or the hint for an empty
    // slot.
    cell->SetIsShowTips(false);
    return cell;
  });
  t.equip_grid->SetGridName(kEquipGrid);
  t.equip_grid->AddTo(layout, 0, 0, kGeneralListZ);
  t.equip_grid->SetSelectCallBack([this](BaseRender* cell, int) { OnClickEquipCell(cell); });
  SetEqiupCellsStype();
  UpdateCells(true, std::nullopt, std::nullopt, "list");
}

void MountsView::SetEqiupCellsStype() {
  GeneralTab& t = general_;
  if (!t.equip_grid) return;
  for (int s = RideEquipIndex::itRideEquipArmor; s <= RideEquipIndex::itRideEquipShoe; ++s) {
    // A cell's index is the slot minus itRideEquipArmor, the order in which CreateEqiupCells laid
    // out the places. FillEquipCell relies on the same rule.
    auto* cell = dynamic_cast<BaseCell*>(t.equip_grid->GetCell(s - RideEquipIndex::itRideEquipArmor));
    if (!cell) continue;
    // The frame, and the slot's picture while nothing is worn there.
    cell->SetSkinStyle({.bg = ResPath::GetFCommon("equip_ta_1005"),
                        .bg_ta = ResPath::GetFCommon(std::to_string(EquipData::GetEquipBg(s + 1000)))});
  }
}

// Expects the grid and the model to exist, which UpdateCells checks before calling.
void MountsView::FillEquipCell(int slot) {
  auto* cell = dynamic_cast<BaseCell*>(general_.equip_grid->GetCell(slot - RideEquipIndex::itRideEquipArmor));
  if (!cell) return;
  const ItemRecord* worn = GeneralModel()->GetOneRideGridData(slot);
  if (!worn) {
    // An emptied cell no longer yields a RideEquipCellItem, which is how OnClickEquipCell
    // recognises a slot with nothing worn.
    cell->ClearData();
    return;
  }
  // The cell's copy carries the slot's strengthen level; the model's record stays as it is.
  RideEquipCellItem copy;
  // Assigns just the ItemRecord part of the copy; slot_strength lies outside it and is filled in
  // separately.
  static_cast<ItemRecord&>(copy) = *worn;
  copy.slot_strength = GeneralModel()->GetOneQiangHuaLevel(slot);
  cell->SetData(copy);
}

// Refills all ride slots, or the one given by index; the two unnamed parameters are ignored. In
// the single case a missing index, or one outside itRideEquipArmor to itRideEquipShoe, is dropped,
// as it belongs to no cell of this grid.
void MountsView::UpdateCells(bool is_list, std::optional<int>, std::optional<int> index, const std::string&) {
  if (!general_.equip_grid || !GeneralModel()) return;
  if (is_list) {
    for (int s = RideEquipIndex::itRideEquipArmor; s <= RideEquipIndex::itRideEquipShoe; ++s) FillEquipCell(s);
    return;
  }
  if (!index || *index < RideEquipIndex::itRideEquipArmor || *index > RideEquipIndex::itRideEquipShoe) return;
  FillEquipCell(*index);
}

void MountsView::OnClickEquipCell(BaseRender* cell) {
  if (!cell) return;
  // The tip receives a plain ItemRecord cut out of the cell's copy, so the strengthen level added
  // by FillEquipCell does not travel with it.
  if (const RideEquipCellItem* rec = cell->GetData().AsObject<RideEquipCellItem>()) {
    if (TipsCtrl::Instance)
      TipsCtrl::Instance->OpenItem(ViewValue::Object(static_cast<const ItemRecord&>(*rec)), EquipTip::FROM_MOUNTS_VIEW);
    return;
  }
  if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(GeneralMountsText("NoEquipTips"));
}

// ---------------------------------------------------------------------------------- handlers

void MountsView::OnClickUpMountsHandler() {
  MountsData* m = GeneralModel();
  if (!m) return;
  // The click is diverted just when all three hold: a cost row exists, no free upgrade is left and
  // the bag holds fewer items than GetUplevelDanNum. With 1 free upgrade and no items the request
  // still goes out, and likewise when there is no cost row.
  if (const std::optional<RideLevelUpItemRow> consume = m->GetUpgradeConsume();
      consume && m->GetDailyFreeCount().first <= 0 && BagCount(consume->itemId) < m->GetUplevelDanNum()) {
    if (OtherCtrl::Instance) OtherCtrl::Instance->OpenCommonRoadView(kUpgradeRoad);
    return;
  }
  MountsCtrl::ReqGeneralMountsUpgrade(0);
}

// Sends 1 where the level-up and advance buttons send 0. Neither the bag nor the free count is
// checked here.
void MountsView::OnClickUseExpItem() { MountsCtrl::ReqGeneralMountsUpgrade(1); }

// The same request as the level-up button's, but without its item check, so a lack of level-up
// items does not divert an advance.
void MountsView::OnClickShengJie() { MountsCtrl::ReqGeneralMountsUpgrade(0); }

// Asks for the general mount's skin, the same id that the double-ride tab returns to when its own
// skin is taken off.
void MountsView::OnClickHuanHua() {
  if (GeneralModel()) MountsCtrl::ReqChangeMountsSkin(GeneralModel()->GetSkinId());
}

void MountsView::OnClickOpenTip() {
  if (DescTipService::Instance) DescTipService::Instance->SetContent(GeneralMountsText("GeneralMountsTipContent"),
                                                                     GeneralMountsText("GeneralMountsTipTitle"));
}
