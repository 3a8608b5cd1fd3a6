#include "Presentation.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

QFont DemanderPasFixe(QFont police)
{
    police.setStyleHint(QFont::Monospace);
    police.setFixedPitch(true);
    return police;
}

} // namespace

QFont PoliceFenetre(const QFont &proposee)
{
    const QFont police = DemanderPasFixe(proposee);
    if (QFontInfo(police).fixedPitch())
        return police;
    // Fontconfig's alias for the system's monospace face; the size stays the theme's.
    QFont repli = police;
    repli.setFamilies({QStringLiteral("monospace")});
    return repli;
}

QFont PoliceFenetre()
{
    return PoliceFenetre(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

void PreparerApplication(QApplication &application)
{
    QApplication::setFont(PoliceFenetre());

    // The interface is French whatever the session's language, so Qt's own texts are too.
    auto *traduction = new QTranslator(&application);
    if (traduction->load(
            QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(traduction);

    QGuiApplication::setDesktopFileName(QStringLiteral("org.calcivore.Calcivore"));
}
