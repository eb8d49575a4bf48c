// Real-time voice: the manager's gates and answers, and the two bridges to the native kits, with
// recording native sides for iOS and Android and answers raised through the callback table.
#include <gtest/gtest.h>

#include "chat_host.h"
#include "base/settings.h"
#include "config/core/startup_config.h"
#include "realtime_voice_host.h"

namespace {

using nlohmann::json;

// Works GVoiceManager from both ends: a test calls its operations and reads what the recording
// native side received, or raises an answer and reads the room status, the listeners and the
// hints. An answer goes through ChannelKit and its poll inside the raising helper, so its effects
// can be checked on the next line. MakeVoice installs the native side before it builds the
// manager, since the constructor may already call the kit. Two of the bridge tests leave the
// manager out and call the static bridges directly. The native side, the callback table and the
// flags are shared state, so the destructor puts them back.
class RealTimeVoiceTest : public ChatHost {
 protected:
  RealTimeVoiceTest() { RegisterRealTimeVoiceCallbacks(); }
  ~RealTimeVoiceTest() override {
    // The manager goes first, while a native side is still installed, because its destructor may
    // send calls of its own (closing the microphone, logging out).
    voice_.reset();
    UnRegisterRealTimeVoiceCallbacks();
    NativeBridge::Install(nullptr);
    NEW_USE_YAYA_CHAT = false;
    NEW_USE_YAYA_SDK = false;
  }
  // The manager on a recording iOS kit; `on` turns the voice switch on.
  RecordingNativeSide* MakeVoice(bool on, NativePlatform platform = NativePlatform::IOS) {
    // The returned pointer is borrowed. The bridge owns the side until the next install, so a
    // second MakeVoice in one test leaves the earlier pointer dangling.
    RecordingNativeSide* kit = InstallNativeSide(platform);
    // The new manager is built before the old one would be released, and a second live instance
    // throws SingletonTwice. A test that calls MakeVoice again must therefore reset voice_ first.
    voice_ = std::make_unique<GVoiceManager>();
    // Set after construction, so `on` has no influence on what the constructor sends to the kit.
    GVoiceManagerTestAccess::SetVoiceOnOff(*voice_, on);
    return kit;
  }
  GVoiceManager& voice() { return *voice_; }
  // Plays the kit's part: it raises a successful answer without any login having been asked of the
  // manager.
  void Join() { RaiseGtAnswer("onLoginRespWithResult", {{"result", 0}}); }
  void Leave() { RaiseGtAnswer("onLogoutRespWithResult", {{"result", 0}}); }
  std::vector<std::string> TopRight() {
    std::vector<std::string> out;
    for (const auto& [kind, text] : hint_.GetHistory())
      if (kind == SystemHint::TopRight) out.push_back(text);
    return out;
  }
  // (reason, payload) of every answer a listener got.
  struct Heard {
    std::vector<std::pair<int, json>> got;
    // The function captures this object's address, so a Heard must not be copied or moved, and it
    // must outlive the last answer that can reach it.
    std::shared_ptr<GVoiceManager::VoiceChangeFn> fn = std::make_shared<GVoiceManager::VoiceChangeFn>(
        [this](int reason, const json& payload) { got.emplace_back(reason, payload); });
  };

  std::unique_ptr<GVoiceManager> voice_;
};

TEST_F(RealTimeVoiceTest, WithTheSwitchOffNothingReachesTheKitButTheRoomFollowsAnswers) {
  RecordingNativeSide* kit = MakeVoice(false);
  Heard heard;
  voice().NotifyVoiceChangeCallBack(heard.fn);
  // The role gets the same id that the login below passes, so differing ids cannot be what keeps
  // the login from the kit.
  vo_.GetMainRoleVo().attrs.Set(OBJ_ATTR::ENTITY_ID, 9);
  data().SetRoomData({1, "55"});  // the server's guild voice state asks for the room
  voice().LoginRoomWithUserId(9, "r");
  voice().QuitRoom();
  voice().CloseAllVoice();
  voice().OpenMic();
  voice().CloseMic();
  voice().AcceptSpeaker(3);
  voice().NotAcceptSpeaker(3);
  voice().GetChatMicList();
  voice().setPausePlayRealAudio(true);
  voice().Pause();
  voice().Resume();
  // No value means the state is unknown, which is different from a closed microphone; the kit was
  // not even asked.
  EXPECT_EQ(voice().GetMicOnOff(), std::nullopt);
  EXPECT_TRUE(kit->calls.empty());
  // Requests alone do not move the room; only an answer does, as the join below shows.
  EXPECT_EQ(voice().GetRoomStatus(), GVoiceManager::None);
  EXPECT_FALSE(data().IsOpenGuildSpeech());

  // An answer still moves the room; the speaker call after a join is gated and skipped.
  Join();
  EXPECT_EQ(voice().GetRoomStatus(), GVoiceManager::National);
  // Still unknown rather than false: the skipped speaker call left no state behind.
  EXPECT_EQ(voice().GetSpeakerOnOff(), std::nullopt);
  EXPECT_TRUE(kit->calls.empty());
  ASSERT_EQ(heard.got.size(), 1u);
  EXPECT_EQ(heard.got[0].first, GVoiceManager::Reason::JoinRoom);
}

TEST_F(RealTimeVoiceTest, AnswersChangeTheRoomOnlyOnSuccess) {
  RecordingNativeSide* kit = MakeVoice(true);
  Heard heard;
  voice().NotifyVoiceChangeCallBack(heard.fn);
  struct Case {
    const char* event;
    json payload;
    int status_after;
  } cases[] = {
      {"onLoginRespWithResult", {{"result", 3}}, GVoiceManager::None},
      {"onLoginRespWithResult", {{"other", 0}}, GVoiceManager::None},  // no result: not a success
      {"onLoginRespWithResult", {{"result", "0"}}, GVoiceManager::None},
      {"onLoginRespWithResult", {{"result", 0}}, GVoiceManager::National},
      {"onChatMicList", {{"result", 0}}, GVoiceManager::National},
      {"onPlayComplete", {{"result", 0}}, GVoiceManager::National},
      {"onLogoutRespWithResult", {{"result", 1}}, GVoiceManager::National},
      {"onLogoutRespWithResult", {{"result", 0}}, GVoiceManager::None},
  };
  // The rows run in order on one manager, so each expected status builds on the rows before. The
  // failed logout expects National only because the fourth row joined. A result of "0" as text is
  // no success; the number 0 is.
  for (const Case& c : cases) {
    RaiseGtAnswer(c.event, c.payload);
    EXPECT_EQ(voice().GetRoomStatus(), c.status_after) << c.event << " " << c.payload.dump();
  }
  // Failed and malformed answers are passed on as well, so a listener has to look at the result
  // itself.
  EXPECT_EQ(heard.got.size(), std::size(cases)) << "every answer reaches the listeners";
  // The successful join started the room paused (no setting counts as set); leaving kept it.
  EXPECT_EQ(kit->Count("setPausePlayRealAudio"), 1u);
  EXPECT_EQ(voice().GetSpeakerOnOff(), false);

  // The microphone answer floats its notice only on success.
  RaiseGtAnswer("onChatMicRespWithResult", {{"result", 0}, {"status", true}});
  RaiseGtAnswer("onChatMicRespWithResult", {{"result", 0}, {"status", false}});
  RaiseGtAnswer("onChatMicRespWithResult", {{"status", true}});
  // The third answer says the microphone is on but has no result, so two notices are expected and
  // not three.
  EXPECT_EQ(TopRight(), (std::vector<std::string>{"已开麦", "已关麦"}));
}

TEST_F(RealTimeVoiceTest, TheJoinsSpeakerCallReachesTheKitOnlyForAnotherState) {
  RecordingNativeSide* kit = MakeVoice(true);
  struct Case {
    std::optional<bool> box;  // AUTO_JOIN_SOUND: set means paused
    size_t calls_after;       // setPausePlayRealAudio calls so far
    bool hearing;
  } cases[] = {
      {std::nullopt, 1, false},  // nothing counts as set: paused
      {true, 1, false},          // the same state again: skipped
      {false, 2, true},
      {false, 2, true},
      {true, 3, false},
  };
  // The count is a running total over one manager. Rows one, three and five change the speaker
  // state and send a call, which gives 1, 1, 2, 2, 3.
  for (const Case& c : cases) {
    // An empty box leaves the setting untouched, so the first row really tests the case where
    // nothing was ever stored.
    if (c.box) setting_.SetCheckBoxState(CHECK_BOX_TYPE::AUTO_JOIN_SOUND, *c.box);
    // Each row needs a fresh join, because that is when the setting is applied. The speaker state
    // outlives the leave, which is why an equal setting sends nothing.
    Leave();
    Join();
    EXPECT_EQ(kit->Count("setPausePlayRealAudio"), c.calls_after);
    EXPECT_EQ(voice().GetSpeakerOnOff(), c.hearing);
  }
  EXPECT_EQ(kit->calls.back().args, (json{{"pause", true}}));
}

TEST_F(RealTimeVoiceTest, OperationsWithTheSwitchOn) {
  RecordingNativeSide* kit = MakeVoice(true);
  voice().LoginRoomWithUserId(4242, "g1id8");
  voice().AcceptSpeaker(7);
  voice().NotAcceptSpeaker(8);
  voice().GetChatMicList();
  // The login above was only requested and no answer was raised, so the manager is not in a room
  // and the list below lacks this call.
  voice().setPausePlayRealAudio(false);  // outside a room: nothing
  voice().QuitRoom();
  // QuitRoom accounts for the last two entries: the microphone is closed first and then the room
  // is left.
  EXPECT_EQ(kit->Methods(), (std::vector<std::string>{"loginRoomWithUserId", "addShieldWithUserId",
                                                       "removeShieldWithUserId", "getChatMicList", "chatMicWithMicType",
                                                       "logout"}));
  EXPECT_EQ(kit->calls[0].args, (json{{"userId", "4242"}, {"roomId", "g1id8"}}));
  EXPECT_EQ(kit->calls[1].args, (json{{"userId", "7"}}));
  EXPECT_EQ(kit->calls[4].args, (json{{"micType", false}, {"timeLimit", 0}}));

  // The microphone state is the kit's, asked each time.
  kit->results["getCurrentMicState"] = {false, true};  // a failed call still gives its value
  EXPECT_EQ(voice().GetMicOnOff(), true);
  // The call succeeds but carries no value, so the state is unknown and not false.
  kit->results["getCurrentMicState"] = {true, nullptr};
  EXPECT_EQ(voice().GetMicOnOff(), std::nullopt);
}

TEST_F(RealTimeVoiceTest, PauseTwiceWithoutResumeLeavesBothOff) {
  RecordingNativeSide* kit = MakeVoice(true);
  // Without this the join would start paused, and the first pause would have no open speaker to
  // remember.
  setting_.SetCheckBoxState(CHECK_BOX_TYPE::AUTO_JOIN_SOUND, false);
  Join();
  ASSERT_EQ(voice().GetSpeakerOnOff(), true);
  // The recording side only replays its script. Closing the microphone does not change this
  // answer, so the test has to script each new state by hand.
  kit->results["getCurrentMicState"] = {true, true};
  voice().Pause();
  EXPECT_TRUE(voice().GetEnterBackMic());
  EXPECT_TRUE(voice().GetEnterBackSpe());
  EXPECT_EQ(voice().GetSpeakerOnOff(), false);
  kit->results["getCurrentMicState"] = {true, false};  // the pause closed it
  // Each pause overwrites what the one before remembered. This one finds both already off, so it
  // stores false twice and the resume has nothing to reopen.
  voice().Pause();
  EXPECT_FALSE(voice().GetEnterBackMic());
  EXPECT_FALSE(voice().GetEnterBackSpe());
  kit->calls.clear();
  voice().Resume();
  EXPECT_TRUE(kit->calls.empty()) << "still paused, microphone not reopened";

  // One pause and resume brings both back; outside a room they do nothing.
  setting_.SetCheckBoxState(CHECK_BOX_TYPE::AUTO_JOIN_SOUND, true);
  // The room is still joined, so this turns hearing back on and gives the next pause an open
  // speaker to remember.
  voice().setPausePlayRealAudio(false);
  kit->results["getCurrentMicState"] = {true, true};
  voice().Pause();
  kit->calls.clear();
  voice().Resume();
  // The speaker comes back before the microphone, so index 1 below is the microphone call.
  EXPECT_EQ(kit->Methods(), (std::vector<std::string>{"setPausePlayRealAudio", "chatMicWithMicType"}));
  EXPECT_EQ(kit->calls[1].args, (json{{"micType", true}, {"timeLimit", 0}}));
  Leave();
  kit->calls.clear();
  voice().Pause();
  voice().Resume();
  // The recorder also keeps queries, so an empty list shows that outside a room not even the
  // microphone state is asked for.
  EXPECT_TRUE(kit->calls.empty());
}

TEST_F(RealTimeVoiceTest, ClipsFollowTheChatFlag) {
  // The voice switch stays off for the whole test: recording and playing clips depend on
  // NEW_USE_YAYA_CHAT instead.
  RecordingNativeSide* kit = MakeVoice(false);
  int stops = 0;
  EXPECT_FALSE(voice().StartRecord());
  EXPECT_EQ(voice().PlayAudio("a.amr", 1, [&] { ++stops; }), 0);
  // Goes past the clip's length of 1, so a timer started by mistake would have fired by now.
  Step(2);
  EXPECT_EQ(stops, 0) << "never called without the flag";
  EXPECT_TRUE(kit->calls.empty());

  NEW_USE_YAYA_CHAT = true;
  EXPECT_TRUE(voice().StartRecord());
  EXPECT_EQ(kit->calls.back().args, (json{{"ext1", "无"}}));
  kit->results["playAudio"] = {true, 17};
  int first = 0, second = 0;
  EXPECT_EQ(voice().PlayAudio("a.amr", 3, [&] { ++first; }), 17);
  Step(1);
  // The kit now reports a clip in progress, which makes the next PlayAudio stop it before starting
  // its own.
  kit->results["isPlaying"] = {true, true};
  voice().PlayAudio("b.amr", 2, [&] { ++second; });
  EXPECT_EQ(kit->Count("stopPlayAudio"), 1u);
  // The second clip has length 2: at 1.9 its callback is still waiting, and at 2.1 it has run
  // once.
  Step(1.9);
  EXPECT_EQ(second, 0);
  Step(0.2);
  EXPECT_EQ(second, 1);
  // The first clip had 1 of its 3 behind it when it was replaced. By now 5.1 have passed since the
  // second began, so a surviving timer would have shown itself.
  Step(3);
  EXPECT_EQ(first, 0) << "the ended clip's callback never runs";
  EXPECT_FALSE(voice().IsChatRecordPending());
  // Stopping leaves the callback uncalled.
  voice().PlayAudio("c.amr", 1, [&] { ++first; });
  voice().StopChatRecord();
  Step(2);
  EXPECT_EQ(first, 0);
}

TEST_F(RealTimeVoiceTest, ListenersAreListedOnceAndRemovedByHandle) {
  MakeVoice(false);
  Heard a, b;
  const CallbackHandle h = voice().NotifyVoiceChangeCallBack(a.fn);
  // Registering the same function again returns the handle it already has and adds no entry.
  EXPECT_EQ(voice().NotifyVoiceChangeCallBack(a.fn), h);
  voice().NotifyVoiceChangeCallBack(b.fn);
  EXPECT_EQ(voice().ListenerCount(), 2u);
  voice().UnNotifyVoiceChangeCallBack(CallbackHandle{9999});
  // This function has the right type but was never registered, so nothing matches it; like the
  // unknown handle, it is ignored and the list stays as it was.
  voice().UnNotifyVoiceChangeCallBack(std::make_shared<GVoiceManager::VoiceChangeFn>([](int, const json&) {}));
  EXPECT_EQ(voice().ListenerCount(), 2u);
  // One removal is enough although a.fn was registered twice, because it was listed once.
  voice().UnNotifyVoiceChangeCallBack(h);
  RaiseGtAnswer("onChatMicList", json::object());
  EXPECT_TRUE(a.got.empty());
  ASSERT_EQ(b.got.size(), 1u);
  EXPECT_EQ(b.got[0].first, GVoiceManager::Reason::MicList);
}

TEST_F(RealTimeVoiceTest, OneInstanceAndItsDestructionLeavesTheRoom) {
  RecordingNativeSide* kit = MakeVoice(true);
  logging::StartCapture();
  EXPECT_THROW(GVoiceManager(), SingletonTwice);
  EXPECT_TRUE(logging::CapturedContains("[GVoiceManager] Attempt to create singleton twice!"));
  logging::StopCapture();
  // The failed second construction must leave Instance on the living manager.
  EXPECT_EQ(GVoiceManager::Instance, voice_.get());
  NEW_USE_YAYA_CHAT = true;
  int stops = 0;
  voice().PlayAudio("a.amr", 1, [&] { ++stops; });
  // Drops the calls of the playback, so that only what the destructor sends is compared.
  kit->calls.clear();
  voice_.reset();
  EXPECT_EQ(GVoiceManager::Instance, nullptr);
  // No join was answered in this test, yet the destructor still closes the microphone and logs
  // out; it does not wait for a known room.
  EXPECT_EQ(kit->Methods(), (std::vector<std::string>{"chatMicWithMicType", "logout"}));
  Step(2);
  EXPECT_EQ(stops, 0) << "the pending clip's timer went with the manager";
  // An answer with no manager is dropped.
  Join();
}

TEST_F(RealTimeVoiceTest, TheKitIsSetUpByTheFlagsOnEachPlatform) {
  MakeVoice(false);
  voice_.reset();
  EXPECT_TRUE(InstallNativeSide(NativePlatform::IOS)->calls.empty());
  // The flags are read while the manager is being built, so they and the app id must be set before
  // MakeVoice.
  NEW_USE_YAYA_SDK = true;
  NEW_USE_YAYA_CHAT = true;
  Settings::Set("voice_kit_app_id", "app7");
  RecordingNativeSide* ios = MakeVoice(false);
  ASSERT_EQ(ios->Methods(), (std::vector<std::string>{"initSDK", "setRecognizeEnable"}));
  // This refers into the recording side's call list. It ends when another call is recorded or the
  // side is replaced, which is why `path` below is a copy that the Android half can still use.
  const json& rec = ios->calls[0].args;
  EXPECT_EQ(ios->calls[0].cls, GtVoiceRealTimeVoiceManager::IosClass());
  EXPECT_EQ(rec["appId"], "app7");
  EXPECT_EQ(rec["environment"], 0);
  // The iOS record carries the two limits as text; the Android call below passes the same values
  // as the integers 1 and 60.
  EXPECT_EQ(rec["minseconds"], "1");
  EXPECT_EQ(rec["maxseconds"], "60");
  const std::string path = rec["recordFilePath"];
  // 11 is the length of "cloudvoice/". Only the ending is compared, because the folder before it
  // depends on the machine.
  EXPECT_EQ(path.substr(path.size() - 11), "cloudvoice/");
  EXPECT_EQ(ios->calls[1].args, (json{{"isRecognizeEnable", true}}));
  voice_.reset();

  RecordingNativeSide* android = MakeVoice(false, NativePlatform::Android);
  ASSERT_EQ(android->calls.size(), 2u);
  EXPECT_EQ(android->calls[0].cls, GtVoiceRealTimeVoiceManager::AndroidClass());
  EXPECT_EQ(android->calls[0].args, (json{"app7", 0, path, 1, 60}));
  EXPECT_EQ(android->calls[0].signature, "(Ljava/lang/String;ILjava/lang/String;II)V");
  EXPECT_EQ(android->calls[1].signature, "(Z)V");
  // The fixture's destructor resets the flags but not this setting, so the test does it here.
  Settings::Set("voice_kit_app_id", "");
}

// ---- the bridges ----

TEST_F(RealTimeVoiceTest, OnTheDesktopEveryBridgeOperationDoesNothing) {
  // No side is installed here. The check comes first because the calls below would mean something
  // else on a phone platform.
  ASSERT_EQ(NativeBridge::Platform(), NativePlatform::Desktop);
  using G = GtVoiceRealTimeVoiceManager;
  using C = CloudVoiceRealTimeVoiceManager;
  G::initSDK("a", 0, "p", "1", "60");
  G::loginRoomWithUserId("1", "r");
  G::logout();
  G::chatMicWithMicType(true, 0);
  G::sendMessageWithType(1, "t", "u", 2, "e", "f");
  G::setUserVolumeLevel("1", 0.5);
  G::pause();
  C::resume();
  // Queries return no value instead of false or 0, so a caller can tell a missing kit from a real
  // answer.
  EXPECT_EQ(G::getCurrentMicState(), std::nullopt);
  EXPECT_EQ(C::isRecording(), std::nullopt);
  EXPECT_EQ(G::playAudio("x"), std::nullopt);
  EXPECT_EQ(C::playOnlineAudio("x"), std::nullopt);
  EXPECT_EQ(G::isPlaying(), std::nullopt);
  EXPECT_EQ(C::isRecognizeEnable(), std::nullopt);
}

TEST_F(RealTimeVoiceTest, EachPlatformGetsItsArgumentsAndSignature) {
  struct Case {
    const char* method;
    // Kept as a function so that the same row can run once against each platform.
    std::function<void()> call;
    json ios;      // the named record
    // The braces decide the JSON type: {{"userId", "5"}, {"roomId", "r"}} consists of name and
    // value pairs and becomes an object, while {"5", "r"} becomes an array. A call without
    // arguments is null on iOS and an empty array on Android.
    json android;  // the ordered arguments
    const char* signature;
  };
  using G = GtVoiceRealTimeVoiceManager;
  const Case cases[] = {
      {"logout", [] { G::logout(); }, nullptr, json::array(), "()V"},
      {"loginRoomWithUserId", [] { G::loginRoomWithUserId("5", "r"); }, {{"userId", "5"}, {"roomId", "r"}},
       {"5", "r"}, "(Ljava/lang/String;Ljava/lang/String;)V"},
      {"chatMicWithMicType", [] { G::chatMicWithMicType(true, 0); }, {{"micType", true}, {"timeLimit", 0}},
       {true, 0}, "(ZI)V"},
      {"setUserVolumeLevel", [] { G::setUserVolumeLevel("5", 0.5); }, {{"userId", "5"}, {"volumeLevel", 0.5}},
       {"5", 0.5}, "(Ljava/lang/String;F)V"},
      {"sendMessageWithType", [] { G::sendMessageWithType(1, "t", "u", 30, "a", "b"); },
       {{"msgType", 1}, {"text", "t"}, {"voiceUrl", "u"}, {"voiceDuration", 30}, {"ext1", "a"}, {"ext2", "b"}},
       {1, "t", "u", 30, "a", "b"}, "(ILjava/lang/String;Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;)V"},
      {"playAudio", [] { G::playAudio("f.amr"); }, {{"filePath", "f.amr"}}, {"f.amr"}, "(Ljava/lang/String;)I"},
      {"isRecognizeEnable", [] { G::isRecognizeEnable(); }, nullptr, json::array(), "()Z"},
  };
  for (NativePlatform platform : {NativePlatform::IOS, NativePlatform::Android}) {
    // Each install destroys the side of the pass before, so the pointer is taken anew for each
    // platform.
    RecordingNativeSide* kit = InstallNativeSide(platform);
    for (const Case& c : cases) {
      kit->calls.clear();
      c.call();
      ASSERT_EQ(kit->calls.size(), 1u) << c.method;
      EXPECT_EQ(kit->calls[0].method, c.method);
      if (platform == NativePlatform::IOS) {
        EXPECT_EQ(kit->calls[0].cls, "GtVoiceRealTimeWrapper");
        EXPECT_EQ(kit->calls[0].args, c.ios) << c.method;
      } else {
        EXPECT_EQ(kit->calls[0].cls, "org/client/voice/GtVoiceRealTimeWrapper");
        EXPECT_EQ(kit->calls[0].args, c.android) << c.method;
        EXPECT_EQ(kit->calls[0].signature, c.signature) << c.method;
      }
    }
    // Pause and resume reach the wrapper on iOS only; the mic list's query returns nothing.
    kit->calls.clear();
    G::pause();
    CloudVoiceRealTimeVoiceManager::resume();
    G::getChatMicList();
    const std::vector<std::string> want = platform == NativePlatform::IOS
                                              ? std::vector<std::string>{"pause", "resume", "getChatMicList"}
                                              : std::vector<std::string>{"getChatMicList"};
    EXPECT_EQ(kit->Methods(), want);
    // Index 1 is the resume sent through the other bridge. Both bridges record into one list, and
    // the class name tells them apart.
    if (platform == NativePlatform::IOS) { EXPECT_EQ(kit->calls[1].cls, CloudVoiceRealTimeVoiceManager::IosClass()); }
  }
}

TEST_F(RealTimeVoiceTest, CallbacksHaveTheirExactNamesAndForwardTheirReasons) {
  // A callback is found by its exact text, so this spelling is part of the contract, and the check
  // two lines down makes sure the other spelling is not registered.
  EXPECT_TRUE(NativeBridge::HasGlobal("__G__CloudVioiceRealTime__onLoginRespWithResult__"));
  EXPECT_TRUE(NativeBridge::HasGlobal("__G__GtVoiceRealTime__volumeValueChangeWithResult__"));
  EXPECT_FALSE(NativeBridge::HasGlobal("__G__CloudVoiceRealTime__onLoginRespWithResult__"));
  MakeVoice(false);
  Heard heard;
  voice().NotifyVoiceChangeCallBack(heard.fn);
  struct Case {
    const char* event;
    // An empty reason marks an event that has a registered callback but is not passed on to
    // listeners.
    std::optional<int> reason;
  } cases[] = {
      {"onLoginRespWithResult", GVoiceManager::Reason::JoinRoom},
      {"onLogoutRespWithResult", GVoiceManager::Reason::QuitRoom},
      {"onChatMicRespWithResult", GVoiceManager::Reason::OpenMic},
      {"onMsgNotify", std::nullopt},
      {"onRecordCompleteWithVoiceData", GVoiceManager::Reason::FinishRecord},
      {"onUploadCompleteWithResult", std::nullopt},
      {"onRecognizeCompleteWithResult", GVoiceManager::Reason::TextRecord},
      {"onPlayComplete", GVoiceManager::Reason::FinishPlay},
      {"onChatMicList", GVoiceManager::Reason::MicList},
      {"volumeValueChangeWithResult", std::nullopt},
  };
  // Keeps the table complete: an event added to kRealTimeVoiceEvents without a row here fails at
  // this line.
  ASSERT_EQ(std::size(cases), kRealTimeVoiceEvents.size());
  for (const Case& c : cases) {
    std::vector<std::pair<int, json>> per_prefix[2];
    const char* prefixes[] = {CloudVoiceRealTimeVoiceManager::CallbackPrefix(),
                              GtVoiceRealTimeVoiceManager::CallbackPrefix()};
    for (int p = 0; p < 2; ++p) {
      ASSERT_TRUE(NativeBridge::HasGlobal(RealTimeVoiceCallbackName(prefixes[p], c.event))) << c.event;
      // Cleared before each raise, so the copy below holds only what came through this prefix.
      heard.got.clear();
      // The result 5 is not a success, so logging in and out in the table leaves the room as it
      // was.
      RaiseVoiceAnswer(prefixes[p], c.event, {{"result", 5}, {"text", "你好"}});
      per_prefix[p] = heard.got;
    }
    // Once both are known to be equal, checking the first is enough for the lines below.
    EXPECT_EQ(per_prefix[0], per_prefix[1]) << c.event << ": the same through either bridge";
    if (c.reason) {
      ASSERT_EQ(per_prefix[0].size(), 1u) << c.event;
      EXPECT_EQ(per_prefix[0][0].first, *c.reason);
      EXPECT_EQ(per_prefix[0][0].second, (json{{"result", 5}, {"text", "你好"}}));
    } else {
      EXPECT_TRUE(per_prefix[0].empty()) << c.event << " reaches nobody";
    }
  }
}

TEST_F(RealTimeVoiceTest, AndroidAnswersAreJsonTextAndUndecodableOnesAreDropped) {
  MakeVoice(false, NativePlatform::Android);
  Heard heard;
  voice().NotifyVoiceChangeCallBack(heard.fn);
  logging::StartCapture();
  RaiseGtAnswer("onLoginRespWithResult", R"({"result": 0})");
  EXPECT_TRUE(logging::CapturedContains("登录回调"));
  EXPECT_EQ(voice().GetRoomStatus(), GVoiceManager::National);
  ASSERT_EQ(heard.got.size(), 1u);
  // Listeners get the decoded object, the same form that an iOS answer arrives in.
  EXPECT_EQ(heard.got[0].second, (json{{"result", 0}}));

  // Broken JSON, plain words, and an object that is already decoded. The last would be a valid
  // answer on iOS, but on Android only text is accepted.
  for (json bad : {json("{result: 0"), json("secret-token"), json{{"result", 0}}}) {
    RaiseGtAnswer("onLogoutRespWithResult", bad);
    RaiseVoiceAnswer(CloudVoiceRealTimeVoiceManager::CallbackPrefix(), "onLogoutRespWithResult", bad);
  }
  EXPECT_EQ(heard.got.size(), 1u) << "nothing reached the manager's listeners";
  // Had the object with result 0 been accepted as a logout, the room would now be None.
  EXPECT_EQ(voice().GetRoomStatus(), GVoiceManager::National);
  EXPECT_TRUE(logging::CapturedContains("onLogoutRespWithResult: the answer is not JSON text; dropped"));
  // The log line names the event but must not repeat the text that could not be decoded.
  EXPECT_FALSE(logging::CapturedContains("secret-token"));

  CloudVoiceRealTimeVoiceManager::initSDK("a", 0, "p/", "1", "60");
  EXPECT_TRUE(logging::CapturedContains(CloudVoiceRealTimeVoiceManager::AndroidClass()));
  logging::StopCapture();
}

}  // namespace
