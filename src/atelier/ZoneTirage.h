// The draw: six plate lists, the target, the rule of the game, the number of large plates of a
// random draw, and the buttons of the random draw and of the draw of the day.
#pragma once

#include "Tirages.h"
#include "analyse/Analyse.h"

#include <array>
#include <optional>

#include <QGroupBox>
#include <QList>

class QAction;
class QComboBox;
class QPushButton;
class QSpinBox;

class ZoneTirage : public QGroupBox
{
    Q_OBJECT

public:
    // The buttons trigger `hasard` and `duJour`.
    ZoneTirage(QAction *hasard, QAction *duJour, QWidget *parent = nullptr);

    // The draw shown, when it is one the chosen rule allows.
    std::optional<atelier::Donne> DonneChoisie() const;
    // The six plates shown, sorted, whether the rule allows them or not.
    jeu::Tirage PlaquesChoisies() const;
    int CibleChoisie() const;
    jeu::Jeu Regle() const;
    // The number of large plates asked of a random draw, or atelier::GrandesAuHasard.
    int NbGrandes() const;

    // These two change the controls without a TirageModifie.
    void Afficher(const atelier::Donne &donne);
    void ChoisirRegle(jeu::Jeu jeu);

    // A target chosen elsewhere (on the map), taken while the draw can be changed.
    void ProposerCible(int cible);
    // The plates, the target, the rule and the number of large plates can be changed.
    void PermettreModification(bool permise);

    // The controls in the keyboard's order.
    QList<QWidget *> OrdreTabulation() const;

signals:
    // The player changed a plate, the target or the rule.
    void TirageModifie();

private:
    std::array<QComboBox *, jeu::NbPlaques> Plaques {};
    QSpinBox *Cible = nullptr;
    QComboBox *ChoixRegle = nullptr;
    QComboBox *Grandes = nullptr;
    QPushButton *BoutonHasard = nullptr;
    QPushButton *BoutonDuJour = nullptr;
};
