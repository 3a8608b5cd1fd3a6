/*
 * Counts a round's time as a stored part, UtiliseMs, plus the stretch running since Debut. Pausing
 * or ending moves the running stretch into the stored part, and resuming starts a new one. Beats
 * only prompt a reading of the clock, so a late one loses no time.
 */
#include "Manche.h"

#include "verification/Verification.h"

#include <algorithm>

HorlogeSysteme::HorlogeSysteme(QObject *parent)
    : Horloge(parent)
{
    Origine.start();
    Minuterie.setInterval(100);
    connect(&Minuterie, &QTimer::timeout, this, &Horloge::Battement);
}

Manche::Manche(Horloge *horloge, QObject *parent)
    : QObject(parent)
    , LHorloge(horloge)
{
    connect(LHorloge, &Horloge::Battement, this, &Manche::Battre);
}

void Manche::Commencer(int secondes)
{
    DureeMs = qint64 {secondes} * 1000;
    Debut = LHorloge->Maintenant();
    UtiliseMs = 0;
    Indices = 0;
    Actif = true;
    Pause = false;
    LHorloge->Demarrer();
    emit Decompte(DureeMs);
}

void Manche::Terminer()
{
    if (!Actif)
        return;
    // Read while Actif still holds: once it is false, Utilise returns the old stored total.
    UtiliseMs = Utilise();
    Actif = false;
    Pause = false;
    LHorloge->Arreter();
}

bool Manche::Suspendre()
{
    if (!Actif || Pause)
        return false;
    UtiliseMs = Utilise();
    Pause = true;
    LHorloge->Arreter();
    return true;
}

bool Manche::Reprendre()
{
    if (!EnPause())
        return false;
    Pause = false;
    Debut = LHorloge->Maintenant();
    LHorloge->Demarrer();
    emit Decompte(Restant());
    return true;
}

qint64 Manche::Restant() const
{
    return DureeMs - Utilise();
}

qint64 Manche::Utilise() const
{
    if (!Actif || Pause)
        return UtiliseMs;
    // A 60 s round paused at 20 s and resumed 5 s ago gives 25000. The cap keeps Restant from
    // falling below 0 when a beat comes late.
    return std::min(DureeMs, UtiliseMs + LHorloge->Maintenant() - Debut);
}

bool Manche::DemanderIndice()
{
    if (!Actif || Pause || Indices >= verification::NbIndicesMax)
        return false;
    ++Indices;
    return true;
}

void Manche::Battre()
{
    if (!Actif || Pause)
        return;
    const qint64 restant = Restant();
    if (restant > 0) {
        emit Decompte(restant);
        return;
    }
    // Ended before the signals go out, so that their receivers find the round over and its time
    // final.
    Terminer();
    emit Decompte(0);
    emit TempsEcoule();
}
