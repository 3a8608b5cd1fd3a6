// The two commands driven from the window as a user would: typing the target, ticking boxes and
// clicking the buttons, then reading the memos.
#include "AidesFenetre.h"
#include "window/Aleatoire.h"

#include <QRegularExpression>
#include <QTest>

using namespace aides;

namespace {

// Records the text a memo shows each time it is painted.
class Peintures : public QObject
{
public:
    explicit Peintures(QPlainTextEdit *memo)
        : memo(memo)
    {
        memo->viewport()->installEventFilter(this);
    }
    QStringList Textes;

protected:
    bool eventFilter(QObject *, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::Paint)
            Textes << memo->toPlainText();
        return false;
    }

private:
    QPlainTextEdit *memo;
};

const QString MessageCible = QString::fromUtf8(commandes::MessageCible.data());
const QString MessagePlaques = QString::fromUtf8(commandes::MessagePlaques.data());

const QStringList SixCases = {QStringLiteral("CheckBox1a"), QStringLiteral("CheckBox3a"),
    QStringLiteral("CheckBox7a"), QStringLiteral("CheckBox25a"), QStringLiteral("CheckBox50a"),
    QStringLiteral("CheckBox100a")};

} // namespace

class TestCommandesFenetre : public QObject
{
    Q_OBJECT

    std::unique_ptr<TForm1> fenetre;

    QString Reponse() { return Memo(*fenetre, QStringLiteral("MemoReponse"))->toPlainText(); }
    QString Patiente() { return Memo(*fenetre, QStringLiteral("MemoPatiente"))->toPlainText(); }
    QString Cible()
    {
        return Controle<QLineEdit>(*fenetre, QStringLiteral("LabeledEditAAtteindre"))->text();
    }
    void Resoudre() { Cliquer(*fenetre, QStringLiteral("ButtonUneSolution")); }
    void Tirer() { Cliquer(*fenetre, QStringLiteral("ButtonTirerSortPlaques")); }

    // Types the target and ticks the boxes, and leaves something in both memos, as a previous run
    // would.
    void PreparerPartie(const QString &cible, const QStringList &cases)
    {
        SaisirCible(*fenetre, cible);
        Cocher(*fenetre, cases);
        Memo(*fenetre, QStringLiteral("MemoReponse"))
            ->setPlainText(QStringLiteral("ancienne réponse"));
        Memo(*fenetre, QStringLiteral("MemoPatiente"))
            ->setPlainText(QStringLiteral("Avec 6 plaques"));
    }

private slots:
    void init() { fenetre = OuvrirFenetre(); }
    void cleanup() { fenetre.reset(); }

    void messages_data()
    {
        QTest::addColumn<QString>("cible");
        QTest::addColumn<QStringList>("cases");
        QTest::addColumn<QString>("message");
        const QStringList sept = SixCases + QStringList {QStringLiteral("CheckBox100b")};
        const QStringList cinq = SixCases.mid(1);
        QTest::newRow("refused target and seven boxes: the target line only")
            << "99" << sept << MessageCible;
        QTest::newRow("target followed by a blank") << "250 " << SixCases << MessageCible;
        QTest::newRow("empty target") << "" << SixCases << MessageCible;
        QTest::newRow("target 1000") << "1000" << SixCases << MessageCible;
        QTest::newRow("seven boxes") << "250" << sept << MessagePlaques;
        QTest::newRow("five boxes") << "$FA" << cinq << MessagePlaques;
        QTest::newRow("no box") << "250" << QStringList() << MessagePlaques;
    }

    // Bad input: one message line in the answer memo, an empty progress memo, nothing lost.
    void messages()
    {
        QFETCH(QString, cible);
        QFETCH(QStringList, cases);
        QFETCH(QString, message);
        PreparerPartie(cible, cases);

        Resoudre();

        QCOMPARE(Reponse(), message);
        QCOMPARE(Patiente(), QString());
        QCOMPARE(Cible(), cible);
        QCOMPARE(CasesCochees(*fenetre).size(), cases.size());
    }

    void resolutions_data()
    {
        QTest::addColumn<QString>("cible");
        QTest::addColumn<QStringList>("cases");
        QTest::addColumn<QStringList>("reponse");
        QTest::addColumn<QString>("patiente"); // a pattern
        const QString exact = QStringLiteral("---- COMPTE EXACT ----");
        const QString compte = QStringLiteral("\n\\d+ opérations examinées");

        QTest::newRow("101: exact in stage 2")
            << "101" << SixCases << QStringList {exact, "", "1 + 100 = 101"} << "Avec 2 plaques";
        QTest::newRow("999: exact in stage 5")
            << "999"
            << QStringList {"CheckBox3b", "CheckBox6a", "CheckBox9a", "CheckBox10b", "CheckBox50a",
                   "CheckBox75b"}
            << QStringList {exact, "", "10 * 3 = 30", "30 + 6 = 36", "36 + 75 = 111",
                   "111 * 9 = 999"}
            << "Avec 5 plaques" + compte;
        // Ticked in this scrambled order, the boxes still give the plates 1 3 7 25 50 100.
        QTest::newRow("423: exact in stage 6")
            << "423"
            << QStringList {"CheckBox100a", "CheckBox3a", "CheckBox25b", "CheckBox1b", "CheckBox7a",
                   "CheckBox50a"}
            << QStringList {exact, "", "50 * 7 = 350", "350 + 1 = 351", "351 - 3 = 348",
                   "348 - 25 = 323", "323 + 100 = 423"}
            << "Avec 6 plaques" + compte;
        QTest::newRow("999: approximate, full search")
            << "999"
            << QStringList {"CheckBox1a", "CheckBox1b", "CheckBox2a", "CheckBox2b", "CheckBox3a",
                   "CheckBox3b"}
            << QStringList {"---- COMPTE APPROCHANT ----", "", "1 + 2 = 3", "1 + 2 = 3",
                   "3 * 3 = 9", "9 * 3 = 27", "27 * 3 = 81", "", "---- Différence = 918 ----"}
            << "Avec 6 plaques\n2281852 opérations examinées";
        QTest::newRow("100: one plate, no step")
            << "100"
            << QStringList {"CheckBox100b", "CheckBox1a", "CheckBox2a", "CheckBox3a", "CheckBox4a",
                   "CheckBox5a"}
            << QStringList {exact, ""} << "Avec 1 plaque";
    }

    // The answer memo holds exactly the block's lines, empty lines included; a second run on the
    // same data shows the same memos.
    void resolutions()
    {
        QFETCH(QString, cible);
        QFETCH(QStringList, cases);
        QFETCH(QStringList, reponse);
        QFETCH(QString, patiente);
        PreparerPartie(cible, cases);

        Resoudre();
        QCOMPARE(Reponse(), reponse.join(u'\n'));
        QCOMPARE(Memo(*fenetre, QStringLiteral("MemoReponse"))->blockCount(), reponse.size());
        const QRegularExpression motif(QRegularExpression::anchoredPattern(patiente));
        QVERIFY2(motif.match(Patiente()).hasMatch(), qPrintable(Patiente()));

        const QString premierePatiente = Patiente();
        Resoudre();
        QCOMPARE(Reponse(), reponse.join(u'\n'));
        QCOMPARE(Patiente(), premierePatiente);
    }

    // During a full search the progress memo is painted at each of the eleven notifications,
    // after both memos were painted empty; the answer memo is not painted again before the end.
    void progressionPeinteEnDirect()
    {
        PreparerPartie(QStringLiteral("999"),
            {"CheckBox1a", "CheckBox1b", "CheckBox2a", "CheckBox2b", "CheckBox3a", "CheckBox3b"});
        QTest::qWait(50); // lets the window show the filled memos before the click

        Peintures patiente(Memo(*fenetre, QStringLiteral("MemoPatiente")));
        Peintures reponse(Memo(*fenetre, QStringLiteral("MemoReponse")));
        Resoudre();
        const QStringList vus = patiente.Textes;
        QCOMPARE(reponse.Textes, QStringList {QString()});

        const QStringList etapes = {"", "Avec 1 plaque", "Avec 2 plaques", "Avec 3 plaques",
            "Avec 4 plaques", "Avec 4 plaques+", "Avec 5 plaques", "Avec 5 plaques+",
            "Avec 6 plaques+", "Avec 6 plaques+", "Avec 6 plaques+", "Avec 6 plaques+"};
        QCOMPARE(vus.size(), etapes.size());
        const QRegularExpression ligneCompte(QStringLiteral("^(\\d+) opérations examinées$"));
        qint64 precedent = 0;
        QList<qint64> totaux;
        for (int i = 0; i < vus.size(); ++i) {
            const QStringList lignes = vus[i].split(u'\n');
            const bool avecCompte = etapes[i].endsWith(u'+');
            QCOMPARE(lignes.first(), avecCompte ? etapes[i].chopped(1) : etapes[i]);
            QCOMPARE(lignes.size(), avecCompte ? 2 : 1);
            if (avecCompte) {
                const auto m = ligneCompte.match(lignes[1]);
                QVERIFY2(m.hasMatch(), qPrintable(lignes[1]));
                const qint64 total = m.captured(1).toLongLong();
                QVERIFY(total >= precedent);
                precedent = total;
                totaux << total;
            }
        }
        QCOMPARE(totaux[2], totaux[1]); // stage 6 opens with the total of stage 5
        QCOMPARE(totaux.last(), 2281852);
    }

    void tirageAuSort_data()
    {
        QTest::addColumn<QString>("cible");
        QTest::addColumn<QStringList>("cases");
        QTest::newRow("after a game") << "423" << SixCases;
        QTest::newRow("text in the field and seven boxes")
            << "abc" << SixCases + QStringList {QStringLiteral("CheckBox25b")};
        QTest::newRow("nothing entered") << "" << QStringList();
    }

    // Whatever the window held: six boxes ticked, a three-digit target, both memos empty.
    void tirageAuSort()
    {
        QFETCH(QString, cible);
        QFETCH(QStringList, cases);
        PreparerPartie(cible, cases);

        Tirer();

        QCOMPARE(CasesCochees(*fenetre).size(), 6);
        QVERIFY2(QRegularExpression(QStringLiteral("^[1-9]\\d\\d$")).match(Cible()).hasMatch(),
            qPrintable(Cible()));
        QCOMPARE(Reponse(), QString());
        QCOMPARE(Patiente(), QString());
    }

    // Successive clicks continue one sequence: always six boxes and a target in range.
    void tiragesSuccessifs()
    {
        QSet<QString> cibles;
        for (int i = 0; i < 200; ++i) {
            Tirer();
            QCOMPARE(CasesCochees(*fenetre).size(), 6);
            const int cible = Cible().toInt();
            QVERIFY(cible >= 100 && cible <= 999);
            cibles.insert(Cible());
        }
        QVERIFY(cibles.size() > 100);
    }

    // Seed 5489 gives 3499211612 for the target, then the picks 3, 25, 23, 3 (taken: drawn
    // again), 27, 25 (taken), 6 and 17.
    void tirageGraineConnue()
    {
        aleatoire::Initialiser(5489);
        Tirer();
        QCOMPARE(Cible(), QStringLiteral("833"));
        QCOMPARE(CasesCochees(*fenetre),
            (QStringList {"CheckBox2b", "CheckBox4a", "CheckBox9b", "CheckBox50b", "CheckBox75b",
                "CheckBox100b"}));
    }
};

QTEST_MAIN(TestCommandesFenetre)
#include "CommandesFenetreTest.moc"
