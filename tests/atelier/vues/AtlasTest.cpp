// The atlas: its summary against hand-made and engine-made atlases, a calculation that runs to the
// end, and one cancelled part way, through the worker and through the view's buttons; its charts:
// the values of their series, their captions whole and apart at every size and font, their colours
// in a dark palette.
#include "PaletteSombre.h"
#include "atelier/vues/VueAtlas.h"

#include <memory>
#include <numeric>

#include <QAreaSeries>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QTest>

namespace {

analyse::LigneAtlas Ligne(const jeu::Tirage &plaques, std::initializer_list<int> manquantes)
{
    analyse::LigneAtlas ligne {plaques, {}};
    ligne.Cibles.set();
    for (const int cible : manquantes)
        ligne.Cibles.reset(static_cast<std::size_t>(cible - jeu::CibleMin));
    return ligne;
}

// An atlas of the size of a real game, made up: the targets get harder from 100 to 999 with a few
// dips, and the draws spread over every number of targets reached.
ResumeAtlas GrandAtlas()
{
    ResumeAtlas r;
    r.Jeu = jeu::Jeu::Plaques24;
    r.NbTirages = 12345;
    for (int t = 0; t < jeu::NbCibles; ++t)
        r.ParCible[static_cast<std::size_t>(t)] = 12300 - 3 * t - (t % 97 == 0 ? 2000 : 0);
    r.ParNombre.assign(jeu::NbCibles + 1, 0);
    for (std::size_t n = 0; n < r.ParNombre.size(); ++n)
        r.ParNombre[n] = static_cast<qint64>(n % 40);
    r.ParNombre[jeu::NbCibles] = 4321;
    r.Difficiles = {973, 876, 779, 682, 585, 488, 391, 999, 998, 997};
    return r;
}

QString Normaliser(QString texte)
{
    return texte.replace(QChar(0xA0), QLatin1Char(' ')).simplified();
}

// The texts the chart shows: its title, its axes' labels and captions, visible.
QList<const QGraphicsTextItem *> TextesVisibles(const GraphiqueAtlas &graphique)
{
    QList<const QGraphicsTextItem *> textes;
    for (const QGraphicsItem *element : graphique.scene()->items())
        if (const auto *texte = dynamic_cast<const QGraphicsTextItem *>(element);
            texte && texte->isVisible() && !texte->toPlainText().trimmed().isEmpty())
            textes << texte;
    return textes;
}

// Each text whole (Qt Charts shortens what does not fit with an ellipsis), inside the widget and
// clear of the others; the captions among them, word for word.
void VerifierTextes(const GraphiqueAtlas &graphique, const QStringList &legendes)
{
    const QRectF cadre = graphique.mapToScene(graphique.viewport()->rect()).boundingRect();
    const QList<const QGraphicsTextItem *> textes = TextesVisibles(graphique);
    QStringList lus;
    for (qsizetype i = 0; i < textes.size(); ++i) {
        const QString texte = textes[i]->toPlainText();
        lus << Normaliser(texte);
        QVERIFY2(!texte.contains(QStringLiteral("...")) && !texte.contains(QChar(0x2026)),
            qPrintable(texte));
        // Qt Charts keeps a margin of a few pixels around each text, which may touch.
        const QRectF ici = textes[i]->sceneBoundingRect().adjusted(3, 3, -3, -3);
        QVERIFY2(cadre.contains(ici), qPrintable(texte));
        for (qsizetype j = 0; j < i; ++j)
            QVERIFY2(!ici.intersects(textes[j]->sceneBoundingRect().adjusted(3, 3, -3, -3)),
                qPrintable(texte + QStringLiteral(" / ") + textes[j]->toPlainText()));
    }
    for (const QString &legende : legendes)
        QVERIFY2(lus.contains(Normaliser(legende)), qPrintable(lus.join(QStringLiteral(" | "))));
}

} // namespace

class AtlasTest : public QObject
{
    Q_OBJECT

private slots:
    void SummaryOfAHandMadeAtlas()
    {
        const std::vector<analyse::LigneAtlas> atlas {
            Ligne({1, 2, 3, 4, 5, 6}, {997, 998, 999}),
            Ligne({1, 3, 7, 25, 50, 100}, {}),
            Ligne({2, 4, 6, 8, 10, 25}, {999, 100}),
        };
        const ResumeAtlas r = Resumer(jeu::Jeu::Plaques28, atlas);
        QCOMPARE(r.NbTirages, 3);
        QCOMPARE(r.Completes, 1);
        QCOMPARE(r.Atteints, 3 * 900 - 5);
        QCOMPARE(r.ParCible[999 - 100], 1);
        QCOMPARE(r.ParCible[100 - 100], 2);
        QCOMPARE(r.ParNombre[900], 1);
        QCOMPARE(r.ParNombre[898], 1);
        QCOMPARE(r.ParNombre[897], 1);
        // Hardest first, ties in increasing order.
        QCOMPARE(
            r.Difficiles, (std::vector<int> {999, 100, 997, 998, 101, 102, 103, 104, 105, 106}));
        QCOMPARE(GraphiqueRepartition::Barres(r).back(), 1);
        QCOMPARE(GraphiqueRepartition::Barres(r)[897 / 30], 2);

        VueAtlas vue;
        QCOMPARE(vue.TexteResume(r),
            QStringLiteral("Sur 3 tirages, 1 atteignent toutes les cibles de 100 à 999.\n"
                           "%1 % des couples (tirage, cible) ont un compte exact.\n"
                           "Les dix cibles les plus difficiles : 999 (1 tirages), 100 (2 tirages), "
                           "997 (2 tirages), 998 (2 tirages), 101 (3 tirages), 102 (3 tirages), "
                           "103 (3 tirages), 104 (3 tirages), 105 (3 tirages), 106 (3 tirages).")
                .arg(QLocale().toString(100.0 * 2695 / 2700, 'f', 2)));
    }

    // The series hold the atlas: each target's draws, the ten targets fewest draws reach, the
    // bands of the distribution.
    void ChartsHoldTheAtlas()
    {
        const ResumeAtlas r = GrandAtlas();
        GraphiqueCibles cibles;
        cibles.Afficher(&r);
        const QList<QPointF> courbe = cibles.ParCible()->points();
        QCOMPARE(courbe.size(), jeu::NbCibles);
        for (int t = 0; t < jeu::NbCibles; ++t) {
            QCOMPARE(courbe[t].x(), t + jeu::CibleMin);
            QCOMPARE(courbe[t].y(), r.ParCible[static_cast<std::size_t>(t)]);
        }
        std::vector<int> parDifficulte(jeu::NbCibles);
        std::iota(parDifficulte.begin(), parDifficulte.end(), jeu::CibleMin);
        std::stable_sort(parDifficulte.begin(), parDifficulte.end(), [&](int a, int b) {
            return r.ParCible[static_cast<std::size_t>(a - jeu::CibleMin)]
                < r.ParCible[static_cast<std::size_t>(b - jeu::CibleMin)];
        });
        QSet<int> attendues(parDifficulte.begin(), parDifficulte.begin() + 10);
        QSet<int> marquees;
        for (const QPointF &point : cibles.Difficiles()->points()) {
            marquees << static_cast<int>(point.x());
            QCOMPARE(point.y(), r.ParCible[static_cast<std::size_t>(point.x() - jeu::CibleMin)]);
        }
        QCOMPARE(marquees, attendues);
        QVERIFY2(cibles.accessibleDescription().contains(QStringLiteral("973")),
            qPrintable(cibles.accessibleDescription()));

        GraphiqueRepartition repartition;
        repartition.Afficher(&r);
        QCOMPARE(repartition.BarresAffichees(), GraphiqueRepartition::Barres(r));
        QCOMPARE(repartition.BarresAffichees().back(), 4321);
        QVERIFY2(repartition.accessibleDescription().contains(QLocale().toString(4321)),
            qPrintable(repartition.accessibleDescription()));

        // Before the atlas, the charts say so, to the eye and to a screen reader.
        repartition.Afficher(nullptr);
        QCOMPARE(repartition.accessibleDescription(),
            QStringLiteral("L'atlas n'est pas encore calculé."));
    }

    void CaptionsWholeAndApart_data()
    {
        QTest::addColumn<bool>("repartition");
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<qreal>("police");
        for (const bool repartition : {false, true}) {
            const char *nom = repartition ? "distribution" : "targets";
            QTest::addRow("%s, default size", nom) << repartition << QSize(520, 260) << 1.0;
            QTest::addRow("%s, smallest", nom) << repartition << QSize(300, 180) << 1.0;
            QTest::addRow("%s, large font", nom) << repartition << QSize(520, 260) << 1.5;
            QTest::addRow("%s, large font, smallest", nom) << repartition << QSize(300, 180) << 1.5;
        }
    }

    // At any size the layout gives them and in a font half as large again, the charts' captions
    // are whole and apart, and so are their axes' labels.
    void CaptionsWholeAndApart()
    {
        QFETCH(bool, repartition);
        QFETCH(QSize, taille);
        QFETCH(qreal, police);
        const ResumeAtlas r = GrandAtlas();
        std::unique_ptr<GraphiqueAtlas> graphique;
        if (repartition)
            graphique = std::make_unique<GraphiqueRepartition>();
        else
            graphique = std::make_unique<GraphiqueCibles>();
        QFont f = graphique->font();
        f.setPointSizeF(f.pointSizeF() * police);
        graphique->setFont(f);
        if (police == 1.0)
            QVERIFY(graphique->minimumSizeHint().height() <= 180);
        graphique->resize(taille.expandedTo(graphique->minimumSizeHint()));
        graphique->show();
        QVERIFY(QTest::qWaitForWindowExposed(graphique.get()));
        const QStringList legendes = repartition
            ? QStringList {QStringLiteral("Tirages selon le nombre de cibles qu'ils atteignent"),
                QStringLiteral(
                    "Cibles atteintes, par tranches de 30 ; la dernière barre : toutes les 900")}
            : QStringList {QStringLiteral("Tirages qui atteignent chaque cible (les dix plus "
                                          "difficiles en orange)"),
                QStringLiteral("Cible, de 100 à 999")};
        // Empty, then with the atlas; the layout settles over a few passes of the event loop.
        QTest::qWait(0);
        VerifierTextes(
            *graphique, {legendes[0], QStringLiteral("L'atlas n'est pas encore calculé.")});
        graphique->Afficher(&r);
        const QSize voulue = taille.expandedTo(graphique->minimumSizeHint());
        graphique->resize(voulue);
        for (int i = 0; i < 5; ++i)
            QTest::qWait(0);
        QCOMPARE(graphique->size(), voulue);
        VerifierTextes(*graphique, legendes);
        QVERIFY(
            TextesVisibles(*graphique).size() >= 6); // the captions and a few labels of each axis
    }

    // In a dark palette the charts' background, texts and rules follow it, and the ten hardest
    // targets still stand out from the background.
    void FollowTheDarkPalette()
    {
        const ResumeAtlas r = GrandAtlas();
        VueAtlas vue;
        auto *cibles = vue.findChild<GraphiqueCibles *>(QStringLiteral("GraphiqueCibles"));
        auto *repartition
            = vue.findChild<GraphiqueRepartition *>(QStringLiteral("GraphiqueRepartition"));
        cibles->Afficher(&r);
        const QColor clair = cibles->Difficiles()->color();
        QVERIFY(GraphiqueAtlas::Contraste(clair, vue.palette().color(QPalette::Base)) >= 3);

        const QPalette sombre = PaletteSombre();
        vue.setPalette(sombre);
        for (GraphiqueAtlas *graphique :
            {static_cast<GraphiqueAtlas *>(cibles), static_cast<GraphiqueAtlas *>(repartition)}) {
            QChart *chart = graphique->chart();
            QCOMPARE(chart->backgroundBrush().color(), sombre.color(QPalette::Base));
            QCOMPARE(graphique->backgroundBrush().color(), sombre.color(QPalette::Base));
            for (const QGraphicsItem *element : graphique->scene()->items())
                if (const auto *texte = dynamic_cast<const QGraphicsTextItem *>(element);
                    texte && !texte->toPlainText().isEmpty())
                    QCOMPARE(texte->defaultTextColor(), sombre.color(QPalette::Text));
            for (const QAbstractAxis *axe : chart->axes()) {
                QCOMPARE(axe->labelsBrush().color(), sombre.color(QPalette::Text));
                QCOMPARE(axe->titleBrush().color(), sombre.color(QPalette::Text));
            }
        }
        const QColor fonce = cibles->Difficiles()->color();
        QVERIFY(GraphiqueAtlas::Contraste(fonce, sombre.color(QPalette::Base)) >= 3);
        QVERIFY(fonce != static_cast<QAreaSeries *>(cibles->chart()->series().front())->color());
        QVERIFY(!cibles->accessibleName().isEmpty() && !repartition->accessibleName().isEmpty());
    }

    void RunsToTheEndOnAWorker()
    {
        std::vector<jeu::Tirage> tirages = jeu::TousLesTirages(jeu::Jeu::Plaques24);
        tirages.resize(600); // three slices, the last one short
        CalculAtlas calcul;
        QSignalSpy termine(&calcul, &CalculAtlas::Termine);
        QSignalSpy avancement(&calcul, &CalculAtlas::Avancement);
        calcul.Lancer(jeu::Jeu::Plaques24, tirages, 2);
        QVERIFY(calcul.EnCours());
        QVERIFY(termine.wait(120000));
        const auto r = termine.takeFirst().at(0).value<ResumeAtlas>();
        const ResumeAtlas attendu = Resumer(jeu::Jeu::Plaques24, analyse::DresserAtlas(tirages, 1));
        QCOMPARE(r.NbTirages, 600);
        QCOMPARE(r.Atteints, attendu.Atteints);
        QCOMPARE(r.Completes, attendu.Completes);
        QCOMPARE(r.ParCible, attendu.ParCible);
        QCOMPARE(r.Difficiles, attendu.Difficiles);
        QVERIFY(!avancement.isEmpty());
        QCOMPARE(avancement.last().at(0).toInt(), 600);
    }

    void CancelStopsTheWorkerAndKeepsNothing()
    {
        CalculAtlas calcul;
        QSignalSpy annule(&calcul, &CalculAtlas::Annule);
        QSignalSpy termine(&calcul, &CalculAtlas::Termine);
        calcul.Lancer(jeu::Jeu::Plaques28);
        calcul.Annuler();
        QVERIFY(annule.wait(60000));
        QVERIFY(!calcul.EnCours());
        QCOMPARE(termine.count(), 0);
    }

    void TheViewsCancelButton()
    {
        VueAtlas vue;
        vue.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vue));
        auto *calculer = vue.findChild<QPushButton *>(QStringLiteral("BoutonCalculerAtlas"));
        auto *annuler = vue.findChild<QPushButton *>(QStringLiteral("BoutonAnnulerAtlas"));
        auto *barre = vue.findChild<QProgressBar *>(QStringLiteral("BarreAtlas"));
        QVERIFY(!annuler->isEnabled());
        QVERIFY(!barre->isVisible());
        // The time depends on the machine: no duration is announced, the bar shows the share done.
        const QString avant = vue.findChild<QLabel *>(QStringLiteral("ResumeAtlas"))->text();
        QVERIFY2(
            !avant.contains(QStringLiteral("minute")) && !avant.contains(QStringLiteral("seconde")),
            qPrintable(avant));
        QTest::mouseClick(calculer, Qt::LeftButton);
        QVERIFY(annuler->isEnabled());
        QVERIFY(!calculer->isEnabled());
        QVERIFY(barre->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(barre->maximum() > 0, 60000);
        const QRegularExpression part(QStringLiteral("^\\d+ % \\(\\d+ tirages sur \\d+\\)$"));
        QVERIFY2(part.match(barre->text()).hasMatch(), qPrintable(barre->text()));
        QSignalSpy annule(vue.Calcul(), &CalculAtlas::Annule);
        QTest::mouseClick(annuler, Qt::LeftButton);
        QVERIFY(annule.wait(60000));
        QVERIFY(calculer->isEnabled());
        QVERIFY(!annuler->isEnabled());
        QVERIFY(!barre->isVisible());
        QVERIFY(vue.Resultat(jeu::Jeu::Plaques28) == nullptr);
    }
};

QTEST_MAIN(AtlasTest)
#include "AtlasTest.moc"
