// calcivore-solve --atlas: every draw of the game and the targets each one reaches exactly, as one
// JSON line per draw or summed up.
#pragma once

#include "analyse/Analyse.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace cli {

struct CommandeAtlas
{
    jeu::Jeu Jeu = jeu::Jeu::Plaques28;
    std::optional<unsigned> Fils; // no value: one per core
    bool Json = false;
    bool Progression = false; // a live progress line when standard error is a terminal

    bool operator==(const CommandeAtlas &) const = default;
};

// Works the atlas out and writes it; the exit status.
int Executer(const CommandeAtlas &commande);

// The atlas as one JSON line per draw, each ended by a newline.
std::string AtlasJson(const std::vector<analyse::LigneAtlas> &atlas);

// The atlas summed up: draws, those that reach every target, the share of (draw, target) pairs
// solved, the ten hardest targets.
std::string AtlasTexte(const std::vector<analyse::LigneAtlas> &atlas);

// The live progress line of the atlas: done/total, rate, time left, rewritten in place.
std::string LigneAvancement(std::size_t faits, std::size_t total, double secondes);

} // namespace cli
