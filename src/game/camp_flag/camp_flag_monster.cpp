/*
 * Builds the two capture bars in the constructor and sets both from one flag record. The bars are
 * found again by tag, and the texture atlas is held for as long as the node lives.
 */
#include "game/camp_flag/camp_flag_monster.h"

#include <utility>

#include "base/log.h"
#include "platform/host/resource_loader.h"
#include "platform/scene/widgets.h"

CampFlagMonster::CampFlagMonster() {
  // Remembers whether the load succeeded, so the destructor gives back the atlas only if this node
  // took it.
  if (HostResourceLoader::Instance && HostResourceLoader::Instance->load(kAtlas)) atlas_loaded_ = true;
  else ErrorLog("CampFlagMonster:LoadTextures fail:", 1, kAtlas);
  auto blue = LoadingBar::create(CampFlagData::GetProgressBarStyle(1), 0);
  blue->setContentSize(Size(kBarWidth, kBarHeight));
  addChild(std::move(blue), 0, kBlueTag);
  auto red = LoadingBar::create(CampFlagData::GetProgressBarStyle(2), 0);
  red->setContentSize(Size(kBarWidth, kBarHeight));
  red->setRotation(180);
  addChild(std::move(red), 0, kRedTag);
}

CampFlagMonster::~CampFlagMonster() {
  if (atlas_loaded_ && HostResourceLoader::Instance) HostResourceLoader::Instance->release(kAtlas);
}

LoadingBar* CampFlagMonster::GetBlueBar() const { return dynamic_cast<LoadingBar*>(getChildByTag(kBlueTag)); }
LoadingBar* CampFlagMonster::GetRedBar() const { return dynamic_cast<LoadingBar*>(getChildByTag(kRedTag)); }

void CampFlagMonster::SetFlagData(const CampFlagInfo& flag) {
  // The return comes before the record is stored, so GetFlagData keeps the record the bars were
  // last drawn from, owner included.
  if (!flag.hasBlueScore) return;
  flag_ = flag;
  const auto [blue, red] = CampFlagData::GetFlagShares(flag);
  if (LoadingBar* b = GetBlueBar()) b->setPercent(static_cast<float>(blue));
  if (LoadingBar* r = GetRedBar()) r->setPercent(static_cast<float>(red));
}
