// Mnemonics beyond ASCII: translated labels are UTF-8, and a Cyrillic or accented letter typed
// on the keyboard chooses its item in either case.
#include <gtest/gtest.h>

#include "fpmmenu/fpm_menu_model.h"

namespace parlio {
namespace {

class KeyedMenu : public FpmMenuModel {
  public:
    void Open() {
        Layout([](std::string_view text) { return static_cast<int>(text.size()) * 6; });
        BeginTracking();
        OnWindowShown(false, false);
    }
    bool open() const { return m_nState == kFpmStateOpen; }

  protected:
    void DestroyMenuWindow() override { OnWindowDestroyed(); }
};

TEST(FpmMenuMnemonicUtf8, TheWholeCharacterAfterTheMark) {
    struct Case {
        const char* text;
        char32_t mnemonic;
    };
    const Case cases[] = {
        {"&Выход", U'В'},
        {"Сп&равка", U'р'},
        {"&Über Parlio", U'Ü'},
        {"À &propos", U'p'},
        {"&\xE2\x82\xAC uro", U'\u20AC'},      // three bytes
        {"&\xF0\x9F\x98\x80", U'\U0001F600'},  // four bytes
        {"&\xD0", 0xD0},                       // cut short: the lead byte, matching nothing typed
        {"&\xD0x", 0xD0},                      // no continuation byte
        {"&\x80", 0x80},                       // a stray continuation byte
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<std::uint32_t>(MnemonicOf(c.text)),
                  static_cast<std::uint32_t>(c.mnemonic))
            << c.text;
    }
}

TEST(FpmMenuMnemonicUtf8, TypedLettersChooseInEitherCase) {
    struct Case {
        char32_t typed;
        int result;  // 0: the menu stays open
    };
    const Case cases[] = {
        {U'в', 1}, {U'В', 1}, {U'ё', 2}, {U'Ё', 2}, {U'ü', 3}, {U'Ü', 3}, {U'é', 4},
        {U'É', 4}, {U'ы', 0}, {U'u', 0}, {U'×', 5}, {U'÷', 0},  // × and ÷ are no case pair
    };
    for (const Case& c : cases) {
        KeyedMenu menu;
        menu.AddItem(0, "&Выход", 1, kFpmNoIcon);
        menu.AddItem(0, "&Ёлка", 2, kFpmNoIcon);
        menu.AddItem(0, "&über", 3, kFpmNoIcon);
        menu.AddItem(0, "&Écrire", 4, kFpmNoIcon);
        menu.AddItem(0, "&×", 5, kFpmNoIcon);
        menu.Open();
        menu.OnChar(c.typed);
        const auto typed = static_cast<std::uint32_t>(c.typed);
        if (c.result == 0) {
            EXPECT_TRUE(menu.open()) << typed;
        } else {
            EXPECT_FALSE(menu.open()) << typed;
            EXPECT_EQ(menu.m_nResult, c.result) << typed;
        }
    }
}

}  // namespace
}  // namespace parlio
