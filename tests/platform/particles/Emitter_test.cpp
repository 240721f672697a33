/*
 * Plays particle effects from small JSON recipes and checks them by particle count, by captured
 * pixels and by lines in the log. Each test states only its changes to a plain base recipe, which
 * is written to a scratch file and loaded by an emitter. Time passes only through tick(), thirty
 * to the second, so positions and counts can be worked out by hand. The last two tests feed in
 * mutated texts and extreme numbers, the first kind from a file that may no longer parse.
 */
#include "platform/particles/Emitter.h"

#include "platform/display/DisplayTest.h"
#include "platform/files/Json.h"
#include "platform/particles/EmitterRecipes.h"
#include "platform/scenes/SceneManager.h"

namespace romp::test {
namespace {

class EmitterTest : public DisplayTest {
protected:
    // White, so that a particle shows exactly the colour it is given.
    EmitterTest() { addPicture("dot.png", 4, 4, kWhite); }

    /// Thirty still, white particles that live a second, but for the changes.
    Json recipe(const Json::Object& changes = {}) {
        Json json = Json::Object{
            {"textureFileName", "dot.png"}, {"maxParticles", 30}, {"particleLifespan", 1}, {"startParticleSize", 20}};
        // A change replaces the base value of the same key or adds a new one.
        for (const auto& [key, value] : changes)
            json.set(key, value);
        return json;
    }

    /// Writes the file and forgets what was read of it, as a new visit would.
    void rewrite(const std::string& name, const std::string& text) {
        scratch.addResource(name, text);
        // Without this the recipes would go on answering with what was first read under that name.
        display.emitterRecipes().clear();
    }

    Ref<Emitter> addEmitter(const Json::Object& changes, Emitter::Space space = Emitter::Space::Emitter) {
        rewrite("effect.json", recipe(changes).dump());
        auto emitter = layer->add<Emitter>("effect.json", space);
        emitter->setPosition({500, 500});
        return emitter;
    }

    Ref<Group> layer = stage.addGroup();
};

TEST_F(EmitterTest, StoppingLetsParticlesFinishAndPausingFreezesThem) {
    auto emitter = addEmitter({{"speed", 100}, {"angleVariance", 180}});
    tick(15);
    // Thirty particles living one second make 30 births a second, so 15 ticks give 15. The margin
    // of one allows for rounding at the edges of a tick.
    EXPECT_NEAR(emitter->particleCount(), 15, 1);
    tick(60);
    // Births and deaths now balance, and the count stays at maxParticles.
    EXPECT_NEAR(emitter->particleCount(), 30, 1);

    emitter->pause();
    // The particles are in motion, so an equal picture after 40 ticks proves that they stood
    // still.
    const Bitmap frozen = display.capture();
    tick(40);
    EXPECT_TRUE(display.capture() == frozen);

    emitter->stop();
    tick(15);
    // Stopping also ends the pause: the particles age again, and half of them are gone after half
    // a second.
    EXPECT_NEAR(emitter->particleCount(), 15, 1);
    tick(15);
    EXPECT_EQ(emitter->particleCount(), 0);
    emitter->start();
    tick();
    EXPECT_GT(emitter->particleCount(), 0);
}

TEST_F(EmitterTest, ABurstGivesItsShareOfTheParticlesAndStopsByItself) {
    // The rate is 300 a second, so 0.1 seconds, or three ticks, bring out 30 particles and not all
    // 300.
    auto emitter = addEmitter({{"duration", 0.1}, {"maxParticles", 300}});
    // The first burst starts by itself; the loop's step calls start() for the next.
    for (int burst = 0; burst < 2; ++burst, emitter->start()) {
        tick(3);
        EXPECT_NEAR(emitter->particleCount(), 30, 1);
        EXPECT_EQ(emitter->state(), Emitter::State::Stopped);
        tick(30);
        EXPECT_EQ(emitter->particleCount(), 0);
    }
}

TEST_F(EmitterTest, AThrownParticleFallsAndChangesColourAndSize) {
    addEmitter({{"maxParticles", 1},
                {"particleLifespan", 2},
                {"angle", -90},
                {"speed", 300},
                {"gravityx", 200},
                {"finishParticleSize", 60},
                {"finishColorGreen", 0},
                {"startColorBlue", 0},
                {"finishColorBlue", 0}});
    // One second is half of the particle's life. It has risen 300 from y 500 to 200, and the
    // sideways pull has moved it 200 / 2 = 100 to x 600. Halfway values are 40 for the size, from
    // 20 to 60, and 128 for green, from 255 to 0.
    tick(30);
    const Bitmap frame = display.capture();
    EXPECT_THAT(frame.at(600, 200), Looks(rgb(255, 128, 0)));
    // All but a 40 by 40 square is black, which checks the size and that there is only one
    // particle.
    EXPECT_EQ(std::ranges::count(frame.pixels(), kBlack), 2048 * 1536 - 40 * 40);
}

TEST_F(EmitterTest, ARadialParticleSpiralsInAndAddsItsLight) {
    display.background = {0, 0, 1};
    addEmitter({{"emitterType", 1},
                {"maxParticles", 1},
                {"particleLifespan", 2},
                {"maxRadius", 300},
                {"minRadius", 100},
                {"rotatePerSecond", 90},
                {"blendFuncDestination", 1}})
        ->fill = {1, 0, 0};
    // At half its life the radius is 200, between 300 and 100, and the particle has turned by 90
    // degrees, which puts it straight below the emitter at (500, 700). Its red is added to the
    // blue background and gives magenta.
    tick(30);
    EXPECT_THAT(display.capture().at(500, 700), Looks(rgb(255, 0, 255)));
}

TEST_F(EmitterTest, ParticlesStayFixedToTheirSpace) {
    const struct {
        Emitter::Space space;
        int x, y;
    } cases[] = {
        {Emitter::Space::Emitter, 700, 800}, {Emitter::Space::Parent, 500, 800}, {Emitter::Space::Stage, 500, 500}};
    // The particle is born at (500, 500); then the emitter moves 200 right and its layer 300 down.
    // A particle in the emitter's space follows both moves, one in the parent's space only the
    // layer, and one in the stage's space neither.
    for (const auto& [space, x, y] : cases) {
        // Undoes the shift of the round before, or the expected places would be off by 300.
        layer->y = 0;
        auto emitter = addEmitter({}, space);
        tick();
        emitter->x += 200;
        layer->y += 300;
        EXPECT_THAT(display.capture().at(x, y), Looks(kWhite));
        emitter->removeSelf();
    }
}

TEST_F(EmitterTest, ADamagedFileGivesOneErrorLineAndNoParticles) {
    // In turn: cut short, not an object, too many particles, no lifespan, and a word in place of a
    // number.
    for (const std::string& text : {std::string("{"), std::string("[]"), recipe({{"maxParticles", 1e9}}).dump(),
                                    recipe({{"particleLifespan", 0}}).dump(), recipe({{"speed", "fast"}}).dump()}) {
        runtime.log().clearProblems();
        rewrite("bad.json", text);
        auto emitter = layer->add<Emitter>("bad.json");
        // Starting and ticking a broken emitter must not add a second line.
        emitter->start();
        tick(3);
        EXPECT_EQ(emitter->particleCount(), 0);
        EXPECT_THAT(problems(), testing::ElementsAre(testing::HasSubstr("bad.json"))) << text;
    }
    // The broken emitters are all still in the layer, so drawing has to cope with them too.
    display.drawOffscreen();
}

TEST_F(EmitterTest, AFileIsReadOnceAVisit) {
    struct Visit : Scene {
        explicit Visit(Ref<Group> view) : Scene(view) {
            // Three emitters share one file, so reading it for each would log three errors.
            for (int spray = 0; spray < 3; ++spray)
                sprays.push_back(view->add<Emitter>("spray.json"));
        }
        std::vector<Ref<Emitter>> sprays;
    };
    runtime.scenes().add("visit", [](Ref<Group> view) { return std::make_unique<Visit>(view); });
    // Cut short on purpose, so the first visit fails to read it.
    scratch.addResource("spray.json", "{\"maxParticles\": ");
    runtime.scenes().gotoScene("visit", SceneEffect::Fade, 0);
    tick(3);
    // Mended while the visit lasts: its later sprays stay as the file was when it began.
    scratch.addResource("spray.json", recipe().dump());
    // The failure is remembered as well: this emitter neither reads the mended file nor logs
    // again.
    layer->add<Emitter>("spray.json");
    tick(3);
    EXPECT_THAT(problems(), testing::ElementsAre("ERROR: cannot read the JSON file spray.json"));

    // Ends the visit, so that the next one reads the file afresh.
    runtime.scenes().removeAll();
    runtime.scenes().gotoScene("visit", SceneEffect::Fade, 0);
    tick(3);
    const auto& sprays = static_cast<Visit*>(runtime.scenes().getScene("visit"))->sprays;
    EXPECT_TRUE(std::ranges::all_of(sprays, [](const auto& spray) { return spray->particleCount() > 0; }));
    // Still the one line from the first visit.
    EXPECT_EQ(problems().size(), 1u);
    runtime.scenes().removeAll();
}

TEST_F(EmitterTest, AMutatedFileGivesParticlesOrOneErrorLine) {
    const std::string original = recipe({{"speed", 120},
                                         {"angleVariance", 180},
                                         {"gravityy", -40},
                                         {"duration", 0.5},
                                         {"finishParticleSize", 2},
                                         {"startColorVarianceAlpha", 0.5},
                                         {"rotationEnd", 90},
                                         {"blendFuncDestination", 1}})
                                     .dump();
    // Mostly characters that JSON itself uses, so that a fair share of the edits still parse.
    const std::string alphabet = "0123456789-.e,:{}[]\" ";
    // A fixed seed repeats the same edits on each run, and the text in the messages shows which
    // one failed.
    Random random(5);
    int loaded = 0;
    for (int round = 0; round < 150; ++round) {
        std::string text = original;
        // One to three edits, by the round's remainder: round 0 makes one, round 2 makes three.
        for (int edit = 0; edit <= round % 3; ++edit)
            text.replace(random.between(0, static_cast<int>(text.size()) - 1), random.between(0, 2),
                         random.between(0, 2), random.pick(alphabet));
        runtime.log().clearProblems();
        rewrite("mutated.json", text);
        auto emitter = layer->add<Emitter>("mutated.json");
        emitter->start();
        tick(4);
        display.drawOffscreen();
        EXPECT_LE(problems().size(), 1u) << text;
        if (problems().empty()) {
            ++loaded;
            // An edit can raise maxParticles, so the bound here is far above the recipe's 30.
            EXPECT_LE(emitter->particleCount(), 5000) << text;
        } else if (problems().front().find("mutated.json") != std::string::npos) {
            // Checked only when the line names the recipe; a problem that names something else
            // says nothing about the count.
            EXPECT_EQ(emitter->particleCount(), 0) << text;
        }
        emitter->removeSelf();
    }
    // The two bounds keep the test meaningful: some texts have to load and some have to be
    // refused.
    EXPECT_GT(loaded, 10);
    EXPECT_LT(loaded, 140);
}

TEST_F(EmitterTest, ExtremeNumbersAreHarmless) {
    constexpr const char* kKeys[] = {"particleLifespan",
                                     "particleLifespanVariance",
                                     "duration",
                                     "emitterType",
                                     "speed",
                                     "radialAcceleration",
                                     "tangentialAcceleration",
                                     "startParticleSize",
                                     "maxRadius",
                                     "startColorVarianceAlpha",
                                     "rotationEnd",
                                     "gravityy"};
    // The last value is finite as a double but too large for a float.
    constexpr double kValues[] = {0, 1, -1, 1e-300, 1e6, -1e6, 1e300};
    Random random(3);
    for (int round = 0; round < 60; ++round) {
        Json::Object changes;
        // Three changes at a time let extremes meet, such as a tiny lifespan with a huge speed.
        for (int i = 0; i < 3; ++i)
            changes.emplace_back(random.pick(kKeys), random.pick(kValues));
        auto emitter = addEmitter(changes);
        tick(4);
        display.drawOffscreen();
        // No change touches maxParticles, so 30 remains the limit; a refused recipe passes with
        // none.
        EXPECT_LE(emitter->particleCount(), 30);
        emitter->removeSelf();
    }
}

}  // namespace
}  // namespace romp::test
