// MainuiHeadBar: the selected target's head (a role or robot monster, or a boss or escort cart)
// and the cross camp battle's two-boss panel.
#include <cmath>

#include "base/format.h"
#include "config/server/relive_tables.h"
#include "config/text/text_tables.h"
#include "game/boss/boss_ctrl.h"
#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/cross_kill_boss/cross_kill_boss_ctrl.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/guild_help/guild_help_ctrl.h"
#include "game/login_cross/login_cross_ctrl.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mars/mars_ctrl.h"
#include "game/primordial_gift/primordial_gift_ctrl.h"
#include "game/scene/main_role.h"
#include "protocol/scene_msg.h"
#include "runtime/event_types.h"
#include "runtime/net/protocol_pool.h"
#include "platform/scene/actions.h"
#include "runtime/ui/bubble_board.h"
#include "runtime/ui/role_head_cell.h"
#include "runtime/ui/system_hint.h"
#include "runtime/view/view_manager.h"
#include "game/common/view_def.h"

namespace {

constexpr const char* kBubbleText = "购买战神大礼可加速\n打boss";
// SetMonsterHP splits the full health into this many equal segments and draws one at a time, so
// with 5000 max health each bar length stands for 500.
constexpr int kSegments = 10;
constexpr float kBarScaleX = 0.74f, kBarScaleY = 0.8f;
constexpr double kGuildArrowHide = 3;

bool InCrossServer() { return LoginCrossCtrl::Instance && LoginCrossCtrl::Instance->IsInCrossServer(); }
bool InKingBattle() { return CrossKingBattleCtrl::Instance && CrossKingBattleCtrl::Instance->IsInKingBattleScene(); }
bool InCrossKillBoss() { return CrossKillBossCtrl::Instance && CrossKillBossCtrl::Instance->data->IsCrossKillBossFuBen(); }

// Gives back a default string while the Language singleton is not up, so callers can pass the
// result straight to a label without testing first.
template <class... A>
std::string Text(const char* group, const char* key, const A&... args) {
  return Language::Instance ? Language::Instance->FormatAt({group, key}, args...) : std::string();
}

// A null or non-label node is ignored, because dynamic_cast yields null for both. Callers can
// therefore hand in a widget lookup that found nothing. Without a colour the label keeps the one
// it has.
void SetLabel(Node* node, const std::string& text, std::optional<C3b> c = std::nullopt) {
  auto* label = dynamic_cast<Label*>(node);
  if (!label) return;
  label->setString(text);
  if (c) label->setTextColor(Color4B{c->r, c->g, c->b, 255});
}

void ShowNode(Node* node, bool visible) {
  if (node) node->setVisible(visible);
}

// Segment colours cycle 1 to 6 from the top segment down.
int SegmentColor(int k) { return ((k + 1) % 6) + 1; }

std::string BossBarImage(int color) { return ResPath::GetMainui(FormatText("pro_boss_hp_%d", color)); }

}  // namespace

// ---- widgets ----

void MainuiHeadBar::BuildTargetHeads() {
  // The target layout is dereferenced unchecked here, and the right target layout further down, so
  // both must exist before this method runs.
  const Size area = mt_layout_target->getContentSize();
  // The other role's head.
  mt_layout_otherrole = MainuiMultiLayout::CreateMultiLayout(0, 0, {0, 0}, {300, 100}, mt_layout_target.get());
  // Each layer is tested before it is filled. If one is missing, its widgets are not entered in
  // the node map, the lookups return null and the setters skip them.
  if (Layout* tex = mt_layout_otherrole->TextureLayout()) {
    auto bg = XUI::CreateImageView(0, 0, ResPath::GetMainui("other_role_bg"));
    bg->setAnchorPoint({0, 0});
    tex->addChild(std::move(bg));
    otherrole_head = std::make_unique<RoleHeadCell>();
    otherrole_head->SetPosition(50, 50);
    otherrole_head->AddTo(tex, 1);
    // ShowOtherRoleHead loads the pictures of this image and the next by head id. Their z values,
    // 2 and 3, put them over the head cell at 1.
    auto quan = XUI::CreateImageView(50, 50, "");
    quan->setAnchorPoint({0.5f, 0.5f});
    otherrole_nodes_["other_role_quan"] = tex->addChild(std::move(quan), 2);
    auto zs = XUI::CreateImageView(50, 50, "");
    zs->setAnchorPoint({0.5f, 0.5f});
    otherrole_nodes_["other_role_zs"] = tex->addChild(std::move(zs), 3);
    auto hp = XUI::CreateLoadingBar(100, 40, ResPath::GetMainui("other_role_hp"), 100);
    hp->setAnchorPoint({0, 0.5f});
    otherrole_nodes_["otherrole_hpbar"] = tex->addChild(std::move(hp));
  }
  if (Layout* text = mt_layout_otherrole->TextLayout()) {
    otherrole_nodes_["otherrole_text_hp"] = text->addChild(XUI::CreateText(100, 32, 180, 20, TextHAlign::Center, "", 18));
    otherrole_nodes_["text_otherrole_level"] = text->addChild(XUI::CreateText(80, 5, 40, 20, TextHAlign::Center, "", 18));
    otherrole_nodes_["text_otherrole_name"] = text->addChild(XUI::CreateText(100, 60, 180, 24, TextHAlign::Left, "", 20));
  }
  mt_layout_otherrole->setVisible(false);

  // The monster head: four bars stacked in one place, bottom to top.
  mt_layout_monster = MainuiMultiLayout::CreateMultiLayout(area.width / 2, 0, {0.5f, 0}, {area.width, area.height},
                                                           mt_layout_target.get());
  if (Layout* tex = mt_layout_monster->TextureLayout()) {
    auto bg = XUI::CreateImageViewScale9(area.width / 2, 40, 300, 40, ResPath::GetMainui("boss_hp_bg"));
    bg->setAnchorPoint({0.5f, 0.5f});
    tex->addChild(std::move(bg));
    // The list order is the draw order: z runs from 1 for the first bar to 4 for the top one.
    // SetMonsterHP relies on it, because the upper lag bar must show past the end of the top bar
    // and still cover the next segment's bar.
    int z = 1;
    for (const char* name : {"monster_hpbar_di_hui", "monster_hpbar_di", "monster_hpbar_hui", "monster_hpbar_top"}) {
      // All four begin with the same picture. SetMonsterHP later loads segment colours into the
      // top and next bars only, so the two lag bars keep this one.
      auto bar = XUI::CreateLoadingBar(area.width / 2, 40, ResPath::GetMainui("pro_boss_hp_hui"), 100);
      bar->setAnchorPoint({0.5f, 0.5f});
      bar->setContentSize({kBarWidth, kBarHeight});
      bar->setScaleX(kBarScaleX);
      bar->setScaleY(kBarScaleY);
      monster_nodes_[name] = tex->addChild(std::move(bar), z++);
    }
    auto help = XUI::CreateImageView(area.width - 40, 40, ResPath::GetMainui("btn_fqqq"), true);
    help->setAnchorPoint({0.5f, 0.5f});
    help->setScale(0.9f);
    monster_nodes_["img_guild_help"] = tex->addChild(std::move(help), 10);
    // This listener captures the head bar because the handler reads the monster id that
    // ShowMonsterHead stored. The other two buttons need no state of their own.
    XUI::AddClickEventListener(monster_nodes_["img_guild_help"].get(), [this] { OnClickGuildHelp(); });
    auto inspire = XUI::CreateImageView(40, 40, ResPath::GetMainui("img_gw"), true);
    monster_nodes_["img_inspire_btn"] = tex->addChild(std::move(inspire), 10);
    XUI::AddClickEventListener(monster_nodes_["img_inspire_btn"].get(), [] {
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::CrossKillBossComeOnView);
    });
    auto back = XUI::CreateImageView(0, 40, ResPath::GetMainui("btn_back"), true);
    monster_nodes_["img_return_btn"] = tex->addChild(std::move(back), 10);
    XUI::AddClickEventListener(monster_nodes_["img_return_btn"].get(), [] { BossCtrl::ReqWorldBossBack(); });
  }
  if (Layout* text = mt_layout_monster->TextLayout()) {
    monster_nodes_["monster_text_hp"] = text->addChild(XUI::CreateText(area.width / 2 - 60, 30, 120, 20, TextHAlign::Center, "", 16));
    monster_nodes_["monster_hp_count"] = text->addChild(XUI::CreateText(area.width / 2 + 60, 30, 60, 20, TextHAlign::Right, "x1", 16));
    monster_nodes_["text_monster_name"] =
        text->addChild(XUI::CreateText(area.width / 2 - 120, 62, 240, 22, TextHAlign::Center, "", 18, Color3B{255, 223, 60}));
    monster_nodes_["text_monster_owner"] = text->addChild(XUI::CreateText(area.width / 2 - 120, 4, 240, 22, TextHAlign::Center, "", 18));
  }
  if (Layout* eff = mt_layout_monster->EffectLayout()) {
    auto arrow = XUI::CreateImageView(area.width - 40, 70, ResPath::GetMainui("img_jt"));
    arrow->setAnchorPoint({0.5f, 0});
    Node* a = eff->addChild(std::move(arrow));
    monster_nodes_["img_guild_help_jiantou"] = a;
    // The arrow bounces for the part's whole life; it is only shown and hidden.
    a->runAction(RepeatForever::create(Sequence::make(MoveBy::create(0.5, Vec2(0, -10)), MoveBy::create(0.5, Vec2(0, 10)))));
  }
  mt_layout_monster->setVisible(false);

  // The two-boss panel.
  const Size right = mt_layout_right_target->getContentSize();
  // Both boss rows are children of this layout, so hiding it hides the whole panel whatever each
  // row's own flag says.
  mt_layout_camp = MainuiMultiLayout::CreateMultiLayout(0, 0, {0, 0}, right, mt_layout_right_target.get());
  mt_layout_camp1 = MainuiMultiLayout::CreateMultiLayout(0, 0, {0, 0}, {right.width, 40}, mt_layout_camp.get());
  mt_layout_camp2 = MainuiMultiLayout::CreateMultiLayout(0, 50, {0, 0}, {right.width, 40}, mt_layout_camp.get());
  // Rows are stored from index 0 here, while CampWidget takes 1 or 2 and subtracts one.
  int row = 0;
  for (MainuiMultiLayout* r : {mt_layout_camp1.get(), mt_layout_camp2.get()}) {
    auto& nodes = camp_nodes_[row];
    if (Layout* tex = r->TextureLayout()) {
      tex->addChild(XUI::CreateImageView(60, 10, ResPath::GetMainui("pro_bg_015")));
      auto bar = XUI::CreateLoadingBar(60, 10, ResPath::GetMainui("pro_017"), 100);
      bar->setContentSize({230, 14});
      nodes["camp_monster_hp"] = tex->addChild(std::move(bar), 1);
      // These two pictures are only the starting state; FlushTwoMonsterLayout swaps in the one
      // that matches the boss id.
      auto name = XUI::CreateButton(0, 0, 56, 40, "", ResPath::GetMainui(row == 0 ? "creator_1007" : "creator_1008"));
      nodes["boss_name"] = tex->addChild(std::move(name), 2);
    }
    if (Layout* text = r->TextLayout())
      nodes["camp_monster_text_hp"] = text->addChild(XUI::CreateText(150, 8, 80, 18, TextHAlign::Center, "20%", 16));
    ++row;
  }
  mt_layout_camp->setVisible(false);
}

// Uses find and not the index operator, so asking for an unknown name returns null and adds no
// entry. The role lookup below works the same way.
Node* MainuiHeadBar::MonsterWidget(const std::string& name) const {
  auto it = monster_nodes_.find(name);
  return it == monster_nodes_.end() ? nullptr : it->second.get();
}

Node* MainuiHeadBar::OtherRoleWidget(const std::string& name) const {
  auto it = otherrole_nodes_.find(name);
  return it == otherrole_nodes_.end() ? nullptr : it->second.get();
}

// Row is 1 or 2; other values return null before the array is indexed.
Node* MainuiHeadBar::CampWidget(int row, const std::string& name) const {
  if (row < 1 || row > 2) return nullptr;
  auto it = camp_nodes_[row - 1].find(name);
  return it == camp_nodes_[row - 1].end() ? nullptr : it->second.get();
}

// Only the object's id is kept between calls, and the object is looked up afresh each time, so no
// pointer to a scene object has to outlive the object.
SceneObj* MainuiHeadBar::GetTarget() const {
  return target_obj && Scene::Instance ? Scene::Instance->GetObjectByObjId(*target_obj) : nullptr;
}

// ---- selection ----

void MainuiHeadBar::SendToServerCancelSelectObj() {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSSelectObjReq>();
  // Id 0 is what tells the server that nothing is selected any more.
  req.obj_id = 0;
  req.EncodeAndSend();
}

// Selection drives everything in the target area: the old head is hidden first, then the target's
// type decides which head is filled and whether its id is tracked. Death, removal and scene change
// also come through here with a null target, so the clearing is done in one place.
void MainuiHeadBar::OnSelectObj(SceneObj* target, const std::string& /*select_type*/) {
  // Sent before the early return below, so each null call reaches the server, even when no target
  // was tracked.
  if (!target) SendToServerCancelSelectObj();
  const std::optional<int64_t> id = target ? std::optional<int64_t>(target->GetObjId()) : std::nullopt;
  // Selecting the tracked target again does nothing as long as it is still found in the scene. If
  // the id is the same but the lookup fails, the method goes on and sets the head up anew. With no
  // target before and none now it also stops here.
  if (id == target_obj && (!id || GetTarget())) return;
  // A first setting for the role head. For role and robot targets ShowOtherRoleHead sets it again
  // by its own masking rule.
  if (mt_layout_otherrole) mt_layout_otherrole->setVisible(target && InCrossServer() && InKingBattle());
  if (mt_layout_monster) mt_layout_monster->setVisible(false);
  // Until ShowMonsterHead sets this flag again, SetBossLayoutVisible(true) cannot bring the hidden
  // monster head back.
  bIsNormalVisible = false;
  // Clearing the selection ends here without TARGET_HEAD_CHANGE; that event is fired only from the
  // role, robot and boss or cart branches below.
  if (!target) {
    target_obj.reset();
    return;
  }
  const SceneObjType type = target->GetType();
  if (type == SceneObjType::Role) {
    target_obj = id;
    ShowOtherRoleHead(target);
    GlobalEventSystem::Fire(OtherEventType::TARGET_HEAD_CHANGE, true);
  } else if (type == SceneObjType::Monster && target->IsRobotMonster()) {
    // Robot monsters are shown with the role head, and OnObjAttrChange makes the same distinction
    // when it updates their health.
    target_obj = id;
    ShowOtherRoleHead(target);
    GlobalEventSystem::Fire(OtherEventType::TARGET_HEAD_CHANGE, true);
  } else if (type == SceneObjType::Monster && (target->IsBoss() || target->IsBiaoche())) {
    // A camp-war boss shows no head and keeps whatever was tracked before.
    if (!target->IsCampWarBoss()) {
      target_obj = id;
      ShowMonsterHead(target);
    }
    GlobalEventSystem::Fire(OtherEventType::TARGET_HEAD_CHANGE, true);
  } else {
    // Any other kind of object has no head, so tracking stops and later attribute changes are
    // ignored.
    target_obj.reset();
  }
}

// Only the tracked object matters. Going through OnSelectObj hides its head and also sends the
// deselect to the server.
void MainuiHeadBar::OnObjDead(SceneObj* obj) {
  if (obj && target_obj && obj->GetObjId() == *target_obj) OnSelectObj(nullptr, "");
}

void MainuiHeadBar::OnObjDel(SceneObj* obj) {
  if (obj && target_obj && obj->GetObjId() == *target_obj) OnSelectObj(nullptr, "");
}

// The old target belongs to the scene just left, so it is dropped first. The two-boss panel is
// then worked out again, since the new scene decides whether it is shown at all.
void MainuiHeadBar::OnHeadbarSceneChangeComplete() {
  OnSelectObj(nullptr, "");
  FlushTwoMonsterLayout();
}

void MainuiHeadBar::OnObjAttrChange(SceneObj* obj) {
  // Changes of other objects are dropped here, so only the tracked target can write to the head.
  if (!obj || !target_obj || obj->GetObjId() != *target_obj) return;
  if (obj->GetType() == SceneObjType::Role || obj->IsRobotMonster()) {
    SetOtherRoleHP(obj->GetHp(), obj->GetMaxHp());
  } else {
    // Passing false lets a loss of health trail behind on the lag bar; ShowMonsterHead passes true
    // to start without a trail.
    SetMonsterHP(obj->GetHp(), obj->GetMaxHp(), false);
    // The owner can change during a fight, so the line is worked out again with each attribute
    // change.
    if (!obj->GetVo().ascription.empty()) SetBossOwnerName(obj->GetVo().ascription, obj);
    else SetOtherOwner(obj);
  }
}

// ---- role head ----

void MainuiHeadBar::ShowOtherRoleHead(SceneObj* target) {
  const bool masked = (RoleData::Instance && RoleData::Instance->IsMaskRoleHeadBar()) ||
                      (CrossKingBattleCtrl::Instance && CrossKingBattleCtrl::Instance->IsIn3v3Scene());
  // Masking hides the layout only. The name, level and health below are filled in all the same.
  if (mt_layout_otherrole) mt_layout_otherrole->setVisible(!masked);
  const SceneObjVo& vo = target->GetVo();
  std::string name = vo.name;
  int level = vo.level;
  int64_t role_id = vo.role_id;
  // A target without a head id uses picture 1. A negative id skips the loading below, which leaves
  // the pictures of the previous target in place.
  const int head_id = vo.head_id.value_or(1);
  // While hide info is set, name and level are each replaced only if a substitute is given, and
  // the head cell receives role id 0 in place of the real one.
  if (RoleData::Instance && RoleData::Instance->GetHideInfo()) {
    const RoleData::HideInfo& hide = *RoleData::Instance->GetHideInfo();
    if (hide.defName) name = *hide.defName;
    if (hide.defLevel) level = *hide.defLevel;
    role_id = 0;
  }
  if (head_id >= 0) {
    if (auto* img = dynamic_cast<ImageView*>(OtherRoleWidget("other_role_quan")))
      img->loadTexture(ResPath::GetFCoolChat(FormatText("big_head_icon_%d", head_id)));
    if (auto* img = dynamic_cast<ImageView*>(OtherRoleWidget("other_role_zs")))
      img->loadTexture(ResPath::GetFCoolChat(FormatText("big_head_icon_zs_%d", head_id)));
  }
  SetLabel(OtherRoleWidget("text_otherrole_name"), name);
  SetLabel(OtherRoleWidget("text_otherrole_level"), FormatText("%d", level));
  if (otherrole_head) otherrole_head->SetRoleInfo(role_id, name, vo.tranfer_job, true, vo.sex, level);
  SetOtherRoleHP(target->GetHp(), target->GetMaxHp());
  // The owner line sits on the monster head, not on this one, and is reset here because an earlier
  // boss may have written to it.
  SetLabel(MonsterWidget("text_monster_owner"), "", COLOR3B.COLOR_27EE18);
}

void MainuiHeadBar::SetOtherRoleHP(int64_t hp, int64_t max_hp) {
  // Protects the division: without a positive maximum, bar and label stay as they were. Otherwise
  // 300 of 1200 fills the bar to 25 and the label reads 300/1200.
  if (max_hp <= 0) return;
  if (auto* bar = dynamic_cast<LoadingBar*>(OtherRoleWidget("otherrole_hpbar")))
    bar->setPercent(static_cast<float>(100.0 * static_cast<double>(hp) / static_cast<double>(max_hp)));
  SetLabel(OtherRoleWidget("otherrole_text_hp"), FormatText("%d/%d", hp, max_hp));
}

// ---- monster head ----

void MainuiHeadBar::ShowMonsterHead(SceneObj* target) {
  if (mt_layout_monster) mt_layout_monster->setVisible(true);
  // Records that the head is meant to be up, which SetBossLayoutVisible needs before it will show
  // the layout again.
  bIsNormalVisible = true;
  const SceneObjVo& vo = target->GetVo();
  // The level is added only from 2 upward; at level 1 or below the name stands alone.
  SetLabel(MonsterWidget("text_monster_name"), vo.level > 1 ? FormatText("%s [%d级]", vo.name, vo.level) : vo.name);
  const bool help = GuildHelpCtrl::IsShowGuildHelpBtn(target->GetMonsterId(), target);
  ShowNode(MonsterWidget("img_guild_help"), help);
  ShowNode(MonsterWidget("img_guild_help_jiantou"), help);
  if (help && GlobalTimerQuest::Instance) {
    // A later show replaces the pending hide, so the arrow stays its full 3 s.
    GlobalTimerQuest::CancelQuest(guild_arrow_timer_);
    guild_arrow_timer_ = GlobalTimerQuest::AddDelayTimer(
        [this] {
          // Cleared because this timer has now run, so the next show does not try to cancel an old
          // id.
          guild_arrow_timer_ = 0;
          ShowNode(MonsterWidget("img_guild_help_jiantou"), false);
        },
        kGuildArrowHide);
  }
  // Kept for the guild help button, separately from target_obj, which OnSelectObj resets.
  monsterTarget = target->GetObjId();
  monster_target_monster_id = target->GetMonsterId();
  if (!vo.ascription.empty()) SetBossOwnerName(vo.ascription, target);
  else SetOtherOwner(target);
  const bool kill_boss = InCrossKillBoss();
  ShowNode(MonsterWidget("img_inspire_btn"), kill_boss);
  ShowNode(MonsterWidget("img_return_btn"), kill_boss);
  // Passing true makes the lag bar start at the new monster's own fill and not trail down from
  // that of the monster shown before.
  SetMonsterHP(target->GetHp(), target->GetMaxHp(), true);
  const bool all_bought = PrimordialGiftCtrl::Instance && PrimordialGiftCtrl::Instance->IsBuyAllGift();
  // The bubble needs both conditions: the target reports IsHuDun and some gift is still unbought.
  // Otherwise a bubble left from the previous target is removed.
  if (target->IsHuDun() && !all_bought) ShowMonsterBubbleBoard();
  else HideMonsterBubbleBoard();
}

// The guild wording is used only when the target's ascription_guild is 1; a null target gets the
// plain wording.
void MainuiHeadBar::SetBossOwnerName(const std::string& name, SceneObj* target) {
  const bool guild = target && target->GetVo().ascription_guild == 1;
  SetLabel(MonsterWidget("text_monster_owner"), Text("Boss", guild ? "AttributionGuild" : "Attribution", name),
           COLOR3B.COLOR_FF4800);
}

// Used when the monster has no owner. The line stays blank unless the monster table lists the id
// as a BOSS whose flags let everyone loot, so a previous owner's name is also wiped here.
void MainuiHeadBar::SetOtherOwner(SceneObj* target) {
  std::string text;
  const int monster_id = target ? target->GetVo().monster_id : 0;
  if (monster_id > 0 && StdMonster) {
    auto it = StdMonster->find(monster_id);
    if (it != StdMonster->end() && it->second.monsterType == MONSTER_TYPE::BOSS && it->second.flags.CanAllLootItem)
      text = Text("Boss", "AllAttack");
  }
  SetLabel(MonsterWidget("text_monster_owner"), text, COLOR3B.COLOR_27EE18);
}

void MainuiHeadBar::StopLag() {
  // Cancelling and zeroing go together, so lag_timer_ holds an id only while a trail is running.
  GlobalTimerQuest::CancelQuest(lag_timer_);
  lag_timer_ = 0;
}

void MainuiHeadBar::DrawLag(LoadingBar* bar, double value) {
  if (bar) bar->setPercent(static_cast<float>(value));
}

// Shows one segment of the health at a time. With 1000 max health a segment is 100, so 750 health
// gives segment 8 filled to 50: the top bar takes colour 4, the full bar behind it colour 3, and
// the labels read X 8 and 75.00%. The top bar jumps to its new value while the lag bar follows in
// steps.
void MainuiHeadBar::SetMonsterHP(int64_t hp, int64_t max_hp, bool is_start) {
  if (max_hp <= 0) return;
  const double s = static_cast<double>(max_hp) / kSegments;
  // Rounds up, so a partly filled segment counts. The tiny subtraction keeps rounding noise from
  // lifting an exact boundary: 700 of 1000 stays segment 7, drawn full. Zero health gives 0, and
  // negative health is treated as segment 1.
  const int n = hp >= 0 ? static_cast<int>(std::ceil(static_cast<double>(hp) / s - 1e-9)) : 1;
  auto* top = dynamic_cast<LoadingBar*>(MonsterWidget("monster_hpbar_top"));
  auto* next = dynamic_cast<LoadingBar*>(MonsterWidget("monster_hpbar_di"));
  auto* upper_lag = dynamic_cast<LoadingBar*>(MonsterWidget("monster_hpbar_hui"));
  auto* lower_lag = dynamic_cast<LoadingBar*>(MonsterWidget("monster_hpbar_di_hui"));
  double p = 0;
  LoadingBar* lag_bar = nullptr;
  if (n > 1) {
    p = (static_cast<double>(hp) - (n - 1) * s) / s * 100;
    if (top) top->loadTexture(BossBarImage(SegmentColor(n)));
    if (next) {
      next->loadTexture(BossBarImage(SegmentColor(n - 1)));
      // The segment below has not been touched yet, so it is drawn full and appears as the top one
      // empties.
      next->setPercent(100);
    }
    ShowNode(next, true);
    ShowNode(top, true);
    ShowNode(upper_lag, true);
    ShowNode(lower_lag, false);
    lag_bar = upper_lag;
  } else {
    // Last segment, or no health left: nothing lies beneath, so the next bar is hidden and the
    // lowest bar carries the trail. With 1000 max, 40 health fills it to 40.
    p = static_cast<double>(hp) / s * 100;
    if (top) top->loadTexture(BossBarImage(SegmentColor(n)));
    ShowNode(lower_lag, true);
    ShowNode(top, true);
    ShowNode(next, false);
    ShowNode(upper_lag, false);
    lag_bar = lower_lag;
  }
  // Negative health would otherwise give a negative fill.
  p = std::max(0.0, p);
  // The trail starts from the fill last drawn. If the new fill is higher, through healing or
  // because the hit reached the next segment, it starts at the new value: going from 10 in segment
  // 8 to 90 in segment 7 draws no trail.
  if (is_start || !oldPerCent || *oldPerCent < p) oldPerCent = p;
  // Must come before a new trail starts, or two timers would both be lowering oldPerCent.
  StopLag();
  const double d = *oldPerCent - p;
  if (d > 0) {
    // Ten steps: one at once, then one every 0.03 s; the ninth timed step lands on p.
    const double step = d / 10;
    oldPerCent = *oldPerCent - step;
    DrawLag(lag_bar, *oldPerCent);
    // The callback runs after this method has returned, so it holds a NodeRef and casts it at each
    // tick; DrawLag skips a null bar.
    NodeRef bar_ref = lag_bar;
    int steps = 0;
    lag_timer_ = GlobalTimerQuest::AddRunQuest(
        [this, bar_ref, step, p, steps]() mutable {
          ++steps;
          if (steps >= 9) {
            oldPerCent = p;
            StopLag();
          } else {
            oldPerCent = *oldPerCent - step;
          }
          DrawLag(bar_ref.as<LoadingBar>(), *oldPerCent);
        },
        kLagStep);
  } else {
    oldPerCent = p;
    DrawLag(lag_bar, p);
  }
  SetLabel(MonsterWidget("monster_hp_count"), FormatText("X %d", std::max(n, 0)));
  if (top) top->setPercent(static_cast<float>(p));
  // This percentage is of the whole health, unlike p, which is the fill of the current segment.
  SetLabel(MonsterWidget("monster_text_hp"),
           FormatText("%.2f%%", 100.0 * static_cast<double>(hp) / static_cast<double>(max_hp)));
}

void MainuiHeadBar::ShowMonsterBubbleBoard() {
  // A bubble that already exists is reused, so switching between two such targets does not build a
  // second one.
  if (monster_tip_bubble) {
    monster_tip_bubble->UpdateBubbleText(kBubbleText);
    return;
  }
  monster_tip_bubble = std::make_unique<BubbleBoard>(0, 10);
  monster_tip_bubble->UpdateBubbleText(kBubbleText);
  monster_tip_bubble->Handstand();
  monster_tip_bubble->SetButton(ResPath::GetMainui("btn_qw1"), 0.6f, [] {
    // The gift view opens only while the mars feature is open; until then a click shows a hint
    // text instead.
    const bool mars_open = MarsCtrl::Instance && MarsCtrl::Instance->GetData() && MarsCtrl::Instance->GetData()->IsMarOpen();
    if (mars_open) {
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::PrimordialGiftView);
    } else if (SystemHint::Instance) {
      SystemHint::Instance->FloatingTopRightText(Text("GuildHelp", "openTips"));
    }
  });
  // The bubble is attached to the effect layer of the monster head, so it is hidden along with
  // that head.
  if (Layout* eff = mt_layout_monster ? mt_layout_monster->EffectLayout() : nullptr) {
    monster_tip_bubble->SetPosition(mt_layout_monster->getContentSize().width / 2 - 100, -60);
    monster_tip_bubble->AddTo(eff, 999);
  }
}

void MainuiHeadBar::HideMonsterBubbleBoard() { monster_tip_bubble.reset(); }

void MainuiHeadBar::SetBossLayoutVisible(bool visible) {
  if (!mt_layout_monster) return;
  // The caller can hide the head at any time, but can show it only if a monster target has put it
  // up.
  mt_layout_monster->setVisible(visible && bIsNormalVisible);
}

bool MainuiHeadBar::IsShowMonster() const { return mt_layout_monster && mt_layout_monster->isVisible(); }

void MainuiHeadBar::SetFubenShieldVisibleTwo(bool is_visible) {
  // Works in one direction only: true hides the role head, while false does nothing and leaves it
  // to the next selection.
  if (is_visible && mt_layout_otherrole) mt_layout_otherrole->setVisible(false);
}

void MainuiHeadBar::OnClickGuildHelp() {
  if (!monsterTarget) return;
  // Copied now, so that the confirmation below asks help for the monster that was clicked, even if
  // another is selected before the player answers.
  const int monster_id = monster_target_monster_id;
  auto* role = Scene::Instance ? dynamic_cast<MainRole*>(Scene::Instance->GetMainRole()) : nullptr;
  if (role && role->IsGuildHelping()) {
    // The dialog is created once and reused. Text and confirm action are set on each click because
    // the monster may differ.
    if (!mode_alert) mode_alert = std::make_unique<Alert>();
    mode_alert->SetLableString(Text("GuildHelp", "tips3"));
    mode_alert->SetShowCheckBox(false);
    mode_alert->SetOkFunc([monster_id] { GuildHelpCtrl::CSGuildReq(1, monster_id); });
    mode_alert->Open();
    return;
  }
  GuildHelpCtrl::CSGuildReq(1, monster_id);
}

// ---- two-boss panel ----

void MainuiHeadBar::FlushTwoMonsterLayout() {
  if (!mt_layout_camp) return;
  FubenData* data = FubenCtrl::Instance ? FubenCtrl::Instance->GetData() : nullptr;
  // Missing data counts as not being in the camp battle, so the early return below also guarantees
  // that data is not null in the rest of the method.
  const auto [in_camp, ids] = data ? data->GetIsInCrossBattleCamp() : std::pair<bool, std::vector<int>>{false, {}};
  if (!in_camp) {
    mt_layout_camp->setVisible(false);
    return;
  }
  mt_layout_camp->setVisible(true);
  const auto& states = data->GetBattleBossInfo();
  MainuiMultiLayout* rows[] = {mt_layout_camp1.get(), mt_layout_camp2.get()};
  for (int i = 0; i < 2; ++i) {
    // Rows match ids by position. If fewer than two ids come in, or an id has no state entry, that
    // row is hidden.
    auto it = i < static_cast<int>(ids.size()) ? states.find(ids[i]) : states.end();
    // The maxHp test also protects the division below from zero.
    const bool alive = it != states.end() && it->second.isLife == 1 && it->second.maxHp > 0;
    rows[i]->setVisible(alive);
    if (!alive) continue;
    // Rounded up so that a living boss does not read 0%: 1 of 1000 health is 0.1 and shows as 1%.
    // The small subtraction keeps an exact value such as 20 from turning into 21.
    const int percent = static_cast<int>(
        std::ceil(static_cast<double>(it->second.curHp) * 100 / static_cast<double>(it->second.maxHp) - 1e-9));
    if (auto* bar = dynamic_cast<LoadingBar*>(CampWidget(i + 1, "camp_monster_hp"))) bar->setPercent(static_cast<float>(percent));
    SetLabel(CampWidget(i + 1, "camp_monster_text_hp"), FormatText("%d%%", percent));
    if (auto* btn = dynamic_cast<Button*>(CampWidget(i + 1, "boss_name")))
      btn->loadTextures(ResPath::GetMainui(FormatText("creator_%d", ids[i])));
  }
}
