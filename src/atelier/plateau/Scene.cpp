/*
 * Builds the three pages once, then only switches between them: the pause gets the focus after its
 * page is made current, the end is filled before.
 */
#include "Scene.h"

#include "EcranPause.h"
#include "Plateau.h"
#include "ZoneReponse.h"

#include <QVBoxLayout>

Scene::Scene(Plateau *plateau, ZoneReponse *reponse, QAction *pause, QAction *suivante,
    QAction *defi, QAction *serie, QWidget *parent)
    : QStackedWidget(parent)
{
    setObjectName("Scene");
    Jeu = new QWidget;
    Jeu->setObjectName("Jeu");
    auto *pile = new QVBoxLayout(Jeu);
    pile->setContentsMargins(0, 0, 0, 0);
    // The board keeps its cards whole; the answer takes what is left.
    plateau->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    // Both widgets are made elsewhere, but the layout makes them children of Jeu, which deletes
    // them.
    pile->addWidget(plateau);
    pile->addWidget(reponse, 1);
    Pause = new EcranPause(pause);
    Fin = new EcranFinDeManche(suivante, defi, serie);
    // The first page added becomes the current one, so the scene opens on the game.
    addWidget(Jeu);
    addWidget(Pause);
    addWidget(Fin);
}

void Scene::MontrerJeu()
{
    setCurrentWidget(Jeu);
}

void Scene::MontrerPause()
{
    setCurrentWidget(Pause);
    Pause->Focaliser();
}

void Scene::MontrerFin(const atelier::MancheJouee &manche,
    const std::optional<analyse::Optimum> &meilleur, const BilanFin &bilan)
{
    Fin->Afficher(manche, meilleur, bilan);
    setCurrentWidget(Fin);
}
