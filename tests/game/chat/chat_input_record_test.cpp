// The input row's recordings over the audio manager's media recorder (with the stand-in
// microphone), the frame clock and an HTTP client whose uploads the test answers: the touches,
// the record-state panel's countdown, the refusals, the upload with its credential, and where
// the voice line and its file go.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/settings.h"
#include "chat_host.h"
#include "game/audio/audio_manager.h"
#include "game/chat/chat_msg_input.h"
#include "game/chat/chat_record_mgr.h"
#include "game/login/agent_adapter.h"
#include "platform/device/device_store.h"
#include "platform/net/http_client.h"
#include "platform/scene/label.h"
#include "platform/sdk/channel_kit.h"
#include "runtime/time_service.h"
#include "support/net_temp_dir.h"

namespace {

constexpr const char* kCredential = "cred-9f3a77e1";

// Keeps each upload and its completion for the test to answer.
class FakeHttp : public HttpClient {
 public:
  struct Call {
    std::string url, path;
    Headers headers;
  };
  // The call is recorded before start_ok is looked at, so a refused upload still counts in
  // `calls`. On a refusal the callback is dropped without being run, and `pending` stays as it
  // was.
  bool Upload(const std::string& url, const std::string& path, FileCallback callback, Headers headers) override {
    calls.push_back({url, path, std::move(headers)});
    if (!start_ok) return false;
    pending = std::move(callback);
    return true;
  }
  // Completes the last upload with a file size: the tests use 6 for a success and 0 for a failure.
  // `pending` is emptied before the callback runs, so each upload is answered at most once, and
  // with nothing pending the call does nothing.
  void Answer(long size) {
    FileCallback done = std::move(pending);
    pending = nullptr;
    if (done) done(calls.back().url, calls.back().path, size);
  }
  // Reads the headers of the last call, so at least one upload must have been recorded. A header
  // that is absent gives "", the same as one sent empty.
  std::string Header(const std::string& name) const {
    for (const auto& [k, v] : calls.back().headers)
      if (k == name) return v;
    return "";
  }
  std::vector<Call> calls;
  FileCallback pending;
  bool start_ok = true;
};

class ChatInputRecordTest : public ChatHost {
 protected:
  ChatInputRecordTest() : store_(dir_.path()) {
    Settings::Set("media_recorder_stand_in", "true");
    ChannelKit::Reset();
    vo_.GetUserVo().plat_name = "acc_rec";
    vo_.GetUserVo().plat_session_key = kCredential;
    Settings::Set("voice_url", "http://voice.test/v/");
    Advance(20);  // past every cooldown
  }
  // The rows go first, while the audio manager, the HTTP client and the chat controller they work
  // with still exist: destroying a row in mid-recording also ends the recording. IS_IOS and the
  // settings are global and would otherwise carry over into the next test.
  ~ChatInputRecordTest() override {
    row_.reset();
    other_.reset();
    ChannelKit::Reset();
    IS_IOS = false;
    Settings::Reset();
  }
  // A fresh row on `channel` with the record-state panel, and a second row (the HUD's).
  void NewRows(int channel) {
    // The record state is shared by all rows, so the old rows are destroyed before new ones are
    // built; a recording or upload they still hold is given up first and the new row starts free.
    row_.reset();
    other_.reset();
    callbacks = 0;
    row_ = std::make_unique<ChatMsgInput>(0, 0, 600, 60, [this] { ++callbacks; });
    row_->CreateRecordState();
    row_->SetChannel(channel);
    other_ = std::make_unique<ChatMsgInput>(0, 0, 260, 208, nullptr);
    other_->CreateRecordState(0, 0, 260, 208, false);
  }
  // Passing no channel makes the row record for the channel set with SetChannel.
  void Touch(TouchEventType type, bool inside = true) { row_->OnBtnTouch(std::nullopt, type, inside); }
  // Leaves the finger down: the test ends the touch itself, or holds past 8 s and lets the
  // recording finish on its own.
  void Hold(double seconds) {
    Touch(TouchEventType::BEGAN);
    Advance(seconds);
  }
  std::string CountDown() const {
    // A missing label gives "?", which fails the comparison with a readable value instead of
    // crashing the test.
    auto* l = dynamic_cast<Label*>(row_->GetRecordStateView()->getChildByName("text_record_state"));
    return l ? l->getString() : "?";
  }
  int LitBars() const {
    int n = 0;
    for (int i = 1; i <= 4; ++i)
      n += row_->GetRecordStateView()->getChildByName("line_" + std::to_string(i))->isVisible();
    return n;
  }
  // The voice lines sent: "channel:content:audio_name".
  std::vector<std::string> Voices() {
    // The sink is not cleared between recordings, so the list grows over a test and a later check
    // has to count the earlier lines as well.
    std::vector<std::string> out;
    for (const CSChatReq& m : sink().Sent<CSChatReq>())
      if (m.content_type == CHAT_CONTENT_TYPE::AUDIO) out.push_back(std::to_string(m.channel_type) + ":" + m.content + ":" + m.audio_name);
    return out;
  }

  // Members are built in the order of declaration, so the directory exists before store_ is given
  // its path, and it is removed only after the members below it are gone.
  TempDir dir_;
  DeviceStore store_;
  AudioManager audio_;
  FakeHttp http_;
  std::unique_ptr<ChatMsgInput> row_, other_;
  int callbacks = 0;
};

TEST_F(ChatInputRecordTest, TheRecordStateTable) {
  using State = ChatMsgInput::RecordState;
  // `uploads` counts attempts, including one that could not start. `after` is the state right
  // after the script, before a pending upload is answered.
  struct Case {
    const char* what;
    int channel;
    std::function<void()> script;
    const char* notice;  // the last notice's key; nullptr: none
    size_t uploads;
    State after;
  };
  // The scripts reach row_ and other_ through the fixture, so although the table is built once,
  // each script works on the rows that NewRows makes for its own case.
  const std::vector<Case> cases = {
      {"held 8 s: sent without the touch ending", CHANNEL_TYPE::NEAR, [&] { Hold(8.2); }, nullptr, 1, State::Uploading},
      {"released after 0.5 s", CHANNEL_TYPE::NEAR,
       [&] {
         Hold(0.5);
         Touch(TouchEventType::ENDED);
       },
       "RecordToShort", 0, State::Free},
      {"sliding off cancels at once; the release does nothing more", CHANNEL_TYPE::NEAR,
       [&] {
         Hold(2);
         Touch(TouchEventType::MOVED, false);
         Touch(TouchEventType::ENDED);
       },
       "RecordCancel", 0, State::Free},
      {"a cancelled touch", CHANNEL_TYPE::NEAR,
       [&] {
         Hold(2);
         Touch(TouchEventType::CANCELED);
       },
       "RecordCancel", 0, State::Free},
      {"a second start while recording", CHANNEL_TYPE::NEAR,
       [&] {
         Hold(1);
         // The second row's touch neither takes over the recording nor shows its panel, and its
         // release does not stop the first row. The recording runs on to 1 + 1 = 2 s and is
         // uploaded once.
         other_->OnBtnTouch(CHANNEL_TYPE::WORLD, TouchEventType::BEGAN);
         other_->OnBtnTouch(std::nullopt, TouchEventType::ENDED);
         EXPECT_FALSE(other_->GetRecordStateView()->isVisible());
         Advance(1);
         Touch(TouchEventType::ENDED);
       },
       nullptr, 1, State::Uploading},
      {"a second start while uploading", CHANNEL_TYPE::NEAR,
       [&] {
         Hold(2);
         Touch(TouchEventType::ENDED);
         // The first recording is still uploading here, so this whole press and release is ignored
         // without a notice and the upload count stays at 1.
         Hold(2);
         Touch(TouchEventType::ENDED);
       },
       nullptr, 1, State::Uploading},
      {"the private channel", CHANNEL_TYPE::PRIVATE,
       [&] {
         // With a partner set, the refusal comes from the private channel itself and not from a
         // missing partner.
         row_->SetPrivateRoleName("友");
         Hold(2);
       },
       "PrivateNotChat", 0, State::Free},
      {"a channel whose rules refuse", CHANNEL_TYPE::TEAM, [&] { Hold(2); }, "NoTeam", 0, State::Free},
      {"the recorder refuses", CHANNEL_TYPE::NEAR,
       [&] {
         ChannelKit::Get().SetCallResult("call_start_media_record", "false");
         Hold(2);
       },
       "RecordFail", 0, State::Free},
      {"the recorder refuses on an iPhone", CHANNEL_TYPE::NEAR,
       [&] {
         IS_IOS = true;
         ChannelKit::Get().SetCallResult("call_start_media_record", "false");
         Hold(2);
       },
       "NotRecordPermissionIOS", 0, State::Free},
      {"the stop yields no file", CHANNEL_TYPE::NEAR,
       [&] {
         ChannelKit::Get().SetCallResult("call_stop_media_record", "");
         Hold(2);
         Touch(TouchEventType::ENDED);
       },
       "RecordFail", 0, State::Free},
      {"the stop yields a file outside the cache", CHANNEL_TYPE::NEAR,
       [&] {
         ChannelKit::Get().SetCallResult("call_stop_media_record", "/etc/passwd");
         Hold(2);
         Touch(TouchEventType::ENDED);
       },
       "RecordFail", 0, State::Free},
      {"the upload cannot start", CHANNEL_TYPE::NEAR,
       [&] {
         // No completion will follow an upload that did not start, so the row has to return to
         // Free by itself; it does so without a notice.
         http_.start_ok = false;
         Hold(2);
         Touch(TouchEventType::ENDED);
       },
       nullptr, 1, State::Free},
      {"the desktop without the stand-in", CHANNEL_TYPE::NEAR,
       [&] {
         Settings::Set("media_recorder_stand_in", "false");
         Hold(2);
         EXPECT_EQ(ChatMsgInput::GetRecordState(), State::Recording);
         EXPECT_EQ(audio_.GetPauseCount(), 1);
         Touch(TouchEventType::ENDED);
         EXPECT_EQ(audio_.GetPauseCount(), 0);
       },
       "RecordFail", 0, State::Free},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Settings::Set("media_recorder_stand_in", "true");
    ChannelKit::Reset();
    http_.calls.clear();
    http_.start_ok = true;
    Advance(11);
    NewRows(c.channel);
    // Notices pile up over the whole table, so each case compares against the count taken just
    // before its script.
    const size_t notices = Notices().size();
    c.script();
    const std::vector<std::string> shown = Notices();
    if (c.notice) {
      ASSERT_GT(shown.size(), notices);
      EXPECT_EQ(shown.back(), Text("Chat", c.notice));
    } else {
      EXPECT_EQ(shown.size(), notices);
    }
    EXPECT_EQ(http_.calls.size(), c.uploads);
    EXPECT_EQ(ChatMsgInput::GetRecordState(), c.after);
    EXPECT_FALSE(row_->GetRecordStateView()->isVisible());
    EXPECT_FALSE(audio_.IsRecording());
    // Whatever is still pending fails, so the next case starts free.
    http_.Answer(0);
    EXPECT_TRUE(Voices().empty());
    EXPECT_EQ(ChatMsgInput::GetRecordState(), State::Free);
  }
}

TEST_F(ChatInputRecordTest, ThePanelCountsDownAndTheFullRecordingFinishesItself) {
  NewRows(CHANNEL_TYPE::NEAR);
  Touch(TouchEventType::BEGAN);
  EXPECT_TRUE(row_->GetRecordStateView()->isVisible());
  EXPECT_EQ(CountDown(), "(8)");
  EXPECT_EQ(LitBars(), 1);
  // A tick a second (each on the first frame at or after its time).
  Advance(0.5);
  // The half second before this puts each check midway between two ticks, where frame rounding
  // cannot change the result. At 1.5 s one tick has run, giving "(7)" and 2 bars; at 4.5 s four
  // have run, giving "(4)", and the bars have wrapped from 4 back to 1.
  const std::vector<std::pair<std::string, int>> ticks = {{"(7)", 2}, {"(6)", 3}, {"(5)", 4}, {"(4)", 1}};
  for (const auto& [text, bars] : ticks) {
    Advance(1);
    EXPECT_EQ(CountDown(), text);
    EXPECT_EQ(LitBars(), bars);
  }
  // This reaches 7.5 s, after seven ticks. The next second brings the eighth, which shows "(0)"
  // and starts the upload with the finger still down.
  Advance(3);
  EXPECT_EQ(CountDown(), "(1)");
  EXPECT_EQ(ChatMsgInput::GetRecordState(), ChatMsgInput::RecordState::Recording);
  Advance(1);
  EXPECT_EQ(CountDown(), "(0)");
  EXPECT_EQ(ChatMsgInput::GetRecordState(), ChatMsgInput::RecordState::Uploading);
  ASSERT_EQ(http_.calls.size(), 1u);
  // The last number in the name is the length in tenths of a second, about 80 for a full
  // recording, so only its leading digit is checked.
  EXPECT_TRUE(row_->GetSoundName().ends_with(".amr") && row_->GetSoundName().find("_8") != std::string::npos)
      << row_->GetSoundName();
  // The panel's ticks ended with the recording.
  Advance(3);
  EXPECT_EQ(http_.calls.size(), 1u);
  EXPECT_EQ(Notices().size(), 0u);
}

TEST_F(ChatInputRecordTest, ASuccessfulUploadSendsTheLineWhereTheRecordingStarted) {
  NewRows(CHANNEL_TYPE::WORLD);
  Hold(2.5);
  Touch(TouchEventType::ENDED);
  ASSERT_EQ(http_.calls.size(), 1u);
  const FakeHttp::Call call = http_.calls.back();
  const std::string name = row_->GetSoundName();
  // The name joins the server time in whole seconds, the role id and the length in tenths: a 2.5 s
  // recording by role 77 ends in "_77_25.amr". The clock does not move between the release and
  // this check, so both times agree.
  EXPECT_EQ(name, "sound_" + std::to_string(static_cast<int64_t>(core().time().GetServerTime())) + "_" +
                      std::to_string(kMyRoleId) + "_25.amr");
  EXPECT_EQ(call.url, ChatRecordMgr::GetUrlSoundPath(name));
  EXPECT_EQ(call.url.rfind("http://voice.test/v/upVoice.php?spid=1&name=", 0), 0u);
  EXPECT_EQ(call.url.find(kCredential), std::string::npos) << "never in the address";
  EXPECT_EQ(http_.Header(ChatMsgInput::kVoiceAccountHeader), "acc_rec");
  EXPECT_EQ(http_.Header(ChatMsgInput::kVoiceCredentialHeader), kCredential);
  EXPECT_TRUE(std::filesystem::is_regular_file(call.path));

  // The window switches tabs while the upload runs: the line still goes to WORLD.
  row_->SetChannel(CHANNEL_TYPE::NEAR);
  EXPECT_TRUE(Voices().empty());
  http_.Answer(6);
  Step(kFrameSeconds);
  // 10 is WORLD. The content between the colons is empty because a voice line carries its file
  // name in audio_name.
  EXPECT_EQ(Voices(), (std::vector<std::string>{"10::" + name}));
  EXPECT_EQ(callbacks, 1);
  // The cooldown also follows the channel the recording started on, so NEAR, which the row shows
  // by now, stays open.
  EXPECT_GT(data().GetChannelCdEndTime(CHANNEL_TYPE::WORLD), Now());
  EXPECT_LE(data().GetChannelCdEndTime(CHANNEL_TYPE::NEAR), Now());
  // The file moved into the voice cache under its name.
  EXPECT_FALSE(std::filesystem::exists(call.path));
  EXPECT_TRUE(std::filesystem::is_regular_file(ChatRecordMgr::GetCachePath(name)));
  EXPECT_EQ(ChatMsgInput::GetRecordState(), ChatMsgInput::RecordState::Free);
  EXPECT_FALSE(LogHas(kCredential));

  // A failed upload sends nothing, shows nothing and leaves the file where the recorder put it.
  row_->SetChannel(CHANNEL_TYPE::NEAR);
  const size_t notices = Notices().size();
  Hold(2);
  Touch(TouchEventType::ENDED);
  const std::string left = http_.calls.back().path;
  http_.Answer(0);
  // The one line is still that of the first recording; the callback count has not moved either.
  EXPECT_EQ(Voices().size(), 1u);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(Notices().size(), notices);
  EXPECT_TRUE(std::filesystem::is_regular_file(left));
}

TEST_F(ChatInputRecordTest, ARowThatGoesTakesItsRecordingAndItsTicksWithIt) {
  NewRows(CHANNEL_TYPE::NEAR);
  Hold(2);
  row_.reset();
  EXPECT_EQ(ChatMsgInput::GetRecordState(), ChatMsgInput::RecordState::Free);
  EXPECT_FALSE(audio_.IsRecording());
  // Ten seconds is past the 8 s limit, so a tick that outlived its row would have finished the
  // recording and started an upload.
  Advance(10);  // no tick of the gone row runs
  EXPECT_TRUE(http_.calls.empty());

  // Gone while its upload runs: the state is free at once and the late answer is dropped.
  NewRows(CHANNEL_TYPE::NEAR);
  Hold(2);
  Touch(TouchEventType::ENDED);
  row_.reset();
  EXPECT_EQ(ChatMsgInput::GetRecordState(), ChatMsgInput::RecordState::Free);
  // The client still holds the completion after the row is gone, so calling it must neither touch
  // the row nor send a line.
  http_.Answer(6);
  EXPECT_TRUE(Voices().empty());
}

}  // namespace
