/*
 * Captures frames drawn through masks and clipping containers and compares single pixels, and hit
 * tests, with what the mask should admit. The fixture's picture has a white, a grey and a black
 * region, so one frame shows both where the mask lies and how strongly it lets art through. The
 * coordinates of a probed pixel decide which region it tests.
 */
#include "platform/display/Mask.h"

#include "platform/display/DisplayTest.h"

namespace romp::test {
namespace {

class MaskTest : public DisplayTest {
protected:
    /// 100 by 100: white on the left; on the right grey above and black below.
    Ref<Mask> makeMask() {
        addPicture("mask.png", 100, 100, [](int x, int y) { return x < 50 ? kWhite : y < 50 ? kGrey : kBlack; });
        return std::make_shared<Mask>(runtime, "mask.png");
    }
};

TEST_F(MaskTest, ShowsByItsGreyAndHidesAllOutsideItself) {
    auto box = addBox(stage, {500, 500}, 400);
    box->setMask(makeMask());
    const Bitmap frame = display.capture();
    // The mask is centred on the box and covers 450 to 550, while the box reaches from 300 to 700.
    // So 475 falls in the white half, and 445 is a point of the box outside the mask.
    EXPECT_THAT(frame.at(475, 500), Looks(kWhite));
    EXPECT_THAT(frame.at(525, 475), Looks(kGrey));
    EXPECT_EQ(frame.at(525, 525), kBlack);
    EXPECT_EQ(frame.at(445, 500), kBlack);

    box->setMask(nullptr);
    EXPECT_EQ(display.capture().at(445, 500), kWhite);
}

TEST_F(MaskTest, PixelsAndHitTestsAgreeThroughMirroredAndTurnedChains) {
    addPicture("half.png", 100, 100, [](int x, int) { return x < 50 ? kWhite : kBlack; });
    auto group = stage.addGroup({500, 500});
    addBox(*group, {}, 2000);
    group->setMask(std::make_shared<Mask>(runtime, "half.png"));
    group->rotation = 90;
    group->yScale = -1;
    group->maskX = 100;
    group->maskScaleX = -4;
    group->maskScaleY = 2;
    // The white half spans -50 to 0 in the picture. Times -4 and plus 100 it spans 100 to 300
    // along the group's x, which the quarter turn points downwards: y 600 to 800.
    EXPECT_THAT(display.capture().at(500, 780), Looks(kWhite));

    group->maskRotation = 30;
    const Bitmap frame = display.capture();
    int open = 0, disagreeing = 0;
    for (int y = 0; y < 1000; y += 7) {
        for (int x = 0; x < 1000; x += 7) {
            const bool admitted = group->admits(group->contentToLocal({x + 0.5, y + 0.5}));
            open += admitted;
            disagreeing += admitted != (frame.at(x, y).g > 127);
        }
    }
    // The open half measures 200 by 200 and one pixel in 49 is sampled, which gives about 816.
    EXPECT_NEAR(open, 200 * 200 / 49, 15);
    EXPECT_LE(disagreeing, 3);
}

TEST_F(MaskTest, NestedMasksMultiplyAndEndWithTheirObject) {
    const auto mask = makeMask();
    auto outer = stage.addGroup({500, 500});
    outer->setMask(mask);
    addBox(*outer, {}, 400)->setMask(mask);
    addBox(*outer, {40, -40}, 10, {1, 0, 0});
    addBox(stage, {700, 700}, 10);
    const Bitmap frame = display.capture();
    // Two greys multiply to a quarter of 255. The red box passes only the outer mask: half its red
    // over the 64 below gives 128 + 32 = 160.
    EXPECT_THAT(frame.at(515, 485), Looks(rgb(64, 64, 64)));
    EXPECT_THAT(frame.at(540, 460), Looks(rgb(160, 32, 32)));
    EXPECT_EQ(frame.at(700, 700), kWhite);
}

TEST_F(MaskTest, AMissingMaskIsReportedAndHidesNothing) {
    auto box = addBox(stage, {100, 100}, 100);
    box->setMask(std::make_shared<Mask>(runtime, "gone.jpg"));
    EXPECT_EQ(display.capture().at(100, 100), kWhite);
    EXPECT_TRUE(box->admits({}));
    EXPECT_THAT(problems(), testing::ElementsAre(testing::HasSubstr("gone.jpg")));
}

TEST_F(SmallDisplayTest, AMaskKeepsItsFullSizeUnderHalfSizeArt) {
    addPicture("mask.png", 101, 101, kBlack);
    addPicture("mask-x05.png", 51, 51, kWhite);
    const Mask mask(runtime, "mask.png");
    EXPECT_EQ(mask.bounds().width(), 101);
    // A width of 101 ends at 50.5 from the centre. Twice the 51 pixels of the smaller picture
    // would be 102 and would admit 51.
    EXPECT_TRUE(mask.isOpenAt({50, 50}));
    EXPECT_FALSE(mask.isOpenAt({51, 50}));
}

TEST_F(MaskTest, AContainerClipsUprightAndTurnedAndDoesNotScaleItsChildren) {
    auto container = stage.add<Container>(100, 100);
    container->setPosition({500, 500});
    addBox(*container, {}, 1000);
    addBox(*container, {30, 0}, 10, {1, 0, 0});
    Bitmap frame = display.capture();
    EXPECT_EQ(frame.at(549, 549), kWhite);
    EXPECT_EQ(frame.at(550, 500), kBlack);

    container->size.width = 300;
    frame = display.capture();
    EXPECT_EQ(frame.at(640, 500), kWhite);
    // Had the child been scaled with its container, it would be centred on 590 and 530 would be
    // white.
    EXPECT_EQ(frame.at(530, 500), kRed);

    container->rotation = 45;
    frame = display.capture();
    // Both points lie 127 from the centre: this one along the turned width, within its 150, the
    // next along the height, beyond its 50.
    EXPECT_EQ(frame.at(590, 590), kWhite);
    EXPECT_EQ(frame.at(590, 410), kBlack);
}

}  // namespace
}  // namespace romp::test
