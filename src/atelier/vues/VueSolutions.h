// The distinct solutions of the chosen target: their count, the list simplest first with the
// plates and cost of each, and copying the selected one to the clipboard (button or Ctrl+C).
#pragma once

#include "ModeleSolutions.h"

#include <QWidget>

class QLabel;
class QListView;
class QPushButton;

class VueSolutions : public QWidget
{
    Q_OBJECT

public:
    explicit VueSolutions(QWidget *parent = nullptr);

    ModeleSolutions *Modele() const { return LeModele; }
    QListView *Liste() const { return LaListe; }

public slots:
    void AfficherCible(const jeu::Tirage &plaques, int cible);
    // Puts the selected solution's steps on the clipboard.
    void Copier();

private:
    void MettreAJour();

    ModeleSolutions *LeModele;
    QLabel *Titre;
    QListView *LaListe;
    QPushButton *BoutonCopier;
};
