#pragma once
// The voice messages' test host: the chat host with a device store in a folder of its own, the
// silent sound backend under the sound manager, the channel kit's stand-in for the conversion
// call, the play-at-once settings, and an HTTP client whose downloads the test answers.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "chat_host.h"
#include "game/audio/audio_manager.h"
#include "game/chat/chat_record_mgr.h"
#include "game/setting_protect/setting_protect_data.h"
#include "platform/audio/audio_adapter.h"
#include "platform/device/device_store.h"
#include "platform/net/http_client.h"
#include "platform/sdk/channel_kit.h"
#include "support/net_temp_dir.h"

class VoiceHost : public ChatHost {
 public:
  struct Download {
    std::string url, path;
    HttpClient::FileCallback done;
  };
  // Keeps the downloads asked for; the test completes them (Complete).
  class FakeHttp : public HttpClient {
   public:
    explicit FakeHttp(VoiceHost* host) : host_(host) {}
    bool Download(const std::string& url, const std::string& path, FileCallback callback) override {
      host_->downloads.push_back({url, path, std::move(callback)});
      return true;
    }
    void CancelDownload(const std::string& url, const FileCallback&) override { host_->cancels.push_back(url); }

   private:
    VoiceHost* host_;
  };

  VoiceHost() {
    store_ = std::make_unique<DeviceStore>(dir_.path());
    auto silent = std::make_unique<SilentAudioAdapter>();
    adapter = silent.get();
    AudioAdapter::Install(std::move(silent));
    audio = std::make_unique<AudioManager>();
    ChannelKit::Reset();
    http_ = std::make_unique<FakeHttp>(this);
  }
  ~VoiceHost() override {
    DropChat();
    http_.reset();
    audio.reset();
    AudioAdapter::Install(nullptr);
    ChannelKit::Reset();
  }

  ChatRecordMgr& mgr() { return *ChatRecordMgr::Instance; }
  // A voice line from `sender` as the server sends it.
  void Voice(int channel, const std::string& name, const std::string& sender = "他") {
    SCChannelChatAck m = Line(channel, sender, "", CHAT_CONTENT_TYPE::AUDIO);
    m.audio_name = name;
    Receive(m);
  }
  static std::string Name(int64_t role_id, int tenths, int64_t time = 1700000000) {
    return "sound_" + std::to_string(time) + "_" + std::to_string(role_id) + "_" + std::to_string(tenths) + ".amr";
  }
  // Finishes download i: a file of `size` bytes arrives (size <= 0: a failure).
  void Complete(size_t i, long size = 100) {
    Download& d = downloads.at(i);
    if (size > 0) {
      std::filesystem::create_directories(std::filesystem::path(d.path).parent_path());
      std::ofstream(d.path) << std::string(static_cast<size_t>(size), 'a');
    }
    d.done(d.url, d.path, size);
  }
  bool Cached(const std::string& name) const {
    return std::filesystem::exists(ChatRecordMgr::GetCachePath(name));
  }
  size_t Conversions() const { return ChannelKit::Get().CallCount("call_amr_to_wave"); }
  void PlayNow(int channel, bool on = true) { protect.SetPlayNow(channel, on); }

  SettingProtectData protect;
  SilentAudioAdapter* adapter = nullptr;
  std::unique_ptr<AudioManager> audio;
  std::vector<Download> downloads;
  std::vector<std::string> cancels;

 private:
  TempDir dir_;
  std::unique_ptr<DeviceStore> store_;
  std::unique_ptr<FakeHttp> http_;
};
