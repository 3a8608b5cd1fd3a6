// The workshop's state of play without a widget: a timed round on a hand-moved clock, from its
// start to its end by the player, by the clock or by a calculation the rules accept; refused
// calculations, hints and their cost, the pause, the points, the round written to the history,
// the session's score, the daily challenge's rounds (recorded from their start), a pasted puzzle
// played against the clock or studied, and what may be done in each state.
#include "atelier/session/Session.h"
#include "HorlogeManuelle.h"
#include "atelier/session/Defi.h"
#include "atelier/session/ResultatsDefi.h"
#include "atelier/textes/TextesVerdict.h"
#include "verification/Verification.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using atelier::Session;

namespace {

// 1 3 7 25 50 100 → 423: exact, with five steps at the simplest.
const atelier::Donne Jeu423 {{1, 3, 7, 25, 50, 100}, 423};
constexpr const char *Exact423 = "50 * 7 = 350\n350 + 1 = 351\n351 - 3 = 348\n348 - 25 = 323\n"
                                 "323 + 100 = 423";

atelier::DemandeManche Demande(int secondes)
{
    atelier::DemandeManche demande;
    demande.Probleme = Jeu423;
    demande.Secondes = secondes;
    return demande;
}

} // namespace

class SessionTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Dossier.emplace();
        Horloge.emplace();
        LaSession.emplace(&*Horloge, Dossier->path());
        LaSession->ChargerHistorique();
        QTRY_VERIFY(!LaSession->HistoriqueEnAttente());
    }

    void cleanup()
    {
        LaSession.reset();
        Horloge.reset();
        Dossier.reset();
    }

    // Outside a round: a draw by hand, the verdict of a calculation, nothing recorded.
    void HorsManche()
    {
        Session &session = *LaSession;
        QSignalSpy tirage(&session, &Session::TirageModifie);
        session.ModifierTirage({100, 50, 25, 7, 3, 1}, 423, jeu::Jeu::Plaques28);
        QCOMPARE(tirage.size(), 1);
        QCOMPARE(session.DonneCourante(), Jeu423); // sorted
        QCOMPARE(session.Code().size(), 8);
        QVERIFY(session.Permises().ChangerTirage && session.Permises().Valider);
        QVERIFY(!session.Permises().Pause && !session.Permises().Indice);

        session.LeCalcul().Ecrire("50 * 7\n350 + 1 = 351");
        QCOMPARE(session.LeCalcul().Etapes().Etapes().size(), 2u);
        session.Valider();
        QVERIFY(session.Verdict() && session.Verdict()->Valide());
        QCOMPARE(session.Verdict()->Valeur, 351);
        QVERIFY(!session.FinAffichee());
        QVERIFY(session.LHistorique().Parties().isEmpty());

        // A new draw: a new calculation, no verdict.
        session.ModifierTirage({100, 100, 100, 1, 2, 3}, 500, jeu::Jeu::Plaques28);
        QVERIFY(!session.DonneCourante());
        QVERIFY(session.Code().isEmpty());
        QVERIFY(session.LeCalcul().Texte().isEmpty());
        QVERIFY(!session.Verdict());
        QVERIFY(!session.Permises().Valider);
        session.Valider(); // nothing to check on an impossible draw
        QVERIFY(!session.Verdict());
        // Copying its code says why there is none.
        QVERIFY(session.Permises().CopierCode);
        const auto copie = session.CodeAPartager();
        QVERIFY(copie.Code.isEmpty());
        QVERIFY(copie.Refus.contains(
            TextesVerdict::TexteTirageImpossible(session.Plaques(), session.Regle())));
        QCOMPARE(session.TexteVerdict(),
            TextesVerdict::TexteTirageImpossible(session.Plaques(), session.Regle()));
    }

    // A pasted puzzle is not spoilt: nothing of its best possible, no map nor solutions, until it
    // is played out against the clock (and then it counts) or studied (a round of it is then
    // practice). Its code is not copied during the round, paused or not.
    void CodeColle()
    {
        Session &session = *LaSession;
        QVERIFY(session.ProposerDonne(Jeu423, jeu::Jeu::Plaques28));
        QTRY_VERIFY(session.Meilleur().has_value());
        QVERIFY(session.MeilleurCache() && !session.MeilleurVisible());
        const QString meilleur = TextesVerdict::TexteMeilleurPossible(session.Meilleur());
        QCOMPARE(session.TexteVerdict(), TextesVerdict::TexteMeilleurCache());
        auto permises = session.Permises();
        QVERIFY(!permises.VuesRevelatrices);
        QVERIFY(permises.Devoiler && permises.JouerTirage && permises.CopierCode);
        session.LeCalcul().Ecrire("50 * 7");
        session.Valider();
        QVERIFY(!session.TexteVerdict().contains(meilleur));

        QVERIFY(session.JouerTirage(45));
        QVERIFY(session.MancheDemandee()->Compte);
        QCOMPARE(session.SecondesManche(), 45);
        QCOMPARE(session.NiveauDemande(), atelier::NiveauAuHasard);
        for (const bool pause : {false, true}) {
            if (pause)
                session.BasculerPause();
            permises = session.Permises();
            QVERIFY(!permises.CopierCode && !permises.VuesRevelatrices && !permises.Devoiler);
            QVERIFY(session.CodeAPartager().Code.isEmpty());
            QCOMPARE(session.CodeAPartager().Refus, TextesVerdict::TexteCodePendantManche());
            QVERIFY(!session.TexteVerdict().contains(meilleur));
        }
        session.BasculerPause();
        session.LeCalcul().Ecrire(Exact423);
        session.Valider();
        QVERIFY(session.FinAffichee() && session.DerniereManche()->Compte);
        QCOMPARE(session.LHistorique().Parties().size(), 1);
        QVERIFY(session.MeilleurVisible());
        QTRY_VERIFY(session.TexteVerdict().contains(meilleur));
        QVERIFY(session.Permises().VuesRevelatrices && session.Permises().CopierCode);

        // Studied: shown, and a round of it is practice.
        QVERIFY(session.ProposerDonne(Jeu423, jeu::Jeu::Plaques28));
        QTRY_VERIFY(session.Meilleur().has_value());
        QSignalSpy devoile(&session, &Session::MeilleurDevoile);
        session.Devoiler();
        QCOMPARE(devoile.size(), 1);
        QVERIFY(session.TexteVerdict().contains(meilleur));
        QVERIFY(session.Permises().VuesRevelatrices && !session.Permises().Devoiler);
        QVERIFY(session.JouerTirage(30));
        QVERIFY(!session.MancheDemandee()->Compte);
        session.Arreter();
        QVERIFY(!session.DerniereManche()->Compte);
        QCOMPARE(session.LHistorique().Parties().size(), 1);
        QCOMPARE(session.ManchesSession(), 1);
    }

    // A refused calculation during a round says the round goes on, not "Points : 0", which would
    // read like its score.
    void RefusEnManche()
    {
        Session &session = *LaSession;
        QVERIFY(session.CommencerManche(Demande(60)));
        session.LeCalcul().Ecrire("50 * 8");
        session.Valider();
        QVERIFY(session.MancheEnCours());
        const QString texte = session.TexteVerdict();
        QVERIFY(
            texte.startsWith(TextesVerdict::TexteJugement(*session.Verdict()).section('\n', 0, 1)));
        QVERIFY2(!texte.contains("Points"), qPrintable(texte));
        QVERIFY(texte.contains("La manche continue"));
    }

    // A refused calculation leaves the round running; a hint costs points; the pause stops the
    // clock and the board; an accepted calculation ends the round, recorded with its points.
    void MancheValidee()
    {
        Session &session = *LaSession;
        QSignalSpy terminee(&session, &Session::MancheTerminee);
        QVERIFY(session.CommencerManche(Demande(60)));
        QVERIFY(session.MancheEnCours());
        QCOMPARE(session.DonneCourante(), Jeu423);
        QVERIFY(session.MancheDemandee());
        const auto permises = session.Permises();
        QVERIFY(!permises.ChangerTirage && !permises.VuesRevelatrices);
        QVERIFY(permises.Valider && permises.Indice && permises.Pause && permises.Arreter);
        // The draw stays as it is while the round runs.
        session.ModifierTirage({1, 2, 3, 4, 5, 6}, 100, jeu::Jeu::Plaques28);
        QVERIFY(!session.ChoisirDonne({{1, 2, 3, 4, 5, 6}, 100}, jeu::Jeu::Plaques28));
        QVERIFY(!session.NouvelleManche(30, atelier::NiveauAuHasard, atelier::GrandesAuHasard));
        QCOMPARE(session.DonneCourante(), Jeu423);

        Horloge->Avancer(5000);
        session.LeCalcul().Ecrire("50 * 8");
        session.Valider();
        QVERIFY(session.MancheEnCours());
        QVERIFY(session.Verdict() && !session.Verdict()->Valide());
        QCOMPARE(terminee.size(), 0);

        session.DemanderIndice();
        QCOMPARE(session.IndicesVisibles(), 1);
        session.BasculerPause();
        QVERIFY(session.EnPause());
        const auto enPause = session.Permises();
        QVERIFY(!enPause.Valider && !enPause.Construire && !enPause.Indice && !enPause.Arreter);
        QVERIFY(enPause.Pause);
        session.DemanderIndice(); // not behind the pause
        QCOMPARE(session.IndicesVisibles(), 1);
        Horloge->Avancer(100000); // the pause does not count
        QVERIFY(session.MancheEnCours());
        session.BasculerPause();
        QVERIFY(!session.EnPause());
        session.DemanderIndice();
        QCOMPARE(session.IndicesVisibles(), 2);

        Horloge->Avancer(7000);
        session.LeCalcul().Ecrire(Exact423);
        session.Valider();
        QCOMPARE(terminee.size(), 1);
        QVERIFY(!session.MancheEnCours());
        QVERIFY(session.FinAffichee());
        QVERIFY(!session.Permises().Valider && !session.Permises().Construire);
        QVERIFY(session.Permises().ChangerTirage);

        const atelier::MancheJouee &manche = *session.DerniereManche();
        QCOMPARE(manche.Fin, FinManche::Validee);
        QVERIFY(manche.Verdict.Valide());
        const Partie &partie = manche.Enregistrement;
        QCOMPARE(partie.Indices, 2);
        QCOMPARE(partie.Points, verification::PointsTelevision(0) - verification::CoutIndices(2));
        QCOMPARE(partie.TempsMs, 12000);
        QCOMPARE(partie.DureeMs, 60000);
        QCOMPARE(partie.Reponse, QString(Exact423));
        QCOMPARE(partie.Valeur, 423);
        QCOMPARE(partie.EcartOptimal, 0);
        QVERIFY(partie.Niveau.has_value());
        QVERIFY(manche.Compte);
        QCOMPARE(session.ScoreSession(), partie.Points);
        QCOMPARE(session.ManchesSession(), 1);
        // In sight at once, written on the history's worker.
        QCOMPARE(session.LHistorique().Parties().size(), 1);
        QTRY_VERIFY(!session.HistoriqueEnAttente());
        QCOMPARE(session.LHistorique().Parties().size(), 1);

        // Written: another session on the same folder reads it back.
        Session relue(nullptr, Dossier->path());
        relue.ChargerHistorique();
        QTRY_VERIFY(!relue.HistoriqueEnAttente());
        QCOMPARE(relue.LHistorique().Parties().size(), 1);
        QCOMPARE(relue.LHistorique().Parties()[0].Points, partie.Points);
        QCOMPARE(relue.LHistorique().Parties()[0].Reponse, partie.Reponse);

        // The end stays until the draw changes; its hints with it.
        QCOMPARE(session.IndicesVisibles(), 2);
        QVERIFY(session.TirerAuHasard(atelier::GrandesAuHasard));
        QVERIFY(!session.FinAffichee());
        QCOMPARE(session.IndicesVisibles(), 0);
    }

    // The clock ends the round with the calculation as it stands; a stop ends it now. Points of a
    // calculation the rules refuse: none.
    void FinParLeTempsEtArret_data()
    {
        QTest::addColumn<bool>("parLeTemps");
        QTest::addColumn<QString>("calcul");
        QTest::addColumn<int>("points");
        QTest::addColumn<qint64>("temps");
        QTest::newRow("temps écoulé, calcul juste")
            << true << "100 * 3 = 300\n300 + 7 * 25" << verification::PointsTelevision(52)
            << qint64(30000);
        QTest::newRow("temps écoulé, calcul refusé") << true << "100 * 100" << 0 << qint64(30000);
        QTest::newRow("arrêtée, rien d'écrit") << false << "" << 0 << qint64(4000);
        QTest::newRow("arrêtée, approché") << false << "7 * 50 + 100 - 25 - 3"
                                           << verification::PointsTelevision(1) << qint64(4000);
    }

    void FinParLeTempsEtArret()
    {
        QFETCH(bool, parLeTemps);
        QFETCH(QString, calcul);
        QFETCH(int, points);
        QFETCH(qint64, temps);
        Session &session = *LaSession;
        QVERIFY(session.CommencerManche(Demande(30)));
        session.LeCalcul().Ecrire(calcul);
        Horloge->Avancer(4000);
        if (parLeTemps) {
            Horloge->Avancer(25999);
            QVERIFY(session.MancheEnCours());
            Horloge->Avancer(1);
        } else {
            session.Arreter();
        }
        QVERIFY(!session.MancheEnCours());
        const atelier::MancheJouee &manche = *session.DerniereManche();
        QCOMPARE(manche.Fin, parLeTemps ? FinManche::TempsEcoule : FinManche::Arretee);
        QCOMPARE(manche.Enregistrement.Points, points);
        QCOMPARE(manche.Enregistrement.TempsMs, temps);
        QCOMPARE(manche.Enregistrement.Reponse, calcul.trimmed());
        QCOMPARE(session.ScoreSession(), points);
        QCOMPARE(session.LHistorique().Parties().size(), 1);
    }

    // The session's score adds up its rounds; a replayed puzzle of the challenge is practice:
    // neither scored nor recorded.
    void ScoreEtDefi()
    {
        Session &session = *LaSession;
        const QDate date(2026, 12, 17);
        QVERIFY(session.JouerEpreuve(date, 0, true));
        QCOMPARE(session.MancheDemandee()->Secondes, atelier::SecondesEpreuve);
        QCOMPARE(session.Regle(), atelier::RegleDefi);
        QCOMPARE(session.DonneCourante(), atelier::DefiDuJour(2026, 12, 17)[0].Probleme);
        session.Arreter();
        Partie premiere = session.DerniereManche()->Enregistrement;
        QCOMPARE(premiere.Defi, date);
        QCOMPARE(premiere.Epreuve, 1);
        QCOMPARE(premiere.Niveau, atelier::NiveauxDefi[0]);

        QVERIFY(session.CommencerManche(Demande(30)));
        session.LeCalcul().Ecrire(Exact423);
        session.Valider();
        QCOMPARE(session.ScoreSession(), verification::PointsTelevision(0));
        QCOMPARE(session.ManchesSession(), 2);

        QVERIFY(session.JouerEpreuve(date, 0, false));
        session.Arreter();
        QVERIFY(!session.DerniereManche()->Compte);
        QCOMPARE(session.ManchesSession(), 2);
        QCOMPARE(session.LHistorique().Parties().size(), 2);
        QVERIFY(!session.JouerEpreuve(date, atelier::NbEpreuves, true));
    }

    // A puzzle of the challenge opened is played: in the history from its start, with what is on
    // the board at the clock's beats, for another workshop too, and left so by a crash or a quit;
    // its end takes that record's place. The round's controls read its own duration and level.
    void DefiEnregistreDesLeDebut()
    {
        Session &session = *LaSession;
        const QDate date(2026, 12, 17);
        const auto lire = [&] {
            Session autre(nullptr, Dossier->path());
            autre.ChargerHistorique();
            [&] { QTRY_VERIFY(!autre.HistoriqueEnAttente()); }();
            return autre.LHistorique().Parties();
        };
        QSignalSpy historique(&session, &Session::HistoriqueModifie);
        QVERIFY(session.JouerEpreuve(date, 1, true));
        QCOMPARE(session.SecondesManche(), atelier::SecondesEpreuve);
        QCOMPARE(session.NiveauDemande(), atelier::NiveauxDefi[1]);
        QCOMPARE(historique.size(), 1);
        QVERIFY(ResultatsDefi(session.LHistorique().Parties(), date).Joue(1));
        QTRY_VERIFY(!session.HistoriqueEnAttente());
        QList<Partie> lues = lire();
        QCOMPARE(lues.size(), 1);
        QVERIFY(ResultatsDefi(lues, date).Joue(1));
        QCOMPARE(lues[0].Points, 0);

        // The board, written at the next beat of the clock.
        const atelier::Donne donne = *session.DonneCourante();
        QVERIFY(session.LeCalcul().Appliquer(4, jeu::Operation::Addition, 5));
        const QString calcul = session.LeCalcul().Texte();
        QVERIFY(!calcul.isEmpty());
        QTRY_VERIFY(!session.HistoriqueEnAttente());
        QCOMPARE(lire()[0].Reponse, QString()); // not before the beat
        Horloge->Avancer(100);
        QCOMPARE(session.LHistorique().Parties().size(), 1);
        QTRY_VERIFY(!session.HistoriqueEnAttente());
        lues = lire();
        QCOMPARE(lues.size(), 1);
        QCOMPARE(lues[0].Reponse, calcul);
        QCOMPARE(lues[0].Cible, donne.Cible);
        QCOMPARE(lues[0].Epreuve, 2);

        // Its end in its place, the same round.
        session.DemanderIndice();
        Horloge->Avancer(4000);
        session.Arreter();
        const Partie finale = session.DerniereManche()->Enregistrement;
        QCOMPARE(finale.Id, lues[0].Id);
        QCOMPARE(finale.Indices, 1);
        QCOMPARE(session.LHistorique().Parties().size(), 1);
        QTRY_VERIFY(!session.HistoriqueEnAttente());
        QCOMPARE(session.LHistorique().Parties().size(), 1);
        lues = lire();
        QCOMPARE(lues.size(), 1);
        QCOMPARE(lues[0].Indices, 1);
        QCOMPARE(lues[0].TempsMs, finale.TempsMs);

        // Quitting during the next puzzle leaves it played, with the board as it is.
        QVERIFY(session.JouerEpreuve(date, 2, true));
        QVERIFY(session.LeCalcul().Appliquer(0, jeu::Operation::Addition, 1));
        const QString dernier = session.LeCalcul().Texte();
        QVERIFY(!dernier.isEmpty());
        LaSession.reset();
        lues = lire();
        QCOMPARE(lues.size(), 2);
        QCOMPARE(lues[1].Epreuve, 3);
        QCOMPARE(lues[1].Reponse, dernier);
        QVERIFY(ResultatsDefi(lues, date).Joue(2));
    }

    // The calculation's two views: steps made on the board give the text; a typed text gives the
    // steps; undo and redo go through the same calculation.
    void Calcul()
    {
        Session &session = *LaSession;
        QVERIFY(session.ChoisirDonne(Jeu423, jeu::Jeu::Plaques28));
        atelier::Calcul &calcul = session.LeCalcul();
        QSignalSpy construit(&calcul, &atelier::Calcul::Construit);
        QVERIFY(calcul.Appliquer(4, jeu::Operation::Multiplication, 2)); // 50 * 7
        QCOMPARE(calcul.Texte(), QString("50 * 7 = 350"));
        QCOMPARE(construit.size(), 1);
        const auto refus = calcul.Appliquer(0, jeu::Operation::Soustraction, 1); // 1 - 3
        QVERIFY(refus && refus->Motif != jeu::Refus::Aucun);
        QCOMPARE(construit.size(), 1);
        QVERIFY(calcul.Annuler());
        QVERIFY(calcul.Texte().isEmpty());
        QVERIFY(calcul.Refaire());
        QCOMPARE(calcul.Texte(), QString("50 * 7 = 350"));
        calcul.Ecrire("50 * 7 = 350\n350 + 1\n");
        QCOMPARE(calcul.Texte(), QString("50 * 7 = 350\n350 + 1\n")); // as typed
        QCOMPARE(calcul.Etapes().Etapes().size(), 2u);
        session.Valider();
        QCOMPARE(session.Verdict()->Valeur, 351);
    }

private:
    std::optional<QTemporaryDir> Dossier;
    std::optional<HorlogeManuelle> Horloge;
    std::optional<Session> LaSession;
};

QTEST_GUILESS_MAIN(SessionTest)
#include "SessionTest.moc"
