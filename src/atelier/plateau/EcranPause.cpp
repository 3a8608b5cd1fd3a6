/*
 * Stacks a title, a sentence and one button between two stretches that keep them centred; the
 * button only triggers the action given.
 */
#include "EcranPause.h"

#include "Apparence.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

EcranPause::EcranPause(QAction *pause, QWidget *parent)
    : QWidget(parent)
{
    setObjectName("PagePause");
    auto *pile = new QVBoxLayout(this);
    auto *titre = new QLabel(tr("Pause"));
    titre->setObjectName("TitrePause");
    titre->setAlignment(Qt::AlignCenter);
    titre->setFont(atelier::GrandeFonte(titre->font(), 2.5));
    Reprendre = new QPushButton(tr("Reprendre (P)"));
    Reprendre->setObjectName("BoutonReprendre");
    Reprendre->setAccessibleName(tr("Reprendre la manche"));
    // `pause` must not be null: connect refuses a null receiver, and the button would do nothing.
    connect(Reprendre, &QPushButton::clicked, pause, &QAction::trigger);
    pile->addStretch();
    pile->addWidget(titre);
    pile->addWidget(
        new QLabel(tr("Le tirage est caché et le compte à rebours arrêté.")), 0, Qt::AlignCenter);
    pile->addWidget(Reprendre, 0, Qt::AlignCenter);
    pile->addStretch();
}

void EcranPause::Focaliser()
{
    // With the focus here, Space presses the button without the mouse.
    Reprendre->setFocus();
}
