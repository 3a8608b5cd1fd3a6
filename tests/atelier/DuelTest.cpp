// A match against the computer without a widget, on a hand-moved clock: the scoring of a round as a
// table, a match's score and its decisive rounds, matches played through the session with a
// computer whose plan the test gives (its answer at the end of the countdown or at the player's
// stop, its announcement, its record in the history), a match left, and the strength "À ma
// mesure" picks.
#include "atelier/session/Duel.h"
#include "HorlogeManuelle.h"
#include "atelier/session/CoursCote.h"
#include "atelier/session/Session.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using atelier::Duel;
using atelier::Marque;
using atelier::ReponseDuel;

Q_DECLARE_METATYPE(atelier::Marque)

namespace {

constexpr int Cible = 500;

// The test's computer: at strength 1 it finds nothing; above, a count 5 away after 5 s, then,
// from strength 3, the exact count after 20 s.
analyse::PlanAdversaire PlanDuTest(const atelier::Donne &donne, int force, std::uint64_t)
{
    analyse::PlanAdversaire plan;
    if (force == 1)
        return plan;
    analyse::Trouvaille proche;
    proche.Calcul.Etapes = {"proche"};
    proche.Calcul.Valeur = donne.Cible - 5;
    proche.Difference = 5;
    proche.Secondes = 5;
    analyse::Trouvaille exacte;
    exacte.Calcul.Etapes = {"exacte", "en deux"};
    exacte.Calcul.Valeur = donne.Cible;
    exacte.Secondes = 20;
    plan.Trouvailles = {proche, exacte};
    if (force == 2)
        plan.Trouvailles.pop_back();
    return plan;
}

Partie MancheDe(const QString &duel, int manches, int force, std::optional<std::int64_t> joueur,
    std::optional<std::int64_t> ordinateur)
{
    Partie partie;
    partie.Cible = Cible;
    partie.Duel = duel;
    partie.ManchesDuel = manches;
    partie.Adversaire = force;
    partie.Valeur = joueur;
    partie.ValeurAdverse = ordinateur;
    return partie;
}

Partie MancheChronometree(bool reussie)
{
    Partie partie;
    partie.Cible = Cible;
    partie.Valeur = reussie ? Cible : Cible + 10;
    partie.EcartOptimal = 0;
    return partie;
}

} // namespace

class DuelTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        LeDuel.reset();
        LaSession.reset();
        Horloge.reset();
        Dossier.reset();
    }

    void Departager_data()
    {
        QTest::addColumn<std::optional<std::int64_t>>("joueur");
        QTest::addColumn<qint64>("tempsJoueur");
        QTest::addColumn<std::optional<std::int64_t>>("ordinateur");
        QTest::addColumn<qint64>("tempsOrdinateur");
        QTest::addColumn<bool>("decisive");
        QTest::addColumn<Marque>("marque");
        using V = std::optional<std::int64_t>;
        QTest::newRow("exact against near")
            << V(500) << 30000LL << V(498) << 5000LL << false << Marque::Joueur;
        QTest::newRow("near against exact")
            << V(510) << 2000LL << V(500) << 40000LL << false << Marque::Ordinateur;
        QTest::newRow("both exact")
            << V(500) << 3000LL << V(500) << 20000LL << false << Marque::LesDeux;
        QTest::newRow("equally close, either side")
            << V(497) << 3000LL << V(503) << 20000LL << false << Marque::LesDeux;
        QTest::newRow("both refused") << V() << 45000LL << V() << 0LL << false << Marque::Personne;
        QTest::newRow("refused against far")
            << V() << 10000LL << V(900) << 40000LL << false << Marque::Ordinateur;
        QTest::newRow("far against nothing found")
            << V(101) << 45000LL << V() << 0LL << false << Marque::Joueur;
        QTest::newRow("decisive: equally close, the quicker")
            << V(500) << 3000LL << V(500) << 20000LL << true << Marque::Joueur;
        QTest::newRow("decisive: equally close, the computer quicker")
            << V(495) << 30000LL << V(505) << 20000LL << true << Marque::Ordinateur;
        QTest::newRow("decisive: the same time")
            << V(500) << 20000LL << V(500) << 20000LL << true << Marque::Personne;
        QTest::newRow("decisive: the closer, though slower")
            << V(500) << 44000LL << V(501) << 1000LL << true << Marque::Joueur;
    }
    void Departager()
    {
        QFETCH(std::optional<std::int64_t>, joueur);
        QFETCH(qint64, tempsJoueur);
        QFETCH(std::optional<std::int64_t>, ordinateur);
        QFETCH(qint64, tempsOrdinateur);
        QFETCH(bool, decisive);
        QFETCH(Marque, marque);
        QCOMPARE(atelier::Departager(Cible, ReponseDuel {joueur, tempsJoueur},
                     ReponseDuel {ordinateur, tempsOrdinateur}, decisive),
            marque);
    }

    // The score counts each side's rounds; a level score after the planned rounds calls for
    // decisive rounds until one side wins one alone.
    void Bilan()
    {
        QList<Partie> manches {MancheDe("m", 3, 4, 500, 500), MancheDe("m", 3, 4, 490, 495),
            MancheDe("m", 3, 4, std::nullopt, std::nullopt)};
        atelier::BilanDuel bilan = atelier::BilanDe(manches);
        QCOMPARE(bilan.Jouees, 3);
        QCOMPARE(bilan.PointsJoueur, 1);
        QCOMPARE(bilan.PointsOrdinateur, 2);
        QVERIFY(bilan.Fini && !bilan.Gagne() && !bilan.Decisive);

        manches[1].ValeurAdverse = 480;
        bilan = atelier::BilanDe(manches);
        QCOMPARE(bilan.PointsJoueur, 2);
        QCOMPARE(bilan.PointsOrdinateur, 1);
        QVERIFY(bilan.Gagne());

        manches[1].ValeurAdverse = 510; // level: 2 all
        bilan = atelier::BilanDe(manches);
        QVERIFY(!bilan.Fini && bilan.Decisive);
        manches << MancheDe("m", 3, 4, std::nullopt, std::nullopt); // nobody: still level
        QVERIFY(atelier::BilanDe(manches).Decisive);
        manches << MancheDe("m", 3, 4, 500, 500);
        manches.back().TempsMs = 9000;
        manches.back().TempsAdverseMs = 8000;
        bilan = atelier::BilanDe(manches);
        QVERIFY(bilan.Fini && !bilan.Gagne());
        QCOMPARE(bilan.PointsOrdinateur, 3);
        QCOMPARE(bilan.DerniereMarque, Marque::Ordinateur);

        // Matches of the history, in the order started, rounds of other kinds left aside.
        QList<Partie> historique {MancheChronometree(true), MancheDe("a", 1, 2, 500, 400),
            MancheDe("b", 2, 5, 400, 500), MancheChronometree(false)};
        const QList<atelier::BilanDuel> duels = atelier::Duels(historique);
        QCOMPARE(duels.size(), 2);
        QVERIFY(duels[0].Gagne() && duels[0].Force == 2);
        QVERIFY(!duels[1].Fini && duels[1].Force == 5 && duels[1].Jouees == 1);
    }

    // How a round ends, and who scores it, against the test's computer on a 30 s clock: the
    // player's exact count, or one step far from the target, validated; the clock running out on
    // what the board holds; the player stopping, which stops the computer too.
    void FinsDeManche_data()
    {
        QTest::addColumn<int>("force");
        QTest::addColumn<QString>("jeu"); // "exact", "loin" or nothing on the board
        QTest::addColumn<QString>("fin"); // "valider", "temps" or "arreter"
        QTest::addColumn<int>("instantMs");
        QTest::addColumn<Marque>("marque");
        QTest::newRow("exact against near") << 2 << "exact"
                                            << "valider" << 3000 << Marque::Joueur;
        QTest::newRow("exact against exact found later") << 4 << "exact"
                                                         << "valider" << 3000 << Marque::LesDeux;
        QTest::newRow("far, validated early: the computer keeps its clock")
            << 2 << "loin"
            << "valider" << 3000 << Marque::Ordinateur;
        QTest::newRow("time up, both without an answer") << 1 << ""
                                                         << "temps" << 30000 << Marque::Personne;
        QTest::newRow("time up on a far count against nothing")
            << 1 << "loin"
            << "temps" << 30000 << Marque::Joueur;
        QTest::newRow("a stop before the computer's first count")
            << 4 << ""
            << "arreter" << 3000 << Marque::Personne;
        QTest::newRow("a stop after its near count") << 4 << "loin"
                                                     << "arreter" << 10000 << Marque::Ordinateur;
    }
    void FinsDeManche()
    {
        QFETCH(int, force);
        QFETCH(QString, jeu);
        QFETCH(QString, fin);
        QFETCH(int, instantMs);
        QFETCH(Marque, marque);
        Ouvrir();
        atelier::Session &session = *LaSession;
        Duel::Parametres parametres;
        parametres.Force = force;
        parametres.Manches = 1;
        parametres.Secondes = 30;
        parametres.Niveau = 1;
        parametres.Graine = 11;
        QVERIFY(LeDuel->Commencer(parametres));
        QTRY_VERIFY(session.MancheEnCours());
        const auto optimum = analyse::ChercherOptimum(session.Plaques(), session.Cible());
        QCOMPARE(optimum.Difference, 0);
        const jeu::Tirage &p = session.Plaques();
        // The two smallest plates added: far from any target of 100 or more.
        if (jeu == "exact") {
            QStringList etapes;
            for (const std::string &etape : optimum.LaPlusSimple.Etapes)
                etapes << QString::fromStdString(etape);
            session.LeCalcul().Ecrire(etapes.join('\n'));
        } else if (jeu == "loin")
            session.LeCalcul().Ecrire(QString("%1 + %2 = %3").arg(p[0]).arg(p[1]).arg(p[0] + p[1]));
        Horloge->Avancer(instantMs);
        if (fin == "valider")
            session.Valider();
        else if (fin == "arreter")
            session.Arreter();
        QVERIFY(!session.MancheEnCours());
        QCOMPARE(session.DerniereManche()->Fin,
            fin == "valider"       ? FinManche::Validee
                : fin == "arreter" ? FinManche::Arretee
                                   : FinManche::TempsEcoule);
        QCOMPARE(LeDuel->Bilan().DerniereMarque, marque);
    }

    // A match of two rounds: the computer's plan is worked out before each round's clock starts;
    // a calculation validated early leaves it its whole countdown, the player's stop does not;
    // when asked, it announces its count; its answer joins the round's record in the history.
    void MatchJoue()
    {
        Ouvrir();
        atelier::Session &session = *LaSession;
        Duel &duel = *LeDuel;
        QSignalSpy termine(&duel, &Duel::Termine);
        Duel::Parametres parametres;
        parametres.Force = 4;
        parametres.Manches = 2;
        parametres.Secondes = 30;
        parametres.Niveau = 1;
        parametres.Annonce = true;
        parametres.Graine = 7;
        QVERIFY(duel.Commencer(parametres));
        QVERIFY(duel.EnCours());
        QVERIFY(!duel.Commencer(parametres));
        QTRY_VERIFY(session.MancheEnCours());
        QVERIFY(duel.MancheEnCours() && session.EnDuel());
        QCOMPARE(duel.Etat(), Duel::EtatOrdinateur::Reflechit);
        QVERIFY(!session.Permises().Indice);
        session.DemanderIndice();
        QCOMPARE(session.LaManche().NbIndices(), 0);

        // Round 1: the player's exact count at 3 s, the computer's at 20 s: both score.
        const auto optimum = analyse::ChercherOptimum(session.Plaques(), session.Cible());
        QCOMPARE(optimum.Difference, 0);
        QStringList exacte;
        for (const std::string &etape : optimum.LaPlusSimple.Etapes)
            exacte << QString::fromStdString(etape);
        Horloge->Avancer(3000);
        QCOMPARE(duel.Etat(), Duel::EtatOrdinateur::Reflechit);
        session.LeCalcul().Ecrire(exacte.join('\n'));
        session.Valider();
        QVERIFY(!session.MancheEnCours());
        const Partie premiere = session.DerniereManche()->Enregistrement;
        QCOMPARE(premiere.Duel, duel.Manches().front().Duel);
        QCOMPARE(premiere.Adversaire, 4);
        QCOMPARE(premiere.ManchesDuel, 2);
        QCOMPARE(premiere.ValeurAdverse, std::optional<std::int64_t>(premiere.Cible));
        QCOMPARE(premiere.CalculAdverse, QString("exacte\nen deux"));
        QCOMPARE(premiere.TempsAdverseMs, 20000);
        QCOMPARE(duel.Bilan().DerniereMarque, Marque::LesDeux);
        QCOMPARE(duel.Bilan().PointsJoueur, 1);
        QCOMPARE(duel.Bilan().PointsOrdinateur, 1);
        QVERIFY(duel.EnCours() && termine.isEmpty());

        // Round 2: it announces its near count; the player stops at 10 s with nothing: it
        // answers with what it had by then, and wins the match.
        QVERIFY(duel.MancheSuivante());
        QTRY_VERIFY(session.MancheEnCours());
        QCOMPARE(session.MancheDemandee()->Niveau, 1);
        Horloge->Avancer(4000);
        QCOMPARE(duel.Etat(), Duel::EtatOrdinateur::Reflechit);
        Horloge->Avancer(2000);
        QCOMPARE(duel.Etat(), Duel::EtatOrdinateur::ACompte);
        QCOMPARE(duel.Annoncee(), std::optional<std::int32_t>(5));
        Horloge->Avancer(4000);
        session.Arreter();
        const Partie seconde = session.DerniereManche()->Enregistrement;
        QCOMPARE(seconde.ValeurAdverse, std::optional<std::int64_t>(seconde.Cible - 5));
        QCOMPARE(seconde.Valeur, std::nullopt);
        QCOMPARE(termine.size(), 1);
        const atelier::BilanDuel bilan = duel.Bilan();
        QVERIFY(bilan.Fini && !bilan.Gagne() && !duel.EnCours());
        QCOMPARE(bilan.PointsOrdinateur, 2);
        QVERIFY(!duel.MancheSuivante());

        // Both rounds are in the history, which tells the match the same way.
        QCOMPARE(session.LHistorique().Parties().size(), 2);
        const auto duels = atelier::Duels(session.LHistorique().Parties());
        QCOMPARE(duels.size(), 1);
        QVERIFY(duels[0].Fini && !duels[0].Gagne());

        // The same seed, the same puzzles.
        Duel autre(session, PlanDuTest);
        QVERIFY(autre.Commencer(parametres));
        QTRY_VERIFY(session.MancheEnCours());
        QCOMPARE(session.Plaques(), premiere.Plaques);
        QCOMPARE(session.Cible(), premiere.Cible);
        autre.Abandonner();
    }

    // A level match goes on with a decisive round; time up with a far count on the board against
    // a computer that found nothing gives the player the round.
    void ManchesDecisivesEtTempsEcoule()
    {
        Ouvrir();
        atelier::Session &session = *LaSession;
        Duel &duel = *LeDuel;
        Duel::Parametres parametres;
        parametres.Force = 1;
        parametres.Manches = 1;
        parametres.Secondes = 20;
        QVERIFY(duel.Commencer(parametres));
        QTRY_VERIFY(session.MancheEnCours());
        Horloge->Avancer(20000); // both refused: nobody scores
        QVERIFY(!session.MancheEnCours());
        QCOMPARE(duel.Bilan().DerniereMarque, Marque::Personne);
        QVERIFY(duel.Bilan().Decisive && duel.EnCours());

        QVERIFY(duel.MancheSuivante());
        QTRY_VERIFY(session.MancheEnCours());
        const jeu::Tirage plaques = session.Plaques();
        session.LeCalcul().Ecrire(
            QString("%1 + %2 = %3").arg(plaques[0]).arg(plaques[1]).arg(plaques[0] + plaques[1]));
        Horloge->Avancer(20000);
        QCOMPARE(session.DerniereManche()->Fin, FinManche::TempsEcoule);
        QCOMPARE(duel.Bilan().DerniereMarque, Marque::Joueur);
        QVERIFY(duel.Bilan().Gagne() && !duel.EnCours());
        QCOMPARE(duel.Bilan().Jouees, 2);
    }

    // Left during its plan's working out, or in a round: the round in play is stopped and kept,
    // the match ends without a winner, and the next match may start.
    void Abandon()
    {
        Ouvrir();
        atelier::Session &session = *LaSession;
        Duel &duel = *LeDuel;
        Duel::Parametres parametres;
        parametres.Force = 3;
        QVERIFY(duel.Commencer(parametres));
        duel.Abandonner();
        QVERIFY(duel.Abandonne() && !duel.EnCours());
        QTest::qWait(50);
        QVERIFY(!session.MancheEnCours());

        QVERIFY(duel.Commencer(parametres));
        QVERIFY(!duel.Abandonne());
        QTRY_VERIFY(session.MancheEnCours());
        Horloge->Avancer(1000);
        duel.Abandonner();
        QVERIFY(!session.MancheEnCours());
        QVERIFY(duel.Abandonne() && !duel.Bilan().Fini);
        QCOMPARE(session.LHistorique().Parties().size(), 1);
        QVERIFY(!atelier::Duels(session.LHistorique().Parties()).front().Fini);
    }

    // The rating follows the history: a timed round of known level, a match once played out
    // (its rounds not on their own), nothing for a round of unknown level or a match left; the
    // matches won and lost at each strength.
    void CoteEtDuelsParForce()
    {
        Partie chronometree = MancheChronometree(true);
        chronometree.Niveau = 3;
        chronometree.Points = 10;
        Partie sansNiveau = MancheChronometree(true);
        const QList<Partie> parties {chronometree, sansNiveau, MancheDe("a", 2, 4, 500, 400),
            MancheDe("laisse", 3, 2, 500, 400), MancheDe("a", 2, 4, 500, 400),
            MancheDe("b", 1, 4, 400, 500)};
        const QList<atelier::EtapeCote> cours = atelier::CoursDeLaCote(parties);
        QCOMPARE(cours.size(), 3);
        atelier::Cote attendue = atelier::MettreAJour({}, {atelier::RencontrePuzzle(3, 10)});
        QCOMPARE(cours[0].Apres, attendue);
        QVERIFY(cours[0].Apres.Valeur > 1500 && !cours[0].Duel);
        attendue = atelier::MettreAJour(attendue, {atelier::RencontreDuel(4, 1)});
        QCOMPARE(cours[1].Apres, attendue);
        QVERIFY(cours[1].Duel);
        attendue = atelier::MettreAJour(attendue, {atelier::RencontreDuel(4, 0)});
        QCOMPARE(cours[2].Apres, attendue);

        const auto parForce = atelier::DuelsParForce(parties);
        QCOMPARE(parForce[3].Gagnes, 1);
        QCOMPARE(parForce[3].Perdus, 1);
        QCOMPARE(parForce[1].Gagnes + parForce[1].Perdus, 0); // left
    }

    void ForceAdaptee_data()
    {
        QTest::addColumn<QList<Partie>>("parties");
        QTest::addColumn<int>("force");
        QTest::newRow("nothing played") << QList<Partie> {} << 2;
        QTest::newRow("timed rounds, none reached")
            << QList<Partie>(10, MancheChronometree(false)) << 1;
        QTest::newRow("timed rounds, half reached") << (QList<Partie>(5, MancheChronometree(false))
            + QList<Partie>(5, MancheChronometree(true)))
                                                    << 3;
        QTest::newRow("timed rounds, all reached")
            << QList<Partie>(10, MancheChronometree(true)) << 5;
        // Only the last twenty timed rounds.
        QTest::newRow("the last twenty") << (QList<Partie>(30, MancheChronometree(true))
            + QList<Partie>(20, MancheChronometree(false)))
                                         << 1;
        QTest::newRow("a match won: one up")
            << QList<Partie> {MancheChronometree(false), MancheDe("a", 1, 3, 500, 400)} << 4;
        QTest::newRow("a match lost: one down")
            << QList<Partie> {MancheDe("a", 1, 3, 400, 500)} << 2;
        QTest::newRow("the champion beaten stays champion")
            << QList<Partie> {MancheDe("a", 1, 5, 500, 400)} << 5;
        QTest::newRow("the last match played out, not one left")
            << QList<Partie> {MancheDe("a", 1, 4, 500, 400), MancheDe("b", 3, 1, 500, 400)} << 5;
    }
    void ForceAdaptee()
    {
        QFETCH(QList<Partie>, parties);
        QFETCH(int, force);
        QCOMPARE(atelier::ForceAdaptee(parties), force);
    }

private:
    // A session on a new history and a match on it, for the tests that play rounds.
    void Ouvrir()
    {
        Dossier.emplace();
        Horloge.emplace();
        LaSession.emplace(&*Horloge, Dossier->path());
        LaSession->ChargerHistorique();
        QTRY_VERIFY(!LaSession->HistoriqueEnAttente());
        LeDuel.emplace(*LaSession, PlanDuTest);
    }

    std::optional<QTemporaryDir> Dossier;
    std::optional<HorlogeManuelle> Horloge;
    std::optional<atelier::Session> LaSession;
    std::optional<Duel> LeDuel;
};

QTEST_GUILESS_MAIN(DuelTest)
#include "DuelTest.moc"
