/*
 * Parses JSON texts and checks what comes back: values in their written order, nulls for wrong
 * questions, and no value at all for texts that are damaged, too deep or too large.
 */
#include "platform/files/Json.h"

#include <gmock/gmock.h>

#include "support/ScratchFiles.h"

namespace romp {
namespace {

TEST(Json, ReadsAndWritesBackInOrder) {
    const std::string text = R"({"z":[1,2.5,-3,null],"a":{"yes":true,"text":"é\n\""},"none":[],"empty":{}})";
    const Json json = Json::parse(text).value();
    EXPECT_EQ(json["z"][1].number(), 2.5);
    EXPECT_EQ(json["a"]["text"].string(), "é\n\"");
    // The key z comes before a here, so a writer that sorted its keys would fail.
    EXPECT_EQ(json.dump(), text);
    EXPECT_EQ(Json::parse(json.dumpIndented()), json);
}

TEST(Json, AskingForTheWrongThingGivesNothing) {
    const Json json = Json::parse(R"({"half":1.5,"huge":1e30,"text":"7"})").value();
    EXPECT_TRUE(json["missing"][3]["deeper"].isNull());
    // None fits an integer: 1.5 has a fraction, 1e30 is beyond 64 bits and "7" is a string.
    for (const char* key : {"half", "huge", "text"}) {
        EXPECT_FALSE(json[key].integer()) << key;
        EXPECT_TRUE(json[key].elements().empty()) << key;
    }
}

TEST(Json, RefusesDamagedDeepAndHugeTexts) {
    // The last text is two bytes over kMaxBytes, as its quotes count too.
    const std::string texts[] = {"",
                                 R"({"a":)",
                                 "[1] 2",
                                 "\"\xff\"",
                                 "1e999",
                                 std::string(100'000, '[') + std::string(100'000, ']'),
                                 '"' + std::string(Json::kMaxBytes, 'x') + '"'};
    for (const std::string& text : texts) {
        EXPECT_FALSE(Json::parse(text)) << text.substr(0, 10);
    }
}

TEST(Json, NamesAFileThatItCannotLoad) {
    test::ScratchFiles scratch;
    scratch.addResource("cut.json", "[1,");
    EXPECT_FALSE(Json::load(scratch.files, "cut.json"));
    EXPECT_THAT(scratch.log.problems(), testing::ElementsAre(testing::HasSubstr("cut.json")));
}

}  // namespace
}  // namespace romp
