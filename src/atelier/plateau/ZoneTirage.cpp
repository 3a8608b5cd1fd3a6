/*
 * Builds the controls that describe a draw and turns their state into the game's values. The lists
 * keep each value as item data, and the getters read that rather than the translated text. A
 * change to a plate, the target or the rule emits TirageModifie, which also refreshes the code.
 * Afficher and ChoisirRegle block the controls' signals and so must call AfficherCode themselves.
 * A code exists only when DonneChoisie accepts the draw.
 */
#include "ZoneTirage.h"

#include "Elements.h"
#include "atelier/textes/TraductionJeu.h"
#include "jeu/Code.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <initializer_list>

using atelier::Bouton;
using atelier::Donne;
using atelier::Etiquette;

ZoneTirage::ZoneTirage(const Actions &actions, QWidget *parent)
    : QGroupBox(tr("Tirage"), parent)
{
    // A column beside the board: the plates three by three, then one control a row, the buttons
    // two by two and as wide as their texts, so that a wide window stretches nothing.
    auto *grille = new QGridLayout(this);
    const auto paire = [](QWidget *a, QWidget *b) {
        auto *rangee = new QHBoxLayout;
        rangee->addWidget(a);
        rangee->addWidget(b);
        rangee->addStretch(1);
        return rangee;
    };
    QHBoxLayout *rangees[2] = {new QHBoxLayout, new QHBoxLayout};
    for (std::size_t i = 0; i < Plaques.size(); ++i) {
        Plaques[i] = new QComboBox;
        Plaques[i]->setObjectName(QStringLiteral("Plaque%1").arg(i + 1));
        Plaques[i]->setAccessibleName(tr("Plaque %1").arg(i + 1));
        for (const std::int32_t valeur : jeu::Valeurs)
            Plaques[i]->addItem(QString::number(valeur), valeur);
        // Connected after the list is filled, because the first item added becomes the current one
        // and would emit the signal.
        connect(Plaques[i], &QComboBox::currentIndexChanged, this, &ZoneTirage::TirageModifie);
        // Plates 0 to 2 go in the first row and 3 to 5 in the second, as 4 / 3 is 1. A seventh
        // plate would need a third row in `rangees`.
        rangees[i / 3]->addWidget(Plaques[i]);
    }
    for (QHBoxLayout *rangee : rangees)
        rangee->addStretch(1);
    grille->addWidget(Etiquette(tr("Pla&ques :"), Plaques[0]), 0, 0, 1, 2);
    grille->addLayout(rangees[0], 1, 0, 1, 2);
    grille->addLayout(rangees[1], 2, 0, 1, 2);

    Cible = new QSpinBox;
    Cible->setObjectName("Cible");
    Cible->setAccessibleName(tr("Cible"));
    // Set before the connection, since bringing the value into the range can itself emit
    // valueChanged.
    Cible->setRange(jeu::CibleMin, jeu::CibleMax);
    connect(Cible, &QSpinBox::valueChanged, this, &ZoneTirage::TirageModifie);
    grille->addWidget(Etiquette(tr("Ci&ble :"), Cible), 3, 0);
    grille->addWidget(Cible, 3, 1, Qt::AlignLeft);

    ChoixRegle = new QComboBox;
    ChoixRegle->setObjectName("Regle");
    ChoixRegle->setAccessibleName(tr("Règle du jeu"));
    // The rule's name is long: the list opens wide, the closed box stays narrow.
    ChoixRegle->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ChoixRegle->setMinimumContentsLength(12);
    for (const jeu::Jeu regle : jeu::Jeux)
        ChoixRegle->addItem(TexteJeu(regle), int(regle));
    connect(ChoixRegle, &QComboBox::currentIndexChanged, this, &ZoneTirage::TirageModifie);
    grille->addWidget(Etiquette(tr("Rè&gle :"), ChoixRegle), 4, 0);
    grille->addWidget(ChoixRegle, 4, 1);

    Grandes = new QComboBox;
    Grandes->setObjectName("Grandes");
    Grandes->setAccessibleName(tr("Nombre de grandes plaques du tirage au hasard"));
    // The random choice is stored as a special value beside the real counts, so NbGrandes can
    // return either without looking at the text. This list is not connected to TirageModifie: it
    // bears on the next random draw, not on the one shown.
    Grandes->addItem(tr("au hasard"), atelier::GrandesAuHasard);
    // The upper bound is included because zero is a choice too: four large values would give the
    // five entries 0 to 4.
    for (int n = 0; n <= static_cast<int>(jeu::ValeursGrandes.size()); ++n)
        Grandes->addItem(QString::number(n), n);
    grille->addWidget(Etiquette(tr("Gra&ndes plaques :"), Grandes), 5, 0);
    grille->addWidget(Grandes, 5, 1, Qt::AlignLeft);

    BoutonHasard
        = Bouton("BoutonHasard", tr("Tirage au hasard"), tr("Tirage au hasard"), actions.Hasard);
    BoutonDuJour
        = Bouton("BoutonDuJour", tr("Tirage du jour"), tr("Tirage du jour"), actions.DuJour);
    grille->addLayout(paire(BoutonHasard, BoutonDuJour), 6, 0, 1, 2);

    // The code, to pass the puzzle on: selectable, in a fixed-width font that tells 0 from O.
    LeCode = new QLabel;
    LeCode->setObjectName("Code");
    LeCode->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    LeCode->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    grille->addWidget(Etiquette(tr("Code :"), LeCode), 7, 0);
    grille->addWidget(LeCode, 7, 1);
    BoutonCopierCode = Bouton(
        "BoutonCopierCode", tr("Copier le code"), tr("Copier le code"), actions.CopierCode);
    BoutonCollerCode = Bouton(
        "BoutonCollerCode", tr("Coller un code"), tr("Coller un code"), actions.CollerCode);
    grille->addLayout(paire(BoutonCopierCode, BoutonCollerCode), 8, 0, 1, 2);
    grille->setRowStretch(9, 1);
    // Connected last, when the label and every control that AfficherCode reads exist. The direct
    // call after it shows the code of the initial draw, which no signal has announced.
    connect(this, &ZoneTirage::TirageModifie, this, &ZoneTirage::AfficherCode);
    AfficherCode();
}

QString ZoneTirage::Code() const
{
    // The plates are coded in sorted order, so the same plates placed differently in the lists
    // give the same code.
    return DonneChoisie()
        ? QString::fromStdString(jeu::Coder({Regle(), PlaquesChoisies(), Cible->value()}))
        : QString();
}

void ZoneTirage::AfficherCode()
{
    const QString code = Code();
    LeCode->setText(code.isEmpty() ? QStringLiteral("–") : code);
    LeCode->setAccessibleName(code.isEmpty() ? tr("Pas de code : tirage impossible")
                                             : tr("Code du problème : %1").arg(code));
}

jeu::Tirage ZoneTirage::PlaquesChoisies() const
{
    jeu::Tirage plaques {};
    // A list with nothing selected has no data and counts as 0.
    for (std::size_t i = 0; i < Plaques.size(); ++i)
        plaques[i] = Plaques[i]->currentData().toInt();
    std::sort(plaques.begin(), plaques.end());
    return plaques;
}

int ZoneTirage::CibleChoisie() const
{
    return Cible->value();
}

std::optional<Donne> ZoneTirage::DonneChoisie() const
{
    Donne donne;
    donne.Plaques = PlaquesChoisies();
    donne.Cible = Cible->value();
    // Only the plates are checked against the rule; the spin box already keeps the target within
    // its range.
    if (!jeu::TiragePossible(donne.Plaques, Regle()))
        return std::nullopt;
    return donne;
}

jeu::Jeu ZoneTirage::Regle() const
{
    return static_cast<jeu::Jeu>(ChoixRegle->currentData().toInt());
}

int ZoneTirage::NbGrandes() const
{
    return Grandes->currentData().toInt();
}

void ZoneTirage::Afficher(const Donne &donne)
{
    for (std::size_t i = 0; i < Plaques.size(); ++i) {
        // Without the blockers, showing a draw could emit TirageModifie up to seven times, the
        // first ones for a mix of old and new plates. This one lasts for a single turn of the
        // loop.
        const QSignalBlocker bloque(Plaques[i]);
        // findData gives -1 for a value missing from the list, which leaves the list with nothing
        // selected.
        Plaques[i]->setCurrentIndex(Plaques[i]->findData(donne.Plaques[i]));
    }
    const QSignalBlocker bloque(Cible);
    Cible->setValue(donne.Cible);
    AfficherCode();
}

void ZoneTirage::ChoisirRegle(jeu::Jeu jeu)
{
    const QSignalBlocker bloque(ChoixRegle);
    ChoixRegle->setCurrentIndex(ChoixRegle->findData(int(jeu)));
    // The plates stay as they are, so a draw the new rule does not allow now shows a dash instead
    // of a code.
    AfficherCode();
}

void ZoneTirage::ProposerCible(int cible)
{
    // The control's own enabled state serves as the permission. Unlike Afficher, this lets the
    // signal through, so a new target counts as a change by the player; a value out of range is
    // brought to the nearest bound.
    if (Cible->isEnabled())
        Cible->setValue(cible);
}

void ZoneTirage::PermettreModification(bool permise)
{
    // The plates are listed one by one, here as in OrdreTabulation, so a change in their number
    // must be made in both. The buttons are not touched.
    for (QWidget *controle : std::initializer_list<QWidget *> {Plaques[0], Plaques[1], Plaques[2],
             Plaques[3], Plaques[4], Plaques[5], Cible, ChoixRegle, Grandes})
        controle->setEnabled(permise);
}

QList<QWidget *> ZoneTirage::OrdreTabulation() const
{
    return {Plaques[0], Plaques[1], Plaques[2], Plaques[3], Plaques[4], Plaques[5], Cible,
        ChoixRegle, Grandes, BoutonHasard, BoutonDuJour, BoutonCopierCode, BoutonCollerCode};
}
