// The tiles of the board as the player sees them: a number in large bold figures on a card whose
// colours come from the palette, pushed apart until text and card contrast by at least 7:1 (the
// WCAG formula), in a light palette as in a dark one. A tile is never drawn greyed out: the board
// tells what can be done by what it accepts, not by fading the draw.
#pragma once

#include "Apparence.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QLabel>

#include <cstdint>

class QPalette;

namespace atelier {

// The least contrast between a tile's figures and its card.
inline constexpr double ContrasteMin = 7.0;

enum class Sorte { Plaque, Resultat, Choisie, Cible };

struct Couleurs
{
    QColor Fond;
    QColor Texte;
    QColor Bord;
};

// The colours of a tile of that sort, from the active colours of `palette`: plates a light tint of
// the highlight over the base, results a stronger one with a border, the chosen tile the highlight
// itself, the target the text and base colours swapped.
Couleurs CouleursTuile(const QPalette &palette, Sorte sorte);

} // namespace atelier

// A free tile of the board: its value, and in a corner the key that picks it. Checked while it
// is chosen. It leaves every key to the board.
class VueTuile : public QAbstractButton
{
    Q_OBJECT

public:
    explicit VueTuile(QWidget *parent = nullptr);

    void Montrer(std::int64_t valeur, int numero, bool resultat);
    std::int64_t Valeur() const { return LaValeur; }
    bool EstResultat() const { return Resultat; }
    atelier::Couleurs CouleursActuelles() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *evenement) override;
    void keyPressEvent(QKeyEvent *evenement) override;
    void keyReleaseEvent(QKeyEvent *evenement) override;

private:
    static constexpr int Anneau = 4; // the keyboard's ring around the card

    std::int64_t LaValeur = 0;
    int Numero = 0;
    bool Resultat = false;
};

// The target, on a card of its own, under its name.
class VueCible : public QLabel
{
    Q_OBJECT

public:
    explicit VueCible(QWidget *parent = nullptr);

    void Montrer(int cible);
    atelier::Couleurs CouleursActuelles() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *evenement) override;

private:
    int Cible = 0;
};
