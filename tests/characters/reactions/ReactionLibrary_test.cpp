/*
 * Feeds the reaction library short texts from memory instead of files and checks what it makes of
 * them. A library gets a reader function that maps a path to a text or to nothing; load parses the
 * text, follows its "from" line to a base, and returns either a shared reaction or an error with a
 * message and a line. The tests go from the tweening of single tracks through lookups, JSON and
 * inheritance to faulty and randomly damaged input.
 */
#include "characters/reactions/ReactionLibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "characters/reactions/reactionJson.h"

namespace romp {
namespace {

using testing::HasSubstr;
using Texts = std::map<std::string, std::string>;

const std::string kRequiredParts = "bodyGr rot 1:0\nheadGr rot 1:0\n";

ReactionLibrary libraryOf(const Texts& textsById) {
    // The texts are captured by value, since callers pass temporaries that are gone before load
    // asks for a path.
    return ReactionLibrary([textsById](const std::string& path) -> std::optional<std::string> {
        for (const auto& [id, text] : textsById) {
            if (path == "code_reactions/r_" + id + ".txt") return text;
        }
        return std::nullopt;
    });
}

ReactionResult loadText(const std::string& text) {
    // The library ends with this call, so the result is handed back by value.
    return libraryOf({{"a", text}}).load("a");
}

/// One channel of a part, frame by frame.
std::vector<std::optional<double>> valuesOf(const Reaction& reaction, BodyPart part,
                                            std::optional<double> FrameRecord::*channel) {
    std::vector<std::optional<double>> values;
    for (int frame = 1; frame <= reaction.track(part).lastFrame(); ++frame) {
        const FrameRecord* record = reaction.track(part).at(frame);
        // A frame without a record and a record without this channel both come out as empty.
        values.push_back(record ? record->*channel : std::nullopt);
    }
    return values;
}

TEST(ReactionLibrary, ExpandsKeyedFramesAlongTheStraightLine) {
    // Frame 2 between 1:0 and 3:5 is 2.5. After "@" come the frames that get a record: of 1 to 6,
    // frames 3 and 4 hold 4 and 6, and 2 and 5 stay empty. Turns go the shorter way, so 170 to
    // -170 covers 20 degrees through 185, and the last key is kept as written; a y between the
    // same numbers passes through 0. Comments, blank lines and indented continuations are
    // accepted.
    const struct {
        const char* keys;
        std::optional<double> FrameRecord::*channel;
        std::vector<std::optional<double>> expected;
    } cases[] = {
        {"rot 1:0 3:5 4:-1.5", &FrameRecord::rot, {0, 2.5, 5, -1.5}},
        {"rot @1,3-4,6 1:0 6:10", &FrameRecord::rot, {0, {}, 4, 6, {}, 10}},
        {"rot 1:170 5:-170", &FrameRecord::rot, {170, 175, 180, 185, -170}},
        {"rot 1:326 3:-40 4:-284", &FrameRecord::rot, {326, 323, -40, -284}},
        {"y 1:170 3:-170", &FrameRecord::y, {170, 0, -170}},
        {"y 1:1 2:2", &FrameRecord::rot, {{}, {}}},
        {"rot 1:0 # note\r\n\n# note\n\t3:2\r\n", &FrameRecord::rot, {0, 1, 2}},
    };
    for (const auto& [keys, channel, expected] : cases) {
        const ReactionResult result = loadText(kRequiredParts + "legs[2].foot " + keys);
        ASSERT_TRUE(result.reaction) << result.error.text();
        EXPECT_EQ(valuesOf(*result.reaction, BodyPart::Leg2Foot, channel), expected) << keys;
    }
}

TEST(ReactionLibrary, FindsRecordsAndLengths) {
    // The body has records on frames 1 and 4 only, so 3 looks back to 1 and 99 to 4. The neck's
    // track reaches frame 6 and sets the length; without it the body's 4 is the longest.
    const auto reaction = loadText("bodyGr rot @1,4 1:7 4:9\nheadGr rot 1:0\nheadNeckGr rot 1:0 6:1").reaction;
    ASSERT_TRUE(reaction);
    const PartTrack& body = reaction->track(BodyPart::BodyGr);
    for (int frame : {-1, 0, 3, 5})
        EXPECT_EQ(body.at(frame), nullptr) << frame;
    EXPECT_EQ(body.findPrevAvailableFrame(0), nullptr);
    EXPECT_EQ(body.findPrevAvailableFrame(3), body.at(1));
    EXPECT_EQ(body.findPrevAvailableFrame(99), body.at(4));
    EXPECT_EQ(reaction->frames(), 6);
    EXPECT_EQ(reaction->framesWithout(BodyPart::HeadNeckGr), 4);
}

TEST(ReactionLibrary, ListsDefaultsAndBorrowedArmsButNoBorrowedLegsAsJson) {
    // The second arm repeats the first when it has no track of its own, while a leg does not. The
    // figure gets zeros on frame 1 though the text never names it, and -0 is written as 0.
    const auto reaction = loadText(kRequiredParts + "arms[1].whole rot @1,3 1:-18 3:0.1\nlegs[1].foot y 1:-0").reaction;
    ASSERT_TRUE(reaction);
    EXPECT_EQ(reactionJson(*reaction),
              R"({"frames": 3, "tracks": {"char": {"x": {"1": 0}, "y": {"1": 0}, "rot": {"1": 0}}, )"
              R"("bodyGr": {"rot": {"1": 0}}, "headGr": {"rot": {"1": 0}}, )"
              R"("arms[1].whole": {"rot": {"1": -18, "3": 0.1}}, "arms[2].whole": {"rot": {"1": -18, "3": 0.1}}, )"
              R"("legs[1].foot": {"y": {"1": 0}}}})");
}

TEST(ReactionLibrary, DerivedFileReplacesOnlyWhatItGives) {
    // The base has no headGr, yet the child loads, so the required tracks are looked for after
    // merging. The child's body turn replaces the base's as a whole: the key on frame 9 goes, and
    // the y keys leave a length of 2.
    ReactionLibrary library = libraryOf({
        {"base", "properties soft\nglobId walk\nevent 2 noteFartTime\nbodyGr y 1:1 2:2\nbodyGr rot 1:0 9:8"},
        {"child", "from base\nonCompleteDef noteFartTime\nbodyGr rot 1:5\nheadGr rot 1:0"},
        {"grandchild", "from child\nproperties useXPos\nglobId run"},
    });
    const auto child = library.load("child").reaction;
    const auto grandchild = library.load("grandchild").reaction;
    ASSERT_TRUE(child && grandchild);
    // A second load gives the very same object, not an equal copy.
    EXPECT_EQ(library.load("child").reaction, child);
    EXPECT_TRUE(child->properties().soft);
    EXPECT_EQ(child->properties().globId, "walk");

    EXPECT_FALSE(grandchild->properties().soft);
    EXPECT_TRUE(grandchild->properties().useXPos);
    EXPECT_EQ(grandchild->properties().globId, "run");
    ASSERT_EQ(grandchild->properties().events.size(), 1u);
    EXPECT_EQ(grandchild->properties().events[0].frame, 2);
    EXPECT_TRUE(grandchild->properties().onCompleteDef);
    EXPECT_EQ(grandchild->frames(), 2);
    EXPECT_EQ(*grandchild->track(BodyPart::BodyGr).at(1), (FrameRecord{.y = 1, .rot = 5}));
}

TEST(ReactionLibrary, ReportsAFaultWithItsLine) {
    // Blank and continuation lines count, so a fault two lines below the third is reported on 5. A
    // track given twice in one file is a fault, though a derived file may replace one. The text is
    // loaded as "a", so "from a" points at itself.
    const struct {
        const char* text;  // follows two good lines
        int line;
        const char* message;
    } cases[] = {
        {"tail rot 1:0", 3, "unknown part"},
        {"char z 1:0", 3, "x, y or rot"},
        {"char x", 3, "its poses"},
        {"char x @1-3", 3, "expected a frame"},
        {"headGr rot 1:1", 3, "twice"},
        {"char x 2:0", 3, "frame 1"},
        {"char x 1:0 5:1\n\n  5:2", 5, "frame order"},
        {"char x 1:0 2:nan", 3, "frame:value"},
        {"char x 1:0 2:1e300", 3, "frame:value"},
        {"char x 1:0 2:3x", 3, "frame:value"},
        {"char x 1:0 2000000000:1", 3, "expected a frame"},
        {"char x @1-4,3 1:0", 3, "must rise"},
        {"char x @1,3 1:0 2:0 3:0", 3, "not on a keyed frame"},
        {"char x @1-3 1:0 2:0", 3, "last keyed frame"},
        {"properties soft hard", 3, "unknown property"},
        {"globId walk run", 3, "one name"},
        {"event 1 sneeze", 3, "unknown action"},
        {"onCompleteDef", 3, "an action"},
        {"from ../../secret", 3, "one name"},
        {"\nfrom nobody", 4, "cannot read code_reactions/r_nobody.txt"},
        {"from a", 3, "circle"},
    };
    for (const auto& [text, line, message] : cases) {
        const ReactionResult result = loadText(kRequiredParts + text);
        EXPECT_FALSE(result.reaction) << text;
        EXPECT_THAT(result.error.text(), HasSubstr("code_reactions/r_a.txt:" + std::to_string(line) + ": ")) << text;
        EXPECT_THAT(result.error.message, HasSubstr(message)) << text;
    }
}

TEST(ReactionLibrary, RefusesWholeFilesThatCannotBePlayed) {
    // The newlines alone would be harmless blank lines, so size is what rules out "huge". The
    // reader would find a text for "../up", so the refusal has to come from the id.
    ReactionLibrary library = libraryOf({{"headless", "bodyGr rot 1:0"},
                                         {"huge", kRequiredParts + std::string(1 << 20, '\n')},
                                         {"broken", kRequiredParts + "oops"},
                                         {"heir", "from broken"},
                                         {"../up", kRequiredParts}});
    EXPECT_THAT(library.load("headless").error.text(), HasSubstr("no track for headGr"));
    EXPECT_THAT(library.load("huge").error.text(), HasSubstr("too large"));
    // The fault is reported where it stands, in the base, and not at the heir's "from" line.
    EXPECT_THAT(library.load("heir").error.text(), HasSubstr("r_broken.txt:3: "));
    EXPECT_THAT(library.load("missing").error.text(), HasSubstr("cannot read"));
    EXPECT_FALSE(library.load("../up").reaction);
}

TEST(ReactionLibrary, MutatedFilesLoadSoundlyOrNameALine) {
    const std::string original =
        "from base\nproperties soft\nglobId run\nevent 1 noteFartTime\n"
        "char y @1-3,7,9-12 1:-1 3:19.5\n  12:-59 # top\narms[2].whole rot 1:117 7:375 24:94\n";
    // The zero byte is added as a character, because a string literal would be cut off there.
    const std::string alphabet = std::string("0123456789-:,@.e# \n\xff") + '\0';
    // The fixed seed repeats the same edits on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    int loaded = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string text = original;
        // One to three edits, each taking out up to two characters and putting in up to two copies
        // of one character. At most six go in total, so the text never becomes empty and the
        // modulo below stays valid.
        for (int edit = 0; edit <= round % 3; ++edit) {
            const std::size_t place = random() % text.size();
            const std::size_t removed = random() % 3;
            const std::size_t inserted = random() % 3;
            text.replace(place, removed, inserted, alphabet[random() % alphabet.size()]);
        }
        const ReactionResult result = libraryOf({{"a", text}, {"base", kRequiredParts}}).load("a");
        if (!result.reaction) {
            EXPECT_GT(result.error.line, 0) << text;
            continue;
        }
        ++loaded;
        for (BodyPart part : kBodyParts) {
            const PartTrack& track = result.reaction->track(part);
            EXPECT_TRUE(track.empty() || track.at(1)) << text;
        }
    }
    // Guards against a test that passes because nearly every damaged text is refused.
    EXPECT_GT(loaded, 100);
}

}  // namespace
}  // namespace romp
