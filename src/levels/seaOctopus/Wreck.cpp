#include "levels/seaOctopus/Wreck.h"

#include "graphics/CommonGraphics.h"
#include "levelkits/sea/Rock.h"
#include "levelkits/sea/effects.h"
#include "levelkits/sea/shapes.h"
#include "platform/Runtime.h"
#include "sheets/Sheet.h"
#include "toolkit/common/bodies.h"
#include "toolkit/common/slots.h"
#include "toolkit/sounds/SoundsTable.h"

namespace romp::seaOctopus {
namespace {

constexpr double kFallDelayMs = 80;
// The wave of a direct hit drops a little left of the piece.
constexpr double kWaveOffX = 170;
constexpr Point kGemInSail{-102, -130};
constexpr double kGemRotation = -50;

struct PiecePlace {
    int number;
    double dx;
    double y;
    double rotation;
};

// From the first final rock's x; the heights are in the object layer.
constexpr PiecePlace kPlaces[] = {
    {1, 650, 600, 15}, {2, 240, 600, 30}, {3, 450, 820, 0}, {4, 30, 840, 0}, {5, 320, 890, 10}, {6, 750, 860, -15},
};

const PiecePlace& placeOf(int number) {
    return kPlaces[number - 1];
}

}  // namespace

WreckPiece::WreckPiece(SeaContext& sea, const Sheet& sheet, Group& layer, int number, Point at, double rotation)
    : SeaObject(sea, CourseRow{.type = CourseType::RockH}, at.x), number_(number), rotation_(rotation) {
    // Each piece is a group of its own, so that its outline keeps the scale it was traced at under either art size.
    const Ref<Group> root = layer.addGroup();
    if (number != 1) sheet.createSingleObj(root, "piece_" + std::to_string(number));
    root->myName = "wreckPiece";
    root->rotation = rotation;
    show(root, at.y);
    w_ = root->width();
    if (hasOutline()) giveBody();
}

void WreckPiece::giveBody() {
    common::addPhBody({.obj = root_.ref(),
                       .bodyData = wreckPieceShapes(number_),
                       .isStatic = true,
                       .isSensor = true,
                       .filter = sea_.filters.rocks,
                       .density = 0.1,
                       .friction = 0.3});
}

void WreckPiece::hitByBomb(Point bomb) {
    if (std::exchange(fallen_, true)) return;
    if (onFall) onFall();
    // Struck, it blows off at once; only what a shot knocks loose waits a moment.
    explodePiece(sea_, *root_);
    sea_.sounds.playSound("rock_explode");
    showHitSmoke(sea_, *root_, {bomb.x - 100, bomb.y}, true);
    createWaveCircle(sea_, {.obj = *root_, .offX = kWaveOffX});
}

void WreckPiece::fall() {
    if (std::exchange(fallen_, true)) return;
    if (onFall) onFall();
    root_->myTimer = sea_.runtime.timers().after(kFallDelayMs, [this] { explodePiece(sea_, *root_); });
}

void WreckPiece::reset() {
    root_->myTimer.cancel();
    common::cancelAllTrans(root_.ref());
    if (root_->body()) common::removeAndClearPhBody(root_.ref());
    root_->alpha = 1;
    root_->rotation = rotation_;
    root_->setPosition({initX(), initY()});
    if (hasOutline()) giveBody();
    fallen_ = false;
}

Sail::Sail(SeaContext& sea, const Sheet& sheet, Group& layer, Point at, double rotation, GemHandOver gem)
    : WreckPiece(sea, sheet, layer, 1, at, rotation), handOver_(std::move(gem)) {
    auto& sail = static_cast<Group&>(*root_);
    gem_ = sea.graphics.getCommonGraphic(sail, "gem_purple", kGemInSail);
    gem_->rotation = kGemRotation;
    sheet.createSingleObj(sail, "piece_1");
    w_ = sail.width();
    onFall = [this] { freeGem(); };
}

void Sail::freeGem() {
    if (std::exchange(gemFreed_, true)) return;
    call(handOver_.onFreed);
    // The gem goes up out of the sail at once, in front of it, and stays in full sight.
    gem_->toFront();
    explodePiece(sea_, *gem_, {.kind = PieceKind::Gem, .removeBodyDelay = 5, .finalAlpha = 1, .onComplete = [this] {
                                   if (handOver_.onDown) handOver_.onDown(*gem_);
                               }});
}

void Sail::reset() {
    WreckPiece::reset();
    if (!gemFreed_) return;
    // A gem that has not reached the level yet goes back into the sail.
    if (gem_->parent() == root_.get()) {
        common::cancelAllTrans(gem_);
        if (gem_->body()) common::removeAndClearPhBody(gem_);
        gem_->alpha = 1;
        gem_->rotation = kGemRotation;
        gem_->setPosition(kGemInSail);
        gem_->toBack();
        gemFreed_ = false;
    }
}

Wreck::Wreck(SeaContext& sea, const Sheet& sheet, Group& layer, const std::array<Rock*, 6>& rocks, GemHandOver gem) {
    const double x0 = rocks[0]->initX();
    const auto make = [&](int number) -> WreckPiece& {
        const PiecePlace& place = placeOf(number);
        const Point at{x0 + place.dx, place.y};
        if (number == 1) {
            auto sail = std::make_unique<Sail>(sea, sheet, layer, at, place.rotation, std::move(gem));
            sail_ = sail.get();
            pieces_.push_back(std::move(sail));
        } else {
            pieces_.push_back(std::make_unique<WreckPiece>(sea, sheet, layer, number, at, place.rotation));
        }
        return *pieces_.back();
    };
    const auto raise = [&](int rock) { rocks[rock - 1]->display()->toFront(); };
    // From the back: the sail behind the first rock, then in turn among the others.
    make(1);
    raise(1);
    make(2);
    raise(5);
    make(6);
    raise(3);
    make(4);
    make(3);
    WreckPiece& fifth = make(5);
    raise(2);
    raise(6);
    raise(4);
    fifth.onFall = [this] { piece(3).fall(); };
    links_ = {{rocks[1], &piece(2)}, {rocks[4], sail_}};
}

WreckPiece& Wreck::piece(int number) const {
    for (const auto& piece : pieces_) {
        if (piece->number() == number) return *piece;
    }
    return *pieces_.front();
}

void Wreck::step(double scrolled) {
    for (const auto& piece : pieces_)
        piece->scroll(scrolled);
    for (Link& link : links_) {
        if (link.done || link.rock->state() != SeaState::Shattered) continue;
        link.done = true;
        link.falls->fall();
    }
}

void Wreck::reset() {
    for (const auto& piece : pieces_)
        piece->reset();
    for (Link& link : links_)
        link.done = false;
}

}  // namespace romp::seaOctopus
