// The collection window's dragon-soul tab: the six soul cells, the selected soul's cost, the
// weapon and armour souls' appearance boxes, the soul suit's effect, the upgrade, rules and
// total-attribute buttons and the links to the decompose and exchange windows; and the rows of
// both growth tabs (collection_tab_rows.h) that are not the treasure tab's own.
#include "base/format.h"
#include "config/server/dragon_equip_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/collection/collection_ctrl.h"
#include "game/collection/collection_data.h"
#include "game/collection/collection_tab_rows.h"
#include "game/collection/collection_view.h"
#include "game/common/color_tables.h"
#include "game/common/equip_tip.h"
#include "game/common/frame_time.h"
#include "game/common/res_path.h"
#include "game/role/role_rule_tips_view.h"
#include "game/tips/role_equi_tips_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

// Builds and refreshes the dragon-soul tab and turns its clicks into server requests, tips or
// other windows. InitGragonSoulWindow makes the widgets once; after that FlushGragonSoulView
// redraws from CollectionData, and a non-empty soul_.cells is the sign that the tab is built. The
// selected soul index and canUpgrage in soul_ are the state shared between steps: selection sets
// the index, the cost flush works out canUpgrage, and the upgrade click reads both. Selecting a
// cell flushes the cost and the button again, so the first flush can pick a default soul by
// itself. Release clears all of this, which lets the next load build from nothing.
constexpr const char* kSoulRoot = "layout_gragon_soul";

Color3B SoulColor(C3b c) { return Color3B{c.r, c.g, c.b}; }

// A null node or one that is not a RichText is ignored, because dynamic_cast gives null for both.
// Callers may therefore pass a widget lookup straight in.
void SoulRich(Node* node, const std::string& text, float size, C3b color) {
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, text, size, SoulColor(color));
}

void SoulShow(Node* node, bool shown) {
  if (node) node->setVisible(shown);
}

std::string SoulText(const char* key) { return Language::Instance ? Language::Instance->Text("Collection", key) : ""; }

void SoulHint(const char* key) {
  if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(SoulText(key));
}

}  // namespace

// ================================================================================ rows

Node* CollectTabRow::Widget(const std::string& name) const {
  // Uses find rather than operator[], which would insert an empty entry for an unknown name.
  // Callers get null and have to check it.
  auto it = node_t_list.find(name);
  return it == node_t_list.end() ? nullptr : it->second.get();
}

void CollectTabRow::OnSelectChange(bool is_select) { SoulShow(Widget("img_select"), is_select); }

void GragonSoulItemRender::CreateChild() {
  CollectTabRow::CreateChild();
  if (auto* title = dynamic_cast<Label*>(Widget("lbl_title"))) {
    title->setTextColor(Color4B{COLOR3B.YELLOW.r, COLOR3B.YELLOW.g, COLOR3B.YELLOW.b, 255});
    title->setHorizontalAlignment(TextHAlign::Left);
  }
  if (Node* select = Widget("img_select")) {
    // With the anchor in the middle, kSelectX and kSelectY place the centre of the mark and not
    // its corner.
    select->setAnchorPoint({0.5f, 0.5f});
    select->setPosition(kSelectX, kSelectY);
  }
}

void GragonSoulItemRender::OnFlush() {
  // Hidden before the data check, so a cell without a row or model does not keep a dot from an
  // earlier flush.
  SoulShow(Widget("img_remind"), false);
  const GragonSoulRow* row = data_.AsObject<GragonSoulRow>();
  const CollectionData* m = CollectionData::Instance;
  if (!row || !m) return;
  SoulShow(Widget("img_select"), IsSelect());
  SoulShow(Widget("img_remind"), m->GetGragonSoulItemRemindNum(row->index) != 0);
  auto* txt = dynamic_cast<ImageView*>(Widget("img_txt"));
  auto* bg = dynamic_cast<ImageView*>(Widget("img_bg"));
  // Souls 1 and 2 have their own background and a text image; souls 3 to 6 share the plain
  // background and show no text image.
  const bool special = row->index == CollectionView::WEAPON_INDEX || row->index == CollectionView::ARMOR_INDEX;
  if (txt) {
    txt->setVisible(special);
    if (special) txt->loadTexture(ResPath::GetFCollection("img_txt_" + std::to_string(row->index)));
  }
  if (bg) bg->loadTexture(ResPath::GetFCommon(special ? "img_special_item_bg" : "img_item_bg"));
  auto* icon = dynamic_cast<ImageView*>(Widget("img_icon"));
  // The icon stands for an active soul only. At level 0 it is hidden, and for souls 1 and 2 the
  // text image fills the place instead.
  SoulShow(icon, row->level > 0);
  if (row->level > 0) {
    // This has to follow the setVisible(special) above, which would otherwise bring the text back
    // over the icon of an active weapon or armour soul.
    SoulShow(txt, false);
    const ItemConfigRecord* cfg = ItemData::Config(CollectionData::GetGragonSoulItemIDByIndex(row->index));
    if (icon && cfg) icon->loadTexture(ResPath::GetItem(cfg->icon));
  }
  if (auto* title = dynamic_cast<Label*>(Widget("lbl_title"))) {
    const std::vector<std::string> names =
        Language::Instance ? Language::Instance->List("Collection", "GragonSoulPer") : std::vector<std::string>{};
    // Soul indexes count from 1 and the name list from 0, so soul 3 reads names[2]. An index
    // outside the list gives an empty name, and the title still shows the level.
    const std::string name = row->index >= 1 && static_cast<size_t>(row->index) <= names.size()
                                 ? names[static_cast<size_t>(row->index - 1)]
                                 : "";
    title->setString(FormatText(SoulText("GragonSoulDesc"), name, row->level));
  }
}

// ================================================================================ dragon-soul tab

Node* CollectionView::SoulWidget(const std::string& name) const { return GetWidget(std::string(kSoulRoot) + "." + name); }

Node* CollectionView::SoulBox(int i) const { return SoulWidget("layout_gragon_view_" + std::to_string(i)); }

// For example, box 2 with "img_tick" looks for "img_tick_2" inside "layout_gragon_view_2". Gives
// null while the layout is not loaded.
Node* CollectionView::SoulBoxChild(int i, const char* name) const {
  // Names are unique within a layout: each box's button and tick carry the box's number.
  Node* box = SoulBox(i);
  return box ? box->getChildByName(std::string(name) + "_" + std::to_string(i)) : nullptr;
}

GragonSoulItemRender* CollectionView::GetSoulCell(int i) const {
  // Positions count from 1: with six cells, 1 to 6 are valid, while 0 and 7 give null. The lower
  // bound is tested first so that a negative i never reaches the cast to size_t.
  if (i < 1 || static_cast<size_t>(i) > soul_.cells.size()) return nullptr;
  return soul_.cells[static_cast<size_t>(i - 1)].get();
}

void CollectionView::InitGragonSoulWindow() {
  Node* panel = GetWidget(kSoulRoot);
  // Runs its body once per load. A second call while the cells exist would register the listeners
  // again and add second links and cells to the panel.
  if (!panel || !soul_.cells.empty()) return;
  SoulTab& t = soul_;
  // 1. The appearance boxes.
  for (int i : {WEAPON_INDEX, ARMOR_INDEX})
    XUI::AddClickEventListener(SoulBoxChild(i, "btn_click_show"), [this, i] { OnClickGragonSoulShow(i); });
  // 2.
  if (auto* rich = dynamic_cast<RichText*>(SoulWidget("rich_consume"))) {
    RichTextUtil::ParseRichText(rich, "", kSoulFontSize, SoulColor(COLOR3B.COLOR_FFE9B9));
    XUI::RichTextSetCenter(rich);
  }
  // 3.
  XUI::AddClickEventListener(SoulWidget("btn_tips"), [this] { OnClickGragonSoulTips(); }, true);
  XUI::AddClickEventListener(SoulWidget("btn_upgrade"), [this] { OnClickGragonSoulUpgrade(); }, true);
  XUI::AddClickEventListener(SoulWidget("btn_total_attr"), [this] { OnClickGragonSoulTotalAttr(); }, true);
  // 4. The links to the decompose and exchange windows.
  auto link = [&](const char* key, float x, float y, std::function<void()> fn) {
    auto l = RichTextUtil::CreateLinkText(SoulText(key), kLinkFontSize, SoulColor(COLOR3B.COLOR_1CF21C), std::move(fn));
    l->setPosition(x, y);
    // The link node is moved into the panel; the tab keeps just a NodeRef to it, which
    // ReleaseGragonSoulView drops.
    return NodeRef(panel->addChild(std::move(l), kLinkZ));
  };
  t.decompose_link = link("GoToDeCompose", kDecomposeLinkX, kDecomposeLinkY, [this] { OnClickGragonSoulDecompose(); });
  t.exchange_link = link("GoToExchange", kExchangeLinkX, kExchangeLinkY, [this] { OnClickGragonSoulExchange(); });
  // 5. The suit effect, hidden until every soul is active.
  t.suit_effect = std::make_unique<ModelAnimate>(
      [](int id, const std::string&, int) {
        const AnimRes res = ResPath::GetEffectUiAnimPath(id);
        return std::make_pair(res.path, res.name);
      },
      panel);
  t.suit_effect->SetAnimPosition(kSoulSuitX, kSoulSuitY);
  t.suit_effect->SetScale(kSoulSuitScale);
  t.suit_effect->SetFrameInterval(FrameTime::Effect);
  t.suit_effect->SetZOrder(1);
  // The effect is started here and then hidden, so FlushGragonSoulCommon needs to switch nothing
  // but its visibility.
  t.suit_effect->Show(kSoulSuitEffect);
  t.suit_effect->SetVisible(false);
  // 6. The six cells, each from the first cell's layout at its own place.
  const LayoutRecord tmpl = RowTemplate("ph_equip_1");
  for (int i = 1; i <= SOUL_NUM; ++i) {
    auto cell = std::make_unique<GragonSoulItemRender>();
    cell->SetUiConfig(tmpl);
    // Without a placeholder rectangle the cell is still created, at its default position, so that
    // cell i stays at cells[i - 1].
    if (const std::optional<Rect> r = PhRect("ph_equip_" + std::to_string(i))) cell->SetPosition(r->origin.x, r->origin.y);
    cell->SetIndex(i);
    // The false marks a player's click, which may open a tip. The cast holds because this callback
    // is set on GragonSoulItemRender cells only.
    cell->SetClickCallBack([this](BaseRender* c) { OnSelectGragonSoulCellCallBack(static_cast<GragonSoulItemRender*>(c), false); });
    cell->AddTo(panel, kSoulCellZ);
    t.cells.push_back(std::move(cell));
  }
}

void CollectionView::FlushGragonSoulView() {
  // No cells means the tab is not built or has been released, so a flush that arrives then does
  // nothing.
  if (soul_.cells.empty()) return;
  // The button comes before the cost because it selects soul 1 when nothing is selected, and the
  // cost flush returns early without a selection.
  FlushGragonSoulBtn();
  FlushGragonSoulCells();
  FlushGragonSoulConsume();
  FlushGragonSoulAppearance();
  FlushGragonSoulCommon();
}

void CollectionView::FlushGragonSoulBtn() {
  CollectionData* m = CollectionData::Instance;
  if (!m) return;
  const std::optional<int> sel = soul_.gragon_soul_select_index;
  if (auto* btn = dynamic_cast<Button*>(SoulWidget("btn_upgrade"))) {
    // Level 0 means the soul is not active yet, so the button shows the "ji_huo" image. No
    // selection counts as inactive too.
    const bool inactive = !sel || m->GetGragonSoulLevel(*sel) == 0;
    btn->loadTextures(ResPath::GetFButtonImg(inactive ? "ji_huo" : "wing_upgrade"));
  }
  // This comes back into FlushGragonSoulBtn through the selection callback, with the index now
  // set, and that inner call redraws the button for soul 1. The nesting ends there: a null cell or
  // model makes the callback return before it flushes anything.
  if (!sel) OnSelectGragonSoulCellCallBack(GetSoulCell(1), true);
  // The weapon or armour soul just rose: its appearance is asked for once.
  const std::optional<int> act = m->GetActGragonSoulIndex();
  if (act && (*act == WEAPON_INDEX || *act == ARMOR_INDEX)) {
    CollectionCtrl::SendCSGragonSoulReq(CollectionData::OpType::APPREARANCE, *act, true);
    // Clearing the index is what keeps the request from being sent again on the next flush. After
    // a nested call from the default selection, the outer call reads the index afresh above and
    // finds it already cleared.
    m->SetActGragonSoulIndex(std::nullopt);
  }
}

void CollectionView::FlushGragonSoulCells() {
  const CollectionData* m = CollectionData::Instance;
  if (!m) return;
  const std::vector<GragonSoulRow>& rows = m->GetSortGragonSoulList();
  for (int k = 1; k <= SOUL_NUM; ++k) {
    GragonSoulItemRender* cell = GetSoulCell(k);
    // With fewer rows than cells, the remaining cells keep the data they had.
    if (!cell || static_cast<size_t>(k) > rows.size()) continue;
    cell->SetData(ViewValue::Object(rows[static_cast<size_t>(k - 1)]));
  }
}

void CollectionView::FlushGragonSoulConsume() {
  // Reset first, so that each early return below leaves the upgrade refused. Only a known cost
  // that the bag covers sets it to true.
  soul_.canUpgrage = false;
  const CollectionData* m = CollectionData::Instance;
  const std::optional<int> sel = soul_.gragon_soul_select_index;
  if (!m || !sel) return;
  const auto cost = m->GetGragonSoulConsume(*sel);
  // Without a row the line keeps what it showed.
  if (!cost) return;
  const auto& [consume, at_max] = *cost;
  Node* line = SoulWidget("rich_consume");
  // At the top level the line shows the "MaxLevel" text and canUpgrage stays false.
  if (at_max) {
    SoulRich(line, SoulText("MaxLevel"), kSoulFontSize, COLOR3B.COLOR_FFE9B9);
    return;
  }
  if (!consume) return;
  const ItemConfigRecord* cfg = ItemData::Config(consume->id);
  if (!cfg) return;
  const int64_t owned = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(consume->id) : 0;
  // Owning exactly the needed amount is enough. With a cost of 5, owning 3 gives false and red
  // figures, while owning 5 gives true and green ones.
  soul_.canUpgrage = owned >= consume->count;
  const char* colour = owned < consume->count ? "FF0000" : "00FF00";
  SoulRich(line, FormatText(SoulText("ConsumeDesc"), consume->id, cfg->name, colour, owned, consume->count), kSoulFontSize,
           COLOR3B.COLOR_FFE9B9);
  if (auto* rich = dynamic_cast<RichText*>(line)) XUI::RichTextSetCenter(rich);
}

void CollectionView::FlushGragonSoulAppearance() {
  // The ticks follow the appearance list the server last sent: entry 1 the weapon, entry 2 the
  // clothes; a short list shows both ticks hidden.
  const std::vector<int32_t> none;
  const std::vector<int32_t>& shown = EquipData::Instance ? EquipData::Instance->GetCurUserMondelType() : none;
  const int entries[] = {DragonEquipModelEnumValues::WeaponIndex, DragonEquipModelEnumValues::ClothIndex};
  for (int i : {WEAPON_INDEX, ARMOR_INDEX}) {
    // The enum values count from 1 and the list from 0, and i - 1 picks the weapon entry for box 1
    // and the clothes entry for box 2. The size test on the next line has to come before shown[at]
    // is read.
    const size_t at = static_cast<size_t>(entries[i - 1] - 1);
    const bool on = shown.size() >= 2 && shown[at] > 0;
    SoulShow(SoulBoxChild(i, "img_tick"), on);
  }
}

void CollectionView::FlushGragonSoulCommon() {
  const CollectionData* m = CollectionData::Instance;
  if (!m) return;
  // A box appears once its soul has a level, so the appearance can be switched only for an active
  // soul.
  SoulShow(SoulBox(WEAPON_INDEX), m->GetGragonSoulLevel(WEAPON_INDEX) > 0);
  SoulShow(SoulBox(ARMOR_INDEX), m->GetGragonSoulLevel(ARMOR_INDEX) > 0);
  const bool suit = m->GetGragonSoulSuitLevel() > 0;
  if (soul_.suit_effect) soul_.suit_effect->SetVisible(suit);
  if (Node* img = SoulWidget("img_gragon")) {
    // The still image and the suit effect replace each other: whenever the image is visible it is
    // also grey.
    img->setVisible(!suit);
    img->setGray(!suit);
  }
}

// Selects a soul for both the player's click and the tab's own default choice. Inactive souls can
// be selected too, which is how their activation cost gets shown.
void CollectionView::OnSelectGragonSoulCellCallBack(GragonSoulItemRender* cell, bool automatic) {
  CollectionData* m = CollectionData::Instance;
  if (!cell || !m) return;
  for (const auto& c : soul_.cells) c->SetSelect(c.get() == cell);
  const int index = cell->GetIndex();
  if (!automatic) {
    if (m->GetGragonSoulLevel(index) == 0) {
      // Souls 1 and 2 use tip 701 and souls 3 to 6 use tip 702.
      RoleEquiTipsView::SetTipContent(index <= ARMOR_INDEX ? kSoulTip12 : kSoulTip36);
    } else if (soul_.gragon_soul_select_index == index) {
      if (const ItemConfigRecord* cfg = ItemData::Config(CollectionData::GetGragonSoulItemIDByIndex(index));
          cfg && ItemTipService::Instance)
        ItemTipService::Instance->OpenItem(ViewValue::Object(*cfg), EquipTip::FROM_GRAGON_SOUL);
    }
  }
  soul_.gragon_soul_select_index = index;
  m->SetGragonSoulSelectIndex(index);
  // Both flushes depend on the index set above, so they have to come after it.
  FlushGragonSoulConsume();
  FlushGragonSoulBtn();
}

void CollectionView::OnClickGragonSoulShow(int i) {
  const bool ticked = SoulBoxChild(i, "img_tick") && SoulBoxChild(i, "img_tick")->isVisible();
  // Asks for the opposite of what the tick shows now. The tick is not changed here; it moves when
  // FlushGragonSoulAppearance next reads the appearance list.
  CollectionCtrl::SendCSGragonSoulReq(CollectionData::OpType::APPREARANCE, i, !ticked);
}

void CollectionView::OnClickGragonSoulTips() {
  if (DescTipService::Instance) DescTipService::Instance->SetContent(SoulText("TipsDesc2"), SoulText("TipsTitle2"));
}

void CollectionView::OnClickGragonSoulUpgrade() {
  const CollectionData* m = CollectionData::Instance;
  const std::optional<int> sel = soul_.gragon_soul_select_index;
  if (!m) return;
  if (!sel) return SoulHint("UpgradeChoose");
  const auto cost = m->GetGragonSoulConsume(*sel);
  // Tested before canUpgrage, which is also false at the top level; the other order would show
  // "UpgradeFail" to a player whose soul is finished.
  if (cost && cost->second) return SoulHint("MaxLevel");
  // Relies on the result of the last FlushGragonSoulConsume rather than counting the bag again. A
  // soul without a cost row ends here as well.
  if (!soul_.canUpgrage) return SoulHint("UpgradeFail");
  CollectionCtrl::SendCSGragonSoulReq(CollectionData::OpType::UPGRADE, *sel);
}

void CollectionView::OnClickGragonSoulTotalAttr() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::RoleRule, RoleRuleTipsView::GragonSoul);
}

void CollectionView::OnClickGragonSoulDecompose() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::GragonSoulDecomposeView, TabIndex::collect_decompose_view);
}

void CollectionView::OnClickGragonSoulExchange() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::GragonSoulExchangeView);
}

void CollectionView::ReleaseGragonSoulView() {
  soul_.suit_effect.reset();
  soul_.decompose_link = NodeRef();
  soul_.exchange_link = NodeRef();
  soul_.cells.clear();
  // With no selection left, the next flush after a rebuild chooses soul 1 again.
  soul_.gragon_soul_select_index.reset();
  soul_.canUpgrage = false;
}
