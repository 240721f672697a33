/*
 * Runs the statue puzzle from scattered pieces to the natives' alarm, as one chain in which each
 * tween, walk or timer starts the next step from its callback. Pieces are dragged from the front
 * layer into the statue's group; the seventh one settling starts the pirates' walk, and the
 * dufus's arrival starts the offer of the stone. The stone settling opens the jaws, and the jaws'
 * end completes the station. state_ moves forward only, and the star, the hints and the idle
 * pointing depend on it still being Init. A test build enters the same chain through init and
 * skips the dragging and the walk.
 */
#include "levels/natives/stations/StatueStation.h"

#include "characters/actions/cheers.h"
#include "characters/actions/frights.h"
#include "characters/actions/laugh.h"
#include "game/kit/LevelKit.h"
#include "graphics/CommonGraphics.h"
#include "levelkits/walking/invisibles.h"
#include "levels/natives/layout.h"
#include "levels/natives/stations/statueShapes.h"
#include "platform/particles/Emitter.h"
#include "toolkit/common.h"
#include "toolkit/controls/Drag.h"

namespace romp::natives {
namespace {

// The statue's foot, and the origin of nearly everything here: a piece's start is added to it, so
// the right foot first lies at 5000 + 610 = 5610, 380 - 50 = 330. A piece's place and its region
// are instead relative to the statue's group and must not have it added.
constexpr Point kStatue{StatueStation::kCenterX, 380};
constexpr double kTraceScale = 2;

// In the table's order, which is also the order in which the placed pieces stack from back to front.
constexpr PieceRow kPieces[] = {
    {"statue_feetright", {610, -50}, 0, {152, -230}, 0, 350, -400, -60},
    {"statue_feetleft", {-690, 0}, 90, {-134, -230}, -350, 0, -400, -60},
    {"statue_armright", {160, 100}, 90, {272, -375}, 100, 450, -600, -200},
    {"statue_armleft", {60, -350}, -40, {-275, -375}, -450, -100, -600, -200},
    {"statue_torso", {-640, -600}, 0, {0, -532}, -290, 290, -700, -350},
    {"statue_headtop", {-260, -300}, 3590, {0, -940}, -200, 200, -1400, -760},
    {"statue_headbot", {160, -80}, 0, {0, -718}, -200, 200, -900, -580},
};
// Shared by the turn and both moves of a placed piece, so that they end together and the callback
// on the y move finds the piece at rest.
constexpr double kSnapMs = 200;

// The box that keeps the pieces and the stone on the screen.
constexpr double kFloorBelowStatue = 392;
// Smaller than kFloorBelowStatue, and y grows downwards, so this floor is higher: 380 + 180 = 560
// against 380 + 392 = 772.
constexpr double kRaisedFloorBelowStatue = 180;
constexpr double kFloorScreens = 2;
constexpr double kFloorHeight = 100;
constexpr double kWallWidth = 500;
constexpr double kCeilingHeight = 500;
constexpr double kCeilingBelowScreenTop = 300;
constexpr double kBoxBounce = 0.2;

constexpr double kGirlFromStatue = 700;
constexpr double kDufusFromStatue = -600;
constexpr double kPositionAccuracy = 300;
constexpr double kStepMs = 500;

// The stone's place in the statue's chest.
const ValidRegion kStoneRegion{.x1 = -240, .y1 = -800, .x2 = 240, .y2 = -200};
// In the statue's own coordinates and inside kStoneRegion. The stone glides here from wherever in
// the region it was dropped.
constexpr Point kStoneInChest{3.8, -515};
constexpr double kStoneShrink = 0.78;
constexpr double kStoneSettleMs = 350;
constexpr Point kStarAtHand{240, -250};
constexpr Point kStoneShadowScale{0.5, 0.6};

// Each jaw moves by this much in opposite directions, so the gap grows by 94.
constexpr double kJawOpening = 47;
constexpr double kJawsWaitMs = 1500;
constexpr double kJawsMs = 1000;
constexpr double kTrembleDegrees = 0.2;
constexpr double kTrembleLegMs = 20;
constexpr double kAlarmMs = 500;
constexpr double kFrightMs = 130;

}  // namespace

// The offer, the drags, the tweens and the timers all capture this, so the station must stay at
// one address while they can still run. The offer's ground starts at the low floor and is raised
// later together with it.
StatueStation::StatueStation(Jungle& jungle, Ref<Group> stoneGem, Callback onAlarm)
    : Station(jungle, kCenterX),
      onAlarm_(std::move(onAlarm)),
      stoneGem_(std::move(stoneGem)),
      highlight_(*jungle.frontGroup, {.sc = 2.2}),
      // The stone lands on the floor.
      offer_(jungle.stage, jungle.crew.dufus,
             {.top = {kCenterX, kStatue.y + kFloorBelowStatue},
              .screens = kFloorScreens,
              .height = kFloorHeight,
              .filter = filters::kStatueBox},
             {.onTaken = [this] { stopHighlight(); },
              .fits = [this] { return offer_.isInRegion(); },
              .onPlaced = [this] { acceptStone(); },
              .offerAgain = [this] { offerStone(); }}) {
    // The scenery has to come first, because createPiece measures its drop regions against the
    // statue's group, which is made there.
    createScenery();
    createBox();
    for (const PieceRow& row : kPieces)
        createPiece(row);
    // Row 5 is the top of the head; checkFrame relies on the same index, so reordering the table
    // means changing both.
    const PieceRow& headTop = kPieces[5];
    // Showing the star and hiding it again leaves its emitter at 5000 - 260 - 100 = 4640, 380 -
    // 300 + 430 = 510. startHighlight falls back on that position when it is given no place.
    highlight_.show({.x = kStatue.x + headTop.start.x - 100, .y = kStatue.y + headTop.start.y + 430});
    highlight_.hide(true);
    // The pieces were added to the same layer after the star and would otherwise cover it.
    highlight_.emitter()->toFront();
}

// The order of creation is the order of drawing: the statue's shadow and the two plants beside it
// are made before the statue, so they lie behind it.
void StatueStation::createScenery() {
    const Sheet& plants = jungle_.plantsSheet;
    // Anchors an image at its bottom edge, so that its position is where it touches the ground.
    // The height takes the absolute scale: a negative scale mirrors a plant without turning it
    // upside down.
    const auto stand = [](const Ref<DisplayObject>& image, double scale = 1, double rotation = 0) {
        image->anchorY = 1;
        image->xScale *= scale;
        image->yScale *= std::abs(scale);
        image->rotation = rotation;
    };
    Group& back = *jungle_.backGroup;
    const Point cluster{kCenterX + 830, 230};
    jungle_.sandShadow(back, {1.4, 0.9})->setPosition(cluster + Point{0, 35});
    stand(plants.createSingleObj(back, "plant_red2", cluster));
    stand(plants.createSingleObj(back, "plant_red3", cluster + Point{-70, 0}));
    stand(plants.createSingleObj(back, "plant_tirq", cluster + Point{-40, 0}));
    stand(plants.createSingleObj(back, "plant_green", cluster + Point{90, 0}));

    shadow_ = jungle_.sandShadow(back, {2.4, 1.9});
    shadow_->anchorY = 1;
    shadow_->setPosition(kStatue + Point{-50, 50});
    // Stays unseen until both feet are in place; place fades it in.
    shadow_->alpha = 0;
    stand(plants.createSingleObj(back, "plant_red2", kStatue + Point{-165, -190}), 1, -25);
    stand(plants.createSingleObj(back, "plant_black", kStatue + Point{-210, -40}));

    statue_ = Owned<Group>(back.addGroup(kStatue));
    statue_->myName = "statue";
    const auto trace = jungle_.nativesSheet.createSingleObj(*statue_, "statue_trace");
    trace->anchorY = 1;
    trace->xScale *= kTraceScale;
    trace->yScale *= kTraceScale;

    // Its ground is y 560, the same height as the raised floor on which a dropped stone comes to
    // rest. The two must change together.
    stoneShadow_.emplace(ShadowParams{.shadow = jungle_.sandShadow(back, kStoneShadowScale),
                                      .obj = stoneGem_,
                                      .groundY = kStatue.y + kRaisedFloorBelowStatue});
}

// Encloses the loose pieces with a floor, two walls and a ceiling that share one filter. Only the
// floor is kept in a member, because onPuzzleTap raises it later.
void StatueStation::createBox() {
    const Screen& screen = jungle_.screen;
    box_ = Owned<Group>(jungle_.backGroup->addGroup());
    const double floorY = kStatue.y + kFloorBelowStatue;
    floor_ = addBarrier(*box_, {kCenterX, floorY}, {kFloorScreens * screen.screenW, kFloorHeight}, filters::kStatueBox,
                        2, kBoxBounce);
    const double wallTop = floorY - 2 * screen.screenH;
    // Half the screen plus half the wall, so that the wall's inner face lies on the screen's edge.
    // With a screen 2000 wide, the centre is 1000 + 250 = 1250 away and the face 1000 away.
    const double wallFromCentre = screen.screenW / 2 + kWallWidth / 2;
    for (const double side : {-1.0, 1.0}) {
        addBarrier(*box_, {kCenterX + side * wallFromCentre, wallTop}, {kWallWidth, 2 * screen.screenH},
                   filters::kStatueBox, 2, kBoxBounce);
    }
    // With a screen 1600 high this is 380 - 1600 + 300 = -920, and the barrier's y is then -1420,
    // one ceiling height further up.
    const double ceilingBottom = kStatue.y - screen.screenH + kCeilingBelowScreenTop;
    addBarrier(*box_, {kCenterX, ceilingBottom - kCeilingHeight}, {2 * screen.screenW, kCeilingHeight},
               filters::kStatueBox, 2, kBoxBounce);
}

// Builds one loose piece, with a physics body and a drag. Two of the pieces are groups, because
// they carry parts that must travel with them and change later; the rest are plain images.
void StatueStation::createPiece(const PieceRow& row) {
    Group& front = *jungle_.frontGroup;
    const Sheet& sheet = jungle_.nativesSheet;
    Ref<DisplayObject> obj;
    if (row.id == "statue_feetleft") {
        const auto group = front.addGroup();
        feetEdge_ = sheet.createSingleObj(*group, "statue_feetedge", {162, -7});
        sheet.createSingleObj(*group, row.id);
        obj = group;
    } else if (row.id == "statue_headbot") {
        const auto group = front.addGroup();
        sheet.createSingleObj(*group, row.id);
        // Made after the head and before the jaws, so that it lies between them. It stays
        // transparent until the jaws begin to part.
        gem_ = jungle_.level.graphics.getCommonGraphic(*group, "gem_yellow", {0, 18});
        gem_->alpha = 0;
        jawTop_ = sheet.createSingleObj(*group, "jaw_top", {-8, -4});
        jawBot_ = sheet.createSingleObj(*group, "jaw_bot", {-8, 54});
        obj = group;
    } else {
        obj = sheet.createSingleObj(front, row.id);
    }
    obj->myName = row.id;
    obj->setPosition(kStatue + row.start);
    obj->rotation = row.rotation;
    common::addPhBody({.obj = obj,
                       .bodyData = statueBodyData(row.id),
                       .filter = filters::kStatuePiece,
                       .density = 1,
                       .friction = 1,
                       .bounce = 0.4,
                       .linDamp = 1,
                       .angDamp = 1,
                       .fixRot = false,
                       .fixRotTouched = true});
    // The drag callbacks keep a reference to this element. A deque leaves references valid when it
    // grows at its end; a vector could move its elements and leave them dangling.
    Piece& piece = pieces_.emplace_back(Piece{.row = row, .obj = obj});
    // The region follows the statue's group, so it is compared in the same coordinates as the
    // piece's place. The right foot belongs at 152, -230 and snaps from x 0 to 350 and y -400 to
    // -60.
    piece.drag = common::addDrag(
        jungle_.level.toolkit, obj,
        {.valRegs = {{.x1 = row.x1, .y1 = row.y1, .x2 = row.x2, .y2 = row.y2, .relativeGr = statue_.ref()}},
         .keepTransitions = true,
         .touchBegan =
             [this, &piece](Point) {
                 piece.isTouched = true;
                 stopHighlight();
                 jungle_.sounds.playSound("totem_piece_pick");
             },
         .touchEnd = [this, &piece](bool) { onPieceReleased(piece); }});
}

// The touch mark is cleared whether or not the drop counts, since checkFrame takes a marked piece
// for one being dragged. After a drop outside its region the piece keeps its listener and can be
// picked up again.
void StatueStation::onPieceReleased(Piece& piece) {
    piece.isTouched = false;
    if (piece.drag->validPos() > 0) place(piece);
}

// Fixes a piece into the statue, after a good drop or straight from init in a test build. The
// reaction, or the next stage, waits until the piece has finished gliding.
void StatueStation::place(Piece& piece) {
    // Turns the pirates towards the statue, but only from more than 100 to either side. One at
    // 4850 who looks left is turned right; one at 5050 stays as they are.
    for (Walker* walker : {&girl_, &dufus_}) {
        const double fromStatue = walker->x() - kStatue.x;
        if (fromStatue < -100 && walker->side() == Side::Left) walker->turn(Side::Right);
        if (fromStatue > 100 && walker->side() == Side::Right) walker->turn(Side::Left);
    }
    // Must be set before the feet are counted and before restack, both of which look at this mark
    // and have to include the new piece.
    piece.isPlaced = true;
    if (piece.row.id.starts_with("statue_feet")) {
        const bool areBothFeetPlaced = std::ranges::count_if(pieces_, [](const Piece& p) {
                                           return p.isPlaced && p.row.id.starts_with("statue_feet");
                                       }) == 2;
        if (areBothFeetPlaced) {
            feetEdge_->isVisible = false;
            common::gradualAlpha({.obj = shadow_, .v1 = 1, .dur = 120, .transIndex = 1});
        }
    }
    // A placed piece can't be dragged again, which also keeps placedCount_ from counting it twice.
    common::removeTouchListener(piece.obj);
    ++placedCount_;
    jungle_.sounds.playSound("totem_piece_placed");

    DisplayObject& obj = *piece.obj;
    // Has to be worked out while the piece is still in its old parent. Inserting it first would
    // change the meaning of its coordinates, and it would jump before gliding.
    const Point inStatue = common::XYLocalToGroup(piece.obj, statue_.ref());
    statue_->insert(piece.obj);
    obj.setPosition(inStatue);
    // A newly inserted piece lands on top of the others, whatever the table says.
    restack();
    // The head's top starts at 3590 degrees, so a tween to plain 0 would spin it almost ten times.
    // Taking the upright angle closest to the current one keeps the turn short.
    const double upright = common::closestRot({.rot = obj.rotation});
    common::rotateObj({.obj = piece.obj, .v1 = upright, .dur = kSnapMs, .ease = easing::outQuad, .transIndex = 3});
    // The moves in x and y have different easings, which bends the path, and different indices, so
    // that neither replaces the other or the turn.
    common::moveXY({.obj = piece.obj, .x = piece.row.place.x, .dur = kSnapMs, .ease = easing::inQuad, .transIndex = 1});
    common::moveXY({.obj = piece.obj,
                    .y = piece.row.place.y,
                    .dur = kSnapMs,
                    .ease = easing::outQuad,
                    .transIndex = 2,
                    .func = [this] {
                        // Compared when the glide ends, not at the drop, so two pieces dropped
                        // within 200 ms of each other can both find the count full here.
                        // onPuzzleTap lets only the first through.
                        if (placedCount_ == static_cast<int>(pieces_.size())) return onPuzzleTap();
                        reactToPlacement();
                    }});
}

// Brings the placed pieces to the front in table order, so the last row ends on top whatever order
// the player chose. A torso placed after the head's lower half still goes behind it.
void StatueStation::restack() {
    for (const Piece& piece : pieces_)
        if (piece.isPlaced) piece.obj->toFront();
}

// The second draw is made only when the first one misses, so at most one pirate reacts to a piece.
// Happy stands twice in the girl's list to make it the likelier face.
void StatueStation::reactToPlacement() {
    Random& random = jungle_.runtime.random();
    if (random.upTo(6) <= 2) {
        constexpr Expression kFaces[] = {Expression::Hooray, Expression::Happy, Expression::Happy,
                                         Expression::HappyStatic};
        girl_.character.setExpression(random.pick(kFaces));
    } else if (random.upTo(4) == 1) {
        dufus_.character.setExpression(Expression::Happy);
    } else {
        laugh(dufus_.character);
    }
}

void StatueStation::init() {
    state_ = State::Init;
    // Made once only; another call of init must not add a second set of sparkles.
    if (!sparkles_) sparkles_.emplace(jungle_.runtime, *jungle_.backGroup, *statue_, kStatue);
    resetPointing();
    // A test build, which starts here, puts the statue together at once.
    if (!jungle_.isTestBuild()) return;
    for (Piece& piece : pieces_) {
        if (piece.isPlaced) continue;
        // Physics must not pull at the piece while the tweens carry it to its place.
        if (Body* body = piece.obj->body()) body->setActive(false);
        place(piece);
    }
}

void StatueStation::onPuzzleTap() {
    // In a test build all seven pieces glide at once, and each callback finds the count full. The
    // first call clears tapEnabled below, and the other six stop here.
    if (!tapEnabled) return;
    // The stone is dropped onto a floor above where the loose pieces lay.
    floor_->y = kStatue.y + kRaisedFloorBelowStatue;
    // The offer was built with the low floor's height and has to be told of the change.
    offer_.setGroundY(floor_->y);
    tapEnabled = false;
    stopHighlight();
    girl_.character.setExpression(Expression::Happy);
    girl_.character.left().animIris({.forceY = Gaze::Up});
    state_ = State::PositionCharacters;
    jungle_.walkEnabled = false;
    steps_ = jungle_.runtime.timers().after(kStepMs, [this] {
        dufus_.character.setExpression(Expression::Victory);
        steps_ = jungle_.runtime.timers().after(kStepMs, [this] {
            point(girl_.character, {.type = PointType::Up});
            positionCharacters();
        });
    });
}

// Only the dufus's arrival moves the station on, since he holds the stone; the girl's merely turns
// her. Their targets are 5700 and 4400, on either side of the statue.
void StatueStation::positionCharacters() {
    if (jungle_.isTestBuild()) return placeCharacters();
    girl_.moveCharacter({.xTarget = kStatue.x + kGirlFromStatue, .accuracy = kPositionAccuracy, .onComplete = [this] {
                             girl_.turn(Side::Left);
                         }});
    dufus_.moveCharacter({.xTarget = kStatue.x + kDufusFromStatue, .accuracy = kPositionAccuracy, .onComplete = [this] {
                              dufus_.turn(Side::Right);
                              state_ = State::ActivateStatue;
                              for (const auto& posture : dufus_.character.postures())
                                  posture->bannedIdleAnims = {"idle2_side_dufus"};
                              offerStone();
                          }});
}

void StatueStation::placeCharacters() {
    for (Walker* walker : {&girl_, &dufus_}) {
        // An unfinished walk would otherwise carry the pirate away from the spot set below.
        walker->dropErrand();
        walker->shown().stopAnim();
    }
    girl_.character.setActive(Side::Left, {.doRandomAnim = true}).group->x = kStatue.x + kGirlFromStatue;
    dufus_.character.setActive(Side::Right, {.doRandomAnim = true}).group->x = kStatue.x + kDufusFromStatue;
    // The stone goes straight into the statue's chest, as if the player had dropped it there.
    stoneGem_->isVisible = true;
    stoneGem_->alpha = 1;
    stoneGem_->rotation = 0;
    stoneGem_->xScale = stoneGem_->yScale = 1;
    // The layer is changed before the position is set, because the position is meant in the front
    // layer's coordinates. acceptStone then reads both the position and the scale, so they must be
    // final by now.
    jungle_.frontGroup->insert(stoneGem_);
    stoneGem_->setPosition(kStatue + kStoneInChest);
    acceptStone();
}

// Runs for the first offer and again through offerAgain, so it sets up everything afresh,
// including the rotation a dropped stone may have picked up.
void StatueStation::offerStone() {
    offer_.approach();
    // A copy, because the shared constant has no statue to be relative to.
    ValidRegion region = kStoneRegion;
    region.relativeGr = statue_.ref();
    stoneGem_->isVisible = true;
    stoneGem_->rotation = 0;
    dufus_.character.setForceHandType({.type = HandType::Fist, .apply = true});
    offer_.holdOut(
        stoneGem_, 1,
        {.shadow = &*stoneShadow_,
         .holdParams = {.offX = 10, .offY = 60},
         .touchParams = OfferTouchParams{.group = GroupRef(*jungle_.frontGroup), .toBack = true, .valRegs = {region}},
         .bodyParams = common::BodyParams{.bodyRadius = 62,
                                          .filter = filters::kStatuePiece,
                                          .density = 0.5,
                                          .friction = 1,
                                          .bounce = 0.2,
                                          .angDamp = 1}},
        [this] {
            // Converted when the hint starts, since the stone may sit in another group than the
            // layer in which the hint is drawn.
            const Point from = common::XYLocalToGroup(stoneGem_, jungle_.frontGroup);
            startHint({.x = from.x,
                       .y = from.y - 60,
                       .type = HelpType::Swipe,
                       .finX = kStatue.x - 250,
                       .finY = kStatue.y - common::hs(statue_.ref()) / 2});
        });
    // From here on the star's position is in the dufus's body, not in the layer. startHighlight
    // can't mistake it for a layer position, because the state has already left Init.
    dufus_.shown().bodyGr->insert(highlight_.emitter());
    highlight_.show({.x = kStarAtHand.x, .y = kStarAtHand.y});
}

void StatueStation::acceptStone() {
    stopHighlight();
    dufus_.character.setForceHandType({});
    jungle_.sounds.playSound("gem_placed");
    jungle_.level.kit.updateInventory({.type = InventoryChange::Remove, .id = "stonegem"});
    // Relative to the stone's present scale, so a stone at scale 1 settles at 0.78.
    const double scale = stoneGem_->xScale * kStoneShrink;
    const Point inStatue = common::XYLocalToGroup(stoneGem_, statue_.ref());
    statue_->insert(stoneGem_);
    stoneGem_->setPosition(inStatue);
    common::scaleObj({.obj = stoneGem_, .sc = scale, .dur = kStoneSettleMs, .ease = easing::outQuad, .transIndex = 3});
    common::moveXY(
        {.obj = stoneGem_, .x = kStoneInChest.x, .dur = kStoneSettleMs, .ease = easing::inQuad, .transIndex = 1});
    common::moveXY({.obj = stoneGem_,
                    .y = kStoneInChest.y,
                    .dur = kStoneSettleMs,
                    .ease = easing::outQuad,
                    .transIndex = 2,
                    .func = [this] { openStatue(); }});
}

// Plays the opening on one time line: the stone is gone after 200 ms, the girl cheers then and the
// dufus 500 ms later, and the jaws move from 1500 to 2500 ms. The end of the lower jaw's move
// completes the station.
void StatueStation::openStatue() {
    offer_.finish();
    jungle_.sounds.playSound("totem_open");
    constexpr Point kGrannyFromGirl{300, 200};
    const Point girl = girl_.shown().group->position();
    // Recorded before the cheers and the fright, for whoever reads scene later. A girl at 5700,
    // 600 gives the granny 6000, 800.
    scene_ = StatueScene{.girl = girl, .dufus = dufus_.shown().group->position(), .granny = girl + kGrannyFromGirl};
    common::scaleObj(
        {.obj = stoneGem_, .sc = stoneGem_->xScale / 10, .dur = 200, .ease = easing::outQuad, .transIndex = 3});
    const double stoneY = stoneGem_->y;
    common::gradualAlpha(
        {.obj = stoneGem_,
         .v1 = 0,
         .dur = 100,
         .del = 100,
         .ease = easing::outQuad,
         .transIndex = 4,
         .func = [this, stoneY] {
             cheerGemVictory(girl_.character);
             steps_ = jungle_.runtime.timers().after(kStepMs, [this] { cheerGemVictory(dufus_.character); });
             const auto effect = statue_->add<Emitter>("js_statue_effect.json", Emitter::Space::Parent);
             effect->setPosition({0, stoneY - 200});
             effect->yScale = 1.4;
             effect->after(7000, [effect = effect.get()] { effect->removeSelf(); });
         }});
    const auto glow = statue_->add<Emitter>("js_star_glow.json", Emitter::Space::Parent);
    glow->setPosition({0, stoneY});
    glow->after(2000, [glow = glow.get()] { glow->removeSelf(); });

    common::rotateLoop(
        {.obj = statue_.ref(), .v1 = kTrembleDegrees, .v2 = -kTrembleDegrees, .dur = kTrembleLegMs, .transIndex = 1});
    jungle_.camera.shake();
    common::moveXY(
        {.obj = jawTop_, .y = jawTop_->y - kJawOpening, .dur = kJawsMs, .del = kJawsWaitMs, .transIndex = 1});
    common::moveXY({.obj = jawBot_,
                    .y = jawBot_->y + kJawOpening,
                    .dur = kJawsMs,
                    .del = kJawsWaitMs,
                    .transIndex = 1,
                    .start = [this] { gem_->alpha = 1; },
                    .func =
                        [this] {
                            // The trembling loops without end, so it is cancelled by the index it
                            // was started with. The rotation is then reset, as the loop may stop
                            // at a slight tilt.
                            common::cancelTrans(statue_.ref(), 1);
                            statue_->rotation = 0;
                            jungle_.camera.stopShake();
                            complete();
                        }});
}

// Marks the station completed before the alarm starts. The sound follows after 500 ms, the fright
// after 630 and onAlarm_ after 1130. The sound loops forever, and nothing in this class stops it.
void StatueStation::complete() {
    state_ = State::Completed;
    jungle_.walkEnabled = false;
    stopHint();
    steps_ = jungle_.runtime.timers().after(kAlarmMs, [this] {
        jungle_.sounds.playSound("natives_chase", {.loops = PlayParams::kForever});
        steps_ = jungle_.runtime.timers().after(kFrightMs, [this] {
            scare(girl_.character, {.side = Side::Left, .stopsAll = true, .exprParams = {.resetTime = kNeverReset}});
            scream(dufus_.character, {.side = Side::Left, .type = ScreamType::Up});
            steps_ = jungle_.runtime.timers().after(kAlarmMs, [this] { call(onAlarm_); });
        });
    });
}

void StatueStation::startHighlight(HighlightReason reason) {
    startHighlight(reason, std::nullopt);
}

// Does nothing once the state has left Init or a piece is in place; the reason makes no
// difference. A hint that is already running is left alone, so that its delays don't start over.
void StatueStation::startHighlight(HighlightReason, std::optional<Point> place) {
    if (state_ != State::Init || std::ranges::any_of(pieces_, &Piece::isPlaced)) return;
    // Where it was last shown, at first where it was made.
    const Point at = place.value_or(highlight_.emitter()->position());
    highlight_.show({.x = at.x, .y = at.y});
    if (!isHintActive()) {
        startHint({.x = at.x,
                   .y = at.y - 60,
                   .type = HelpType::Swipe,
                   .finX = kStatue.x,
                   .finY = kStatue.y - 900,
                   .firstDelay = 4000,
                   .delay = 8000});
    }
}

void StatueStation::stopHighlight() {
    highlight_.hide();
    stopHint();
}

void StatueStation::checkFrame(int frameCount) {
    // Looks at the pieces on every fifth frame only, and no longer once the puzzle is solved.
    if (frameCount % 5 != 0 || state_ != State::Init) return;
    // Until the first piece is in its place, the star comes back over the head's top once all lie still.
    const bool isAnyPlaced = std::ranges::any_of(pieces_, &Piece::isPlaced);
    // A piece without a body counts as still. The speeds are compared with exactly 0, so one that
    // creeps even slightly holds the star back.
    const bool areAllStill = std::ranges::all_of(pieces_, [](const Piece& piece) {
        const Body* body = piece.obj->body();
        return !piece.isTouched && (!body || (body->linearVelocity().x == 0 && body->linearVelocity().y == 0));
    });
    if (!isAnyPlaced && !highlight_.shown() && areAllStill)
        startHighlight(HighlightReason::Periodic, pieces_[5].obj->position());
    const PointType dir = jungle_.runtime.random().upTo(2) == 1 ? PointType::Up : PointType::Down;
    const bool isDragging = std::ranges::any_of(pieces_, &Piece::isTouched);
    // The surprised face goes with the pointing until the condition has passed once, which sets
    // hasPointed_. During a drag the condition fails and leaves that mark untouched.
    idlePoint({.dir = dir,
               .face = hasPointed_ ? std::nullopt : std::optional(Expression::HappySurprised),
               .condition =
                   [this, isDragging] {
                       if (isDragging) return false;
                       hasPointed_ = true;
                       return true;
                   },
               .resetOnFalseCondition = true});
}

}  // namespace romp::natives
