/*
 * Checks the pure helpers for numbers, angles, lists and vectors, which need no runtime or
 * fixture. The cases sit on the edges: crossed or equal bounds, negative input, exact halves, zero
 * and repeated elements.
 */
#include "toolkit/common/maths.h"

#include <gtest/gtest.h>

#include "toolkit/Vector2D.h"
#include "toolkit/common/angles.h"
#include "toolkit/common/lists.h"

namespace romp::common {
namespace {

TEST(Maths, ClampingAndMappingAllowCrossedAndEqualBounds) {
    EXPECT_EQ(inRange(15, 0, 10), 10);
    // With crossed bounds the first one wins.
    EXPECT_EQ(inRange(5, 8, 2), 8);
    // The value lies 600 / 1100 = 0.545 of the way; inverted, that gives 0.4 - 0.545 * 0.2 =
    // 0.291.
    EXPECT_NEAR(twoDistMatch(1000, 400, 1500, 0.2, 0.4, true), 0.291, 0.001);
    // Equal input bounds would divide by zero; the middle of the output range is given instead.
    EXPECT_EQ(twoDistMatch(5, 3, 3, 10, 20), 15);
    EXPECT_EQ(twoDistMatch(-7, 0, 10, 0, 1), 0);
    // Crossed input bounds are not interpolated, which would give 1.3; the result is the far
    // output.
    EXPECT_EQ(twoDistMatch(7, 10, 0, 1, 2), 2);
}

TEST(Maths, WrappingAndRoundingWorkBelowZero) {
    // Indices wrap into 1 to 5, not 0 to 4, so 0 becomes 5 and -11 becomes -11 + 15 = 4.
    for (const auto& [index, wrapped] : {std::pair{0, 5}, {-1, 4}, {-5, 5}, {-11, 4}, {3, 3}, {6, 1}, {10, 5}}) {
        EXPECT_EQ(normalize(index, 5), wrapped) << index;
    }
    EXPECT_EQ(roundNumber(2.5), 3);
    // Halves go up towards positive infinity, not away from zero.
    EXPECT_EQ(roundNumber(-2.5), -2);
    EXPECT_EQ(roundNumber(1.125, 2), 1.13);
    EXPECT_EQ(sign(0), 1);
    EXPECT_EQ(sign(0, true), 0);
}

TEST(Maths, DigitsColoursAndDurations) {
    // The flag puts the last digit first.
    EXPECT_EQ(extractDigitsFromNumber(1203, true), (std::vector{3, 0, 2, 1}));
    EXPECT_EQ(extractDigitsFromNumber(1203), (std::vector{1, 2, 0, 3}));
    EXPECT_EQ(extractDigitsFromNumber(0), std::vector{0});
    const Color petrol = convertColorFrom255(42, 144, 300);
    EXPECT_NEAR(petrol.r, 0.165, 1e-6);
    EXPECT_NEAR(petrol.g, 0.565, 1e-6);
    // 300 / 255 is above 1 and gets clamped.
    EXPECT_EQ(petrol.b, 1);
    // The distance is 50, and speed 10 means 100 units a second.
    EXPECT_EQ(setDuration(0, 0, 30, 40, 10), 500);
}

TEST(Maths, ABouncingValueRestsAtEachTurn) {
    // A step that would reach the bound is not taken: the value stays for one call and only the
    // direction turns.
    EXPECT_EQ(animateValue(9, 0, 10, 1, Direction::Incr), (AnimatedValue{9, Direction::Decr}));
    EXPECT_EQ(animateValue(9, 0, 10, 1, Direction::Decr), (AnimatedValue{8, Direction::Decr}));
    EXPECT_EQ(animateValue(1, 0, 10, 1, Direction::Decr), (AnimatedValue{1, Direction::Incr}));
    EXPECT_EQ(animateValue(1, 0, 10, 1, Direction::Incr), (AnimatedValue{2, Direction::Incr}));
}

TEST(Angles, WrapAndSnap) {
    EXPECT_EQ(neutralizeRotationSimple(190), -170);
    // The range includes -180 but not 180.
    EXPECT_EQ(neutralizeRotationSimple(540), -180);
    EXPECT_EQ(neutralizeRotation(-450, true), 270);
    EXPECT_EQ(closestRot({.rot = 44, .angle = 90}), 0);
    // An exact half snaps upwards.
    EXPECT_EQ(closestRot({.rot = 45, .angle = 90}), 90);
    EXPECT_EQ(closestRot({.rot = 370}), 360);
    EXPECT_EQ(closestRot({.rot = 370, .neutral = true}), 0);
    // -80 snaps to -90, which is then turned into the positive 270.
    EXPECT_EQ(closestRot({.rot = -80, .angle = 90, .positive = true}), 270);
    EXPECT_EQ(closestRot({.rot = -10, .angle = 90, .positive = true}), 0);
    EXPECT_EQ(relativeRot(10, 725), 730);
    // 725 holds two whole turns, so 10 became 730 above; 175 holds none, so -175 stays although
    // 185 would be closer.
    EXPECT_EQ(relativeRot(-175, 175), -175);
}

TEST(Angles, DirectionsOnScreen) {
    // Angle 0 points up and angles grow clockwise, with y growing downwards.
    const Point right = pointInCircle({.radius = 11, .angle = 90});
    EXPECT_NEAR(right.x, 11, 1e-9);
    EXPECT_NEAR(right.y, 0, 1e-9);
    EXPECT_NEAR(pointInCircle({.radius = 11}).y, -11, 1e-9);
    // Here angle 0 points down instead: left is 90, up is 180, and down to the right is -45. Equal
    // points give 0.
    EXPECT_NEAR(angleBetweenPoints({0, 0}, {-5, 0}), 90, 1e-9);
    EXPECT_NEAR(angleBetweenPoints({0, 0}, {5, 5}), -45, 1e-9);
    EXPECT_NEAR(angleBetweenPoints({0, 0}, {0, -5}), 180, 1e-9);
    EXPECT_EQ(angleBetweenPoints({3, 3}, {3, 3}), 0);
}

TEST(Lists, CompareWithOrWithoutOrder) {
    EXPECT_FALSE(areTablesEqual(std::vector{1, 2, 2}, std::vector{2, 1, 2}));
    EXPECT_TRUE(areTablesEqual(std::vector{1, 2, 2}, std::vector{2, 1, 2}, true));
    // Without order, repeats still count: two 2s do not match two 1s.
    EXPECT_FALSE(areTablesEqual(std::vector{1, 2, 2}, std::vector{2, 1, 1}, true));
    EXPECT_FALSE(areTablesEqual(std::vector{1}, std::vector{1, 1}));
}

TEST(Vector2D, NormalizesLimitsAndMeasures) {
    EXPECT_TRUE(Vector2D::Normalize({3, 4}).equals({0.6, 0.8}));
    // A zero vector has no direction and stays zero instead of being divided by its length.
    EXPECT_TRUE(Vector2D::Normalize({0, 0}).equals({0, 0}));
    // Only values above the limit are cut, component by component, so -10 stays.
    EXPECT_TRUE(Vector2D::Limit({7, -10}, 5).equals({5, -10}));
    EXPECT_TRUE(Vector2D::Add({1, 1}, Vector2D::Mult(Vector2D::Sub({5, 3}, {1, 1}), 0.5)).equals({3, 2}));
    EXPECT_EQ(Vector2D::Dist({1, 1}, {4, 5}), 5);
    EXPECT_EQ((Vector2D{1, 2}.dot({3, 4})), 11);
}

}  // namespace
}  // namespace romp::common
