/*
 * Kills units through killTarget and reads what comes of it: score, salvage, drops, mission
 * progress and the effects left by the dead. Payment hangs on lastHit, which shootDown sets and a
 * bare killTarget does not. The later tests drive addScore, winMission, failMission and addStat
 * without a kill and read the notice column, the ship and the run. Chance is handled by repeating
 * a roll and checking the bounds or the share of the outcomes.
 */
#include <set>

#include "combat/enemies/loot.h"
#include "combat/foes_fixture.h"
#include "combat/rewards.h"
#include "core/effect_list.h"

namespace vw {
namespace {

using testing::ElementsAre;
using Kills = FoesTest;
using Notices = FoesTest;

TEST_F(Kills, ScoreByLevelStageAndAct) {
    const struct {
        EnemyId id;
        int stage;
        Act act;
        int score;
    } cases[] = {
        {EnemyId::trooper, 1, Act::normalAct, 3},     {EnemyId::trooper, 1, Act::starterAct, 1},
        {EnemyId::warrior, 5, Act::starterAct, 8},    {EnemyId::alphaShip, 10, Act::advancedAct, 90},
        {EnemyId::alphaShip, 19, Act::finalAct, 310}, {EnemyId::unstable, 19, Act::finalAct, 0},
    };
    RunState& run = game().run;
    // The act scales the score: a trooper at stage 1 gives 3 in the normal act and 1 in the
    // starter act. Kills add to the score, so it is zeroed for each case.
    for (const auto& [id, stage, act, score] : cases) {
        run.score = 0;
        run.eventCount = stage;
        run.gameDif = act;
        shootDown(id);
        EXPECT_EQ(run.score, score);
    }
    EXPECT_THAT(notices(), ElementsAre());
}

TEST_F(Kills, PaySalvageByLevelStageAndFindOnlyIfTheShipHadAHandInThem) {
    game().run.eventCount = 10;
    ship().stats.find = 50;
    ship().salv = 0;
    killTarget(game(), *place(EnemyId::warrior));
    EXPECT_EQ(ship().salv, 0);

    // Gathers the distinct payouts, so the ends of the sorted set are the least and the most that
    // one kill paid. The exchange empties the purse, or the sums would run together.
    std::set<int> paid;
    for (int kill = 0; kill < 100; ++kill) {
        shootDown(EnemyId::warrior);
        if (ship().salv > 0) paid.insert(std::exchange(ship().salv, 0));
    }
    EXPECT_EQ(*paid.begin(), 27);
    EXPECT_EQ(*paid.rbegin(), 43);
}

TEST_F(Kills, SparksCarryTheSalvageOfAnEruptionToTheShip) {
    game().run.eventCount = 3;
    game().run.timeline = Timeline::tour; // No drop adds to the sum.
    const EnemyPtr queen = place(EnemyId::queen, {160, 240});
    queen->erupts = queen->lastHit = true;
    killTarget(game(), *queen);
    game().run.timeline = Timeline::squadWave;

    // Starts from what the kill paid at once and adds what the sparks still carry, at least 6 * 4
    // * 3 = 72. When the last spark is gone, the ship must hold exactly this sum.
    int due = ship().salv;
    for (const MissilePtr& spark : game().missileArr) due += spark->salvAmount;
    EXPECT_GE(due - ship().salv, 6 * 4 * 3);
    waitUntil([&] { return shots(MissileId::salvX) == 0; }, 600);
    EXPECT_EQ(ship().salv, due);
    EXPECT_EQ(ship().hp, ship().hpMax);
}

TEST_F(Kills, DropOneBonusAtMostAndNoneInTheTutorial) {
    ship().stats.find = 1000;
    shootDown(EnemyId::commandShip);
    ASSERT_EQ(game().bonusArr.size(), 1);
    EXPECT_EQ(bonuses(BonusId::energyRestore), 1);

    // The one bonus counted below is still that of the first kill, so this second kill drops
    // nothing despite the same find of 1000.
    game().run.timeline = Timeline::tour;
    shootDown(EnemyId::commandShip);
    EXPECT_EQ(game().bonusArr.size(), 1);
}

TEST_F(Kills, ABossDropsTheHighestTierThatTheActOpensAndThatHasTechLeft) {
    game().run.gameDif = Act::advancedAct;
    game().gameCache.techUnlocked = techOfTier(2);
    const EnemyPtr ancient = place(EnemyId::ancient);
    ancient->boss = Ancient{};
    // Rolls without killing, so one boss serves for the whole loop. 100 rolls give 100 bonuses,
    // more than 85 of them tier 2; the rest may be other kinds, but not tier 3 or X, for which no
    // tech is listed here.
    for (int roll = 0; roll < 100; ++roll) rollDrop(game(), *ancient);

    EXPECT_EQ(game().bonusArr.size(), 100);
    EXPECT_GT(bonuses(BonusId::techTier2), 85);
    EXPECT_EQ(bonuses(BonusId::techTier3) + bonuses(BonusId::techTierX), 0);
}

TEST_F(Kills, TheTutorialGoesOnOnlyIfThePlayerKilledItsTarget) {
    RunState& run = game().run;
    // False comes first: the phase is not set back between the two, so a kill by the player would
    // leave it at tourAmmoDrop and spoil the other case.
    for (const bool byPlayer : {false, true}) {
        const EnemyPtr target = place(EnemyId::trooper);
        target->tours = true;
        target->lastHit = byPlayer;
        killTarget(game(), *target);
        EXPECT_EQ(run.timelinePhase == tourAmmoDrop, byPlayer);
    }
}

TEST_F(Kills, ShootingOneBirdEnragesEveryOther) {
    RunState& run = game().run;
    run.timeline = Timeline::galaFlock;
    run.eventCount = 3;
    run.eventTracker = MissionRecord{MissionKind::enrageGalacticons, 1};
    for (int bird = 0; bird < 5; ++bird) place(EnemyId::galacticon);
    // The bird shot here is a sixth, so the five placed before it are the ones that must turn. The
    // reward of 104 is also what winMission pays at an eventCount of 3.
    shootDown(EnemyId::galacticon);

    EXPECT_EQ(enemies(EnemyId::galacticon), 0);
    EXPECT_EQ(enemies(EnemyId::ragingGalacticon), 5);
    EXPECT_EQ(game().enemyArr.back()->hpMax, 50);
    EXPECT_EQ(run.timeline, Timeline::galaRage);
    EXPECT_EQ(run.eventlineNext, 500);
    EXPECT_THAT(notices(), ElementsAre("Mission Successful +104"));
    EXPECT_FALSE(run.eventTracker);
}

TEST_F(Kills, AChanceEffectShowsInItsShareOfDeathsAndTheFadingCopyTurnsOnlyIfItMaySpin) {
    const DeathProgram sparkle{.effects = {effectByChance(20, "effect_02", 0.1, {0, 0.1, 0})}};
    Clip& dead = *place(EnemyId::penetrator)->clip;
    game().effectArr.clear();
    // A 20 percent chance over 1000 deaths gives about 200 effects with a standard deviation near
    // 12.6, so the margin of 40 is just over three deviations.
    for (int death = 0; death < 1000; ++death) createOnDeathEffects(game(), sparkle, std::nullopt, dead, {});
    EXPECT_NEAR(static_cast<double>(game().effectArr.size()), 200, 40);

    dead.scaleX = -0.7;
    dead.rotation = 30;
    dead.gotoAndStop(2);
    for (const double spin : {0.0, 5.0}) {
        SCOPED_TRACE(spin);
        game().effectArr.clear();
        const DeathProgram fade{.fade = FadeStep{.shrink = 0.01, .fade = 0.05, .spin = spin}};
        createOnDeathEffects(game(), fade, ClipName{"enemy_07"}, dead, {1, -2});
        const VisualEffect& copy = *game().effectArr.at(0);
        EXPECT_TRUE(copy.clip->is("enemy_07"));
        EXPECT_EQ(copy.clip->parent(), &game().missileLayer);
        EXPECT_EQ(copy.clip->currentFrame(), 2);
        EXPECT_EQ(copy.clip->scaleX, -0.7);
        // A shrink of 0.01 is stored as a growth of -0.01.
        EXPECT_EQ(*copy.arr, (EffectCurve{-0.01, 0.05, 0}));

        stepEffects(game());
        // The copy starts at the dead clip's 30 degrees, so what one step adds to that is the
        // rate. A rate drawn anew on each step would not come to exactly double after two.
        const double rate = copy.clip->rotation - 30;
        stepEffects(game());
        EXPECT_DOUBLE_EQ(copy.clip->rotation - 30, 2 * rate) << "it turns at one rate";
        EXPECT_EQ(copy.clip->position(), (dead.position() + Point{2, -4})) << "and drifts on";
        if (spin == 0) {
            EXPECT_EQ(rate, 0);
        } else {
            EXPECT_TRUE(rate != 0 && std::abs(rate) < spin) << "a rate drawn once, within the spin";
        }
    }
}

TEST_F(Kills, ShardsTumbleAwayFromAllOverTheDead) {
    const DeathProgram shatter{.shards = ShardsStep{"base_missile_04", 8, {0, 0.1, 0}}};
    Clip& dead = *place(EnemyId::warrior)->clip;
    dead.scaleX = -2;

    std::set<std::size_t> counts;
    // Twenty deaths let the number of shards vary between its bounds of 8 and 12. Clearing the
    // list before each death leaves just the last one's shards for the checks below.
    for (int death = 0; death < 20; ++death) {
        game().effectArr.clear();
        createOnDeathEffects(game(), shatter, std::nullopt, dead, {});
        counts.insert(game().effectArr.size());
    }
    EXPECT_GT(counts.size(), 1);
    EXPECT_THAT(counts, testing::Each(testing::AllOf(testing::Ge(8), testing::Le(12))));

    for (const EffectPtr& shard : game().effectArr) {
        EXPECT_EQ(shard->clip->scaleX, 1);
        EXPECT_NE(shard->clip->position(), dead.position());
        EXPECT_NEAR(shard->clip->x, dead.x, dead.width() / 2);
        EXPECT_NE(shard->move, Point{});
    }
}

TEST_F(Notices, OneThatFindsNoFreeRowScoresButPaysNoSalvage) {
    game().run.score = ship().salv = 0;
    // Five notices fill the rows, so the sixth 100 goes to the score but not to the ship: 600
    // against 500.
    for (int notice = 0; notice < 6; ++notice) addScore(game(), 100, Notice::bonus, "Find");
    EXPECT_EQ(game().run.score, 600);
    EXPECT_EQ(ship().salv, 500);

    waitUntil([&] { return notices().empty(); }, 140);
    failMission(game());
    EXPECT_THAT(notices(), ElementsAre("Mission Failed!"));
    EXPECT_EQ(game().battle->scoreArr[0]->y, 120);
    EXPECT_EQ(ship().salv, 500);
}

TEST_F(Notices, EachKindHasItsWordsItsSoundAndItsPay) {
    game().run.eventCount = 3;
    const struct {
        Notice method;
        int amount;
        const char* note;
        std::vector<std::string> shown;
        std::optional<SoundName> sound;
    } cases[] = {
        {Notice::kill, 60, "Titan", {}, {}},
        {Notice::kill, 61, "Titan", {"Titan +61"}, {}},
        {Notice::bonus, 0, "Instant ammo!", {"Instant ammo!"}, SoundName{"note_normal"}},
        {Notice::bonus, 69, "Tiny Planet: Oceanian", {"Tiny Planet: Oceanian +69"}, SoundName{"note_normal"}},
        {Notice::eventFail, 0, "Mission Failed!", {"Mission Failed!"}, SoundName{"note_fail"}},
        {Notice::note, 0, "Hold your fire!", {"Hold your fire!"}, SoundName{"note_normal"}},
    };
    // A kill worth 60 stays silent and one worth 61 is announced. Salvage follows the notice: 61
    // pays 61, while 60 scores but pays nothing. An amount of 0 shows the words without a number.
    for (const auto& [method, amount, note, shown, sound] : cases) {
        SCOPED_TRACE(note + std::string{" "} + std::to_string(amount));
        game().battle->scoreArr = {};
        game().run.score = ship().salv = 0;
        audio.started.clear();
        addScore(game(), amount, method, note);
        EXPECT_EQ(game().run.score, amount);
        EXPECT_THAT(notices(), testing::ElementsAreArray(shown));
        EXPECT_EQ(ship().salv, shown.empty() ? 0 : amount);
        ASSERT_EQ(audio.started.size(), sound ? 1u : 0u);
        if (sound) {
            EXPECT_EQ(audio.started.front().sound, *sound);
        }
    }

    game().battle->scoreArr = {};
    ship().salv = 0;
    winMission(game());
    EXPECT_THAT(notices(), ElementsAre("Mission Successful +104"));
    EXPECT_EQ(ship().salv, 104);
    EXPECT_EQ(audio.count("note_mission"), 1);
}

TEST_F(Notices, AStatGainFloatsWithItsOwnIcon) {
    const double armor = ship().stats.armor;
    addStat(game(), Stat::armor, 5);
    EXPECT_EQ(ship().stats.armor, armor + 5);
    EXPECT_EQ(game().effectArr.back()->clip->children().back()->currentLabel(), "armor");
}

} // namespace
} // namespace vw
