#include "drawing/speech.h"

#include "drawing/label.h"
#include "drawing/paragraph.h"
#include "state/sound.h"

namespace vw {
namespace {

/// A delay of 1 shows the first line in the next frame, also when the request comes before the speaker's
/// turn.
SpeechQueue queueOf(const Game& game, const Talk& talk) {
    return {talk.delay, talk.lines, game.frameNumber};
}

/// The animation list places the bubble, and fades it in, from the next frame on.
ClipPtr createBubble(Game& game, const Unit& speaker, const TalkLine& line) {
    ClipPtr bubble = addClip(game, game.hudLayer, "crew_chatBG", {}, 0.65);
    bubble->alpha = 0;
    addClip(game, *bubble, "crew_nameBG", {95, -40});
    addClip(game, *bubble, line.speaker.portrait, {5, -55}, 0.6);
    createParagraph(game, *bubble, line.text, {-28, -8, 336, 88}, {.size = 29});
    createLabel(game, *bubble, line.speaker.title, {64, -48},
                {.size = 21, .align = Align::left, .color = ink::pale});
    createLabel(game, *bubble, line.speaker.name, {64, -29},
                {.size = 25, .align = Align::left, .color = ink::gold});

    // An open choice of ability stays on top.
    for (const AbilityOption& option : game.offButtons) game.hudLayer.addChild(option.clip);

    animate(game, bubble, ani::SpeechBubble{.tar = speaker.clip, .alien = !speaker.player});
    playOneOf(game, {"chatIn", 1, 3}, speaker.player ? 1.2 : 0.9);
    return bubble;
}

} // namespace

void say(Game& game, CrewTalkId id) {
    const std::span<const Talk> variants = crewTalks(id);
    const auto pick = static_cast<std::size_t>(game.random.below(static_cast<int>(variants.size())));
    game.ship->say = queueOf(game, variants[pick]);
}

void enemySay(Game& game, EnemyUnit& speaker, BossTalkId id) {
    speaker.say = queueOf(game, bossTalk(id));
}

void stepSpeech(Game& game, Unit& speaker) {
    if (!speaker.say || speaker.say->askedIn == game.frameNumber || !runsOut(speaker.say->count)) return;

    discard(speaker.sayMC);
    const std::span<const TalkLine> lines = speaker.say->lines;
    if (lines.empty()) return speaker.say.reset();
    speaker.sayMC = createBubble(game, speaker, lines.front());
    speaker.say = SpeechQueue{lines.front().frames, lines.subspan(1), speaker.say->askedIn};
}

} // namespace vw
