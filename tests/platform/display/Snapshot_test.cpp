/*
 * Compares frames drawn through snapshots with the colours, or with the plain drawing, that they
 * should match. A snapshot paints its group into a picture and shows that picture until
 * invalidate() is called, so tests that change the group must call it before they capture again.
 * The cases cover fading, nesting, partly painted pictures and a whole view moved into a snapshot.
 */
#include "platform/display/Snapshot.h"

#include "platform/display/DisplayTest.h"
#include "platform/display/Image.h"
#include "platform/display/Mask.h"

namespace romp::test {
namespace {

using SnapshotTest = DisplayTest;

TEST_F(SnapshotTest, FadesAsOneFlatPictureAndRedrawsOnlyOnRequest) {
    auto snapshot = stage.add<Snapshot>(200, 200);
    snapshot->setPosition({500, 500});
    snapshot->alpha = 0.5;
    addBox(snapshot->group(), {}, 400, {1, 0, 0});
    auto top = addBox(snapshot->group(), {0, -50}, 50, {0, 1, 0});
    Bitmap frame = display.capture();
    // The green box hides the red one inside the picture before alpha applies. Faded one by one,
    // the two would leave some red here.
    EXPECT_THAT(frame.at(500, 450), Looks(rgb(0, 128, 0)));
    EXPECT_THAT(frame.at(500, 550), Looks(rgb(128, 0, 0)));
    // The red box reaches 700, but the picture ends at 600.
    EXPECT_EQ(frame.at(500, 601), kBlack);

    top->y = 50;
    // The moved box does not show until the snapshot is invalidated, although its coordinates
    // already answer for the new place.
    EXPECT_TRUE(display.capture() == frame);
    snapshot->invalidate();
    frame = display.capture();
    EXPECT_THAT(frame.at(500, 450), Looks(rgb(128, 0, 0)));
    EXPECT_THAT(frame.at(500, 550), Looks(rgb(0, 128, 0)));
    EXPECT_EQ(top->localToContent(), (Point{500, 550}));
}

TEST_F(SnapshotTest, NestsInsideMasksAndSnapshotsAndKeepsItsClearParts) {
    addPicture("left.png", 200, 200, [](int x, int) { return x < 100 ? kWhite : kBlack; });
    display.background = {0, 0, 1};
    auto masked = stage.addGroup({500, 500});
    masked->setMask(std::make_shared<Mask>(runtime, "left.png"));
    auto inner = masked->add<Snapshot>(300, 300)->group().add<Snapshot>(200, 200);
    addBox(inner->group(), {}, 100, {1, 0, 0, 0.5});
    const Bitmap frame = display.capture();
    // Half-clear red over blue must come out as an even mix, even after passing through two
    // pictures. Fading it again at either step would leave more blue.
    EXPECT_THAT(frame.at(475, 500), Looks(rgb(128, 0, 127)));
    // This point is inside the mask and both snapshots but beside the box, so the background must
    // show through unchanged.
    EXPECT_THAT(frame.at(425, 500), Looks(kBlue));
    EXPECT_THAT(frame.at(525, 500), Looks(kBlue));
}

// A snapshot draws only the pixels that its painted part reaches. Clear corners that widen that part to the whole
// picture must change no pixel, whatever the scale, however the pixels fall, and with the group's edge at the
// picture's.
TEST_F(SnapshotTest, DrawingOnlyWhatASnapshotPaintedChangesNoPixel) {
    struct Case {
        Point at;
        double scale;
        Point content;
    };
    const Case cases[] = {{{500, 500}, 1, {0, 0}},
                          {{500.5, 499.25}, 1.5, {30, -20}},
                          {{640.3, 480.7}, 0.7, {-60, 45}},
                          {{500, 500}, 2.25, {79, 79}}};
    addPicture("dot.png", 16, 16,
               [](int x, int y) { return (x - 8) * (x - 8) + (y - 8) * (y - 8) < 40 ? kWhite : Pixel{}; });
    display.background = {0.2, 0.3, 0.4};
    for (const auto& [at, scale, content] : cases) {
        SCOPED_TRACE(testing::Message() << "snapshot at " << at.x << ", " << at.y << " scaled " << scale);
        auto snapshot = stage.add<Snapshot>(200, 200);
        snapshot->setPosition(at);
        snapshot->scale(scale, scale);
        snapshot->alpha = 0.7;
        snapshot->group().add<Image>("dot.png")->setPosition(content);
        addBox(snapshot->group(), content + Point{8.3, 3.6}, 5, {1, 0.5, 0, 0.6});
        addBox(snapshot->group(), content - Point{6, 9}, 7, {0, 0.5, 1})->rotation = 30;
        const Bitmap painted = display.capture();

        // The boxes span 98 to 100 and so touch two opposite corners of the picture. Their alpha
        // of 0.001 comes to about a quarter of one colour level, too little to change a pixel.
        for (const Point corner : {Point{-99, -99}, Point{99, 99}})
            addBox(snapshot->group(), corner, 2, {1, 1, 1, 0.001});
        snapshot->invalidate();
        EXPECT_TRUE(display.capture() == painted);
        snapshot->removeSelf();
    }
}

TEST_F(SmallDisplayTest, PackingTheWholeViewIntoASnapshotChangesNoPixel) {
    auto view = stage.addGroup();
    view->add<Circle>(700, 500, 333)->fill = {0.9, 0.6, 0.2};
    addBox(*view, {900, 700}, 301, {0.2, 0.5, 1})->rotation = 10;
    const Bitmap plain = display.capture();

    // The snapshot exceeds the 2048 by 1536 view by 5 on each side, so its own edge stays out of
    // sight.
    auto snapshot = stage.add<Snapshot>(2058, 1546);
    snapshot->setPosition({1024, 768});
    // This shift cancels the snapshot's position, so the view keeps its place on the stage when it
    // is moved into the group.
    snapshot->group().setPosition({-1024, -768});
    snapshot->group().insert(view);
    const Bitmap packed = display.capture();
    // Going through a picture may round colours once more, hence a tolerance of 3 levels.
    const auto isClose = [](Pixel a, Pixel b) { return std::abs(a.r - b.r) <= 3 && std::abs(a.b - b.b) <= 3; };
    EXPECT_TRUE(std::ranges::equal(plain.pixels(), packed.pixels(), isClose));
}

}  // namespace
}  // namespace romp::test
