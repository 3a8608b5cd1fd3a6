// The calculation the player is building: the steps on the board (a Construction, with its undo
// and redo) and the text of the answer box, which the two views share. The board changes the
// steps and the text follows; the player types the text and the steps follow it. Whatever is
// shown, this is the calculation a verdict and a round's end read.
#pragma once

#include "atelier/session/Construction.h"

#include <QObject>
#include <QString>

#include <optional>

namespace atelier {

class Calcul : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    const Construction &Etapes() const { return LaConstruction; }
    // As the answer box shows it: the steps' lines after a change on the board, the player's
    // own text after typing.
    const QString &Texte() const { return LeTexte; }

    // A fresh calculation of that draw: six free plates, no step, no text.
    void Commencer(const jeu::Tirage &plaques);

    // A step from two free tiles, as Construction::Appliquer; the text follows when it is made.
    std::optional<jeu::Resultat> Appliquer(int gauche, jeu::Operation operation, int droite);
    bool Annuler();
    bool Refaire();
    bool Recommencer();

    // The player typed `texte` in the answer box: the steps follow it.
    void Ecrire(const QString &texte);

signals:
    // Commencer: a new draw, nothing built.
    void Commence();
    // A step was made, undone, redone or everything taken off: the text is now `texte`.
    void Construit(const QString &texte);
    // The text was typed; `etapesChangees` when the steps it holds changed with it.
    void Ecrit(bool etapesChangees);

private:
    void Change();

    Construction LaConstruction;
    QString LeTexte;
};

} // namespace atelier
