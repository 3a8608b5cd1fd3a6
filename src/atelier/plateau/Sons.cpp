/*
 * Plays the round's sounds through effects created on first use and then kept as children of this
 * object; Fin also forgets the last second ticked, so the next round can tick again.
 */
#include "Sons.h"

#include <QSettings>
#include <QSoundEffect>
#include <QUrl>

namespace {

const char *const Cle = "sons";

} // namespace

Sons::Sons(QObject *parent)
    : QObject(parent)
    , Allumes(QSettings().value(Cle, false).toBool())
{ }

void Sons::Activer(bool actifs)
{
    Allumes = actifs;
    QSettings().setValue(Cle, actifs);
}

QSoundEffect *Sons::Charger(const char *chemin)
{
    auto *effet = new QSoundEffect(this);
    effet->setSource(QUrl(QLatin1String(chemin)));
    effet->setVolume(0.6f);
    return effet;
}

void Sons::Decompte(qint64 restantMs)
{
    // Rounds up, as the displayed count does: 4001 to 5000 ms are second 5, which ticks once
    // however often the countdown reports it.
    const qint64 seconde = (restantMs + 999) / 1000;
    if (!Allumes || restantMs <= 0 || seconde > SecondesQuiTiquent || seconde == DerniereSeconde)
        return;
    DerniereSeconde = seconde;
    if (!Tic)
        Tic = Charger("qrc:/sons/tic.wav");
    Tic->play();
}

void Sons::Fin()
{
    DerniereSeconde = -1;
    if (!Allumes)
        return;
    if (!Signal)
        Signal = Charger("qrc:/sons/fin.wav");
    Signal->play();
}
