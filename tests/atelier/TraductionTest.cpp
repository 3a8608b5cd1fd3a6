// The English translation leaves nothing in French: every text of the window, the verdicts and the
// hints, and the warnings. Each text is compared with the same one in French, the source language,
// so that a text whose translation was lost (a text moved to another class changes context) shows.
#include "atelier/fenetre/FenetreAtelier.h"
#include "atelier/fenetre/Traductions.h"
#include "atelier/session/ResultatsDefi.h"
#include "atelier/textes/TextesVerdict.h"
#include "atelier/textes/TraductionJeu.h"
#include "atelier/vues/ModeleSolutions.h"
#include "jeu/Code.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

const atelier::Donne Jeu423 {{1, 3, 7, 25, 50, 100}, 423};

// Words the two languages write the same (and the puzzle's code, which is no word).
const QSet<QString> Communs {"Solutions", "Atlas", "Verdict", "30 s", "45 s", "60 s", "&Pause",
    "Pause", "plus", "5 — expert", "1 point", "7 points"};

// Every text of a new window that a player reads or hears, always in the same order: the title,
// the actions, and each widget's accessible name, tool tip and captions. Qt's own widgets (inner
// editors, the tab bar's scroll buttons), which Qt translates, are left out.
QStringList TextesDeLaFenetre()
{
    QTemporaryDir dossier;
    FenetreAtelier fenetre(nullptr, dossier.path());
    fenetre.ChoisirDonne(Jeu423);
    QStringList textes {fenetre.windowTitle()};
    for (const QAction *action : fenetre.findChildren<QAction *>())
        textes << action->text() << action->statusTip();
    for (const QWidget *controle : fenetre.findChildren<QWidget *>()) {
        if (controle->objectName().startsWith("qt_")
            || qobject_cast<const QTabBar *>(controle->parentWidget()))
            continue;
        textes << controle->accessibleName() << controle->toolTip();
        if (const auto *etiquette = qobject_cast<const QLabel *>(controle))
            textes << etiquette->text();
        if (const auto *bouton = qobject_cast<const QAbstractButton *>(controle))
            textes << bouton->text();
        if (const auto *groupe = qobject_cast<const QGroupBox *>(controle))
            textes << groupe->title();
        if (const auto *menu = qobject_cast<const QMenu *>(controle))
            textes << menu->title();
        if (const auto *texte = qobject_cast<const QPlainTextEdit *>(controle))
            textes << texte->placeholderText() << texte->toPlainText();
        if (const auto *liste = qobject_cast<const QComboBox *>(controle))
            for (int i = 0; i < liste->count(); ++i)
                textes << liste->itemText(i);
        if (const auto *onglets = qobject_cast<const QTabWidget *>(controle))
            for (int i = 0; i < onglets->count(); ++i)
                textes << onglets->tabText(i);
    }
    return textes;
}

std::optional<analyse::Optimum> Meilleur(
    int cible, int difference, int nbPlaques, const std::vector<std::string> &etapes)
{
    return analyse::Optimum {cible, difference, {etapes, cible - difference, nbPlaques, 0}};
}

// The verdicts and the hints, one text a line: each refusal, an answer accepted at the end of a
// round with its cost, the best possible in each of its forms, the hints of each kind.
QStringList TextesDuVerdict()
{
    const std::optional<analyse::Optimum> exact = Meilleur(423, 0, 6,
        {"50 * 7 = 350", "350 + 1 = 351", "351 - 3 = 348", "348 - 25 = 323", "323 + 100 = 423"});
    QStringList textes {
        TextesVerdict::TexteTirageImpossible({100, 100, 100, 1, 2, 3}, jeu::Jeu::Plaques28),
        TextesVerdict::TexteTirageImpossible({25, 25, 1, 2, 3, 4}, jeu::Jeu::Plaques24),
        TextesVerdict::TexteTirageImpossible({1, 2, 3, 4, 5, 11}, jeu::Jeu::Plaques28)};
    for (const char *calcul : {"", "50 *", "50 € 7", "50 * 8", "7 * 7", "50 * 7\n350 + 1\n350 + 3",
             "3 - 7", "50 : 3", "50 * 7 = 351", "50 * 7 = 350 )", "(50 * 7", "100", "3 - 7 * 1",
             "(3 - 1) - 7", "100 * 7 : 3", "(100 + 1) : 3"})
        textes << TextesVerdict::TexteVerdict(
            verification::Verifier(Jeu423.Plaques, Jeu423.Cible, calcul), exact);
    for (const std::string &calcul :
        {std::string(5000, '1'), std::string(40, '(') + "1" + std::string(40, ')')})
        textes << TextesVerdict::TexteVerdict(
            verification::Verifier(Jeu423.Plaques, Jeu423.Cible, calcul), exact);
    textes << TextesVerdict::TexteJugement(
        verification::Verifier(Jeu423.Plaques, Jeu423.Cible, "423"))
           << TextesVerdict::TexteCoutManche(2, 7, 12300)
           << TextesVerdict::TexteRefusEnManche(
                  verification::Verifier(Jeu423.Plaques, Jeu423.Cible, "50 * 8"))
           << TextesVerdict::TexteMeilleurCache()
           << TextesVerdict::TexteSansCode({100, 100, 100, 1, 2, 3}, jeu::Jeu::Plaques28)
           << TextesVerdict::TexteCodePendantManche() << TextesVerdict::TextePoints(0)
           << TextesVerdict::TextePoints(1) << TextesVerdict::TextePoints(7);
    for (const std::optional<analyse::Optimum> &meilleur :
        {std::optional<analyse::Optimum>(), exact, Meilleur(100, 0, 1, {}),
            Meilleur(999, 5, 4, {"100 * 10 = 1000", "1000 - 6 = 994"}),
            Meilleur(999, 899, 1, {})}) {
        textes << TextesVerdict::TexteMeilleurPossible(meilleur);
        textes << TextesVerdict::TexteIndices(verification::NbIndicesMax, meilleur);
    }
    return textes;
}

// What the window says of a history it cannot read, once its worker has read it.
QString AvertissementHistoriqueIllisible()
{
    QTemporaryDir dossier;
    QFile fichier(dossier.filePath("historique.json"));
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write("pas du JSON") < 0)
        return {};
    fichier.close();
    FenetreAtelier fenetre(nullptr, dossier.path());
    if (!QTest::qWaitFor([&] { return !fenetre.LaSession().HistoriqueEnAttente(); }))
        return {};
    return fenetre.statusBar()->currentMessage();
}

// Where a solution or a calculation with a division shows: a best solution, a first step, a
// refusal, the solutions tab.
QStringList TextesAvecDivision()
{
    const jeu::Tirage plaques {2, 3, 5, 6, 7, 100};
    const std::optional<analyse::Optimum> meilleur
        = Meilleur(125, 0, 4, {"500 : 4 = 125", "100 * 5 = 500", "6 - 2 = 4"});
    // The best solution as the end of a round lists it.
    QStringList solution;
    for (const std::string &etape : meilleur->LaPlusSimple.Etapes)
        solution << TexteCalcul(etape);
    QStringList textes {'\n' + solution.join('\n'),
        TextesVerdict::TexteIndices(verification::NbIndicesMax, meilleur),
        TextesVerdict::TexteVerdict(verification::Verifier(plaques, 125, "100 * 5 : 3"), meilleur)};
    ModeleSolutions solutions;
    QSignalSpy trouvees(&solutions, &ModeleSolutions::SolutionsChangees);
    solutions.Chercher(plaques, 125);
    if (!trouvees.wait(60000))
        return {};
    for (int i = 0; i < static_cast<int>(solutions.Resultat()->Solutions.size()); ++i)
        textes << solutions.Texte(i);
    return textes;
}

// Every English text of the translation files.
QStringList TraductionsAnglaises()
{
    QStringList textes;
    for (const char *fichier : {"src/atelier/ressources/traductions/atelier_en.ts",
             "src/atelier/vues/traductions/vues_en.ts"}) {
        QFile ts(QStringLiteral(CALCIVORE_SOURCES "/") + fichier);
        if (!ts.open(QIODevice::ReadOnly))
            return {};
        QXmlStreamReader lecteur(&ts);
        while (!lecteur.atEnd())
            if (lecteur.readNext() == QXmlStreamReader::StartElement
                && lecteur.name() == QLatin1String("translation"))
                textes << lecteur.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return textes;
}

bool ALettre(const QString &texte)
{
    return std::any_of(texte.begin(), texte.end(), [](QChar c) { return c.isLetter(); });
}

// Each French text with a letter in it, other than the shared words, is something else in English.
void ComparerLigneALigne(const QStringList &francais, const QStringList &anglais)
{
    QCOMPARE(anglais.size(), francais.size());
    for (qsizetype i = 0; i < francais.size(); ++i) {
        const QStringList lignesFr = francais[i].split('\n');
        const QStringList lignesEn = anglais[i].split('\n');
        QCOMPARE(lignesEn.size(), lignesFr.size());
        for (qsizetype j = 0; j < lignesFr.size(); ++j)
            if (ALettre(lignesFr[j]) && !Communs.contains(lignesFr[j])
                && !std::holds_alternative<jeu::Enonce>(jeu::Decoder(lignesFr[j].toStdString())))
                QVERIFY2(lignesEn[j] != lignesFr[j], qPrintable(lignesFr[j]));
    }
}

} // namespace

class TraductionTest : public QObject
{
    Q_OBJECT

private slots:
    void ToutEstTraduit()
    {
        const QStringList fenetre = TextesDeLaFenetre();
        const QStringList verdict = TextesDuVerdict();
        QVERIFY(fenetre.contains("Valider"));
        QVERIFY(AvertissementHistoriqueIllisible().startsWith("L'historique"));

        QVERIFY(InstallerTraductions(*QCoreApplication::instance(), QLocale("en_GB")));
        ComparerLigneALigne(fenetre, TextesDeLaFenetre());
        ComparerLigneALigne(verdict, TextesDuVerdict());
        QVERIFY(AvertissementHistoriqueIllisible().startsWith("The history"));
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
    }

    // The English of the numbers game: a target reached exactly, not an "exact count" (the
    // French "compte exact" word for word), and divisions written with "/" where the French
    // writes ":".
    void LAnglaisDuJeu()
    {
        const QStringList francais = TextesAvecDivision();
        QVERIFY(francais.size() > 3);
        QVERIFY(francais[0].contains("\n500 : 4 = 125"));
        QVERIFY(francais[1].contains("Première étape : 500 : 4 = 125"));
        QVERIFY(francais[2].contains("100 * 5 : 3 se calcule (100 * 5) : 3 = 500 : 3"));

        QVERIFY(InstallerTraductions(*QCoreApplication::instance(), QLocale("en_GB")));
        const QStringList anglais = TextesAvecDivision();
        QCOMPARE(anglais.size(), francais.size());
        QVERIFY(anglais[0].contains("\n500 / 4 = 125"));
        QVERIFY(anglais[1].contains(": 500 / 4 = 125"));
        QVERIFY(
            anglais[2].contains("100 * 5 / 3") && anglais[2].contains("(100 * 5) / 3 = 500 / 3"));
        for (qsizetype i = 3; i < francais.size(); ++i)
            QCOMPARE(anglais[i], QString(francais[i]).replace(" : ", " / "));

        const QStringList traductions = TraductionsAnglaises();
        QVERIFY(traductions.size() > 200);
        const QStringList textes = traductions + anglais + TextesDuVerdict() + TextesDeLaFenetre();
        for (const QString &texte : textes)
            QVERIFY2(!texte.contains("exact count", Qt::CaseInsensitive), qPrintable(texte));
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
    }

    // Natural words in each language: the plural of points, a round's points while it runs and at
    // its end, the challenge's date, the round's commands; none of the word-for-word English.
    void MotsDeLaManche()
    {
        const auto points = [] {
            return QStringList {TextesVerdict::TextePoints(0), TextesVerdict::TextePoints(1),
                TextesVerdict::TextePoints(7)};
        };
        QCOMPARE(points(), (QStringList {"0 point", "1 point", "7 points"}));
        const QLocale avant;
        QLocale::setDefault(QLocale("en_GB"));
        QVERIFY(InstallerTraductions(*QCoreApplication::instance(), QLocale("en_GB")));
        QCOMPARE(points(), (QStringList {"0 points", "1 point", "7 points"}));
        QVERIFY(TextesVerdict::TexteVerdict(
            verification::Verifier(Jeu423.Plaques, Jeu423.Cible, ""), std::nullopt)
                    .contains("No calculation yet."));
        QVERIFY(TextesVerdict::TexteCoutManche(0, 7, 1000).contains("Round points: 7"));
        const QString refus = TextesVerdict::TexteRefusEnManche(
            verification::Verifier(Jeu423.Plaques, Jeu423.Cible, "50 * 8"));
        QVERIFY2(
            !refus.contains("Points") && refus.contains("The round goes on"), qPrintable(refus));
        QVERIFY(ResultatsDefi({}, QDate(2026, 12, 17))
                    .TexteAPartager()
                    .startsWith("Calcivore — daily challenge, Thursday"));
        for (const QString &texte : TraductionsAnglaises())
            for (const char *mot : {"I'm stopping", "I'm s&topping", "Go on with", "Points of the",
                     "Challenge of", "challenge of", "is written.", "Cost of the"})
                QVERIFY2(!texte.contains(QLatin1String(mot)), qPrintable(texte));
        QLocale::setDefault(avant);
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
    }
};

QTEST_MAIN(TraductionTest)
#include "TraductionTest.moc"
