// What the history sets aside, and how: the files it renames or writes beside the database, and
// what it tells of them. Shared by Historique's files alone.
#pragma once

#include "BaseHistorique.h"
#include "Historique.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace atelier {

// The lock file taken while the database is set aside, held for as long as its rows are read:
// one left by a workshop that ended is taken over at once (QLockFile knows the process is gone),
// one this old was left by a workshop that stopped on another machine sharing the folder.
inline constexpr int PeremptionVerrouMs = 15000;

// Whether a file, or a link, even broken, stands at `chemin`.
bool Existe(const QString &chemin);

// What was done to files during a write, undone when the write fails.
struct Annulation
{
    QList<std::pair<QString, QString>> Renommes;
    QStringList Crees;

    bool Renommer(const QString &ancien, const QString &nouveau)
    {
        if (!QFile::rename(ancien, nouveau))
            return false;
        Renommes.append({ancien, nouveau});
        return true;
    }
    void Defaire() const
    {
        for (const QString &fichier : Crees)
            QFile::remove(fichier);
        for (const auto &[ancien, nouveau] : Renommes)
            QFile::rename(nouveau, ancien);
    }
};

// Sets aside, in a file of the JSON form beside `fichier`, the rows `lecture` could not read,
// taken out of the database under the open writing transaction of `base`; says so in `bilan`.
bool Ecarter(BaseHistorique &base, const BaseHistorique::Lecture &lecture, const QString &fichier,
    Historique::Bilan &bilan, Annulation &annulation);

// What the player is told of both, the first's setting aside of a whole file first.
void Combiner(Historique::Bilan &bilan, const Historique::Bilan &autre);

} // namespace atelier
