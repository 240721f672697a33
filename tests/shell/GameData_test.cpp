/*
 * Checks how progress is loaded, checked, saved and rescued when the file or its folder is
 * damaged. Tests put a text or an obstacle in place of progress.json, load it through a GameData,
 * and then ask a second GameData what reached the disk. A file that fails a check is set aside
 * under another name and play begins from the starting state. Saves that fail leave the coins in
 * memory, and a later save carries them all.
 */
#include "shell/GameData.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <span>
#include <stdexcept>

#include "platform/core/Random.h"
#include "platform/files/Json.h"
#include "shell/mapPlaces.h"
#include "support/ScratchFiles.h"
#include "toolkit/Settings.h"

namespace romp {
namespace {

// Passes all the checks: the current level is not above the unlocked one, and the finds stay
// within what each level has. Tests that need a bad file change one thing in it.
constexpr std::string_view kFourthLevel = R"({"unlockedLevel": 4, "currentLevel": 2, "gameComplete": false,
    "music": false, "coinsEarned": 750, "coinsToGiveAtFinalCave": 20000, "levelProgress": [0, 5, 3, 0, 0, 0, 0, 0]})";

// The value is parsed as JSON, so it must be valid JSON itself: 4 gives a number, while a string
// needs its own quotes, as in "\"4\"".
std::string withMember(std::string_view key, std::string_view value) {
    Json json = *Json::parse(kFourthLevel);
    json.set(key, *Json::parse(value));
    return json.dump();
}

class GameDataTest : public testing::Test, protected test::ScratchFiles {
protected:
    // Builds a new object each time, so its answers come from the disk and not from the memory of
    // the object under test. Loading can also write: with no file there, it saves the starting
    // state.
    GameData reload() {
        GameData data(files, settings, test::kMapPlaces);
        data.loadPersistentData();
        return data;
    }
    GameData load(std::string_view text) {
        files.write("progress.json", Folder::Documents, text);
        return reload();
    }
    std::string onDisk() const { return files.read("progress.json", Folder::Documents).value_or(""); }

    Settings settings{{}, {"none", "linux"}};
};

// An entry's number decides its level, not its position. Refused are a list of seven, one with 7
// twice, and one with a 9, which is beyond the eight levels.
TEST_F(GameDataTest, TakesTheMapsPlacesInAnyOrderButEachOnce) {
    auto reversed = test::kMapPlaces;
    std::ranges::reverse(reversed);
    EXPECT_EQ(GameData(files, settings, reversed).getLevelFileName(4), "a_natives");
    EXPECT_EQ(GameData(files, settings, reversed).getLevelPlace(2).finds, 5);

    auto twice = test::kMapPlaces;
    twice[7].number = 7;
    auto beyond = test::kMapPlaces;
    beyond[0].number = 9;
    const std::span<const LevelPlace> seven = std::span(test::kMapPlaces).first(7);
    for (const std::span<const LevelPlace> places :
         {seven, std::span<const LevelPlace>(twice), std::span<const LevelPlace>(beyond)})
        EXPECT_THROW(GameData(files, settings, places), std::invalid_argument);
}

TEST_F(GameDataTest, ARunResumesAtTheUnlockedLevelUntilTheGameIsComplete) {
    // The file says currentLevel 2 and music off, yet the run starts at level 4, the unlocked one,
    // with music on. Progress counts levels from 1, so level 3 reads the third entry, 3.
    GameData data = load(kFourthLevel);
    EXPECT_EQ(data.getCurrentLevelName(), "a_natives");
    EXPECT_EQ(data.getLevelProgress(3).earned, 3);
    EXPECT_TRUE(data.getIsLevelAccessed(4));
    EXPECT_FALSE(data.getIsLevelAccessed(5));
    EXPECT_TRUE(data.getMusicEnabled());

    data.setCurrentLevel(2);
    data.addCoinsEarned(50);
    // Counts for level 2, which already has its five finds, so the number stays at 5.
    data.incrementLevelProgress();
    EXPECT_EQ(reload().getCurrentLevel(), 4);
    EXPECT_EQ(reload().getCoinsEarned(), 800);
    EXPECT_EQ(reload().getLevelProgress(2).earned, 5);

    // From here on the chosen level survives a reload, where before the 2 had given way to 4.
    data.forceUnlockAllLevels();
    data.setCurrentLevel(3);
    EXPECT_EQ(reload().getCurrentLevel(), 3);
    EXPECT_TRUE(reload().getIsLevelAccessed(8));
}

TEST_F(GameDataTest, WinsOnlyEverOpenMoreLevelsAndNoneBeyondTheLast) {
    GameData data = load(kFourthLevel);
    // A level already passed and an unknown name both leave the unlocked level at 4.
    data.stepUnlockedLevel("a_digging");
    data.stepUnlockedLevel("a_nothing");
    EXPECT_FALSE(data.getLevelJustUnlocked());
    // A win opens the level after the one named, even with a gap: this takes 4 straight to 6.
    data.stepUnlockedLevel("a_bridge");
    EXPECT_TRUE(data.getLevelJustUnlocked());
    EXPECT_EQ(reload().getUnlockedLevel(), 6);
    data.stepUnlockedLevel("a_treasure");
    EXPECT_EQ(reload().getUnlockedLevel(), 8);
}

TEST_F(GameDataTest, AFileThatFailsAnyCheckGivesWayToTheStartingState) {
    reload();
    const std::string startingState = onDisk();
    ASSERT_EQ(Json::parse(startingState).value_or(Json())["coinsToGiveAtFinalCave"].integer(), 20000);
    // Beside broken syntax, the list holds an array where an object belongs, nesting 200,000 deep,
    // and a valid text behind 30 MiB of spaces. The rest parse but break a rule: level 9 of 8,
    // current level 5 with 4 unlocked, a complete game with levels still locked, a fraction, a
    // number too large for an integer, a negative sum, 6 finds where level 2 has 5, and seven
    // entries for eight levels.
    for (const std::string& text :
         {std::string(), std::string(kFourthLevel.substr(0, 90)), std::string("[4]"), std::string(200'000, '['),
          std::string(30 << 20, ' ') + std::string(kFourthLevel), withMember("unlockedLevel", "9"),
          withMember("unlockedLevel", "\"4\""), withMember("currentLevel", "5"), withMember("gameComplete", "true"),
          withMember("music", "null"), withMember("coinsEarned", "12.5"), withMember("coinsEarned", "1e300"),
          withMember("coinsToGiveAtFinalCave", "-1"), withMember("levelProgress", "[0, 6, 0, 0, 0, 0, 0, 0]"),
          withMember("levelProgress", "[0, 0, 0, 0, 0, 0, 0]")}) {
        log.clearProblems();
        EXPECT_EQ(load(text).getUnlockedLevel(), 1) << text.substr(0, 200);
        EXPECT_EQ(onDisk(), startingState);
        EXPECT_EQ(log.problems().size(), 1u);
    }
}

TEST_F(GameDataTest, ARejectedFileIsKeptBesideTheNewOneAndNeverOverwritten) {
    reload();
    const std::string rejected[] = {std::string(kFourthLevel.substr(0, 90)), withMember("unlockedLevel", "9")};
    for (const std::string& text : rejected)
        EXPECT_EQ(load(text).getUnlockedLevel(), 1);
    // The file is a good one by now, so this load must add neither a kept file nor a line to the
    // log.
    reload();

    std::vector<std::string> kept;
    for (const auto& file : std::filesystem::directory_iterator(paths.documents)) {
        const std::string name = file.path().filename();
        if (name.starts_with("progress.json.rejected-")) kept.push_back(*files.read(name, Folder::Documents));
    }
    // A directory iterator gives no order, so the comparison must not depend on one.
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(rejected));
    EXPECT_THAT(log.problems(), testing::ElementsAre(testing::HasSubstr("kept as progress.json.rejected-"),
                                                     testing::HasSubstr("kept as progress.json.rejected-")));
}

TEST_F(GameDataTest, WhateverHasTheNameAndCannotBeReadIsKeptBesideAndTheGameSavesAfresh) {
    namespace fs = std::filesystem;
    const fs::path saved = paths.documents + "/progress.json";
    // Opening a pipe to read normally blocks until someone writes to it, so a load that simply
    // opened the file would hang on the last case.
    const struct {
        const char* what;
        std::function<void()> make;
        fs::file_type kept;
    } cases[] = {
        {"a folder",
         [&] {
             fs::create_directories(saved);
             files.write("progress.json/inside", Folder::Documents, "kept too");
         },
         fs::file_type::directory},
        {"a link to nothing", [&] { fs::create_symlink(paths.documents + "/gone", saved); }, fs::file_type::symlink},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(saved.c_str(), 0600), 0); }, fs::file_type::fifo},
    };
    for (const auto& [what, make, kept] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(paths.documents);
        fs::create_directories(paths.documents);
        make();
        log.clearProblems();
        GameData data = reload();
        EXPECT_EQ(data.getUnlockedLevel(), 1);
        ASSERT_THAT(log.problems(),
                    testing::ElementsAre(testing::HasSubstr("cannot be read. It is kept as progress.json.rejected-")));
        const std::string keptName = log.problems()[0].substr(log.problems()[0].find("progress.json.rejected-"));
        // symlink_status looks at the link itself; status would follow it to the missing target
        // and report nothing there. The name taken from the log ends at the first space.
        EXPECT_EQ(fs::symlink_status(paths.documents + "/" + keptName.substr(0, keptName.find(' '))).type(), kept);

        data.addCoinsEarned(40);
        EXPECT_EQ(reload().getCoinsEarned(), 40);
        EXPECT_EQ(log.problems().size(), 1u);
    }
}

TEST_F(GameDataTest, ASaveThatCannotBeWrittenIsLoggedOnceForItsCauseAndEverySaveTriesAgain) {
    namespace fs = std::filesystem;
    GameData data = load(kFourthLevel);
    const std::string before = onDisk();
    // A folder under the name that saves are written to first makes each write fail, while
    // progress.json itself stays as it was.
    fs::create_directory(paths.documents + "/progress.json.new");
    for (int coin = 0; coin < 3; ++coin)
        data.addCoinsEarned(1);
    EXPECT_EQ(onDisk(), before);
    files.flush();
    EXPECT_THAT(log.problems(), testing::ElementsAre("ERROR: cannot write progress.json: Is a directory"));

    fs::remove(paths.documents + "/progress.json.new");
    // The three coins that could not be saved were kept in memory, so this save writes 750 + 3 + 1
    // = 754.
    data.addCoinsEarned(1);
    EXPECT_EQ(reload().getCoinsEarned(), 754);

    // With a link to /dev/null in the folder's place, any path below it fails, even for root, whom
    // mere permissions would not stop. The cause is a new one, so it gets a line of its own.
    fs::rename(paths.documents, paths.documents + ".away");
    fs::create_symlink("/dev/null", paths.documents);
    for (int coin = 0; coin < 3; ++coin)
        data.addCoinsEarned(1);
    EXPECT_EQ(data.getCoinsEarned(), 757);
    files.flush();
    EXPECT_THAT(log.problems(), testing::ElementsAre(testing::HasSubstr("Is a directory"),
                                                     "ERROR: cannot write progress.json: Not a directory"));
}

TEST_F(GameDataTest, AMutatedFileGivesProgressThatLoadsAgain) {
    Random random(1);
    for (int round = 0; round < 300; ++round) {
        std::string text(kFourthLevel);
        // Changes one byte, possibly into one that is not valid UTF-8. The file may then load or
        // be refused; either way, what is saved next must load to the same unlocked level. The
        // fixed seed repeats the same rounds.
        text[random.between(0, text.size() - 1)] = random.pick(std::string_view("0189-.e,[]{}\" \xff"));
        GameData data = load(text);
        data.savePersistentData();
        ASSERT_EQ(reload().getUnlockedLevel(), data.getUnlockedLevel()) << text;
    }
}

TEST_F(GameDataTest, AFailedSaveIsLoggedAndPlayGoesOn) {
    GameData data = load(kFourthLevel);
    std::filesystem::remove_all(paths.documents);
    std::filesystem::create_symlink("/dev/null", paths.documents);
    data.addCoinsEarned(1);
    EXPECT_EQ(data.getCoinsEarned(), 751);
    files.flush();
    EXPECT_EQ(log.problems().size(), 1u);
}

TEST_F(GameDataTest, KillingTheGameWhileItSavesLosesNothing) {
    int coins = load(kFourthLevel).getCoinsEarned();
    Random random(1);
    for (int round = 0; round < 60; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child must never leave this block, or it would run the remaining tests a second
        // time. Only the thread that called fork lives on in it.
        if (child == 0) {
            // A new run, with a writer of its own.
            Files own(paths, log);
            GameData data(own, settings, test::kMapPlaces);
            for (data.loadPersistentData();;)
                data.addCoinsEarned(1);
        }
        // A busy machine may take long to get the child going.
        for (int waitedMs = 0; waitedMs < 5000 && reload().getCoinsEarned() == coins; ++waitedMs)
            usleep(1000);
        // The random delay lets the kill fall at different points of a save. SIGKILL cannot be
        // caught, so the child gets no chance to finish or tidy up.
        usleep(random.between(500, 20'000));
        kill(child, SIGKILL);
        // Waits until the child is gone, so that nothing of it can still write while the file is
        // read. A damaged file would fall back to 0 coins and fail the comparison below.
        waitpid(child, nullptr, 0);
        const int now = reload().getCoinsEarned();
        ASSERT_GT(now, coins);
        coins = now;
    }
}

}  // namespace
}  // namespace romp
