/*
 * Shows short-lived notices: centre texts, marquees and texts that float over a node. The moving
 * ones are scene nodes that run a timed action sequence ending in their own removal, so no pointer
 * to them is kept. The constructor also routes the view manager's refusals to ErrorRemind, and the
 * destructor takes that route away.
 */
#include "game/sys_msg/sys_msg_ctrl.h"

#include "base/log.h"
#include "game/common/alert.h"
#include "platform/host/game_scene.h"
#include "platform/scene/actions.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/view/view_manager.h"

SysMsgCtrl::SysMsgCtrl() : Singleton(this, "[SysMsgCtrl] Attemp to create a singleton twice !") {
  // A window the gate refuses to open tells the player why, as the common error notice.
  if (ViewManager::Instance)
    ViewManager::Instance->SetRefusalNotice([](const std::string& text) {
      // Instance is looked up at each call instead of capturing this, so a notice that comes
      // without a controller does nothing.
      if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(text);
    });
}

// The alert is closed down through DeleteMe before its memory is freed.
SysMsgCtrl::~SysMsgCtrl() {
  if (team_boss_alert_) team_boss_alert_->DeleteMe();
  team_boss_alert_.reset();
  if (ViewManager::Instance) ViewManager::Instance->SetRefusalNotice(nullptr);
}

void SysMsgCtrl::BroadCastTest(const std::string& text) {
  if (SystemHint::Instance) SystemHint::Instance->FloatingLayoutText(text);
}

// The history is written before the scene check, so a marquee counts even when it can just be
// logged. It holds 20 entries; the 21st pushes out the oldest.
void SysMsgCtrl::RollingEffect(const std::string& text, int kind) {
  if (text.empty()) return;
  rolling_.emplace_back(text, kind);
  if (rolling_.size() > kKeptRolling) rolling_.pop_front();
  if (!GameScene::Instance || !Director::Instance) {
    Log("[SysMsgCtrl] marquee: ", text);
    return;
  }
  const Size screen = Director::Instance->GetWinSize();
  auto rich = RichText::create();
  RichTextUtil::ParseRichText(rich.get(), text, 20, kind == GUNDONGYOUXIAN::PLATFORM_TYPE ? Color3B{255, 223, 60} : Color3B{255, 255, 255});
  const float w = rich->getContentSize().width;
  rich->setAnchorPoint({0, 0.5f});
  rich->setPosition(screen.width, screen.height - 90);
  // The left edge starts at the screen's right side, so the text must cover the screen plus its
  // own width to leave fully. On a 960 wide screen a 240 wide text travels 1200 pixels, 10 seconds
  // at speed 120.
  const float travel = screen.width + w;
  Node* n = GameScene::Instance->AddToRenderGroup(std::move(rich), GRQ_UI_UP, 5);
  n->runAction(Sequence::make(MoveBy::create(travel / kRollingPixelsPerSecond, Vec2(-travel, 0)), RemoveSelf::create()));
}

void SysMsgCtrl::FloatingText(Node* parent, const std::string& text, float x, float y) {
  if (!parent || text.empty()) return;
  auto label = Label::create(text, kFloatFontSize);
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition(x, y);
  Node* n = parent->addChild(std::move(label));
  // The label stands still for 1.0 of its 1.5 seconds, then rises 40 and fades together in the
  // last 0.5.
  n->runAction(Sequence::make(DelayTime::create(kFloatLife - 0.5),
                              Spawn::make(MoveBy::create(0.5, Vec2(0, kFloatRise)), FadeOut::create(0.5)),
                              RemoveSelf::create()));
}
