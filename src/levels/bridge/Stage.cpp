/*
 * Builds the scenery of the level, the volcano's entrance and the chasm with its bridge, once at
 * construction, and afterwards switches between them by visibility. Objects are registered in
 * entranceObjects, bridgeObjects and pouches as they are made, and the two setters walk those
 * lists. The geometry of the far rock, worked out in buildBridge, feeds the landing points, the
 * camera's limits and the rule for the clouds, so the bridge has to be built before any of these
 * is used. The camera and the clouds are steered through the methods at the end.
 */
#include "levels/bridge/Stage.h"

#include "game/LevelDescription.h"
#include "game/kit/LevelKit.h"
#include "graphics/CommonGraphics.h"
#include "levels/bridge/pouches.h"
#include "levels/bridge/rules.h"
#include "platform/Runtime.h"
#include "platform/display/Image.h"
#include "platform/display/Shapes.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/geometry.h"
#include "toolkit/common/tweens.h"

namespace romp::bridge {
namespace {

constexpr double kCameraDamping = 10;
constexpr double kCameraYMin = -700;
constexpr double kRockPointMargin = 400;
constexpr double kFinalRockMargin = 5;

constexpr Size kFrontPicture{1962, 1536};
// The pictures' deep blue paling upward into the sky above them; its foot runs on a little under them.
constexpr double kFrontSkyHeight = 104;
constexpr double kFrontSkyUnder = 4;
constexpr Size kCliffPicture{1643, 1537};
constexpr Size kCliffExtension{1368, 1537};
// Above the entrance's pictures, on a screen taller than they are.
constexpr Color kEntranceSky = Color::bytes(233, 253, 254);
constexpr double kEntranceZoom = 1300;
constexpr Point kEffectsAt{4, -1415};
constexpr double kFarBackY = -1125;

constexpr double kCloudsFadeMs = 2400;
constexpr double kCloudsAlpha = 0.2;

constexpr double kPouchRiseOnPlank = 122;
constexpr double kPouchRiseOnRope = 33;
// A pouch hangs 1 to 250 along from the start of its piece.
constexpr int kPouchMostAlong = 250;

Ref<Image> addPicture(Group& parent, const std::string& file, Size size, double anchorX, double anchorY,
                      Point at = {}) {
    const auto image = parent.add<Image>(kLevelDir + file, size.width, size.height);
    image->setAnchor(anchorX, anchorY);
    image->setPosition(at);
    return image;
}

Ref<Emitter> addEmitter(Group& parent, const std::string& file, Point at = {}) {
    const auto emitter = parent.add<Emitter>(file);
    emitter->setPosition(at);
    return emitter;
}

/// An opening effect that burns for a while and then dies down.
void fadeAway(Group& effects, const Ref<Emitter>& emitter, double afterMs) {
    effects.after(afterMs, [emitter] {
        common::gradualAlpha({.obj = emitter, .v1 = 0, .dur = 2000, .func = [emitter] { emitter->removeSelf(); }});
    });
}

}  // namespace

Stage::Stage(LevelContext& context)
    : level(context),
      runtime(context.runtime),
      screen(context.toolkit.screen),
      birdSheet(runtime, "s_bridge_bird_balloon_sprite"),
      bridgeSheet(runtime, "s_bridge_bridge_sprite"),
      ropesSheet(runtime, "s_bridge_ropes_sprite"),
      rocksSheet(runtime, "s_bridge_rocks"),
      sounds(context.toolkit.sounds),
      entrance(context.levelGr->addGroup()),
      view(*context.levelGr, 4),
      backGr(layer(Layer::Action).addGroup()),
      midGr(layer(Layer::Action).addGroup()),
      frontGr(layer(Layer::Action).addGroup()) {
    backGr->myName = "backGr";
    midGr->myName = "midGr";
    frontGr->myName = "frontGr";
    createEntrance();
    view.setParallax({{1, 1}, {0, 1}, {0.3, 1}, {0, 1}});
    view.damping = kCameraDamping;
    view.snapWhenFocused = false;
    buildBridge();
    createBackRocks();
    createSky();
    // Hiding these groups hides whatever is placed in them, including things added later such as
    // the pirates on the far rock.
    for (const Ref<Group>& group : {backGr, midGr, frontGr})
        bridgeObjects.push_back(group);
    // Keeps the right edge of the view 5 short of the rock's end: with the end at 10000 and a
    // screen 1000 wide, the camera stops at 9495. It needs endRock, which buildBridge fills in.
    maxXInFinalRock = endRock.rightX - screen.screenW / 2 - kFinalRockMargin;
    setCameraBounds(false);
    view.track();
    // Both scenes start hidden; the level's parts show the one they need.
    setEntranceVisible(false);
    setBridgeVisible(false);

    auto row = [](std::string id, std::string file) {
        return SoundInit{.id = std::move(id), .fileName = std::move(file), .noEcho = true};
    };
    sounds.loadSounds(kLevelDir + "mySounds/", {row("start_song", "bridge_song.mp3"),
                                                row("volcano", "volcano.mp3"),
                                                row("main_song", "main_song.mp3"),
                                                {.id = "bird_flap", .fileName = "bird.mp3"},
                                                {.id = "bird_scared", .fileName = "bird_scared.mp3"}});
}

void Stage::createEntrance() {
    Group& group = *entrance;
    group.myName = "bridgeEntrance";
    // The entrance stands on the bottom of what is visible, which lies below the content on a squarer screen.
    entranceNormalY = screen.botEdge;
    // The entrance starts 1300 too low and half as large again. Entrance brings it to
    // entranceNormalY and scale 1, either gradually or at once.
    entranceZoomY = entranceNormalY + kEntranceZoom;
    group.setPosition({screen.halfW, entranceZoomY});
    group.scale(1.5);

    const auto sky = group.add<Rectangle>(0, 0, screen.screenW * 1.2, screen.screenH * 0.7);
    sky->fill = kEntranceSky;
    sky->setAnchor(0.5, 1);
    // The plain sky ends at -1531, 5 below the top of the pictures at -1536, so no gap shows
    // between them. Being added first, it lies behind the pictures and the fade.
    sky->y = -kFrontPicture.height + 5;
    const auto fade = addPicture(group, "bridge_front_sky.png", {sky->size.width, kFrontSkyHeight}, 0.5, 1,
                                 {0, -kFrontPicture.height + kFrontSkyUnder});
    fade->myName = "bridgeFrontSky";
    // One picture is anchored at its right edge and the other at its left, so they meet at x 0,
    // the middle of the screen.
    addPicture(group, "bridge_front_left.jpg", kFrontPicture, 1, 1);
    addPicture(group, "bridge_front_right.jpg", kFrontPicture, 0, 1);

    const auto effects = group.addGroup(kEffectsAt);
    effects->after(80, [effects = effects.get()] {
        const auto smoke = addEmitter(*effects, "js_bridge_initsmoke.json");
        smoke->toBack();
        fadeAway(*effects, smoke, 5000);
    });
    addEmitter(*effects, "js_bridge_smoke_vertical.json");
    const auto lava = addEmitter(*effects, "js_bridge_lava.json");
    fadeAway(*effects, addEmitter(*effects, "js_bridge_initlava.json"), 4000);
    fadeAway(*effects, addEmitter(*effects, "js_bridge_initfire.json"), 5000);
    // The side smokes take over as the opening effects die down. They fade in from nothing and are
    // complete 9500 ms after the start.
    effects->after(4800, [effects = effects.get(), lava] {
        for (const char* file : {"js_bridge_smoke_left.json", "js_bridge_smoke_right.json"}) {
            const auto smoke = addEmitter(*effects, file, {0, -100});
            smoke->alpha = 0;
            common::gradualAlpha({.obj = smoke, .v1 = 1, .dur = 4700});
        }
        // The new smokes were added on top, so the lava is raised over them again.
        lava->toFront();
    });

    charactersFarBack = group.addGroup();
    for (const PirateRow& pirate : kPirates) {
        const auto figure =
            bridgeSheet.createSingleObj(charactersFarBack, pirate.farFigure, {pirate.farFigureX, kFarBackY});
        figure->anchorY = 1;
        // Entrance finds the figure of each pirate by this name, which must stay equal to the
        // row's farFigure.
        figure->myName = std::string(pirate.farFigure);
    }
    entranceObjects.push_back(entrance.ref());
}

void Stage::buildBridge() {
    Random& random = runtime.random();
    // Treasure slots are counted from 1, so slot 1 is entry 0 here.
    std::vector<bool> unfound;
    const TreasureMatrix matrix = level.kit.getTreasureExistenseTable();
    for (int slot = 1; slot <= level.description.place.finds; ++slot)
        unfound.push_back(matrix.allow(slot));
    const PouchSlots slots = distributePouches(unfound, random, runtime.log());

    createCliffs();

    const auto bridgeGr = backGr->addGroup({kBridgeX, kBridgeY});
    bridgeGr->myName = "bridge";
    bridge = bridgeGr;
    bridgeSheet.createSingleObj(bridgeGr, "bridge_left");
    const auto planks = bridgeGr->addGroup(kPlanksAt);
    // The ropes go into frontGr and the planks into backGr, so that the two can be layered apart.
    // Taken together, the offsets put a rope piece 17 left of its plank piece and 85 lower: -68 +
    // 51 and 76 + 9.
    const auto ropesGr = frontGr->addGroup({kBridgeX - 68, kBridgeY + 76});
    ropesSheet.createSingleObj(ropesGr, "ropes_left");
    const auto ropes = ropesGr->addGroup({kPlanksAt.x + 51, kPlanksAt.y + 9});

    const auto hangPouch = [&](Group& parent, const PouchSlot& slot, Point at) {
        // The owner is read only for a slot that is shown; this test has to stay ahead of that.
        if (!slot.show) return;
        const HangingPouch hanging = createHangingPouch();
        const auto pouch = level.kit.createTreasure(parent, {.x = at.x + random.between(1, kPouchMostAlong),
                                                             .y = at.y,
                                                             .type = TreasureType::Pouch,
                                                             .subType = TreasureSubType::Bridge,
                                                             .img = hanging.group,
                                                             .customOnTouch = hanging.dropRope});
        pouches.emplace_back(pouch, *slot.owner);
        // Registered as a bridge object too, although its owner decides in the end whether it is
        // seen.
        bridgeObjects.push_back(pouch);
    };
    // Each segment has at most one pouch on its planks and one on its ropes, at pieces drawn
    // separately. The first kSegments entries of slots serve the planks and the next kSegments the
    // ropes, so segment 2 uses entries 2 and kSegments + 2.
    for (int segment = 0; segment < kSegments; ++segment) {
        const int plankWithPouch = random.upTo(kPiecesPerSegment);
        const int ropeWithPouch = random.upTo(kPiecesPerSegment);
        for (int piece = 1; piece <= kPiecesPerSegment; ++piece) {
            // Pieces are counted from 1 and segments from 0, and the pieces run on without a gap:
            // piece 1 of segment 1 stands kPiecesPerSegment widths from the start.
            const double x = (segment * kPiecesPerSegment + piece - 1) * kPieceWidth;
            const auto plank =
                bridgeSheet.createSingleObj(planks, "bridge_piece" + std::to_string(piece), {x, piece == 1 ? 0.0 : 2});
            if (piece == plankWithPouch) hangPouch(*planks, slots[segment], {x, plank->y - kPouchRiseOnPlank});
            ropesSheet.createSingleObj(ropes, "ropes_piece" + std::to_string(piece), {x, 0});
            if (piece == ropeWithPouch) hangPouch(*ropes, slots[segment + kSegments], {x, -kPouchRiseOnRope});
        }
    }
    // One more first piece closes the row at kFlightEndX, where the right end of the bridge joins
    // on.
    bridgeSheet.createSingleObj(planks, "bridge_piece1", {kFlightEndX, 0});
    ropesSheet.createSingleObj(ropes, "ropes_piece1", {kFlightEndX, 0});
    const Point rightAt{kFlightEndX + 1577, kPlanksAt.y - 88};
    bridgeSheet.createSingleObj(bridgeGr, "bridge_right", rightAt);
    ropesSheet.createSingleObj(ropesGr, "ropes_right", {rightAt.x + 60, rightAt.y});

    // The far rock, mirrored, at the bridge's end.
    const auto rock = backGr->addGroup({kFlightEndX + 413, screen.halfH});
    rock->myName = "endRock";
    // In the mirrored group, what reaches left of the origin appears to the right of it. The
    // rock's x is therefore its left edge on screen, and the pictures are anchored at their right
    // edges.
    rock->xScale = -1;
    addPicture(*rock, "clif_left_bot.jpg", kCliffPicture, 1, 1);
    // This is -1643 - 1368 + 2 = -3009. Flipped about that point, the extension covers -3009 to
    // -1641 and overlaps the cliff by 2, which hides the seam. The second flip also cancels the
    // group's mirroring, so the extension is seen the right way round.
    const double extensionX = -kCliffPicture.width - kCliffExtension.width + 2;
    const auto extension = addPicture(*rock, "clif_bot_extension.jpg", kCliffExtension, 1, 1, {extensionX, 0});
    extension->xScale = -1;
    extension->toBack();
    // One lower than the top of the cliff picture, so that the two overlap.
    const double topY = -kCliffPicture.height + 1;
    const auto topExtension = rocksSheet.createSingleObj(rock, "clif_top_extension", {extensionX, topY});
    topExtension->setAnchor(1, 1);
    topExtension->xScale = -topExtension->xScale;
    rocksSheet.createSingleObj(rock, "clif_left_top", {0, topY})->setAnchor(1, 1);
    endRock.group = rock;
    // These points are in the coordinates of backGr, not of the mirrored rock, so positive x means
    // further right. The low landing point lies 750 left of the other one and 250 below it.
    const Point base = rock->position();
    endRock.rockPoint = base + Point{2200, -1100};
    endRock.landPoint1 = base + Point{2300, -900};
    endRock.landPoint2 = base + Point{1550, -650};
    endRock.leftX = rock->x;
    endRock.rightX = rock->x + rock->width();

    // The gem waits as a half; the whole green one lies ready at alpha 0, and the landing swaps
    // the two.
    gemGr = backGr->addGroup({rock->x + 2373, rock->y - 950});
    gemGr->myName = "gem";
    gemHalf = bridgeSheet.createSingleObj(gemGr, "gem_half", {-40, 0});
    gemGreen = level.graphics.getCommonGraphic(*gemGr, "gem_green");
    gemGreen->alpha = 0;
    // The far rock was added to backGr after the bridge, which has to be raised again to lie over
    // the rock's edge.
    bridgeGr->toFront();
}

// Returns the group to be used as the treasure's picture, along with the action to run when it is
// touched.
Stage::HangingPouch Stage::createHangingPouch() {
    const auto group = runtime.stage().addGroup();
    const auto pouch = bridgeSheet.createSingleObj(group, "pouch_hang");
    pouch->scale(1.2);
    // The rope's foot reaches 15 into the bag and is drawn behind it, so the joint doesn't show.
    const auto rope = bridgeSheet.createSingleObj(group, "pouch_rope", {0, -common::hs(*pouch) * 0.5 + 15});
    rope->anchorY = 1;
    rope->toBack();
    group->myName = "pouch_hang";
    // Only the bag flies off to the coins.
    return {group, [rope] { rope->isVisible = false; }};
}

// The near cliff uses the same pictures as the far rock but unmirrored, starting half a screen
// left of the origin.
void Stage::createCliffs() {
    const auto cliff = backGr->addGroup({-screen.halfW, screen.halfH});
    cliff->myName = "leftCliff";
    addPicture(*cliff, "clif_left_bot.jpg", kCliffPicture, 0, 1);
    rocksSheet.createSingleObj(cliff, "clif_left_top", {0, -kCliffPicture.height})->setAnchor(0, 1);
}

void Stage::createBackRocks() {
    Group& rocks = layer(Layer::BackRocks);
    // The first rock starts 1000 beyond half a screen, and the second follows 1.12 screens later:
    // on a screen 1000 wide, 1120 further on. Each has a flock 400 to its left and 900 above its
    // foot.
    double x = screen.halfW + 1000;
    for (const char* frame : {"back_rocks1", "back_rocks2"}) {
        const auto rock = rocksSheet.createSingleObj(rocks, frame, {x, screen.halfH});
        rock->scale(3);
        rock->anchorY = 1;
        const auto birds = addEmitter(rocks, "js_bridge_birds.json", {x - 400, screen.halfH - 900});
        birds->alpha = 0.5;
        bridgeObjects.push_back(rock);
        bridgeObjects.push_back(birds);
        x += screen.screenW * 1.12;
    }
}

void Stage::createSky() {
    const auto sky = ropesSheet.createSingleObj(layer(Layer::Sky), "sky_back", {screen.leftEdge, screen.halfH});
    sky->setAnchor(0, 1);
    // One small picture is stretched to 14 times its width from the lower left corner, to cover
    // the whole view.
    sky->scale(14, 2.0015);
    bridgeObjects.push_back(sky);
}

void Stage::setEntranceVisible(bool visible) {
    for (const auto& object : entranceObjects)
        object->isVisible = visible;
}

void Stage::setBridgeVisible(bool visible, std::optional<CharacterType> crossing) {
    for (const auto& object : bridgeObjects)
        object->isVisible = visible;
    // This has to follow the loop above, which sets every pouch to the same value. Only the
    // pouches of the pirate now crossing remain; with no pirate given, none is shown.
    for (const auto& [pouch, owner] : pouches)
        pouch->isVisible = visible && owner == crossing;
}

void Stage::setCameraBounds(bool lastCrossing) {
    const double excess = screen.screenH - screen.fullH;
    view.setBounds(
        {.xMin = -screen.leftEdge + 10,
         .xMax = lastCrossing ? maxXInFinalRock : endRock.rockPoint.x - screen.screenW / 2 - kRockPointMargin,
         .yMin = kCameraYMin,
         .yMax = excess > 2 ? -excess : 0});
}

void Stage::cameraToStart(bool snap) {
    // Snapping is switched on for this one move at most. It is cleared afterwards so that the
    // camera goes back to following smoothly.
    view.snapWhenFocused = snap;
    // The same x as the left limit in setCameraBounds; the two should change together.
    view.toPoint(-screen.leftEdge + 10, 0);
    view.snapWhenFocused = false;
}

void Stage::applyCloudsRule(double pirateX) {
    // The rule is told whether clouds exist, which stays true while they fade, so Fade may come up
    // again before they are gone.
    switch (cloudsChange(static_cast<bool>(clouds_), pirateX, endRock.leftX)) {
        case CloudsChange::Create:
            clouds_ = Owned<Emitter>(
                addEmitter(layer(Layer::Clouds), "js_bridge_clouds.json", {screen.rightEdge + 200, -600}));
            clouds_->alpha = kCloudsAlpha;
            // Left set from an earlier fade, this flag would keep the new clouds from ever fading.
            cloudsFading_ = false;
            break;
        case CloudsChange::Fade: removeClouds(true); break;
        case CloudsChange::None: break;
    }
}

void Stage::removeClouds(bool fading) {
    if (!clouds_) return;
    if (!fading) {
        clouds_.reset();
        return;
    }
    // A repeated request to fade changes nothing, so the rule can be applied over and over.
    if (cloudsFading_) return;
    cloudsFading_ = true;
    // The emitter is released only at the end of the fade. Until then clouds_ still holds it, and
    // no second one is made.
    common::gradualAlpha({.obj = clouds_.ref(), .v1 = 0, .dur = kCloudsFadeMs, .func = [this] { clouds_.reset(); }});
}

}  // namespace romp::bridge
