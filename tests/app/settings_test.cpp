/*
 * Tests LoadSettings, AtoiValue and SaveOptions against FakeProfileStore, which records each write
 * in order and counts how many times the file is replaced. The default-file provider counts its
 * calls, so the tests show it is asked only when no path is stored.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "app/settings.h"
#include "fakes/fake_profile_store.h"

namespace parlio {
namespace {

using fakes::FakeProfileStore;
using Writes = std::vector<std::pair<std::string, std::string>>;

// The position starts at -99 as a marker, so a test can tell whether LoadSettings wrote it.
struct Loaded {
    QuotationSettings settings;
    int position = -99;
};

// The default quotation file hands out this path and counts how often it was asked.
struct DefaultFile {
    std::string path = "/home/me/.local/share/parlio/Parlios.txt";
    int asked = 0;
    // The lambda captures this, so the DefaultFile must outlive every call to the provider. Load's
    // local fallback lives through the whole LoadSettings call.
    DefaultQuotationFile Provider() {
        return [this] {
            ++asked;
            return path;
        };
    }
};

Loaded Load(FakeProfileStore& profile, DefaultFile* file = nullptr) {
    DefaultFile fallback;
    Loaded l;
    LoadSettings(profile, (file ? file : &fallback)->Provider(), l.settings, l.position);
    return l;
}

// On an empty profile all seven keys get their defaults, written in one replacement. LastDisplayed
// is stored as "0", but the caller's position is left as it was.
TEST(LoadSettings, EmptyProfileWritesTheSevenDefaultsInOrderInOneUpdate) {
    FakeProfileStore profile;
    DefaultFile file;
    Loaded l = Load(profile, &file);
    EXPECT_EQ(profile.replaces, 1) << "one replacement of the file, not one per key";
    EXPECT_EQ(file.asked, 1);
    EXPECT_EQ(profile.writes, (Writes{{"FilePath2", "/home/me/.local/share/parlio/Parlios.txt"},
                                      {"ClockInterval", "1200000"},
                                      {"RemainMaximizedInterval", "45000"},
                                      {"ReadSequential", "0"},
                                      {"TurnOffBeep", "0"},
                                      {"LastDisplayed", "0"},
                                      {"TextEditor", "xdg-open"}}));
    EXPECT_EQ(l.settings.FilePath, "/home/me/.local/share/parlio/Parlios.txt");
    EXPECT_EQ(l.settings.ClockInterval, 1200000);
    EXPECT_EQ(l.settings.RemainMaximizedInterval, 45000);
    EXPECT_EQ(l.settings.ReadSequential, 0);
    EXPECT_EQ(l.settings.TurnOffBeep, 0);
    EXPECT_EQ(l.settings.TextEditor, "xdg-open");
    EXPECT_EQ(l.position, -99) << "a missing position leaves the caller's value";
}

// Stored text is read like atoi: trailing letters are dropped, leading spaces skipped, and empty
// or non-numeric text gives 0. An empty TextEditor stays empty rather than taking the default.
TEST(LoadSettings, StoredValuesAreTakenAndNothingIsWritten) {
    FakeProfileStore profile;
    profile.Set("FilePath2", "/q.txt");
    profile.Set("ClockInterval", "60000abc");
    profile.Set("RemainMaximizedInterval", "  15000");
    profile.Set("ReadSequential", "none");
    profile.Set("TurnOffBeep", "");
    profile.Set("LastDisplayed", "-3");
    profile.Set("TextEditor", "");
    DefaultFile file;
    Loaded l = Load(profile, &file);
    EXPECT_TRUE(profile.writes.empty());
    EXPECT_EQ(profile.replaces, 0);
    EXPECT_EQ(file.asked, 0) << "a path the user chose leaves the default file alone";
    EXPECT_EQ(l.settings.FilePath, "/q.txt");
    EXPECT_EQ(l.settings.ClockInterval, 60000);
    EXPECT_EQ(l.settings.RemainMaximizedInterval, 15000);
    EXPECT_EQ(l.settings.ReadSequential, 0) << "lower-case none is a value, not a missing key";
    EXPECT_EQ(l.settings.TurnOffBeep, 0);
    EXPECT_EQ(l.settings.TextEditor, "");
    EXPECT_EQ(l.position, -3);
}

// Only the keys holding "NONE" in capitals get defaults, and both are written in a single
// replacement. The other five keys keep their stored "1".
TEST(LoadSettings, TheWordNoneCountsAsMissing) {
    FakeProfileStore profile;
    for (auto k : {"FilePath2", "ClockInterval", "RemainMaximizedInterval", "ReadSequential",
                   "TurnOffBeep", "LastDisplayed", "TextEditor"}) {
        profile.Set(k, "1");
    }
    profile.Set("ClockInterval", "NONE");
    profile.Set("TurnOffBeep", "NONE");
    Loaded l = Load(profile);
    EXPECT_EQ(profile.writes, (Writes{{"ClockInterval", "1200000"}, {"TurnOffBeep", "0"}}));
    EXPECT_EQ(profile.replaces, 1);
    EXPECT_EQ(l.settings.ClockInterval, 1200000);
    EXPECT_EQ(l.position, 1);
}

// A default path of more than 260 characters is used in memory, but FilePath2 is left absent in
// the store, while the other defaults are still written.
TEST(LoadSettings, TooLongDefaultPathIsUsedButNotStored) {
    FakeProfileStore profile;
    DefaultFile file;
    file.path = "/" + std::string(260, 'd') + "/parlio/Parlios.txt";
    Loaded l = Load(profile, &file);
    EXPECT_EQ(l.settings.FilePath, file.path);
    EXPECT_EQ(profile.Get("FilePath2"), "<missing>");
    EXPECT_EQ(profile.Get("ClockInterval"), "1200000") << "the other defaults are stored";
}

// Values past the int range clamp to INT_MAX or INT_MIN instead of overflowing. A sign must be
// followed directly by digits ("- 5" gives 0), and reading stops at the first non-digit ("1 2"
// gives 1).
TEST(AtoiValue, FollowsAtoiWithoutOverflow) {
    const std::pair<const char*, int> cases[] = {
        {"60000", 60000},
        {"60000abc", 60000},
        {"  \t 42", 42},
        {"-17", -17},
        {"+8", 8},
        {"", 0},
        {"abc", 0},
        {"- 5", 0},
        {"1 2", 1},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-99999999999999999999", INT_MIN},
    };
    for (auto [text, value] : cases)
        EXPECT_EQ(AtoiValue(text), value) << '"' << text << '"';
}

// SaveOptions writes six keys and leaves LastDisplayed out.
TEST(SaveOptions, WritesSixKeysInOrderInOneUpdate) {
    FakeProfileStore profile;
    // In member order: ClockInterval 120000, RemainMaximizedInterval 30000, ReadSequential 1,
    // TurnOffBeep 0, then the file path and the editor, as the expected writes show.
    QuotationSettings s{120000, 30000, 1, 0, "/q.txt", "gedit"};
    SaveOptions(profile, s);
    EXPECT_EQ(profile.replaces, 1);
    EXPECT_EQ(profile.writes, (Writes{{"FilePath2", "/q.txt"},
                                      {"ClockInterval", "120000"},
                                      {"RemainMaximizedInterval", "30000"},
                                      {"ReadSequential", "1"},
                                      {"TurnOffBeep", "0"},
                                      {"TextEditor", "gedit"}}));
}

}  // namespace
}  // namespace parlio
