// The developer console of ClientCmdCtrl: the command line, the command table and the module
// reloads. Nothing here runs unless the development setting is on.
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "base/log.h"
#include "base/random.h"
#include "base/settings.h"
#include "base/strings.h"
#include "config/core/module_registry.h"
#include "game/activity/activity_ctrl.h"
#include "game/browse/browse_ctrl.h"
#include "game/clientcmd/client_cmd_ctrl.h"
#include "game/common/dev_access.h"
#include "game/common/xui_base_view.h"
#include "game/exchange/exchange_ctrl.h"
#include "game/guide/guide_ctrl.h"
#include "game/scene/scene.h"
#include "platform/device/platform_adapter.h"
#include "platform/host/game_scene.h"
#include "platform/host/texture_cache.h"
#include "platform/scene/director.h"
#include "platform/scene/stand_in.h"
#include "protocol/activity_msg.h"
#include "protocol/chat_msg.h"
#include "runtime/models/scene.h"
#include "runtime/net/game_net.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/view/view_manager.h"

namespace {
constexpr const char* kReloadListFile = "ReloadScript.txt";
constexpr int32_t kConsoleOpenActivityId = 17;

void NotAvailable(const std::string& name) {
  Log("[ClientCmdCtrl] console command ", name, " is not available in this client");
}

// Accepts the text only if the whole of it is one number: "1.5" gives 1.5, while "1.5x" and an
// empty argument give nothing.
std::optional<double> ParseNumber(const std::string& s) {
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

void PrintTextureListing() {
  if (TextureCache::Instance) print(TextureCache::Instance->getCachedTextureInfo());
}
}  // namespace

// Accepts only relative paths with forward slashes and plain parts. Splitting on the slash makes
// "a//b" fail on its empty part and "a/../b" on its dots. Backslashes are not examined, so the
// caller turns them into slashes first, as ReloadModule does.
bool ClientCmdCtrl::IsSafeModulePath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\0') != std::string::npos) return false;
  if (path.size() > 1 && path[1] == ':') return false;  // a drive letter
  for (const std::string& part : Split(path, "/")) {
    if (part.empty() || part == "." || part == "..") return false;
  }
  return true;
}

// Runs one console line. The first word is the command; texture, fps and the reload command are
// handled here, ahead of the table, so a table entry with one of those names would not be reached.
// An unknown name is ignored without a log line.
void ClientCmdCtrl::Cmd(const std::string& text) {
  if (text.empty()) return;
  // Stands before any parsing, so no command, built in or registered, gets past it while the
  // setting is off.
  if (!DevToolsEnabled()) {
    DebugLog("[ClientCmdCtrl] the console is off (development setting)");
    return;
  }
  // Several blanks in a row separate like one.
  std::vector<std::string> pieces;
  for (std::string& p : Split(text, " ")) {
    if (!p.empty()) pieces.push_back(std::move(p));
  }
  if (pieces.empty()) return;
  const std::string& name = pieces[0];
  std::string second = pieces.size() > 1 ? pieces[1] : std::string();
  if (name == "texture") {
    PrintTextureListing();
    return;
  }
  if (name == "fps") {
    // Anything other than "on", including no argument, hides the frame statistics.
    FrameStats::Show(second == "on");
    return;
  }
  if (name == kReloadCmd) {
    // Only the second word is passed, so a path containing a blank is cut off there.
    OnReloadScriptPath(second);
    return;
  }
  auto it = cmd_func_list.find(name);
  if (it == cmd_func_list.end()) return;
  // The remaining words are joined again with single blanks: "browse  a   b" hands "a b" to its
  // handler. A handler therefore can't see how many blanks were typed.
  std::string arg;
  for (size_t i = 1; i < pieces.size(); ++i) {
    if (i > 1) arg += ' ';
    arg += pieces[i];
  }
  // A failing command ends with its log line; it never takes the frame down.
  try {
    // Commands typed here have no connection, so the handler's connection number is 0.
    it->second(0, arg);
  } catch (const std::exception& e) {
    ErrorLog("[ClientCmdCtrl] console command ", name, " failed: ", e.what());
  }
}

// Adds a command or replaces one. A replaced command takes the new function and help but keeps its
// first place in cmd_order_, which is why the name is looked up before it is stored.
void ClientCmdCtrl::RegCmdFunc(const std::string& name, const std::string& help, CmdFunc fn) {
  if (!cmd_func_list.count(name)) cmd_order_.push_back(name);
  cmd_func_list[name] = std::move(fn);
  // The prefix is part of the stored text, so GetCmdHelp returns it too.
  cmd_help_[name] = "__" + help;
}

std::string ClientCmdCtrl::GetCmdHelp(const std::string& name) const {
  auto it = cmd_help_.find(name);
  return it == cmd_help_.end() ? std::string() : it->second;
}

// Fills the command table. Each handler receives the connection number and the rest of the line as
// one string and has to parse that string itself. On/off commands compare with exactly "on", so a
// missing or misspelt argument switches them off.
void ClientCmdCtrl::InitConsoleCmd() {
  // The returned handler keeps the bare pointer to the name, so the name has to be a string
  // literal or something else that outlives the table.
  auto unavailable = [](const char* name) { return [name](int, const std::string&) { NotAvailable(name); }; };
  // For commands that are accepted and do nothing, without the log line that the unavailable ones
  // write.
  auto nothing = [](int, const std::string&) {};
  // Wraps a function that needs a number: bad input is logged and the function is not called. The
  // name is kept as a pointer here as well.
  auto number_cmd = [](const char* name, std::function<void(double)> fn) {
    return [name, fn = std::move(fn)](int, const std::string& arg) {
      std::optional<double> v = ParseNumber(arg);
      if (!v) {
        Log("[ClientCmdCtrl] ", name, ": not a number: ", arg);
        return;
      }
      fn(*v);
    };
  };

  // The activity tips popup as the server's activity-opened notice for activity 17 opens it.
  RegCmdFunc("open", "open cmd view", [](int, const std::string&) {
    if (!ActivityCtrl::Instance) return;
    // The message is built locally and given straight to the handler, so no server is involved;
    // only the activity id is filled in.
    SCActivityCallBack msg;
    msg.nIsOpenId = kConsoleOpenActivityId;
    ActivityCtrl::Instance->OnSCActivityCallBack(msg);
  });
  RegCmdFunc("disconnect", "disconnect game server", [](int, const std::string&) {
    if (GameNet::Instance) GameNet::Instance->DisconnectGameServer();
  });
  RegCmdFunc("/gm", "gm command format \"/gm [type:text]\"", [](int, const std::string& arg) {
    // The whole argument goes out as world channel text.
    SendChannelChat(CHANNEL_TYPE::WORLD, arg);
  });
  // No screen asks another player to trade yet: the console does, by the role's name.
  RegCmdFunc("exchange", "ask a role to trade \"exchange <role name>\"", [](int, const std::string& arg) {
    if (arg.empty()) {
      Log("[ClientCmdCtrl] exchange: no role name");
      return;
    }
    ExchangeCtrl::ApplyExchange(arg);
  });
  // No screen of the game opens the lookup window yet: the console does, by the role's name.
  RegCmdFunc("browse", "look a role up \"browse <role name>\"", [](int, const std::string& arg) {
    if (arg.empty()) {
      Log("[ClientCmdCtrl] browse: no role name");
      return;
    }
    if (BrowseCtrl::Instance) BrowseCtrl::Instance->OpenBrowseView(arg);
  });
  RegCmdFunc("pos", "show role pos [on/off]", [](int, const std::string& arg) {
    if (SceneCtrlEntry::Instance) SceneCtrlEntry::Instance->SetShowRolePos(arg == "on");
  });
  // Without art every image is a stand-in; its name drawn over it is for review only.
  RegCmdFunc("imgname", "show missing image names [on/off]", [](int, const std::string& arg) {
    SetShowImageNames(arg == "on");
  });
  RegCmdFunc("effect", "flower", unavailable("effect"));
  RegCmdFunc("nodecount", "show all node count", [](int, const std::string&) {
    // The scene itself is not among its descendants, hence the added 1; without a scene the count
    // is 0.
    size_t count = GameScene::Instance ? 1 + GameScene::Instance->getDescendantCount() : 0;
    print("all_node_count:", count);
  });
  RegCmdFunc("refcount", "show reference count", unavailable("refcount"));
  RegCmdFunc("acce", "Accelerometer [on/off]", [](int, const std::string& arg) {
    if (Director::Instance) Director::Instance->GetEventDispatcher().SetAccelerometerEnabled(arg == "on");
  });
  RegCmdFunc("gc", "memory collector [count/collect/step]", unavailable("gc"));
  RegCmdFunc("zoome", "zoome", nothing);
  RegCmdFunc("wifi", "wifi state", unavailable("wifi"));
  RegCmdFunc("mem", "memory [on/off/cls/clsf]", [this](int, const std::string& arg) { MemCommand(arg); });
  RegCmdFunc("stop", "stop game", [](int, const std::string&) { NativeAdapter::getInstance()->endGame(); });
  RegCmdFunc("rolecount", "print role count", [](int, const std::string&) {
    size_t total = Scene::Instance ? Scene::Instance->GetRoleList().size() : 0;
    // Role models are not hidden yet in this client, so every role counts as shown.
    Log("========role total_count:", total, " show_count:", total);
  });
  RegCmdFunc("funopen", "force funopen", nothing);
  RegCmdFunc("funclose", "force funclose", nothing);
  RegCmdFunc("addchat", "add chat msg [count]", [this](int, const std::string& arg) { AddChatCommand(arg); });
  RegCmdFunc("gmauto", "gmauto", unavailable("gmauto"));
  RegCmdFunc("actedit", "actedit", nothing);
  RegCmdFunc("fly", "fly", nothing);
  RegCmdFunc("camera", "camera", number_cmd("camera", [](double scale) {
               Log("Camera-scale：", scale);
               if (GameScene::Instance) GameScene::Instance->GetCamera().SetScale(static_cast<float>(scale));
             }));
  RegCmdFunc("test", "test", [](int, const std::string&) {
    if (!TextureCache::Instance) return;
    std::string path = PlatformAdapter::GetCachePath() + "textInfo.txt";
    // Truncating makes each run replace the previous listing.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << TextureCache::Instance->getCachedTextureInfo();
    // Tested after the write, so a file that could not be opened is reported here too.
    if (!out) ErrorLog("[ClientCmdCtrl] cannot write ", path);
  });
  // Throws on purpose, to exercise the catch in Cmd.
  RegCmdFunc("error", "error test", [](int, const std::string&) { throw std::runtime_error("console error test"); });
  RegCmdFunc("guide", "guide test", [](int, const std::string& arg) {
    std::optional<double> id = ParseNumber(arg);
    // Converting to int and back must give the same number: 12 passes, while 12.5 becomes 12 and
    // is refused.
    if (!id || *id != static_cast<double>(static_cast<int>(*id))) {
      Log("[ClientCmdCtrl] guide: not a guide id: ", arg);
      return;
    }
    if (GuideCtrl::Instance) GuideCtrl::Instance->StartGuide(static_cast<int>(*id));
  });
  RegCmdFunc("exec", "run the command script", unavailable("exec"));
  // Reloads the modules named in the list file; the argument plays no part. The command for a
  // single path is the one Cmd handles itself.
  RegCmdFunc("rs", "reload script", [this](int conn, const std::string& arg) { OnReloadScript(conn, arg); });
  RegCmdFunc("aRide", "aRide script", unavailable("aRide"));
  RegCmdFunc("sRide", "reload script", unavailable("sRide"));
  RegCmdFunc("getAge", "getAge", unavailable("getAge"));
  RegCmdFunc("maxRole", "maxRole", [](int, const std::string& arg) {
    print("设置最大同屏人数：", arg);
    NotAvailable("maxRole");
  });
  RegCmdFunc("getAppear", "getAppear", unavailable("getAppear"));
  RegCmdFunc("createRole", "createRole",
             [this](int conn, const std::string& arg) { CreateClientObj(conn, arg); });
  RegCmdFunc("memTool", "memTool", unavailable("memTool"));
}

// Handles on, off, cls and log; other arguments do nothing. Switching on only sets the flag, while
// switching off also closes the display.
void ClientCmdCtrl::MemCommand(const std::string& arg) {
  if (arg == "on") {
    mem_info_is_open = true;
  } else if (arg == "off") {
    mem_info_is_open = false;
    CloseMemoryInfo();
  } else if (arg == "cls") {
    ClearMemory();
  } else if (arg == "log") {
    print("all_node_count:", GameScene::Instance ? 1 + GameScene::Instance->getDescendantCount() : 0);
    size_t bytes = TextureCache::Instance ? TextureCache::Instance->GetTotalBytes() : 0;
    // Whole kilobytes, rounded down: 1535 bytes print as 1.
    print("texture mem:", bytes / 1024, "KB");
  }
}

void ClientCmdCtrl::AddChatCommand(const std::string& arg) {
  if (arg == "on") {
    // A second "on" leaves the running timer alone and does not start another.
    if (chat_timer.pending()) return;
    // The quest is held by chat_timer, so resetting that member is what ends the stream of
    // messages.
    chat_timer = ScopedQuest(GlobalTimerQuest::AddRunQuest([] {
      std::string line = "我是一条系统消息:  以下是凑字数的---------------------------------------！";
      // Lengthens some of the lines at random, so the chat receives messages of differing size.
      if (RandomSource::Shared().Range(1, 2) == 2) line += "  再凑一段-----------------------------------------！";
      AddSystemMsg(line);
    }, 0.1));
  } else if (arg == "off") {
    chat_timer.Reset();
  }
}

// Reloads one module and floats its path on success; a failure shows only in the log. The slashes
// are replaced again here because ReloadModule changes its own copy of the path.
bool ClientCmdCtrl::OnReloadScriptPath(const std::string& raw) {
  if (!ReloadModule(raw)) return false;
  std::string path = raw;
  ReplaceAll(path, "\\", "/");
  // The floating label reads rich-text markup; a path is shown as plain text.
  if (SystemHint::Instance) SystemHint::Instance->FloatingLabel(RichTextUtil::EscapeRichText(path));
  return true;
}

// Reloads one module and reports whether it worked. The path is normalised first and checked
// second, so "..\x" is seen as "../x" and refused.
bool ClientCmdCtrl::ReloadModule(const std::string& raw) {
  std::string path = raw;
  ReplaceAll(path, "\\", "/");
  if (!IsSafeModulePath(path)) {
    Log("[ClientCmdCtrl] refused to reload ", path, ": not a module path inside the assets folder");
    return false;
  }
  if (!ModuleRegistry::Instance) return false;
  // The old module is dropped before the new one is asked for, and nothing here brings it back if
  // Require fails.
  ModuleRegistry::Instance->Unload(path);
  if (!ModuleRegistry::Instance->Require(path)) {
    ErrorLog("[ClientCmdCtrl] reload of ", path, " failed");
    return false;
  }
  Log("[ClientCmdCtrl] reloaded ", path);
  return true;
}

// Works through the reload list in the assets folder from top to bottom, so a module that others
// build on belongs above them. Modules reloaded before a failure stay reloaded.
void ClientCmdCtrl::OnReloadScript(int /*conn*/, const std::string& /*text*/) {
  std::string file = Settings::AssetsDir() + "/" + kReloadListFile;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log("[ClientCmdCtrl] no reload list ", file);
    return;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  // Lines end in CR LF as the list is written on the desktop; a bare LF is taken too.
  for (std::string line : Split(ss.str(), "\n")) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Splitting leaves an empty piece after a final line break; passed on, it would be refused as
    // a path and count as a failed reload.
    if (line.empty()) continue;
    if (!ReloadModule(line)) return;  // a failing module ends the reload
  }
}

// Rebuilds the open windows, apart from the main interface. Each name is looked up again and its
// view tested, so one that is gone or closed by its turn is passed over.
void ClientCmdCtrl::OnReloadScriptByOpenView() {
  if (!ViewManager::Instance) return;
  for (const std::string& name : ViewManager::Instance->GetOpenViewList()) {
    if (name == "MainUi") continue;
    BaseView* view = ViewManager::Instance->GetView(name);
    if (view && view->IsOpen()) ReleaseAndLoadByView(view);
  }
}

void ClientCmdCtrl::ReleaseAndLoadByView(BaseView* view) {
  // Views of other kinds, and a null pointer, fail the cast and are left alone.
  if (auto* xui = dynamic_cast<XuiBaseView*>(view)) xui->ReleaseAndLoadByView();
}
