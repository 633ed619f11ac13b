// The system's reasons that messages quote are English under any locale
// the environment sets (the windows' toolkit takes LC_ALL and LANG from
// it, and gettext reads LANGUAGE as well).
#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "commands/GameFile.h"
#include "core/SafeSave.h"
#include "core/SystemReason.h"
#include "program/Defaults.h"
#include "rollfiles/DiceRollFile.h"
#include "state/Globals.h"
#include "support/FakePorts.h"
#include "support/TempAppFolder.h"

namespace {

struct GermanLocaleTest : testing::Test {
    FakePorts fp;
    std::string savedLocale, savedLanguage;
    bool hadLanguage = false;
    void SetUp() override {
        savedLocale = std::setlocale(LC_ALL, nullptr);
        if (const char* l = std::getenv("LANGUAGE")) hadLanguage = true, savedLanguage = l;
        ::setenv("LANGUAGE", "de", 1);
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
            << "de_DE.UTF-8 is not installed (scripts/setup.sh installs locales-all)";
        // The system's own text is German here, or the test would prove nothing.
        ASSERT_STRNE(std::strerror(ENOENT), "No such file or directory");
    }
    void TearDown() override {
        std::setlocale(LC_ALL, savedLocale.c_str());
        if (hadLanguage) ::setenv("LANGUAGE", savedLanguage.c_str(), 1);
        else ::unsetenv("LANGUAGE");
    }
};

TEST_F(GermanLocaleTest, SystemReasonsAreEnglish) {
    const struct { int number; const char* text; } cases[] = {
        {ENOENT, "No such file or directory"},  {ENOSPC, "No space left on device"},
        {EACCES, "Permission denied"},          {EFBIG, "File too large"},
        {ELOOP, "Too many levels of symbolic links"}, {EMLINK, "Too many links"},
        {EROFS, "Read-only file system"},       {EISDIR, "Is a directory"},
    };
    for (const auto& c : cases) EXPECT_EQ(SystemReason(c.number), c.text);
}

// Messages that quote a failure quote it in English.
TEST_F(GermanLocaleTest, AFailureQuotedInAMessageIsEnglish) {
    TempAppFolder folder("german-locale");
    SetDefaultSettings();
    g.core.AppFolder = folder.dir.string() + "/";
    const std::string path = g.core.AppFolder + "gone/g.crp";
    EXPECT_FALSE(SaveGameFile(path));
    ASSERT_EQ(fp.messages.shown.size(), 1u);
    EXPECT_EQ(fp.messages.shown[0].text, path + "\r\rcould not be saved: No such file or directory.");

    SaveFailure failure;
    EXPECT_FALSE(SaveFileSafely(path, [](std::FILE*) { return true; }, &failure));
    EXPECT_EQ(failure.what, "No such file or directory");
    EXPECT_FALSE(OpenDiceRollFile(g.core.AppFolder + "gone/r.rol", 1));
    EXPECT_EQ(RollFileFailure(), "No such file or directory");
}

}  // namespace
