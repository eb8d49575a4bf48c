#pragma once
// ChatRecordMgr: the voice message manager, which keeps one voice record per voice file name
// and downloads and plays it. The chat model hands it every stored voice message and every
// voice message its channel buffers drop. This build has no voice message manager yet, so
// `Instance` stays empty; the operations are virtual so the manager (and tests) can stand in.
#include <memory>
#include <string>

struct msg_info;

class ChatRecordMgr {
 public:
  static inline ChatRecordMgr* Instance = nullptr;

  // The voice file server's base address (GLOBAL_CONFIG.param_list.voice_url, the setting
  // "voice_url"), always ending in "/".
  static std::string VoiceUrl();
  // Where a voice file of this name lives in the local cache: the cache folder, "sound/", the
  // name. Only ever used through PlatformAdapter, which keeps every file operation inside the
  // cache folder.
  static std::string GetCachePath(const std::string& name);
  // The download address of a voice file: "<base>spid/1/<name>", the name URL-encoded.
  static std::string GetSoundURL(const std::string& name);
  // The upload address of a voice file: "<base>upVoice.php?spid=1&name=<name>", the name
  // URL-encoded.
  static std::string GetUrlSoundPath(const std::string& name);
  virtual ~ChatRecordMgr() = default;
  // A voice message was stored.
  virtual void AddMsg(const std::shared_ptr<msg_info>& /*msg*/) {}
  // A voice message left its channel buffer.
  virtual void RemoveMsg(const std::shared_ptr<msg_info>& /*msg*/) {}
};
