/*
 * Reads small XML texts into a tree of elements, and checks that a file that is absent, cut short
 * or nested too deeply gives an empty tree and one line in the log.
 */
#include "platform/files/Xml.h"

#include <gmock/gmock.h>

#include "support/ScratchFiles.h"

namespace romp {
namespace {

TEST(Xml, ReadsElementsAttributesAndReferences) {
    const XmlElement root = parseXml(
                                "<?xml version='1.0'?>\n<all>\n <s name='a' size=\"-2\">&#233;&#x4E2D; &amp;</s>\n"
                                " <!-- no --> <s name='b'/>\n</all>")
                                .value();
    // The line breaks and spaces between the children do not count as text.
    EXPECT_EQ(root.value, "");
    ASSERT_EQ(root.child.size(), 2u);
    EXPECT_EQ(root.child[0].value, "é中 &");
    EXPECT_EQ(root.child[0].properties.at("size"), "-2");
    EXPECT_EQ(root.child[1].properties.at("name"), "b");
}

TEST(Xml, AFileThatCannotBeReadGivesAnEmptyTreeAndOneLine) {
    test::ScratchFiles scratch;
    std::string deep = "<a/>";
    // The result is well formed, 1001 elements deep, so only its depth can have it refused.
    for (int i = 0; i < 1000; ++i) {
        deep = "<a>" + deep + "</a>";
    }
    scratch.addResource("deep.xml", deep);
    scratch.addResource("cut.xml", "<all><s>text</s><s>");
    for (const char* name : {"missing.xml", "cut.xml", "deep.xml"}) {
        scratch.log.clearProblems();
        EXPECT_TRUE(loadXml(scratch.files, name).child.empty());
        EXPECT_THAT(scratch.log.problems(), testing::ElementsAre(testing::HasSubstr(name)));
    }
}

}  // namespace
}  // namespace romp
