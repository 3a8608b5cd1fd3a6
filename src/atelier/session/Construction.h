// A calculation as the player builds it on the board: the tiles of the draw, the six plates and one
// tile per step made, each free or used. The calculation's text is the truth: each step is a line
// of it, and what the lines took is read by the checker (verification::Lire), so the board and
// the answer box always agree with the verdict. No widgets here.
#pragma once

#include "jeu/Regles.h"
#include "verification/Verification.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace atelier {

struct Tuile
{
    std::int64_t Valeur = 0;
    int Etape = -1; // the step that made it, -1 for a plate
    bool Libre = true;
};

struct Etape
{
    std::int64_t Valeur = 0;
    QString Ligne; // the line of the calculation, "75 * 6 = 450" or as the player typed it
    QString Expression; // what it is made of, typeset for reading: "75 × 6"
    std::vector<int> Operandes; // the tiles it took
};

class Construction
{
public:
    // The six plates of `plaques` free, no step, nothing to undo or redo.
    void Commencer(const jeu::Tirage &plaques);

    // The plates (tiles 0 to 5), then one tile per step, in the order of the steps.
    const std::vector<Tuile> &Tuiles() const { return LesTuiles; }
    const std::vector<Etape> &Etapes() const { return LesEtapes; }
    // The free tiles, in the order of Tuiles.
    std::vector<int> Libres() const;

    // A step from two distinct free tiles: the rule's answer, with the new tile (the last one)
    // when it is a positive integer; nothing changes when it is refused. None when `gauche` and
    // `droite` are not two distinct free tiles. A new step empties the redo list.
    std::optional<jeu::Resultat> Appliquer(int gauche, jeu::Operation operation, int droite);

    // Undoing takes the last step off, to the redo list; redoing puts it back.
    bool PeutAnnuler() const { return !Lignes.isEmpty(); }
    bool PeutRefaire() const { return !ARefaire.isEmpty(); }
    bool Annuler();
    bool Refaire();
    // Back to the six plates: every step is taken off as by as many Annuler, so that Refaire puts
    // them back one at a time, and the lines that could not be read are dropped. False when there
    // was nothing to take off.
    bool Recommencer();

    // The calculation: the steps, one a line in the checker's format ("75 * 6 = 450"; a line the
    // player typed stays as typed, without the blanks around it), then the lines that could not
    // be read, kept as typed.
    QString Texte() const;

    // Takes the steps from a typed calculation: its leading right lines, blank ones skipped, each
    // one a step whatever its number of operations. Reading stops at the first line refused or
    // unfinished; that line and the rest are kept as typed. The redo list empties when the steps
    // change. SuivreTexte(Texte()) leaves them as they are, unless a line kept as typed has become
    // right since (a step made or undone before it). True when the steps changed.
    bool SuivreTexte(const QString &texte);

private:
    // Reads `lignes` and, when each one is right, makes them the steps.
    bool Prendre(const QStringList &lignes);
    void Construire(const QStringList &lignes, const std::vector<verification::LigneLue> &lues);
    // How a step's line names `tuile`, taken beside `autre`.
    QString Operande(int tuile, int autre) const;

    jeu::Tirage Plaques {};
    QStringList Lignes; // one a step, each right
    QString Reste; // what follows them and could not be read
    QStringList ARefaire; // the steps taken off, the next to redo last
    std::vector<Tuile> LesTuiles;
    std::vector<Etape> LesEtapes;
};

} // namespace atelier
