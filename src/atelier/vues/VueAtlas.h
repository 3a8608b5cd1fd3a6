// The atlas of the game on screen: worked out on request on a worker thread, with a progress bar
// and a cancel button, then kept for the session (one per game). Two charts, how many draws reach
// each target (the ten hardest stand out) and how many draws reach how many targets, and the
// figures that matter in words.
#pragma once

#include "CalculAtlas.h"
#include "GraphiquesAtlas.h"

#include <map>

#include <QWidget>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

class VueAtlas : public QWidget
{
    Q_OBJECT

public:
    explicit VueAtlas(QWidget *parent = nullptr);

    CalculAtlas *Calcul() const { return LeCalcul; }
    // The atlas of the game, once worked out in this session.
    const ResumeAtlas *Resultat(jeu::Jeu jeu) const;
    // The summary in words.
    QString TexteResume(const ResumeAtlas &r) const;

public slots:
    void Calculer();
    void Annuler();

private:
    jeu::Jeu JeuChoisi() const;
    void Afficher();
    void Termine(const ResumeAtlas &resume);

    CalculAtlas *LeCalcul;
    std::map<jeu::Jeu, ResumeAtlas> Connus;
    QComboBox *Jeu;
    QPushButton *BoutonCalculer;
    QPushButton *BoutonAnnuler;
    QProgressBar *Barre;
    QLabel *Resume;
    GraphiqueCibles *ParCible;
    GraphiqueRepartition *ParNombre;
};
