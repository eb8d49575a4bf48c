// The layering check on small planted trees: what it must refuse and what it must let pass.
#include "include_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <utility>

#include "support/net_temp_dir.h"

namespace {

namespace fs = std::filesystem;

// One planted source tree and the complaints expected of it. An empty fault list means the tree
// must pass without any complaint.
struct Case {
  const char* name;
  std::vector<std::pair<const char*, const char*>> files;  // path under src/, text
  // Matched by position, so these stand in the order CheckIncludes returns them, not the order of
  // planting: chat_msg.h is planted before chat_msg.cpp, but its fault is expected after it.
  std::vector<const char*> faults;                          // a piece of each expected line
};

// GoogleTest finds this overload by the argument's type and prints the case's name for the
// parameter, instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class IncludeCheck : public ::testing::TestWithParam<Case> {};

// Writes the case's files into a fresh temporary folder, runs the checker on its src folder and
// compares both the number and the text of the faults. A missing fault and an extra one therefore
// both fail.
TEST_P(IncludeCheck, FindsExactlyThePlantedFaults) {
  const Case& c = GetParam();
  TempDir dir;
  const fs::path src = fs::path(dir.path()) / "src";
  for (const auto& [path, text] : c.files) {
    // An output stream creates no folders, so game/bag must exist before bag_ctrl.cpp can be
    // opened in it.
    fs::create_directories((src / path).parent_path());
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // checker reads it.
    std::ofstream(src / path) << text;
  }
  const std::vector<std::string> faults = CheckIncludes(src);
  // Stops the test on a differing count, since the loop below indexes both lists with the same i.
  // The printed list shows what was found.
  ASSERT_EQ(faults.size(), c.faults.size()) << ::testing::PrintToString(faults);
  // A piece is enough: "protocol may not include platform" matches a longer line that also names
  // the two files.
  for (size_t i = 0; i < faults.size(); ++i) EXPECT_NE(faults[i].find(c.faults[i]), std::string::npos) << faults[i];
}

// Passing trees stand beside refused ones, so a checker that refuses too much fails as well. Some
// trees carry details of their own: spaces around the # of an include, a header named without its
// folder, and a bag header that points into the loop but must not be listed as part of it. The
// last argument names each test after its case, so the names must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Trees, IncludeCheck,
    ::testing::Values(
        Case{"DownwardAndBesideAreFine",
             {{"base/log.h", "#pragma once\n"},
              {"runtime/timer.h", "#include \"base/log.h\"\n#include <vector>\n"},
              {"game/bag/bag_ctrl.cpp", "#include \"runtime/timer.h\"\n#include \"game/chat/chat_ctrl.h\"\n"},
              {"game/chat/chat_ctrl.h", "#include \"game/common/base.h\"\n"},
              {"game/common/base.h", "#include \"config/table.h\"\n"},
              {"config/table.h", "#include \"table_row.h\"\n"}},
             {}},
        Case{"UpwardInclude",
             {{"base/log.h", "#pragma once\n#include \"runtime/timer.h\"\n"}, {"runtime/timer.h", "#pragma once\n"}},
             {"base/log.h includes runtime/timer.h: base may not include runtime"}},
        Case{"FrameworkIncludingAFeature",
             {{"game/common/base_view.cpp", "  #  include \"game/bag/bag_data.h\"\n"}, {"game/bag/bag_data.h", ""}},
             {"game/common/base_view.cpp includes game/bag/bag_data.h: game/common may not include game/<feature>"}},
        Case{"SidewaysInclude",
             {{"protocol/login_msg.h", "#include \"platform/net/md5.h\"\n"}, {"platform/net/md5.h", ""}},
             {"protocol may not include platform"}},
        Case{"FeatureHeadersRoundALoop",
             {{"game/chat/chat_ctrl.h", "#include \"game/gm/gm_view.h\"\n"},
              {"game/gm/gm_view.h", "#include \"game/clientcmd/cmd.h\"\n"},
              {"game/clientcmd/cmd.h", "#include \"game/chat/chat_ctrl.h\"\n"},
              {"game/bag/bag_ctrl.h", "#include \"game/chat/chat_ctrl.h\"\n"}},
             {"include cycle between folders: game/chat, game/clientcmd, game/gm; "
              "game/chat/chat_ctrl.h includes game/gm/gm_view.h"}},
        // Sources calling each other's controllers make no loop; a header closing the loop does.
        Case{"SourcesCallBothWays",
             {{"game/chat/chat_ctrl.cpp", "#include \"game/guaji/guaji_ctrl.h\"\n"},
              {"game/guaji/guaji_ctrl.cpp", "#include \"game/chat/chat_ctrl.h\"\n"},
              {"game/guaji/guaji_ctrl.h", "#pragma once\n"},
              {"game/chat/chat_ctrl.h", "#pragma once\n"}},
             {}},
        // A message header's own sources register it and compile its codec; the header itself
        // may include neither.
        Case{"MessagesRegisterFromTheirSourcesOnly",
             {{"protocol/bag_msg.cpp", "#include \"runtime/net/msg_registration.h\"\n"},
              {"protocol/bag_msg_codec.cpp", "#include \"runtime/net/msg_codec.h\"\n"},
              {"protocol/bag_msg.h", "#include \"runtime/net/msg_registration.h\"\n"},
              {"protocol/chat_msg.h", "#include \"runtime/net/msg_codec.h\"\n"},
              {"protocol/chat_msg.cpp", "#include \"runtime/net/game_net.h\"\n"},
              {"runtime/net/msg_registration.h", ""},
              {"runtime/net/msg_codec.h", ""},
              {"runtime/net/game_net.h", ""}},
             {"protocol/bag_msg.h includes runtime/net/msg_registration.h: protocol may not include runtime",
              "protocol/chat_msg.cpp includes runtime/net/game_net.h: protocol may not include runtime",
              "protocol/chat_msg.h includes runtime/net/msg_codec.h: protocol may not include runtime"}},
        Case{"FolderInNoLayer", {{"tools/x.cpp", "#include \"base/log.h\"\n"}}, {"folder tools is in no layer"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
