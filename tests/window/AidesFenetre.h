// Opens the window as the program does and drives it as a user would: clicks, typing, reading
// the memos back.
#pragma once

#include "window/TForm1.h"

#include <memory>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace aides {

template <typename T = QWidget> T *Controle(QWidget &fenetre, const QString &nom)
{
    T *controle = fenetre.findChild<T *>(nom);
    if (!controle)
        qFatal("no control named %s", qPrintable(nom));
    return controle;
}

inline QPlainTextEdit *Memo(QWidget &fenetre, const QString &nom)
{
    return Controle<QPlainTextEdit>(fenetre, nom);
}

// A new window, shown and active, so that keys and shortcuts reach it.
inline std::unique_ptr<TForm1> OuvrirFenetre()
{
    auto fenetre = std::make_unique<TForm1>();
    fenetre->show();
    fenetre->activateWindow();
    if (!QTest::qWaitForWindowActive(fenetre.get()))
        qFatal("the window did not become active");
    return fenetre;
}

inline void Cliquer(QWidget &fenetre, const QString &nom)
{
    QTest::mouseClick(Controle(fenetre, nom), Qt::LeftButton);
}

// Ticks the boxes named, in the order given, by clicking them.
inline void Cocher(QWidget &fenetre, const QStringList &cases)
{
    for (const QString &nom : cases) {
        auto *caseAcocher = Controle<QCheckBox>(fenetre, nom);
        if (caseAcocher->isChecked())
            qFatal("%s is already ticked", qPrintable(nom));
        QTest::mouseClick(caseAcocher, Qt::LeftButton);
    }
}

// Replaces the text of the target field by typing, as a user does after selecting it all.
inline void SaisirCible(QWidget &fenetre, const QString &texte)
{
    auto *champ = Controle<QLineEdit>(fenetre, QStringLiteral("LabeledEditAAtteindre"));
    QTest::mouseClick(champ, Qt::LeftButton);
    QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(champ, Qt::Key_Delete);
    QTest::keyClicks(champ, texte);
}

inline QStringList CasesCochees(QWidget &fenetre)
{
    QStringList noms;
    for (const commandes::CasePlaque &c : commandes::CasesPlaques)
        if (Controle<QCheckBox>(fenetre, QLatin1String(c.Nom))->isChecked())
            noms << QLatin1String(c.Nom);
    return noms;
}

} // namespace aides
