/*
 * Builds the game state and offers the shared operations on it: placing and removing clips,
 * registering buttons and animations, querying tech and saving the profile. The clip makers all
 * end in place, which sets position and scale before attaching the clip to its parent. The tech
 * queries read gameCache, the same object that storeProfile writes to storage.
 */
#include "state/game.h"

namespace vw {
namespace {

// The local pointer ends with the call, so the returned reference relies on the display's root
// keeping its child.
Clip& addLayer(Display& display) {
    const ClipPtr layer = display.makeContainer();
    display.root().addChild(layer);
    return *layer;
}

ClipPtr place(ClipPtr clip, Clip& parent, Point at, double scale) {
    clip->moveTo(at);
    clip->setScale(scale);
    parent.addChild(clip);
    return clip;
}

} // namespace

// Members are built in the order of their declaration, so display exists before the first layer is
// added to it, and the order of the layers decides which lies in front.
Game::Game(const Services& services, const Switches& buildSwitches, std::uint64_t seed)
    : audio(services.audio), storage(services.storage), adService(services.adService),
      browser(services.browser), settings(services.settings), switches(buildSwitches), random(seed),
      display(services.library), backdropLayer(addLayer(display)), farLayer(addLayer(display)),
      missileLayer(addLayer(display)), shipLayer(addLayer(display)), overlayLayer(addLayer(display)),
      hudLayer(addLayer(display)), guideLayer(addLayer(display)) {}

ClipPtr addClip(Game& game, Clip& parent, ClipName name, Point at, double scale) {
    return place(game.display.makeClip(name), parent, at, scale);
}

ClipPtr addFrame(Game& game, Clip& parent, ClipName name, int frame, Point at, double scale) {
    ClipPtr clip = addClip(game, parent, name, at, scale);
    clip->gotoAndStop(frame);
    return clip;
}

ClipPtr addContainer(Game& game, Clip& parent, Point at, double scale) {
    return place(game.display.makeContainer(), parent, at, scale);
}

void discard(ClipPtr& clip) {
    if (clip) clip->remove();
    clip.reset();
}

bool hasLeftScreen(const Clip& clip) {
    if (screenRect.contains(clip.position())) return false;
    const Rect size = clip.bounds();
    // A clip 50 wide and 100 high gets margins of 60 and 120: at x = -50 it still counts as
    // present, at x = -70 it has left.
    const Point margin = Point{size.width, size.height} * 1.2;
    return !Rect{-margin.x, -margin.y, screenWidth + 2 * margin.x, screenHeight + 2 * margin.y}.contains(
        clip.position());
}

ButtonPtr addButton(Game& game, ClipPtr clip, but::Kind kind) {
    return game.buttons.emplace_back(
        std::make_shared<TapButton>(TapButton{.clip = std::move(clip), .but = std::move(kind)}));
}

AnimationPtr animate(Game& game, ClipPtr clip, ani::Rule rule) {
    return game.aniArr.emplace_back(
        std::make_shared<AnimationEntry>(AnimationEntry{.clip = std::move(clip), .rule = std::move(rule)}));
}

bool checkTech(const Game& game, TechId id) {
    return contains(game.gameCache.tech, id);
}

void updateBonusStats(Game& game) {
    // Starting afresh keeps repeated calls from piling up. It also drops any crew share, which has
    // to be added again afterwards.
    game.bonusStats = {};
    for (const std::optional<TechId> id : game.gameCache.tech) game.bonusStats += generateTech(id).stats;
}

std::vector<TechId> lockedTech(const Game& game, int tier) {
    std::vector<TechId> locked = techOfTier(tier);
    std::erase_if(locked, [&](TechId id) { return contains(game.gameCache.techUnlocked, id); });
    return locked;
}

void storeProfile(Game& game) {
    // The record's three lists follow the run, so a planet caught since the stage began is kept.
    if (game.gameStage == GameStage::battle && game.gameCache.continueExist) {
        ContinueRecord& record = game.gameCache.continueRun;
        record.planetsCatched = game.run.planetsCatched;
        record.eventLine = game.run.eventline;
        record.squads = game.run.squadTotal;
    }
    writeProfile(game.storage, game.gameCache);
}

void dropResumableRun(Game& game) {
    // Cleared before the store, so that storeProfile leaves the record alone and writes the flag
    // as false.
    game.gameCache.continueExist = false;
    storeProfile(game);
}

} // namespace vw
