// The artifact window's three-kingdoms treasure tab: four page buttons, the chosen page's
// treasures in a horizontal strip, and for the chosen treasure its animation, title, level,
// battle value, attribute lines with their next values, what its next level takes and the button
// that activates or raises it. The levels, the rows and the red-dot bit sets are the artifact
// model's; the server decides every raise.
#include <cmath>

#include "base/format.h"
#include "config/core/config_global.h"
#include "config/text/text_tables.h"
#include "core/core_consts.h"
#include "game/artifact/artifact_ctrl.h"
#include "game/artifact/artifact_data.h"
#include "game/artifact/artifact_view.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/role_attr_format.h"
#include "game/other/other_ctrl.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

// The three spacing constants below go to SetItemsInterval and SetSpace as they stand; a negative
// one draws neighbours closer, so at -5 the strip's cells share a little of their edges.
constexpr float kSgListInterval = -5;
constexpr float kSgAttrInterval = 5;
constexpr float kSgNumberSpace = -10;
constexpr float kSgConsumeFont = 18;
constexpr double kSgFrameTime = 0.2;
constexpr int kSgRemindZ = 20;
// The dot sits this far in from the right and top edges of its owner: on a button 100 wide and 60
// high it goes to x 88, y 48.
constexpr float kSgRemindInset = 12;
// The road of the item-source window that lists where treasure materials come from.
constexpr int kSgRoadId = 55;

// May be null, so every caller here tests the result before using it.
ArtifactData* SgModel() { return ArtifactData::Instance; }

// Uses find, so an unknown name gives null and adds nothing to the map. SgShow, SgLabel and
// SgImage accept that null, so a cell whose layout lacks one widget still draws the others.
Node* SgChild(const BaseRender& r, const char* name) {
  auto it = r.node_t_list.find(name);
  return it == r.node_t_list.end() ? nullptr : it->second.get();
}

void SgShow(Node* node, bool shown) {
  if (node) node->setVisible(shown);
}

// The cast also serves as the null test: dynamic_cast of a null node yields null, and a node of
// another class is left untouched.
void SgLabel(Node* node, const std::string& text) {
  if (auto* l = dynamic_cast<Label*>(node)) l->setString(text);
}

// Frames of an image whose texture is a computed path.
void SgImage(Node* node, const std::string& path) {
  if (auto* img = dynamic_cast<ImageView*>(node)) img->loadTexture(path);
}

// One treasure of the strip: its display entry with the page and its place in the page's list.
struct SgFaBaoEntry {
  // Page and index both count from 1. Together they are the key for the model's level and red-dot
  // queries and for the icon's file name.
  int page = 0;
  int index = 0;
  std::string name;
  // Id of the animation; it also looks up the offset and scale in Config.ArtifactPos. It stays 0
  // when nothing sets it.
  int effect = 0;
};

// A formatted attribute line with the next level's value (empty at the maximum level).
struct SgAttrLine {
  std::string type_str;
  std::string value_str;
  std::string nextValueStr;
};

// A cell of the strip. The row data holds just the identity, name and effect; level and red dot
// are read from the model at each flush, so after a model change Flush alone brings the cell up to
// date without setting the list's data again.
class FaBaoRender : public BaseRender {
 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    if (Layout* v = GetView()) {
      const Size s = v->getContentSize();
      // The dot is filed in node_t_list under "remind", so OnFlush finds it by name like a widget
      // of the layout.
      if (Node* dot = CommonFunc::CreateRemindEffect(v, kSgRemindZ, s.width - kSgRemindInset, s.height - kSgRemindInset))
        node_t_list["remind"] = NodeRef(dot);
    }
  }
  void CreateSelectEffect() override {}
  void OnFlush() override {
    const auto* e = data_.AsObject<SgFaBaoEntry>();
    const ArtifactData* m = SgModel();
    if (!e || !m) return;
    SgLabel(SgChild(*this, "text_name"), e->name);
    Node* icon = SgChild(*this, "img_icon");
    // Page 2, index 3 asks for "icon_2_3".
    SgImage(icon, ResPath::GetArtifactUIPath(FormatText("icon_%d_%d", e->page, e->index)));
    // Level 0 means not activated yet: frame and icon turn grey and img_2 shows. The flag is
    // passed both ways, not just when true, so that a cell regains its colours at the first flush
    // after activation.
    const bool unlit = m->GetSgFaBaoLevel(e->page, e->index) == 0;
    if (Node* frame = SgChild(*this, "img_1")) frame->setGray(unlit);
    if (icon) icon->setGray(unlit);
    SgShow(SgChild(*this, "img_2"), unlit);
    SgShow(SgChild(*this, "remind"), m->GetSanGuoItemHasRemind(e->page, e->index) == 1);
  }
};

class SgAttrRender : public BaseRender {
 protected:
  void CreateSelectEffect() override {}
  void OnFlush() override {
    const auto* line = data_.AsObject<SgAttrLine>();
    if (!line) return;
    SgLabel(SgChild(*this, "text_name"), line->type_str);
    SgLabel(SgChild(*this, "text_value"), line->value_str);
    // An empty next value hides img_1. The label is still written in that case, which wipes the
    // value a previous flush may have left in this cell.
    const bool next = !line->nextValueStr.empty();
    SgLabel(SgChild(*this, "text_next_value"), line->nextValueStr);
    SgShow(SgChild(*this, "img_1"), next);
  }
};

// The page's display entries; an entry without a name or effect shows what it has.
std::vector<SgFaBaoEntry> SgEntries(int page) {
  std::vector<SgFaBaoEntry> out;
  const Language* lang = Language::Instance;
  if (!lang) return out;
  const size_t n = lang->CountAt({"Artifact", "FaBao", page});
  // The text table's entries count from 1, so t runs from 1 to n and is stored as the entry's
  // index. A page with no entries gives an empty vector, hence an empty strip.
  for (size_t i = 1; i <= n; ++i) {
    const int t = static_cast<int>(i);
    // Braces fill the struct by position: page, index, name, effect. Reordering the fields of
    // SgFaBaoEntry means reordering this line too.
    out.push_back(SgFaBaoEntry{page, t, lang->TextAt({"Artifact", "FaBao", page, t, "name"}),
                               static_cast<int>(lang->IntAt({"Artifact", "FaBao", page, t, "effect"}))});
  }
  return out;
}

// Keeps just the attribute of each row and formats the list as a whole. ShowSanGuoContent runs it
// for the current and for the next level and pairs the two results by position.
AttrShowList SgFormat(const std::vector<SgFaBaoAttrRow>& rows) {
  AttrList list;
  for (const SgFaBaoAttrRow& r : rows) list.push_back(r.attr);
  return RoleAttrFormat::FormatRoleAttrStr(RoleAttrFormat::ToAttrListF(list));
}

}  // namespace

// Names are relative to the tab: "btn_add" looks up "layout_sanguo.btn_add".
Node* ArtifactView::SanGuoWidget(const std::string& name) const { return GetWidget("layout_sanguo." + name); }

// Builds the tab once. An existing sg_list_ marks it as built, so a second call returns early
// until ReleaseSanGuoView has reset that pointer.
void ArtifactView::InitSanGuoView() {
  Node* page = GetWidget("layout_sanguo");
  if (!page || sg_list_) return;
  sg_page_ = 1;
  sg_treasure_ = 1;
  // The treasure strip; its items overlap a little.
  const Rect list_at = PlaceholderRect("ph_fabao_list", Rect(160, 380, 400, 100));
  const std::optional<LayoutRecord> item = ListItemRecord("ph_fabao_item");
  sg_list_ = ListView::Create(list_at.origin.x, list_at.origin.y, list_at.size.width, list_at.size.height,
                              ScrollDirection::Horizontal, [] { return std::make_unique<FaBaoRender>(); },
                              item ? &*item : nullptr);
  sg_list_->SetItemsInterval(kSgListInterval);
  sg_list_->SetSelectCallBack([this](BaseRender*, int index) { ShowSanGuoContent(index); });
  sg_list_->AddTo(page, 10);
  // The attribute lines, centred along the list.
  const Rect attr_at = PlaceholderRect("ph_sg_attr_list", Rect(440, 170, 380, 190));
  const std::optional<LayoutRecord> attr_item = ListItemRecord("ph_sg_attr_item");
  sg_attr_list_ = ListView::Create(attr_at.origin.x, attr_at.origin.y, attr_at.size.width, attr_at.size.height,
                                   ScrollDirection::Vertical, [] { return std::make_unique<SgAttrRender>(); },
                                   attr_item ? &*attr_item : nullptr);
  sg_attr_list_->SetCentred(true);
  sg_attr_list_->SetItemsInterval(kSgAttrInterval);
  sg_attr_list_->AddTo(page, 10);
  // The battle value (left-aligned) and the level (centred).
  auto make_number = [&](const char* ph, std::string root, int gravity) {
    // The bar's view moves into the page while the bar object goes back to the caller, who later
    // sets the number through it. With gravity 1 the view stands at the middle of the placeholder,
    // otherwise at its left edge: for x 100 and width 60 that is 130 or 100.
    auto bar = std::make_unique<NumberBar>();
    bar->SetRootPath(std::move(root));
    bar->SetSpace(kSgNumberSpace);
    bar->SetGravity(gravity);
    const Rect at = PlaceholderRect(ph, Rect(0, 0, 0, 0));
    if (auto v = bar->TakeView()) {
      v->setPosition(gravity == 1 ? at.origin.x + at.size.width / 2 : at.origin.x, at.origin.y);
      page->addChild(std::move(v), 10);
    }
    return bar;
  };
  sg_power_bar_ = make_number("ph_sg_power", ResPath::GetArtifactUIPath("art_shenqi"), 0);
  sg_level_bar_ = make_number("ph_sg_level", ResPath::GetUINumber("sgfb_number_"), 1);
  const Rect show_at = PlaceholderRect("ph_sg_show", Rect(150, 120, 260, 250));
  auto anim = AnimateSprite::create();
  // Position comes before the move: std::move leaves anim empty, and from then on sg_anim_ is the
  // way to reach the sprite the page holds.
  anim->setPosition(show_at.origin.x + show_at.size.width / 2, show_at.origin.y + show_at.size.height / 2);
  sg_anim_ = NodeRef(page->addChild(std::move(anim), 5));
  // The page buttons with their dots.
  sg_page_dots_.clear();
  for (int p = 1; p <= ArtifactData::kPages; ++p) {
    Node* btn = SanGuoWidget("layout_sg_item_" + std::to_string(p));
    NodeRef dot;
    if (btn) {
      const Size s = btn->getContentSize();
      dot = NodeRef(CommonFunc::CreateRemindEffect(btn, kSgRemindZ, s.width - kSgRemindInset, s.height - kSgRemindInset));
      // p is captured by value, because the loop variable is gone by the time a button is clicked.
      XUI::AddClickEventListener(btn, [this, p] { SelectSgGroupIndex(p); });
    }
    // Pushed even when the button is missing, as an empty reference, so that slot i always belongs
    // to page i + 1. UpdateSanGuoTabbarRemind counts on that.
    sg_page_dots_.push_back(dot);
  }
  UpdateSanGuoTabbarRemind();
  // Has to follow the creation of the lists, number bars and animation, since it runs
  // ShowSanGuoContent, which fills them.
  SelectSgGroupIndex(1);
  XUI::AddClickEventListener(SanGuoWidget("btn_sg_active"), [this] { OnClickSgActive(); }, true);
  XUI::AddClickEventListener(SanGuoWidget("btn_add"), [this] { OnClickSgAdd(); });
  XUI::AddClickEventListener(SanGuoWidget("btn_left"), [this] { OnClickSgLeft(); });
  XUI::AddClickEventListener(SanGuoWidget("btn_right"), [this] { OnClickSgRight(); });
}

// Switches the page and returns to its first treasure, also when the current page is clicked
// again. The strip is refilled before ShowSanGuoContent, which checks the treasure against the
// strip's count and would otherwise measure it by the former page.
void ArtifactView::SelectSgGroupIndex(int page) {
  if (page < 1 || page > ArtifactData::kPages) return;
  sg_page_ = page;
  for (int p = 1; p <= ArtifactData::kPages; ++p)
    SgShow(SanGuoWidget("img_select_" + std::to_string(p)), p == page);
  UpdateItemList();
  ShowSanGuoContent(1);
}

void ArtifactView::UpdateItemList() {
  if (!sg_list_) return;
  std::vector<ViewValue> rows;
  // The temporary vector lives until the loop ends, so its entries can be moved out rather than
  // copied.
  for (SgFaBaoEntry& e : SgEntries(sg_page_)) rows.push_back(ViewValue::Object(std::move(e)));
  sg_list_->SetDataList(std::move(rows));
}

// Draws everything outside the strip's cells. With a value it switches to that treasure; with
// nullopt it redraws the one already chosen, for use after its level has changed.
void ArtifactView::ShowSanGuoContent(std::optional<int> treasure) {
  ArtifactData* m = SgModel();
  if (!m || !sg_list_) return;
  if (treasure) sg_treasure_ = *treasure;
  const int p = sg_page_, t = sg_treasure_;
  const std::vector<SgFaBaoEntry> entries = SgEntries(p);
  // The treasure counts from 1 and the vector from 0, so treasure 1 is entries[0]. Out of range
  // gives null, which below means an empty title and effect 0.
  const SgFaBaoEntry* entry = t >= 1 && t <= static_cast<int>(entries.size()) ? &entries[static_cast<size_t>(t - 1)] : nullptr;
  // 1. The level, its attributes and the next level's.
  const int level = m->GetSgFaBaoLevel(p, t);
  // No rows for this level becomes an empty list: the score is then taken of an empty set and no
  // attribute lines are drawn.
  const std::vector<SgFaBaoAttrRow> cur = m->GetSgFaBaoAttr(p, t, level).value_or(std::vector<SgFaBaoAttrRow>{});
  const std::optional<std::vector<SgFaBaoAttrRow>> next = m->GetSgFaBaoAttr(p, t, level + 1);
  // This row, not the attribute rows in next, decides whether there is a next level. At level 4 it
  // asks for level 5, and null means the maximum is reached.
  const FabaoLevelRow* next_row = m->GetSanGuoLevelCfg(p, t, level + 1);
  // 2. The battle value of what the treasure gives now.
  AttrList cur_attrs;
  for (const SgFaBaoAttrRow& r : cur) cur_attrs.push_back(r.attr);
  // Cut down to a whole number for the number bar: a score of 1234.7 shows as 1234.
  const int64_t power = static_cast<int64_t>(std::floor(static_cast<double>(CommonDataManager::GetAttrSetScore(cur_attrs))));
  // 3 - 5. The lines, and with a next level its arrow, the raise button and the requirement.
  std::vector<SgAttrLine> lines;
  for (AttrShowRow& r : SgFormat(cur)) lines.push_back(SgAttrLine{std::move(r.type_str), std::move(r.value_str), {}});
  const bool has_next = next_row != nullptr;
  Node* raise = SanGuoWidget("btn_sg_active");
  Node* add = SanGuoWidget("btn_add");
  std::string consume;
  if (has_next) {
    const AttrShowList next_lines = next ? SgFormat(*next) : AttrShowList{};
    // Pairs by position and stops at the shorter list. With three current lines and two next ones,
    // the third keeps an empty next value and its cell hides the arrow.
    for (size_t i = 0; i < lines.size() && i < next_lines.size(); ++i) lines[i].nextValueStr = next_lines[i].value_str;
    // Tests that the cost list exists and then that it has an entry; front() below needs both. The
    // first entry is the one shown.
    const bool costs = next_row->consume && !next_row->consume->empty();
    if (costs) {
      const ConsumeEntry& c = next_row->consume->front();
      // Without a bag model the held amount counts as 0.
      const int64_t held = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(c.id) : 0;
      // Having exactly enough is green: 5 held of 5 is green, 4 of 5 is red.
      const std::string color = C3b2Str(held >= c.count ? COLOR3B.GREEN : COLOR3B.RED);
      consume = Language::Instance ? Language::Instance->Format("Artifact", "Consume", c.id, color, held, c.count) : "";
    } else {
      // A next level with no material cost shows the row's value instead, in a text chosen by
      // page; a missing value shows as 0.
      consume = Language::Instance ? Language::Instance->FormatAt({"Artifact", "Score", p}, next_row->value.value_or(0)) : "";
    }
    // btn_add opens the source window for the material, so it appears just when there is a
    // material to look for.
    SgShow(add, costs);
  } else {
    SgShow(add, false);
  }
  SgShow(SanGuoWidget("img_next_arrow"), has_next);
  SgShow(raise, has_next);
  if (auto* rich = dynamic_cast<RichText*>(SanGuoWidget("rich_consume"))) {
    // Runs at the maximum level too, where consume is empty; otherwise the requirement of the
    // treasure shown before would stay on screen.
    RichTextUtil::ParseRichText(rich, consume, kSgConsumeFont, Color3B{255, 255, 255});
    XUI::RichTextSetCenter(rich);
  }
  // 6. Activate at level 0, raise above it.
  if (auto* b = dynamic_cast<Button*>(raise)) b->loadTextures(ResPath::GetArtifactUIPath(level == 0 ? "btn_01" : "btn_03"));
  // 7. The skill image and the title.
  SgImage(SanGuoWidget("img_skill_desc"), ResPath::GetArtifactUIPath(FormatText("txt_%d_%d", p, t)));
  SgLabel(SanGuoWidget("text_title"), entry ? entry->name : std::string());
  // 8. The treasure's animation, placed by its effect's entry (the placeholder's centre otherwise).
  if (auto* anim = sg_anim_.as<AnimateSprite>()) {
    const Rect show_at = PlaceholderRect("ph_sg_show", Rect(150, 120, 260, 250));
    float x = show_at.origin.x + show_at.size.width / 2, y = show_at.origin.y + show_at.size.height / 2, scale = 1;
    const int effect = entry ? entry->effect : 0;
    // The offsets are added to the placeholder's centre. With the rectangle given above, the
    // centre is 150 + 130 = 280 and 120 + 125 = 245; an entry of x 10, y -5 puts the sprite at
    // 290, 240.
    if (auto pos = Config.ArtifactPos.find(effect); pos != Config.ArtifactPos.end()) {
      x += static_cast<float>(pos->second.x);
      y += static_cast<float>(pos->second.y);
      scale = static_cast<float>(pos->second.scale);
    }
    // Set on every redraw, also with the defaults, since the one sprite serves all treasures and
    // would otherwise keep the previous one's place and scale.
    anim->setPosition(x, y);
    anim->setScale(scale);
    const AnimRes res = ResPath::GetEffectUiAnimPath(effect);
    anim->SetAnimation(res.path, res.name, COMMON_CONSTS::MAX_LOOPS, kSgFrameTime);
  }
  // 9. The lists and numbers, the strip's selection and the button's glow.
  if (sg_attr_list_) {
    std::vector<ViewValue> rows;
    // The strings are moved out here, so lines must not be read after this loop.
    for (SgAttrLine& l : lines) rows.push_back(ViewValue::Object(std::move(l)));
    sg_attr_list_->SetDataList(std::move(rows));
  }
  if (sg_power_bar_) sg_power_bar_->SetNumber(power);
  if (sg_level_bar_) sg_level_bar_->SetNumber(level);
  // Keeps the strip's selection in step when the treasure was chosen by code, as in
  // SelectSgGroupIndex. The bounds skip an empty strip and a treasure beyond its end.
  if (t >= 1 && t <= sg_list_->GetCount()) sg_list_->ChangeToIndex(t);
  if (raise) XUI::SetButtonEffect(raise, m->GetSanGuoItemHasRemind(p, t) == 1);
}

// The light refresh: it flushes the strip's cells and sets the button's glow, but leaves level,
// lines and requirement as they are. Those need ShowSanGuoContent.
void ArtifactView::UpdateSanGuoItemRemind() {
  if (!sg_list_) return;
  for (BaseRender* item : sg_list_->GetAllItems()) item->Flush();
  if (Node* raise = SanGuoWidget("btn_sg_active"); raise && SgModel())
    XUI::SetButtonEffect(raise, SgModel()->GetSanGuoItemHasRemind(sg_page_, sg_treasure_) == 1);
}

void ArtifactView::UpdateSanGuoTabbarRemind() {
  const ArtifactData* m = SgModel();
  for (size_t i = 0; i < sg_page_dots_.size(); ++i)
    SgShow(sg_page_dots_[i].get(), m && m->GetSanGuoPageHasRemind(static_cast<int>(i) + 1) != 0);
}

// Sends the chosen page and treasure and changes nothing on screen itself; a new level shows at
// the next ShowSanGuoContent.
void ArtifactView::OnClickSgActive() { ArtifactCtrl::ReqSgFaBaoUpLevel(sg_page_, sg_treasure_); }

void ArtifactView::OnClickSgAdd() {
  ArtifactData* m = SgModel();
  if (!m || !OtherCtrl::Instance) return;
  // Looks the next level up at the click instead of keeping it from the last draw, so the window
  // opens for what the present level asks for.
  const FabaoLevelRow* next_row = m->GetSanGuoLevelCfg(sg_page_, sg_treasure_, m->GetSgFaBaoLevel(sg_page_, sg_treasure_) + 1);
  if (!next_row || !next_row->consume || next_row->consume->empty()) return;
  OtherCtrl::Instance->OpenCommonRoadView(kSgRoadId, std::nullopt, next_row->consume->front().id);
}

void ArtifactView::OnClickSgLeft() {
  if (sg_list_) sg_list_->JumpToTop();
}

void ArtifactView::OnClickSgRight() {
  if (sg_list_) sg_list_->JumpToBottom();
}

// Undoes InitSanGuoView. Resetting sg_list_ is what allows the tab to be built again, and page and
// treasure go back to 1 for that.
void ArtifactView::ReleaseSanGuoView() {
  sg_list_.reset();
  sg_attr_list_.reset();
  sg_power_bar_.reset();
  sg_level_bar_.reset();
  sg_anim_ = NodeRef();
  sg_page_dots_.clear();
  sg_page_ = 1;
  sg_treasure_ = 1;
}
