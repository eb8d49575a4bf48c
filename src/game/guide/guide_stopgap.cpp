/*
 * Holds the guaji mode in file-wide variables while guides run and puts it back at the end.
 */
#include "game/guide/guide_ctrl.h"
#include "runtime/models/move_cache.h"

namespace {
GuajiType g_saved = GuajiType::None;
bool g_paused = false;
}  // namespace

void GuideCtrl::StopAllGuajiOperate() {
  // A chained guide pauses again; the guard keeps the mode from before the first.
  if (!g_paused) g_saved = GuajiCache::guaji_type;
  g_paused = true;
  if (GuajiOperate::Instance) GuajiOperate::Instance->SetGuajiType(GuajiType::None);
  else GuajiCache::guaji_type = GuajiType::None;
}

void GuideCtrl::ResumeAllGuajiOperate() {
  g_paused = false;
  if (GuajiOperate::Instance) GuajiOperate::Instance->SetGuajiType(g_saved);
  else GuajiCache::guaji_type = g_saved;
}

void GuideCtrl::CSSaveGuideInfo(int flag, int value) {
  if (flag == 1) saved_preview_id = value;
}
