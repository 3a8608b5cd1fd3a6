// The views' own English translation, for the programs that show them.
#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// Installs the English texts of the views unless `locale` speaks French (or is C/POSIX, where the
// program speaks French). True when a translation was installed.
bool InstallerTraductionVues(QCoreApplication &application, const QLocale &locale);
