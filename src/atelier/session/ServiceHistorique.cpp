#include "ServiceHistorique.h"

#include <QDir>
#include <QUuid>

ServiceHistorique::ServiceHistorique(const QString &dossier, QObject *parent)
    : QObject(parent)
    , LeChemin(QDir(dossier).filePath("historique.sqlite"))
    , Histo(dossier, AttenteFilMs)
    , Travailleur(new QObject)
{
    Fil.setObjectName("historique");
    Travailleur->moveToThread(&Fil);
    Fil.start();
}

ServiceHistorique::~ServiceHistorique()
{
    // Posted after every request made: the thread's events are handled in order, and its loop
    // ends only once this one has run.
    Demander([this] {
        if (Histo.EnAttente())
            Histo.Enregistrer();
        QThread::currentThread()->quit();
    });
    Fil.wait();
    delete Travailleur;
}

template <typename Travail> void ServiceHistorique::Demander(Travail travail)
{
    QMetaObject::invokeMethod(Travailleur, std::move(travail), Qt::QueuedConnection);
}

void ServiceHistorique::Repondre(
    void (ServiceHistorique::*signal)(const QList<Partie> &, const Historique::Bilan &),
    const Historique::Bilan &bilan)
{
    // The list is shared, not copied, until the worker next changes it.
    QMetaObject::invokeMethod(
        this,
        [this, signal, parties = Histo.Parties(), bilan] { emit(this->*signal)(parties, bilan); },
        Qt::QueuedConnection);
}

void ServiceHistorique::Charger()
{
    Demander([this] { Repondre(&ServiceHistorique::Lu, Histo.Charger()); });
}

void ServiceHistorique::Ajouter(Partie partie)
{
    // The id is given here, for the answer to name the game as the interface knows it.
    if (partie.Id.isEmpty())
        partie.Id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    Demander([this, partie] {
        const Historique::Bilan bilan = Histo.Ajouter(partie);
        QMetaObject::invokeMethod(
            this,
            [this, partie, parties = Histo.Parties(), bilan] {
                emit Ajoutee(partie, parties, bilan);
            },
            Qt::QueuedConnection);
    });
}

void ServiceHistorique::Completer(const QHash<QString, Historique::Evaluation> &evaluations)
{
    Demander([this, evaluations] {
        Repondre(&ServiceHistorique::Completee, Histo.Completer(evaluations));
    });
}

void ServiceHistorique::Enregistrer()
{
    Demander([this] { Repondre(&ServiceHistorique::Enregistre, Histo.Enregistrer()); });
}

void ServiceHistorique::Exporter(const QString &chemin)
{
    Demander([this, chemin] {
        const QString erreur = Histo.Exporter(chemin);
        QMetaObject::invokeMethod(
            this, [this, chemin, erreur] { emit Exporte(chemin, erreur); }, Qt::QueuedConnection);
    });
}
