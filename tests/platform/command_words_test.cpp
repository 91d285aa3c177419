#include "platform/command_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace parlio {
namespace {

TEST(CommandWords, SplitByTheUsualRulesKeepingEveryByte) {
    using Words = std::vector<std::string>;
    struct Case {
        std::string command;
        Words words;
    } cases[] = {
        {"xdg-open", {"xdg-open"}},
        {"  gedit   --new-window ", {"gedit", "--new-window"}},
        {"\"/opt/my editor/ed\" -w", {"/opt/my editor/ed", "-w"}},
        {"ed \"\"\"quoted\"\"\"", {"ed", "\"quoted\""}},
        {"", {}},
        // Bytes that are not valid UTF-8, and a no-break space (C2 A0), are parts of words.
        {"/opt/\xff\xfe/ed caf\xe9", {"/opt/\xff\xfe/ed", "caf\xe9"}},
        {"/opt/a\xc2\xa0"
         "b/ed",
         {"/opt/a\xc2\xa0"
          "b/ed"}},
        {"\"/opt/\xe9 x/ed\"", {"/opt/\xe9 x/ed"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitCommandWords(c.command), c.words) << c.command;
}

}  // namespace
}  // namespace parlio
