/*
 * Builds a structure of jointed pieces from a table, with a chest that holds the gem, and decides
 * from physics collisions how the game with it ends. start() opens play and lets collisions count:
 * a hard hit by a bomb or a barrel's explosion breaks a piece's joints, and a knock on the chest
 * wins and hands over the gem after a delay. startStatusTimer() instead waits for the pieces to
 * slow down and then asks for a restart. reset() puts pieces, chest and joints back, after which
 * start() is needed before anything counts again.
 */
#include "levels/seaRocks/FinalStructure.h"

#include <cmath>
#include <numbers>

#include "graphics/CommonGraphics.h"
#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/Shapes.h"
#include "platform/physics/Physics.h"

namespace romp::seaRocks {
namespace {

using J = StructureJoint;
using K = StructurePiece::Kind;

// Standing pieces and the chest fall at this scale; a piece whose joints break changes to the
// stronger one below until the next reset.
constexpr double kStartGravity = 1.5;
constexpr double kFreeGravity = 5;
constexpr double kJointDamping = 0.1;
constexpr double kHitForceMin = 50;
constexpr double kBarrelForceMin = 80;
constexpr double kChestForceMin = 25;
// explode() sets its rays 36 degrees apart, so ten go exactly once round; another count needs
// another angle there.
constexpr int kRays = 10;
constexpr double kRayLength = 150;
constexpr double kExplosionPush = 10;
constexpr double kListenAgainMs = 2500;
constexpr double kWinDelayMs = 1000;
constexpr double kWatchMs = 500;
// With a check every 500 ms the watch lasts 5 * 500 = 2500 ms at the longest.
constexpr int kWatchChecks = 5;
constexpr double kMovingSpeed = 200;

J weld(std::string id, Point at) {
    return {J::Type::Weld, std::move(id), at};
}
J pivot(std::string id, Point at) {
    return {J::Type::Pivot, std::move(id), at};
}

// The stone's top, on which everything stands, lies where the chest's plank below it ends.
const std::vector<StructurePiece> kLayout = {
    {.objId = "c3_1", .spriteId = "c3_column", .position = {1970, 440}, .joinsWith = {pivot("d3_4", {0, -80})}},
    {.objId = "c8_1",
     .spriteId = "c8_column",
     .position = {1990, 690},
     .hitPoints = 2,
     .joinsWith = {weld("p1_1", {0, 100})}},
    {.objId = "p4_1",
     .spriteId = "p4_planks",
     .position = {1870, 580},
     .joinsWith = {weld("c3_1", {100, 0}), weld("c8_1", {100, 0}), weld("c9_1", {-80, 0}), weld("c7_1", {-80, 0})}},
    {.objId = "w1_1",
     .spriteId = "w1_wood",
     .position = {1880, 325},
     .rot = 2,
     .joinsWith = {pivot("c3_1", {100, 0}), weld("c9_1", {-100, 0}), weld("d3_4", {40, 0})}},
    {.objId = "w8_1",
     .spriteId = "w8_wood",
     .position = {1675, 500},
     .joinsWith = {weld("c9_1", {120, 0}), weld("w7_1", {-120, 0}), weld("r2_2", {-120, 0})}},
    {.objId = "c9_1", .spriteId = "c9_column", .position = {1790, 445}},
    {.objId = "w2_1",
     .spriteId = "w2_wood",
     .position = {1880, 460},
     .rot = 2,
     .joinsWith = {weld("c9_1", {-100, 0}), pivot("c3_1", {100, 0})}},
    // The partners of the rows above.
    {.objId = "d3_4", .spriteId = "d3_diagonal", .position = {1942, 348}, .rot = 35},
    {.objId = "p1_1", .spriteId = "p1_planks", .position = {1990, 786}},
    {.objId = "c7_1", .spriteId = "c7_column", .position = {1790, 690}},
    {.objId = "w7_1", .spriteId = "w7_wood", .position = {1545, 556}, .rot = 90},
    {.objId = "r2_2", .spriteId = "r2_stone", .position = {1545, 726}},
    // The chest's own shelf.
    {.objId = "w3_2", .spriteId = "w3_wood", .position = {1680, 794}},
    // The two that jump away as they break loose.
    {.objId = "c1_1",
     .spriteId = "c1_column",
     .position = {1745, 363.5},
     .joinsWith = {weld("w8_1", {0, 124})},
     .pushOnBreak = Point{-100, -50},
     .pushAt = {0, -50}},
    {.objId = "c3_2",
     .spriteId = "c3_column",
     .position = {2060, 630},
     .joinsWith = {weld("p1_1", {0, 138.5})},
     .pushOnBreak = Point{500, -120},
     .pushAt = {0, -80}},
    {.objId = "w3_1", .spriteId = "w3_wood", .position = {1680, 330}, .joinsWith = {weld("c1_1", {60, 0})}},
    // The barrels: on the beam over the chest and on the planks between the columns.
    {.objId = "barrel_1", .spriteId = "barrel", .position = {1600, 453}},
    {.objId = "barrel_2", .spriteId = "barrel", .position = {1880, 529}},
    {.objId = "barrel_4", .spriteId = "barrel", .position = {1670, 664}},
    {.objId = "barrel_5", .spriteId = "barrel", .position = {1900, 276}, .rot = 2},
    {.objId = "barrel_3", .spriteId = "barrel", .position = {2110, 734}},
    // The base on the last rock.
    {.objId = "r1_1", .spriteId = "r1_stone", .position = {1800, 931}, .kind = K::Static},
};

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

}  // namespace

const std::vector<StructurePiece>& structureLayout() {
    return kLayout;
}

FinalStructure::FinalStructure(Runtime& runtime, const CommonGraphics& graphics, FinalStructureParams params)
    : runtime_(runtime), params_(std::move(params)), sheet_(runtime, "s_sea_rocks_structure_sprite") {
    Group& group = params_.group;
    // The handlers and the joints keep pointers to the elements, so the vector must never grow
    // past this: a move to new storage would leave them dangling.
    pieces_.reserve(kLayout.size());
    for (const StructurePiece& row : kLayout) {
        Built& piece = pieces_.emplace_back(Built{.row = &row});
        piece.object = sheet_.createSingleObj(group, row.spriteId);
        piece.object->myName = row.spriteId == "barrel" ? "barrel" : "structure_" + row.objId;
        const BodyType type = row.kind == K::Dynamic ? BodyType::Dynamic : BodyType::Static;
        runtime_.physics().addBody(*piece.object, type, physics_.fixtures(row.spriteId));
        build(piece);
        if (row.kind != K::Dynamic) continue;
        piece.object->body()->postCollision = [this, &piece](const PostCollisionEvent& event) { react(piece, event); };
        // The start of a bomb's contact arms the piece, and react() uses that up when the force is
        // known, so one contact counts as one hit at most.
        piece.object->onCollision([this, &piece](const CollisionEvent& event) {
            if (listening_ && event.isBegan() && event.other && event.other->myName == kBallName) piece.armed = true;
        });
    }
    makeJoints();

    chest_ = group.addGroup();
    chest_->myName = "chest";
    // The order of drawing matters: back of the chest, gem, then the front that covers it.
    sheet_.createSingleObj(chest_, "chest_top", {0, -40});
    // At its own size, as every level's gem is: the chest's front hides all of it but its top.
    gem_ = graphics.getCommonGraphic(*chest_, "gem_orange", {0, -23});
    sheet_.createSingleObj(chest_, "chest_bot");
    runtime_.physics().addBody(
        *chest_, BodyType::Dynamic,
        {Fixture{.polygon = {{-50, -63}, {50, -63}, {50, 20}, {-50, 20}}, .density = 1, .friction = 1, .bounce = 0.1}});
    chest_->body()->postCollision = [this](const PostCollisionEvent& event) {
        if (listening_ && event.force >= kChestForceMin) win();
    };

    // Lies well below the lowest piece and reaches 10000 units to either side of the chest, to
    // catch what falls past the rock.
    catcher_ = group.add<Rectangle>(kChestAt.x + params_.offset.x, 1500 + params_.offset.y, 20000, 100);
    catcher_->isVisible = false;
    runtime_.physics().addBody(*catcher_, BodyType::Static, {Fixture{.isSensor = true}});
    catcher_->onCollision([this](const CollisionEvent& event) {
        if (!event.isBegan() || !event.other) return;
        // Only what belongs to the structure vanishes: its pieces, the chest and the bombs fired into it.
        const DisplayObject& other = *event.other;
        if (!builtOf(other) && &other != chest_.get() && other.myName != kBallName) return;
        Ref<DisplayObject> caught = event.other;
        // Waits a millisecond, so that the body is not switched off while its collision is still
        // being reported.
        catches_.push_back(runtime_.timers().after(1, [caught] {
            if (!caught) return;
            if (Body* body = caught->body()) body->setActive(false);
            caught->isVisible = false;
        }));
    });
    // The chest gets its place only here; until now it stood at the group's origin.
    reset();
}

FinalStructure::~FinalStructure() {
    setListeners(false);
    statusTimer_.cancel();
    startTimer_.cancel();
    catches_.clear();
    joints_.clear();
}

// Brings a piece back to its row's state but keeps its object and body, so the handlers stay
// attached. The pending delay goes first: a barrel struck just before a reset would otherwise
// still explode after it.
void FinalStructure::build(Built& piece) {
    const StructurePiece& row = *piece.row;
    DisplayObject& object = *piece.object;
    piece.delay.cancel();
    piece.hitPoints = row.hitPoints;
    piece.armed = false;
    object.setPosition(row.position + params_.offset);
    object.rotation = row.rot;
    object.isVisible = true;
    if (Body* body = object.body()) {
        body->setActive(true);
        body->setLinearVelocity({});
        body->setAngularVelocity(0);
        body->setGravityScale(kStartGravity);
        body->setAwake(true);
    }
}

// Needs all the pieces built and in place, because a row may name a partner that comes further
// down the table and the joints are fixed at the positions of the moment. An id that is not in the
// table is passed over.
void FinalStructure::makeJoints() {
    Physics& physics = runtime_.physics();
    for (Built& piece : pieces_) {
        for (const StructureJoint& entry : piece.row->joinsWith) {
            Built* partner = nullptr;
            for (Built& other : pieces_) {
                if (other.row->objId == entry.id) {
                    partner = &other;
                    break;
                }
            }
            if (!partner) continue;
            // The offset is added as it stands, not turned with the piece: c3_1 at {1970, 440}
            // with {0, -80} is joined at {1970, 360}, plus the structure's own offset.
            const Point at = piece.object->position() + entry.offset;
            Joint joint = entry.type == J::Type::Weld ? physics.newWeldJoint(*piece.object, *partner->object, at)
                                                      : physics.newPivotJoint(*piece.object, *partner->object, at);
            joint.setDampingRatio(kJointDamping);
            joint.setFrequency(0);
            // Both ends are kept with the joint, so that breakJoints() finds it from either piece.
            joints_.emplace_back(std::move(joint), std::pair{&piece, partner});
        }
    }
}

void FinalStructure::removeJoints() {
    joints_.clear();
}

// Frees a piece from all its joints, whichever row they were listed in. Only the piece itself gets
// the stronger gravity and the push; its partners merely lose the joint. A piece with no joints
// left is not touched, so the push comes once, however often it is hit.
void FinalStructure::breakJoints(Built& piece) {
    bool broken = false;
    std::erase_if(joints_, [&](auto& entry) {
        if (entry.second.first != &piece && entry.second.second != &piece) return false;
        broken = true;
        return true;
    });
    if (!broken) return;
    Body* body = piece.object->body();
    if (!body) return;
    body->setGravityScale(kFreeGravity);
    if (piece.row->pushOnBreak) {
        const double angle = radians(piece.object->rotation);
        const Point local = piece.row->pushAt;
        // Turns the point of the push with the piece, though not the push itself. At 90 degrees a
        // `pushAt` of {0, -50} becomes {50, 0}.
        const Point at = piece.object->position() + Point{local.x * std::cos(angle) - local.y * std::sin(angle),
                                                          local.x * std::sin(angle) + local.y * std::cos(angle)};
        body->applyLinearImpulse(*piece.row->pushOnBreak, at);
    }
}

// Runs for every collision of a dynamic piece. A barrel goes off at any touch of a bomb, or at a
// force above 80 from anything else. Other pieces lose a hit point only to an armed hit by a bomb
// with a force above 50: c8_1, with two points, holds at the first and breaks at the second.
void FinalStructure::react(Built& piece, const PostCollisionEvent& event) {
    if (!listening_) return;
    const bool ball = event.other && event.other->myName == kBallName;
    if (piece.row->spriteId == "barrel") {
        // The pending delay also guards against a second explosion when several collisions are
        // reported before it runs.
        if ((ball || event.force > kBarrelForceMin) && !piece.delay.isPending()) {
            piece.delay = runtime_.timers().after(1, [this, &piece] {
                if (Body* body = piece.object->body()) body->setActive(false);
                piece.object->isVisible = false;
                if (params_.onBarrelExplosion) params_.onBarrelExplosion(*piece.object);
                explode(piece.object->position());
            });
        }
        return;
    }
    if (ball && event.force > kHitForceMin && piece.armed) {
        piece.hitPoints = std::max(0, piece.hitPoints - 1);
        if (piece.hitPoints == 0) breakJoints(piece);
    }
    // Cleared whatever the collision was, so a bomb that first touches too lightly has to begin a
    // new contact before it can count.
    piece.armed = false;
}

// Sends rays out from the barrel's place and frees and pushes what they meet. A body met by
// several rays is pushed by each. Another barrel is only pushed here; it goes off if a collision
// that follows is hard enough for react().
void FinalStructure::explode(Point at) {
    for (int i = 1; i <= kRays; ++i) {
        const double angle = radians(36.0 * i);
        const Point to = at + Point{kRayLength * std::cos(angle), kRayLength * std::sin(angle)};
        for (const RayHit& hit : runtime_.physics().rayCast(at, to)) {
            if (!hit.object) continue;
            // Comes before the push, so that the piece is already loose when it is thrown.
            if (Built* piece = builtOf(*hit.object)) breakJoints(*piece);
            if (hit.object.get() == chest_.get()) win();
            Body* body = hit.object->body();
            if (!body || body->type() != BodyType::Dynamic) continue;
            const Point away = hit.position - at;
            const double length = std::hypot(away.x, away.y);
            // The push has the same size at any distance: for `away` {30, 40} the length is 50 and
            // the impulse {6, 8}, again 10 long. A hit right at the centre has no direction and is
            // left out, which also avoids a division by zero.
            if (length > 0) body->applyLinearImpulse(away * (kExplosionPush / length));
        }
    }
}

// Null for anything that is not in the table, the chest and the bombs among them.
FinalStructure::Built* FinalStructure::builtOf(const DisplayObject& object) {
    for (Built& piece : pieces_) {
        if (piece.object.get() == &object) return &piece;
    }
    return nullptr;
}

DisplayObject* FinalStructure::piece(std::string_view objId) {
    for (Built& piece : pieces_) {
        if (piece.row->objId == objId) return piece.object.get();
    }
    return nullptr;
}

// Counts once, and only during play; later knocks on the chest find the status changed. The
// timer's handle is the one the watch for movement uses, so stop() within the delay also calls off
// the handing over of the gem.
void FinalStructure::win() {
    if (status_ != StructureStatus::Play) return;
    status_ = StructureStatus::Win;
    statusTimer_ = runtime_.timers().after(kWinDelayMs, [this] {
        if (params_.onFinalStructureDown) params_.onFinalStructureDown(*gem_);
    });
}

// The handlers stay attached and merely ignore what they hear. The catcher does not look at this
// flag and goes on clearing away what falls.
void FinalStructure::setListeners(bool on) {
    listening_ = on;
}

void FinalStructure::start() {
    status_ = StructureStatus::Play;
    if (std::exchange(firstStart_, false)) {
        setListeners(true);
        return;
    }
    // After the first start collisions count only 2500 ms later, so the jolts of a rebuilt
    // structure as it settles break nothing and win nothing. The status is already Play in the
    // meantime.
    startTimer_ = runtime_.timers().after(kListenAgainMs, [this] { setListeners(true); });
}

void FinalStructure::stop() {
    // Cancelled before the status is looked at, so that no timer outlives an early return.
    statusTimer_.cancel();
    startTimer_.cancel();
    if (status_ == StructureStatus::Nothing || status_ == StructureStatus::Stopped) return;
    status_ = StructureStatus::Stopped;
    setListeners(false);
}

void FinalStructure::reset() {
    // Bombs can reach the structure before the ship arrives: even a structure that never played goes back whole.
    stop();
    // Needed besides stop(), which returns early for a structure that never played and leaves the
    // flag as it was.
    setListeners(false);
    status_ = StructureStatus::Nothing;
    // A catch still due would hide a piece that has just been put back.
    catches_.clear();
    // The old joints go before the pieces are moved, or they would tie them together at the places
    // where they had fallen.
    removeJoints();
    for (Built& piece : pieces_)
        build(piece);
    chest_->isVisible = true;
    chest_->rotation = 0;
    chest_->setPosition(kChestAt + params_.offset);
    if (Body* body = chest_->body()) {
        body->setActive(true);
        body->setLinearVelocity({});
        body->setAngularVelocity(0);
        body->setGravityScale(kStartGravity);
    }
    // Comes last, once each piece stands where its joints are to be fixed.
    makeJoints();
}

void FinalStructure::startStatusTimer() {
    if (status_ != StructureStatus::Play) return;
    checks_ = 0;
    statusTimer_ = runtime_.timers().every(
        kWatchMs, [this] { checkMoving(); }, kWatchChecks);
}

// Asks for the restart at the first check that finds nothing fast, so after 500 ms at the
// earliest, and at the fifth check even if something still moves.
void FinalStructure::checkMoving() {
    ++checks_;
    bool moving = false;
    for (const Built& piece : pieces_) {
        const DisplayObject& object = *piece.object;
        const Body* body = object.body();
        // Leaves out the base, and the barrels and pieces already switched off.
        if (!body || body->type() != BodyType::Dynamic || !body->isActive() || body->isSensor()) continue;
        // Sunk below the sea floor, which lies at `seaBottomY` in the layer that holds the structure's group.
        const Point at = object.localToContent();
        const Group* layer = params_.group.parent();
        if ((layer ? layer->contentToLocal(at) : at).y > params_.seaBottomY) continue;
        const Point v = body->linearVelocity();
        // Nor what flies off beyond either edge of the screen, which will not come back.
        const Bounds screen = runtime_.display().visibleArea();
        // Here `at` is in screen coordinates, as the visible area is. A piece beyond an edge but
        // on its way back still counts.
        if ((at.x > screen.xMax && v.x > 0) || (at.x < screen.xMin && v.x < 0)) continue;
        // Each axis is judged alone: a piece at {190, 190} passes for slow, one at {0, 210} does
        // not.
        if (std::abs(v.x) > kMovingSpeed || std::abs(v.y) > kMovingSpeed) moving = true;
    }
    if (moving && checks_ < kWatchChecks) return;
    // Stops the remaining checks first, or the next would ask for a restart again.
    statusTimer_.cancel();
    if (params_.levelRestart) params_.levelRestart("bombs used");
}

}  // namespace romp::seaRocks
