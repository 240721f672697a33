/*
 * Tests how a sheet's JSON file becomes sprites, frame indices and size entries, and what stands
 * in for them when a file, frame or picture is unusable. A scratch resource folder holds one small
 * sheet with art in two sizes, and the tests damage or remove its files between loads. Error lines
 * are compared exactly, since much of the contract is how often a fault is told: once per damaged
 * sheet, once per SheetVisit or once per run. The last test loads the sheets that ship with the
 * game.
 */
#include "sheets/Sheet.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/display/Group.h"
#include "platform/display/render/Bitmap.h"
#include "platform/display/render/pictureFiles.h"
#include "platform/physics/Physics.h"
#include "sheets/SheetData.h"
#include "sheets/SheetShelf.h"
#include "support/ScratchFiles.h"
#include "support/ToolkitTest.h"
#include "toolkit/common/geometry.h"
#include "toolkit/widgets/layout.h"

namespace romp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Frame numbers count from 1, so "fly" shows the bird and "walk" starts with the crab. The crab is
// trimmed: 50 of its 61 units of width are in the picture, starting 3 from the left. Several
// damages below replace the first match in this text, so a value added further up can change what
// they hit.
const std::string kSheet = R"({"png": "zoo.png", "width": 2048, "height": 512,
    "frames": [{"name": "bird", "x": 1263, "y": 4, "width": 193, "height": 277},
               {"name": "crab", "x": 4, "y": 4, "width": 50, "height": 50,
                "sourceX": 3, "sourceY": 0, "sourceWidth": 61, "sourceHeight": 50}],
    "groups": {"bird": [{"name": "fly", "frames": [1], "time": 100}],
               "crab": [{"name": "walk", "frames": [2, 1], "time": 200, "loopCount": 1, "loopDirection": "bounce"}]},
    "defaultGroup": "crab",
    "sizeInfo": [{"id": "bird", "ribbonType": "large", "ribbonScaleX": 0.9, "offX": 5, "offY": -13}]})";

class SheetTest : public test::ScratchFiles, public testing::Test {
protected:
    SheetTest() {
        addResource("sheets/s_zoo.json", kSheet);
        // The pictures are blank, but their sizes agree with the sheet's 2048 x 512 and with half
        // of it for the small art set.
        EXPECT_TRUE(writePng(Bitmap(2048, 512), paths.resources + "/zoo.png"));
        EXPECT_TRUE(writePng(Bitmap(1024, 256), paths.resources + "/zoo-x05.png"));
    }

    test::ToolkitRig rig{{.resources = paths.resources}};
};

TEST_F(SheetTest, ASpriteIsAsLargeOnScreenWithEitherArtSet) {
    const auto full = Sheet(rig.runtime, "s_zoo").createSingleObj(rig.world, "bird", {7, 8});
    EXPECT_THAT((std::array{full->width(), full->xScale, full->y}), ElementsAre(193, 1, 8));

    test::ToolkitRig small({.device = test::kSmallDevice, .resources = paths.resources});
    const Sheet sheet(small.runtime, "s_zoo");
    const auto half = sheet.createSingleObj("bird");
    // The small art has half the pixels, rounded up: 193 / 2 = 96.5 becomes 97, and 277 / 2 =
    // 138.5 becomes 139. Scaled by two on screen, that gives 194 and 278, one unit more than the
    // full art.
    EXPECT_THAT((std::array{half->width(), common::ws(half), common::hs(half)}), ElementsAre(97, 194, 278));
    // The default sprite is the crab, measured by its untrimmed width: 61 becomes 31 and then 62.
    EXPECT_EQ(common::ws(sheet.createSprite()), 62);
    const SheetData& data = sheet.getSheet();
    // Positions are halved and rounded in the same way: 1263 becomes 632 and a sourceX of 3
    // becomes 2.
    EXPECT_THAT((std::array{data.frames[0].x, data.frames[1].sourceX, data.sheetContentHeight}),
                ElementsAre(632, 2, 256));
    EXPECT_THAT(small.player.errors(), testing::IsEmpty());
}

TEST_F(SheetTest, AKeyChoosesTheSequencesAndAnyOtherTheDefault) {
    const Sheet sheet(rig.runtime, "s_zoo");
    const auto bird = sheet.createSprite("bird");
    const auto crab = sheet.createSprite("octopus");
    EXPECT_EQ(bird->sequence() + crab->sequence(), "flywalk");
    EXPECT_FALSE(crab->isPlaying());
    bird->play();
    crab->play();
    // "fly" has no loop count and runs on. "walk" bounces once, from the crab to the bird and
    // back, so it has ended on the crab long before the second is over.
    rig.player.wait(1000);
    EXPECT_TRUE(bird->isPlaying() && !crab->isPlaying());
    EXPECT_EQ(crab->pictureName(), "crab");
}

TEST_F(SheetTest, AMissingNameIsReportedAndHasAFallback) {
    const Sheet sheet(rig.runtime, "s_zoo");
    EXPECT_EQ(sheet.getFrameIndex("crab"), 2);
    EXPECT_EQ(sheet.getSizeInfo("bird").offY, -13);
    // What stands in for the frame is an empty group, so callers still get an object they can
    // place.
    EXPECT_TRUE(sheet.createSingleObj(rig.world, "ship")->asGroup());
    EXPECT_EQ(sheet.getSizeInfo("ship").id, "default");
    EXPECT_THAT(rig.player.errors(), ElementsAre("ERROR: In s_zoo there is no sprite frame named\tship",
                                                 HasSubstr("called from s_zoo. An empty group is created"),
                                                 "ERROR: In s_zoo there is no sizeInfo for \tship"));
}

TEST_F(SheetTest, ADamagedFileIsNamedOnceAndDrawsNothing) {
    // In turn: broken syntax, no picture name, a frame that ends at 1963 + 193 = 2156 in a sheet
    // 2048 wide, a negative width, a third frame where there are two, a sequence without duration,
    // two frames of one name, an unknown default group, and a file cut in half.
    const std::pair<std::string, std::string> damages[] = {{"\"png\":", "\"png\""},
                                                           {"\"png\"", "\"jpg\""},
                                                           {"1263", "1963"},
                                                           {"193", "-193"},
                                                           {"[2, 1]", "[2, 3]"},
                                                           {"\"time\": 100", "\"time\": 0"},
                                                           {"\"name\": \"crab\"", "\"name\": \"bird\""},
                                                           {"Group\": \"crab\"", "Group\": \"fish\""},
                                                           {kSheet.substr(kSheet.size() / 2), ""}};
    for (const auto& [good, bad] : damages) {
        SCOPED_TRACE(bad);
        addResource("sheets/s_bad.json", std::string(kSheet).replace(kSheet.find(good), good.size(), bad));
        // Each round has to start without lines, because exactly one is expected at its end.
        rig.runtime.log().clearProblems();
        const Sheet sheet(rig.runtime, "s_bad");
        // A level asks such a sheet for dozens of frames: none of them adds a line to the one that names the file.
        EXPECT_EQ(sheet.createSingleObj("bird")->width(), 0);
        EXPECT_EQ(sheet.getFrameIndex("crab"), std::nullopt);
        EXPECT_EQ(sheet.getSizeInfo("bird").id, "default");
        sheet.createSprite()->play();
        // Nor do the bodies and rows that a level builds on what stands in for the frames, sized by them.
        const auto coconut = rig.world->addGroup();
        // The substitute has no width, so the radius is 0. A body of that size would be reported
        // on any other object, as the end of this test shows.
        const double radius = sheet.createSingleObj(coconut, "bird")->width() / 2;
        rig.runtime.physics().addBody(*coconut, BodyType::Dynamic, {{.radius = radius}});
        rig.runtime.physics().addBody(*sheet.createSprite(rig.world), BodyType::Static, {{}});
        common::repeatGraphic({.parentGr = rig.world, .getObject = sheet.spriteData("bird"), .totalWidth = 500});
        // Lets the game run on with these bodies, so that a line written during a step would be
        // found too.
        rig.player.wait(100);
        EXPECT_THAT(rig.player.errors(), ElementsAre(HasSubstr("sheets/s_bad.json")));
    }
    // A body without area on anything else is still a fault worth a line.
    rig.runtime.log().clearProblems();
    const auto empty = rig.world->addGroup();
    empty->addGroup();
    rig.runtime.physics().addBody(*empty, BodyType::Dynamic, {{.radius = 0}});
    EXPECT_THAT(rig.player.errors(), ElementsAre(HasSubstr("a shape without area")));
}

TEST_F(SheetTest, AVisitReadsEachFileOnceAndTellsOfAnUnreadableOneOnce) {
    std::vector<std::string> told;
    // Held in an optional, so that the visit can be ended in the middle of the test.
    std::optional<SheetVisit> visit(std::in_place, rig.runtime, [&](const std::string& path) { told.push_back(path); });
    const Sheet zoo(rig.runtime, "s_zoo");
    // The file on disk is damaged after its first reading. The same address of the data proves
    // that the second sheet shares them and reads nothing.
    addResource("sheets/s_zoo.json", kSheet.substr(0, kSheet.size() / 2));
    EXPECT_EQ(&Sheet(rig.runtime, "s_zoo").getSheet(), &zoo.getSheet());
    EXPECT_THAT(told, testing::IsEmpty());

    // Two parts of a level that draw from one damaged sheet; and, once it is met, a frame that another lacks.
    addResource("sheets/s_bad.json", kSheet.substr(0, kSheet.size() / 2));
    for (int part = 0; part < 2; ++part)
        EXPECT_EQ(Sheet(rig.runtime, "s_bad").createSingleObj("bird")->width(), 0);
    // The visit has already told of one fault, so the frame that is lacking here adds neither a
    // call nor a line.
    EXPECT_EQ(zoo.getFrameIndex("ship"), std::nullopt);
    EXPECT_THAT(told, ElementsAre("sheets/s_bad.json"));
    EXPECT_THAT(rig.player.errors(), ElementsAre("ERROR: cannot read the JSON file sheets/s_bad.json"));

    // The next visit reads the files anew, and so does a screen outside any.
    visit.reset();
    rig.runtime.log().clearProblems();
    const Sheet bad(rig.runtime, "s_bad");
    // s_zoo.json has been cut in half since the visit began. Now that the file is read again, the
    // damage shows.
    EXPECT_EQ(Sheet(rig.runtime, "s_zoo").getFrameIndex("bird"), std::nullopt);
    EXPECT_THAT(rig.player.errors(), ElementsAre(HasSubstr("sheets/s_bad.json"), HasSubstr("sheets/s_zoo.json")));
}

TEST_F(SheetTest, AVisitEndsAtTheFirstFrameOrPictureThatItLacksAndScreensOutsideOneSayEachOnceARun) {
    std::vector<std::string> told;
    const auto tell = [&](const std::string& what) { told.push_back(what); };
    // The first round lacks two frames, the second the picture as well. In each the first fault
    // met is told and the later ones stay silent, so the second round names the picture and not
    // the ship.
    for (const bool lacksPicture : {false, true}) {
        if (lacksPicture) std::filesystem::remove(paths.resources + "/zoo.png");
        rig.runtime.log().clearProblems();
        // Ends with the loop's body, so the second round is a visit of its own and may tell again.
        const SheetVisit visit(rig.runtime, tell);
        const Sheet zoo(rig.runtime, "s_zoo");
        zoo.createSingleObj("ship");
        zoo.createSingleObj("boat");
        EXPECT_EQ(zoo.getSizeInfo("boat").id, "default");
        EXPECT_EQ(rig.player.errors().size(), 1u);
    }
    EXPECT_THAT(told, ElementsAre("s_zoo ship", "zoo.png"));
    EXPECT_THAT(rig.player.errors(), ElementsAre("ERROR: the picture zoo.png is missing or damaged"));

    rig.runtime.log().clearProblems();
    // Outside a visit the frame and the size entry each have their own lines, but three screens
    // that ask for the same name do not repeat them. The callback is not used here, so `told`
    // keeps its two entries.
    for (int screen = 0; screen < 3; ++screen) {
        const Sheet zoo(rig.runtime, "s_zoo");
        zoo.createSingleObj("ship");
        zoo.getSizeInfo("ship");
    }
    EXPECT_THAT(rig.player.errors(), ElementsAre("ERROR: In s_zoo there is no sprite frame named\tship",
                                                 HasSubstr("called from s_zoo. An empty group is created"),
                                                 "ERROR: In s_zoo there is no sizeInfo for \tship"));
    EXPECT_THAT(told, testing::SizeIs(2));
}

using BuiltSheetsTest = test::ToolkitTest;

TEST_F(BuiltSheetsTest, EverySheetOfTheGameLoads) {
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(*runtime.files().path("sheets"))) {
        // The file's name without its extension is the name that a sheet is loaded by.
        const Sheet sheet(runtime, file.path().stem());
        EXPECT_GT(sheet.createSprite(world)->width(), 0) << sheet.name();
        // Clears away each sprite before the next sheet, so that they do not pile up in the world.
        world->removeChildren();
        player.tick();
        ++count;
    }
    // An empty folder would pass the loop without testing anything.
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace romp
