// MainUiIconbar: the entries with looks and rules of their own: the experience dungeon's two
// buttons, the legend-road entry, the profession-awaken entry and the function-open preview
// panel.
#include <algorithm>
#include <array>

#include "base/format.h"
#include "config/core/config_global.h"
#include "config/text/text_tables.h"
#include "core/core_consts.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/func_open_preview/func_open_preview_ctrl.h"
#include "game/legend_road/legend_road_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "game/profession_awaken/profession_awaken_ctrl.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/stand_in.h"
#include "runtime/game_math.h"
#include "runtime/models/other_data.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

// Used both when the legend-road effects are created and when updateChangeProfTaskNum swaps them,
// so a chapter change keeps their pace.
constexpr double kLegendFrameTime = 0.2;
// The sizes the entries' pictures fill, for pictures without art.
constexpr ::Size kEntryIconSize{56, 56};
constexpr ::Size kLegendBadgeSize{48, 48};
constexpr ::Size kLegendTitleSize{64, 22};
constexpr ::Size kFuncPreviewBackSize{120, 36};
constexpr ::Size kFuncPreviewTitleSize{100, 24};
constexpr ::Size kExpFbButtonSize{100, 100};
// The chapter effects of chapters 1 to 4 and on; the fourth is 267 from chapter 10 on.
constexpr std::array<int, 4> kChapterEffects = {261, 259, 263, 260};
constexpr int kLateChapterEffect = 267;
constexpr int kLateChapter = 10;
// The figure effects of chapters 1 to 12; later chapters keep the last one.
constexpr std::array<int, 12> kFigureEffects = {876, 876, 877, 870, 871, 872, 873, 874, 875, 531, 531, 531};
// The monster stands in the entry during chapter 1; from chapter 2 on the figure effect takes its
// place.
constexpr int kLegendMonster = 200;
constexpr float kLegendMonsterScale = 0.4f;
constexpr float kFigureJump = 5;
// Width of the progress strip at 100 percent. updateProfAwakenTask scales it down to the current
// percent.
constexpr float kProfStripWidth = 67;
// The glowing head shows from 15 to 95 percent, both ends included; near an empty or a full strip
// it is hidden.
constexpr int kProfHeadFrom = 15;
constexpr int kProfHeadTo = 95;

Color3B Rgb(C3b c) { return Color3B{c.r, c.g, c.b}; }

// Gives an empty string while the language tables do not exist, so callers can pass the result on
// without a check of their own.
std::string LangText(std::string_view group, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(group, std::string(key)) : std::string();
}

// Adds a looping effect as a child of parent. The parent takes ownership and the returned pointer
// is merely borrowed; a null parent gives null, so a caller that goes on to use the sprite has to
// test it.
AnimateSprite* AddEffect(Node* parent, int effect_id, float x, float y, int z, double frame_time) {
  if (!parent) return nullptr;
  const AnimRes res = ResPath::GetEffectUiAnimPath(effect_id);
  auto eff = AnimateSprite::create(res.path, res.name, COMMON_CONSTS::MAX_LOOPS, frame_time);
  eff->setPosition(x, y);
  return parent->addChild(std::move(eff), z);
}

// Swaps the animation on a sprite that already exists instead of adding a second one. A null node,
// or one that is not an AnimateSprite, fails the cast and is left alone.
void PlayEffect(Node* node, int effect_id, double frame_time) {
  auto* eff = dynamic_cast<AnimateSprite*>(node);
  if (!eff) return;
  const AnimRes res = ResPath::GetEffectUiAnimPath(effect_id);
  eff->SetAnimation(res.path, res.name, COMMON_CONSTS::MAX_LOOPS, frame_time);
}

// Without role data the level reads as 0, so the preview panel treats the player as below any
// positive level it compares with.
int64_t RoleLevel() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0; }

}  // namespace

// ---- experience dungeon ----

void MainUiIconbar::BuildExpFbButtons() {
  // The experience dungeon's layout has to exist before this runs. Without it no button or label
  // is made, and SetExpFbSummonMageCount then finds no label and does nothing.
  Layout* text = exp_fb_layout_ ? exp_fb_layout_->TextLayout() : nullptr;
  if (!text) return;
  DeclareStandInSize(ResPath::GetMainui("btn_exp_fb_1"), kExpFbButtonSize);
  DeclareStandInSize(ResPath::GetMainui("btn_exp_fb_2"), kExpFbButtonSize);
  auto summon = XUI::CreateButton(0, 0, 0, 0, "", ResPath::GetMainui("btn_exp_fb_1"));
  summon->setTouchEnabled(true);
  // The listener captures this, so the bar must outlive the button or the button must be gone
  // before the bar is destroyed. The same holds for the flush button and the legend-road entry.
  summon->addClickEventListener([this](Widget*) { OnClickSummonMage(); });
  exp_summon_btn_ = text->addChild(std::move(summon));
  auto flush = XUI::CreateButton(120, 0, 0, 0, "", ResPath::GetMainui("btn_exp_fb_2"));
  flush->setTouchEnabled(true);
  flush->addClickEventListener([this](Widget*) { OnClickFlushMonster(); });
  exp_flush_btn_ = text->addChild(std::move(flush));
  auto count = XUI::CreateText(0, -40, 170, 30, TextHAlign::Center, "", 18);
  exp_count_txt_ = text->addChild(std::move(count));
  // Has to follow the creation of the label: the setter writes through exp_count_txt_ and returns
  // early while that is empty.
  SetExpFbSummonMageCount(kSummonCountAtStart);
}

void MainUiIconbar::SetExpFbIconVis(bool visible) {
  if (exp_fb_layout_) exp_fb_layout_->setVisible(visible);
}

void MainUiIconbar::SetExpFbSummonMageCount(int count) {
  auto* label = exp_count_txt_.as<Label>();
  if (!label) return;
  label->setString(Language::Instance ? Language::Instance->Format("Mainui", "SummonRemainCount", count) : std::string());
  // The colour turns on whether any summon is left: a count of 1 takes COLOR_FF7C07, a count of 0
  // takes COLOR_FF3934.
  const C3b c = count > 0 ? COLOR3B.COLOR_FF7C07 : COLOR3B.COLOR_FF3934;
  label->setTextColor(Color4B{c.r, c.g, c.b, 255});
}

// The button switched here is the flush button, exp_flush_btn_; the summon button keeps its state.
void MainUiIconbar::SetStartSummonMageBtnTouch(bool enabled) { XUI::SetButtonEnabled(exp_flush_btn_.get(), enabled); }

void MainUiIconbar::OnClickSummonMage() {
  // With at least one summon item in the bag the request goes out at once. With none, or without
  // item data, the player is asked about the price first.
  const int64_t have = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(SUMMON_MAGE_ITEMID) : 0;
  if (have > 0) {
    FubenCtrl::OnExpFbQeq(EXP_FB_QEQ_TYPE::SUMMON_MAGE, 1);
    return;
  }
  // The dialog is built on the first need and kept by the bar, so later clicks reopen the same one
  // with the texts and the confirm action it was given then.
  if (!summon_alert_) {
    summon_alert_ = std::make_unique<Alert>();
    summon_alert_->SetLableString(LangText("Mainui", "SummonMagePrice"));
    summon_alert_->SetOkString(LangText("Common", "Confirm"));
    summon_alert_->SetCancelString(LangText("Common", "Cancel"));
    summon_alert_->SetShowCheckBox(true);
    // The dialog's confirmation passes no index: the first entry is summoned.
    summon_alert_->SetOkFunc([] { FubenCtrl::OnExpFbQeq(EXP_FB_QEQ_TYPE::SUMMON_MAGE, 1); });
  }
  summon_alert_->Open();
}

void MainUiIconbar::OnClickFlushMonster() { FubenCtrl::OnExpFbQeq(EXP_FB_QEQ_TYPE::FLUSH_MONSTER, 1); }

// ---- legend road ----

void MainUiIconbar::BuildLegendRoad(MainuiMultiLayout& root) {
  Layout* tex = root.TextureLayout();
  if (!tex) return;
  auto entry = XUI::CreateLayout(340, 260, 120, 110);
  entry->setTouchEnabled(true);
  entry->setPressedActionEnabled(true);
  // The whole layout takes the click, so the pictures and effects inside it need no listeners.
  entry->addClickEventListener([this](Widget*) { OnClickLegendRoad(); });
  Layout* e = tex->addChild(std::move(entry), kEntryZ);
  legend_layout_ = e;
  // Every child stands at its place plus (30, 20).
  const float ox = 30, oy = 20;
  // With the offset added, this effect stands at (28 + 30, 40 + 20) = (58, 60) inside the entry.
  AddEffect(e, 262, 28 + ox, 40 + oy, 40, kLegendFrameTime);
  // The starting effect, 259, is just a first value: updateChangeProfTaskNum at the end of this
  // method replaces it with the one for the real chapter. The figure effect below is treated the
  // same way.
  legend_chapter_eff_ = AddEffect(e, kChapterEffects[1], 80 + ox, 58 + oy, 20, kLegendFrameTime);
  const AnimRes monster = ResPath::GetMonsterBigAnimPath(kLegendMonster, "stand", GameMath::DirDown);
  auto figure = AnimateSprite::create(monster.path, monster.name, COMMON_CONSTS::MAX_LOOPS, kLegendFrameTime);
  figure->setScale(kLegendMonsterScale);
  figure->setPosition(25 + ox, 75 + oy);
  legend_monster_ = e->addChild(std::move(figure), 20);
  legend_figure_eff_ = AddEffect(e, kFigureEffects[3], 25 + ox, 70 + oy, 60, kLegendFrameTime);
  // The jump is started once, on the sprite itself. Later chapter changes swap that sprite's
  // animation and do not start the action again.
  CommonAction::ShowJumpAction(legend_figure_eff_.get(), kFigureJump);
  AddEffect(e, 264, 28 + ox, 10 + oy, 50, kLegendFrameTime);
  DeclareStandInSize(ResPath::GetMainui("legend_road_01"), kLegendBadgeSize);
  DeclareStandInSize(ResPath::GetMainui("legend_road_04"), kLegendTitleSize);
  auto pic1 = ImageView::create(ResPath::GetMainui("legend_road_01"));
  pic1->setPosition(30 + ox, 43 + oy);
  e->addChild(std::move(pic1), 9);
  auto pic2 = ImageView::create(ResPath::GetMainui("legend_road_04"));
  pic2->setPosition(80 + ox, 53 + oy);
  e->addChild(std::move(pic2), 10);
  // Both calls work through the references stored above, so they come last: the first picks the
  // looks for the current chapter, the second decides whether the entry shows at all.
  MainUiIconbar::updateChangeProfTaskNum();
  SetChangeProfressionVisible();
}

void MainUiIconbar::OnClickLegendRoad() {
  // A missing controller counts as chapter 1 and missing server data as day 0, so early chapters
  // can still be opened while late ones wait for the data.
  const int chapter = LegendRoadCtrl::Instance ? LegendRoadCtrl::Instance->data->GetCurChapter() : 1;
  const int days = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  // Chapters up to 9 open on any day. From chapter 10 on, the server must have been open for
  // LegendRoadFiveOpenDay days; until then a floating hint names that number and the view stays
  // closed.
  if (chapter > 9 && days < Config.LegendRoadFiveOpenDay) {
    if (SystemHint::Instance && Language::Instance)
      SystemHint::Instance->FloatingLayoutText(Language::Instance->Format("Common", "FunOpenDayLimit", Config.LegendRoadFiveOpenDay));
    return;
  }
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::LegendRoad);
}

void MainUiIconbar::updateChangeProfTaskNum() {
  // The lower bound of 1 keeps the index c - 1 in both tables from going negative when the data
  // reports chapter 0.
  const int c = std::max(1, LegendRoadCtrl::Instance ? LegendRoadCtrl::Instance->data->GetCurChapter() : 1);
  // Chapter 2 gives index 1 and effect 259; chapter 7 is capped to index 3 and effect 260. Chapter
  // 12 is capped likewise, but the next line then replaces the result with 267.
  int chapter_eff = kChapterEffects[static_cast<size_t>(std::min(4, c) - 1)];
  if (c >= kLateChapter) chapter_eff = kLateChapterEffect;
  PlayEffect(legend_chapter_eff_.get(), chapter_eff, kLegendFrameTime);
  // The cap follows the table's size: chapter 10 reads index 9, effect 531, and chapter 15 reads
  // the last index, 11. A longer table needs no change here.
  PlayEffect(legend_figure_eff_.get(), kFigureEffects[static_cast<size_t>(std::min(static_cast<int>(kFigureEffects.size()), c) - 1)], kLegendFrameTime);
  if (Node* fig = legend_figure_eff_.get()) {
    // The figure effect and the monster exclude each other: chapter 1 shows the monster, any later
    // chapter the effect. From chapter 10 on, where the table switches to effect 531, the effect
    // is drawn at a quarter of its size.
    fig->setVisible(c != 1);
    fig->setScale(c >= kLateChapter ? 0.25f : 1.0f);
  }
  if (Node* m = legend_monster_.get()) m->setVisible(c == 1);
}

void MainUiIconbar::SetChangeProfressionVisible(bool wish) {
  Node* e = legend_layout_.get();
  if (!e) return;
  // The simplified state comes from the view here, not from the bar's own simplifyMode flag.
  const bool simplified = view_ && view_->GetSimplifyMode();
  const bool open = LegendRoadCtrl::Instance && LegendRoadCtrl::Instance->data->IsOpen();
  // The wish can hold the entry back but cannot force it open: it still needs a normal server, a
  // view that is not simplified and an opened legend road.
  e->setVisible(wish && !IsInCrossServer() && !simplified && open);
}

void MainUiIconbar::hideChangeProfIcon() {
  // This hides the entry just until the next SetChangeProfressionVisible call, which works the
  // visibility out anew; updateProfAwakenTask makes such a call on each update.
  if (Node* e = legend_layout_.get()) e->setVisible(false);
}

// ---- profession awaken ----

void MainUiIconbar::BuildProfAwaken(MainuiMultiLayout& root) {
  Layout* tex = root.TextureLayout();
  if (!tex) return;
  const ::Size screen = MainuiScreenSize();
  // The x must match the base used in RefreshAdaptNotchPos, which later sets this layout to the
  // same screen width - 25 less the notch offset.
  auto entry = XUI::CreateLayout(screen.width - 25, screen.height - 190, 120, 60);
  Layout* e = tex->addChild(std::move(entry), kEntryZ);
  prof_layout_ = e;
  DeclareStandInSize(ResPath::GetMainui("prof_awaken_icon"), kEntryIconSize);
  DeclareStandInSize(ResPath::GetMainui("img_pro_prog_bg"), ::Size(kProfStripWidth + 4, 20));
  auto icon = ImageView::create(ResPath::GetMainui("prof_awaken_icon"));
  icon->setPosition(30, 33);
  icon->setTouchEnabled(true);
  // The click belongs to the icon, not to the layout around it, so the progress strip does not
  // react to touches.
  icon->addClickEventListener([](Widget*) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ProfessionAwakenView, TabIndex::Find("profession_awaken"));
  });
  ImageView* pic = e->addChild(std::move(icon), kEntryZ);
  // The effect is a child of the icon, so its position counts from the icon and it is shown and
  // hidden along with it.
  AddEffect(pic, 867, 33, 38, 50, FrameTime::Effect);
  auto bg = ImageView::create(ResPath::GetMainui("img_pro_prog_bg"));
  bg->setPosition(30, -10);
  e->addChild(std::move(bg));
  auto clip = XUI::CreateLayout(-2, -9, kProfStripWidth, 20);
  clip->setAnchorPoint({0, 0.5f});
  // Clipping makes the progress visible: the fill effect keeps its size while updateProfAwakenTask
  // narrows this layout. The left anchor keeps the left edge in place, so the strip is cut from
  // the right.
  clip->setClippingEnabled(true);
  Layout* c = e->addChild(std::move(clip));
  prof_clip_ = c;
  if (AnimateSprite* fill = AddEffect(c, 266, -18, 10, 50, FrameTime::Effect)) fill->setAnchorPoint({0, 0.5f});
  // The head rides the strip's end; inside the clip it would always be cut off, so it stands
  // beside it.
  if (AnimateSprite* head = AddEffect(e, 265, -30, 10 - 9, 55, FrameTime::Effect)) {
    head->setAnchorPoint({1, 0.5f});
    prof_head_ = head;
  }
  // Comes after the clip and the head are stored, as it sizes the one and places the other.
  MainUiIconbar::updateProfAwakenTask();
}

void MainUiIconbar::updateProfAwakenTask() {
  // One task update refreshes both entries, the legend road's as well as this one, since their
  // visibility is worked out from current state and not remembered.
  SetChangeProfressionVisible();
  SetProfAwakenVisible();
  const int p = ProfessionAwakenCtrl::Instance ? ProfessionAwakenCtrl::Instance->data->GetTaskPercent() : 0;
  // Expects a percent from 0 to 100. At 50 the clip is 67 * 50 / 100 = 33.5 wide and the head
  // stands at x = 47 + 33.5 = 80.5.
  const float filled = kProfStripWidth * static_cast<float>(p) / 100;
  if (Node* c = prof_clip_.get()) c->setContentSize({filled, c->getContentSize().height});
  if (Node* h = prof_head_.get()) {
    h->setPositionX(47 + filled);
    h->setVisible(p >= kProfHeadFrom && p <= kProfHeadTo);
  }
}

void MainUiIconbar::SetProfAwakenVisible(bool wish) {
  Node* e = prof_layout_.get();
  if (!e) return;
  // Simplified mode is not tested here, unlike for the legend-road entry; a caller that wants this
  // entry hidden in that mode has to pass false.
  const bool open = ProfessionAwakenCtrl::Instance && ProfessionAwakenCtrl::Instance->data->IsOpen();
  e->setVisible(wish && !IsInCrossServer() && open);
}

// ---- function-open preview ----

void MainUiIconbar::BuildFreePanel(MainuiMultiLayout& root) {
  Layout* tex = root.TextureLayout();
  if (!tex) return;
  const ::Size screen = MainuiScreenSize();
  // With the anchor at the lower right corner, x is the panel's right edge: on a screen 1280 wide
  // it is 640 - 120 = 520, and the panel reaches left to 378.
  auto panel = XUI::CreateLayout(screen.width / 2 - 120, 549, 142, 71);
  panel->setAnchorPoint({1, 0});
  panel->setTouchEnabled(true);
  panel->addClickEventListener([](Widget*) {
    if (FuncOpenPreviewCtrl::Instance) FuncOpenPreviewCtrl::Instance->OpenPreList();
  });
  Layout* p = tex->addChild(std::move(panel));
  free_panel_ = p;
  // Every child stands at its place plus (10, 10).
  const float ox = 10, oy = 10;
  DeclareStandInSize(ResPath::GetMainui("mainui_func2"), kFuncPreviewBackSize);
  DeclareStandInSize(ResPath::GetMainui("mainui_func"), kFuncPreviewTitleSize);
  DeclareStandInSize(ResPath::GetMainui("icon_98"), kEntryIconSize);
  auto bg2 = ImageView::create(ResPath::GetMainui("mainui_func2"));
  bg2->setPosition(84 + ox, 20 + oy);
  p->addChild(std::move(bg2));
  auto bg = ImageView::create(ResPath::GetMainui("mainui_func"));
  bg->setPosition(76 + ox, 40 + oy);
  p->addChild(std::move(bg));
  auto icon = ImageView::create(ResPath::GetMainui("icon_98"));
  icon->setPosition(35 + ox, 33 + oy);
  free_icon_ = p->addChild(std::move(icon));
  // The dot is created once, hidden, and from then on ChangOpenFuncState switches it by whether an
  // award is waiting.
  free_red_ = CommonFunc::CreateRemindEffect(p, MainUiIcon::kRemindZ, 55 + ox, 60 + oy);
  if (Node* d = free_red_.get()) d->setVisible(false);
  auto txt = XUI::CreateRichText(95 + ox, 48 + oy, 150, 20);
  txt->setAnchorPoint({0.5f, 0.5f});
  free_txt_ = p->addChild(std::move(txt));
  // The panel starts hidden, as no function has been chosen yet and its icon and text are still
  // unset.
  p->setVisible(false);
}

void MainUiIconbar::ChangOpenFuncState(std::optional<int> id) {
  // The last id is remembered, so a call without one refreshes the panel for the same function.
  if (id) _funcId = id;
  Node* panel = free_panel_.get();
  if (!panel) return;
  FuncOpenPreviewData* data = FuncOpenPreviewData::Instance;
  if (!_funcId || !data || !data->IsOpen()) {
    panel->setVisible(false);
    return;
  }
  // Applies the general rule first. The checks further down can hide the panel again but do not
  // show it, so moving this call to the end would undo them.
  MainUiIconbar::SetFreePanelVisible(true);
  const FuncOpenAwardEntry* row = FuncOpenPreviewData::GetFuncConfig(*_funcId);
  if (!row) {
    panel->setVisible(false);
    return;
  }
  if (auto* img = free_icon_.as<ImageView>()) {
    const std::string path = ResPath::GetMainui("icon_" + row->icon);
    DeclareStandInSize(path, kEntryIconSize);
    img->loadTexture(path);
    img->setStandInCaption(row->name);  // the coming function's name, while its icon has no art
  }
  if (Node* d = free_red_.get()) d->setVisible(data->IsAward());
  if (auto* txt = free_txt_.as<RichText>()) {
    // Text is appended to the rich text, so without clearing it each refresh would add another
    // line to the old ones.
    txt->clearElements();
    // With a needed level of 80, level 79 gives PreviewDesc6 and level 80 already gives
    // PreviewDesc7, each with its own colour.
    const bool below = RoleLevel() < row->needLevel;
    const std::string text = Language::Instance ? Language::Instance->Format("FuncOpenPreviewView", below ? "PreviewDesc6" : "PreviewDesc7",
                                                                             row->needLevel)
                                                : std::string();
    XUI::RichTextAddText(txt, text, 16, Rgb(below ? COLOR3B.COLOR_FF5809 : COLOR3B.COLOR_FFF7D8));
    XUI::RichTextSetCenter(txt);
  }
  const bool king = CrossKingBattleCtrl::Instance &&
                    (CrossKingBattleCtrl::Instance->IsInKingBattleScene() || CrossKingBattleCtrl::Instance->IsInBattlefieldScene());
  const bool idle_map = FubenCtrl::Instance && FubenCtrl::Instance->data->IsInGuaJiMap();
  // Checked after the contents are filled, so the panel is hidden in these scenes but its icon,
  // dot and text are up to date.
  if (king || idle_map) panel->setVisible(false);
}

void MainUiIconbar::SetFreePanelVisible(bool wish) {
  Node* panel = free_panel_.get();
  if (!panel) return;
  FuncOpenPreviewData* data = FuncOpenPreviewData::Instance;
  // Below preViewLimitLv the panel may show in either state of the top area. From that level on it
  // shows just while the area is folded, which is why the arrow's handler calls this method after
  // each fold or unfold.
  const bool level_ok = RoleLevel() < preViewLimitLv || !is_arrow_up;
  // Missing preview data hides the panel, and so does having received every award.
  panel->setVisible(wish && !IsInCrossServer() && level_ok && data && !data->IsAllReceive() && data->IsOpen());
}
