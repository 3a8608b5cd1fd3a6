/*
 * Fills one column of labels from a finished round. Afficher comes first: it keeps the round in
 * LaManche, writes the labels and asks Commentaire for advice, which AfficherConseil adds when it
 * is known. AfficherMeilleur may be called again once the best solution is found. AfficherDuel,
 * called after Afficher, rewrites the headline, points, problem, best solution and bottom line for
 * a match. Both set LIssue with the headline, and Colorer turns it into a colour.
 */
#include "EcranFinDeManche.h"

#include "Apparence.h"
#include "Elements.h"
#include "atelier/session/Defi.h"
#include "atelier/session/Statistiques.h"
#include "atelier/textes/TextesVerdict.h"
#include "atelier/textes/TraductionJeu.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

BilanFin CalculerBilanFin(
    const QList<Partie> &parties, const atelier::MancheJouee &manche, QDate aujourdhui)
{
    const Partie &jouee = manche.Enregistrement;
    BilanFin bilan;
    bilan.Niveau = jouee.Niveau;
    bilan.Compte = manche.Compte;
    for (const Partie &partie : parties) {
        // The round may already be in the list and must not count as its own earlier record. It is
        // recognised by its identifier, or by its date when it has none.
        const bool autre = jouee.Id.isEmpty() ? partie.Date != jouee.Date : partie.Id != jouee.Id;
        // Later rounds are left out, so a round retold from the history is compared with the
        // record of its own time. With 6 and 9 points before it and 10 after, at the same level,
        // the record is 9. Without a known level there is no record at all.
        if (autre && partie.Date <= jouee.Date && jouee.Niveau && partie.Niveau == jouee.Niveau)
            bilan.RecordAvant = std::max(bilan.RecordAvant.value_or(0), partie.Points);
    }
    bilan.Serie = CalculerStatistiques(parties, aujourdhui).SerieEnCours;
    return bilan;
}

atelier::MancheJouee MancheDeLHistorique(const Partie &partie)
{
    atelier::MancheJouee manche;
    manche.Enregistrement = partie;
    manche.Verdict
        = verification::Verifier(partie.Plaques, partie.Cible, partie.Reponse.toStdString());
    // The history does not store the ending, so it is deduced. A duration of 0 means no clock to
    // run out; with 30000 ms, a time of 30000 or more is a round that ran out, even if its answer
    // is valid. Below that, a valid answer counts as accepted and any other as a stopped round.
    if (partie.DureeMs > 0 && partie.TempsMs >= partie.DureeMs)
        manche.Fin = FinManche::TempsEcoule;
    else
        manche.Fin = manche.Verdict.Valide() ? FinManche::Validee : FinManche::Arretee;
    return manche;
}

EcranFinDeManche::EcranFinDeManche(
    QAction *suivante, QAction *defi, QAction *serie, QWidget *parent)
    : QWidget(parent)
{
    setObjectName("FinDeManche");
    setAccessibleName(tr("Fin de la manche"));
    // The screen must be able to take the focus itself, or Focaliser would have no effect.
    setFocusPolicy(Qt::StrongFocus);
    auto *pile = new QVBoxLayout(this);
    LeTitre = atelier::TexteALire("TitreFin");
    LeTitre->setAlignment(Qt::AlignCenter);
    LeTitre->setAccessibleName(tr("Fin de la manche"));
    pile->addWidget(LeTitre);
    Points = atelier::TexteALire("PointsFin");
    Points->setAlignment(Qt::AlignCenter);
    Points->setAccessibleName(tr("Points de la manche"));
    pile->addWidget(Points);
    Probleme = atelier::TexteALire("ProblemeFin");
    Probleme->setAlignment(Qt::AlignCenter);
    Probleme->setAccessibleName(tr("Le problème"));
    pile->addWidget(Probleme);
    auto *colonnes = new QHBoxLayout;
    Resultat = atelier::TexteALire("ResultatFin");
    Resultat->setAccessibleName(tr("Votre résultat"));
    Meilleur = atelier::TexteALire("MeilleurFin");
    Meilleur->setAccessibleName(tr("La meilleure solution"));
    Conseil = atelier::TexteALire("ConseilFin");
    Conseil->setAccessibleName(tr("Au plus près de votre calcul"));
    auto *droite = new QVBoxLayout;
    droite->addWidget(Meilleur);
    droite->addWidget(Conseil, 1);
    colonnes->addWidget(Resultat, 1);
    colonnes->addLayout(droite, 1);
    pile->addLayout(colonnes, 1);
    Bilan = atelier::TexteALire("BilanFin");
    Bilan->setAlignment(Qt::AlignCenter);
    Bilan->setAccessibleName(tr("Record et série"));
    pile->addWidget(Bilan);
    // The advice is worked out apart from Afficher and arrives through this signal, when the rest
    // of the screen may already be showing.
    connect(&Commentaire, &SuiviConseil::Connu, this, &EcranFinDeManche::AfficherConseil);
    auto *boutons = new QHBoxLayout;
    boutons->addStretch(1);
    if (suivante) {
        BoutonSuivante = atelier::Bouton(
            "BoutonSuivante", tr("&Manche suivante"), tr("Manche suivante"), suivante);
        boutons->addWidget(BoutonSuivante);
    }
    if (defi) {
        BoutonDefi
            = atelier::Bouton("BoutonSuiteDefi", tr("&Suite du défi"), tr("Suite du défi"), defi);
        boutons->addWidget(BoutonDefi);
    }
    if (serie) {
        BoutonSerie = atelier::Bouton(
            "BoutonSuiteSerie", tr("Suite de la sér&ie"), tr("Suite de la série"), serie);
        boutons->addWidget(BoutonSerie);
    }
    // Enter must not press them while the round ends.
    for (QPushButton *bouton : {BoutonSuivante, BoutonDefi, BoutonSerie})
        if (bouton) {
            bouton->setAutoDefault(false);
            bouton->setDefault(false);
        }
    boutons->addStretch(1);
    pile->addLayout(boutons);
    // Needs LeTitre and Points, so it comes once the labels are built.
    AgrandirTitre();
}

void EcranFinDeManche::Afficher(const atelier::MancheJouee &manche,
    const std::optional<analyse::Optimum> &meilleur, const BilanFin &bilan)
{
    // AfficherDuel and a later AfficherMeilleur read the round from here.
    LaManche = manche.Enregistrement;
    // A match left from the previous round would make AfficherMeilleur, called below, draw the
    // duel again. The two accessible names are put back for the same reason, since AfficherDuel
    // changes them.
    LeDuel.reset();
    Points->setAccessibleName(tr("Points de la manche"));
    Meilleur->setAccessibleName(tr("La meilleure solution"));
    const verification::Verdict &verdict = manche.Verdict;
    // An exact or near headline needs both a valid verdict and a recorded value; an accepted
    // answer lacking either falls to the last branch.
    const bool juste = verdict.Valide() && manche.Enregistrement.Valeur.has_value();
    // The clock is tested first, so a round that ran out says so even when its answer was right.
    // For an accepted answer, a difference of 0 is exact, and one of 3 reads "À 3 près".
    if (manche.Fin == FinManche::TempsEcoule) {
        LIssue = Issue::Temps;
        LeTitre->setText(tr("Temps écoulé"));
    } else if (manche.Fin == FinManche::Validee && juste && verdict.Difference == 0) {
        LIssue = Issue::Exacte;
        LeTitre->setText(tr("Le compte est bon !"));
    } else if (manche.Fin == FinManche::Validee && juste) {
        LIssue = Issue::Proche;
        LeTitre->setText(tr("À %1 près").arg(verdict.Difference));
    } else {
        LIssue = Issue::Autre;
        LeTitre->setText(
            manche.Fin == FinManche::Arretee ? tr("Manche arrêtée") : tr("Manche terminée"));
    }
    Colorer();
    // The description repeats the headline, so a screen reader can tell the outcome when the focus
    // lands on the screen itself.
    setAccessibleDescription(LeTitre->text());

    const Partie &partie = manche.Enregistrement;
    QStringList lignes {tr("Votre calcul")};
    if (!partie.Reponse.isEmpty())
        lignes << partie.Reponse << QString();
    lignes << TextesVerdict::TexteJugement(manche.Verdict) << QString()
           << TextesVerdict::TexteCoutManche(partie.Indices, partie.Points, partie.TempsMs);
    Resultat->setText(lignes.join('\n'));
    QString points = TextesVerdict::TextePoints(partie.Points);
    if (partie.Indices == 1)
        points = tr("%1, avec un indice").arg(points);
    else if (partie.Indices > 1)
        points = tr("%1, avec %2 indices").arg(points).arg(partie.Indices);
    Points->setText(points);
    QStringList probleme;
    // One origin at most is named, the daily challenge before a series. Training is mentioned only
    // for a round that belongs to neither and does not count.
    const bool defi = partie.Defi.isValid();
    if (defi)
        probleme << (manche.Compte
                ? tr("Défi du jour : épreuve %1 sur %2")
                      .arg(partie.Epreuve)
                      .arg(atelier::NbEpreuves)
                : tr("Défi du jour : épreuve %1 rejouée, sans score").arg(partie.Epreuve));
    else if (!partie.Serie.isEmpty())
        probleme << (manche.Compte
                ? tr("Série %1 : épreuve %2").arg(partie.Serie).arg(partie.Epreuve)
                : tr("Série %1 : épreuve %2 rejouée, sans score")
                      .arg(partie.Serie)
                      .arg(partie.Epreuve));
    else if (!manche.Compte)
        probleme << tr("Entraînement, sans score");
    if (partie.Niveau)
        probleme << tr("Niveau %1").arg(TextesVerdict::TexteNiveau(*partie.Niveau));
    if (const QString code = CodePartie(partie); !code.isEmpty())
        probleme << tr("Code %1").arg(code);
    Probleme->setText(probleme.join(QStringLiteral(" · ")));

    QStringList bilanTexte;
    // A replay, or a round of unknown level, says nothing of records. Equalling the record does
    // not break it: with 8 before, 9 points are a new record, while 8 or 5 just recall the 8.
    if (bilan.Niveau && bilan.Compte) {
        const QString niveau = TextesVerdict::TexteNiveau(*bilan.Niveau);
        if (!bilan.RecordAvant)
            bilanTexte << tr("Premier record au niveau %1 : %2")
                              .arg(niveau, TextesVerdict::TextePoints(partie.Points));
        else if (partie.Points > *bilan.RecordAvant)
            bilanTexte << tr("Record battu au niveau %1 : %2 (l'ancien : %3)")
                              .arg(niveau, TextesVerdict::TextePoints(partie.Points),
                                  TextesVerdict::TextePoints(*bilan.RecordAvant));
        else
            bilanTexte << tr("Record au niveau %1 : %2")
                              .arg(niveau, TextesVerdict::TextePoints(*bilan.RecordAvant));
    }
    if (bilan.Serie == 1)
        bilanTexte << tr("Série : 1 jour");
    else if (bilan.Serie > 1)
        bilanTexte << tr("Série : %1 jours d'affilée").arg(bilan.Serie);
    Bilan->setText(bilanTexte.join(QStringLiteral(" · ")));
    // Hidden when empty, so that it takes no room in the column.
    Bilan->setVisible(!bilanTexte.isEmpty());

    // After a puzzle of the challenge, the way on is the challenge.
    if (BoutonDefi)
        BoutonDefi->setVisible(defi);
    // Either button may be missing, as on the screen that retells a past round; the next-round
    // button, when there is one, stays visible in all cases.
    if (BoutonSerie)
        BoutonSerie->setVisible(!partie.Serie.isEmpty());
    AfficherMeilleur(meilleur);
    // The previous answer's advice goes before the new request, so it never stands beside this
    // round, and a reply cannot be erased by a later clear.
    Conseil->clear();
    Commentaire.Demander(partie.Plaques, partie.Cible, partie.Reponse);
}

void EcranFinDeManche::AfficherConseil()
{
    // Without advice the label keeps the empty text Afficher gave it, and Texte then leaves that
    // part out.
    if (!Commentaire.Conseil())
        return;
    QStringList lignes {tr("Au plus près de votre calcul")};
    for (const std::string &ligne : analyse::LignesConseil(*Commentaire.Conseil(), TraduireJeu,
             [](const std::string &etape) { return TexteCalcul(etape).toStdString(); }))
        lignes << QString::fromStdString(ligne);
    Conseil->setText(lignes.join('\n'));
}

QString EcranFinDeManche::TexteConseil() const
{
    return Conseil->text();
}

void EcranFinDeManche::AfficherMeilleur(const std::optional<analyse::Optimum> &meilleur)
{
    // Kept even during a duel, where the best solution is shown under the computer's calculation:
    // AfficherDuel reads it from here.
    LeMeilleur = meilleur;
    if (LeDuel) {
        AfficherDuel(*LeDuel);
        return;
    }
    QStringList lignes {
        tr("La meilleure solution"), TextesVerdict::TexteMeilleurPossible(meilleur)};
    if (meilleur) {
        lignes << QString();
        for (const std::string &etape : meilleur->LaPlusSimple.Etapes)
            lignes << TexteCalcul(etape);
        // No steps means the target is best approached by a single tile, which is named so that
        // the solution does not look blank.
        if (meilleur->LaPlusSimple.Etapes.empty())
            lignes << tr("La plaque %1 seule.").arg(meilleur->LaPlusSimple.Valeur);
    }
    Meilleur->setText(lignes.join('\n'));
}

void EcranFinDeManche::AfficherDuel(const atelier::BilanDuel &bilan)
{
    using atelier::Marque;
    // Remembered so that a best solution found later redraws the duel rather than the plain text.
    // On that path `bilan` is LeDuel itself, and the assignment changes nothing.
    LeDuel = bilan;
    const QString ordinateur = tr("L'ordinateur (%1)").arg(atelier::NomForce(bilan.Force));
    if (bilan.Fini) {
        // The colours of a timed round are borrowed: green for the player's win, red for the
        // computer's. A shared or blank round keeps the text's colour.
        LIssue = bilan.Gagne() ? Issue::Exacte : Issue::Temps;
        LeTitre->setText(
            bilan.Gagne() ? tr("Vous gagnez le duel !") : tr("L'ordinateur gagne le duel"));
    } else {
        LIssue = bilan.DerniereMarque == Marque::Joueur  ? Issue::Exacte
            : bilan.DerniereMarque == Marque::Ordinateur ? Issue::Temps
                                                         : Issue::Autre;
        switch (bilan.DerniereMarque) {
        case Marque::Joueur:
            LeTitre->setText(tr("Manche gagnée"));
            break;
        case Marque::Ordinateur:
            LeTitre->setText(tr("Manche perdue"));
            break;
        case Marque::LesDeux:
            LeTitre->setText(tr("Manche partagée"));
            break;
        case Marque::Personne:
            LeTitre->setText(tr("Manche blanche"));
            break;
        }
    }
    Colorer();
    setAccessibleDescription(LeTitre->text());
    Points->setText(
        tr("Vous %1 – %2 l'ordinateur").arg(bilan.PointsJoueur).arg(bilan.PointsOrdinateur));
    Points->setAccessibleName(tr("Score du duel"));

    // Jouees includes this round, so with 5 planned the sixth is the decisive one, and "manche 6
    // sur 5" is never written.
    const bool decisive = bilan.Jouees > bilan.ManchesPrevues;
    const QString force = atelier::NomForce(bilan.Force);
    QStringList probleme {decisive
            ? tr("Duel contre l'ordinateur (%1) : manche décisive").arg(force)
            : tr("Duel contre l'ordinateur (%1) : manche %2 sur %3")
                  .arg(force)
                  .arg(bilan.Jouees)
                  .arg(bilan.ManchesPrevues)};
    if (LaManche.Niveau)
        probleme << tr("Niveau %1").arg(TextesVerdict::TexteNiveau(*LaManche.Niveau));
    if (const QString code = CodePartie(LaManche); !code.isEmpty())
        probleme << tr("Code %1").arg(code);
    Probleme->setText(probleme.join(QStringLiteral(" · ")));

    QStringList lignes {ordinateur};
    // No value means the computer found nothing, and its steps and time are then left out.
    if (LaManche.ValeurAdverse) {
        for (const QString &etape : LaManche.CalculAdverse.split('\n', Qt::SkipEmptyParts))
            lignes << TexteCalcul(etape.toStdString());
        // The distance is taken without its sign: for a target of 532, both 530 and 534 are 2
        // away.
        const std::int64_t ecart = std::abs(*LaManche.ValeurAdverse - LaManche.Cible);
        const QString secondes = TextesVerdict::TexteSecondes(double(LaManche.TempsAdverseMs));
        lignes << QString()
               << (ecart == 0 ? tr("Le compte est bon, trouvé en %1 s").arg(secondes)
                              : tr("%1, à %2 près, trouvé en %3 s")
                                    .arg(*LaManche.ValeurAdverse)
                                    .arg(ecart)
                                    .arg(secondes));
    } else
        lignes << tr("Aucun compte trouvé");
    lignes << QString() << TextesVerdict::TexteMeilleurPossible(LeMeilleur);
    Meilleur->setText(lignes.join('\n'));
    Meilleur->setAccessibleName(tr("Le calcul de l'ordinateur"));

    // Filled when the match is over or a decisive round comes next; bilan.Decisive is about that
    // next round, while `decisive` above is about this one. Otherwise it stays empty and the line
    // is hidden, which also removes the record Afficher wrote there.
    QString suite;
    if (bilan.Fini)
        suite = bilan.Gagne()
            ? tr("Vous l'emportez %1 à %2.").arg(bilan.PointsJoueur).arg(bilan.PointsOrdinateur)
            : tr("L'ordinateur l'emporte %1 à %2.")
                  .arg(bilan.PointsOrdinateur)
                  .arg(bilan.PointsJoueur);
    else if (bilan.Decisive)
        suite = tr("Égalité : une manche décisive suit, où à distance égale le plus rapide "
                   "l'emporte.");
    Bilan->setText(suite);
    Bilan->setVisible(!suite.isEmpty());
}

QString EcranFinDeManche::Titre() const
{
    return LeTitre->text();
}

QString EcranFinDeManche::Texte() const
{
    // Read back from the labels, so the copy matches what is displayed, duel included. The advice
    // and the bottom line are added only when they have text, to avoid stray blank lines.
    QString texte = LeTitre->text() + '\n' + Points->text() + '\n' + Probleme->text() + "\n\n"
        + Resultat->text() + "\n\n" + Meilleur->text();
    if (!Conseil->text().isEmpty())
        texte += "\n\n" + Conseil->text();
    if (!Bilan->text().isEmpty())
        texte += "\n\n" + Bilan->text();
    return texte;
}

void EcranFinDeManche::Focaliser()
{
    setFocus(Qt::OtherFocusReason);
}

// Keys meant for the round that has just ended (Enter, a digit, a sign) stop here; Tab, Escape
// (which closes a past round's window) and the window's shortcuts go on.
void EcranFinDeManche::keyPressEvent(QKeyEvent *evenement)
{
    if (evenement->key() == Qt::Key_Tab || evenement->key() == Qt::Key_Backtab
        || evenement->key() == Qt::Key_Escape) {
        // The base class leaves the event unaccepted, so it goes on to the parent; accepting it
        // below is what stops the other keys.
        QWidget::keyPressEvent(evenement);
        return;
    }
    evenement->accept();
}

void EcranFinDeManche::changeEvent(QEvent *evenement)
{
    QWidget::changeEvent(evenement);
    // These events can arrive while the constructor is still running, before the labels exist.
    // Points is made after LeTitre, so testing it covers both labels AgrandirTitre touches.
    if (evenement->type() == QEvent::FontChange && Points)
        AgrandirTitre();
    if (evenement->type() == QEvent::PaletteChange && LeTitre)
        Colorer();
}

void EcranFinDeManche::AgrandirTitre()
{
    // Sizes start from the screen's own font, not the labels', so repeated calls do not add up: a
    // 10-point font gives 25 and 18 each time.
    LeTitre->setFont(atelier::GrandeFonte(font(), 2.5));
    Points->setFont(atelier::GrandeFonte(font(), 1.8));
}

// Success in the palette's green, the clock in its red, anything else in the text's colour.
void EcranFinDeManche::Colorer()
{
    // Colours are chosen against the screen's palette, not the title's, which may still carry the
    // colour of an earlier result. Starting afresh also clears that colour when the outcome has
    // none.
    QPalette palette; // nothing of its own: the window's palette
    if (LIssue == Issue::Exacte)
        palette.setColor(QPalette::WindowText, atelier::CouleurReussie(this->palette()));
    else if (LIssue == Issue::Temps)
        palette.setColor(QPalette::WindowText, atelier::CouleurUrgente(this->palette()));
    LeTitre->setPalette(palette);
}
