// The atlas of the game worked out on a worker thread: every draw and the targets it reaches,
// summed up into what the charts and the summary show. The work goes by slices of draws so that a
// cancel takes effect within a fraction of a second.
#pragma once

#include "analyse/Analyse.h"

#include <array>
#include <optional>
#include <vector>

#include <QFutureWatcher>
#include <QObject>

// What the atlas says about the game.
struct ResumeAtlas
{
    jeu::Jeu Jeu = jeu::Jeu::Plaques28;
    qint64 NbTirages = 0;
    qint64 Completes = 0; // draws that reach every target
    qint64 Atteints = 0; // (draw, target) pairs with an exact count
    std::array<qint64, jeu::NbCibles> ParCible {}; // draws that reach each target
    std::vector<qint64> ParNombre; // [n]: draws that reach n targets, n from 0 to 900
    std::vector<int> Difficiles; // the ten targets fewest draws reach, hardest first

    double Part() const; // share of the pairs with an exact count, from 0 to 1
};

ResumeAtlas Resumer(jeu::Jeu jeu, const std::vector<analyse::LigneAtlas> &atlas);

class CalculAtlas : public QObject
{
    Q_OBJECT

public:
    explicit CalculAtlas(QObject *parent = nullptr);
    ~CalculAtlas() override;

    // Works out the atlas of these draws (by default every draw of the game) on `fils` threads
    // besides the caller's. Nothing happens while a calculation runs.
    void Lancer(jeu::Jeu jeu, std::vector<jeu::Tirage> tirages = {}, int fils = 0);
    void Annuler();

    bool EnCours() const { return Calcul.isRunning(); }

signals:
    void Avancement(int faits, int total);
    void Termine(const ResumeAtlas &resume);
    void Annule();

private:
    void Fin();

    QFutureWatcher<ResumeAtlas> Calcul;
};
