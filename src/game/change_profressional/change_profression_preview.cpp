/*
 * Draws the preview of one profession into layout_preview from the ChangeProfressionData model.
 * Draw rebuilds the attribute and skill lists and then hands position_ to SelectSkill, which moves
 * the mark and redraws the level lines and the effect; a tap on a skill row enters at SelectSkill
 * directly. Each drawn part is held by a NodeRef and taken off the panel before its successor is
 * added, so repeated loads, openings and flushes do not pile up nodes. position_ outlives a flush
 * but goes back to 1 on opening and on release.
 */
#include "game/change_profressional/change_profression_preview.h"

#include <memory>
#include <string>

#include "config/text/text_tables.h"
#include "game/change_profressional/change_profression_data.h"
#include "game/common/color_tables.h"
#include "game/common/frame_time.h"
#include "game/common/res_path.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/models/skill_data.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {
Rect PlaceOf(const XuiPhList& ph, const char* name, Rect fallback) {
  auto it = ph.find(name);
  return it == ph.end() ? fallback : it->second;
}
// The bare panel that one of the popup's lists is drawn into, at its place.
std::unique_ptr<Layout> ListPanel(const char* name, Rect at) {
  auto list = Layout::create();
  list->setName(name);
  list->setContentSize(at.size);
  list->setPosition(at.origin.x, at.origin.y);
  return list;
}
}  // namespace

ChangeProfressionPreview::ChangeProfressionPreview() {
  texture_path_list = {"res/xui/skill.png"};
  config_tab = {{kLayoutName, kLayoutIndex, {0}}};
  is_modal = true;
}

ChangeProfressionPreview::~ChangeProfressionPreview() { DeleteMe(); }

int ChangeProfressionPreview::GetProfession() const { return static_cast<int>(view_param.AsInt(0)); }

void ChangeProfressionPreview::LoadCallBack(int /*index*/, int loaded_times) {
  // The close button is made on the first load only, while Draw runs on each load call.
  if (loaded_times == 1) CreateDefCloseBtn();
  Draw();
}

void ChangeProfressionPreview::OpenCallBack() {
  // Reset before Draw, because Draw ends by selecting whatever position_ holds.
  position_ = 1;
  Draw();
}

void ChangeProfressionPreview::OnFlush(const XuiFlushParam& /*param*/, int /*index*/) { Draw(); }

void ChangeProfressionPreview::ReleaseCallBack() {
  position_ = 1;
  attr_list_ = NodeRef();
  skill_list_ = NodeRef();
  effect_ = NodeRef();
  level_list_ = NodeRef();
}

void ChangeProfressionPreview::Draw() {
  Node* panel = GetWidget("layout_preview");
  if (!panel || !ChangeProfressionData::Instance) return;
  if (auto* title = dynamic_cast<ImageView*>(GetWidget("img_prof_title")))
    title->loadTexture(ResPath::GetChangeProfPath("txt_prof_title_" + std::to_string(GetProfession())));
  DrawAttrs(panel);
  DrawSkills(panel);
  // Comes last: SelectSkill finds the rows by name in the list DrawSkills has just built, where
  // every mark starts hidden.
  SelectSkill(position_);
}

void ChangeProfressionPreview::DrawAttrs(Node* panel) {
  if (Node* old = attr_list_.get()) old->removeFromParent();
  const Rect at = PlaceOf(ph_list, "ph_preview_attr", Rect(30, 330, 320, 110));
  auto list = ListPanel("preview_attr_list", at);
  const C3b c = COLOR3B.COLOR_FFE4AD;
  const Color3B color{c.r, c.g, c.b};
  const auto lines = ChangeProfressionData::Instance->GetProfAddAttr(GetProfession());
  for (size_t i = 0; i < lines.size(); ++i) {
    const float y = at.size.height - kAttrLineHeight * static_cast<float>(i + 1);
    // A line holds one or two attributes; the optional second one starts at half the width, 160 in
    // the fallback place.
    auto half = [&](const AttrShowRow& row, float x, int n) {
      auto text = RichText::create();
      text->setName("rich_attr_" + std::to_string(i + 1) + "_" + std::to_string(n));
      RichTextUtil::ParseRichText(
          text.get(), Language::Instance ? Language::Instance->FormatAt({"ChangeProf", "Attr"}, row.type_str, row.value_str) : "",
          kAttrFontSize, color);
      text->setPosition(x, y);
      list->addChild(std::move(text));
    };
    half(lines[i].attr1, 0, 1);
    if (lines[i].attr2) half(*lines[i].attr2, at.size.width / 2, 2);
  }
  // The panel takes the list over, so the reference is made from the node addChild returns.
  attr_list_ = NodeRef(panel->addChild(std::move(list), 5));
}

void ChangeProfressionPreview::DrawSkills(Node* panel) {
  if (Node* old = skill_list_.get()) old->removeFromParent();
  const Rect at = PlaceOf(ph_list, "ph_skill_list", Rect(30, 30, 320, 280));
  auto list = ListPanel("preview_skill_list", at);
  const std::vector<int> skills = ChangeProfressionData::Instance->GetProfSkillList(GetProfession());
  for (size_t i = 0; i < skills.size(); ++i) {
    const int position = static_cast<int>(i) + 1;
    const SkillCfg* cfg = SkillData::GetSkillCfg(skills[i]);
    // Without a SkillData instance the icon comes from the skill's table row, and without a row it
    // is 0.
    const int icon = SkillData::Instance ? SkillData::Instance->GetSkillIconId(skills[i]) : (cfg ? cfg->iconId : 0);
    auto item = Layout::create();
    item->setName("skill_item_" + std::to_string(position));
    item->setContentSize(Size(at.size.width, kSkillItemHeight));
    // In the fallback height of 280, positions 1 to 4 land at y 210, 140, 70 and 0, which fills
    // the list.
    item->setPosition(0, at.size.height - kSkillItemHeight * static_cast<float>(position));
    item->setTouchEnabled(true);
    auto select = ImageView::create("res/xui/skill/img_select.png");
    select->setName("img_skill_select");
    select->setContentSize(Size(at.size.width, kSkillItemHeight));
    select->setVisible(false);
    item->addChild(std::move(select));
    auto pic = ImageView::create(ResPath::GetFBigSkillIcon(std::to_string(icon)));
    pic->setName("img_skill_icon");
    pic->setPosition(8, 5);
    item->addChild(std::move(pic));
    auto name = Label::create(cfg ? cfg->name : "", 20);
    name->setName("lbl_skill_name");
    name->setPosition(80, 22);
    item->addChild(std::move(name));
    Node* placed = list->addChild(std::move(item));
    // The position is captured by value, so each row keeps its own number after the loop has moved
    // on.
    XUI::AddClickEventListener(placed, [this, position] { SelectSkill(position); });
  }
  skill_list_ = NodeRef(panel->addChild(std::move(list), 5));
}

Node* ChangeProfressionPreview::GetSkillItem(int position) const {
  Node* list = skill_list_.get();
  return list ? list->getChildByName("skill_item_" + std::to_string(position)) : nullptr;
}

void ChangeProfressionPreview::SelectSkill(int position) {
  const int count = ChangeProfressionData::Instance
                        ? static_cast<int>(ChangeProfressionData::Instance->GetProfSkillList(GetProfession()).size())
                        : 0;
  // A position outside the list leaves the selection, level lines and effect as they are. A
  // missing model gives a count of 0, so the code below runs only with a model and a valid index.
  if (position < 1 || position > count) return;
  position_ = position;
  for (int p = 1; p <= count; ++p)
    if (Node* item = GetSkillItem(p))
      if (Node* mark = item->getChildByName("img_skill_select")) mark->setVisible(p == position);
  Node* panel = GetWidget("layout_preview");
  if (!panel) return;
  const std::vector<int> skills = ChangeProfressionData::Instance->GetProfSkillList(GetProfession());
  DrawLevels(panel, skills[static_cast<size_t>(position - 1)]);
  // Removed before the effect id is tested, so a skill without an effect does not keep showing the
  // previous skill's.
  if (Node* old = effect_.get()) old->removeFromParent();
  // The effect is looked up by profession and position, not by skill id, so reordering the
  // profession's skill list changes which effect a skill plays.
  const int effect_id = ChangeProfressionData::GetEffect(GetProfession(), position);
  if (effect_id == 0) return;
  const Rect at = PlaceOf(ph_list, "ph_effect", Rect(380, 230, 390, 210));
  const AnimRes eff = ResPath::GetEffectAnimPath(effect_id);
  // Dividing the frame time by 1.7 cuts each frame to about 59 percent of its usual length.
  auto sprite = XUI::CreateAnimateSprite(eff.path, eff.name, AnimateSprite::kEndlessLoops, FrameTime::Effect / kEffectSpeedUp);
  sprite->SetPauseOnLastFrame(true);
  sprite->setName("preview_effect");
  sprite->setPosition(at.origin.x + at.size.width / 2, at.origin.y + at.size.height / 2);
  // Order 6 puts the effect above the lists, which are added at 5.
  effect_ = NodeRef(panel->addChild(std::move(sprite), 6));
}

void ChangeProfressionPreview::DrawLevels(Node* panel, int skill_id) {
  if (Node* old = level_list_.get()) old->removeFromParent();
  const Rect at = PlaceOf(ph_list, "ph_level_list", Rect(380, 30, 390, 180));
  auto list = ListPanel("preview_level_list", at);
  const std::vector<std::string> lines = ChangeProfressionData::GetSkillDescList(skill_id);
  for (size_t i = 0; i < lines.size(); ++i) {
    auto text = RichText::create();
    text->setName("rich_level_" + std::to_string(i + 1));
    RichTextUtil::ParseRichText(text.get(), lines[i], kLevelFontSize, kWhite3B);
    // The fallback height of 180 holds six levels, from y 150 down to 0.
    text->setPosition(0, at.size.height - kLevelLineHeight * static_cast<float>(i + 1));
    list->addChild(std::move(text));
  }
  level_list_ = NodeRef(panel->addChild(std::move(list), 5));
}
