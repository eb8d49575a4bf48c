#include "game/chat/chat_record_mgr.h"

#include "base/format.h"
#include "base/settings.h"
#include "platform/device/platform_adapter.h"
#include "platform/net/http_client.h"

std::string ChatRecordMgr::VoiceUrl() {
  std::string base = Settings::GetString("voice_url");
  if (!base.empty() && base.back() != '/') base += '/';
  return base;
}

std::string ChatRecordMgr::GetCachePath(const std::string& name) {
  return PlatformAdapter::GetCachePath() + "sound/" + name;
}

std::string ChatRecordMgr::GetSoundURL(const std::string& name) {
  return FormatText("%sspid/1/%s", VoiceUrl(), HttpClient::UrlEncode(name));
}

std::string ChatRecordMgr::GetUrlSoundPath(const std::string& name) {
  return FormatText("%supVoice.php?spid=1&name=%s", VoiceUrl(), HttpClient::UrlEncode(name));
}
