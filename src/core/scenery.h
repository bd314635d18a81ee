#pragma once

#include "state/game.h"

// Harmless things that drift across the screen. Where one takes `rarity`, from 0 to 1, it picks the model.

namespace vw {

void addDebris(Game& game, double rarity);
void addAsteroid(Game& game, double rarity);
void addTrash(Game& game);
void addSpeck(Game& game);
void addWisps(Game& game);

void addStarFall(Game& game);
void addFrontStar(Game& game);
void addComet(Game& game);
void addDistantMeteor(Game& game);
void addSun(Game& game);

void addSilhouette(Game& game);
void addDistantBird(Game& game);
void addDistantFirebird(Game& game);

} // namespace vw
