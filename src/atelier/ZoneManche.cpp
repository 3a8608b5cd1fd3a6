/*
 * Holds the controls of a timed round and the Manche that counts it down. Commencer starts the
 * round with the duration selected; from then on each Decompte signal updates the figure and the
 * bar, until the owner calls EffacerDecompte. The hints are given from outside and worded by
 * TextesVerdict, and the session's score lives only as long as the zone.
 */
#include "ZoneManche.h"

#include "Elements.h"
#include "TextesVerdict.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

using atelier::Bouton;

namespace {

constexpr int Durees[] = {30, 45, 60};

} // namespace

// Without a clock the zone creates the system one as its own child; a clock passed in keeps its
// owner and must outlive the rounds.
ZoneManche::ZoneManche(Horloge *horloge, QAction *chrono, QAction *indice, QWidget *parent)
    : QGroupBox(tr("Partie chronométrée"), parent)
    , LeChrono(new Manche(horloge ? horloge : new HorlogeSysteme(this), this))
{
    auto *grille = new QGridLayout(this);
    Duree = new QComboBox;
    Duree->setObjectName("Duree");
    Duree->setAccessibleName(tr("Durée d'une partie"));
    // The seconds are stored beside the translated text, so Commencer never has to parse it. The
    // first duration added is the one selected at the start.
    for (const int secondes : Durees)
        Duree->addItem(tr("%1 s").arg(secondes), secondes);
    grille->addWidget(atelier::Etiquette(tr("&Durée :"), Duree), 0, 0);
    grille->addWidget(Duree, 0, 1);
    BoutonChrono
        = Bouton("BoutonChrono", tr("Partie chrono&métrée"), tr("Partie chronométrée"), chrono);
    grille->addWidget(BoutonChrono, 0, 2);

    Compte = new QLabel(QStringLiteral("–"));
    Compte->setObjectName("Compte");
    Compte->setAccessibleName(tr("Temps restant, en secondes"));
    Compte->setAlignment(Qt::AlignCenter);
    grille->addWidget(Compte, 1, 0, 1, 3);
    Barre = new QProgressBar;
    Barre->setObjectName("Barre");
    Barre->setAccessibleName(tr("Temps restant"));
    Barre->setTextVisible(false);
    // A bar from 0 to 1 standing at 0 looks empty, whereas a range from 0 to 0 would show Qt's
    // moving busy indicator.
    Barre->setRange(0, 1);
    Barre->setValue(0);
    grille->addWidget(Barre, 2, 0, 1, 3);

    BoutonIndice = Bouton("BoutonIndice", tr("&Indice"), tr("Indice"), indice);
    grille->addWidget(BoutonIndice, 3, 0);
    Indices = new QLabel;
    Indices->setObjectName("Indices");
    Indices->setAccessibleName(tr("Indices"));
    Indices->setWordWrap(true);
    Indices->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grille->addWidget(Indices, 3, 1, 1, 2);
    Session = new QLabel;
    Session->setObjectName("Session");
    Session->setAccessibleName(tr("Score de la session"));
    grille->addWidget(Session, 4, 0, 1, 3);
    grille->setColumnStretch(2, 1);
    AfficherSession();

    connect(LeChrono, &Manche::Decompte, this, &ZoneManche::Decompte);
}

int ZoneManche::Commencer()
{
    const int secondes = Duree->currentData().toInt();
    LeChrono->Commencer(secondes);
    // The bar counts in milliseconds, like the signal that feeds it, and its length is known only
    // once the round has started.
    Barre->setRange(0, int(LeChrono->Duree()));
    return secondes;
}

void ZoneManche::Decompte(qint64 restantMs)
{
    // Rounded up, so that 0 appears only when the time is really over: 30000 and 29001 ms both
    // show 30, and 1 ms still shows 1.
    Compte->setText(QString::number((restantMs + 999) / 1000));
    Barre->setValue(int(restantMs));
}

void ZoneManche::EffacerDecompte()
{
    Compte->setText(QStringLiteral("–"));
    Barre->setValue(0);
}

void ZoneManche::AfficherIndices(int nombre, const std::optional<analyse::Optimum> &meilleur)
{
    Indices->setText(TextesVerdict::TexteIndices(nombre, meilleur));
}

// A round that brings no points still counts among the games.
void ZoneManche::AjouterPoints(int points)
{
    PointsSession += points;
    ++NbManchesSession;
    AfficherSession();
}

void ZoneManche::AfficherSession()
{
    Session->setText(
        tr("Score de la session : %1 (parties : %2)").arg(PointsSession).arg(NbManchesSession));
}

void ZoneManche::PermettreChoixDuree(bool permis)
{
    // Locking the list does not touch a running round, whose seconds were read when it started.
    Duree->setEnabled(permis);
}

void ZoneManche::AgrandirCompte(const QFont &base)
{
    // The size is worked out from `base` and not from the label's current font, so repeated calls
    // do not enlarge it further. A font set in pixels has a point size of -1 and is scaled in
    // pixels instead, in whole numbers: 13 gives 32.
    QFont grande = base;
    if (grande.pointSizeF() > 0)
        grande.setPointSizeF(grande.pointSizeF() * 2.5);
    else
        grande.setPixelSize(grande.pixelSize() * 5 / 2);
    grande.setBold(true);
    Compte->setFont(grande);
}

QList<QWidget *> ZoneManche::OrdreTabulation() const
{
    return {Duree, BoutonChrono, BoutonIndice};
}
