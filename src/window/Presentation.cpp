/*
 * Chooses a font by measuring it and applies it to the whole application. PreparerApplication
 * starts from the system's fixed font; PoliceFenetre keeps it or walks the installed families, and
 * ChasseFixe judges each candidate. Measuring needs a live QApplication.
 */
#include "Presentation.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

QFont DemanderPasFixe(QFont police)
{
    // Only a hint to font matching: the face obtained may still be proportional.
    police.setStyleHint(QFont::Monospace);
    police.setFixedPitch(true);
    return police;
}

} // namespace

// Each character must fit one UTF-16 unit, since ChasseFixe measures one QChar at a time.
const QStringView CaracteresFenetre
    = u" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
      u"abcdefghijklmnopqrstuvwxyz{|}~"
      u"àâäçéèêëîïôöùûüÿæœÀÂÄÇÉÈÊËÎÏÔÖÙÛÜŸÆŒ«»©’";

bool ChasseFixe(const QFont &police)
{
    const QFontMetrics mesure(police);
    const int chasse = mesure.horizontalAdvance(CaracteresFenetre.front());
    for (const QChar caractere : CaracteresFenetre)
        if (mesure.horizontalAdvance(caractere) != chasse)
            return false;
    return true;
}

QFont PoliceFenetre(const QFont &proposee)
{
    const QFont police = DemanderPasFixe(proposee);
    if (ChasseFixe(police))
        return police;
    // Fontconfig's alias for the system's monospace face first, then the faces that declare a
    // fixed pitch, then the others; the size stays the theme's.
    QStringList familles {QStringLiteral("monospace")};
    QStringList autres;
    for (const QString &famille : QFontDatabase::families())
        (QFontDatabase::isFixedPitch(famille) ? familles : autres) << famille;
    familles << autres;
    QFont repli = police;
    for (const QString &famille : std::as_const(familles)) {
        // Replaces the family only, keeping the size and the fixed-pitch request.
        repli.setFamilies({famille});
        if (ChasseFixe(repli))
            return repli;
    }
    // No family passed: without this, repli would keep the last one tried.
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
    // If loading fails, the translator is not installed and Qt's texts stay untranslated; the
    // application, its parent, deletes it either way.
    if (traduction->load(
            QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(traduction);

    QGuiApplication::setDesktopFileName(QStringLiteral("org.calcivore.Calcivore"));
}
