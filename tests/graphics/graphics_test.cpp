/*
 * Checks the shadows and the star highlight by their width, position and alpha at chosen moments.
 * The falling shadow is recomputed on request from its object's height, while the chest shadow and
 * the highlight fade by themselves as the player waits.
 */
#include "graphics/CommonGraphics.h"
#include "graphics/Highlight.h"
#include "graphics/Shadow.h"
#include "platform/display/Shapes.h"
#include "support/RuntimeTest.h"
#include "toolkit/Toolkit.h"

namespace romp {
namespace {

class GraphicsTest : public test::RuntimeTest {
protected:
    GraphicsTest() : RuntimeTest({.device = {.pixelWidth = 1024, .pixelHeight = 768}}) {}
    void TearDown() override { EXPECT_THAT(player.errors(), testing::IsEmpty()); }

    Toolkit toolkit{runtime, {}};
    CommonGraphics graphics{toolkit};
};

TEST_F(GraphicsTest, AShadowShrinksAndVanishesAsItsObjectRises) {
    const auto ball = stage.add<Circle>(300, 0, 50);
    ball->alpha = 0.5;
    Shadow shadow(
        {.shadow = graphics.createShadowGraphic(stage, {.w = 270, .alpha = 0.6}), .obj = ball, .groundY = 1000});
    // The ball's radius is 50, so a centre at 950 - gap puts its lower edge exactly gap above the
    // ground at 1000. The shadow's alpha is multiplied by the ball's, 0.6 * 0.5 = 0.3. At 200 the
    // width is down to 270 * 0.55 = 148.5 and shrinks no further; by 400 the alpha has reached
    // zero.
    for (const auto& [gap, width, alpha] : {std::tuple{0, 270.0, 0.3}, {200, 148.5, 0.3}, {400, 148.5, 0.0}}) {
        ball->y = 950 - gap;
        EXPECT_EQ(shadow.updateShadow(), gap);
        EXPECT_NEAR(shadow.graphic()->contentBounds().width(), width, 1e-6);
        EXPECT_NEAR(shadow.graphic()->alpha, alpha, 1e-6);
    }
}

TEST_F(GraphicsTest, AChestShadowFadesUpFromTheAlphaThatItWasMadeWith) {
    struct Row {
        bool isGiven;
        std::optional<double> initAlpha;
        double start;
    };
    for (const auto& [isGiven, initAlpha, start] : {Row{false, {}, 0.7}, {true, {}, 1}, {true, 0.4, 0.4}}) {
        const auto chest = stage.add<Rectangle>(500, 400, 200, 100);
        Ref<DisplayObject> given;
        if (isGiven) {
            given = graphics.createShadowGraphic(stage);
            // A given shadow starts at 1 or at initAlpha even though it arrives invisible, so its
            // own alpha must not leak into the fade.
            given->alpha = 0;
        }
        const auto shadow =
            graphics.createChestShadow({.shadow = given, .chest = chest, .finalY = 600, .initAlpha = initAlpha});
        EXPECT_NEAR(shadow->alpha, start, 1e-9);
        EXPECT_EQ(shadow->position(), (Point{500, 600}));
        player.wait(50);
        EXPECT_LE(shadow->alpha, 1);
        EXPECT_GE(shadow->alpha, start);
        player.wait(100);
        EXPECT_EQ(shadow->alpha, 1);
    }
}

TEST_F(GraphicsTest, AHighlightFadesInOnceAndAfreshAfterAHide) {
    Highlight stars(stage, {.sc = 2});
    stars.show();
    player.wait(300);
    // A repeated show in mid-fade must not start over, so full alpha is due 500 ms after the first
    // call.
    stars.show();
    player.wait(200);
    EXPECT_EQ(stars.emitter()->alpha, 1);
    stars.hide();
    player.wait(100);
    stars.show();
    EXPECT_EQ(stars.emitter()->alpha, 0);
    player.wait(500);
    EXPECT_EQ(stars.emitter()->alpha, 1);
}

}  // namespace
}  // namespace romp
