/*
 * Works out which targets each draw reaches and condenses the rows into a ResumeAtlas. Lancer
 * starts a background task that takes the draws slice by slice, looks for a cancellation before
 * each slice and ends by adding the summary as its single result. The watcher Calcul relays the
 * progress as Avancement, and Fin turns the end into Termine or Annule.
 */
#include "CalculAtlas.h"

#include <algorithm>
#include <numeric>

#include <QPromise>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

double ResumeAtlas::Part() const
{
    // Converting before multiplying does the product in floating point, where it cannot overflow
    // an integer.
    return NbTirages == 0
        ? 0.0
        : static_cast<double>(Atteints) / (static_cast<double>(NbTirages) * jeu::NbCibles);
}

ResumeAtlas Resumer(jeu::Jeu jeu, const std::vector<analyse::LigneAtlas> &atlas)
{
    ResumeAtlas r;
    r.Jeu = jeu;
    r.NbTirages = static_cast<qint64>(atlas.size());
    // One slot more than there are targets, since a draw can reach any number from 0 to NbCibles.
    r.ParNombre.assign(jeu::NbCibles + 1, 0);
    for (const analyse::LigneAtlas &ligne : atlas) {
        const auto n = ligne.Cibles.count();
        ++r.ParNombre[n];
        r.Atteints += static_cast<qint64>(n);
        r.Completes += ligne.Cibles.all() ? 1 : 0;
        for (std::size_t t = 0; t < jeu::NbCibles; ++t)
            r.ParCible[t] += ligne.Cibles[t] ? 1 : 0;
    }
    // Sorts target indices by how many draws reach them, rarest first. The stable sort leaves the
    // smaller target ahead on a tie, and index 7 stands for CibleMin + 7.
    std::vector<int> ordre(jeu::NbCibles);
    std::iota(ordre.begin(), ordre.end(), 0);
    std::stable_sort(ordre.begin(), ordre.end(), [&r](int a, int b) {
        return r.ParCible[static_cast<std::size_t>(a)] < r.ParCible[static_cast<std::size_t>(b)];
    });
    for (int k = 0; k < 10; ++k)
        r.Difficiles.push_back(jeu::CibleMin + ordre[static_cast<std::size_t>(k)]);
    return r;
}

CalculAtlas::CalculAtlas(QObject *parent)
    : QObject(parent)
{
    connect(&Calcul, &QFutureWatcherBase::progressValueChanged, this,
        [this](int faits) { emit Avancement(faits, Calcul.progressMaximum()); });
    connect(&Calcul, &QFutureWatcherBase::finished, this, &CalculAtlas::Fin);
}

CalculAtlas::~CalculAtlas()
{
    // The task notices a cancellation only between slices, so this wait can last until the current
    // slice is done.
    Calcul.cancel();
    Calcul.waitForFinished();
}

void CalculAtlas::Lancer(jeu::Jeu jeu, std::vector<jeu::Tirage> tirages, int fils)
{
    // A demand made while a calculation runs is dropped without a signal.
    if (Calcul.isRunning())
        return;
    if (tirages.empty())
        tirages = jeu::TousLesTirages(jeu);
    if (fils <= 0)
        fils = std::max(1, QThread::idealThreadCount());
    Calcul.setFuture(QtConcurrent::run(
        [jeu, fils](QPromise<ResumeAtlas> &promesse, const std::vector<jeu::Tirage> &tous) {
            constexpr std::size_t Tranche = 256;
            const auto total = static_cast<int>(tous.size());
            promesse.setProgressRange(0, total);
            std::vector<analyse::LigneAtlas> atlas;
            atlas.reserve(tous.size());
            for (std::size_t debut = 0; debut < tous.size(); debut += Tranche) {
                if (promesse.isCanceled())
                    return;
                const std::vector<jeu::Tirage> tranche(
                    tous.begin() + static_cast<std::ptrdiff_t>(debut),
                    tous.begin()
                        + static_cast<std::ptrdiff_t>(std::min(debut + Tranche, tous.size())));
                const auto lignes = analyse::DresserAtlas(
                    tranche, fils, [&promesse, debut](std::size_t faits, std::size_t) {
                        // Progress within a slice is added to the draws before it: 10 done in the
                        // slice starting at 256 reports 266.
                        promesse.setProgressValue(static_cast<int>(debut + faits));
                    });
                atlas.insert(atlas.end(), lignes.begin(), lignes.end());
            }
            promesse.setProgressValue(total);
            promesse.addResult(Resumer(jeu, atlas));
        },
        std::move(tirages)));
}

void CalculAtlas::Annuler()
{
    Calcul.cancel();
}

void CalculAtlas::Fin()
{
    // A cancelled task may have returned without a result, so result() is read only after both
    // checks.
    if (Calcul.isCanceled() || Calcul.future().resultCount() == 0)
        emit Annule();
    else
        emit Termine(Calcul.result());
}
