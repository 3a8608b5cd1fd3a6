// The window under desktops other than the one it was drawn on: a platform theme whose fixed font
// is proportional, an application style sheet, a palette switched while it runs, Qt's own texts
// in French, and the names a screen reader reads.
#include "AidesFenetre.h"
#include "window/Presentation.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStyleOptionButton>
#include <QTest>

using namespace aides;

namespace {

// The controls whose font the tests check: everything the window draws text with.
QList<QWidget *> ControlesNommes(QWidget &fenetre)
{
    QList<QWidget *> controles;
    for (QWidget *enfant : fenetre.findChildren<QWidget *>())
        if (!enfant->objectName().isEmpty() && !enfant->objectName().startsWith(u"qt_"))
            controles << enfant;
    return controles;
}

QString NomAccessible(QWidget *controle)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(controle);
    return interface ? interface->text(QAccessible::Name) : QString();
}

// The entries of a context menu as shown, without the accelerator marks or the shortcuts.
QStringList Entrees(QMenu *menu)
{
    QStringList textes;
    for (QAction *action : menu->actions())
        if (!action->isSeparator())
            textes << action->text().remove(u'&').section(u'\t', 0, 0);
    return textes;
}

} // namespace

class TestEnvironnement : public QObject
{
    Q_OBJECT

    std::unique_ptr<TForm1> fenetre;
    QPalette paletteDeDepart;

    void VerifierPolices()
    {
        const QFont police = fenetre->font();
        QVERIFY(ChasseFixe(police));
        for (QWidget *controle : ControlesNommes(*fenetre)) {
            const QFont vue = controle->font();
            QVERIFY2(ChasseFixe(vue), qPrintable(controle->objectName()));
            QVERIFY2(vue.family() == police.family(), qPrintable(controle->objectName()));
            QCOMPARE(vue.pointSizeF(), police.pointSizeF());
        }
    }

private slots:
    void initTestCase()
    {
        paletteDeDepart = QApplication::palette();
        PreparerApplication(*qApp);
    }

    void cleanup()
    {
        fenetre.reset();
        qApp->setStyleSheet(QString());
        QApplication::setPalette(paletteDeDepart);
    }

    void policeAPasFixe_data()
    {
        QTest::addColumn<QFont>("proposee");
        QTest::addColumn<bool>("gardee");
        QTest::newRow("the theme's fixed font")
            << QFontDatabase::systemFont(QFontDatabase::FixedFont) << false;
        // Every font configuration of the suite holds DejaVu.
        QTest::newRow("a theme whose fixed font is proportional")
            << QFont(QStringLiteral("DejaVu Sans"), 11) << false;
        QTest::newRow("a face of fixed pitch")
            << QFont(QStringLiteral("DejaVu Sans Mono"), 11) << true;
        // Qt does not call this dual-width face fixed pitch, yet it is even on every character
        // the window shows.
        if (QFontDatabase::hasFamily(QStringLiteral("Noto Sans Mono")))
            QTest::newRow("a dual-width face")
                << QFont(QStringLiteral("Noto Sans Mono"), 11) << true;
    }

    // Whatever face is offered, the window gets one whose characters all take the same width,
    // in the size offered; a face that already has that is kept.
    void policeAPasFixe()
    {
        QFETCH(QFont, proposee);
        QFETCH(bool, gardee);
        const QFont police = PoliceFenetre(proposee);
        QVERIFY(police.fixedPitch());
        QCOMPARE(police.styleHint(), QFont::Monospace);
        QVERIFY2(ChasseFixe(police), qPrintable(QFontInfo(police).family()));
        QCOMPARE(police.pointSizeF(), proposee.pointSizeF());
        const QFontMetrics mesure(police);
        QCOMPARE(mesure.horizontalAdvance(u'i'), mesure.horizontalAdvance(u'W'));
        QCOMPARE(mesure.horizontalAdvance(u'é'), mesure.horizontalAdvance(u'-'));
        if (gardee)
            QCOMPARE(QFontInfo(police).family(), proposee.family());
    }

    // The measure: a proportional face fails it, and it covers every character the window can
    // show, captions, rules and About texts, messages, progress lines and answers.
    void chasseFixeMesuree()
    {
        QVERIFY(!ChasseFixe(QFont(QStringLiteral("DejaVu Sans"), 11)));
        QVERIFY(ChasseFixe(QFont(QStringLiteral("DejaVu Sans Mono"), 11)));

        fenetre = OuvrirFenetre();
        QStringList textes {fenetre->windowTitle()};
        for (QWidget *controle : ControlesNommes(*fenetre)) {
            if (auto *bouton = qobject_cast<QAbstractButton *>(controle))
                textes << bouton->text();
            else if (auto *groupe = qobject_cast<QGroupBox *>(controle))
                textes << groupe->title();
            else if (auto *etiquette = qobject_cast<QLabel *>(controle))
                textes << etiquette->text();
            else if (auto *memo = qobject_cast<QPlainTextEdit *>(controle))
                textes << memo->toPlainText();
        }
        for (std::string_view message :
            {commandes::MessageCible, commandes::MessagePlaques, commandes::MessageMemoire})
            textes << QString::fromUtf8(message.data(), qsizetype(message.size()));
        std::vector<std::string> lignes {commandes::TitreEtape(1), commandes::TitreEtape(6),
            commandes::LigneOperations(2147483647)};
        for (const auto &[plaques, cible] : {std::pair {jeu::Tirage {1, 3, 7, 25, 50, 100}, 423},
                 std::pair {jeu::Tirage {1, 1, 2, 2, 3, 3}, 999}}) {
            const auto reponse = commandes::Resoudre(plaques, cible);
            QVERIFY(reponse);
            for (const std::string &ligne : commandes::LignesReponse(*reponse))
                lignes.push_back(ligne);
        }
        for (const std::string &ligne : lignes)
            textes << QString::fromStdString(ligne);

        for (const QString &texte : std::as_const(textes))
            for (const QChar caractere : texte)
                QVERIFY2(caractere == u'\n' || CaracteresFenetre.contains(caractere),
                    qPrintable(QStringLiteral("%1 in \"%2\"").arg(caractere, texte.left(60))));
    }

    // Every plate box shows its whole caption ("100" and not "10") within its width.
    void legendesEntieres()
    {
        fenetre = OuvrirFenetre();
        for (const commandes::CasePlaque &c : commandes::CasesPlaques) {
            auto *caseAcocher = Controle<QCheckBox>(*fenetre, QLatin1String(c.Nom));
            QStyleOptionButton option;
            option.initFrom(caseAcocher);
            option.text = caseAcocher->text();
            const QRect zoneTexte = caseAcocher->style()->subElementRect(
                QStyle::SE_CheckBoxContents, &option, caseAcocher);
            QVERIFY2(zoneTexte.width() >= caseAcocher->fontMetrics().horizontalAdvance(option.text),
                c.Nom);
        }
    }

    void feuilleDeStyle_data()
    {
        QTest::addColumn<QString>("feuille");
        QTest::addColumn<bool>("avantLaFenetre");
        const char *feuilles[][2] = {
            {"an unrelated rule", "QToolTip { color: red; }"},
            {"a rule on the plate boxes", "QCheckBox { color: blue; }"},
            {"a rule on every widget", "* { color: black; }"},
        };
        for (const auto &[nom, feuille] : feuilles) {
            QTest::addRow("%s, set before the window", nom) << QString::fromLatin1(feuille) << true;
            QTest::addRow("%s, set while it is open", nom) << QString::fromLatin1(feuille) << false;
        }
    }

    // An application style sheet (given with -stylesheet, or by a desktop) keeps every control in
    // the window's fixed-pitch font.
    void feuilleDeStyle()
    {
        QFETCH(QString, feuille);
        QFETCH(bool, avantLaFenetre);
        if (avantLaFenetre)
            qApp->setStyleSheet(feuille);
        fenetre = OuvrirFenetre();
        if (!avantLaFenetre)
            qApp->setStyleSheet(feuille);
        QCoreApplication::processEvents();
        VerifierPolices();
    }

    // A dark palette switched on while the window is open: the progress memo takes the new button
    // face, and its text stays readable on it.
    void paletteSuivie()
    {
        fenetre = OuvrirFenetre();
        QPalette sombre(QColor(53, 53, 53));
        sombre.setColor(QPalette::Base, QColor(25, 25, 25));
        sombre.setColor(QPalette::Text, QColor(230, 230, 230));
        sombre.setColor(QPalette::WindowText, QColor(230, 230, 230));
        QApplication::setPalette(sombre);

        QPlainTextEdit *patiente = Memo(*fenetre, QStringLiteral("MemoPatiente"));
        QTRY_COMPARE(
            patiente->viewport()->palette().color(QPalette::Base), sombre.color(QPalette::Button));
        QCOMPARE(
            patiente->viewport()->palette().color(QPalette::Text), sombre.color(QPalette::Text));
        QCOMPARE(fenetre->palette().color(QPalette::Button), sombre.color(QPalette::Button));

        // And back: the memo follows every change, not only the first one.
        QApplication::setPalette(paletteDeDepart);
        QTRY_COMPARE(patiente->viewport()->palette().color(QPalette::Base),
            paletteDeDepart.color(QPalette::Button));
    }

    void menusContextuels_data()
    {
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QStringList>("entrees");
        QTest::newRow("target field") << "LabeledEditAAtteindre"
                                      << QStringList {"Annuler", "Rétablir", "Couper", "Copier",
                                             "Coller", "Supprimer", "Tout sélectionner"};
        QTest::newRow("answer memo, read-only")
            << "MemoReponse" << QStringList {"Copier", "Tout sélectionner"};
    }

    // The standard context menus speak the window's language.
    void menusContextuels()
    {
        QFETCH(QString, controle);
        QFETCH(QStringList, entrees);
        fenetre = OuvrirFenetre();
        QWidget *cible = Controle(*fenetre, controle);
        std::unique_ptr<QMenu> menu;
        if (auto *champ = qobject_cast<QLineEdit *>(cible))
            menu.reset(champ->createStandardContextMenu());
        else
            menu.reset(qobject_cast<QPlainTextEdit *>(cible)->createStandardContextMenu());
        QCOMPARE(Entrees(menu.get()), entrees);
    }

    // Every control a user can reach has a name of its own for a screen reader.
    void nomsAccessibles()
    {
        fenetre = OuvrirFenetre();
        QStringList noms;
        for (QWidget *controle : ControlesNommes(*fenetre)) {
            if (!(controle->focusPolicy() & Qt::TabFocus) && !qobject_cast<QGroupBox *>(controle))
                continue;
            const QString nom = NomAccessible(controle);
            QVERIFY2(!nom.isEmpty(), qPrintable(controle->objectName()));
            QVERIFY2(!noms.contains(nom),
                qPrintable(controle->objectName() + QStringLiteral(": ") + nom));
            noms << nom;
        }
        // The four memos, the two buttons, the target field, the 28 boxes and the two group boxes.
        QCOMPARE(noms.size(), 37);
    }

    void nomsAccessiblesDonnes_data()
    {
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("nom");
        QTest::newRow("CheckBox1a") << "CheckBox1a"
                                    << "Plaque 1, première";
        QTest::newRow("CheckBox25a") << "CheckBox25a"
                                     << "Plaque 25, première";
        QTest::newRow("CheckBox25b") << "CheckBox25b"
                                     << "Plaque 25, seconde";
        QTest::newRow("CheckBox100b") << "CheckBox100b"
                                      << "Plaque 100, seconde";
        QTest::newRow("MemoRegles") << "MemoRegles"
                                    << "Règles du jeu";
        QTest::newRow("MemoAPropos") << "MemoAPropos"
                                     << "À propos de Calcivore";
        QTest::newRow("MemoReponse") << "MemoReponse"
                                     << "Réponse";
        QTest::newRow("MemoPatiente") << "MemoPatiente"
                                      << "Progression de la recherche";
        QTest::newRow("LabeledEditAAtteindre") << "LabeledEditAAtteindre"
                                               << "Choisir un nombre à atteindre, entre 100 et 999";
        QTest::newRow("ButtonUneSolution") << "ButtonUneSolution"
                                           << "Voir une réponse";
    }

    void nomsAccessiblesDonnes()
    {
        QFETCH(QString, controle);
        QFETCH(QString, nom);
        fenetre = OuvrirFenetre();
        QCOMPARE(NomAccessible(Controle(*fenetre, controle)), nom);
    }

    // The window announces the desktop entry it belongs to, so that docks and task switchers
    // show the entry's name and icon for it.
    void entreeDeBureau()
    {
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.calcivore.Calcivore"));
    }
};

QTEST_MAIN(TestEnvironnement)
#include "EnvironnementTest.moc"
