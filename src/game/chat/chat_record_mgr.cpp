/*
 * Fetches, plays and discards the voice messages of chat. The manager maps a file name to one
 * controller and counts the messages carrying it. The controller downloads the file, hands it to
 * the audio manager and reports start and end back to the manager, which then takes the next one
 * from the auto-play queue. Manager, controllers and listeners call into each other and may drop
 * the last reference mid-call, so such methods hold a shared pointer to themselves and loops that
 * stop or delete controllers run over copies.
 */
#include "game/chat/chat_record_mgr.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "base/settings.h"
#include "game/audio/audio_manager.h"
#include "game/audio/audio_sdk_manager.h"
#include "game/chat/chat_data.h"
#include "game/setting_protect/setting_protect_data.h"
#include "platform/device/platform_adapter.h"
#include "platform/net/http_client.h"
#include "platform/sdk/platform_binder.h"
#include "runtime/models/game_vo_manager.h"

namespace {

// An empty field fails, and so does one that is a digit too long: with a limit of 5, "12345"
// passes and "123456" does not.
bool AllDigits(std::string_view s, size_t max_len) {
  return !s.empty() && s.size() <= max_len && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Returns false when there is no HTTP client, otherwise the client's own answer. Of the
// completion's arguments only the size is passed on.
bool StartDownload(const std::string& url, const std::string& path, std::function<void(long)> done) {
  if (!HttpClient::Instance) return false;
  return HttpClient::Instance->Download(url, path, [done = std::move(done)](const std::string&, const std::string&, long size) {
    done(size);
  });
}

void CancelDownloadOf(const std::string& url) {
  if (HttpClient::Instance) HttpClient::Instance->CancelDownload(url);
}

}  // namespace

// ---- names and addresses

std::string ChatRecordMgr::VoiceUrl() {
  std::string base = Settings::GetString("voice_url");
  // The slash lets callers append their path directly; an empty address stays empty.
  if (!base.empty() && base.back() != '/') base += '/';
  return base;
}

std::string ChatRecordMgr::GetCachePath(const std::string& name) {
  return PlatformAdapter::GetCachePath() + "sound/" + name;
}

std::string ChatRecordMgr::GetSoundURL(const std::string& name) {
  if (name.empty()) return "";
  return FormatText("%sspid/1/%s", VoiceUrl(), HttpClient::UrlEncode(name));
}

std::string ChatRecordMgr::GetUrlSoundPath(const std::string& name) {
  return FormatText("%supVoice.php?spid=1&name=%s", VoiceUrl(), HttpClient::UrlEncode(name));
}

std::optional<ChatRecordMgr::SoundName> ChatRecordMgr::ParseSoundName(std::string_view name) {
  constexpr std::string_view kPrefix = "sound_", kExt = ".amr";
  // The size test comes first so that the subtraction below can't wrap, and it leaves at least one
  // character between prefix and extension.
  if (name.size() <= kPrefix.size() + kExt.size() || !name.starts_with(kPrefix) || !name.ends_with(kExt)) return std::nullopt;
  std::string_view body = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kExt.size());
  const size_t a = body.find('_');
  if (a == std::string_view::npos) return std::nullopt;
  const size_t b = body.find('_', a + 1);
  if (b == std::string_view::npos) return std::nullopt;
  // With "sound_1700_42_35.amr" the body is "1700_42_35", a is 4 and b is 7, giving "1700", "42"
  // and "35". A further underscore would end up in the length field and fail the digit check, as
  // would a slash or a dot in any field.
  SoundName out{std::string(body.substr(0, a)), std::string(body.substr(a + 1, b - a - 1)), std::string(body.substr(b + 1))};
  if (!AllDigits(out.time, kMaxTimeDigits) || !AllDigits(out.role_id, kMaxRoleIdDigits) ||
      !AllDigits(out.length, kMaxLengthDigits))
    return std::nullopt;
  return out;
}

// ---- the controller

ChatRecordController::ChatRecordController(Key, std::shared_ptr<msg_info> record, bool me)
    : record_data(std::move(record)), is_me(me) {}

ChatRecordController::~ChatRecordController() = default;

// For "sound_1700_42_35.amr" the piece is "35.amr" and the result 35, that is 3.5 s. A length of
// 120 passes through 1 and 12, then exceeds 80 and returns 80. The name's form is not checked
// here; ParseSoundName does that.
int ChatRecordController::CalcDuration(const msg_info* record_data) {
  if (!record_data || !record_data->audio_name) return 0;
  const std::string& name = *record_data->audio_name;
  const size_t last = name.rfind('_');
  std::string_view piece = last == std::string::npos ? std::string_view(name) : std::string_view(name).substr(last + 1);
  size_t i = 0;
  while (i < piece.size() && (piece[i] < '0' || piece[i] > '9')) ++i;
  int value = 0;
  for (; i < piece.size() && piece[i] >= '0' && piece[i] <= '9'; ++i) {
    value = value * 10 + (piece[i] - '0');
    if (value > kMaxDuration) return kMaxDuration;  // saturates long before any overflow
  }
  return value;
}

std::string ChatRecordController::GetSoundName() const {
  return record_data && record_data->audio_name ? *record_data->audio_name : std::string();
}

void ChatRecordController::Release() {
  --ref;
  CheckForDelete();
}

// Called wherever one of these conditions may have just cleared: a released reference, the end of
// waiting, or the end of a playback. A caller that still uses the controller afterwards needs its
// own shared pointer.
void ChatRecordController::CheckForDelete() {
  if (deleted_ || ref > 0 || is_wait_for_play || is_play) return;
  Delete();
}

void ChatRecordController::SetWaitForPlay(bool value) {
  is_wait_for_play = value;
  if (!value) CheckForDelete();
}

void ChatRecordController::Play() {
  // A message without a length is never played.
  if (deleted_ || GetDuration() <= 0) return;
  // Set before the download starts, because OnDownloaded reads it to decide whether the finished
  // file is played at once. It also keeps the controller from being deleted while the file is on
  // its way.
  is_play = true;
  if (download_state == DownloadState::DONE) StartPlayback();
  else StartDownload();
}

void ChatRecordController::StartDownload() {
  // Failed and cancelled downloads may be tried again. While one is running, a second Play only
  // renews the wish to play, and the running download serves it.
  if (download_state != DownloadState::READY && download_state != DownloadState::FAIL &&
      download_state != DownloadState::CANCEL)
    return;
  const std::string name = GetSoundName();
  // The manager makes controllers only for names of the client's form; the cache folder still
  // refuses anything outside it.
  const std::optional<std::string> path = PlatformAdapter::ResolveCachePath(ChatRecordMgr::GetCachePath(name));
  if (!ChatRecordMgr::ParseSoundName(name) || !path) {
    download_state = DownloadState::FAIL;
    return;
  }
  download_state = DownloadState::DOWNLOAD;
  // Each attempt gets its own number, which its completion must bring back. The weak pointer keeps
  // a pending download from prolonging the controller's life.
  const int serial = ++download_serial_;
  std::weak_ptr<ChatRecordController> weak = weak_from_this();
  const bool started = ::StartDownload(ChatRecordMgr::GetSoundURL(name), *path, [weak, serial](long size) {
    if (auto self = weak.lock()) self->OnDownloaded(serial, size);
  });
  // The state and number are compared again because a completion may already have run inside the
  // call; its result must not be overwritten.
  if (!started && download_state == DownloadState::DOWNLOAD && serial == download_serial_) download_state = DownloadState::FAIL;
}

void ChatRecordController::OnDownloaded(int serial, long size) {
  // A completion of an earlier, cancelled download, or one after the controller went.
  if (deleted_ || serial != download_serial_) return;
  const std::string name = GetSoundName();
  const std::string path = ChatRecordMgr::GetCachePath(name);
  // A size of zero or less counts as a failed download. The upper limit is 512 * 1024 = 524288
  // bytes, which itself still passes; a larger file is also removed from the cache.
  if (download_state != DownloadState::DOWNLOAD || size <= 0 || size > ChatRecordMgr::kMaxVoiceFileBytes) {
    if (size > ChatRecordMgr::kMaxVoiceFileBytes) {
      ErrorLog("[ChatRecordMgr] voice file ", name, " of ", size, " bytes refused");
      PlatformAdapter::RemoveFile(path);
    }
    download_state = DownloadState::FAIL;
    return;
  }
  // The conversion is requested before the state becomes DONE, since from then on Play goes
  // straight to playback without passing here again.
  PlatformBinder::JsonCall("call_amr_to_wave", path);
  download_state = DownloadState::DONE;
  if (is_play) StartPlayback();
}

void ChatRecordController::StartPlayback() {
  // A controller that is already playing isn't started a second time, so its start listeners hear
  // of one playback once.
  if (is_playing || deleted_) return;
  std::shared_ptr<ChatRecordController> keep = shared_from_this();
  is_read = true;
  is_playing = true;
  if (AudioManager::Instance) {
    std::weak_ptr<ChatRecordController> weak = weak_from_this();
    // The length goes over in seconds, so 35 tenths become 3.5. If the controller is gone or
    // deleted when the time runs out, the manager is still told, with null, so that the auto-play
    // queue moves on.
    AudioManager::Instance->PlayChatRecord(ChatRecordMgr::GetCachePath(GetSoundName()), GetDuration() / 10.0, [weak] {
      auto self = weak.lock();
      if (self && !self->deleted_) self->OnPlaybackEnd();
      else if (ChatRecordMgr::Instance) ChatRecordMgr::Instance->OnChatMsgPlayEnd(nullptr);
    });
  }
  // The playback of another controller, silenced by this one, ends before these listeners run.
  if (ChatRecordMgr::Instance) ChatRecordMgr::Instance->OnChatMsgStartPlay(this);
  CallListeners(start_listeners, this);
  // Without a sound service there is nothing to wait for.
  if (!AudioManager::Instance && !deleted_) OnPlaybackEnd();
}

void ChatRecordController::OnPlaybackEnd() {
  std::shared_ptr<ChatRecordController> keep = shared_from_this();
  // Both marks are cleared before the listeners run, so they see a stopped controller, and before
  // CheckForDelete, which would otherwise refuse. The manager is told after the listeners, as it
  // may start the next message right there.
  is_play = false;
  is_playing = false;
  CallListeners(end_listeners, this);
  if (ChatRecordMgr::Instance) ChatRecordMgr::Instance->OnChatMsgPlayEnd(this);
  CheckForDelete();
}

// Unlike OnPlaybackEnd, this doesn't tell the manager: another voice is just starting, and
// reporting an end would allow auto-play again and take the next message from the queue on top of
// it.
void ChatRecordController::OnPlaybackCut() {
  std::shared_ptr<ChatRecordController> keep = shared_from_this();
  is_play = false;
  is_playing = false;
  CallListeners(end_listeners, this);
  CheckForDelete();
}

// The end listeners are called even if nothing was playing, so they must cope with an end that had
// no start.
void ChatRecordController::Stop() {
  if (deleted_) return;
  std::shared_ptr<ChatRecordController> keep = shared_from_this();
  is_play = false;
  if (download_state == DownloadState::DOWNLOAD) {
    download_state = DownloadState::CANCEL;
    CancelDownload();
  }
  is_playing = false;
  CallListeners(end_listeners, this);
  CheckForDelete();
}

void ChatRecordController::CancelDownload() {
  // Raising the number first makes a completion that still arrives for the old download count as
  // outdated in OnDownloaded.
  ++download_serial_;
  CancelDownloadOf(ChatRecordMgr::GetSoundURL(GetSoundName()));
}

void ChatRecordController::Delete() {
  if (deleted_) return;
  // Forget drops the manager's pointers to this controller, possibly the last ones, so this copy
  // keeps the object alive until the method returns.
  std::shared_ptr<ChatRecordController> keep = shared_from_this();
  deleted_ = true;
  if (download_state == DownloadState::DOWNLOAD) {
    download_state = DownloadState::CANCEL;
    CancelDownload();
  }
  const std::string name = GetSoundName();
  // A path is built for removal only from a name of the accepted form, the same condition as for
  // downloading.
  if (ChatRecordMgr::ParseSoundName(name)) PlatformAdapter::RemoveFile(ChatRecordMgr::GetCachePath(name));
  start_listeners.clear();
  end_listeners.clear();
  if (ChatRecordMgr::Instance) ChatRecordMgr::Instance->Forget(this);
}

int ChatRecordController::addStartListener(Listener fn) {
  if (!fn || deleted_) return 0;
  // Both lists draw on one counter that starts at 1, so a handle is unique within the controller
  // and 0 can stand for "not added".
  start_listeners.push_back({++next_handle_, std::move(fn)});
  return next_handle_;
}

int ChatRecordController::addEndListener(Listener fn) {
  if (!fn || deleted_) return 0;
  end_listeners.push_back({++next_handle_, std::move(fn)});
  return next_handle_;
}

void ChatRecordController::Remove(std::vector<Entry>& list, int handle) {
  auto it = std::find_if(list.begin(), list.end(), [handle](const Entry& e) { return e.handle == handle; });
  if (it != list.end()) list.erase(it);
}

void ChatRecordController::removeStartListener(int handle) { Remove(start_listeners, handle); }
void ChatRecordController::removeEndListener(int handle) { Remove(end_listeners, handle); }

void ChatRecordController::CallListeners(const std::vector<Entry>& list, ChatRecordController* self) {
  // A listener may remove itself or others: each is looked up again before its call.
  std::vector<int> handles;
  handles.reserve(list.size());
  for (const Entry& e : list) handles.push_back(e.handle);
  for (int h : handles) {
    auto it = std::find_if(list.begin(), list.end(), [h](const Entry& e) { return e.handle == h; });
    if (it == list.end()) continue;
    // The function is copied because a listener that removes itself destroys its entry while it is
    // still running.
    Listener fn = it->fn;
    fn(self);
  }
}

// ---- the manager

ChatRecordMgr::ChatRecordMgr() : Singleton(this, "[ChatRecordMgr] Attemp to create a singleton twice !") {}

// The controllers are moved to a local list before being deleted, as Delete calls back into
// Forget, which changes the manager's lists. Deletion is direct here, whatever references remain.
ChatRecordMgr::~ChatRecordMgr() {
  std::vector<std::shared_ptr<ChatRecordController>> held;
  for (auto& [name, h] : controller_cache) held.push_back(h.controller);
  controller_cache.clear();
  auto_play_queue.clear();
  for (auto& c : held) c->Delete();
  live_.clear();
}

ChatRecordController* ChatRecordMgr::GetRecord(const std::string& key) const { return GetRecordPtr(key).get(); }

std::shared_ptr<ChatRecordController> ChatRecordMgr::GetRecordPtr(const std::string& key) const {
  auto it = controller_cache.find(key);
  return it == controller_cache.end() ? nullptr : it->second.controller;
}

void ChatRecordMgr::AddMsg(const std::shared_ptr<msg_info>& msg) {
  if (!msg || msg->content_type != CHAT_CONTENT_TYPE::AUDIO || !msg->audio_name) return;
  const std::string& name = *msg->audio_name;
  const std::optional<SoundName> parts = ParseSoundName(name);
  if (!parts) {
    Log("[ChatRecordMgr] voice message with a name of another form ignored");
    return;
  }
  // The same name again only raises the count; the manager keeps a single reference however many
  // messages share it. After two AddMsg calls the first RemoveMsg leaves 1 and the second releases
  // the controller.
  if (auto it = controller_cache.find(name); it != controller_cache.end()) {
    ++it->second.messages;
    return;
  }
  // A controller a bubble still holds after its message left is taken up again.
  std::shared_ptr<ChatRecordController> c;
  for (const auto& l : live_)
    if (l->GetSoundName() == name) c = l;
  if (!c) {
    const int64_t my_id = GameVoManager::Instance ? GameVoManager::Instance->GetMainRoleVo().role_id : 0;
    // The id is compared as text, so "042" doesn't match role 42. Without a main role my_id is 0
    // and the message counts as someone else's.
    const bool me = msg->isMy.value_or(false) && my_id > 0 && parts->role_id == std::to_string(my_id);
    c = std::make_shared<ChatRecordController>(ChatRecordController::Key{}, msg, me);
    live_.push_back(c);
  }
  // The reference is taken before AutoPlay, since a playback that ends at once runs CheckForDelete
  // and would delete an unreferenced controller.
  c->Retain();
  controller_cache[name] = Held{c, 1};
  if (!c->IsMe() && SettingProtectData::Instance && SettingProtectData::Instance->SettingPlayNow(msg->channel_type))
    AutoPlay(c);
}

void ChatRecordMgr::AutoPlay(const std::shared_ptr<ChatRecordController>& c) {
  if (can_auto_play) {
    c->Play();
    return;
  }
  // The waiting mark keeps a queued controller alive even if its message leaves the record before
  // its turn.
  c->SetWaitForPlay(true);
  auto_play_queue.push_back(c);
}

void ChatRecordMgr::RemoveMsg(const std::shared_ptr<msg_info>& msg) {
  if (!msg || !msg->audio_name) return;
  auto it = controller_cache.find(*msg->audio_name);
  if (it == controller_cache.end()) return;
  if (--it->second.messages > 0) return;
  // The pointer is moved out before the entry is erased, so the controller survives until Release
  // has finished with it.
  std::shared_ptr<ChatRecordController> c = std::move(it->second.controller);
  controller_cache.erase(it);
  c->Release();
}

// Without a key every held controller is stopped. They are collected first because Stop calls
// listeners and may delete, which could disturb a walk over the map.
void ChatRecordMgr::SetCurPlayRecord(const std::optional<std::string>& key) {
  if (NEW_USE_CHAT_SDK) AudioSdkManager::Stop();
  std::vector<std::shared_ptr<ChatRecordController>> others;
  for (auto& [name, h] : controller_cache)
    if (!key || name != *key) others.push_back(h.controller);
  for (auto& c : others) c->Stop();
  // The queue is emptied before the marks are cleared: clearing one may delete its controller, and
  // Forget then erases from auto_play_queue.
  std::deque<std::shared_ptr<ChatRecordController>> queue = std::move(auto_play_queue);
  auto_play_queue.clear();
  for (auto& c : queue) c->SetWaitForPlay(false);
}

void ChatRecordMgr::OnChatMsgStartPlay(ChatRecordController* controller) {
  can_auto_play = false;
  // The audio manager ends the running voice playback without its end handler, so the
  // controller it belonged to hears of it here (otherwise it would count as playing for good).
  std::vector<std::shared_ptr<ChatRecordController>> cut;
  for (const auto& c : live_)
    if (c.get() != controller && c->IsPlaying()) cut.push_back(c);
  for (auto& c : cut) c->OnPlaybackCut();
}

void ChatRecordMgr::OnChatMsgPlayEnd(ChatRecordController* /*controller*/) {
  can_auto_play = true;
  if (auto_play_queue.empty()) return;
  std::shared_ptr<ChatRecordController> next = std::move(auto_play_queue.front());
  auto_play_queue.pop_front();
  // Play comes before the waiting mark is cleared: it sets the wanted mark, without which an
  // unreferenced controller would be deleted before it was heard.
  next->Play();
  next->SetWaitForPlay(false);
}

// Last step of Delete. It leaves controller_cache alone, where RemoveMsg and the destructor have
// already taken the entry out.
void ChatRecordMgr::Forget(ChatRecordController* c) {
  std::erase_if(live_, [c](const std::shared_ptr<ChatRecordController>& l) { return l.get() == c; });
  std::erase_if(auto_play_queue, [c](const std::shared_ptr<ChatRecordController>& l) { return l.get() == c; });
}
