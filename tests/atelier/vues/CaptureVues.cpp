// Paints the analysis views off screen into PNG files for the README: the map of 1 3 7 25 50 100
// with 423 marked (light and dark palettes), the solutions of 423, and the atlas of the 28-plate
// game (worked out here, about a minute). Usage: capture-vues FOLDER
#include "PaletteSombre.h"
#include "atelier/vues/VueAtlas.h"
#include "atelier/vues/VueCarte.h"
#include "atelier/vues/VueSolutions.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTextStream>

namespace {

bool Enregistrer(QWidget &vue, const QString &chemin)
{
    // Shown on the offscreen screen and given time: the charts lay their captions out over a few
    // turns of the event loop, as their plot area settles.
    vue.show();
    QElapsedTimer attente;
    attente.start();
    while (attente.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const bool ok = vue.grab().save(chemin);
    QTextStream(ok ? stdout : stderr) << (ok ? "" : "impossible d'écrire ") << chemin << '\n';
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    if (argc != 2) {
        QTextStream(stderr) << "Usage : capture-vues DOSSIER\n";
        return 2;
    }
    const QDir dossier(QString::fromLocal8Bit(argv[1]));
    const jeu::Tirage plaques {1, 3, 7, 25, 50, 100};
    bool ok = true;

    VueCarte carte;
    carte.resize(1100, 380);
    QSignalSpy carteFaite(carte.Modele(), &ModeleCarte::CarteChangee);
    carte.AfficherTirage(plaques);
    carte.MarquerCible(423);
    ok = carteFaite.wait(120000)
        && Enregistrer(carte, dossier.filePath(QStringLiteral("carte.png")));
    carte.setPalette(PaletteSombre());
    ok = Enregistrer(carte, dossier.filePath(QStringLiteral("carte-sombre.png"))) && ok;

    VueSolutions solutions;
    solutions.resize(420, 420);
    QSignalSpy solutionsFaites(solutions.Modele(), &ModeleSolutions::SolutionsChangees);
    solutions.AfficherCible(plaques, 423);
    ok = solutionsFaites.wait(120000)
        && Enregistrer(solutions, dossier.filePath(QStringLiteral("solutions.png"))) && ok;

    VueAtlas atlas;
    atlas.resize(1200, 520);
    QSignalSpy atlasFait(atlas.Calcul(), &CalculAtlas::Termine);
    atlas.Calculer();
    ok = atlasFait.wait(30 * 60 * 1000)
        && Enregistrer(atlas, dossier.filePath(QStringLiteral("atlas.png"))) && ok;
    return ok ? 0 : 1;
}
