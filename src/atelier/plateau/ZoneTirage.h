// The draw, as a column beside the board on the study's face: six plate lists, the target, the
// rule of the game, the number of large plates of a random draw, the buttons of the random draw
// and of the draw of the day, and the puzzle's code with the buttons that copy it and paste one.
#pragma once

#include "analyse/Analyse.h"
#include "atelier/session/Tirages.h"

#include <array>
#include <optional>

#include <QGroupBox>
#include <QList>

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

class ZoneTirage : public QGroupBox
{
    Q_OBJECT

public:
    // The actions the zone's buttons trigger.
    struct Actions
    {
        QAction *Hasard = nullptr;
        QAction *DuJour = nullptr;
        QAction *CopierCode = nullptr;
        QAction *CollerCode = nullptr;
    };
    explicit ZoneTirage(const Actions &actions, QWidget *parent = nullptr);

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
    // The code of the puzzle shown; empty when the rule does not allow the draw.
    QString Code() const;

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
    void AfficherCode();

    std::array<QComboBox *, jeu::NbPlaques> Plaques {};
    QSpinBox *Cible = nullptr;
    QComboBox *ChoixRegle = nullptr;
    QComboBox *Grandes = nullptr;
    QPushButton *BoutonHasard = nullptr;
    QPushButton *BoutonDuJour = nullptr;
    QLabel *LeCode = nullptr;
    QPushButton *BoutonCopierCode = nullptr;
    QPushButton *BoutonCollerCode = nullptr;
};
