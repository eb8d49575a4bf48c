/*
 * Runs the window around one piece of shared state, cur_chapter. Open picks the current chapter
 * and its tab, ShowIndexCallBack turns a tab into a chapter and fills the card list, and a card
 * click reaches ChapterSelectCallback. These paths, like a refresh, end in DisplayChapter, which
 * stores the chapter and redraws the pictures, button, task list and model. Several choices there
 * also depend on show_index, because the same card list serves tabs 40 and 50 with different
 * offsets. Widgets are built on the first load and dropped in ReleaseCallBack, so code in between
 * tolerates null members.
 */
#include "game/legend_road/legend_road_view.h"

#include <string>

#include "config/text/text_tables.h"
#include "core/core_consts.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/common/frame_time.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/legend_road/legend_road_ctrl.h"
#include "game/legend_road/legend_road_renders.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/rich_text.h"
#include "runtime/game_math.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar_two.h"
#include "runtime/view/view_manager.h"

namespace {

LegendRoadData* LegendRoadModel() { return LegendRoadData::Instance; }

std::string Txt(std::initializer_list<TextKey> path) {
  return Language::Instance ? Language::Instance->TextAt(path) : std::string();
}

void LegendRoadFloat(const std::string& text) {
  if (SystemHint::Instance) SystemHint::Instance->FloatingLayoutText(text);
}

int64_t TransferJob() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_TRANFER_JOB) : 0; }

Rect PlaceOf(const XuiPhList& ph, const char* name, Rect fallback) {
  auto it = ph.find(name);
  return it == ph.end() ? fallback : it->second;
}

}  // namespace

LegendRoadView::LegendRoadView() : XuiBaseView(ViewName::LegendRoad) {
  texture_path_list = {"res/xui/legend_road.png"};
  config_tab = {{kLayoutName, kLayoutIndex, {0}}};
  is_modal = true;
  is_any_click_close = true;
  def_index = TabIndex::Of("legend_road_page1");
}

// Cleanup is started here because virtual calls made from the base destructor would no longer
// reach this class's overrides.
LegendRoadView::~LegendRoadView() { DeleteMe(); }

// The requested index is ignored. A current chapter of 6 belongs to the fourth tab, so the base
// class is asked to open index 40.
void LegendRoadView::Open(std::optional<int> /*index*/) {
  cur_chapter = LegendRoadModel() ? LegendRoadModel()->GetCurChapter() : 1;
  XuiBaseView::Open(LegendRoadData::GetTabIndex(cur_chapter) * TabbarTwo::kIndexStep);
}

// The tab bar has to exist before its visibility is set, since UpdateTabbarVisible returns at once
// without it.
void LegendRoadView::LoadCallBack(int /*index*/, int loaded_times) {
  // Every tab shares the one layout: the widgets are made on the first load after a release.
  if (loaded_times != 1) return;
  BuildTabbar();
  UpdateTabbarVisible();
  BuildLists();
  if (Node* icon = GetWidget("img_chapter_icon")) CommonAction::ShowJumpAction(icon, 10);
  if (Node* link = GetWidget("layout_heji")) {
    auto text = RichTextUtil::CreateLinkText(Txt({"LegendRoad", "HeJiSkill"}), 16, Color3B{COLOR3B.GREEN.r, COLOR3B.GREEN.g, COLOR3B.GREEN.b},
                                             [this] { JumpToHeJiView(); });
    text->setName("rich_heji");
    link->addChild(std::move(text), 1);
  }
  if (Node* btn = GetWidget("btn_chapter")) XUI::AddClickEventListener(btn, [this] { GetChapterReward(); }, true);
}

// A "refresh" sent while the window was closed waits for the next delivery, so each open
// applies the tab visibility and dots itself (the open-server day may have passed meanwhile).
void LegendRoadView::OpenCallBack() {
  UpdateTabbarVisible();
  RefreshTabbarRemind();
}

// The check on tabbar_ keeps a second call from building another bar over the first.
// ReleaseCallBack clears the member, which lets the next load build it again.
void LegendRoadView::BuildTabbar() {
  Node* panel = GetWidget("layout_legend_road");
  if (!panel || tabbar_) return;
  std::vector<TabbarTwo::TitleImages> titles;
  for (int i = 1; i <= kTabCount; ++i) {
    const std::string base = "legend_road_tab_0" + std::to_string(i);
    titles.push_back({ResPath::GetFTabbar(base + "_normal"), ResPath::GetFTabbar(base + "_select")});
  }
  const Rect at = PlaceOf(ph_list, "ph_tabbar", Rect(30, 490, 800, 50));
  tabbar_ = std::make_unique<TabbarTwo>();
  tabbar_->Create(panel, at.origin.x, at.origin.y, [this](int tab) { ChangeToIndex(tab); }, {ResPath::GetTabbarBtn("btn_024")},
                  titles);
  // The view manager receives a bare pointer while tabbar_ keeps ownership, so the registration
  // must be withdrawn before the bar is destroyed.
  if (ViewManager::Instance) ViewManager::Instance->RegsiterTabFunUi(ViewName::LegendRoad, tabbar_.get());
}

void LegendRoadView::BuildLists() {
  LayoutTablePtr table = UiLayoutTables::Get(kLayoutName);
  if (Node* panel = GetWidget("layout_legend_road"); panel && !task_list_) {
    const Rect at = PlaceOf(ph_list, "ph_task_list", Rect(330, 30, 540, 400));
    // Each task row is given this view so that it can read cur_chapter; the cards need no such
    // link because their data carries the chapter index.
    task_list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                                  [this] { return std::make_unique<TaskListRender>(this); },
                                  table ? table->Get(kTaskItemIndex) : nullptr);
    task_list_->SetItemsInterval(4);
    task_list_->SetJumpDirection(ListView::Top);
    task_list_->AddTo(panel, 5);
  }
  if (Node* special = GetWidget("layout_special"); special && !chapter_list_) {
    const Rect at = PlaceOf(ph_list, "ph_chapter_list", Rect(10, 10, 300, 180));
    chapter_list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Horizontal,
                                     [] { return std::make_unique<ChapterListRender>(); },
                                     table ? table->Get(kCardItemIndex) : nullptr);
    chapter_list_->SetItemsInterval(kCardGap);
    chapter_list_->SetJumpDirection(ListView::Top);
    chapter_list_->SetSelectCallBack([this](BaseRender* r, int position) { ChapterSelectCallback(r, position); });
    chapter_list_->AddTo(special, 5);
    // The list starts with the cards of tab 40. ShowIndexCallBack replaces them whenever tab 40 or
    // 50 is shown.
    if (LegendRoadModel()) {
      std::vector<ViewValue> cards;
      for (const LegendRoadChapterEntry& e : LegendRoadModel()->GetSpecialChapterList()) cards.push_back(ViewValue::Object(e));
      chapter_list_->SetDataList(std::move(cards));
    }
  }
}

void LegendRoadView::UpdateTabbarVisible() {
  if (!tabbar_ || !LegendRoadModel()) return;
  const int t = LegendRoadData::GetTabIndex(LegendRoadModel()->GetCurChapter());
  // Tabs appear up to the one holding the current chapter: in chapter 2, tabs 10 and 20 are shown
  // and 30 and 40 hidden. The loop also touches tab 50, so the line after it must come last to let
  // IsShowFive alone decide that tab.
  for (int i = 1; i <= kTabCount; ++i) tabbar_->SetToggleVisible(i * TabbarTwo::kIndexStep, i <= t);
  tabbar_->SetToggleVisible(kSkillTab, LegendRoadModel()->IsShowFive());
}

// The count is asked for by tab number, 1 to 5, while the bar is addressed by index, 10 to 50.
void LegendRoadView::RefreshTabbarRemind() {
  if (!tabbar_ || !LegendRoadModel()) return;
  for (int i = 1; i <= kTabCount; ++i)
    tabbar_->SetRemindByIndex(i * TabbarTwo::kIndexStep, LegendRoadModel()->GetChapterRemindNum(i) > 0);
}

// Maps a tab to the chapter it starts with: 20 gives chapter 2, 40 gives 4, and 50 is set to 10
// explicitly because the division would give 5.
void LegendRoadView::ShowIndexCallBack(int index) {
  if (!tabbar_ || !LegendRoadModel()) return;
  tabbar_->ChangeToIndex(index);
  cur_chapter = index == kSkillTab ? 10 : index / TabbarTwo::kIndexStep;
  if (chapter_list_ && (index == kSpecialTab || index == kSkillTab)) {
    std::vector<ViewValue> cards;
    int select = 0;
    if (index == kSpecialTab) {
      for (const LegendRoadChapterEntry& e : LegendRoadModel()->GetSpecialChapterList()) cards.push_back(ViewValue::Object(e));
      chapter_list_->SetItemsInterval(kCardGap);
      // Card positions start at 1 and tab 40 begins with chapter 4, so current chapter 6 selects
      // card 3.
      select = LegendRoadModel()->GetCurChapter() - 3;
    } else {
      for (const LegendRoadChapterEntry& e : LegendRoadModel()->GetSkillList()) cards.push_back(ViewValue::Object(e));
      chapter_list_->SetItemsInterval(kSkillCardGap);
      // Picks the first incomplete chapter of the three. If 10 is complete and 11 is not, card 2
      // is selected; if all are complete, the default of 10 selects card 1.
      int chapter = 10;
      for (int c = 10; c <= 12; ++c) {
        if (!LegendRoadModel()->IsCompleteChapter(c)) {
          chapter = c;
          break;
        }
      }
      select = chapter - 9;
    }
    // The new cards must be in place before one is selected, because ChapterSelectCallback looks
    // the position up in the list's data.
    chapter_list_->SetDataList(std::move(cards));
    chapter_list_->SelectIndex(select);
  }
  RefreshTabbarRemind();
  // cur_chapter is read again here, so a chapter chosen by a selection callback in the meantime is
  // kept.
  DisplayChapter(cur_chapter);
}

void LegendRoadView::ChapterSelectCallback(BaseRender* /*render*/, int position) {
  // The card's data by its position: a card scrolled out of view has no render.
  if (!chapter_list_ || !LegendRoadModel() || position < 1 || position > chapter_list_->GetCount()) return;
  const LegendRoadChapterEntry* e = chapter_list_->GetDataList()[static_cast<size_t>(position - 1)].AsObject<LegendRoadChapterEntry>();
  if (!e) return;
  // Only an unlocked chapter is displayed. Otherwise cur_chapter stays as it was and the highlight
  // has to be moved back to it.
  if (LegendRoadModel()->IsUnlock(e->index)) {
    DisplayChapter(e->index);
    return;
  }
  // Converts the chapter still on display to its card: chapter 6 on tab 40 gives 3, chapter 11 on
  // tab 50 gives 2. When that is the clicked card itself, there is nothing to move.
  const int back = show_index == kSkillTab ? cur_chapter - 9 : cur_chapter - 3;
  if (back != position && chapter_list_) chapter_list_->ChangeToIndex(back);
  LegendRoadFloat(Txt({"LegendRoad", "NeedCompletePre"}));
}

void LegendRoadView::SetImage(const char* name, const std::string& path) {
  if (auto* img = dynamic_cast<ImageView*>(GetWidget(name))) img->loadTexture(path);
}

void LegendRoadView::SetVisibleOf(const char* name, bool visible) {
  if (Node* n = GetWidget(name)) n->setVisible(visible);
}

// Expects show_index to name the tab the chapter belongs to. cur_chapter is stored first because
// the task rows filled further down look up their progress under it.
void LegendRoadView::DisplayChapter(int chapter) {
  LegendRoadData* d = LegendRoadModel();
  if (!d) return;
  cur_chapter = chapter;
  SetVisibleOf("layout_normal", chapter <= 3);
  SetVisibleOf("layout_special", chapter >= 4);

  // The chapter button follows the chapter's record; without one there is nothing to claim.
  auto* btn = dynamic_cast<Button*>(GetWidget("btn_chapter"));
  if (btn) {
    const MsgLegendRoadChapter* rec = d->GetChapterInfo(chapter);
    bool visible = false, glow = false;
    // From chapter 4 on both flags stay false, since the cards carry their own claim buttons.
    if (rec && chapter <= 3) {
      const bool complete = d->IsCompleteChapter(chapter);
      // Chapter 3's button leads to the profession transfer, so it depends on the transfer job
      // being 0 and not on a claim state. In chapters 1 and 2 an unclaimed reward keeps the button
      // visible even before completion; the glow marks when it can be claimed.
      if (chapter == 3) {
        btn->loadTextures(ResPath::GetLegendRoad(complete ? "btn_qwzz" : "btn_ckzy"));
        glow = complete;
        visible = TransferJob() == 0;
      } else {
        btn->loadTextures(ResPath::GetLegendRoad(chapter == 1 ? "btn_lqyl" : "btn_lqjn"));
        visible = rec->isGetReward == 0;
        glow = visible && complete;
      }
    }
    btn->setVisible(visible);
    SetVisibleOf("img_chapter_glow", visible && glow);
  }

  // The cards are flushed because their progress and locks may have changed while their data
  // stayed the same. The highlight then follows the chapter, so a display that did not start from
  // a card click also marks the right card.
  if (chapter >= 4 && chapter_list_) {
    for (BaseRender* r : chapter_list_->GetAllItems()) r->Flush();
    chapter_list_->ChangeToIndex(show_index == kSkillTab ? chapter - 9 : chapter - 3);
  }
  SetVisibleOf("layout_heji", chapter == 2);
  SetVisibleOf("img_pic_3", chapter == 3);
  SetVisibleOf("img_pic_common", chapter != 3);
  SetVisibleOf("img_chapter_icon", chapter >= 4);
  SetVisibleOf("img_chapter_icon_bg", chapter >= 4);
  if (chapter >= 4) SetImage("img_chapter_icon", ResPath::GetLegendRoad("icon_" + std::to_string(chapter - 3)));
  // Chapters sharing a tab share its title pictures: chapter 7 on tab 40 uses number 4 and chapter
  // 11 on tab 50 uses number 5, while chapters 1 to 3 use their own.
  const int n = std::min(chapter, show_index == kSkillTab ? 5 : 4);
  SetImage("img_title", ResPath::GetLegendRoad("txt_title_" + std::to_string(n)));
  SetImage("img_art", ResPath::GetLegendRoad("txt_art_" + std::to_string(n)));
  SetImage("img_desc", ResPath::GetLegendRoad("txt_desc_" + std::to_string(n)));

  // A chapter without configuration gives the list an empty set, which clears the previous
  // chapter's tasks.
  if (task_list_) {
    std::vector<ViewValue> rows;
    if (const LegendRoadChapterRow* cfg = d->GetChapterCfg(chapter))
      for (const LegendRoadTaskRow& row : cfg->taskConfig) rows.push_back(ViewValue::Object(row));
    task_list_->SetDataList(std::move(rows));
  }
  ShowModel(chapter);
}

// One sprite serves both chapters. It is created hidden on the first call and afterwards only
// shown, hidden or given another animation.
void LegendRoadView::ShowModel(int chapter) {
  Node* place = GetWidget("layout_normal");
  const int wanted = chapter == 1 || chapter == 2 ? chapter : 0;
  if (!place) return;
  if (!model_) {
    const Rect at = PlaceOf(ph_list, "ph_model", Rect(150, 200, 10, 10));
    auto sprite = AnimateSprite::create();
    sprite->setName("legend_road_model");
    sprite->setPosition(at.origin.x, at.origin.y);
    sprite->setVisible(false);
    model_ = place->addChild(std::move(sprite), 3);
  }
  auto* sprite = model_.as<AnimateSprite>();
  if (!sprite) return;
  sprite->setVisible(wanted != 0);
  // Hiding leaves model_shown_ unchanged, so going from chapter 2 to 3 and back just shows the
  // sprite again without restarting its animation.
  if (wanted == 0 || wanted == model_shown_) return;
  model_shown_ = wanted;
  const AnimRes res = wanted == 1 ? ResPath::GetMonsterBigAnimPath(kMonsterModel, "stand", GameMath::DirDown)
                                  : ResPath::GetEffectUiAnimPath(kChapterTwoEffect);
  sprite->SetAnimation(res.path, res.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
  // The scale is set on each change because the sprite keeps the value of the model it played
  // before.
  sprite->setScale(wanted == 1 ? 1.0f : kChapterTwoScale);
}

void LegendRoadView::GetChapterReward() {
  LegendRoadData* d = LegendRoadModel();
  if (!d) return;
  // The transfer chapter is handled before the completion test, so its button opens the other
  // window even while the chapter is incomplete.
  if (cur_chapter == LegendRoadData::kTransferChapter) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChangeProfression);
    return;
  }
  if (!d->IsCompleteChapter(cur_chapter)) {
    LegendRoadFloat(Txt({"LegendRoad", "GetTips", cur_chapter}));
    return;
  }
  if (LegendRoadCtrl::Instance) LegendRoadCtrl::Instance->ReqGetReward(LegendRoadData::GetRewardType::ChapterReward, cur_chapter);
}

void LegendRoadView::JumpToHeJiView() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Mars, TabIndex::Of("mars_heji"));
}

void LegendRoadView::OnFlush(const XuiFlushParam& param, int /*index*/) {
  // Other flush keys are ignored. A refresh redraws the chapter being looked at, even if the
  // current chapter has moved on.
  if (!param.count("refresh")) return;
  DisplayChapter(cur_chapter);
  UpdateTabbarVisible();
  RefreshTabbarRemind();
}

// The tab bar is unregistered while it still exists, so the view manager does not hold a pointer
// to a destroyed object.
void LegendRoadView::ReleaseCallBack() {
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::LegendRoad);
  tabbar_.reset();
  task_list_.reset();
  chapter_list_.reset();
  model_ = NodeRef();
  // The next load creates a new sprite without an animation. If the old number were kept,
  // ShowModel would take the model as already playing and leave that sprite empty.
  model_shown_ = 0;
  cur_chapter = 1;
}
