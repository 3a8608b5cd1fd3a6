/*
 * Shows the time left as Manche signals it, and the hints in a label whose height is reserved in
 * advance. Each signal updates the count and the bar, and recolours the count only when it enters
 * or leaves the last seconds. ReserverIndices sets the hints' height again whenever their text,
 * width or font changes. The round is held by reference and read at each signal, so it must still
 * exist then.
 */
#include "ZoneManche.h"

#include "Apparence.h"
#include "atelier/textes/TextesVerdict.h"
#include "verification/Verification.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

ZoneManche::ZoneManche(const Manche &manche, QWidget *parent)
    : QGroupBox(tr("Indices"), parent)
    , LaManche(manche)
{
    setObjectName("ZoneManche");
    // It has no parent here and is not in this zone's own layout: whoever places it gives it one.
    CompteARebours = new QWidget;
    CompteARebours->setObjectName("Decompte");
    auto *rangee = new QHBoxLayout(CompteARebours);
    rangee->setContentsMargins(0, 0, 0, 0);
    Compte = new QLabel(QStringLiteral("–"));
    Compte->setObjectName("Compte");
    Compte->setAccessibleName(tr("Temps restant, en secondes"));
    Compte->setAlignment(Qt::AlignCenter);
    rangee->addWidget(Compte);
    Barre = new QProgressBar;
    Barre->setObjectName("Barre");
    Barre->setAccessibleName(tr("Temps restant"));
    Barre->setTextVisible(false);
    // A range of 0 to 0 would make the bar show endless activity; 0 to 1 with the value 0 is
    // simply empty.
    Barre->setRange(0, 1);
    Barre->setValue(0);
    rangee->addWidget(Barre, 1);
    Adversaire = new QLabel;
    Adversaire->setObjectName("Adversaire");
    Adversaire->setAccessibleName(tr("L'ordinateur"));
    Adversaire->setVisible(false);
    rangee->addWidget(Adversaire);

    auto *pile = new QVBoxLayout(this);
    Indices = new QLabel;
    Indices->setObjectName("Indices");
    Indices->setAccessibleName(tr("Indices"));
    Indices->setWordWrap(true);
    Indices->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Indices->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for every hint and their cost from the start, so that the history below stays put;
    // more only should a narrow column need it.
    Indices->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Indices->installEventFilter(this);
    ReserverIndices();
    pile->addWidget(Indices);

    connect(&LaManche, &Manche::Decompte, this, &ZoneManche::Decompte);
}

void ZoneManche::Decompte(qint64 restantMs)
{
    // The range goes first, because QProgressBar ignores a value outside it: 45000 against the
    // initial 0 to 1 would be dropped.
    Barre->setRange(0, int(LaManche.Duree()));
    // Rounds up, so that 1 ms still reads 1 and 0 appears only when the time is out.
    Compte->setText(QString::number((restantMs + 999) / 1000));
    Barre->setValue(int(restantMs));
    // Zero is not urgent, so the count returns to its usual colour once the time is out.
    const bool urgent = restantMs > 0 && restantMs <= DerniersInstantsMs;
    if (urgent != Urgent) {
        Urgent = urgent;
        ColorerCompte();
    }
}

// The last seconds are drawn in the palette's own warning colour, readable on its background.
void ZoneManche::ColorerCompte()
{
    QPalette palette; // nothing of its own: the window's palette
    if (Urgent)
        palette.setColor(QPalette::WindowText, atelier::CouleurUrgente(this->palette()));
    Compte->setPalette(palette);
    Compte->setAccessibleDescription(Urgent ? tr("Dernières secondes") : QString());
}

void ZoneManche::changeEvent(QEvent *evenement)
{
    QGroupBox::changeEvent(evenement);
    // The pointers are tested because a change can arrive before the constructor has made the
    // labels. ColorerCompte sets the palette of the label, not of the zone, so it does not bring
    // this event back here.
    if (evenement->type() == QEvent::PaletteChange && Compte)
        ColorerCompte();
    if (evenement->type() == QEvent::FontChange && Indices)
        ReserverIndices();
}

void ZoneManche::EffacerDecompte()
{
    Compte->setText(QStringLiteral("–"));
    Barre->setValue(0);
    Urgent = false;
    ColorerCompte();
}

void ZoneManche::AfficherAdversaire(const QString &texte)
{
    Adversaire->setText(texte);
    Adversaire->setAccessibleDescription(texte);
    Adversaire->setVisible(!texte.isEmpty());
}

void ZoneManche::AfficherIndices(int nombre, const std::optional<analyse::Optimum> &meilleur)
{
    Indices->setText(TextesVerdict::TexteIndices(nombre, meilleur));
    ReserverIndices();
}

void ZoneManche::ReserverIndices()
{
    // Two lines for each possible hint, 36 pixels a hint at a line spacing of 18. The wrapped
    // text's own height wins only when it is larger.
    const int reserve = Indices->fontMetrics().lineSpacing() * 2 * verification::NbIndicesMax;
    Indices->setFixedHeight(std::max(reserve, Indices->heightForWidth(Indices->width())));
}

bool ZoneManche::eventFilter(QObject *objet, QEvent *evenement)
{
    // A new width can wrap the text differently. Setting the height may raise another Resize, but
    // at the same width it computes the same height and the exchange stops.
    if (objet == Indices && evenement->type() == QEvent::Resize)
        ReserverIndices();
    return QGroupBox::eventFilter(objet, evenement);
}

void ZoneManche::AgrandirCompte(const QFont &base)
{
    const QFont grande = atelier::GrandeFonte(base, 1.6);
    Compte->setFont(grande);
    // As wide as the longest count, so that the bar does not move as the seconds go.
    Compte->setMinimumWidth(QFontMetrics(grande).horizontalAdvance(QStringLiteral("000")));
}
