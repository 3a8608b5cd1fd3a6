// A series played in the workshop without a widget, on a hand-moved clock: two workshops given
// the same code draw the same puzzles with the series' clock; a puzzle opened counts once for the
// score, recorded from its start with the series' code and its number, a replay is practice; the
// results read from the history and the text that shares them, with the code and nothing of the
// puzzles; a code that does not check plays nothing.
#include "HorlogeManuelle.h"
#include "atelier/session/ResultatsSerie.h"
#include "atelier/session/Session.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

analyse::ParametresSerie Parametres()
{
    analyse::ParametresSerie parametres;
    parametres.Nombre = 5;
    parametres.Niveau = 2;
    parametres.Secondes = 45;
    parametres.Graine = 1234;
    return parametres;
}

} // namespace

class SerieAtelierTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    void SerieJouee()
    {
        const QString code = QString::fromStdString(analyse::CoderSerie(Parametres()));
        QTemporaryDir dossier;
        QTemporaryDir autreDossier;
        HorlogeManuelle horloge;
        HorlogeManuelle autreHorloge;
        atelier::Session session(&horloge, dossier.path());
        atelier::Session autre(&autreHorloge, autreDossier.path());
        for (atelier::Session *s : {&session, &autre}) {
            s->ChargerHistorique();
            QTRY_VERIFY(!s->HistoriqueEnAttente());
        }
        QVERIFY(!session.JouerEpreuveSerie(code.left(9) + "Z", 0, true));
        QVERIFY(!session.JouerEpreuveSerie(code, 5, true));

        // The same puzzle in both workshops, typed in small letters in the other, with the
        // series' clock and level.
        QVERIFY(session.JouerEpreuveSerie(code, 1, true));
        QVERIFY(autre.JouerEpreuveSerie(code.toLower(), 1, true));
        QTRY_VERIFY(session.MancheEnCours() && autre.MancheEnCours());
        QCOMPARE(session.DonneCourante(), autre.DonneCourante());
        QCOMPARE(session.LaManche().Duree(), qint64(45000));
        QCOMPARE(session.NiveauDemande(), 2);
        QCOMPARE(autre.MancheDemandee()->Serie, code);

        // Recorded from its start, then at its end, once.
        QCOMPARE(session.LHistorique().Parties().size(), 1);
        horloge.Avancer(12000);
        session.Arreter();
        QTRY_VERIFY(!session.HistoriqueEnAttente());
        QCOMPARE(session.LHistorique().Parties().size(), 1);
        const Partie &jouee = session.LHistorique().Parties().front();
        QCOMPARE(jouee.Serie, code);
        QCOMPARE(jouee.Epreuve, 2);
        QCOMPARE(jouee.TempsMs, 12000);

        // A replay is practice; the series' puzzles are drawn already.
        QVERIFY(session.JouerEpreuveSerie(code, 1, false));
        QVERIFY(session.MancheEnCours());
        session.Arreter();
        QCOMPARE(session.LHistorique().Parties().size(), 1);

        const ResultatsSerie resultats(session.LHistorique().Parties(), code);
        QCOMPARE(resultats.Nombre(), 5);
        QVERIFY(resultats.Joue(1) && !resultats.Joue(0));
        QCOMPARE(resultats.Suivante(), 0);
        const QString texte = resultats.TexteAPartager();
        QCOMPARE(texte.section('\n', 0, 0), "Calcivore — série " + code);
        QCOMPARE(texte.section('\n', 1, 1), QString("Épreuve 1 (abordable) : pas jouée"));
        QCOMPARE(texte.section('\n', 2, 2), QString("Épreuve 2 (abordable) : 0 point en 12,0 s"));
        QCOMPARE(texte.section('\n', -1), QString("Total : 0 point sur 50 en 12,0 s"));
        const jeu::Tirage &plaques = jouee.Plaques;
        QVERIFY(!texte.contains(QString::number(jouee.Cible)));
        QVERIFY(!texte.contains(TexteTirage(plaques)));
        autre.Arreter();
    }
};

QTEST_GUILESS_MAIN(SerieAtelierTest)
#include "SerieAtelierTest.moc"
