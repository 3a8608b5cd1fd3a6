// The round's optional sounds: a tick in each of its last seconds and a signal at its end. Off
// until the player turns them on; the choice is kept in the settings. The sound device is opened
// only once they are on.
#pragma once

#include <QObject>

class QSoundEffect;

class Sons : public QObject
{
    Q_OBJECT

public:
    explicit Sons(QObject *parent = nullptr);

    bool Actifs() const { return Allumes; }
    void Activer(bool actifs); // remembered

    // The countdown shows `restantMs`: a tick when a second of the last ones begins.
    void Decompte(qint64 restantMs);
    void Fin();

    // The seconds at the end of a round that tick.
    static constexpr int SecondesQuiTiquent = 5;

private:
    QSoundEffect *Charger(const char *chemin);

    bool Allumes = false;
    qint64 DerniereSeconde = -1;
    QSoundEffect *Tic = nullptr;
    QSoundEffect *Signal = nullptr;
};
