// The workshop's language, from the system locale: French, its source language, under the C and
// POSIX locales and French ones (with Qt's own French texts for its dialogs and menus), English
// everywhere else, the one translation shipped.
#pragma once

#include <QLocale>

class QCoreApplication;

bool ParleFrancais(const QLocale &locale);

// Installs the translators of `locale` on `application`, which owns them. False when a
// translation could not be loaded (the texts then stay in French).
bool InstallerTraductions(QCoreApplication &application, const QLocale &locale);
