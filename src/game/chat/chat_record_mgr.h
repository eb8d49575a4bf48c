#pragma once
// The voice messages of chat: ChatRecordMgr keeps one ChatRecordController per voice file name
// while a stored chat message carries it, and plays voice messages one at a time, downloading
// each from the voice file server before its first playback and having the phone convert it.
// Messages of channels the player set to play at once are played as they arrive, in order.
//
// This is the one pair of voice classes the client builds. The two other pairs of the voice
// design (the real-time voice kit's, selected by NEW_USE_YAYA_SDK, and a speech-recognition
// kit's) are not built: the start-up configuration forces their flags off.
//
// A voice file name comes from another player's client and is used as a file name under the
// cache folder and in the download address, so it is trusted only in the client's own form:
// "sound_" + time + "_" + role id + "_" + length + ".amr", the three fields decimal digits of at
// most kMaxTimeDigits, kMaxRoleIdDigits and kMaxLengthDigits. A message under any other name
// gets no controller: nothing is downloaded for it and no path is made from it. The length, in
// tenths of a second, is clamped to kMaxDuration (the recording limit), since the playback
// pauses every other sound for as long as it says. A message is the player's own when the role
// id field is the player's role id and the sender is the player (isMy).
//
// Lifetime. The manager holds a controller while any stored message of its name is in its
// channel's record or in ALL (the chat model tells it when a message has left both); each
// bubble that shows it holds one reference more. A controller nobody references, not waiting
// for auto-play and not wanted is deleted: its download cancelled, its cache file removed.
// Deleting the manager deletes every controller it holds and removes nothing else.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/singleton.h"

struct msg_info;
class ChatRecordMgr;

namespace DownloadState {
inline constexpr int READY = 0;
inline constexpr int FAIL = 1;
inline constexpr int CANCEL = 2;
inline constexpr int DOWNLOAD = 3;
inline constexpr int DONE = 4;
}  // namespace DownloadState

class ChatRecordController : public std::enable_shared_from_this<ChatRecordController> {
 public:
  using Listener = std::function<void(ChatRecordController*)>;
  // Tenths of a second: the recording limit of 8 s.
  static constexpr int kMaxDuration = 80;

  // Length in tenths from the record's voice file name: the first run of digits in the piece
  // after its last underscore, clamped to kMaxDuration; 0 without a record, a name or digits.
  static int CalcDuration(const msg_info* record_data);
  int GetDuration() const { return CalcDuration(record_data.get()); }
  std::string GetSoundName() const;

  void Retain() { ++ref; }
  void Release();
  int GetRef() const { return ref; }
  // Deletes the controller when nothing references it, it does not wait and is not wanted.
  void CheckForDelete();
  bool IsDeleted() const { return deleted_; }

  bool IsMe() const { return is_me; }
  bool IsRead() const { return is_read || is_me; }
  void SetIsRead(bool value) { is_read = value; }
  bool IsPlay() const { return is_play; }
  bool IsPlaying() const { return is_playing; }
  bool IsWaitForPlay() const { return is_wait_for_play; }
  void SetWaitForPlay(bool value);
  int GetDownloadState() const { return download_state; }

  // Wanted: plays when downloaded, else downloads first.
  void Play();
  // No longer wanted: a running download is cancelled and the end listeners hear of it. The
  // sound itself plays to its end (the next voice playback stops it).
  void Stop();

  // Listeners are called with the controller; each add returns the handle its removal takes.
  // An empty function is not added (handle 0); removing an unknown handle does nothing.
  int addStartListener(Listener fn);
  int addEndListener(Listener fn);
  void removeStartListener(int handle);
  void removeEndListener(int handle);

  std::shared_ptr<msg_info> record_data;
  int ref = 0;
  bool is_me = false;
  bool is_read = false;
  bool is_play = false;
  bool is_playing = false;
  bool is_wait_for_play = false;
  int download_state = DownloadState::READY;

  // Made only by the manager.
  struct Key {
   private:
    friend class ChatRecordMgr;
    Key() = default;
  };
  ChatRecordController(Key, std::shared_ptr<msg_info> record, bool me);
  ~ChatRecordController();
  ChatRecordController(const ChatRecordController&) = delete;
  ChatRecordController& operator=(const ChatRecordController&) = delete;

 private:
  friend class ChatRecordMgr;
  struct Entry {
    int handle;
    Listener fn;
  };
  void StartDownload();
  void OnDownloaded(int serial, long size);
  void StartPlayback();
  // The audio manager's time for the playback ran out.
  void OnPlaybackEnd();
  // Another voice playback started and silenced this one.
  void OnPlaybackCut();
  void CancelDownload();
  void Delete();
  static void CallListeners(const std::vector<Entry>& list, ChatRecordController* self);
  static void Remove(std::vector<Entry>& list, int handle);

  std::vector<Entry> start_listeners, end_listeners;
  int next_handle_ = 0;
  int download_serial_ = 0;
  bool deleted_ = false;
};

class ChatRecordMgr : public Singleton<ChatRecordMgr> {
 public:
  static constexpr size_t kMaxTimeDigits = 12;
  static constexpr size_t kMaxRoleIdDigits = 19;
  static constexpr size_t kMaxLengthDigits = 5;
  // A downloaded voice file above this size is refused (8 s of voice is far below it).
  static constexpr long kMaxVoiceFileBytes = 512 * 1024;

  // The voice file server's base address (GLOBAL_CONFIG.param_list.voice_url, the setting
  // "voice_url"), always ending in "/".
  static std::string VoiceUrl();
  // Where a voice file of this name lives in the local cache: the cache folder, "sound/", the
  // name. Only ever used through PlatformAdapter, which keeps every file operation inside the
  // cache folder.
  static std::string GetCachePath(const std::string& name);
  // The download address of a voice file: "<base>spid/1/<name>", the name URL-encoded; "" for
  // no name.
  static std::string GetSoundURL(const std::string& name);
  // The upload address of a voice file: "<base>upVoice.php?spid=1&name=<name>", the name
  // URL-encoded.
  static std::string GetUrlSoundPath(const std::string& name);

  // The parts of a voice file name of the client's form, or nothing for any other name.
  struct SoundName {
    std::string time, role_id, length;
  };
  static std::optional<SoundName> ParseSoundName(std::string_view name);

  ChatRecordMgr();
  ~ChatRecordMgr();

  // The controller of that voice file name while the manager holds it, else null.
  ChatRecordController* GetRecord(const std::string& key) const;
  std::shared_ptr<ChatRecordController> GetRecordPtr(const std::string& key) const;
  // A stored message (voice messages only, others change nothing).
  void AddMsg(const std::shared_ptr<msg_info>& msg);
  // A stored message left its channel's record and ALL.
  void RemoveMsg(const std::shared_ptr<msg_info>& msg);
  // A bubble is about to play key: every other controller stops, the auto-play queue empties.
  void SetCurPlayRecord(const std::optional<std::string>& key);
  void OnChatMsgStartPlay(ChatRecordController* controller);
  // A playback's time ran out (null: its controller has gone since).
  void OnChatMsgPlayEnd(ChatRecordController* controller);

  bool can_auto_play = true;
  const std::deque<std::shared_ptr<ChatRecordController>>& GetAutoPlayQueue() const { return auto_play_queue; }
  size_t GetCacheCount() const { return controller_cache.size(); }

 private:
  friend class ChatRecordController;
  struct Held {
    std::shared_ptr<ChatRecordController> controller;
    int messages = 0;  // stored messages of this name
  };
  void AutoPlay(const std::shared_ptr<ChatRecordController>& c);
  void Forget(ChatRecordController* c);

  std::unordered_map<std::string, Held> controller_cache;
  std::deque<std::shared_ptr<ChatRecordController>> auto_play_queue;
  // Every controller not yet deleted, held or not (a bubble may outlive the manager's hold).
  std::vector<std::shared_ptr<ChatRecordController>> live_;
};
